/*
 * Tests the change-data menu on a scripted console, then inside whole PASTPERF runs. The menu
 * tests check the slot list's layout, what each answer chooses, and that every Y/N ask stands on a
 * screen holding only the question. The program tests type a race, use the menu, and compare the
 * result files with hand-computed ratings for a reentered horse, a new distance, a long name and a
 * reentered preset horse.
 */
#include "pastperf/change_data_menu.h"

#include <gtest/gtest.h>

#include "pastperf/pastperf.h"
#include "testing/pastperf_test_support.h"

namespace furlex {
namespace {

using pastperf_testing::ExpectFileHolds;
using pastperf_testing::ExpectResultRecords;
using pastperf_testing::HandFigure;
using pastperf_testing::HandRating;
using pastperf_testing::MakeRaceNames;
using pastperf_testing::PutRace;
using pastperf_testing::RaceRecord;
using pastperf_testing::ScreenOf;
using pastperf_testing::ScreensAskingAt;
using pastperf_testing::TypeAll;

// MakeRaceNames puts preset names in slots 1 to 5 and the five given names in 6 to 10; an empty
// one marks a slot the menu lists as not in the race.
HorseSlots SlotsNamed(const pastperf_testing::UserNames& user) {
  const RaceNames race = MakeRaceNames(user);
  HorseSlots slots;
  for (int k = 1; k <= kSlots; ++k) slots[k - 1].name = race.names[k - 1];
  return slots;
}

// 53 characters from column 10, so its "?" is at column 62, where the Y/N question prints its own;
// answers are typed from 64.
const char* const kQuestion = "Change past performance data before proceeding (Y/N)?";

TEST(ChangeDataMenu, ListsTheSlotsBelowTheQuestion) {
  ScriptedFrontend keys;
  TypeAll(keys, {"Y", "12"});
  Console console(keys);
  const MenuChoice choice =
      RunChangeDataMenu(console, SlotsNamed({"RUN FAST", "SECOND", "", "OLD, TIRED", ""}));
  EXPECT_EQ(choice.kind, MenuChoice::kLeave);
  const std::vector<Screen> select = ScreensAskingAt(keys, 20, 32);
  ASSERT_EQ(select.size(), 1u);
  // Taken while SELECT waits at typing column 32, so the whole list shows with the Y that opened
  // it.
  EXPECT_EQ(select[0].ToString(),
            ScreenOf({{5, 10, std::string(kQuestion) + " Y"},
                      {7, 20, "1. ALYSHEBA"},
                      {8, 20, "2. BET TWICE"},
                      {9, 20, "3. SHERLUCK"},
                      {10, 20, "4. EASY GOER"},
                      {11, 20, "5. SUNDAY SILENCE"},
                      {12, 20, "6. RUN FAST"},
                      {13, 20, "7. SECOND"},
                      {14, 20, "8. NOT IN RACE!"},
                      {15, 20, "9. OLD, TIRED"},
                      {16, 19, "10. NOT IN RACE!"},
                      {17, 19, "11. RACE DISTANCE (REENTER PERFORMANCE & DARAVIVA DATA)"},
                      {18, 19, "12. DO NOT CHANGE ANY DATA - CONTINUE TO DARAVIVA"},
                      {20, 23, "SELECT"},
                      {20, 30, "?"}}));
  // The first answer was typed from column 64, under the question's "?".
  EXPECT_EQ(ScreensAskingAt(keys, 5, 64).size(), 1u);
}

TEST(ChangeDataMenu, ATenthHorseStandsAColumnRightOfItsNotInRaceLine) {
  ScriptedFrontend keys;
  TypeAll(keys, {"Y", "12"});
  Console console(keys);
  RunChangeDataMenu(console, SlotsNamed({"", "", "", "", "LAST ONE"}));
  // Column 19, where an empty slot 10's line would start, stays blank: a named tenth horse starts
  // at 20. Rows 4 and 5 end in blanks because a named slot gets no "NOT IN RACE!" over it.
  EXPECT_EQ(console.screen().Row(16).substr(18, 14), " 10. LAST ONE ");
  EXPECT_EQ(console.screen().Row(10).substr(19, 16), "4. EASY GOER    ");
  EXPECT_EQ(console.screen().Row(11).substr(19, 20), "5. SUNDAY SILENCE   ");
  EXPECT_EQ(console.screen().Row(12).substr(19, 16), "6. NOT IN RACE! ");
}

// A Y/N refusal is asked again in place; a SELECT answer that matches no option exactly, or names
// an empty slot such as 8 or 10, clears the screen and restarts, so "01", " 7" and "7 " each add
// one ask at column 64.
TEST(ChangeDataMenu, AnswersAndWhatTheyChoose) {
  static const struct {
    std::initializer_list<std::string_view> answers;
    MenuChoice::Kind kind;
    int slot;
    std::size_t questions_asked;
  } kCases[] = {
      {{"N"}, MenuChoice::kLeave, 0, 1},
      {{"Y", "12"}, MenuChoice::kLeave, 0, 1},
      {{"y", "n", "", "NO", "N"}, MenuChoice::kLeave, 0, 5},  // asked again in place
      {{"Y", "0", "Y", "13", "Y", "01", "Y", "", "Y", "12"}, MenuChoice::kLeave, 0, 5},
      {{"Y", "8", "Y", " 7", "Y", "7 ", "Y", "7"}, MenuChoice::kReenterSlot, 7, 4},
      {{"Y", "10", "Y", "9"}, MenuChoice::kReenterSlot, 9, 2},  // 10 is not in the race
      {{"Y", "1"}, MenuChoice::kReenterSlot, 1, 1},
      {{"Y", "3"}, MenuChoice::kReenterSlot, 3, 1},
      {{"Y", "4"}, MenuChoice::kReenterSlot, 4, 1},
      {{"Y", "6"}, MenuChoice::kReenterSlot, 6, 1},
      {{"Y", "11"}, MenuChoice::kWholeRaceAgain, 0, 1},
  };
  for (const auto& c : kCases) {
    ScriptedFrontend keys;
    TypeAll(keys, c.answers);
    Console console(keys);
    const MenuChoice choice =
        RunChangeDataMenu(console, SlotsNamed({"RUN FAST", "SECOND", "", "OLD, TIRED", ""}));
    SCOPED_TRACE(*c.answers.begin());
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.slot, c.slot);
    EXPECT_EQ(keys.keys_left(), 0u);
    const std::vector<Screen> asked = ScreensAskingAt(keys, 5, 64);
    ASSERT_EQ(asked.size(), c.questions_asked);
    // Whether asked again in place or after starting over, nothing but the
    // question stands on the screen when it is asked: no earlier answer.
    for (const Screen& screen : asked) {
      // Blank rows 7 and 20: the last round's list and SELECT were cleared.
      EXPECT_EQ(screen.Row(7), std::string(80, ' '));
      EXPECT_EQ(screen.Row(20), std::string(80, ' '));
      // From column 10: the 53-character question, one blank, then 17 blanks to column 80, so no
      // earlier answer remains.
      EXPECT_EQ(screen.Row(5).substr(9), kQuestion + std::string(" ") + std::string(17, ' '));
    }
  }
}

// The whole program around the menu.
using Answers = std::vector<std::string>;

void Type(ScriptedFrontend& keys, const Answers& answers) {
  for (const std::string& answer : answers) keys.Type(answer);
}

// 6 furlongs, post 3, weight 120, calls 0 2 2 3 1, earlier races declined.
const Answers kRunFast = {"120", "1.092", "3", "6", "120", "0", "2", "2", "3", "1", "N"};
const char* const kAverages = "\"ZZEND\",1.3\r\n";
constexpr float kPresetRatings[] = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f};

// Adds the five preset ratings one by one in float; the expected averages add the new ratings to
// this and divide by the rated horses, 6 with one entered, 7 with two.
float PresetSum() {
  float sum = 0;
  for (float rating : kPresetRatings) sum = sum + rating;
  return sum;
}

// The rating of the kRunFast answers, from one hand figure passed three times; each test gives its
// own tie-break and par penalty.
float RunFastRating(float tie_break, float par_penalty) {
  const float f1 = HandFigure(1.092f, -0.0015f, 120, 3, 1, 0.016f);
  return HandRating(f1, 0.284f, f1, 0.284f, f1, 0.284f, 120, par_penalty, 0.004f, tie_break);
}

// Slot 6 RUN FAST, slot 7 `name7` (rated when `weight7` is not 0).
ResultRecord Record(float field_average, float rating6, float rating7, const std::string& name7,
                    const std::string& distance, float weight7) {
  // The third list holds 6 for slot 6, and 7 for slot 7 only when `weight7` is not 0.
  return RaceRecord(field_average, {"RUN FAST", name7, "", "", ""}, distance,
                    {rating6, rating7, 0, 0, 0}, {120, weight7, 0, 0, 0},
                    {6, weight7 == 0 ? 0.0f : 7.0f, 0, 0, 0});
}

// Slot 7 first gets slot 6's answers, is chosen again with option 7, is typed twice because the
// first correction is answered N, then is confirmed, and the menu is left with N.
TEST(ChangeDataMenuInPastperf, AReenteredHorseReachesTheResultFiles) {
  ProgramRun run;
  PutRace(run.folder, {"RUN FAST", "SECOND", "", "", ""}, kAverages);
  run.keys.Type("6").PressAnyKey();
  Type(run.keys, kRunFast);
  run.keys.Type("Y");
  Type(run.keys, kRunFast);  // slot 7 typed like slot 6 at first
  TypeAll(run.keys, {"Y", "Y", "7"});
  // Slot 7 corrected: a faster race under more weight.
  Type(run.keys, {"121", "1.05", "2", "6", "121", "0", "1", "1", "1", "1", "N"});
  run.keys.Type("N");  // entered a second time before it is confirmed
  Type(run.keys, {"121", "1.05", "2", "6", "121", "0", "1", "1", "1", "1", "N"});
  TypeAll(run.keys, {"Y", "N"});
  EXPECT_EQ(run.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
  EXPECT_EQ(run.keys.keys_left(), 0u);

  // Only slot 7 was asked again, and the menu came back after it.
  EXPECT_EQ(ScreensAskingAt(run.keys, 12, 58).size(), 1u);
  // Entry screens: slot 6, then slot 7 three times; the third names SECOND, the horse in slot 7.
  EXPECT_EQ(ScreensAskingAt(run.keys, 1, 72).size(), 4u);
  // The menu came up twice: after the first pass and after the correction.
  EXPECT_EQ(ScreensAskingAt(run.keys, 5, 64).size(), 2u);
  EXPECT_EQ(ScreensAskingAt(run.keys, 1, 72)[2].Row(2).substr(0, 10), "    SECOND");

  const float f1 = HandFigure(1.05f, -0.001f, 121, 1, 1, 0.016f);
  const float rating7 = HandRating(f1, 0.284f, f1, 0.284f, f1, 0.284f, 121, 0, 0.002f, 0.0035f);
  const float rating6 = RunFastRating(0.003f, 0);
  const float field_average = ((PresetSum() + rating6) + rating7) / 7;
  ExpectResultRecords(run.folder, Record(field_average, rating6, rating7, "SECOND", "6", 121));
  ASSERT_LT(rating7, 1.541344f);  // the correction makes it the best horse
  ExpectFileHolds(run.folder, "ADATA", {std::string("SECOND")});
  ExpectFileHolds(run.folder, "CHTLATE.DAT",
                  {-2.0f, -2.0f, 1.0f, -2.0f, -1.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f});
}

TEST(ChangeDataMenuInPastperf, ALongNameIsShownCutAndKeptWhole) {
  const std::string long_name = "THE LONGEST NAME THAT NO REGISTRY TAKES!";  // 40 characters
  ProgramRun run;
  PutRace(run.folder, {long_name, "", "", "", ""}, kAverages);
  run.keys.Type("6").PressAnyKey();
  Type(run.keys, kRunFast);
  TypeAll(run.keys, {"Y", "Y", "12"});
  EXPECT_EQ(run.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
  EXPECT_EQ(run.keys.keys_left(), 0u);

  const std::vector<Screen> entry = ScreensAskingAt(run.keys, 1, 72);
  ASSERT_EQ(entry.size(), 1u);
  // The 40-character name shows only its first 18 characters from column 5, and row 3 stays blank,
  // so the rest does not run onto the next row.
  EXPECT_EQ(entry[0].Row(2), "    THE LONGEST NAME T   >>> LAST RACE  <<<" + std::string(37, ' '));
  EXPECT_EQ(entry[0].Row(3), std::string(80, ' '));
  const std::vector<Screen> select = ScreensAskingAt(run.keys, 20, 32);
  ASSERT_EQ(select.size(), 1u);
  // The menu cuts it to the same 18 characters after "6. ".
  EXPECT_EQ(select[0].Row(12),
            std::string(19, ' ') + "6. THE LONGEST NAME T" + std::string(40, ' '));
  EXPECT_EQ(select[0].Row(13), std::string(19, ' ') + "7. NOT IN RACE!" + std::string(46, ' '));

  // Only the screens cut it: the result files name the horse whole.
  const std::optional<ResultRecord> record = ReadRatedData(run.folder);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->name[5], long_name);
}

TEST(ChangeDataMenuInPastperf, OptionElevenEntersTheDistanceAndEveryHorseAgain) {
  ProgramRun run;
  PutRace(run.folder, {"RUN FAST", "", "", "", ""}, kAverages);
  run.keys.Type("6").PressAnyKey();
  Type(run.keys, kRunFast);
  TypeAll(run.keys, {"Y", "Y", "11", "8.5"});
  run.keys.PressAnyKey();
  Type(run.keys, kRunFast);
  TypeAll(run.keys, {"Y", "Y", "12"});
  EXPECT_EQ(run.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
  EXPECT_EQ(run.keys.keys_left(), 0u);
  // Option 11 asks the distance again and then each named horse again, so each question was asked
  // twice.
  EXPECT_EQ(ScreensAskingAt(run.keys, 12, 58).size(), 2u);
  EXPECT_EQ(ScreensAskingAt(run.keys, 1, 72).size(), 2u);
  // At 8.5 furlongs (par 1.408) the horse's average figure is within par.
  const float rating6 = RunFastRating(0.003f, 0.01f);
  ExpectResultRecords(run.folder, Record((PresetSum() + rating6) / 6, rating6, 0, "", "8.5", 0));
}

// Today's distance changed and changed back: the horse rates as in a run
// that had that distance alone, though the par of the distance between
// gave it a par penalty.
TEST(ChangeDataMenuInPastperf, ADistanceChangedAndChangedBackGivesTheSameRating) {
  const Answers slow = {"120", "1.3", "3", "6", "120", "0", "2", "2", "3", "1", "N"};
  // A single pass at 8 furlongs, typed once, whose files the changed run must match.
  ProgramRun fresh;
  PutRace(fresh.folder, {"RUN FAST", "", "", "", ""}, kAverages);
  fresh.keys.Type("8").PressAnyKey();
  Type(fresh.keys, slow);
  TypeAll(fresh.keys, {"Y", "N"});
  EXPECT_EQ(fresh.Go(RunPastperf), Ending::HandOver("DARAVIVA"));

  ProgramRun changed;
  PutRace(changed.folder, {"RUN FAST", "", "", "", ""}, kAverages);
  changed.keys.Type("8").PressAnyKey();
  Type(changed.keys, slow);
  TypeAll(changed.keys, {"Y", "Y", "11", "12"});  // within the par of 12 furlongs
  changed.keys.PressAnyKey();
  Type(changed.keys, slow);
  TypeAll(changed.keys, {"Y", "Y", "11", "8"});
  changed.keys.PressAnyKey();
  Type(changed.keys, slow);
  TypeAll(changed.keys, {"Y", "N"});
  EXPECT_EQ(changed.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
  EXPECT_EQ(changed.keys.keys_left(), 0u);

  const float f1 = HandFigure(1.3f, -0.0015f, 120, 3, 1, 0.016f);
  const float rating6 = HandRating(f1, 0.284f, f1, 0.284f, f1, 0.284f, 120, 0, 0.004f, 0.003f);
  ExpectResultRecords(fresh.folder, Record((PresetSum() + rating6) / 6, rating6, 0, "", "8", 0));
  // Equal files: nothing of the 12-furlong pass, its par penalty included, stays once 8 furlongs
  // is entered again.
  EXPECT_EQ(changed.folder.files(), fresh.folder.files());
}

TEST(ChangeDataMenuInPastperf, APresetHorseEnteredAgainKeepsItsPreset) {
  ProgramRun run;
  PutRace(run.folder, {"RUN FAST", "", "", "", ""}, kAverages);
  run.keys.Type("6").PressAnyKey();
  Type(run.keys, kRunFast);
  TypeAll(run.keys, {"Y", "Y", "1"});
  Type(run.keys, kRunFast);
  TypeAll(run.keys, {"Y", "N"});
  EXPECT_EQ(run.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
  EXPECT_EQ(run.keys.keys_left(), 0u);
  // The second entry screen is slot 1's, chosen with option 1, under its preset name.
  EXPECT_EQ(ScreensAskingAt(run.keys, 1, 72)[1].Row(2).substr(0, 12), "    ALYSHEBA");
  const float rating6 = RunFastRating(0.003f, 0);
  // The expected average uses the unchanged preset sum, so the answers typed for slot 1 leave its
  // preset rating as it was.
  ExpectResultRecords(run.folder, Record((PresetSum() + rating6) / 6, rating6, 0, "", "6", 0));
}

}  // namespace
}  // namespace furlex

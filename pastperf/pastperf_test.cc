#include "pastperf/pastperf.h"

#include <gtest/gtest.h>

#include <set>

#include "testing/pastperf_test_support.h"

namespace furlex {
namespace {

using pastperf_testing::ExpectFileHolds;
using pastperf_testing::ExpectResultRecords;
using pastperf_testing::HandFigure;
using pastperf_testing::HandRating;
using pastperf_testing::PutRace;
using pastperf_testing::RaceRecord;
using pastperf_testing::ScreenOf;
using pastperf_testing::ScreensAskingAt;
using pastperf_testing::TypeAll;

using Answers = std::vector<std::string>;

void Type(ScriptedFrontend& keys, const Answers& answers) {
  for (const std::string& answer : answers) keys.Type(answer);
}

const char* const kAverages = "\"BIG RED\",1.25\r\n\"OTHER\",1.5\r\n\"ZZEND\",1.3\r\n";

// What the user types for each horse of the test races, from "Weight this
// race " to the last answer before "DATA FOR THIS HORSE CORRECT (Y/N)".
// RUN FAST: not in the database; the earlier races declined.
const Answers kRunFast = {"120", "1.092", "3", "6", "120", "0", "2", "2", "3", "1", "N"};
// BIG RED: in the database at 1.25; nothing is asked after the calls.
const Answers kBigRed = {"118", "1.11", "12", "6.5", "119", "5", "4", "3", "2", "0"};
// OLD, TIRED: not in the database; both earlier races entered.
const Answers kOldTired = {"126", "1.1", "1",    "7", "122",  "1",   "1",   "1",   "1",
                           "1",   "Y",   "2",    "4", "1.12", "2",   "8.5", "121", "Y",
                           "0",   "0",   "1.23", "5", "9",    "126", "Y"};

// Their ratings worked by hand; `par_penalty` 0.01 where today's par is
// reached.
float RunFastRating(float tie_break, float par_penalty = 0) {
  // 6 furlongs: adjustment 0.284, variant 0.016; n = 8.
  const float f1 = HandFigure(1.092f, -0.0015f, 120, 3, 1, 0.016f);
  return HandRating(f1, 0.284f, f1, 0.284f, f1, 0.284f, 120, par_penalty, 0.004f, tie_break);
}
float BigRedRating(float tie_break) {
  // 6.5 furlongs from post 12: adjustment 0.262, variant 0.014; n = 9.
  const float f1 = HandFigure(1.11f, -0.005f, 119, 2, 0, 0.014f);
  return HandRating(f1, 0.262f, 1.25f, 0.262f, 1.25f, 0.262f, 118, 0, 0.0045f, tie_break);
}
float OldTiredRating(float tie_break) {
  const float f1 = HandFigure(1.1f, -0.0005f, 122, 1, 1, 0.008f);
  const float f2 = HandFigure(1.12f, -0.001f, 121, 4, 2, 0);
  const float f3 = HandFigure(1.23f, -0.0025f, 126, 0, 0, 0.036f);
  return HandRating(f1, 0.116f, f2, -0.073f, f3, -0.108f, 126, 0, 0.002f, tie_break);
}

constexpr float kPresetRatings[] = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f};

float PresetSum() {
  float sum = 0;
  for (float rating : kPresetRatings) sum = sum + rating;
  return sum;
}

const Screen* FirstShownWhere(const ProgramRun& run, int row, const std::string& text) {
  for (const Screen& screen : run.keys.shown()) {
    if (screen.Row(row).find(text) != std::string::npos) return &screen;
  }
  return nullptr;
}

TEST(Pastperf, AWholeRaceFromTheDistanceToDaraviva) {
  ProgramRun run;
  const pastperf_testing::UserNames names = {"RUN FAST", "", "BIG RED", "OLD, TIRED", ""};
  PutRace(run.folder, names, kAverages);
  run.keys.Type("6").PressAnyKey();
  Type(run.keys, kRunFast);
  run.keys.Type("Y");
  Type(run.keys, kBigRed);
  run.keys.Type("Y");
  Type(run.keys, kOldTired);
  TypeAll(run.keys, {"Y", "N"});
  EXPECT_EQ(run.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
  EXPECT_EQ(run.keys.keys_left(), 0u);

  // The screens at the key questions.
  const Screen& distance = run.keys.shown().front();
  EXPECT_EQ(distance.ToString(), ScreenOf({{12, 18, "Enter distance of this race in furlongs"}}));
  EXPECT_EQ(distance.cursor_column(), 58);
  EXPECT_EQ(distance.At(25, 80).colours, (ColourPair{kBlack, kCyan}));
  const Screen* caps_lock = FirstShownWhere(run, 12, "CAPS LOCK");
  ASSERT_NE(caps_lock, nullptr);
  EXPECT_EQ(caps_lock->ToString(), ScreenOf({{12, 20, "<<<< BE SURE CAPS LOCK IS ON >>>>>"},
                                             {20, 25, "HIT ANY KEY TO CONTINUE"}}));
  const std::vector<Screen> confirmations = ScreensAskingAt(run.keys, 23, 57);
  ASSERT_EQ(confirmations.size(), 3u);
  EXPECT_EQ(confirmations[0].ToString(),
            ScreenOf({{1, 55, "Weight this race 120"},
                      {2, 5, "RUN FAST"},
                      {2, 26, ">>> LAST RACE  <<<"},
                      {4, 9, "   Winner Speed"},
                      {4, 31, "Post Position"},
                      {4, 50, "Distance"},
                      {4, 64, "Weight"},
                      {5, 12, "? 1.092"},
                      {5, 35, "? 3"},
                      {5, 52, "? 6"},
                      {5, 64, "? 120"},
                      {6, 1, "Points of Call/Lengths behind:"},
                      {7, 1, "1st Call? 0"},
                      {7, 18, "2nd Call? 2"},
                      {7, 35, "3rd Call? 2"},
                      {7, 52, "Stretch? 3"},
                      {7, 68, "Finish? 1"},
                      {8, 1, std::string(79, '-')},
                      {8, 4,
                       "NO DATA IN DATABASE FOR THIS HORSE. ENTER DATA FOR 2nd & 3rd LAST "
                       "RACE? N"},
                      {23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)?"}}));
  // BIG RED, found in the database: its entry ends at the separator.
  EXPECT_EQ(confirmations[1].Row(8), std::string(79, '-') + " ");
  EXPECT_EQ(confirmations[1].Row(2).substr(0, 12), "    BIG RED ");
  // Each horse starts on a cleared screen.
  const std::vector<Screen> weights = ScreensAskingAt(run.keys, 1, 72);
  ASSERT_EQ(weights.size(), 3u);
  EXPECT_EQ(weights[2].ToString(), ScreenOf({{1, 55, "Weight this race"},
                                             {2, 5, "OLD, TIRED"},
                                             {2, 26, ">>> LAST RACE  <<<"},
                                             {4, 9, "   Winner Speed"},
                                             {4, 31, "Post Position"},
                                             {4, 50, "Distance"},
                                             {4, 64, "Weight"}}));
  EXPECT_EQ(run.LastShown().Row(5).substr(9, 55),
            "Change past performance data before proceeding (Y/N)? N");

  // The result files, worked by hand.
  const float rating6 = RunFastRating(0.003f);
  const float rating8 = BigRedRating(0.004f);
  const float rating9 = OldTiredRating(0.0045f);
  // Slot 7 is the first one not rated: the average counts slots 1 to 6.
  const float field_average = (PresetSum() + rating6) / 6;
  ExpectResultRecords(run.folder,
                      RaceRecord(field_average, names, "6", {rating6, 0, rating8, rating9, 0},
                                 {120, 0, 118, 126, 0}, {6, 0, 8, 9, 0}));
  ExpectFileHolds(run.folder, "CHTLATE.DAT",
                  {-2.0f, -2.0f, 1.0f, -2.0f, -1.0f, 2.0f, 0.0f, 2.0f, 2.0f / 3, 0.0f});
  EXPECT_EQ(run.folder.Get("CHTLATE.DAT"), "-2,-2,1,-2,-1,2,0,2,0.6666667,0\r\n");
  ASSERT_LT(rating9, 1.541344f);  // OLD, TIRED beats every preset
  ExpectFileHolds(run.folder, "ADATA", {std::string("OLD, TIRED")});
  EXPECT_EQ(ReadNames(run.folder).names[8], "OLD, TIRED");  // NAMES is only read
}

TEST(Pastperf, TodaysDistanceIsAskedUntilItIsFromOneToThirteen) {
  static const struct {
    std::initializer_list<std::string_view> answers;
    const char* written;
  } kCases[] = {
      {{"0", "14", "abc", "", "13.01", "0.99", "8.50"}, "8.50"},
      {{"1"}, "1"},
      {{"13"}, "13"},
      {{"8.5 FURLONGS"}, "8.5 FURLONGS"},     // the number it begins with counts
      {{"1/2", "13 1/2", "6 1/2"}, "6 1/2"},  // fractions: 0.5 and 13.5 are out
      {{"1/0", "6 1/0", "8"}, "8"},           // a zero denominator is no number
  };
  for (const auto& c : kCases) {
    ProgramRun run;
    PutRace(run.folder, {"", "", "", "", ""});
    TypeAll(run.keys, c.answers);
    run.keys.PressAnyKey();
    run.keys.Type("N");
    EXPECT_EQ(run.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
    EXPECT_EQ(run.keys.keys_left(), 0u);
    // Each time on a cleared screen.
    const std::vector<Screen> asked = ScreensAskingAt(run.keys, 12, 58);
    ASSERT_EQ(asked.size(), c.answers.size());
    for (const Screen& screen : asked) {
      EXPECT_EQ(screen.ToString(), ScreenOf({{12, 18, "Enter distance of this race in furlongs"}}));
    }
    // With no horse of the user's, no entry screen; the presets alone.
    EXPECT_TRUE(ScreensAskingAt(run.keys, 1, 72).empty());
    ExpectResultRecords(run.folder, RaceRecord(PresetSum() / 5, {"", "", "", "", ""}, c.written,
                                               {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}));
    ExpectFileHolds(run.folder, "CHTLATE.DAT",
                    {-2.0f, -2.0f, 1.0f, -2.0f, -1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    ExpectFileHolds(run.folder, "ADATA", {std::string("EASY GOER")});
  }
}

TEST(Pastperf, NAtTheConfirmationEntersTheHorseAgainAndRatesItFromTheNewEntryAlone) {
  ProgramRun run;
  PutRace(run.folder, {"RUN FAST", "", "", "", ""}, kAverages);
  run.keys.Type("13").PressAnyKey();  // par 2.432: a figure of 1.18 is within it
  Type(run.keys, kRunFast);
  TypeAll(run.keys, {"y", "N"});
  // The same horse, this time far slower than par.
  Type(run.keys, {"120", "2.9", "3", "6", "120", "0", "2", "2", "3", "1", "N"});
  TypeAll(run.keys, {"Y", "N"});
  EXPECT_EQ(run.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
  EXPECT_EQ(run.keys.keys_left(), 0u);

  // "y" is erased and asked again in place, nothing else changed; "N"
  // starts over on a cleared screen, the database question included.
  const std::vector<Screen> confirmations = ScreensAskingAt(run.keys, 23, 57);
  ASSERT_EQ(confirmations.size(), 3u);
  EXPECT_EQ(confirmations[1], confirmations[0]);
  EXPECT_EQ(confirmations[1].Row(23).substr(21, 37), "DATA FOR THIS HORSE CORRECT (Y/N)?   ");
  EXPECT_EQ(ScreensAskingAt(run.keys, 1, 72).size(), 2u);
  EXPECT_EQ(ScreensAskingAt(run.keys, 8, 76).size(), 2u);
  EXPECT_EQ(ScreensAskingAt(run.keys, 1, 72)[1].Row(5), std::string(80, ' '));

  const float f1 = HandFigure(2.9f, -0.0015f, 120, 3, 1, 0.016f);
  // No par penalty: the first entry was within par, the one taken is not.
  const float rating6 = HandRating(f1, 0.284f, f1, 0.284f, f1, 0.284f, 120, 0, 0.004f, 0.003f);
  ExpectResultRecords(run.folder,
                      RaceRecord((PresetSum() + rating6) / 6, {"RUN FAST", "", "", "", ""}, "13",
                                 {rating6, 0, 0, 0, 0}, {120, 0, 0, 0, 0}, {6, 0, 0, 0, 0}));
}

TEST(Pastperf, OverlongAnswersAreAskedAgainAndChangeNothing) {
  // 255 nines: the longest answer, a number no float holds. Every rule but
  // the post position's rejects it; the database question takes any text.
  const std::string overlong(Console::kMaxAnswer, '9');
  const std::set<std::size_t> taken_as_typed = {2, 10, 14, 21};
  MemoryFolder folders[2];
  for (int junk = 0; junk < 2; ++junk) {
    ProgramRun run;
    PutRace(run.folder, {"OLD, TIRED", "", "", "", ""}, kAverages);
    const auto answer = [&](const std::string& text, bool may_be_overlong) {
      if (junk == 1 && may_be_overlong) run.keys.Type(overlong);
      run.keys.Type(text);
    };
    answer("6", true);
    run.keys.PressAnyKey();
    for (std::size_t i = 0; i < kOldTired.size(); ++i) {
      answer(kOldTired[i], taken_as_typed.count(i) == 0);
    }
    answer("Y", true);
    answer("N", true);
    EXPECT_EQ(run.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
    EXPECT_EQ(run.keys.keys_left(), 0u);
    folders[junk] = run.folder;
  }
  EXPECT_EQ(folders[1].files(), folders[0].files());
  const float rating6 = OldTiredRating(0.003f);
  ExpectResultRecords(folders[1],
                      RaceRecord((PresetSum() + rating6) / 6, {"OLD, TIRED", "", "", "", ""}, "6",
                                 {rating6, 0, 0, 0, 0}, {126, 0, 0, 0, 0}, {6, 0, 0, 0, 0}));
}

TEST(Pastperf, NoHorseRatedEndsTheProgramWithoutAFile) {
  ProgramRun run;
  PutRace(run.folder, {"BAD HORSE", "", "", "", ""}, "\"BAD HORSE\",-100,\"ZZEND\",0\r\n");
  const std::string data = run.folder.Get("DATA");
  run.keys.Type("6").PressAnyKey();
  Type(run.keys, {"120", "1.092", "3", "6", "120", "0", "2", "2", "3", "1"});
  run.keys.Type("Y");
  EXPECT_EQ(run.Go(RunPastperf), Ending::Quit());
  EXPECT_EQ(run.keys.keys_left(), 0u);
  // The message stays two seconds, then the screen is cleared.
  EXPECT_EQ(run.LastShown().ToString(), ScreenOf({{13, 22, " NO HORSES RATED IN THIS RACE !!!"}}));
  EXPECT_EQ(run.keys.slept_ms(), 2000);
  EXPECT_EQ(run.last.ToString(), std::string(25, '\n'));
  for (const ResultFile& file : kResultFiles) {
    if (std::string(file.name) != "DATA") {
      EXPECT_FALSE(run.folder.Has(file.name)) << file.name;
    }
  }
  EXPECT_EQ(run.folder.Get("DATA"), data);  // as race setup left it
}

TEST(Pastperf, ColoursOnlyForDisplayOne) {
  static const struct {
    const char* display;
    ColourPair colours;
  } kCases[] = {{"1", {kBlack, kCyan}}, {"2", {}}, {"", {}}, {"0", {}}};
  for (const auto& c : kCases) {
    ProgramRun run(c.display);
    PutRace(run.folder, {"", "", "", "", ""});
    run.Go(RunPastperf);  // the keyboard ends at the distance question
    EXPECT_EQ(run.keys.shown().front().At(12, 1).colours, c.colours) << c.display;
  }
}

TEST(Pastperf, AFaultyFileEndsTheProgramAndChangesNoResultFile) {
  static const struct {
    const char* file;
    const char* content;  // nullptr: the file is missing
    Ending ending;
    bool asked;  // whether anything was asked before the end
  } kCases[] = {
      // A file the race needs from outside is missed before anything is
      // asked, so no typing is lost.
      {"DISPLAY", nullptr, Ending::UnpreparedFolder("cannot start: this folder lacks DISPLAY"),
       false},
      {"AVERAGES.TXT", nullptr,
       Ending::UnpreparedFolder("cannot start: this folder lacks AVERAGES.TXT"), false},
      {"NAMES", nullptr, Ending::Error("cannot open NAMES: no such file"), false},
      {"NAMES", "\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\"\r\n",
       Ending::Error("cannot read NAMES: it ends after 9 of 12 items"), false},
      // So is a broken database.
      {"AVERAGES.TXT", "\"OTHER\",1.5\r\n",
       Ending::Error("cannot read AVERAGES.TXT: line 1, after horse \"OTHER\": it ends before its "
                     "ZZEND record"),
       false},
      {"AVERAGES.TXT", "\"OTHER\",1.5,\"NEXT\",N/A,\"ZZEND\",0\r\n",
       Ending::Error("cannot read AVERAGES.TXT: line 1, horse \"NEXT\": the value is not a number"),
       false},
  };
  for (const auto& c : kCases) {
    ProgramRun run;
    PutRace(run.folder, {"RUN FAST", "", "", "", ""}, kAverages);
    for (const ResultFile& file : kResultFiles) {
      if (std::string(file.name) != "DATA") run.folder.Put(file.name, "\"AN EARLIER RACE\"\r\n");
    }
    std::map<std::string, std::string> before = run.folder.files();
    if (c.content == nullptr) {
      run.folder = MemoryFolder();
      for (const auto& [name, content] : before) {
        if (name != c.file) run.folder.Put(name, content);
      }
    } else {
      run.folder.Put(c.file, c.content);
    }
    before = run.folder.files();
    run.keys.Type("6").PressAnyKey();
    Type(run.keys, kRunFast);
    TypeAll(run.keys, {"Y", "N"});
    const std::size_t keys = run.keys.keys_left();
    EXPECT_EQ(run.Go(RunPastperf), c.ending);
    EXPECT_EQ(run.folder.files(), before) << c.ending.detail;
    EXPECT_EQ(run.keys.shown().empty(), !c.asked) << c.ending.detail;
    EXPECT_EQ(run.keys.keys_left() == keys, !c.asked) << c.ending.detail;
  }
}

}  // namespace
}  // namespace furlex

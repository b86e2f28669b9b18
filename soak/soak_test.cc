// The soak's own parts: its checks must catch what they are there to catch,
// and its rating bounds must hold every rating the real formulas give for
// the extremes of the answer rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/line_format.h"
#include "console/service_error.h"
#include "rating/rating.h"
#include "rating/result_record.h"
#include "rating/tables.h"
#include "soak/question.h"
#include "soak/random_keyboard.h"
#include "soak/rating_bounds.h"
#include "soak/write_checks.h"

namespace furlex::soak {
namespace {

using Files = std::map<std::string, std::string>;

// Twelve items as NAMES holds them: six horse names, four empty slots that are not in the race,
// then the date and the track, race and class that a result record's header must match.
const std::vector<Item> kNamesItems = {std::string("ALYSHEBA"),
                                       std::string("BET TWICE"),
                                       std::string("SHERLUCK"),
                                       std::string("EASY GOER"),
                                       std::string("SUNDAY SILENCE"),
                                       std::string("RUN, FAST"),
                                       std::string(""),
                                       std::string(""),
                                       std::string(""),
                                       std::string(""),
                                       std::string("5/12/26"),
                                       std::string("AP")};

// A result record for the names above: slot 6 rated `rating6`.
std::string Record(float rating6, float average, const std::string& name6 = "RUN, FAST") {
  // Slots 1 to 5 carry exactly the preset ratings, weight 126 and number k that CheckRecord
  // demands. Slots 7 to 10 stay all 0, as slots without a name must. The distance text 8 lies
  // within 1 to 13.
  ResultRecord record;
  record.field_average = average;
  record.rating = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f, rating6, 0, 0, 0, 0};
  for (int i = 0; i < kSlots; ++i) record.name[i] = std::get<std::string>(kNamesItems[i]);
  record.name[5] = name6;
  record.header = {"5/12/26", "AP"};
  record.race_distance_text = "8";
  record.weight_today = {126, 126, 126, 126, 126, 126, 0, 0, 0, 0};
  record.number = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0};
  return EncodeLine(EncodeResultRecord(record));
}

// Adds in the same order and float precision as FieldAverage, from 0 and slot by slot, so the
// result equals the checked field average exactly. That check compares with !=, so another order
// of additions could miss by a last bit.
float AverageOfSix(float rating6) {
  float sum = 0;
  for (float r : {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f, rating6}) sum = sum + r;
  return sum / 6;
}

// The writes of one session, and whether the checks find anything.
std::vector<std::string> FindingsOf(const std::vector<std::pair<std::string, std::string>>& writes,
                                    Files files) {
  // NAMES is put in place first so a result group can be checked without any race setup write.
  // Each write is checked against the folder before it lands, and OnEnd then reports a group left
  // open.
  std::vector<std::string> findings;
  WriteChecks checks(DeriveRatingBounds({0, 0}), findings);
  files["NAMES"] = EncodeLine(kNamesItems);
  for (const auto& [name, content] : writes) {
    checks.OnWrite(name, content, files);
    files[name] = content;
  }
  checks.OnEnd();
  return findings;
}

TEST(WriteChecks, PassWholeGroupsAndCatchWhatIsWrong) {
  const std::string names = EncodeLine(kNamesItems);
  const std::string record = Record(1.6f, AverageOfSix(1.6f));
  // The stretch averages: the five presets, a value for slot 6, and 0 for the four empty slots.
  const std::string late =
      EncodeLine({-2.0f, -2.0f, 1.0f, -2.0f, -1.0f, 1.5f, 0.0f, 0.0f, 0.0f, 0.0f});
  // Slot 4 has the lowest of the six ratings (1.541344), and the zeros of slots 7 to 10 rank as 16
  // to 19, so this is the correct ADATA line.
  const std::string best = EncodeLine({std::string("EASY GOER")});
  using Writes = std::vector<std::pair<std::string, std::string>>;
  // The result files as the rating writes them.
  auto group = [&](const std::string& record_line, const std::string& adata) {
    Writes writes;
    // One write per entry of kResultFiles, in its order, each given the line its content kind
    // calls for.
    for (const ResultFile& file : kResultFiles) {
      writes.emplace_back(file.name, file.content == ResultContent::kRecord            ? record_line
                                     : file.content == ResultContent::kStretchAverages ? late
                                                                                       : adata);
    }
    return writes;
  };
  const Writes whole = group(record, best);
  // Only the first two files, so OnEnd finds the group still open.
  const Writes cut_short(whole.begin(), whole.begin() + 2);
  // Starts at the second file. CheckOrder accepts a results group whose first write is DATA, so no
  // finding is expected.
  const Writes without_first(whole.begin() + 1, whole.end());
  Writes swapped = whole;
  // Exchanging the third and fourth files puts an index where next_ expects another.
  std::swap(swapped[2], swapped[3]);
  std::string broken = record;
  // The record then fails to decode, and the decoder's own error becomes the finding.
  broken.replace(broken.find(",126,"), 5, ",12X,");  // the weight of slot 1
  const struct {
    const char* what;
    Writes writes;
    const char* finding;  // a part of the first finding; nullptr for none
  } cases[] = {
      {"race setup", {{"DATA", names}, {"NAMES", names}}, nullptr},
      {"a whole group", whole, nullptr},
      {"a group without its first file", without_first, nullptr},
      {"setup cut short", {{"DATA", names}}, "half-written"},
      {"a group cut short", cut_short, "half-written"},
      {"two files swapped", swapped, "out of order"},
      {"a weight that is no number", group(broken, best), "item 25 is not a number"},
      {"a file no program writes", {{"CHTPACE.DAT", late}}, "no program of the system"},
      {"a line without its end",
       {{"DATA", names.substr(0, names.size() - 2)}, {"NAMES", names}},
       "not one line in the line format"},
      {"eleven names",
       {{"DATA", names}, {"NAMES", EncodeLine({std::string("A")})}},
       "1 items where 12"},
      {"a rating out of bounds", group(Record(99.0f, AverageOfSix(99.0f)), best),
       "slot 6: rating 99"},
      {"a wrong field average", group(Record(1.6f, 1.6f), best), "field average"},
      {"a name not of NAMES", group(Record(1.6f, AverageOfSix(1.6f), "OTHER"), best),
       "the name of slot 6"},
      {"not the best horse", group(record, EncodeLine({std::string("RUN, FAST")})), "best-rated"},
  };
  // FindingsOf seeds NAMES into each fresh folder. Only the first finding is matched, since one
  // fault can set off later ones, such as an order finding followed by a half-written one.
  for (const auto& c : cases) {
    const std::vector<std::string> findings = FindingsOf(c.writes, {});
    if (c.finding == nullptr) {
      // gtest builds the streamed message only when the expectation fails, so front() is reached
      // only when findings exist.
      EXPECT_TRUE(findings.empty()) << c.what << ": " << findings.front();
    } else {
      // ASSERT leaves the test here rather than reading front() of an empty list.
      ASSERT_FALSE(findings.empty()) << c.what;
      EXPECT_NE(findings.front().find(c.finding), std::string::npos) << findings.front();
    }
  }
}

// Every combination of extreme inputs runs through the real figure and rating code. Each resulting
// rating and stretch average must lie inside the bounds the write checks use.
TEST(RatingBounds, HoldTheRatingsOfTheExtremesOfTheAnswerRules) {
  const TrackVariantTable table = LoadTrackTable();
  const RatingBounds bounds = DeriveRatingBounds({0, 0});
  for (float time : {1.0f, 3.0f}) {
    for (float post : {1.0f, 9.99f, 12.0f}) {
      for (float distance : {1.0f, 5.5f, 6.0f, 8.04f, 13.0f, 14.0f}) {
        for (float weight : {100.0f, 140.0f}) {
          for (float lengths : {-1000.0f, 0.0f, 50.0f, 1000.0f}) {
            // The last race takes lengths clamped to 0 to 50, so -1000 gives 0 and 1000 gives 50.
            // The earlier race gets the raw value and its negation in its last two fields.
            PastRace last{time,   post, distance,
                          weight, 0,    lengths < 0 ? 0 : std::min(lengths, 50.0f)};
            // Last and earlier races take their distance adjustments from different functions,
            // each matching the race's role.
            last.distance_adjustment = LastRaceAdjustment(distance);
            ComputeFigure(last, TrackVariantFor(table, distance));
            PastRace earlier{time, post, distance, weight, -lengths, lengths};
            earlier.distance_adjustment = EarlierRaceAdjustment(distance);
            ComputeFigure(earlier, TrackVariantFor(table, distance));
            // Figure 1 comes from the last race. Figures 2 and 3 both come from the same earlier
            // race, which RateSlot also receives twice.
            HorseSlot slot;
            slot.figure1 = last.figure;
            slot.figure2 = slot.figure3 = earlier.figure;
            slot.weight_today = weight;
            RateSlot(10, slot, last, earlier, earlier, 1.376f, 0.0085f);
            EXPECT_TRUE(bounds.rating.Holds(slot.rating)) << slot.rating;
            EXPECT_TRUE(bounds.stretch_average.Holds(slot.stretch_average)) << slot.stretch_average;
          }
        }
      }
    }
  }
  // Not so wide that nothing could fall outside.
  EXPECT_LT(bounds.rating.high, 20);
  // The bounds must stay narrow enough to catch a rating such as the 99 of the write check case
  // above.
  EXPECT_GT(bounds.rating.low, -5);
  // Raising the second field of the argument must raise the upper rating bound.
  EXPECT_LT(DeriveRatingBounds({0, 0}).rating.high, DeriveRatingBounds({0, 250}).rating.high);
}

// A fixed seed keeps the random keys the same on every run.
TEST(RandomKeyboard, EndsItsInputAndCatchesALoopThatIgnoresIt) {
  std::mt19937_64 random(7);
  Answers answers(random, {"A"});
  RandomKeyboard keyboard(random, answers, 3);
  Screen screen;
  keyboard.Show(screen);
  // Each of the three keys of input is delivered.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(keyboard.ReadKey(-1).has_value());
  try {
    // The fourth read throws the ServiceError a program gets when the keyboard has no more keys.
    keyboard.ReadKey(-1);
    ADD_FAILURE() << "the input did not end";
  } catch (const ServiceError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot read the keyboard: end of input");
  }
  // Once the input has ended, a program that keeps polling with ReadKey(0) is stopped by
  // IgnoredInput. The endless loop below can leave only through that exception.
  EXPECT_TRUE(keyboard.input_ended());
  // A program that polls on without end after the input ended.
  EXPECT_THROW(for (;;) keyboard.ReadKey(0), IgnoredInput);

  // With input still left, showing the screen again and again without reading a key also ends in
  // IgnoredInput.
  RandomKeyboard fresh(random, answers, 100);
  EXPECT_THROW(for (;;) fresh.Show(screen), IgnoredInput);
}

// Each case draws a prompt, and optionally a line above it, then places a visible cursor.
// ClassifyQuestion must name the question from that screen alone.
TEST(ClassifyQuestion, TellsTheQuestionsFromTheScreen) {
  static const struct {
    int row;
    int column;
    const char* text;
    int above_row;
    const char* above;
    int cursor_column;
    Question question;
  } kCases[] = {
      {12, 18, "Enter distance of this race in furlongs ", 0, "", 58, Question::kRaceDistance},
      {1, 55, "Weight this race ", 0, "", 72, Question::kWeight},
      {23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)? ", 0, "", 57, Question::kYesNo},
      {7, 52, "Stretch ? ", 6, "Points of Call/Lengths behind:", 61, Question::kCall},
      {13, 1, "", 12, "           Winner Speed", 14, Question::kWinnerTime},
      {13, 1, "", 12, "           Winner Speed", 37, Question::kPostPosition},
      {13, 1, "", 12, "           Winner Speed", 54, Question::kRaceDistanceAgo},
      {13, 1, "", 12, "           Winner Speed", 66, Question::kWeight},
      {11, 1, "Lengths finished behind winner ? ", 0, "", 34, Question::kLengths},
      {20, 23, "SELECT ? ", 0, "", 32, Question::kChangeDataMenu},
      {19, 10, "Please enter 1,2,3,4,5,6 or 7", 0, "", 42, Question::kChartMenu},
      {18, 15, "Select:? ", 0, "", 24, Question::kUtilityMenu},
      {3, 10, "DATE of RACE (MO/DAY/YR): ", 0, "", 36, Question::kText},
  };
  // Four cases share row 13 with an empty prompt under the same row 12 heading. There the cursor
  // column alone (14, 37, 54, 66) tells winner time, post position, distance ago and weight apart.
  for (const auto& c : kCases) {
    Screen screen;
    if (c.above_row > 0) {
      screen.MoveCursor(c.above_row, 1);
      screen.Write(c.above);
    }
    screen.MoveCursor(c.row, c.column);
    screen.Write(c.text);
    screen.MoveCursor(c.row, c.cursor_column);
    screen.SetCursorVisible(true);
    EXPECT_EQ(ClassifyQuestion(screen), c.question) << c.text << c.above;
  }
  // A fresh screen, with nothing written and SetCursorVisible never called, counts as a wait for
  // any key.
  Screen key_wait;
  EXPECT_EQ(ClassifyQuestion(key_wait), Question::kAnyKey);
}

}  // namespace
}  // namespace furlex::soak

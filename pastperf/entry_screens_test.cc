/*
 * Drives the whole past-performance entry with scripted answers. It checks the finished screen,
 * the order and places where answers are asked, re-asking of rejected answers, the running
 * penalty, the early end for a horse found in the averages, re-entry of a rejected earlier race,
 * and the cutting of a long name. Each test builds a fresh Entry, so no keys or values carry over.
 */
#include "pastperf/entry_screens.h"

#include <gtest/gtest.h>

#include "testing/pastperf_test_support.h"

namespace furlex {
namespace {

using pastperf_testing::HandFigure;
using pastperf_testing::ScreenOf;
using pastperf_testing::ScreensAskingAt;
using pastperf_testing::TypeAll;

// The separator drawn on rows 8, 14 and 20.
const std::string kDashes(79, '-');
const char* const kQuestion =
    "NO DATA IN DATABASE FOR THIS HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?";

// One entry on a fresh console.
struct Entry {
  // keys is declared before console, and folder before averages, since each is built from the one
  // before it.
  explicit Entry(const std::string& averages) { folder.Put("AVERAGES.TXT", averages); }
  EarlierRaces Run(const std::string& name) {
    return EnterPastPerformance(console, name, table, averages, entry);
  }
  ScriptedFrontend keys;
  Console console{keys};
  MemoryFolder folder;
  HorseAverages averages{folder};
  const TrackVariantTable table = LoadTrackTable();
  PastPerformance entry;
};

// Typed answers follow the screen's order: weight, last race, calls, the Y to the database
// question, then each earlier race with its confirmation.
TEST(PastPerformanceEntry, AllThreeRacesOnOneScreen) {
  // Only the ZZEND record, so the horse is not found and the earlier races are asked.
  Entry e("\"ZZEND\",1.3\r\n");
  TypeAll(e.keys, {"126",                                           // weight today
                   "1.1", "1", "7",    "122",                       // last race
                   "1",   "1", "1",    "1",   "1",                  // points of call
                   "Y",                                             // enter the earlier races
                   "2",   "4", "1.12", "2",   "8.5", "121", "Y",    // 2nd race
                   "0",   "0", "1.23", "5",   "9",   "126", "Y"});  // 3rd race
  // The comma inside the name is shown as given.
  EXPECT_EQ(e.Run("OLD, TIRED"), EarlierRaces::kToBeEntered);
  // Every typed key was used, so no answer was asked more or fewer times than scripted.
  EXPECT_EQ(e.keys.keys_left(), 0u);

  // Row 8 holds both the separator and the question written over it from column 4.
  EXPECT_EQ(e.console.screen().ToString(), ScreenOf({
                                               {1, 55, "Weight this race 126"},
                                               {2, 5, "OLD, TIRED"},
                                               {2, 26, ">>> LAST RACE  <<<"},
                                               {4, 9, "   Winner Speed"},
                                               {4, 31, "Post Position"},
                                               {4, 50, "Distance"},
                                               {4, 64, "Weight"},
                                               {5, 12, "? 1.1"},
                                               {5, 35, "? 1"},
                                               {5, 52, "? 7"},
                                               {5, 64, "? 122"},
                                               {6, 1, "Points of Call/Lengths behind:"},
                                               {7, 1, "1st Call? 1"},
                                               {7, 18, "2nd Call? 1"},
                                               {7, 35, "3rd Call? 1"},
                                               {7, 52, "Stretch? 1"},
                                               {7, 68, "Finish? 1"},
                                               {8, 1, kDashes},
                                               {8, 4, std::string(kQuestion) + " Y"},
                                               {10, 22, ">>> 2nd FROM LAST RACE  <<<"},
                                               {11, 1, "Lengths finished behind winner"},
                                               {11, 32, "? 2"},
                                               {11, 40, "Lengths behind leader in stretch"},
                                               {11, 73, "? 4"},
                                               {12, 9, "   Winner Speed"},
                                               {12, 31, "Post Position"},
                                               {12, 50, "Distance"},
                                               {12, 64, "Weight"},
                                               {13, 12, "? 1.12"},
                                               {13, 35, "? 2"},
                                               {13, 52, "? 8.5"},
                                               {13, 64, "? 121"},
                                               {14, 1, kDashes},
                                               {15, 2, "DATA FOR 2ND RACE CORRECT (Y/N)? Y"},
                                               {16, 22, ">>> 3rd FROM LAST RACE  <<<"},
                                               {17, 1, "Lengths finished behind winner"},
                                               {17, 32, "? 0"},
                                               {17, 40, "Lengths behind leader in stretch"},
                                               {17, 73, "? 0"},
                                               {18, 9, "   Winner Speed"},
                                               {18, 31, "Post Position"},
                                               {18, 50, "Distance"},
                                               {18, 64, "Weight"},
                                               {19, 12, "? 1.23"},
                                               {19, 35, "? 5"},
                                               {19, 52, "? 9"},
                                               {19, 64, "? 126"},
                                               {20, 1, kDashes},
                                               {21, 2, "DATA FOR 3RD RACE CORRECT (Y/N)? Y"},
                                           }));

  const PastPerformance& p = e.entry;
  EXPECT_EQ(p.weight_today_entry, 126);
  // At 0.0005 per length, 4 × 0.0005 = 0.002; the other tests fit the same rate.
  EXPECT_EQ(p.running_penalty, 0.002f);  // n = 4; the 1st call does not count
  // Last race, 7 furlongs: last-race adjustment 0.116, variant (AP, 7) 0.008.
  EXPECT_EQ(p.last_race.winner_time, 1.1f);
  EXPECT_EQ(p.last_race.post_position, 1);
  EXPECT_EQ(p.last_race.distance, 7);
  EXPECT_EQ(p.last_race.weight, 122);
  EXPECT_EQ(p.last_race.lengths_behind_stretch, 1);
  EXPECT_EQ(p.last_race.lengths_behind_finish, 1);
  EXPECT_EQ(p.last_race.distance_adjustment, 0.116f);
  // HandFigure's second value is the post-position term: posts 1, 2 and 5 in these races go in as
  // -0.0005, -0.001 and -0.0025.
  EXPECT_EQ(p.last_race.figure, HandFigure(1.1f, -0.0005f, 122, 1, 1, 0.008f));
  // Stretch gain is stretch lengths minus finish lengths: 1 - 1 = 0 here, and 4 - 2 = 2 in the 2nd
  // race.
  EXPECT_EQ(p.last_race.stretch_gain, 0);
  // 2nd race, 8.5 furlongs: earlier-race adjustment -0.073, variant 0.
  EXPECT_EQ(p.race2.lengths_behind_finish, 2);
  EXPECT_EQ(p.race2.lengths_behind_stretch, 4);
  // Earlier races use their own adjustment: -0.073 for 8.5 furlongs, against 0.116 for the last
  // race's 7.
  EXPECT_EQ(p.race2.distance_adjustment, -0.073f);
  EXPECT_EQ(p.race2.figure, HandFigure(1.12f, -0.001f, 121, 4, 2, 0));
  EXPECT_EQ(p.race2.stretch_gain, 2);
  // 3rd race, 9 furlongs: -0.108, variant 0.036.
  EXPECT_EQ(p.race3.distance_adjustment, -0.108f);
  EXPECT_EQ(p.race3.figure, HandFigure(1.23f, -0.0025f, 126, 0, 0, 0.036f));
  EXPECT_EQ(p.race3.stretch_gain, 0);
}

TEST(PastPerformanceEntry, AnswersAreAskedInOrderAtTheirPlaces) {
  Entry e("\"ZZEND\",1.3\r\n");
  TypeAll(e.keys, {"126",  "1.1", "1",   "7",   "122", "1", "1", "1",    "1", "1", "Y",   "2", "4",
                   "1.12", "2",   "8.5", "121", "Y",   "0", "0", "1.23", "5", "9", "126", "Y"});
  // The return value is not checked here, only where each answer is asked.
  e.Run("HORSE");
  // Where the typing of each answer starts, in the order asked.
  static const struct {
    int row;
    int column;
  } kPlaces[] = {{1, 72},  {5, 14},  {5, 37},  {5, 54},  {5, 66},  {7, 11},  {7, 28},
                 {7, 45},  {7, 61},  {7, 76},  {8, 76},  {11, 34}, {11, 75}, {13, 14},
                 {13, 37}, {13, 54}, {13, 66}, {15, 35}, {17, 34}, {17, 75}, {19, 14},
                 {19, 37}, {19, 54}, {19, 66}, {21, 35}};
  const std::vector<Screen>& shown = e.keys.shown();
  std::size_t next = 0;
  // next only moves forward, so the places must be met in this order.
  for (const auto& place : kPlaces) {
    // Skips any shown screen whose cursor is elsewhere.
    while (next < shown.size() && !(shown[next].cursor_row() == place.row &&
                                    shown[next].cursor_column() == place.column)) {
      ++next;
    }
    ASSERT_LT(next, shown.size()) << "no answer asked at " << place.row << ", " << place.column;
    // Each place is asked exactly once, since no answer here is rejected.
    EXPECT_EQ(ScreensAskingAt(e.keys, place.row, place.column).size(), 1u);
  }
}

TEST(PastPerformanceEntry, RejectedAnswersAreAskedAgainInPlace) {
  // The horse is found, so the entry ends after the points of call.
  Entry e("\"KNOWN\",1.4,\"ZZEND\",1.3\r\n");
  TypeAll(e.keys, {"",     "141", "99.9", "130",           // weight today
                   "4",    "0",   "",     "ABC", "1.092",  // time
                   "0",    "-1",  "1.5",                   // post
                   "14.5", "0.5", "6.5",                   // distance
                   "99",   "141", "100",                   // weight
                   "00",   "0.0", "0.5",  "0",             // 1st call
                   "50.5", "50",                           // 2nd call
                   "",     "2",   "3",    "4"});           // 3rd call, stretch, finish
  EXPECT_EQ(e.Run("KNOWN"), EarlierRaces::kFromDatabase);
  EXPECT_EQ(e.keys.keys_left(), 0u);
  // Each count is one more than the rejected answers: weight today rejects "", 141 and 99.9, so 4;
  // the 1st call rejects 00, 0.0 and 0.5, so 4.
  static const struct {
    int row;
    int column;
    std::size_t times;
  } kAsked[] = {{1, 72, 4}, {5, 14, 5}, {5, 37, 3}, {5, 54, 3}, {5, 66, 3},
                {7, 11, 4}, {7, 28, 2}, {7, 45, 2}, {7, 61, 1}, {7, 76, 1}};
  for (const auto& a : kAsked) {
    EXPECT_EQ(ScreensAskingAt(e.keys, a.row, a.column).size(), a.times)
        << a.row << ", " << a.column;
  }
  // Each value is the last, accepted answer.
  EXPECT_EQ(e.entry.weight_today_entry, 130);
  EXPECT_EQ(e.entry.last_race.winner_time, 1.092f);
  EXPECT_EQ(e.entry.last_race.post_position, 1.5f);
  // Distances 14.5 and 0.5 are refused before 6.5, and posts 0 and -1 before 1.5.
  EXPECT_EQ(e.entry.last_race.distance, 6.5f);
  EXPECT_EQ(e.entry.last_race.distance_adjustment, 0.262f);
  EXPECT_EQ(e.entry.last_race.weight, 100);
  EXPECT_EQ(e.entry.last_race.lengths_behind_stretch, 3);
  EXPECT_EQ(e.entry.last_race.lengths_behind_finish, 4);
  // Post position 1.5 is no table row: it is added as it is.
  EXPECT_EQ(e.entry.last_race.figure, HandFigure(1.092f, 1.5f, 100, 3, 4, 0.014f));
  // n = ((4 + 3) + 50) + 2 = 59: the most a run can cost.
  EXPECT_EQ(e.entry.running_penalty, 0.0085f);
}

TEST(PastPerformanceEntry, RunningPenaltyCountsTheLastFourCallsOnly) {
  // The penalties fit 0.0005 per length of n: 3 gives 0.0015, 16 gives 0.008 and 17 gives 0.0085.
  static const struct {
    const char* calls[5];  // 1st, 2nd, 3rd, stretch, finish
    float penalty;
  } kCases[] = {
      {{"0", "0", "0", "0", "0"}, 0},
      {{"50", "3", "3", "6", "4"}, 0.008f},     // n = 16; the 1st call changes nothing
      {{"1", "3", "4", "6", "4"}, 0.0085f},     // n = 17
      {{"50", "1", "0", "1.5", "0"}, 0.0015f},  // 2.5 rounds away from zero to 3
  };
  for (const auto& c : kCases) {
    // A fresh Entry per case, so no keys or values from the previous case remain.
    Entry e("\"KNOWN\",1.4,\"ZZEND\",1.3\r\n");
    // Weight today and the last race's four answers; the five calls follow.
    TypeAll(e.keys, {"120", "1.1", "1", "6", "120"});
    for (const char* call : c.calls) e.keys.Type(call);
    // KNOWN is in the averages, so the entry ends after the calls.
    e.Run("KNOWN");
    EXPECT_EQ(e.entry.running_penalty, c.penalty) << c.calls[0] << c.calls[1] << c.calls[2];
  }
}

TEST(PastPerformanceEntry, AHorseInTheDatabaseEndsTheEntryAfterTheSeparator) {
  Entry e("\"KNOWN\",1.4,\"ZZEND\",1.3\r\n");
  e.entry.race2.distance_adjustment = 0.5f;  // left by an earlier horse
  TypeAll(e.keys, {"120", "1.1", "1", "6", "120", "0", "0", "0", "0", "0"});
  // Found in the averages: only the weight, the last race and the calls are typed.
  EXPECT_EQ(e.Run("KNOWN"), EarlierRaces::kFromDatabase);
  EXPECT_EQ(e.keys.keys_left(), 0u);
  // The separator fills columns 1-79, and column 80 stays blank.
  EXPECT_EQ(e.console.screen().Row(8), kDashes + " ");
  // Nothing is drawn below row 8 when no earlier race is entered.
  for (int row = 9; row <= 25; ++row) {
    EXPECT_EQ(e.console.screen().Row(row), std::string(80, ' ')) << row;
  }
  // Both figures are KNOWN's 1.4 from the database.
  EXPECT_EQ(e.entry.race2.figure, 1.4f);
  EXPECT_EQ(e.entry.race3.figure, 1.4f);
  EXPECT_EQ(e.entry.race2.distance_adjustment, 0.5f);  // the horse step deals with it
}

TEST(PastPerformanceEntry, NAtAnEarlierRaceAsksThatRaceAgainFromItsFirstAnswer) {
  Entry e("\"ZZEND\",1.3\r\n");
  // Each earlier race is answered once, rejected with N and answered again. The "y" after the
  // first 2nd race is neither yes nor no and only re-asks the question.
  TypeAll(e.keys,
          {"126", "1.1", "1",    "7",   "122", "1",   "1",   "1", "1", "1",
           "Y",   "5",   "5",    "1.5", "3",   "6",   "130", "y", "N",  // 2nd race, rejected
           "2",   "4",   "1.12", "2",   "8.5", "121", "Y",   "9", "9", "2.5",
           "9",   "13",  "140",  "N",  // 3rd race, rejected
           "ABC", "-3",  "1.23", "5",   "9",   "126", "Y"});
  EXPECT_EQ(e.Run("HORSE"), EarlierRaces::kToBeEntered);
  EXPECT_EQ(e.keys.keys_left(), 0u);
  // The last race is not asked again; the 2nd race's first answer is.
  EXPECT_EQ(ScreensAskingAt(e.keys, 1, 72).size(), 1u);
  EXPECT_EQ(ScreensAskingAt(e.keys, 7, 76).size(), 1u);
  // The rejection repeats the race from its lengths answer at column 34.
  EXPECT_EQ(ScreensAskingAt(e.keys, 11, 34).size(), 2u);
  // Three times: after "y", after "N", and after the second round's "Y".
  EXPECT_EQ(ScreensAskingAt(e.keys, 15, 35).size(), 3u);
  EXPECT_EQ(ScreensAskingAt(e.keys, 17, 34).size(), 2u);
  // Every value of a rejected race is replaced.
  EXPECT_EQ(e.entry.race2.lengths_behind_finish, 2);
  EXPECT_EQ(e.entry.race2.lengths_behind_stretch, 4);
  EXPECT_EQ(e.entry.race2.winner_time, 1.12f);
  EXPECT_EQ(e.entry.race2.post_position, 2);
  EXPECT_EQ(e.entry.race2.distance, 8.5f);
  EXPECT_EQ(e.entry.race2.distance_adjustment, -0.073f);
  EXPECT_EQ(e.entry.race2.weight, 121);
  EXPECT_EQ(e.entry.race2.figure, HandFigure(1.12f, -0.001f, 121, 4, 2, 0));
  // Lengths: a text that is no number is 0; a negative number is taken.
  EXPECT_EQ(e.entry.race3.lengths_behind_finish, 0);
  EXPECT_EQ(e.entry.race3.lengths_behind_stretch, -3);
  // Stretch minus finish: -3 - 0 = -3.
  EXPECT_EQ(e.entry.race3.stretch_gain, -3);
  EXPECT_EQ(e.entry.race3.figure, HandFigure(1.23f, -0.0025f, 126, -3, 0, 0.036f));
  // The 3rd race's heading and labels were drawn again over the rejected
  // answers, which show where the new ones are shorter.
  EXPECT_EQ(e.console.screen().Row(17).substr(0, 39), "Lengths finished behind winner ? ABC   ");
  // The old 13 filled columns 54-55; the new 9 covers only 54.
  EXPECT_EQ(e.console.screen().Row(19).substr(51, 5), "? 93 ");  // 9 typed over 13
}

TEST(PastPerformanceEntry, ALongNameIsCutBeforeTheHeading) {
  // Columns 1-4 blank, the name from 5, the heading from 26, and the rest of row 2 and all of row
  // 3 blank.
  const std::string rows_2_and_3 =
      "    THE VERY LONG NAME   >>> LAST RACE  <<<" + std::string(37, ' ') + std::string(80, ' ');
  // Two names longer than the space before the heading; both show the same 18 characters.
  static const char* const kNames[] = {
      "THE VERY LONG NAME OF A RACEHORSE FROM LONDON",
      // Longer than the row: it wrapped onto the next one.
      "THE VERY LONG NAME OF A RACEHORSE THAT RUNS ON AND ON PAST THE END OF THE ROW, AND FURTHER",
  };
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    Entry e("\"ZZEND\",1.3\r\n");
    // The closing N declines the earlier races, so the entry ends after the question.
    TypeAll(e.keys, {"120", "1.1", "1", "6", "120", "0", "0", "0", "0", "0", "N"});
    e.Run(name);
    // Even the longest name leaves row 3 empty.
    EXPECT_EQ(e.console.screen().Row(2) + e.console.screen().Row(3), rows_2_and_3);
  }
}

}  // namespace
}  // namespace furlex

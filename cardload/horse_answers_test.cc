/*
 * Tests the functions that turn a card line's fields into the text answers a past-performance
 * entry would take. These cover the call lengths, the winner's time, distances in furlongs, and
 * the full set of answers for one horse. Each test builds a line with the fixture, reads it back
 * as a one-race card, and checks the answers, or the reason given when a horse yields none or
 * lacks its earlier races.
 */
#include "cardload/horse_answers.h"

#include <gtest/gtest.h>

#include "cardload/card_fixture.h"

namespace furlex {
namespace {

// Reads the built line as a card named "card.csv" and takes the first horse of its first race;
// each line built here holds a single horse.
CardHorse HorseOf(const CardLineBuilder& line) {
  return ReadCard("card.csv", line.Line()).races[0].horses[0];
}

// The table pins the rounding: an absent or negative value and anything under half a length give
// "0", 0.5 up to 1 gives "1", values above 1 are kept as they are, and anything over 50 is capped
// at "50".
TEST(CallAnswer, OnlyZeroOrOneToFifty) {
  static const struct {
    std::optional<double> lengths;
    const char* answer;
  } kCases[] = {
      {std::nullopt, "0"}, {0, "0"},     {0.25, "0"},    {0.49, "0"}, {0.5, "1"},
      {0.75, "1"},         {1, "1"},     {1.25, "1.25"}, {2, "2"},    {12.5, "12.5"},
      {50, "50"},          {50.5, "50"}, {99.75, "50"},  {-1.0, "0"},
  };
  for (const auto& c : kCases) {
    // value_or(-99) only labels a failure message, so the absent case prints as -99.
    EXPECT_EQ(CallAnswer(c.lengths), c.answer) << c.lengths.value_or(-99);
  }
}

// Worked case: 106.30 seconds is 1 minute and 46.30 seconds, written "1.4630". Likewise 7200
// seconds is 120 whole minutes, and 1e7 seconds gives 166666, the minutes with the fraction
// dropped.
TEST(TimeFormAnswer, MinutesThenSecondsAndHundredths) {
  static const struct {
    double seconds;
    const char* answer;
  } kCases[] = {
      {106.30, "1.4630"},
      {97.23, "1.3723"},
      {71, "1.1100"},
      {59.8, "0.5980"},
      {120, "2.0000"},
      {130.07, "2.1007"},
      // Out of every race's range: no wrapped whole number that the time
      // rule would take (a negative time would pass it as 1).
      {0, "0"},
      {-70, "0"},
      {7200, "120"},
      {1e7, "166666"},
  };
  for (const auto& c : kCases) EXPECT_EQ(TimeFormAnswer(c.seconds), c.answer) << c.seconds;
}

// Yards are divided by 220: 1760 / 220 = 8.00 and 1800 / 220 = 8.18. A negative yardage such as
// -1650 gives 7.50, so the sign is set aside.
TEST(FurlongsAnswer, YardsOverTwoHundredTwentyToTwoDecimals) {
  EXPECT_EQ(FurlongsAnswer(1760), "8.00");
  EXPECT_EQ(FurlongsAnswer(-1650), "7.50");
  EXPECT_EQ(FurlongsAnswer(1800), "8.18");
  EXPECT_EQ(FurlongsAnswer(1320), "6.00");
}

TEST(AnswersOf, AHorseWithThreeRacesGivesEveryAnswer) {
  const CardHorse horse = HorseOf(HorseLine(1, "1", "ONE")
                                      .Past(1036, 1, "106.30")
                                      .Past(666, 1, "")
                                      .Past(686, 1, "0.25")
                                      .Past(726, 1, "0.75")
                                      .Past(746, 1, "62")
                                      .Past(316, 2, "-1650")
                                      .Past(746, 3, "")
                                      .Past(726, 3, "3.25"));
  const HorseAnswers result = AnswersOf(horse);
  // why_not is printed only when the answers are missing, so a failure names the refusal.
  ASSERT_TRUE(result.answers.has_value()) << result.why_not;
  PastperfAnswers expected;
  expected.weight_today = "121";
  expected.last_race = {"1.4630", "2", "8.00", "120"};
  expected.calls = {"0", "0", "0", "1", "50"};
  expected.earlier = std::array<EarlierRaceAnswers, 2>{
      EarlierRaceAnswers{"0.5", "1", {"1.3723", "3", "7.50", "120"}},
      EarlierRaceAnswers{"0", "3.25", {"1.3723", "4", "8.00", "120"}}};
  EXPECT_EQ(*result.answers, expected);
}

// Each case changes one field of a default line. 190 seconds is 3 minutes 10, shown as "3.1000"
// and refused; 3300 yards is 3300 / 220 = 15.00 furlongs, also refused.
TEST(AnswersOf, WhyAHorseGivesNoAnswersOrNoEarlierRaces) {
  static const struct {
    int field;
    const char* value;
    const char* why_not;          // no answers at all
    const char* earlier_missing;  // answers, but not of the earlier races
  } kCases[] = {
      {51, "98", "weight today 98 is refused", ""},
      {51, "", "weight today missing", ""},
      {256, "", "no past race", ""},
      {506, "", "last race: weight missing", ""},
      {1036, "190", "last race: time 3.1000 is refused", ""},
      {1036, "10000000", "last race: time 166666 is refused", ""},
      {1036, "-70", "last race: time 0 is refused", ""},
      {316, "3300", "last race: distance 15.00 is refused", ""},
      {257, "", "", "no race 2"},
      {258, "", "", "no race 3"},
      {508, "145", "", "race 3: weight 145 is refused"},
      {357, "0", "", "race 2: post 0 is refused"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    const HorseAnswers result = AnswersOf(HorseOf(HorseLine(1, "1", "ONE").Set(c.field, c.value)));
    EXPECT_EQ(result.why_not, c.why_not);
    // The answers must be present exactly when the expected why_not is empty.
    EXPECT_EQ(result.answers.has_value(), *c.why_not == '\0');
    if (result.answers) {
      // Every case here that still gives answers lacks its earlier races, and earlier_missing says
      // why.
      EXPECT_FALSE(result.answers->earlier.has_value());
      EXPECT_EQ(result.earlier_missing, c.earlier_missing);
    }
  }
}

// Today's distance is taken only from 1 to 13 furlongs. 3080 yards is 14.00 furlongs, so it is
// refused, and the reason is written through the why_not pointer.
TEST(TodaysDistanceAnswer, OneToThirteenFurlongs) {
  CardRace race;
  std::string why_not;
  race.distance_yards = -1650;
  EXPECT_EQ(TodaysDistanceAnswer(race, &why_not), "7.50");
  race.distance_yards = 3080;
  EXPECT_EQ(TodaysDistanceAnswer(race, &why_not), std::nullopt);
  EXPECT_EQ(why_not, "today's distance 14.00 furlongs is not 1 to 13");
}

}  // namespace
}  // namespace furlex

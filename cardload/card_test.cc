/*
 * Tests that ReadCard groups card lines into races with their horses and past races, and that
 * FindRace and FindHorse find them. A bad field must be reported with its file, line, field number
 * and the field's name. HorseLine gives a good line for a race, program number and name, and the
 * first test checks its default values.
 */
#include "cardload/card.h"

#include <gtest/gtest.h>

#include "cardload/card_fixture.h"

namespace furlex {
namespace {

// Returns the CardError message from ReadCard, or "" when the card is read.
std::string ErrorOf(const std::string& bytes) {
  try {
    ReadCard("card.csv", bytes);
  } catch (const CardError& error) {
    return error.what();
  }
  return "";
}

TEST(ReadCard, RacesInOrderWithTheirHorsesAndPastRaces) {
  // Race 1's last horse comes after the race 2 line yet joins race 1. Races keep the order in
  // which they first appear.
  const std::string bytes =
      HorseLine(1, "1", "FIRST ONE").Line() + HorseLine(1, "1A", "COUPLED").Line() +
      HorseLine(2, "3", "OTHER RACE").Set(6, "-1650").Text(7, "T").Text(11, "Md Sp Wt").Line() +
      HorseLine(1, "2", "LATE LINE").NoPastRace(3).Past(616, 1, "\"K\"").Past(746, 1, "").Line();
  const Card card = ReadCard("card.csv", bytes);
  ASSERT_EQ(card.races.size(), 2u);
  const CardRace& first = card.races[0];
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.track, "AQU");
  EXPECT_EQ(first.date, "20251228");
  // The default distance is 1760 yards, eight furlongs, which the screen shows as "8.00 f".
  EXPECT_EQ(first.distance_yards, 1760);
  EXPECT_EQ(first.race_class, "Alw 50000");
  ASSERT_EQ(first.horses.size(), 3u);
  EXPECT_EQ(first.horses[2].name, "LATE LINE");
  EXPECT_EQ(first.horses[2].line, 4);
  const CardRace& second = card.races[1];
  EXPECT_EQ(second.distance_yards, -1650);
  EXPECT_EQ(SurfaceName(second.surface), "turf");
  EXPECT_EQ(second.race_class, "Md Sp Wt");

  const CardHorse& horse = first.horses[0];
  EXPECT_EQ(horse.program, "1");
  // The morning line is read as a decimal, 2.5, which the screen prints as 5-2.
  EXPECT_EQ(horse.morning_line, 2.5);
  EXPECT_EQ(horse.weight_today, 121);
  EXPECT_EQ(horse.meet_starts, 40);
  EXPECT_EQ(horse.meet_wins, 8);
  const CardPastRace& last = horse.past[0];
  EXPECT_TRUE(last.ran());
  EXPECT_EQ(last.winner_seconds, 97.23);
  EXPECT_EQ(last.post_position, 2);
  EXPECT_EQ(last.lengths_first_call, 1.5);
  EXPECT_EQ(last.race_class, "Alw50000n1x");
  EXPECT_FALSE(horse.past[3].ran());

  const CardHorse& late = first.horses[2];
  EXPECT_FALSE(late.past[2].ran());
  EXPECT_EQ(late.past[0].finish_position, "K");
  // An empty numeric field in a past race is read as no value, not as zero.
  EXPECT_EQ(late.past[0].lengths_finish, std::nullopt);

  EXPECT_EQ(FindRace(card, 2), &card.races[1]);
  EXPECT_EQ(FindRace(card, 3), nullptr);
  // Program numbers match without regard to case, so "1a" finds "1A".
  EXPECT_EQ(FindHorse(first, "1a"), &first.horses[1]);
  EXPECT_EQ(FindHorse(first, "4"), nullptr);
}

TEST(ReadCard, AFieldThatIsNoNumberWhereOneMustBeIsReportedByLineAndField) {
  static const struct {
    int field;
    const char* value;
    const char* report;
  } kCases[] = {
      {51, "12x", "card.csv: line 2, field 51 (weight today): \"12x\" is not a number"},
      {44, "5-2", "card.csv: line 2, field 44 (morning line): \"5-2\" is not a number"},
      {3, "", "card.csv: line 2, field 3 (race number): it is empty"},
      {3, "0", "card.csv: line 2, field 3 (race number): \"0\" is not a race number"},
      {2, "2025-12-28", "card.csv: line 2, field 2 (race date): \"2025-12-28\" is not YYYYMMDD"},
      {6, "", "card.csv: line 2, field 6 (distance): it is empty"},
      {45, "", "card.csv: line 2, field 45 (horse's name): it is empty"},
      {43, "\"1\"", "card.csv: line 2, field 43 (program number): \"1\" twice in race 1"},
      {1036, "1:37.23",
       "card.csv: line 2, field 1036 (winner's time of a past race): \"1:37.23\" is not a "
       "number"},
      {748, "nose",
       "card.csv: line 2, field 748 (lengths at the finish): \"nose\" is not a number"},
      {258, "x", "card.csv: line 2, field 258 (date of a past race): \"x\" is not YYYYMMDD"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    const std::string bytes =
        HorseLine(1, "1", "GOOD").Line() + HorseLine(1, "2", "BAD").Set(c.field, c.value).Line();
    EXPECT_EQ(ErrorOf(bytes), c.report);
  }
}

}  // namespace
}  // namespace furlex

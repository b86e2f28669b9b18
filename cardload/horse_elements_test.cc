/*
 * Tests the class rule, the conversion of odds to one into printed odds, and the six element
 * answers. The six answers are checked first for the default fixture line, then for lines with one
 * field changed, each case naming the single element it checks.
 */
#include "cardload/horse_elements.h"

#include <gtest/gtest.h>

#include "cardload/card_fixture.h"

namespace furlex {
namespace {

CardHorse HorseOf(const CardLineBuilder& line) {
  return ReadCard("card.csv", line.Line()).races[0].horses[0];
}

// The cases include leading lower-case marks ("fsMd50000" is still Md, so 1), a near miss
// ("HandicapX" is 7), and classes that strip to nothing.
TEST(ClassRatingOf, TheClassRule) {
  static const struct {
    const char* printed;
    std::optional<int> rating;
  } kCases[] = {
      {"AmrcnOks-G1", 10}, {"BCClassic-G1", 10}, {"Jerome-G2", 9},     {"fDemoiselle-G3", 9},
      {"MdSpWt 80k", 2},   {"fsMdSpWt", 2},      {"Moc 40000", 2},     {"Md 50000", 1},
      {"fsMd50000", 1},    {"Clm5000n2l", 3},    {"fClm 10000b", 3},   {"OC40k/n1x", 4},
      {"Str 25000", 4},    {"Sta 16000", 4},     {"Alw50000n1x", 5},   {"AOC 80000", 5},
      {"Hcp 50000", 6},    {"Handicap", 6},      {"ChamplinB", 7},     {"fstatebredS", 7},
      {"HandicapX", 7},    {"", std::nullopt},   {"fs", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(ClassRatingOf(c.printed), c.rating) << c.printed;
}

// 3.33 becomes "10-3" because 3.33 x 3 = 9.99 lies within the 0.015 allowed at stake 3; 0 and -1
// print nothing.
TEST(PrintedOdds, OddsToOneAsPrinted) {
  static const struct {
    double odds;
    const char* printed;
  } kCases[] = {
      {2.5, "5-2"}, {0.8, "4-5"}, {5, "5-1"},     {0.11, "1-9"}, {0.4, "2-5"}, {1.2, "6-5"},
      {1.5, "3-2"}, {99, "99-1"}, {3.33, "10-3"}, {0, ""},       {-1, ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(PrintedOdds(c.odds), c.printed) << c.odds;
}

TEST(ElementsOf, TheSixAnswersOfALine) {
  // The default line's answers, in the array's element order.
  const ElementAnswers answers = ElementsOf(HorseOf(HorseLine(1, "1", "ONE")));
  EXPECT_EQ(answers, (ElementAnswers{"85", "5", "6", "20", "2", "5-2"}));
  // Each answer on its own terms: not known where the line does not tell.
  static const struct {
    int field;
    const char* value;
    Element element;
    const char* answer;
  } kCases[] = {
      {616, "\"K\"", Element::kFinish, ""},
      {616, "31", Element::kFinish, ""},
      {35, "0", Element::kJockey, ""},
      {35, "47", Element::kJockey, "17.02"},
      {846, "151", Element::kSpeed, ""},
      {846, "", Element::kSpeed, ""},
      {536, "\"Md 50000\"", Element::kClass, "1"},
      {44, "", Element::kOdds, ""},
      {44, "0.80", Element::kOdds, "4-5"},
      {99, "", Element::kInMoney, ""},
      {256, "", Element::kClass, ""},
  };
  // A finish of 31 and a speed figure of 151 pass their helpers but are refused by the element's
  // rule, so they come back "". Emptying field 256 leaves no past race, so the class is not known.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    const ElementAnswers changed =
        ElementsOf(HorseOf(HorseLine(1, "1", "ONE").Set(c.field, c.value)));
    EXPECT_EQ(changed[static_cast<int>(c.element)], c.answer);
  }
}

}  // namespace
}  // namespace furlex

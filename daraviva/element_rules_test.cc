#include "daraviva/element_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace furlex {
namespace {

constexpr float kRefused = -12345;

TEST(OddsToOne, ReadsOddsAsPrinted) {
  const struct {
    const char* text;
    float odds;  // kRefused: no odds
  } cases[] = {
      {"5-2", 2.5f},
      {"5/2", 2.5f},
      {"3-1", 3},
      {"3", 3},
      {"1-1", 1},
      {"EVEN", 1},
      {"9-5", 1.8f},
      {"1-9", 1.0f / 9.0f},  // the shortest odds
      {"2-18", 2.0f / 18.0f},
      {"999-1", 999},  // the longest
      {"999", 999},
      {"1998-2", 999},
      {"05-02", 2.5f},
      {"1-10", kRefused},  // shorter than 1-9
      {"2-19", kRefused},
      {"1000-1", kRefused},  // longer than 999-1
      {"1000", kRefused},
      {"1999-2", kRefused},
      {"0-1", kRefused},
      {"0", kRefused},
      {"5-0", kRefused},
      {"", kRefused},
      {"-", kRefused},
      {"5-", kRefused},
      {"-2", kRefused},
      {"5--2", kRefused},
      {"5-2-1", kRefused},
      {"5:2", kRefused},
      {"2.5", kRefused},  // odds are whole numbers a side
      {"5-2.5", kRefused},
      {"+5-2", kRefused},
      {" 5-2", kRefused},  // blanks are dropped before, by JudgeAnswer
      {"5 - 2", kRefused},
      {"even", kRefused},  // capitals, as every answer
      {"EVENS", kRefused},
      {"1234567-1", kRefused},  // more digits than any odds
      {"9999999999999999999-1", kRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const std::optional<float> odds = OddsToOne(c.text);
    if (c.odds == kRefused) {
      EXPECT_FALSE(odds.has_value());
    } else {
      ASSERT_TRUE(odds.has_value());
      EXPECT_EQ(*odds, c.odds);
    }
  }
}

TEST(JockeyFigure, FollowsTheWinningPercentage) {
  const struct {
    float percentage;
    float figure;
  } cases[] = {
      {100, 1},  {30, 1},   {29.9f, 1}, {28, 1}, {27.5f, 1}, {27, 2},   {24.1f, 2},
      {24, 3},   {21, 4},   {18, 5},    {15, 6}, {12, 7},    {10, 7},   {9, 8},
      {9.5f, 7}, {8.9f, 8}, {6, 8},     {3, 8},  {0, 8},     {0.1f, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JockeyFigure(c.percentage), c.figure) << c.percentage << " per cent";
  }
}

TEST(JudgeAnswer, AcceptsAndRefusesAsEachElementSays) {
  const struct {
    Element element;
    const char* answer;
    float value;  // kRefused: asked again
  } cases[] = {
      // Enter alone: not known, 0, for every element.
      {Element::kSpeed, "", 0},
      {Element::kClass, "", 0},
      {Element::kInMoney, "", 0},
      {Element::kJockey, "", 0},
      {Element::kFinish, "", 0},
      {Element::kOdds, "", 0},
      {Element::kOdds, "   ", 0},
      // Speed figure: 0 to 150.
      {Element::kSpeed, "0", 0},
      {Element::kSpeed, "92", 92},
      {Element::kSpeed, " 92 ", 92},
      {Element::kSpeed, "88.5", 88.5f},
      {Element::kSpeed, "150", 150},
      {Element::kSpeed, "150.5", kRefused},
      {Element::kSpeed, "-1", kRefused},
      {Element::kSpeed, "FAST", kRefused},
      {Element::kSpeed, "92X", kRefused},  // the whole answer is the number
      {Element::kSpeed, "1e2", 100},
      {Element::kSpeed, "0000000092", kRefused},  // longer than any answer
      // Class rating: 0 to 10.
      {Element::kClass, "1", 1},
      {Element::kClass, "10", 10},
      {Element::kClass, "8.8", 8.8f},
      {Element::kClass, "10.5", kRefused},
      {Element::kClass, "-0.5", kRefused},
      // Times in the money: whole, 0 to 999.
      {Element::kInMoney, "0", 0},
      {Element::kInMoney, "12", 12},
      {Element::kInMoney, "999", 999},
      {Element::kInMoney, "1000", kRefused},
      {Element::kInMoney, "2.5", kRefused},
      {Element::kInMoney, "3.0", 3},
      {Element::kInMoney, "-1", kRefused},
      // Jockey: the percentage, 0 to 100, becomes the figure.
      {Element::kJockey, "0", 8},
      {Element::kJockey, "18", 5},
      {Element::kJockey, "17.5", 5},
      {Element::kJockey, "30", 1},
      {Element::kJockey, "100", 1},
      {Element::kJockey, "100.1", kRefused},
      {Element::kJockey, "-5", kRefused},
      // Finishing position: whole, 1 to 30.
      {Element::kFinish, "1", 1},
      {Element::kFinish, "30", 30},
      {Element::kFinish, "0", kRefused},
      {Element::kFinish, "31", kRefused},
      {Element::kFinish, "2.5", kRefused},
      // Odds, with blanks around dropped.
      {Element::kOdds, "5-2", 2.5f},
      {Element::kOdds, " 5/2  ", 2.5f},
      {Element::kOdds, "EVEN", 1},
      {Element::kOdds, "0", kRefused},
      {Element::kOdds, "5", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("element ") + std::to_string(static_cast<int>(c.element)) +
                 ", answer \"" + c.answer + "\"");
    const std::optional<float> value = JudgeAnswer(c.element, c.answer);
    if (c.value == kRefused) {
      EXPECT_FALSE(value.has_value());
    } else {
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, c.value);
    }
  }
}

// The presets' odds are morning lines as DARAVIVA itself would take them,
// shortest for the best preset rating (EASY GOER, slot 4) and longest for
// the worst (SHERLUCK, slot 3).
TEST(PresetValue, OddsArePrintableMorningLinesInTheOrderOfThePresetRatings) {
  static const char* const kLines[5] = {"5-2", "3-1", "10-1", "2-1", "7-2"};
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(PresetValue(Element::kOdds, slot), OddsToOne(kLines[slot - 1]).value()) << slot;
  }
  for (const int slot : {1, 2, 3, 5}) {
    EXPECT_LT(PresetValue(Element::kOdds, 4), PresetValue(Element::kOdds, slot)) << slot;
    EXPECT_GT(PresetValue(Element::kOdds, 3), PresetValue(Element::kOdds, slot == 3 ? 4 : slot));
  }
}

TEST(RunnersInRace, AWholeNumberFromTwoToThirtyOrNotKnown) {
  static const struct {
    const char* answer;
    std::optional<int> runners;  // 0: not known
  } kCases[] = {
      {"", 0},      {"  ", 0},         {"0", 0},    {"2", 2},           {"30", 30},
      {" 12 ", 12}, {"1", {}},         {"31", {}},  {"8.5", {}},        {"-3", {}},
      {"X", {}},    {"12 HORSES", {}}, {"1/0", {}}, {"0000000012", {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(RunnersInRace(c.answer), c.runners) << c.answer;
}

}  // namespace
}  // namespace furlex

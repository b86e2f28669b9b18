/*
 * Drives the answer rules with tables of typed text and expected results, each traced by the
 * answer in quotes. The ranges are checked at the edges taken from forecast/factors.h rather than
 * at numbers fixed here.
 */
#include "razavu/factor_answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "forecast/factors.h"

namespace furlex {
namespace {

// This value in force matches no case's answer, so a blank answer that keeps it is told apart from
// a number read.
constexpr float kInForce = 0.3f;

TEST(FactorAnswers, AWeightIsKeptOrANumberWithinItsRange) {
  static const struct {
    const char* answer;
    std::optional<float> weight;
  } kCases[] = {
      {"", kInForce},     // Enter alone keeps the value in force
      {"   ", kInForce},  // so do blanks alone
      {"0", 0.0f},           {"-0", 0.0f},           {"2.5", 2.5f},         {" 1.25 ", 1.25f},
      {".5", 0.5f},          {"1e-1", 0.1f},         {"abc", std::nullopt}, {"2x", std::nullopt},
      {"2 5", std::nullopt}, {"1e39", std::nullopt}, {"20%", std::nullopt}, {".", std::nullopt},
      {"Y", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.answer + "\"");
    const std::optional<float> weight = WeightAnswer(c.answer, kInForce);
    EXPECT_EQ(weight, c.weight);
    // A -0 compares equal to 0 under EXPECT_EQ, so the sign bit is checked separately to cover the
    // +0.0f in ValueWithin.
    if (weight) {
      EXPECT_FALSE(std::signbit(*weight)) << "no -0 reaches FACTORS";
    }
  }
}

// The edges come from forecast/factors.h, which FACTORS is read against.
TEST(FactorAnswers, TheRangesAreThoseFactorsHolds) {
  // std::to_string writes six decimals, so a step of 0.001 past the top survives into the text and
  // must be refused.
  EXPECT_EQ(WeightAnswer(std::to_string(kMostWeight + 0.001f), 1), std::nullopt);
  EXPECT_EQ(WeightAnswer(std::to_string(kLeastWeight), 1), kLeastWeight);
  EXPECT_EQ(WeightAnswer(std::to_string(kMostWeight), 1), kMostWeight);
  EXPECT_EQ(WeightAnswer(std::to_string(kMostWeight + 1), 1), std::nullopt);
  EXPECT_EQ(WeightAnswer(std::to_string(kLeastWeight - 1), 1), std::nullopt);
  EXPECT_EQ(MarginAnswer(std::to_string(kLeastMarginPercent), 1), kLeastMarginPercent);
  EXPECT_EQ(MarginAnswer(std::to_string(kMostMarginPercent), 1), kMostMarginPercent);
  EXPECT_EQ(MarginAnswer(std::to_string(kMostMarginPercent + 1), 1), std::nullopt);
  EXPECT_EQ(MarginAnswer(std::to_string(kLeastMarginPercent - 1), 1), std::nullopt);
}

// A percent sign is stripped only when it comes last, so "%15" is refused, while "-1%" becomes -1
// and then fails the range.
TEST(FactorAnswers, AMarginIsKeptOrAPercentageFrom0To100) {
  static const struct {
    const char* answer;
    std::optional<float> margin;
  } kCases[] = {
      {"", 20.0f},
      {" ", 20.0f},
      {"0", 0.0f},
      {"100", 100.0f},
      {"12.5", 12.5f},
      {"15%", 15.0f},
      {" 15 % ", 15.0f},
      {"100%", 100.0f},
      {"%", std::nullopt},
      {" % ", std::nullopt},
      {"15%%", std::nullopt},
      {"%15", std::nullopt},
      {"100.5", std::nullopt},
      {"-1", std::nullopt},
      {"-1%", std::nullopt},
      {"ten", std::nullopt},
      {"10 percent", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.answer + "\"");
    EXPECT_EQ(MarginAnswer(c.answer, 20.0f), c.margin);
  }
}

// Unlike number answers, the confirmation allows no blanks, so " Y" is asked again.
TEST(FactorAnswers, OnlyACapitalYOrNSettlesTheConfirmation) {
  static const struct {
    const char* answer;
    Confirmation confirmation;
  } kCases[] = {
      {"Y", Confirmation::kWrite},      {"N", Confirmation::kAskAllAgain},
      {"y", Confirmation::kAskAgain},   {"n", Confirmation::kAskAgain},
      {"", Confirmation::kAskAgain},    {" Y", Confirmation::kAskAgain},
      {"YES", Confirmation::kAskAgain}, {"NO", Confirmation::kAskAgain},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.answer + "\"");
    EXPECT_EQ(ConfirmationOf(c.answer), c.confirmation);
  }
}

}  // namespace
}  // namespace furlex

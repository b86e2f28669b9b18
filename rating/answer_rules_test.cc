/*
 * Checks ApplyRule case by case against a table of rules, typed answers and expected values. It
 * also checks that WithinRange clamps a value to one that ApplyRule gives back when that value is
 * typed.
 */
#include "rating/answer_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace furlex {
namespace {

// A value no case expects, marking an answer that must be rejected.
constexpr float kRejected = -12345;

// Printed times turn into the time form: "1:10 2/5" becomes "1.10" plus the digit 2 * 2, so 1.104,
// and "2:01  4/5" becomes 2.018. ":57.2" reads as 0.572 and is raised to 1, while "3:00.2" is
// 3.002, above 3, so it is rejected.
TEST(ApplyRule, AcceptsAndRejectsAsEachRuleSays) {
  // Call answers: only the exact text "0" gives 0. "00" and "0.0" read as 0 but fall below 1, so
  // they are rejected.
  static const struct {
    // "1:60" fails because the first digit of the seconds may be at most 5; "1:1" and "1:1.5" fail
    // because the seconds need two digits.
    AnswerRule rule;
    // "3RD" gives 3 and "ABC" gives 0 through TextToNumber; that 0 is rejected as a time but taken
    // as lengths.
    const char* answer;
    float value;  // kRejected: asked again
  } kCases[] = {
      {AnswerRule::kTime, "1.092", 1.092f},
      {AnswerRule::kTime, "3", 3},
      {AnswerRule::kTime, "3.01", kRejected},
      {AnswerRule::kTime, "4", kRejected},
      {AnswerRule::kTime, "0", kRejected},
      {AnswerRule::kTime, "-1.37", kRejected},  // no time is below 0
      {AnswerRule::kTime, "-0.5", kRejected},
      {AnswerRule::kTime, "", kRejected},
      {AnswerRule::kTime, "ABC", kRejected},  // no number: 0
      {AnswerRule::kTime, "-2", kRejected},   // no time: below 0
      {AnswerRule::kTime, "0.5", 1},
      {AnswerRule::kTime, "1e40", kRejected},  // an infinity is above 3
      {AnswerRule::kTime, "-1e40", kRejected},
      // A time typed as printed, minutes:seconds, in the time form.
      {AnswerRule::kTime, "1:10.4", 1.104f},
      {AnswerRule::kTime, "1:10", 1.10f},
      {AnswerRule::kTime, "1:10 2/5", 1.104f},  // fifths
      {AnswerRule::kTime, "1:09.2", 1.092f},
      {AnswerRule::kTime, "2:01  4/5", 2.018f},
      {AnswerRule::kTime, "1:11 1/5", 1.112f},
      {AnswerRule::kTime, "1:10.45", 1.1045f},
      {AnswerRule::kTime, " 1:10.4 ", 1.104f},
      {AnswerRule::kTime, "3:00", 3},
      {AnswerRule::kTime, ":57.2", 1},  // below 1 becomes 1
      {AnswerRule::kTime, "0:57 1/5", 1},
      {AnswerRule::kTime, "3:00.2", kRejected},
      {AnswerRule::kTime, "0:00", kRejected},
      {AnswerRule::kTime, "1:60", kRejected},
      {AnswerRule::kTime, "1:1", kRejected},
      {AnswerRule::kTime, "1:1.5", kRejected},
      {AnswerRule::kTime, "1:10.", kRejected},
      {AnswerRule::kTime, "1:10.4.2", kRejected},
      {AnswerRule::kTime, "1:10 5/5", kRejected},
      {AnswerRule::kTime, "1:10 2/4", kRejected},
      {AnswerRule::kTime, "1:10 2/5x", kRejected},
      {AnswerRule::kTime, "1:10.4 2/5", kRejected},
      {AnswerRule::kTime, "1:10x", kRejected},
      {AnswerRule::kTime, "1:10 ", 1.10f},
      {AnswerRule::kTime, "-1:10", kRejected},
      {AnswerRule::kTime, "1::10", kRejected},
      {AnswerRule::kTime, "A:10", kRejected},
      {AnswerRule::kTime, "1.1:10", kRejected},
      {AnswerRule::kTime, ":", kRejected},
      {AnswerRule::kPost, "0", kRejected},
      {AnswerRule::kPost, "-1", kRejected},
      {AnswerRule::kPost, "", kRejected},
      {AnswerRule::kPost, "1", 1},
      {AnswerRule::kPost, "15", 15},
      {AnswerRule::kPost, "1.5", 1.5f},
      {AnswerRule::kPost, "3RD", 3},  // the number the text begins with
      {AnswerRule::kDistance, "14", 14},
      {AnswerRule::kDistance, "14.5", kRejected},
      {AnswerRule::kDistance, "0.5", kRejected},
      {AnswerRule::kDistance, "1", 1},
      {AnswerRule::kDistance, "6.5", 6.5f},
      {AnswerRule::kDistance, "", kRejected},
      {AnswerRule::kWeight, "99.9", kRejected},
      {AnswerRule::kWeight, "141", kRejected},
      {AnswerRule::kWeight, "140.01", kRejected},
      {AnswerRule::kWeight, "100", 100},
      {AnswerRule::kWeight, "140", 140},
      {AnswerRule::kWeight, "", kRejected},
      {AnswerRule::kCall, "0", 0},
      {AnswerRule::kCall, "00", kRejected},
      {AnswerRule::kCall, "0.0", kRejected},
      {AnswerRule::kCall, " 0", kRejected},
      {AnswerRule::kCall, "0.5", kRejected},
      {AnswerRule::kCall, "0.99", kRejected},
      {AnswerRule::kCall, "1", 1},
      {AnswerRule::kCall, "50", 50},
      {AnswerRule::kCall, "50.5", kRejected},
      {AnswerRule::kCall, "", kRejected},
      {AnswerRule::kCall, "ABC", kRejected},
      {AnswerRule::kLengths, "", kRejected},
      {AnswerRule::kLengths, "ABC", 0},
      {AnswerRule::kLengths, "-3", -3},
      {AnswerRule::kLengths, "2.5", 2.5f},
      {AnswerRule::kLengths, "1000", 1000},
      {AnswerRule::kLengths, "-1000", -1000},
      {AnswerRule::kLengths, "1000.5", kRejected},  // no race is lost by that much
      {AnswerRule::kLengths, "1e40", kRejected},    // would be an infinity
      {AnswerRule::kLengths, "-1e40", kRejected},
      // A fraction with a zero denominator is no number, whatever the rule.
      {AnswerRule::kTime, "1/0", kRejected},
      {AnswerRule::kPost, "3/0", kRejected},
      {AnswerRule::kDistance, "6 1/0", kRejected},
      {AnswerRule::kWeight, "120 1/0", kRejected},
      {AnswerRule::kCall, "2/00", kRejected},
      {AnswerRule::kLengths, "1/0", kRejected},
      {AnswerRule::kLengths, "1/2", 0.5f},
  };
  for (const auto& c : kCases) {
    const std::optional<float> value = ApplyRule(c.rule, c.answer);
    // The trace names the rule by its enum index and the answer, so a failure points to its case.
    SCOPED_TRACE(std::string("rule ") + std::to_string(static_cast<int>(c.rule)) + ", answer \"" +
                 c.answer + "\"");
    if (c.value == kRejected) {
      EXPECT_FALSE(value.has_value());
    } else {
      // ASSERT ends the test before an empty optional would be dereferenced.
      ASSERT_TRUE(value.has_value());
      // The comparison is exact, so each expected float must compare equal with == to the
      // converted result.
      EXPECT_EQ(*value, c.value);
    }
  }
}

// Each case clamps a value with WithinRange, then types the clamped value back and expects
// ApplyRule to give it unchanged.
TEST(AnswerRules, ValuesFromElsewhereAreBroughtWithinWhatTheRuleTakes) {
  static const struct {
    AnswerRule rule;
    float value;
    float within;
  } kCases[] = {
      {AnswerRule::kTodaysDistance, 0.5f, 1},
      {AnswerRule::kTodaysDistance, 14, 13},
      {AnswerRule::kTime, 0.55f, 1},
      {AnswerRule::kTime, 3.2f, 3},
      {AnswerRule::kTime, 1.372f, 1.372f},
      {AnswerRule::kPost, 0, 1},
      {AnswerRule::kPost, 15, 15},
      {AnswerRule::kDistance, 15, 14},
      {AnswerRule::kWeight, 95, 100},
      {AnswerRule::kWeight, 141, 140},
      {AnswerRule::kCall, -1, 0},
      {AnswerRule::kCall, 60, 50},
      {AnswerRule::kLengths, -2000, -1000},
      {AnswerRule::kLengths, 12.5f, 12.5f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.rule) << " " << c.value);
    EXPECT_EQ(WithinRange(c.rule, c.value), c.within);
    // What is brought within a range, its rule takes as typed; a point of
    // call of 0 is typed "0".
    const std::string typed = c.within == 0 ? "0" : std::to_string(c.within);
    // For kTime the values 1 and 3 come back as themselves: 1 is not below the least, and 3 is not
    // above the most.
    EXPECT_EQ(ApplyRule(c.rule, typed), std::optional<float>(WithinRange(c.rule, c.within)));
  }
  // Today's distance: 1 to 13 furlongs, fractions too, no zero denominator.
  EXPECT_EQ(ApplyRule(AnswerRule::kTodaysDistance, "8 1/2"), 8.5f);
  EXPECT_EQ(ApplyRule(AnswerRule::kTodaysDistance, "13.5"), std::nullopt);
  EXPECT_EQ(ApplyRule(AnswerRule::kTodaysDistance, "1/0"), std::nullopt);
}

}  // namespace
}  // namespace furlex

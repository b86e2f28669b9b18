/*
 * Checks ApplyRule against a table of typed answers, each with the value its rule gives or a
 * refusal, then runs AskByRule and AskYesOrNo on a scripted console. The screen tests take a
 * snapshot each time a question waits at a given row and typing column, so equal snapshots mean a
 * refused answer was wiped before the next ask.
 */
#include "pastperf/answer_rules.h"

#include <gtest/gtest.h>

#include "pastperf/pastperf_test_support.h"

namespace furlex {
namespace {

using pastperf_testing::ScreensAskingAt;
using pastperf_testing::TextAt;
using pastperf_testing::TypeAll;

// Marks an expected refusal; each rule accepts only values of -1000 or more, so this can never be
// a real expected value.
constexpr float kRejected = -12345;

// Printed times traced: "1:10.4" builds "1.10" and appends "4", giving 1.104; "2:01  4/5" builds
// "2.01" and appends 2 × 4 = 8, giving 2.018. "1:1" has fewer than two second digits, "1:60" a
// tens digit above 5, and "1:10x" no blank before its tail, so each is refused. The
// zero-denominator check comes before any rule, so kLengths, which takes "ABC" as 0, still refuses
// "1/0".
TEST(ApplyRule, AcceptsAndRejectsAsEachRuleSays) {
  static const struct {
    AnswerRule rule;
    const char* answer;
    float value;  // kRejected: asked again
  } kCases[] = {
      {AnswerRule::kTime, "1.092", 1.092f},
      {AnswerRule::kTime, "3", 3},
      {AnswerRule::kTime, "3.01", kRejected},
      {AnswerRule::kTime, "4", kRejected},
      {AnswerRule::kTime, "0", kRejected},
      {AnswerRule::kTime, "", kRejected},
      {AnswerRule::kTime, "ABC", kRejected},  // no number: 0
      {AnswerRule::kTime, "-2", 1},           // below 1 becomes 1
      {AnswerRule::kTime, "0.5", 1},
      {AnswerRule::kTime, "1e40", kRejected},  // an infinity is above 3
      {AnswerRule::kTime, "-1e40", 1},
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
    // The rule shows as its enum number, 0 for kTime through 5 for kLengths, in declared order.
    SCOPED_TRACE(std::string("rule ") + std::to_string(static_cast<int>(c.rule)) + ", answer \"" +
                 c.answer + "\"");
    if (c.value == kRejected) {
      EXPECT_FALSE(value.has_value());
    } else {
      // ASSERT ends this test before the dereference below when an answer expected to pass was
      // refused.
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, c.value);
    }
  }
}

// "4" is above 3, "ABCDEF" counts 0 and "" is empty, so the kTime question waits four times at
// typing column 14, each time on the screen it first had.
TEST(AskByRule, ErasesARejectedAnswerAndAsksAgainInPlaceWithoutMessage) {
  ScriptedFrontend keys;
  TypeAll(keys, {"4", "ABCDEF", "", "1.5"});
  Console console(keys);
  console.PrintAt(4, 9, "   Winner Speed");
  EXPECT_EQ(AskByRule(console, 5, 12, "", AskForm::kQuestion, AnswerRule::kTime), 1.5f);
  // Each time the question is asked again, nothing of the rejected answer
  // shows: the screen is as it was before the first one was typed.
  const std::vector<Screen> asking = ScreensAskingAt(keys, 5, 14);
  ASSERT_EQ(asking.size(), 4u);
  for (const Screen& screen : asking) EXPECT_EQ(screen, asking[0]) << screen.ToString();
  EXPECT_EQ(console.screen().ToString(),
            "\n\n\n"
            "           Winner Speed\n"
            "           ? 1.5\n" +
                std::string(20, '\n'));
}

// Row 13 is compared through column 80, so any tail of a refused answer, such as the last "t" of
// "fast" after "1.4", would show up.
TEST(AskByRule, TheScreenShowsOnlyTheAnswerTaken) {
  // The cases a user met: what was typed after a refused answer showed the
  // refused one's tail.
  static const struct {
    AnswerRule rule;
    const char* refused;
    const char* taken;
    float value;
  } kCases[] = {
      {AnswerRule::kWeight, "abc", "126", 126},  {AnswerRule::kTime, "fast", "1.4", 1.4f},
      {AnswerRule::kDistance, "1e9", "8", 8},    {AnswerRule::kCall, "1/2", "3", 3},
      {AnswerRule::kLengths, "", "2 1/2", 2.5f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.refused);
    ScriptedFrontend keys;
    TypeAll(keys, {c.refused, c.taken});
    Console console(keys);
    EXPECT_EQ(AskByRule(console, 13, 52, "", AskForm::kQuestion, c.rule), c.value);
    EXPECT_EQ(console.screen().Row(13),
              std::string(51, ' ') + "? " + c.taken +
                  std::string(80 - 53 - std::string(c.taken).size(), ' '));
  }
}

// In the plain form the prompt itself precedes the answer, so "Weight this race " from column 55
// sets typing at 72; "99", below 100, must vanish and the prompt be redrawn.
TEST(AskByRule, PlainFormShowsThePromptAgainEachTime) {
  ScriptedFrontend keys;
  TypeAll(keys, {"99", "120"});
  Console console(keys);
  EXPECT_EQ(AskByRule(console, 1, 55, "Weight this race ", AskForm::kPlain, AnswerRule::kWeight),
            120);
  const std::vector<Screen> asking = ScreensAskingAt(keys, 1, 72);
  ASSERT_EQ(asking.size(), 2u);
  EXPECT_EQ(TextAt(asking[1], 1, 55, 20), "Weight this race    ");
  EXPECT_EQ(TextAt(console.screen(), 1, 55, 20), "Weight this race 120");
}

// Lower case, blanks before the letter and whole words are all refused; in the six-answer case
// only the last, an exact "N", ends the loop.
TEST(AskYesOrNo, OnlyCapitalYOrNEndsTheQuestion) {
  static const struct {
    std::initializer_list<std::string_view> answers;
    bool yes;
  } kCases[] = {
      {{"Y"}, true},
      {{"N"}, false},
      {{"y", "n", "", "YES", " Y", "N"}, false},
      {{"no", "Y"}, true},
  };
  for (const auto& c : kCases) {
    ScriptedFrontend keys;
    TypeAll(keys, c.answers);
    Console console(keys);
    EXPECT_EQ(AskYesOrNo(console, 15, 2, "DATA FOR 2ND RACE CORRECT (Y/N)"), c.yes);
    EXPECT_EQ(keys.keys_left(), 0u);
    const std::vector<Screen> asking = ScreensAskingAt(keys, 15, 35);
    // One snapshot per typed answer at column 35, the 31-character prompt from column 2 followed
    // by "? ".
    EXPECT_EQ(asking.size(), c.answers.size());
    // Each refused answer is erased before the question is asked again.
    for (const Screen& screen : asking) EXPECT_EQ(screen, asking[0]) << screen.ToString();
    EXPECT_EQ(TextAt(console.screen(), 15, 2, 34),
              "DATA FOR 2ND RACE CORRECT (Y/N)? " + std::string(c.yes ? "Y" : "N"));
  }
}

}  // namespace
}  // namespace furlex

/*
 * Drives AskByRule and AskYesOrNo with scripted keys and checks the value returned and the screen
 * at each ask. ScreensAskingAt takes a row and the column where typing begins, so its count is the
 * number of asks, and equal snapshots show a refused answer left nothing behind.
 */
#include "pastperf/answer_questions.h"

#include <gtest/gtest.h>

#include "testing/pastperf_test_support.h"

namespace furlex {
namespace {

using pastperf_testing::ScreensAskingAt;
using pastperf_testing::TextAt;
using pastperf_testing::TypeAll;

TEST(AskByRule, ErasesARejectedAnswerAndAsksAgainInPlaceWithoutMessage) {
  ScriptedFrontend keys;
  TypeAll(keys, {"4", "ABCDEF", "", "1.5"});
  Console console(keys);
  console.PrintAt(4, 9, "   Winner Speed");
  // Under kTime, "4" is above 3, "ABCDEF" counts as no number and "" is empty, so only the fourth
  // answer, 1.5, is taken.
  EXPECT_EQ(AskByRule(console, 5, 12, "", AskForm::kQuestion, AnswerRule::kTime), 1.5f);
  // Each time the question is asked again, nothing of the rejected answer
  // shows: the screen is as it was before the first one was typed.
  const std::vector<Screen> asking = ScreensAskingAt(keys, 5, 14);
  // Typing starts at column 14, after the "? " put at column 12; three refusals and one answer
  // give four asks.
  ASSERT_EQ(asking.size(), 4u);
  for (const Screen& screen : asking) EXPECT_EQ(screen, asking[0]) << screen.ToString();
  EXPECT_EQ(console.screen().ToString(),
            "\n\n\n"
            "           Winner Speed\n"
            "           ? 1.5\n" +
                std::string(20, '\n'));
}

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
    // The row is checked to column 80, so a leftover such as the "e9" of "1e9" would fail it: for
    // "8" that is 51 blanks, "? ", the answer and 26 blanks, 51 + 2 + 1 + 26 = 80.
    EXPECT_EQ(console.screen().Row(13),
              std::string(51, ' ') + "? " + c.taken +
                  std::string(80 - 53 - std::string(c.taken).size(), ' '));
  }
}

TEST(AskByRule, PlainFormShowsThePromptAgainEachTime) {
  ScriptedFrontend keys;
  TypeAll(keys, {"99", "120"});
  Console console(keys);
  EXPECT_EQ(AskByRule(console, 1, 55, "Weight this race ", AskForm::kPlain, AnswerRule::kWeight),
            120);
  // The 17-character prompt from column 55 puts typing at 72; the second snapshot shows the prompt
  // drawn again with blanks where "99" stood.
  const std::vector<Screen> asking = ScreensAskingAt(keys, 1, 72);
  ASSERT_EQ(asking.size(), 2u);
  EXPECT_EQ(TextAt(asking[1], 1, 55, 20), "Weight this race    ");
  EXPECT_EQ(TextAt(console.screen(), 1, 55, 20), "Weight this race 120");
}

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
    // The 31-character prompt from column 2 plus "? " puts typing at column 35, and TextAt reads
    // 31 + 2 + 1 = 34 columns.
    EXPECT_EQ(AskYesOrNo(console, 15, 2, "DATA FOR 2ND RACE CORRECT (Y/N)"), c.yes);
    // No keys left: the loop stopped at the first exact Y or N.
    EXPECT_EQ(keys.keys_left(), 0u);
    const std::vector<Screen> asking = ScreensAskingAt(keys, 15, 35);
    EXPECT_EQ(asking.size(), c.answers.size());
    // Each refused answer is erased before the question is asked again.
    for (const Screen& screen : asking) EXPECT_EQ(screen, asking[0]) << screen.ToString();
    EXPECT_EQ(TextAt(console.screen(), 15, 2, 34),
              "DATA FOR 2ND RACE CORRECT (Y/N)? " + std::string(c.yes ? "Y" : "N"));
  }
}

}  // namespace
}  // namespace furlex

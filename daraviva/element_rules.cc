#include "daraviva/element_rules.h"

#include <cmath>
#include <cstdint>

#include "console/number_text.h"

namespace furlex {
namespace {

constexpr ElementQuestion kQuestions[kElements] = {
    {"Speed figure of the last race (0 to 150)", nullptr,
     "A speed figure is a number from 0 to 150."},
    {"Class rating, 1 (lowest) to 10 (graded stakes)",
     "1-2 maiden  3-4 claiming  5-6 allowance  7-8 stakes  9-10 graded stakes",
     "A class rating is a number from 0 to 10."},
    {"Times in the money, 1st to 3rd (0 to 999)", nullptr,
     "Times in the money is a whole number from 0 to 999."},
    {"Jockey's winning percentage (0 to 100)", nullptr,
     "A winning percentage is a number from 0 to 100."},
    {"Finishing position in the last race (1 to 30)", nullptr,
     "A finishing position is a whole number from 1 to 30."},
    {"Morning-line odds (5-2, 5/2, 3-1, 3 or EVEN)", nullptr,
     "Odds as printed, from 1-9 to 999-1: 5-2, 5/2, 3-1, 3, 1-1 or EVEN."},
};

// The preset horses' values, slot 1 first: the speed figure, class rating,
// times in the money, jockey figure and last finish of the kit's sample
// charts, and fixed morning lines in the order of their preset ratings
// (EASY GOER 2-1, ALYSHEBA 5-2, BET TWICE 3-1, SUNDAY SILENCE 7-2,
// SHERLUCK 10-1).
constexpr float kPresets[kElements][5] = {
    {92, 84, 71, 96, 95},           {9, 7, 5, 8.8f, 8.6f}, {8, 7, 3, 6, 5},
    {1.4f, 2.2f, 4.8f, 1.8f, 1.6f}, {1, 2, 4, 1, 2},       {2.5f, 3, 10, 2, 3.5f},
};

// Odds of more digits than this a side are no printed odds; the bound
// also keeps the arithmetic below exact.
constexpr std::size_t kMostOddsDigits = 6;

// The whole number that `digits` spells, or nothing when it is not all
// digits (at least one, at most kMostOddsDigits).
std::optional<std::int64_t> WholeOf(std::string_view digits) {
  if (digits.empty() || digits.size() > kMostOddsDigits) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// `answer` as a number within [low, high], whole when asked; or nothing.
std::optional<float> NumberWithin(std::string_view answer, float low, float high, bool whole) {
  const std::optional<float> value = WholeTextToNumber(answer);
  if (!value || *value < low || *value > high) return std::nullopt;
  if (whole && std::floor(*value) != *value) return std::nullopt;
  return *value;
}

}  // namespace

const ElementQuestion& QuestionOf(Element element) {
  return kQuestions[static_cast<int>(element)];
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<float> OddsToOne(std::string_view text) {
  if (text == "EVEN") return 1.0f;
  const std::size_t separator = text.find_first_of("-/");
  const std::optional<std::int64_t> to_win = WholeOf(text.substr(0, separator));
  const std::optional<std::int64_t> staked =
      separator == std::string_view::npos ? 1 : WholeOf(text.substr(separator + 1));
  if (!to_win || !staked || *to_win < 1 || *staked < 1) return std::nullopt;
  // From 1-9 to 999-1, compared in whole numbers.
  if (*to_win * 9 < *staked || *to_win > *staked * 999) return std::nullopt;
  return static_cast<float>(*to_win) / static_cast<float>(*staked);
}

float JockeyFigure(float win_percentage) {
  if (win_percentage >= 30) return 1;
  return std::fmin(1 + std::floor((30 - win_percentage) / 3), 8);
}

std::optional<float> JudgeAnswer(Element element, std::string_view answer) {
  answer = TrimBlanks(answer);
  if (answer.empty()) return 0.0f;  // not known
  if (answer.size() > kMostAnswerCharacters) return std::nullopt;
  switch (element) {
    case Element::kSpeed:
      return NumberWithin(answer, 0, 150, false);
    case Element::kClass:
      return NumberWithin(answer, 0, 10, false);
    case Element::kInMoney:
      return NumberWithin(answer, 0, 999, true);
    case Element::kJockey:
      if (const std::optional<float> percentage = NumberWithin(answer, 0, 100, false)) {
        return JockeyFigure(*percentage);
      }
      return std::nullopt;
    case Element::kFinish:
      return NumberWithin(answer, 1, 30, true);
    case Element::kOdds:
      return OddsToOne(answer);
  }
  return std::nullopt;
}

std::optional<int> RunnersInRace(std::string_view answer) {
  answer = TrimBlanks(answer);
  if (answer.empty() || answer == "0") return 0;  // not known
  if (answer.size() > kMostAnswerCharacters) return std::nullopt;
  const std::optional<float> runners = NumberWithin(answer, kLeastRunners, kMostRunners, true);
  if (!runners) return std::nullopt;
  return static_cast<int>(*runners);
}

float PresetValue(Element element, int slot) {
  return kPresets[static_cast<int>(element)][slot - 1];
}

}  // namespace furlex

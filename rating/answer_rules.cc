#include "rating/answer_rules.h"

#include <algorithm>
#include <limits>
#include <string>

#include "console/number_text.h"

namespace furlex {
namespace {

// Index: AnswerRule. Typed lengths beyond 1000 are no race result but a
// slip of the finger; a huge number would otherwise reach the files as an
// infinity. A post position has no most.
constexpr AnswerRange kRanges[] = {
    {1, 13},                                      // kTodaysDistance
    {1, 3},                                       // kTime
    {1, std::numeric_limits<float>::infinity()},  // kPost
    {1, 14},                                      // kDistance
    {100, 140},                                   // kWeight
    {0, 50},                                      // kCall
    {-1000, 1000},                                // kLengths
};

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A winner's time typed as printed, minutes:seconds, in the time form of
// the par times (minutes, then the seconds as hundredths: "1:10.4" is
// 1.104): "1:10.4", "1:10", ":57.2", and with fifths of a second as older
// past performances print them, "1:10 2/5" (1:10.4). Blanks may stand
// around it. Nothing when the text is no such time.
std::optional<float> PrintedTime(std::string_view answer) {
  const std::size_t first = answer.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view text = answer.substr(first, answer.find_last_not_of(' ') - first + 1);
  const std::size_t colon = text.find(':');
  const std::string_view minutes = text.substr(0, colon);
  std::string_view rest = text.substr(colon + 1);
  if (!AllDigits(minutes) || rest.size() < 2 || !AllDigits(rest.substr(0, 2)) || rest[0] > '5') {
    return std::nullopt;
  }
  std::string form =
      (minutes.empty() ? "0" : std::string(minutes)) + "." + std::string(rest.substr(0, 2));
  rest.remove_prefix(2);
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    if (rest.empty() || !AllDigits(rest)) return std::nullopt;
    form += rest;
  } else if (!rest.empty()) {
    // Fifths: blanks, then "1/5" to "4/5", two tenths each.
    const std::size_t fifths = rest.find_first_not_of(' ');
    if (fifths == 0) return std::nullopt;
    rest.remove_prefix(fifths);
    if (rest.size() != 3 || rest[0] < '1' || rest[0] > '4' || rest.substr(1) != "/5") {
      return std::nullopt;
    }
    form += static_cast<char>('0' + 2 * (rest[0] - '0'));
  }
  return TextToNumber(form);
}

}  // namespace

const AnswerRange& RangeOf(AnswerRule rule) {
  return kRanges[static_cast<int>(rule)];
}

float WithinRange(AnswerRule rule, float value) {
  const AnswerRange& range = RangeOf(rule);
  return std::min(std::max(value, range.least), range.most);
}

std::optional<float> ApplyRule(AnswerRule rule, std::string_view answer) {
  if (HasZeroDenominator(answer)) return std::nullopt;  // no number at all
  const float value = TextToNumber(answer);
  const AnswerRange& range = RangeOf(rule);
  const bool within = value >= range.least && value <= range.most;
  switch (rule) {
    case AnswerRule::kTime: {
      // A ":" makes the answer a printed time, which it must then be whole.
      const std::optional<float> time = answer.find(':') == std::string_view::npos
                                            ? std::optional<float>(value)
                                            : PrintedTime(answer);
      if (answer.empty() || !time || !(*time > 0) || *time > range.most) return std::nullopt;
      return *time < range.least ? range.least : *time;
    }
    case AnswerRule::kTodaysDistance:
    case AnswerRule::kPost:
    case AnswerRule::kDistance:
    case AnswerRule::kWeight:
      if (!within) return std::nullopt;
      return value;
    case AnswerRule::kCall:
      if (answer == "0") return 0.0f;
      if (answer.empty() || value < 1 || !within) return std::nullopt;
      return value;
    case AnswerRule::kLengths:
      if (answer.empty() || !within) return std::nullopt;
      return value;
  }
  return std::nullopt;
}

}  // namespace furlex

#include "pastperf/answer_rules.h"

#include <cmath>
#include <string>

#include "console/number_text.h"

namespace furlex {
namespace {

// Typed lengths beyond this are no race result but a slip of the finger;
// a huge number would otherwise reach the files as an infinity.
constexpr float kMostLengths = 1000;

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

std::optional<float> ApplyRule(AnswerRule rule, std::string_view answer) {
  if (HasZeroDenominator(answer)) return std::nullopt;  // no number at all
  const float value = TextToNumber(answer);
  switch (rule) {
    case AnswerRule::kTime: {
      // A ":" makes the answer a printed time, which it must then be whole.
      const std::optional<float> time = answer.find(':') == std::string_view::npos
                                            ? std::optional<float>(value)
                                            : PrintedTime(answer);
      if (answer.empty() || !time || *time == 0 || *time > 3) return std::nullopt;
      return *time < 1 ? 1.0f : *time;
    }
    case AnswerRule::kPost:
      if (value < 1) return std::nullopt;
      return value;
    case AnswerRule::kDistance:
      if (value < 1 || value > 14) return std::nullopt;
      return value;
    case AnswerRule::kWeight:
      if (value < 100 || value > 140) return std::nullopt;
      return value;
    case AnswerRule::kCall:
      if (answer == "0") return 0.0f;
      if (answer.empty() || value < 1 || value > 50) return std::nullopt;
      return value;
    case AnswerRule::kLengths:
      if (answer.empty() || std::fabs(value) > kMostLengths) return std::nullopt;
      return value;
  }
  return std::nullopt;
}

float AskByRule(Console& console, int row, int column, std::string_view prompt, AskForm form,
                AnswerRule rule) {
  for (;;) {
    const std::string answer = console.AskAt(row, column, prompt, form);
    if (const std::optional<float> value = ApplyRule(rule, answer)) return *value;
    console.EraseAnswer();
  }
}

bool AskYesOrNo(Console& console, int row, int column, std::string_view prompt) {
  for (;;) {
    const std::string answer = console.AskAt(row, column, prompt, AskForm::kQuestion);
    if (answer == "Y") return true;
    if (answer == "N") return false;
    console.EraseAnswer();
  }
}

}  // namespace furlex

#include "pastperf/answer_rules.h"

#include <cmath>
#include <string>

#include "console/number_text.h"

namespace furlex {
namespace {

// Typed lengths beyond this are no race result but a slip of the finger;
// a huge number would otherwise reach the files as an infinity.
constexpr float kMostLengths = 1000;

}  // namespace

std::optional<float> ApplyRule(AnswerRule rule, std::string_view answer) {
  if (HasZeroDenominator(answer)) return std::nullopt;  // no number at all
  const float value = TextToNumber(answer);
  switch (rule) {
    case AnswerRule::kTime:
      if (answer.empty() || value == 0 || value > 3) return std::nullopt;
      return value < 1 ? 1.0f : value;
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

/*
 * Turns a typed answer into a value or a confirmation choice. A blank answer keeps the value in
 * force; anything else must parse whole and lie within the given bounds. A margin may end in one
 * percent sign, cut off before the same check.
 */
#include "razavu/factor_answers.h"

#include "console/number_text.h"
#include "forecast/factors.h"

namespace furlex {
namespace {

// Empty text counts as blank too, since find_first_not_of then returns npos.
bool IsBlank(std::string_view answer) {
  return answer.find_first_not_of(' ') == std::string_view::npos;
}

std::optional<float> ValueWithin(std::string_view answer, float in_force, float least, float most) {
  if (IsBlank(answer)) return in_force;
  const std::optional<float> value = WholeTextToNumber(answer);
  if (!value || !(*value >= least && *value <= most)) return std::nullopt;
  return *value + 0.0f;  // -0 is kept as 0
}

}  // namespace

std::optional<float> WeightAnswer(std::string_view answer, float in_force) {
  return ValueWithin(answer, in_force, kLeastWeight, kMostWeight);
}

std::optional<float> MarginAnswer(std::string_view answer, float in_force) {
  // Only the last non-blank character is looked at, so "15%%" loses one sign and the remaining
  // "15%" is refused.
  const std::size_t last = answer.find_last_not_of(' ');
  if (last != std::string_view::npos && answer[last] == '%') {
    answer = answer.substr(0, last);
    if (IsBlank(answer)) return std::nullopt;  // "%" alone is no number
  }
  return ValueWithin(answer, in_force, kLeastMarginPercent, kMostMarginPercent);
}

Confirmation ConfirmationOf(std::string_view answer) {
  if (answer == "Y") return Confirmation::kWrite;
  if (answer == "N") return Confirmation::kAskAllAgain;
  return Confirmation::kAskAgain;
}

}  // namespace furlex

// FactorAnswers: how RAZAVU judges what the user types for a factor value
// and at its "Correct (Y/N)?". An answer that a rule refuses is asked again
// at the same place.
#ifndef FURLEX_RAZAVU_FACTOR_ANSWERS_H_
#define FURLEX_RAZAVU_FACTOR_ANSWERS_H_

#include <optional>
#include <string_view>

namespace furlex {

// The weight an answer gives. Enter alone (an empty answer, or blanks only)
// keeps `in_force`; otherwise the whole answer, blanks around it allowed,
// must be one number from kLeastWeight to kMostWeight. Nothing: refused.
std::optional<float> WeightAnswer(std::string_view answer, float in_force);

// The margin, in per cent, an answer gives: as WeightAnswer, from
// kLeastMarginPercent to kMostMarginPercent, and a "%" may follow the
// number ("20%", "20 %").
std::optional<float> MarginAnswer(std::string_view answer, float in_force);

// What the answer to "Correct (Y/N)?" asks for: "Y" writes the values, "N"
// asks every value again, anything else asks the question again. Capitals
// only, as every Y/N question of the system.
enum class Confirmation { kWrite, kAskAllAgain, kAskAgain };
Confirmation ConfirmationOf(std::string_view answer);

}  // namespace furlex

#endif  // FURLEX_RAZAVU_FACTOR_ANSWERS_H_

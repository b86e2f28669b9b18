/*
 * Asks one console question at a fixed place until the answer passes an answer rule, or is exactly
 * Y or N, erasing each refused answer before asking again.
 */
#include "pastperf/answer_questions.h"

#include <optional>
#include <string>

namespace furlex {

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
    // The compare is exact, case-sensitive and untrimmed, so "y" or " Y" is erased and asked
    // again.
    if (answer == "Y") return true;
    if (answer == "N") return false;
    console.EraseAnswer();
  }
}

}  // namespace furlex

// Answer questions: how the entry screens of PASTPERF ask a numeric answer
// by its rule (rating/answer_rules.h), and a Y/N question. An answer its
// rule rejects is taken off the screen and asked again at the same place,
// without a message, until one passes.
#ifndef FURLEX_PASTPERF_ANSWER_QUESTIONS_H_
#define FURLEX_PASTPERF_ANSWER_QUESTIONS_H_

#include <string_view>

#include "console/console.h"
#include "rating/answer_rules.h"

namespace furlex {

// Asks at `row`, `column` until the answer passes `rule`; its value. A
// rejected answer is erased before the question is asked again.
float AskByRule(Console& console, int row, int column, std::string_view prompt, AskForm form,
                AnswerRule rule);

// Asks the question `prompt` (question form) at `row`, `column` until the
// answer is exactly "Y" or "N"; true for "Y". Any other answer is erased
// before the question is asked again.
bool AskYesOrNo(Console& console, int row, int column, std::string_view prompt);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_ANSWER_QUESTIONS_H_

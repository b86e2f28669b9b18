// Answer rules: how the entry screens of PASTPERF judge a typed answer.
// Each numeric answer follows one rule; an answer its rule rejects is taken
// off the screen and asked again at the same place, without a message,
// until one passes. No accepted value can be out of the range its formula
// expects.
#ifndef FURLEX_PASTPERF_ANSWER_RULES_H_
#define FURLEX_PASTPERF_ANSWER_RULES_H_

#include <optional>
#include <string_view>

#include "console/console.h"

namespace furlex {

enum class AnswerRule {
  kTime,      // winner's time: not empty, not 0, at most 3; below 1 becomes 1.
              // Typed as printed, minutes:seconds ("1:10.4", "1:10 2/5"), it
              // is taken in the time form (1.104); any other text with a ":"
              // is rejected.
  kPost,      // post position: at least 1
  kDistance,  // furlongs: 1 to 14
  kWeight,    // pounds: 100 to 140
  kCall,      // lengths at a point of call: exactly "0", or 1 to 50
  kLengths,   // lengths of an earlier race: any number up to 1000 either way,
              // a text that is no number counts 0; not empty
};

// The value an answer gives under `rule`, or nothing when it is rejected.
std::optional<float> ApplyRule(AnswerRule rule, std::string_view answer);

// Asks at `row`, `column` until the answer passes `rule`; its value. A
// rejected answer is erased before the question is asked again.
float AskByRule(Console& console, int row, int column, std::string_view prompt, AskForm form,
                AnswerRule rule);

// Asks the question `prompt` (question form) at `row`, `column` until the
// answer is exactly "Y" or "N"; true for "Y". Any other answer is erased
// before the question is asked again.
bool AskYesOrNo(Console& console, int row, int column, std::string_view prompt);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_ANSWER_RULES_H_

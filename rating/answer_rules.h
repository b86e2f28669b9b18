// Answer rules: what each numeric answer of a horse's past performances
// takes, and the value it gives. The entry screens of PASTPERF ask by
// these rules, and everything else that makes such answers (the backtest's
// inputs from a race history, an imported card) keeps to the same ranges,
// so that no value reaches the rating out of the range its formula
// expects. Pure: no screen, no file.
#ifndef FURLEX_RATING_ANSWER_RULES_H_
#define FURLEX_RATING_ANSWER_RULES_H_

#include <optional>
#include <string_view>

namespace furlex {

enum class AnswerRule {
  kTodaysDistance,  // furlongs: 1 to 13
  kTime,            // winner's time: not empty, above 0, at most 3; below 1 becomes 1.
                    // Typed as printed, minutes:seconds ("1:10.4", "1:10 2/5"), it
                    // is taken in the time form (1.104); any other text with a ":"
                    // is rejected.
  kPost,            // post position: at least 1
  kDistance,        // furlongs: 1 to 14
  kWeight,          // pounds: 100 to 140
  kCall,            // lengths at a point of call: exactly "0", or 1 to 50
  kLengths,         // lengths of an earlier race: any number up to 1000 either way,
                    // a text that is no number counts 0; not empty
};

// The least and the most value a rule gives. A time above 0 and below the
// least is taken as the least; a point of call is 0 or from 1 to the most.
struct AnswerRange {
  float least;
  float most;
};
const AnswerRange& RangeOf(AnswerRule rule);

// `value` brought within the range of `rule`: how a value that comes from
// elsewhere than the keyboard is made one the rule could have given.
float WithinRange(AnswerRule rule, float value);

// The value an answer gives under `rule`, or nothing when it is rejected.
// A fraction with a zero denominator ("1/0") is no number and is rejected.
std::optional<float> ApplyRule(AnswerRule rule, std::string_view answer);

}  // namespace furlex

#endif  // FURLEX_RATING_ANSWER_RULES_H_

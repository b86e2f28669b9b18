// Question: what the screen that waits for the user is asking, read from
// the screen alone (the soak's keyboard does not know which program runs).
// The question is judged at the first key of an answer, when the cursor
// stands where the answer starts.
#ifndef FURLEX_SOAK_QUESTION_H_
#define FURLEX_SOAK_QUESTION_H_

#include "console/screen.h"

namespace furlex::soak {

enum class Question {
  kAnyKey,        // a key wait: no cursor shown
  kText,          // race setup: date, track text, names
  kYesNo,         // any "(Y/N)" question, the database question included
  kRaceDistance,  // PASTPERF: today's distance
  kWeight,        // "Weight this race " and a race's weight
  kWinnerTime,    // "Winner Speed"
  kPostPosition,
  kRaceDistanceAgo,  // a past race's distance
  kCall,             // points of call of the last race
  kLengths,          // lengths of the 2nd and 3rd race
  kChangeDataMenu,   // PASTPERF's "SELECT"
  kChartMenu,        // PLOTPICK
  kUtilityMenu,      // TOOLDESK
};
inline constexpr int kQuestionKinds = static_cast<int>(Question::kUtilityMenu) + 1;

// A short name of each kind, for the soak's summary.
const char* QuestionName(Question question);

Question ClassifyQuestion(const Screen& screen);

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_QUESTION_H_

// A horse's past performance as entered: its last race and the two
// before it, its weight today and its running penalty; what the horse
// database settled about its 2nd and 3rd races; and the copy step that
// takes the entry into the horse's slot before it is rated. PASTPERF's
// entry screens fill it from the keyboard, the card import from a file.
#ifndef FURLEX_RATING_PAST_PERFORMANCE_H_
#define FURLEX_RATING_PAST_PERFORMANCE_H_

#include "rating/rating.h"

namespace furlex {

// The working values of the entry, shared by the horses in turn: each
// entry overwrites what it asks for and leaves everything else as the
// previous entry left it.
struct PastPerformance {
  PastRace last_race;
  PastRace race2;  // 2nd from last
  PastRace race3;  // 3rd from last
  float weight_today_entry = 0;
  float running_penalty = 0;
};

// What the horse database settled about the 2nd and 3rd races of a horse.
enum class EarlierRaces {
  kFromDatabase,  // found: both take the database value; nothing is asked
  kToBeEntered,   // not found, and the user answered "Y": they are entered
  kDeclined,      // not found, and any answer but "Y": not entered
};

// The copy step: the slot takes the three figures and the weight today
// from the entry. When the earlier races were not entered, they count as
// the last race run again for their distance adjustment and stretch gain;
// their figures are the database value of a horse found there, or else
// the last race's figure.
void TakeEntryIntoSlot(EarlierRaces earlier, PastPerformance& entry, HorseSlot& slot);

}  // namespace furlex

#endif  // FURLEX_RATING_PAST_PERFORMANCE_H_

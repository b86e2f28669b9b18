// The database question of a horse's entry: PASTPERF looks the horse up
// in AVERAGES.TXT after its last race, and the answer settles its 2nd and
// 3rd races from last. A horse found takes the database value for both
// and nothing is asked; a horse not found is asked about on row 8, and
// only "Y" has its earlier races entered.
#ifndef FURLEX_PASTPERF_DATABASE_QUESTION_H_
#define FURLEX_PASTPERF_DATABASE_QUESTION_H_

#include <string>

#include "console/console.h"
#include "rating/horse_averages.h"
#include "rating/rating.h"

namespace furlex {

// What a lookup settled about the 2nd and 3rd races of a horse.
enum class EarlierRaces {
  kFromDatabase,  // found: both take the database value; nothing is asked
  kToBeEntered,   // not found, and the user answered "Y": they are entered
  kDeclined,      // not found, and any answer but "Y": not entered
};

// The search of `name` into race2.figure, then race3.figure takes the same
// value. When the horse is not found, asks "NO DATA IN DATABASE FOR THIS
// HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?" on row 8.
EarlierRaces LookUpEarlierRaces(Console& console, HorseAverages& averages, const std::string& name,
                                PastRace& race2, PastRace& race3);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_DATABASE_QUESTION_H_

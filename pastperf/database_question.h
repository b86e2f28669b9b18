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
#include "rating/past_performance.h"
#include "rating/rating.h"

namespace furlex {

// The search of `name` into race2.figure, then race3.figure takes the same
// value. When the horse is not found, asks "NO DATA IN DATABASE FOR THIS
// HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?" on row 8.
EarlierRaces LookUpEarlierRaces(Console& console, HorseAverages& averages, const std::string& name,
                                PastRace& race2, PastRace& race3);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_DATABASE_QUESTION_H_

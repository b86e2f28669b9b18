// The past-performance entry: one horse's weight today, its last race with
// the points of call, the database lookup and, unless the lookup settles
// them, its 2nd and 3rd races from last, all asked on one screen at fixed
// places. Each answer follows its rule (answer_rules.h). As a race's
// answers come in, its distance adjustment, figure and stretch gain are
// worked out; from the points of call, the running penalty.
#ifndef FURLEX_PASTPERF_ENTRY_SCREENS_H_
#define FURLEX_PASTPERF_ENTRY_SCREENS_H_

#include <string>

#include "console/console.h"
#include "pastperf/database_question.h"
#include "rating/rating.h"
#include "rating/tables.h"

namespace furlex {

// Runs the entry of the horse `name` on a cleared screen. Returns when
// the lookup settles the earlier races, or after "Y" to "DATA FOR 3RD RACE
// CORRECT (Y/N)"; what the lookup decided.
EarlierRaces EnterPastPerformance(Console& console, const std::string& name,
                                  const TrackVariantTable& table, HorseAverages& averages,
                                  PastPerformance& entry);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_ENTRY_SCREENS_H_

// The horse step: one slot's past performance entered, taken into the
// slot (the copy step, rating/past_performance.h) and rated, then confirmed at "DATA FOR THIS HORSE
// CORRECT (Y/N)"; "N" enters the whole horse again.
#ifndef FURLEX_PASTPERF_HORSE_STEP_H_
#define FURLEX_PASTPERF_HORSE_STEP_H_

#include "console/console.h"
#include "pastperf/rating_run.h"

namespace furlex {

// Runs the horse step of slot k (1 to 10) on a cleared screen; returns
// after the "Y".
void RunHorseStep(Console& console, RatingRun& run, int k);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_HORSE_STEP_H_

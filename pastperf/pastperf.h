// PASTPERF: the rating program. Today's distance, the past performances
// of the user's horses, the ratings, the result files and the change-data
// menu; hands over to DARAVIVA.
#ifndef FURLEX_PASTPERF_PASTPERF_H_
#define FURLEX_PASTPERF_PASTPERF_H_

#include "console/program.h"

namespace furlex {

Ending RunPastperf(Services& services);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_PASTPERF_H_

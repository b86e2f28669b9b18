// RACEGATE: race setup, the program the user starts. Welcome screen, the
// race date, the track/race/class text and five horse names beside the five
// preset ones; writes DATA and NAMES and hands over to PASTPERF.
#ifndef FURLEX_RACEGATE_RACEGATE_H_
#define FURLEX_RACEGATE_RACEGATE_H_

#include "console/program.h"

namespace furlex {

Ending RunRacegate(Services& services);

}  // namespace furlex

#endif  // FURLEX_RACEGATE_RACEGATE_H_

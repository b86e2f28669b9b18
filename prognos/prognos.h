// PROGNOS: the forecast of the race in DATA, on one screen: each rated
// horse's chance to win, with a bar, its fair odds, the odds on offer and
// whether they make it an overlay, best chance first; which files were left
// out and why; the factor values in force (FACTORS, or the built-in ones).
// A key hands over to TOOLDESK. While DATA is not rated yet, a plain
// message says so instead; so does a FACTORS that cannot be read or is
// broken, with its report and the way to mend it. Nothing is written.
#ifndef FURLEX_PROGNOS_PROGNOS_H_
#define FURLEX_PROGNOS_PROGNOS_H_

#include "console/program.h"

namespace furlex {

Ending RunPrognos(Services& services);

}  // namespace furlex

#endif  // FURLEX_PROGNOS_PROGNOS_H_

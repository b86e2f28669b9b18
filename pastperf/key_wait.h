// Key wait: "HIT ANY KEY TO CONTINUE" at row 20, column 25, then any one
// key, taken and not used; nothing is echoed.
#ifndef FURLEX_PASTPERF_KEY_WAIT_H_
#define FURLEX_PASTPERF_KEY_WAIT_H_

#include "console/console.h"

namespace furlex {

void WaitForAnyKey(Console& console);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_KEY_WAIT_H_

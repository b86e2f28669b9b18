/*
 * Shows the continue prompt at row 20, then blocks for one key.
 */
#include "pastperf/key_wait.h"

namespace furlex {

void WaitForAnyKey(Console& console) {
  console.PrintAt(20, 25, "HIT ANY KEY TO CONTINUE");
  console.WaitForKey();
}

}  // namespace furlex

// The runners screen: how many horses run in the race, the user's and all
// the others, asked once a race before the user's horses. The forecast
// prices the user's horses against the rest of the field, so it needs the
// field's size. The kept answer stands in brackets beside the question;
// Enter alone keeps it, and "0", or Enter where none is kept, leaves the
// runners not known. A race has at least as many runners as the user's
// horses in it.
//
//   row 2   the race's date and track/race/class at column 5,
//           ">>> RUNNERS IN THE RACE  <<<" at 42
//   row 5   the question; the kept answer at column 52, "? " at 64, typed
//           from 66; row 6 what it is for
//   row 17  the separator; row 18 the reason for a refusal;
//   row 20  how Enter alone answers
#ifndef FURLEX_DARAVIVA_RUNNERS_SCREEN_H_
#define FURLEX_DARAVIVA_RUNNERS_SCREEN_H_

#include <string>

#include "console/console.h"
#include "console/race_files.h"

namespace furlex {

// Asks the runners of `race`, in which the user has `user_horses` horses,
// on a cleared screen; the settled answer, "" for not known.
std::string EnterRunners(Console& console, const RaceHeader& race, int user_horses,
                         const std::string& kept);

}  // namespace furlex

#endif  // FURLEX_DARAVIVA_RUNNERS_SCREEN_H_

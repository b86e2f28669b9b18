#include "siblings/stand_in_screen.h"
#include "siblings/stand_ins.h"

namespace furlex {

Ending RunRazavu(Services& services) {
  Console& console = services.console;
  StartUp(services);
  ShowStandInTitle(console, "RAZAVU");
  console.PrintAt(6, 6, "Changing the factor values is not part of FURLEX: the ratings stay");
  console.PrintAt(7, 6, "as PASTPERF worked them out. Nothing in the race folder is changed.");
  console.PrintAt(9, 6, "Next: the predictions (PROGNOS).");
  ShowStandInNotice(console, "RAZAVU", 14);
  WaitForKeyAtBottom(console, "HIT ANY KEY TO SEE THE PREDICTIONS");
  return Ending::HandOver("PROGNOS");
}

}  // namespace furlex

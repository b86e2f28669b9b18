#include "siblings/stand_in_screen.h"
#include "siblings/stand_ins.h"

namespace furlex {

Ending RunDaraviva(Services& services) {
  Console& console = services.console;
  StartUp(services);
  ShowStandInTitle(console, "DARAVIVA");
  console.PrintAt(6, 6, "The entry of the horse data of the handicapping elements is not");
  console.PrintAt(7, 6, "part of FURLEX. Nothing in the race folder is changed here.");
  console.PrintAt(9, 6, "Next: the FURLEX utility menu (TOOLDESK), from which the charts,");
  console.PrintAt(10, 6, "the past performances and the predictions are reached.");
  ShowStandInNotice(console, "DARAVIVA", 14);
  WaitForKeyAtBottom(console, "HIT ANY KEY TO GO ON TO THE UTILITY MENU");
  // The hand-over is returned only after WaitForKeyAtBottom has read a key.
  return Ending::HandOver("TOOLDESK");
}

}  // namespace furlex

#include "siblings/stand_in_screen.h"
#include "siblings/stand_ins.h"

namespace furlex {

Ending RunDbpost(Services& services) {
  Console& console = services.console;
  StartUp(services);
  ShowStandInTitle(console, "DBPOST");
  console.PrintAt(6, 6, "The horse database is kept outside FURLEX: FURLEX only reads it");
  console.PrintAt(7, 6, "(AVERAGES.TXT in the race folder). Nothing has been added to it.");
  console.PrintAt(9, 6, "Next: FURLEX ends and the screen is cleared.");
  ShowStandInNotice(console, "DBPOST", 14);
  WaitForKeyAtBottom(console, "HIT ANY KEY TO QUIT");
  // Clearing before Quit leaves a blank screen once FURLEX ends.
  console.ClearScreen();
  return Ending::Quit();
}

}  // namespace furlex

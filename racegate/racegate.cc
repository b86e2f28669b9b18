/*
 * Runs race setup in a fixed order: first a folder check before any screen, then the welcome
 * screen, then the race entry screen, asked again until the confirmation is anything but "N". It
 * ends by writing one names line to both DATA and NAMES and handing over to PASTPERF.
 */
#include "racegate/racegate.h"

#include <array>

#include "console/maker_notice.h"
#include "console/race_files.h"

namespace furlex {
namespace {

void ShowWelcome(Console& console) {
  console.PrintAt(3, 15, "Welcome to the............");
  console.PrintAt(5, 23, "FURLEX KESTRIVAL");
  console.PrintAt(9, 7, "FURLEX HANDICAPPING and DATABASE MANAGEMENT SYSTEM (KORVAL) V7.0");
  console.PrintAt(11, 24, kMakerNoticeFirst);
  console.PrintAt(12, 32, kMakerNoticeSecond);
  console.PrintAt(20, 28, "HIT ANY KEY TO CONTINUE");
}

// One pass of the race entry screen, below the Caps Lock line.
void AskRace(Console& console, RaceNames* race) {
  race->header.date =
      console.AskAt(3, 10, "DATE of RACE (MO/DAY/YR): ", AskForm::kPlain, kLongestDate);
  race->header.track_race_class =
      console.AskAt(5, 10, "TRACK/RACE NUMBER/CLASS:  ", AskForm::kPlain, kLongestTrackRaceClass);
  console.PrintAt(7, 6, "FURLEX picks the first five horses. You pick the remaining five");
  console.PrintAt(8, 6, "horses to handicap in the race. Use data from the DAILY RACING FORM.");
  // The preset slots are filled and listed, never asked; the user's slots come after them.
  for (int i = 0; i < kPresetSlots; ++i) {
    race->names[i] = kPresetNames[i];
    console.PrintAt(12 + i, 19, std::to_string(i + 1) + ". " + kPresetNames[i]);
  }
  for (int i = kPresetSlots; i < kSlots; ++i) {
    // User slot i is asked on row 17 + i - kPresetSlots, so the first one sits on the row after
    // the preset rows 12 to 16.
    race->names[i] = console.AskAt(17 + i - kPresetSlots, 20, "", AskForm::kQuestion, kLongestName);
  }
}

}  // namespace

Ending RunRacegate(Services& services) {
  Console& console = services.console;
  // Before anything is typed: the race goes on in PASTPERF, which needs
  // the horse database.
  CheckRaceFolder(services.folder);
  StartUp(services, ColourRule::kAllButTwo);
  ShowWelcome(console);
  console.WaitForKey();
  console.SetKeyboardLocks();
  console.ClearScreen();
  console.PrintAt(1, 5, "CAPS LOCK SHOULD BE ON!");
  RaceNames race;
  for (;;) {
    AskRace(console, &race);
    // Only an exact "N" repeats the entry; "n", an empty answer or any other text accepts it.
    if (console.AskAt(23, 30, "Correct (Y/N)? ", AskForm::kPlain) != "N") break;
    // Clearing also removes the Caps Lock line, which is printed only once, before the loop.
    console.ClearScreen();
  }
  const std::vector<Item> line = NamesItems(race);
  WriteItems(services.folder, "DATA", line);
  WriteItems(services.folder, "NAMES", line);
  console.ClearScreen();
  return Ending::HandOver("PASTPERF");
}

}  // namespace furlex

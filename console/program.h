// Program: one of the ten programs of the system, as a function from the
// services to its ending. A run is one call; everything the program holds
// lives in that call, so nothing but the files survives a hand-over.
#ifndef FURLEX_CONSOLE_PROGRAM_H_
#define FURLEX_CONSOLE_PROGRAM_H_

#include <iosfwd>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/race_folder.h"

namespace furlex {

// How a program ended.
struct Ending {
  enum Kind { kHandOver, kQuit, kError };
  Kind kind = kQuit;
  std::string detail;  // kHandOver: the program's name; kError: the report
  // kError: the race folder lacks files that a prepared one holds, so the
  // report goes on to say how a race folder is prepared.
  bool folder_unprepared = false;

  static Ending HandOver(std::string program) { return {kHandOver, std::move(program)}; }
  static Ending Quit() { return {kQuit, ""}; }
  static Ending Error(std::string report) { return {kError, std::move(report)}; }
  static Ending UnpreparedFolder(std::string report) { return {kError, std::move(report), true}; }
  bool operator==(const Ending&) const = default;
};

// For test reports: "error \"cannot open NAMES: no such file\"" and so on.
void PrintTo(const Ending& ending, std::ostream* out);

// What a program runs on.
struct Services {
  Console& console;
  RaceFolder& folder;
};

using ProgramFunction = Ending (*)(Services&);

// Runs `program`, turning a ServiceError into an error ending (a
// RaceFolderLacks into UnpreparedFolder).
Ending RunProgram(ProgramFunction program, Services& services);

// Common start-up: reads DISPLAY; when it asks for colour, black on cyan;
// then the screen is cleared. Every program but RACEGATE takes colour for
// "1" alone; RACEGATE for anything but "2".
enum class ColourRule { kOnlyOne, kAllButTwo };
void StartUp(Services& services, ColourRule rule = ColourRule::kOnlyOne);
// The colour test alone, for a program that reads other files between
// DISPLAY and the clear.
bool DisplayAsksForColour(std::string_view display, ColourRule rule);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_PROGRAM_H_

/*
 * Runs one program call, turning the service errors it throws into error endings, and applies
 * DISPLAY's colour rule before the screen is cleared. PrintTo writes an Ending in the form test
 * reports show.
 */
#include "console/program.h"

#include <ostream>

#include "console/race_files.h"
#include "console/service_error.h"

namespace furlex {

Ending RunProgram(ProgramFunction program, Services& services) {
  try {
    return program(services);
  } catch (const RaceFolderLacks& error) {
    return Ending::UnpreparedFolder(error.what());
  } catch (const ServiceError& error) {
    return Ending::Error(error.what());
  }
}

void PrintTo(const Ending& ending, std::ostream* out) {
  switch (ending.kind) {
    case Ending::kHandOver:
      *out << "hand-over to " << ending.detail;
      return;
    case Ending::kQuit:
      *out << "quit";
      return;
    case Ending::kError:
      *out << (ending.folder_unprepared ? "unprepared folder \"" : "error \"") << ending.detail
           << '"';
      return;
  }
}

bool DisplayAsksForColour(std::string_view display, ColourRule rule) {
  // Under kOnlyOne, only "1" gives colour. Under kAllButTwo, any text but "2" does, including ""
  // and "0".
  return rule == ColourRule::kOnlyOne ? display == "1" : display != "2";
}

void StartUp(Services& services, ColourRule rule) {
  if (DisplayAsksForColour(ReadDisplay(services.folder), rule)) {
    services.console.SetColours(kBlack, kCyan);
  }
  services.console.ClearScreen();
}

}  // namespace furlex

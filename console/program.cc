#include "console/program.h"

#include "console/race_files.h"
#include "console/service_error.h"

namespace furlex {

Ending RunProgram(ProgramFunction program, Services& services) {
  try {
    return program(services);
  } catch (const ServiceError& error) {
    return Ending::Error(error.what());
  }
}

bool DisplayAsksForColour(std::string_view display, ColourRule rule) {
  return rule == ColourRule::kOnlyOne ? display == "1" : display != "2";
}

void StartUp(Services& services, ColourRule rule) {
  if (DisplayAsksForColour(ReadDisplay(services.folder), rule)) {
    services.console.SetColours(kBlack, kCyan);
  }
  services.console.ClearScreen();
}

}  // namespace furlex

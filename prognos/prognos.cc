/*
 * Runs the forecast program: it reads all of the race's inputs, then draws the forecast under the
 * factor values from FACTORS, or a message when the race is not rated. Then it waits for a key and
 * hands over to TOOLDESK.
 */
#include "prognos/prognos.h"

#include <optional>
#include <string>

#include "prognos/factors_file.h"
#include "prognos/forecast_inputs.h"
#include "prognos/forecast_screen.h"

namespace furlex {
namespace {

constexpr char kKeyPrompt[] = "HIT ANY KEY TO GO ON TO THE UTILITY MENU";

void ShowNotRated(Console& console) {
  // Column 32 centres the 18-character title, as PrintCentred would.
  console.PrintAt(1, 32, "FURLEX PREDICTIONS");
  console.PrintAt(6, 6, "No predictions yet: the race in DATA has not been rated.");
  console.PrintAt(7, 6, "PASTPERF rates it (utility menu, choice 3).");
}

}  // namespace

Ending RunPrognos(Services& services) {
  Console& console = services.console;
  StartUp(services);
  // Every file is read before anything is drawn.
  const std::optional<ForecastInputs> inputs = ReadForecastInputs(services.folder);
  if (inputs) {
    DrawForecast(console, *inputs, ReadFactorsFile(services.folder));
  } else {
    ShowNotRated(console);
  }
  // The 40-character prompt at column 21 is centred on the last row.
  console.PrintAt(Screen::kRows, 21, kKeyPrompt);
  console.WaitForKey();
  return Ending::HandOver("TOOLDESK");
}

}  // namespace furlex

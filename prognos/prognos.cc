#include "prognos/prognos.h"

#include <optional>
#include <string>

#include "console/service_error.h"
#include "prognos/factors_file.h"
#include "prognos/forecast_inputs.h"
#include "prognos/forecast_screen.h"

namespace furlex {
namespace {

constexpr char kKeyPrompt[] = "HIT ANY KEY TO GO ON TO THE UTILITY MENU";

void ShowNotRated(Console& console) {
  console.PrintAt(1, 32, "FURLEX PREDICTIONS");
  console.PrintAt(6, 6, "No predictions yet: the race in DATA has not been rated.");
  console.PrintAt(7, 6, "PASTPERF rates it (utility menu, choice 3).");
}

// FACTORS could not be used (`report` says why): RAZAVU mends it, so the
// user is sent back to the utility menu rather than out of the system.
void ShowBrokenFactors(Console& console, const std::string& report) {
  constexpr int kColumn = 6;
  console.PrintAt(1, 32, "FURLEX PREDICTIONS");
  console.PrintAt(6, kColumn, "No predictions: the factor values in FACTORS cannot be used.");
  console.PrintAt(7, kColumn, report.substr(0, Screen::kColumns - kColumn + 1));
  console.PrintAt(8, kColumn,
                  "RAZAVU (utility menu, choice 7) starts from the built-in values and");
  console.PrintAt(9, kColumn, "writes a good FACTORS.");
}

// The values of FACTORS; nothing when it cannot be read or is broken, and
// `broken` tells why.
std::optional<FactorValues> UsableFactors(RaceFolder& folder, std::string* broken) {
  try {
    return ReadFactorsFile(folder);
  } catch (const ServiceError& error) {
    *broken = error.what();
  }
  return std::nullopt;
}

}  // namespace

Ending RunPrognos(Services& services) {
  Console& console = services.console;
  StartUp(services);
  // Every file is read before anything is drawn.
  const std::optional<ForecastInputs> inputs = ReadForecastInputs(services.folder);
  if (inputs) {
    std::string broken;
    const std::optional<FactorValues> values = UsableFactors(services.folder, &broken);
    if (values) {
      DrawForecast(console, *inputs, *values);
    } else {
      ShowBrokenFactors(console, broken);
    }
  } else {
    ShowNotRated(console);
  }
  console.PrintAt(Screen::kRows, 21, kKeyPrompt);
  console.WaitForKey();
  return Ending::HandOver("TOOLDESK");
}

}  // namespace furlex

// ForecastInputs: what the forecast of one race is made from, gathered from the
// race folder: the user's horses of DATA (PASTPERF's result record: the
// named slots 6 to 10; the preset horses of slots 1 to 5 are no runners of
// the race), the stretch averages of CHTLATE.DAT, the speed figure, class
// rating, times in the money, jockey figure and last finish of the five
// element charts, the odds on offer in ODDS, and the runners of the race
// that DARAVIVA keeps in ELEMENTS.
//
// A chart file or ODDS that cannot be used is left out, with the reason:
// it is not there, cannot be read, or is of another race (its date,
// track/race/class or names are not DATA's). Its factor is then unknown for
// every horse (for ODDS: no odds on offer). CHTLATE.DAT holds no race
// header; PASTPERF writes it with DATA, so it is taken as DATA's race.
#ifndef FURLEX_PROGNOS_FORECAST_INPUTS_H_
#define FURLEX_PROGNOS_FORECAST_INPUTS_H_

#include <optional>
#include <string>
#include <vector>

#include "console/race_folder.h"
#include "forecast/model.h"
#include "rating/result_record.h"

namespace furlex {

struct LeftOutFile {
  std::string file;  // "CHTPACE.DAT"
  std::string why;   // "not there", "of another race (its names differ)", ...
};

struct ForecastInputs {
  ResultRecord race;
  std::vector<int> slots;  // the horses of the forecast, slot order: named slots, 6 to 10
  RaceField field;         // the same horses, as the model takes them, and the runners
  std::vector<LeftOutFile> left_out;  // in the order the files are read
};

// The inputs of the race in DATA, or nothing while DATA is not rated yet
// (it still holds the twelve texts of NAMES). A missing or broken DATA, or
// a rating in it that is not a finite number, is a ServiceError naming
// DATA; the other files never end the program.
std::optional<ForecastInputs> ReadForecastInputs(RaceFolder& folder);

}  // namespace furlex

#endif  // FURLEX_PROGNOS_FORECAST_INPUTS_H_

// ODDS: the morning-line odds of the ten horse slots, as DARAVIVA writes
// them, in the layout of a chart file (chart_file.h): ten odds-to-one
// values, slot 1 first (2.5 for "5-2", 1 for "EVEN"; 0 where no odds are
// known or the slot is empty), the race date and track/race/class texts of
// NAMES, then the ten names.
#ifndef FURLEX_CHARTS_ODDS_FILE_H_
#define FURLEX_CHARTS_ODDS_FILE_H_

#include "charts/chart_file.h"
#include "console/race_folder.h"

namespace furlex {

inline constexpr char kOddsFile[] = "ODDS";

// All 22 items of ODDS. A missing or short file, or a value that is no
// number, is a ServiceError naming ODDS.
ChartFile ReadOddsFile(RaceFolder& folder);

// Replaces ODDS whole.
void WriteOddsFile(RaceFolder& folder, const ChartFile& odds);

}  // namespace furlex

#endif  // FURLEX_CHARTS_ODDS_FILE_H_

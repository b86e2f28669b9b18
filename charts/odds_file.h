// ODDS: the morning-line odds of the ten horse slots, as DARAVIVA writes
// them, in the layout of a chart file (chart_file.h): ten odds-to-one
// values, slot 1 first (2.5 for "5-2", 1 for "EVEN"; 0 where no odds are
// known or the slot is empty), the race date and track/race/class texts of
// NAMES, then the ten names.
//
// Odds are printed from 1-9 to 999-1, and DARAVIVA takes no others. A value
// outside them (below 0, between 0 and 1-9, above 999-1, or one too large
// for a float) was never written by DARAVIVA: ODDS is damaged or made by
// hand, so none of its values is trusted and the file is reported broken,
// as one holding a text where a value belongs is. Its reader then leaves
// the whole file out with that reason.
#ifndef FURLEX_CHARTS_ODDS_FILE_H_
#define FURLEX_CHARTS_ODDS_FILE_H_

#include "charts/chart_file.h"
#include "console/race_folder.h"

namespace furlex {

inline constexpr char kOddsFile[] = "ODDS";

// The shortest and the longest odds to one on offer: 1-9 and 999-1.
inline constexpr float kShortestOdds = 1.0f / 9.0f;
inline constexpr float kLongestOdds = 999.0f;

// Whether `odds_to_one` may stand in ODDS: 0 (no odds), or odds from 1-9
// to 999-1.
bool IsOddsValue(float odds_to_one);

// All 22 items of ODDS. A missing or short file, a value that is no number,
// or one that is no odds (IsOddsValue), is a ServiceError naming ODDS:
// "cannot read ODDS: item 3 is no odds from 1-9 to 999-1".
ChartFile ReadOddsFile(RaceFolder& folder);

// Replaces ODDS whole.
void WriteOddsFile(RaceFolder& folder, const ChartFile& odds);

}  // namespace furlex

#endif  // FURLEX_CHARTS_ODDS_FILE_H_

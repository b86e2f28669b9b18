/*
 * Reads ODDS through the chart-file reader and refuses the whole file when any slot value is
 * neither 0 nor odds between the shortest and longest. Writing passes the file on with no such
 * check.
 */
#include "charts/odds_file.h"

#include <string>

#include "console/service_error.h"

namespace furlex {

bool IsOddsValue(float odds_to_one) {
  // A NaN fails both comparisons, so it is no odds either.
  return odds_to_one == 0 || (odds_to_one >= kShortestOdds && odds_to_one <= kLongestOdds);
}

ChartFile ReadOddsFile(RaceFolder& folder) {
  ChartFile odds = ReadChartFile(folder, kOddsFile, ChartItems::kAll);
  for (int i = 0; i < kSlots; ++i) {
    if (!IsOddsValue(odds.values[i])) {
      // Items are counted from 1 in the message, so a bad values[2] is reported as item 3.
      throw ServiceError(std::string("cannot read ") + kOddsFile + ": item " +
                         std::to_string(i + 1) + " is no odds from 1-9 to 999-1");
    }
  }
  return odds;
}

void WriteOddsFile(RaceFolder& folder, const ChartFile& odds) {
  WriteChartFile(folder, kOddsFile, odds);
}

}  // namespace furlex

#include "charts/odds_file.h"

namespace furlex {

ChartFile ReadOddsFile(RaceFolder& folder) {
  return ReadChartFile(folder, kOddsFile, ChartItems::kAll);
}

void WriteOddsFile(RaceFolder& folder, const ChartFile& odds) {
  WriteChartFile(folder, kOddsFile, odds);
}

}  // namespace furlex

// ChartFile: the items of one chart file (e.g. CHTPACE.DAT), read from its
// start: ten chart values, then the race header texts, then ten horse
// names. Each chart reads only as far as it needs (ChartItems); later items
// are never looked at. DARAVIVA writes the five element charts, and ODDS
// (odds_file.h), whole in this one layout.
#ifndef FURLEX_CHARTS_CHART_FILE_H_
#define FURLEX_CHARTS_CHART_FILE_H_

#include <array>
#include <string>
#include <vector>

#include "charts/chart_parameters.h"
#include "console/race_files.h"
#include "console/race_folder.h"

namespace furlex {

struct ChartFile {
  std::array<float, kSlots> values{};     // slot 1 first
  RaceHeader header;                      // kValuesAndHeader and kAll only
  std::array<std::string, kSlots> names;  // kAll only
};

// Reads `name` as far as `items` says. A missing file, a file that ends
// early or a value that is not a number is a ServiceError naming the file.
ChartFile ReadChartFile(RaceFolder& folder, const std::string& name, ChartItems items);

// The 22 items of a whole chart file, in file order: what ReadChartFile
// with ChartItems::kAll reads back.
std::vector<Item> ChartFileItems(const ChartFile& chart);

// Replaces `name` with one line of ChartFileItems(chart).
void WriteChartFile(RaceFolder& folder, const std::string& name, const ChartFile& chart);

// What a chart shows: its values, horse names and race header, gathered
// from NAMES and the chart file as the chart's parameters say, the texts
// cut to their room (ShownName, ShownHeader). Every file is read whole
// before anything is drawn.
struct ChartContent {
  std::array<float, kSlots> values{};
  std::array<std::string, kSlots> names;
  RaceHeader header;
};

ChartContent ReadChartContent(RaceFolder& folder, const ChartParameters& parameters);

}  // namespace furlex

#endif  // FURLEX_CHARTS_CHART_FILE_H_

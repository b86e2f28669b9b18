/*
 * Reads and writes chart files as one line of items, and gathers what a chart shows. ReadChartFile
 * asks ItemFile for exactly the count ItemCount gives, then takes values, header texts and names
 * in file order, returning early for the shorter layouts. ChartFileItems builds that same order
 * for writing. ReadChartContent merges NAMES and the chart file as the chart's ChartItems says,
 * then cuts the texts once so every drawing place gets the same cut text.
 */
#include "charts/chart_file.h"

namespace furlex {
namespace {

// Gives 10, 12 or 22. kAll breaks out of the switch, so every enum value reaches a return.
int ItemCount(ChartItems items) {
  switch (items) {
    case ChartItems::kValues:
      return kSlots;
    case ChartItems::kValuesAndHeader:
      return kSlots + 2;
    case ChartItems::kAll:
      break;
  }
  return kSlots + 2 + kSlots;
}

}  // namespace

ChartFile ReadChartFile(RaceFolder& folder, const std::string& name, ChartItems items) {
  ItemFile file(folder, name, ItemCount(items));
  ChartFile chart;
  for (float& value : chart.values) value = file.Number();
  if (items == ChartItems::kValues) return chart;
  chart.header.date = file.Text();
  chart.header.track_race_class = file.Text();
  if (items == ChartItems::kValuesAndHeader) return chart;
  for (std::string& horse : chart.names) horse = file.Text();
  return chart;
}

std::vector<Item> ChartFileItems(const ChartFile& chart) {
  std::vector<Item> items(chart.values.begin(), chart.values.end());
  items.emplace_back(chart.header.date);
  items.emplace_back(chart.header.track_race_class);
  items.insert(items.end(), chart.names.begin(), chart.names.end());
  return items;
}

void WriteChartFile(RaceFolder& folder, const std::string& name, const ChartFile& chart) {
  WriteItems(folder, name, ChartFileItems(chart));
}

ChartContent ReadChartContent(RaceFolder& folder, const ChartParameters& parameters) {
  ChartContent content;
  // With kAll, NAMES is never opened. With kValuesAndHeader, the header taken from NAMES is
  // replaced by the file's header below.
  if (parameters.items != ChartItems::kAll) {
    RaceNames race = ReadNames(folder);
    content.names = std::move(race.names);
    content.header = std::move(race.header);
  }
  ChartFile file = ReadChartFile(folder, parameters.file, parameters.items);
  content.values = file.values;
  if (parameters.items != ChartItems::kValues) content.header = std::move(file.header);
  if (parameters.items == ChartItems::kAll) content.names = std::move(file.names);
  // A chart only shows what it reads: cut the texts to their room here, for
  // every place that draws them.
  for (std::string& name : content.names) name = ShownName(name);
  content.header = ShownHeader(content.header);
  return content;
}

}  // namespace furlex

/*
 * Holds one ChartParameters row per chart, in the order of the Chart enum; the table is built once
 * and handed out by reference. Each row places the chart's texts, says how much of the chart file
 * is read, and gives the adjustment that turns each value into a marker row.
 */
#include "charts/chart_parameters.h"

namespace furlex {
namespace {

using Header = HeaderPlace;
using Rule = ValueRule;

// Rows must follow Chart's declaration order, because ParametersOf indexes this array by the enum
// value. Nothing checks a row's program against its position.
std::array<ChartParameters, kAllCharts.size()> MakeTable() {
  // Worked rows: in CHTPACE a figure of 95 divides by 5 to 19 and, with offset 0, stands on row
  // 19, while 40 divides to 8, is below 10, and becomes 23. In CHTLATE a gain of 4 lands on row 7,
  // and 0 or 16 becomes 17 and lands on row 20. In CHTPURSE the rules run in order, so 8 becomes 6
  // (row 11) and 0 becomes 14 (row 19).
  return {{
      {.program = "CHTPACE",
       .file = "CHTPACE.DAT",
       .items = ChartItems::kAll,
       .title = {2, 18, "Speed Data Chart"},
       .top_label = {5, 1, "SLOWER"},
       .bottom_label = {20, 1, "FASTER"},
       .first_horse_row = 2,
       .axis_top_row = 5,
       .axis_bottom_row = 20,
       .horizontal_axis_row = 21,
       // The file's 12th item stands above its 11th, the other way round
       // from the other charts.
       .header = {{{Header::kTrackRaceClass, 21, 60}, {Header::kDate, 22, 60}}},
       .not_rated = {{22, 5, "The following horses were very slow or not rated."}},
       // A figure below 50 is too slow for the chart: it joins the
       // not-rated row.
       .adjustment = {5, {{Rule::kBelow, 10, 23}}, 0}},
      {.program = "CHTLATE",
       .file = "CHTLATE.DAT",
       .items = ChartItems::kValues,
       .title = {23, 17, "Stretch Run Data Chart"},
       .top_label = {2, 1, "Weaker"},
       .bottom_label = {15, 1, "Stronger"},
       .first_horse_row = 2,
       .axis_top_row = 2,
       .axis_bottom_row = 15,
       .horizontal_axis_row = 15,
       .header = {{{Header::kDate, 22, 55}, {Header::kTrackRaceClass, 23, 55}}},
       .not_rated = {{19, 1, "The following horses were not rated or did not gain in stretch run"}},
       // No gain, and a gain too large to be believed, both go to the
       // not-rated row 20 (17 + 3).
       .adjustment = {1, {{Rule::kAtMost, 0, 17}, {Rule::kAbove, 15, 17}}, 3}},
      {.program = "CHTGRADE",
       .file = "CHTGRADE.DAT",
       .items = ChartItems::kValuesAndHeader,
       .title = {23, 24, "CLASS DATA CHART"},
       .top_label = {2, 1, "WEAKER"},
       .bottom_label = {15, 1, "STRONGER"},
       .first_horse_row = 3,
       .axis_top_row = 2,
       .axis_bottom_row = 15,
       .horizontal_axis_row = 15,
       .header = {{{Header::kDate, 21, 50}, {Header::kTrackRaceClass, 22, 50}}},
       .not_rated = {{17, 12, "The following horses were not rated"},
                     {18, 17, "or had a zero class rating"}},
       .adjustment = {1, {{Rule::kExactly, 0, 15}}, 5}},
      {.program = "CHTPURSE",
       .file = "CHTPURSE.DAT",
       .items = ChartItems::kValuesAndHeader,
       .title = {22, 17, "Times in Money Data Chart"},
       .top_label = {2, 1, "Weaker"},
       .bottom_label = {15, 1, "Stronger"},
       .first_horse_row = 3,
       .axis_top_row = 2,
       .axis_bottom_row = 15,
       .horizontal_axis_row = 15,
       .header = {{{Header::kDate, 21, 50}, {Header::kTrackRaceClass, 22, 50}}},
       .not_rated = {{17, 12, "The following horses were not rated"},
                     {18, 12, "or had zero times in the money"}},
       .adjustment = {1, {{Rule::kAbove, 6, 6}, {Rule::kExactly, 0, 14}}, 5}},
      {.program = "CHTRIDER",
       .file = "CHTRIDER.DAT",
       .items = ChartItems::kValuesAndHeader,
       .title = {22, 12, "Jockey Winning Record Data Chart"},
       .top_label = {2, 1, "Stronger"},
       .bottom_label = {15, 1, "Weaker"},
       .first_horse_row = 3,
       .axis_top_row = 2,
       .axis_bottom_row = 15,
       .horizontal_axis_row = 15,
       .header = {{{Header::kDate, 21, 55}, {Header::kTrackRaceClass, 22, 55}}},
       .not_rated = {{17, 11, "The following horses were not rated"}},
       .adjustment = {1, {{Rule::kExactly, 0, 12}}, 7}},
      {.program = "CHTPRIOR",
       .file = "CHTPRIOR.DAT",
       .items = ChartItems::kValuesAndHeader,
       .title = {22, 18, "Finish Last Race Data Chart"},
       .top_label = {2, 1, "Stronger"},
       .bottom_label = {15, 1, "Weaker"},
       .first_horse_row = 3,
       .axis_top_row = 2,
       .axis_bottom_row = 15,
       .horizontal_axis_row = 15,
       .header = {{{Header::kDate, 21, 55}, {Header::kTrackRaceClass, 22, 55}}},
       .not_rated = {{17, 13, "The following horses were not rated"}},
       .adjustment = {1, {{Rule::kAbove, 5, 5}, {Rule::kExactly, 0, 12}}, 7}},
  }};
}

}  // namespace

// The table is built on the first call and kept for the program's life, so the returned reference
// stays valid. The cast relies on the enum values running from 0 to 5 in declaration order.
const ChartParameters& ParametersOf(Chart chart) {
  static const std::array<ChartParameters, kAllCharts.size()> kTable = MakeTable();
  return kTable[static_cast<std::size_t>(chart)];
}

}  // namespace furlex

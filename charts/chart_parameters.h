// Chart parameters: everything in which the six chart programs differ, as
// data. One drawing routine (chart.h) draws every chart from these; a new
// chart is a new row of the table, never new code.
#ifndef FURLEX_CHARTS_CHART_PARAMETERS_H_
#define FURLEX_CHARTS_CHART_PARAMETERS_H_

#include <array>
#include <vector>

#include "console/placed_text.h"

namespace furlex {

enum class Chart { kPace, kLate, kGrade, kPurse, kRider, kPrior };

inline constexpr std::array<Chart, 6> kAllCharts = {Chart::kPace,  Chart::kLate,  Chart::kGrade,
                                                    Chart::kPurse, Chart::kRider, Chart::kPrior};

// One text at its place on the screen (row, column from 1).

// Where one of the two race header texts stands.
struct HeaderPlace {
  enum Text { kDate, kTrackRaceClass };
  Text text;
  int row;
  int column;
};

// How much of its chart file a chart reads, and so where its horse names
// and race header come from.
enum class ChartItems {
  kValues,           // items 1 to 10; names and header from NAMES
  kValuesAndHeader,  // items 1 to 12; names from NAMES, header from the file
  kAll,              // items 1 to 22; NAMES is not read
};

// One step of a value adjustment: a value that passes `test` against
// `bound` is replaced by `replacement`.
struct ValueRule {
  enum Test { kBelow, kAtMost, kExactly, kAbove };
  Test test;
  float bound;
  float replacement;
};

// How a chart value becomes the row of its marker: the value is divided by
// `divisor`, the rules are applied in order, and the marker stands on the
// row nearest to adjusted value + `row_offset`.
struct ValueAdjustment {
  float divisor;
  std::vector<ValueRule> rules;
  float row_offset;
};

struct ChartParameters {
  const char* program;  // e.g. "CHTPACE"
  const char* file;     // e.g. "CHTPACE.DAT"
  ChartItems items;
  PlacedText title;
  PlacedText top_label;
  PlacedText bottom_label;
  int first_horse_row;
  int axis_top_row;  // the "+" marks at column 15, both rows included
  int axis_bottom_row;
  int horizontal_axis_row;
  std::array<HeaderPlace, 2> header;  // in drawing order, upper row first
  std::vector<PlacedText> not_rated;  // one or two lines
  ValueAdjustment adjustment;
};

const ChartParameters& ParametersOf(Chart chart);

}  // namespace furlex

#endif  // FURLEX_CHARTS_CHART_PARAMETERS_H_

// Chart: one column chart of characters that compares the ten horse slots
// on one factor. A vertical axis of "+" at column 15 with a label at each
// end, a horizontal axis of "-" along its foot, one marker per slot ("1,"
// to "9,", "10") on the row its value maps to, a not-rated text over the
// row that unusable values go to, the numbered horse list at the right,
// the race header, the title and the key prompt.
#ifndef FURLEX_CHARTS_CHART_H_
#define FURLEX_CHARTS_CHART_H_

#include "charts/chart_file.h"
#include "charts/chart_parameters.h"
#include "console/console.h"

namespace furlex {

// The rows a marker may stand on; rows 1 to 24 of the screen.
inline constexpr int kFirstMarkerRow = 1;
inline constexpr int kLastMarkerRow = 24;

// A chart value after the chart's adjustment (division, then each rule in
// order).
float AdjustValue(const ValueAdjustment& adjustment, float value);

// The row of the marker of an adjusted value: adjusted value + offset,
// formed in float, rounded half away from zero, then held within rows 1 to
// 24, so that even a huge or infinite value has a defined row on screen.
int MarkerRow(const ValueAdjustment& adjustment, float adjusted);

// Draws the whole chart into the console's screen, in an order that lets
// each marker cover whatever stood in its two cells.
void DrawChart(Console& console, const ChartParameters& parameters, const ChartContent& content);

}  // namespace furlex

#endif  // FURLEX_CHARTS_CHART_H_

#include "charts/chart.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace furlex {
namespace {

TEST(Chart, ValueAdjustmentAndMarkerRow) {
  const float inf = INFINITY;
  static const struct {
    Chart chart;
    float value;
    float adjusted;
    int row;
  } kCases[] = {
      // Speed: the figure over 5; below 10 goes to the not-rated row 23.
      {Chart::kPace, 50, 10, 10},
      {Chart::kPace, 100, 20, 20},  // level with FASTER
      {Chart::kPace, 49, 23, 23},
      {Chart::kPace, 0, 23, 23},
      {Chart::kPace, -5, 23, 23},
      {Chart::kPace, 52.5f, 10.5f, 11},  // halves away from zero
      {Chart::kPace, 52, 10.4f, 10},
      {Chart::kPace, 105, 21, 21},  // on the horizontal axis
      {Chart::kPace, 115, 23, 23},
      {Chart::kPace, 120, 24, 24},
      {Chart::kPace, 122.5f, 24.5f, 24},  // would round to 25: held on row 24
      {Chart::kPace, 1000, 200, 24},
      {Chart::kPace, inf, inf, 24},
      {Chart::kPace, -inf, 23, 23},
      // Stretch run: no gain and gains above 15 both go to row 20.
      {Chart::kLate, 1, 1, 4},
      {Chart::kLate, 12, 12, 15},
      {Chart::kLate, 13, 13, 16},
      {Chart::kLate, 15, 15, 18},
      {Chart::kLate, 15.5f, 17, 20},
      {Chart::kLate, 16, 17, 20},
      {Chart::kLate, 0, 17, 20},
      {Chart::kLate, -0.0f, 17, 20},
      {Chart::kLate, -2, 17, 20},
      {Chart::kLate, -1, 17, 20},
      {Chart::kLate, 0.5f, 0.5f, 4},
      {Chart::kLate, 0.4f, 0.4f, 3},
      // Class: only exactly 0 is not rated; no upper limit.
      {Chart::kGrade, 0, 15, 20},
      {Chart::kGrade, -0.0f, 15, 20},
      {Chart::kGrade, 1, 1, 6},
      {Chart::kGrade, 10, 10, 15},
      {Chart::kGrade, 12, 12, 17},
      {Chart::kGrade, 19, 19, 24},
      {Chart::kGrade, 20, 20, 24},  // row 25 held on 24
      {Chart::kGrade, FLT_MAX, FLT_MAX, 24},
      {Chart::kGrade, -5, -5, 1},  // row 0 held on 1
      {Chart::kGrade, -3.5f, -3.5f, 2},
      {Chart::kGrade, -4.5f, -4.5f, 1},  // 0.5 rounds to 1
      {Chart::kGrade, -inf, -inf, 1},
      {Chart::kGrade, 1.5f, 1.5f, 7},
      // The sum is formed in float before rounding: 5 + 0.49999997 is 5.5.
      {Chart::kGrade, 0.49999997f, 0.49999997f, 6},
      // Times in the money: counts above 6 are 6; 0 goes to row 19.
      {Chart::kPurse, 0, 14, 19},
      {Chart::kPurse, 1, 1, 6},
      {Chart::kPurse, 6, 6, 11},
      {Chart::kPurse, 9, 6, 11},
      {Chart::kPurse, 6.5f, 6, 11},
      {Chart::kPurse, 2.5f, 2.5f, 8},
      {Chart::kPurse, -3, -3, 2},
      {Chart::kPurse, -5, -5, 1},
      // Jockey: smaller figures stand higher; 0 goes to row 19.
      {Chart::kRider, 0, 12, 19},
      {Chart::kRider, 1, 1, 8},
      {Chart::kRider, 8, 8, 15},
      {Chart::kRider, 15, 15, 22},
      {Chart::kRider, 17, 17, 24},
      {Chart::kRider, 18, 18, 24},
      {Chart::kRider, -10, -10, 1},
      {Chart::kRider, 0.5f, 0.5f, 8},
      // Last race finish: positions above 5 are 5; 0 goes to row 19.
      {Chart::kPrior, 5, 5, 12},
      {Chart::kPrior, 7, 5, 12},
      {Chart::kPrior, 12, 5, 12},
      {Chart::kPrior, 0, 12, 19},
      {Chart::kPrior, 1, 1, 8},
      {Chart::kPrior, 4.5f, 4.5f, 12},
      {Chart::kPrior, -7, -7, 1},
  };
  for (const auto& c : kCases) {
    const ValueAdjustment& adjustment = ParametersOf(c.chart).adjustment;
    const float adjusted = AdjustValue(adjustment, c.value);
    EXPECT_EQ(adjusted, c.adjusted) << ParametersOf(c.chart).program << " " << c.value;
    EXPECT_EQ(MarkerRow(adjustment, adjusted), c.row)
        << ParametersOf(c.chart).program << " " << c.value;
  }
}

}  // namespace
}  // namespace furlex

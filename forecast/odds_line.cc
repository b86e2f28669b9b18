/*
 * Quotes odds to one as the nearest of a fixed list of usual handicapper's steps. The list is
 * built once and shared, and the search walks it in order, picking a step by comparing the squared
 * odds with the product of two neighbouring steps.
 */
#include "forecast/odds_line.h"

#include <cmath>

namespace furlex {

// A 1-1 step reads EVEN, and any other step reads as its two numbers joined by a hyphen, so {5, 2}
// gives 5-2.
std::string OddsStep::Text() const {
  if (to_win == staked) return "EVEN";
  return std::to_string(to_win) + "-" + std::to_string(staked);
}

const std::vector<OddsStep>& UsualOddsSteps() {
  // Built on the first call and kept for the program's life. The search below needs the values to
  // rise strictly.
  static const std::vector<OddsStep> kSteps = [] {
    std::vector<OddsStep> list = {{1, 9}, {1, 5}, {2, 5}, {1, 2}, {3, 5}, {4, 5}, {1, 1},
                                  {6, 5}, {7, 5}, {3, 2}, {8, 5}, {9, 5}, {2, 1}, {5, 2},
                                  {3, 1}, {7, 2}, {4, 1}, {9, 2}, {5, 1}};
    for (int n = 6; n <= 20; ++n) list.push_back({n, 1});
    for (int n : {25, 30, 40, 50, 60, 75, 99, 150, 200, 300, 500, 999}) list.push_back({n, 1});
    return list;
  }();
  return kSteps;
}

OddsStep NearestOddsStep(float odds_to_one) {
  const std::vector<OddsStep>& steps = UsualOddsSteps();
  // The negated test also sends zero, negatives and NaN to 1-9.
  if (!(odds_to_one > steps.front().Value())) return steps.front();
  // Between two neighbouring steps the boundary is their geometric mean;
  // compared squared, so that no logarithm rounds a halfway value.
  const double odds = odds_to_one;
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    const double shorter = static_cast<double>(steps[i].to_win) / steps[i].staked;
    const double longer = static_cast<double>(steps[i + 1].to_win) / steps[i + 1].staked;
    // For example, 2.75 squared is 7.5625, which is not below 2.5 × 3 = 7.5, so the search goes on
    // to 3-1. A value exactly on a boundary goes to the longer step.
    if (odds * odds < shorter * longer) return steps[i];
  }
  // Only odds past the last boundary, the square root of 500 × 999, reach here; infinity is among
  // them.
  return steps.back();
}

std::string QuoteOdds(float odds_to_one) {
  return NearestOddsStep(odds_to_one).Text();
}

}  // namespace furlex

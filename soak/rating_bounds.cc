#include "soak/rating_bounds.h"

#include <algorithm>
#include <cmath>

namespace furlex::soak {
namespace {

// The accepted ranges of the answer rules.
constexpr Interval kWinnerTime{1, 3};
constexpr Interval kPostAdjustment{-0.005, 10};  // -0.005 for whole posts, else the post itself
constexpr Interval kWeightFactor{12.5 / 140, 12.5 / 100};
constexpr Interval kCallLengths{0, 50};
constexpr Interval kEarlierLengths{-1000, 1000};
// Of the track table and the two distance tables.
constexpr Interval kTrackVariant{0, 0.098};
constexpr Interval kDistanceAdjustment{-1.056, 0.334};
// Of the rating.
constexpr Interval kParPenalty{0, 0.01};
constexpr Interval kRunningPenalty{0, 0.0085};
constexpr Interval kTieBreak{0.003, 0.005};

// figure = finish * 0.002 + time + (finish - stretch) * 0.002 + post
//          + 12.5 / weight - variant
Interval Figure(Interval lengths) {
  const Interval lengths_time = lengths * 0.002;
  const Interval stretch_loss = (lengths - lengths) * 0.002;
  return lengths_time + kWinnerTime + stretch_loss + kPostAdjustment + kWeightFactor -
         kTrackVariant;
}

// Room for the rounding of a few dozen float operations.
Interval Widened(Interval a) {
  const double slack = 1e-5 * std::max({1.0, std::fabs(a.low), std::fabs(a.high)});
  return {a.low - slack, a.high + slack};
}

}  // namespace

std::string Interval::ToString() const {
  return "[" + std::to_string(low) + ", " + std::to_string(high) + "]";
}

Interval operator+(Interval a, Interval b) {
  return {a.low + b.low, a.high + b.high};
}
Interval operator-(Interval a, Interval b) {
  return {a.low - b.high, a.high - b.low};
}
Interval operator*(Interval a, double factor) {
  return {a.low * factor, a.high * factor};
}
Interval Join(Interval a, Interval b) {
  return {std::min(a.low, b.low), std::max(a.high, b.high)};
}

RatingBounds DeriveRatingBounds(Interval database_values) {
  const Interval figure1 = Figure(kCallLengths);
  const Interval earlier = Join(Join(Figure(kEarlierLengths), database_values), figure1);
  const Interval rating = (figure1 + kDistanceAdjustment) * 0.6 +
                          (earlier + kDistanceAdjustment) * 0.2 +
                          (earlier + kDistanceAdjustment) * 0.2 + kWeightFactor + kParPenalty +
                          kRunningPenalty + kTieBreak;
  // stretch gain = stretch - finish, in lengths
  const Interval last_gain = kCallLengths - kCallLengths;
  const Interval earlier_gain = Join(kEarlierLengths - kEarlierLengths, last_gain);
  const Interval stretch_average = (last_gain + earlier_gain + earlier_gain) * (1.0 / 3);
  return {Widened(rating), Widened(stretch_average)};
}

}  // namespace furlex::soak

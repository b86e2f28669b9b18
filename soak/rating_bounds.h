// RatingBounds: how far a rating and a stretch average can reach, worked
// out from the answer rules of the entry screens by interval arithmetic.
//
// Every accepted answer lies in a closed range: winner's time 1 to 3, post
// position at least 1 (its adjustment -0.005 to under 10), distances 1 to
// 14 (adjustments -1.056 to 0.334), weights 100 to 140, points of call 0 to
// 50, lengths of the 2nd and 3rd races within 1000 either way; the track
// variant is 0 to 0.098. A race's figure is a sum of terms each bounded by
// those ranges; the 2nd and 3rd figures may instead be a database value
// (the range AVERAGES.TXT holds) or a copy of the last one. The rating adds
// the weighted figures and adjustments, 12.5 / weight today, a par penalty
// (0 or 0.01), a running penalty (0 to 0.0085) and a tie-break (0.003 to
// 0.005). The intervals are widened by a little for float rounding; any
// value outside them cannot come from accepted answers.
#ifndef FURLEX_SOAK_RATING_BOUNDS_H_
#define FURLEX_SOAK_RATING_BOUNDS_H_

#include <string>

namespace furlex::soak {

struct Interval {
  double low = 0;
  double high = 0;
  bool Holds(double value) const { return value >= low && value <= high; }
  std::string ToString() const;
};

Interval operator+(Interval a, Interval b);
Interval operator-(Interval a, Interval b);
Interval operator*(Interval a, double factor);  // factor >= 0
Interval Join(Interval a, Interval b);

struct RatingBounds {
  Interval rating;           // of a rated slot 6 to 10
  Interval stretch_average;  // of a rated slot 6 to 10, in lengths
};

// `database_values`: the smallest and largest value of AVERAGES.TXT.
RatingBounds DeriveRatingBounds(Interval database_values);

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_RATING_BOUNDS_H_

// The odds line: fair odds as a handicapper quotes them. Odds are odds to
// one ("5-2" is 2.5 to 1). A value is quoted as the nearest of the usual
// steps, nearest by the ratio of the two (the distance of their logarithms),
// a value halfway between two steps going to the longer one:
//   1-9 1-5 2-5 1-2 3-5 4-5 EVEN 6-5 7-5 3-2 8-5 9-5 2-1 5-2 3-1 7-2 4-1
//   9-2 5-1 6-1 ... 20-1 (every whole number) 25-1 30-1 40-1 50-1 60-1
//   75-1 99-1 150-1 200-1 300-1 500-1 999-1
// Anything shorter than 1-9 is quoted 1-9, anything longer than 999-1 is
// quoted 999-1.
#ifndef FURLEX_FORECAST_ODDS_LINE_H_
#define FURLEX_FORECAST_ODDS_LINE_H_

#include <string>
#include <vector>

namespace furlex {

struct OddsStep {
  int to_win;  // the first number: "5" of "5-2"
  int staked;  // the second: "2" of "5-2"
  float Value() const { return static_cast<float>(to_win) / static_cast<float>(staked); }
  std::string Text() const;  // "5-2"; "EVEN" for 1-1
};

// The usual steps, shortest first.
const std::vector<OddsStep>& UsualOddsSteps();

// The usual step nearest to `odds_to_one` (which must be above 0).
OddsStep NearestOddsStep(float odds_to_one);

// NearestOddsStep(odds_to_one).Text().
std::string QuoteOdds(float odds_to_one);

}  // namespace furlex

#endif  // FURLEX_FORECAST_ODDS_LINE_H_

// A race of a history priced as PROGNOS prices it for a user who typed N of
// its runners: the N with the shortest odds on offer are typed (a runner
// with no odds comes after every runner with some; of equal odds, the one
// first in the race's order), and the rest run as the others. The number
// of runners is known, as DARAVIVA asks it.
#ifndef FURLEX_BACKTEST_TYPED_RACE_H_
#define FURLEX_BACKTEST_TYPED_RACE_H_

#include <cstddef>
#include <vector>

#include "backtest/prepared_race.h"
#include "forecast/model.h"

namespace furlex {

struct TypedRace {
  RaceField field;
  std::vector<std::size_t> typed;  // the runner of the race of each typed horse
  std::vector<bool> is_typed;      // per runner of the race
  // The winner share of each entrant (EntrantsOf: typed, then the others'
  // group, whose share is its runners' together).
  std::vector<double> entrant_share;
};

// `typed` of 0, or of the field's size or more, types every runner.
TypedRace TypeRace(const PreparedRace& race, int typed);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_TYPED_RACE_H_

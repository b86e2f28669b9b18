/*
 * Ranks runners by offered odds, shortest first, and keeps the first `typed` of them, put back in
 * race order, with their runners and winner shares copied in that order. Runners that are left out
 * add one last share, which is the sum of theirs.
 */
#include "backtest/typed_race.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace furlex {

TypedRace TypeRace(const PreparedRace& race, int typed) {
  const std::size_t n = race.field.size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  const auto offered = [&race](std::size_t i) {
    const float odds = race.field[i].odds;
    return odds > 0 ? odds : HUGE_VALF;
  };
  // stable_sort keeps race order among equal odds, and odds of zero or less rank as infinity,
  // after every priced runner. For example, odds 3, 0, 2, 3 rank as 2, 0, 3, 1, so typed 2 types
  // runners 0 and 2, and runners 1 and 3 share the last entry.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return offered(a) < offered(b); });
  const std::size_t count = typed <= 0 ? n : std::min(n, static_cast<std::size_t>(typed));
  TypedRace priced;
  priced.typed.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count));
  std::sort(priced.typed.begin(), priced.typed.end());
  priced.is_typed.assign(n, false);
  double others_share = 0;
  for (std::size_t i : priced.typed) priced.is_typed[i] = true;
  for (std::size_t i : priced.typed) {
    priced.field.typed.push_back(race.field[i]);
    priced.entrant_share.push_back(race.winner_share[i]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!priced.is_typed[i]) others_share += race.winner_share[i];
  }
  priced.field.runners = static_cast<int>(n);
  if (count < n) priced.entrant_share.push_back(others_share);
  return priced;
}

}  // namespace furlex

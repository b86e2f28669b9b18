// The fit: the factor weights that make the actual winners most likely
// under the forecast's conditional logit over a race's entrants (the typed
// horses, and the others as one group when not every runner is typed),
//   maximise Σ over races Σ over winners share × (score − log Σ exp(score)),
// by Newton's method from all weights 0 (the log-likelihood is concave, so
// it has one top). A dead heat gives each of its k winners a share of 1 / k;
// a race without a winner or with one runner adds nothing. A very small
// ridge (kRidge × Σ weight² / 2) keeps the step defined when a factor never
// varies in the races fitted.
//
// The elements are held toward 0 by a ridge of their own, per race fitted:
// the market already holds most of what they tell, and what they add on
// top of it is small against the noise of a few thousand races. Weights
// fitted freely on 1997-1999 and measured on 2000-2001 priced the later
// races worse than the market alone did; the ridge kElementRidgePerRace was
// chosen there (bench/README), where it priced them best.
#ifndef FURLEX_BACKTEST_FIT_H_
#define FURLEX_BACKTEST_FIT_H_

#include <array>
#include <vector>

#include "backtest/prepared_race.h"
#include "forecast/factors.h"
#include "forecast/model.h"

namespace furlex {

inline constexpr double kRidge = 1e-6;
inline constexpr double kElementRidgePerRace = 1.0;

// One race as the fit sees it.
struct FitRace {
  std::vector<ScaledFactors> scaled;  // the factors of each entrant (EntrantsOf)
  std::vector<double> log_count;      // ln of the runners each entrant stands for
  std::vector<double> winner_share;   // per entrant
};

// `race` priced as a user typing `typed` horses would (typed_race.h; 0:
// every runner).
FitRace FitRaceOf(const PreparedRace& race, int typed = 0);

using Weights = std::array<double, kFactorCount>;

struct FitResult {
  Weights weights{};
  double log_likelihood = 0;  // at `weights`, without the ridge
  double races = 0;           // races that count
  int iterations = 0;
  bool converged = false;
};

// The log-likelihood of the winners of `races` at `weights`.
double LogLikelihood(const std::vector<FitRace>& races, const Weights& weights);

FitResult FitWeights(const std::vector<FitRace>& races,
                     double element_ridge_per_race = kElementRidgePerRace);

// The solution x of a x = b for a symmetric positive definite a
// (Cholesky); false when a is not.
bool SolveSymmetric(std::array<std::array<double, kFactorCount>, kFactorCount> a, Weights b,
                    Weights* x);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_FIT_H_

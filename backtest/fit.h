// The fit: the factor weights that make the actual winners most likely
// under the forecast's conditional logit,
//   maximise Σ over races Σ over winners share × (score − log Σ exp(score)),
// by Newton's method from all weights 0 (the log-likelihood is concave, so
// it has one top). A dead heat gives each of its k winners a share of 1 / k;
// a race without a winner or with one runner adds nothing. A very small
// ridge (kRidge × Σ weight² / 2) keeps the step defined when a factor never
// varies in the races fitted.
#ifndef FURLEX_BACKTEST_FIT_H_
#define FURLEX_BACKTEST_FIT_H_

#include <array>
#include <vector>

#include "backtest/race_inputs.h"
#include "forecast/factors.h"
#include "forecast/model.h"

namespace furlex {

inline constexpr double kRidge = 1e-6;

// One race as the fit sees it.
struct FitRace {
  std::vector<ScaledFactors> scaled;  // ScaleField of the field
  std::vector<double> winner_share;
};

FitRace FitRaceOf(const PreparedRace& race);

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

FitResult FitWeights(const std::vector<FitRace>& races);

// The solution x of a x = b for a symmetric positive definite a
// (Cholesky); false when a is not.
bool SolveSymmetric(std::array<std::array<double, kFactorCount>, kFactorCount> a, Weights b,
                    Weights* x);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_FIT_H_

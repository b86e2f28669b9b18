/*
 * Fits factor weights by Newton's method with step halving on the ridged conditional-logit
 * log-likelihood, over races that FitRaceOf builds from PreparedRaces. FitWeights starts from all
 * weights 0 and calls Derivatives for the value, gradient and Hessian. It solves the negated
 * Hessian against the gradient with SolveSymmetric, then halves that step until the value no
 * longer falls. LogSumExp gives each entrant's score and the race's normaliser, and Counts decides
 * which races enter both Derivatives and LogLikelihood.
 */
#include "backtest/fit.h"

#include <algorithm>
#include <cmath>

#include "backtest/typed_race.h"

namespace furlex {
namespace {

using Matrix = std::array<std::array<double, kFactorCount>, kFactorCount>;

// Reaching this cap leaves `converged` false.
constexpr int kMostIterations = 100;
// The fit has converged once no weight changes by this much or more in one accepted step.
constexpr double kSmallestStep = 1e-10;

// A race counts only with at least two entrants and a positive total winner share; others add
// nothing and are left out of `races`.
bool Counts(const FitRace& race) {
  double shares = 0;
  for (double share : race.winner_share) shares += share;
  return race.scaled.size() >= 2 && shares > 0;
}

// Scores, and the log of Σ exp(score), of one race.
double LogSumExp(const FitRace& race, const Weights& weights, std::vector<double>* scores) {
  scores->assign(race.scaled.size(), 0.0);
  // Subtracting the top score keeps exp from overflowing: scores 1000 and 1001 give 1001 + ln(e⁻¹
  // + 1) ≈ 1001.313.
  double top = -HUGE_VAL;
  for (std::size_t i = 0; i < race.scaled.size(); ++i) {
    // Each score is offset by ln of the runners an entrant stands for; an empty log_count, as in
    // hand-built races, means an offset of 0.
    double score = race.log_count.empty() ? 0 : race.log_count[i];
    for (int f = 0; f < kFactorCount; ++f) score += weights[f] * race.scaled[i][f];
    (*scores)[i] = score;
    top = std::max(top, score);
  }
  double sum = 0;
  for (double score : *scores) sum += std::exp(score - top);
  return top + std::log(sum);
}

// The log-likelihood with the ridge, its gradient and its Hessian.
double Derivatives(const std::vector<FitRace>& races, const Weights& weights, double element_ridge,
                   Weights* gradient, Matrix* hessian) {
  double total = 0;
  gradient->fill(0);
  for (auto& row : *hessian) row.fill(0);
  std::vector<double> scores;
  for (const FitRace& race : races) {
    if (!Counts(race)) continue;
    const double log_sum = LogSumExp(race, weights, &scores);
    double shares = 0;
    Weights mean{};
    Matrix second{};
    for (std::size_t i = 0; i < race.scaled.size(); ++i) {
      const double share = race.winner_share[i];
      shares += share;
      if (share > 0) {
        // The gradient is Σ share·x − shares·E_p[x], and the Hessian adds −shares·Cov_p(x), built
        // from the mean and second moment under the model's chances p.
        total += share * (scores[i] - log_sum);
        for (int f = 0; f < kFactorCount; ++f) (*gradient)[f] += share * race.scaled[i][f];
      }
      const double p = std::exp(scores[i] - log_sum);
      for (int f = 0; f < kFactorCount; ++f) {
        mean[f] += p * race.scaled[i][f];
        // Only the lower triangle (g ≤ f) is summed; it is mirrored into the upper one after the
        // ridge is added.
        for (int g = 0; g <= f; ++g) second[f][g] += p * race.scaled[i][f] * race.scaled[i][g];
      }
    }
    for (int f = 0; f < kFactorCount; ++f) {
      (*gradient)[f] -= shares * mean[f];
      for (int g = 0; g <= f; ++g) {
        (*hessian)[f][g] -= shares * (second[f][g] - mean[f] * mean[g]);
      }
    }
  }
  for (int f = 0; f < kFactorCount; ++f) {
    // Element factors (index below kElementFactorCount) get kRidge plus element_ridge, while the
    // rest get only kRidge.
    const double ridge = kRidge + (f < kElementFactorCount ? element_ridge : 0);
    total -= ridge * weights[f] * weights[f] / 2;
    (*gradient)[f] -= ridge * weights[f];
    (*hessian)[f][f] -= ridge;
    for (int g = 0; g < f; ++g) (*hessian)[g][f] = (*hessian)[f][g];
  }
  return total;
}

}  // namespace

FitRace FitRaceOf(const PreparedRace& race, int typed) {
  const TypedRace priced = TypeRace(race, typed);
  FitRace fit;
  for (const Entrant& entrant : EntrantsOf(priced.field)) {
    fit.scaled.push_back(entrant.factors);
    fit.log_count.push_back(entrant.log_count);
  }
  fit.winner_share = priced.entrant_share;
  return fit;
}

double LogLikelihood(const std::vector<FitRace>& races, const Weights& weights) {
  double total = 0;
  std::vector<double> scores;
  for (const FitRace& race : races) {
    if (!Counts(race)) continue;
    const double log_sum = LogSumExp(race, weights, &scores);
    for (std::size_t i = 0; i < race.scaled.size(); ++i) {
      if (race.winner_share[i] > 0) total += race.winner_share[i] * (scores[i] - log_sum);
    }
  }
  return total;
}

bool SolveSymmetric(Matrix a, Weights b, Weights* x) {
  // a = L Lᵀ, in place in the lower triangle.
  for (int j = 0; j < kFactorCount; ++j) {
    double d = a[j][j];
    for (int k = 0; k < j; ++k) d -= a[j][k] * a[j][k];
    // Writing `!(d > 0)` also refuses NaN; a pivot that is not positive means the matrix is not
    // positive definite.
    if (!(d > 0)) return false;
    a[j][j] = std::sqrt(d);
    for (int i = j + 1; i < kFactorCount; ++i) {
      double s = a[i][j];
      for (int k = 0; k < j; ++k) s -= a[i][k] * a[j][k];
      a[i][j] = s / a[j][j];
    }
  }
  for (int i = 0; i < kFactorCount; ++i) {  // L y = b
    for (int k = 0; k < i; ++k) b[i] -= a[i][k] * b[k];
    b[i] /= a[i][i];
  }
  for (int i = kFactorCount - 1; i >= 0; --i) {  // Lᵀ x = y
    for (int k = i + 1; k < kFactorCount; ++k) b[i] -= a[k][i] * b[k];
    b[i] /= a[i][i];
  }
  *x = b;
  return true;
}

FitResult FitWeights(const std::vector<FitRace>& races, double element_ridge_per_race) {
  FitResult result;
  for (const FitRace& race : races) {
    if (Counts(race)) result.races += 1;
  }
  // The element ridge grows with the races that count: 60 races at 1.0 per race give 60.
  const double element_ridge = element_ridge_per_race * result.races;
  Weights weights{};
  Weights gradient;
  Matrix hessian;
  double value = Derivatives(races, weights, element_ridge, &gradient, &hessian);
  for (int iteration = 1; iteration <= kMostIterations; ++iteration) {
    result.iterations = iteration;
    Matrix negative;
    for (int f = 0; f < kFactorCount; ++f) {
      for (int g = 0; g < kFactorCount; ++g) negative[f][g] = -hessian[f][g];
    }
    Weights step;
    // When the negated Hessian cannot be factored, the loop stops with `converged` still false.
    if (!SolveSymmetric(negative, gradient, &step)) break;
    // Halve the step until it does not lower the likelihood.
    double scale = 1;
    Weights next = weights;
    double next_value = value;
    // The halving stops at the first scale whose value does not fall; accepting an equal value
    // lets a step taken at the top end the loop.
    for (int halving = 0; halving < 30; ++halving, scale /= 2) {
      for (int f = 0; f < kFactorCount; ++f) next[f] = weights[f] + scale * step[f];
      Weights unused_gradient;
      Matrix unused_hessian;
      next_value = Derivatives(races, next, element_ridge, &unused_gradient, &unused_hessian);
      if (next_value >= value) break;
    }
    double largest = 0;
    for (int f = 0; f < kFactorCount; ++f)
      largest = std::max(largest, std::fabs(next[f] - weights[f]));
    weights = next;
    value = Derivatives(races, weights, element_ridge, &gradient, &hessian);
    // Convergence is judged on the step actually taken, after halving.
    if (largest < kSmallestStep) {
      result.converged = true;
      break;
    }
  }
  result.weights = weights;
  // Recomputed without the ridge, so the fitted value compares directly with the all-zero
  // baseline.
  result.log_likelihood = LogLikelihood(races, weights);
  return result;
}

}  // namespace furlex

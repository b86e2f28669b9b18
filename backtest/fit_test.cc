#include "backtest/fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace furlex {
namespace {

TEST(Fit, SolvesASymmetricSystem) {
  std::array<std::array<double, kFactorCount>, kFactorCount> a{};
  Weights x_true = {1, -2, 3, 0.5, -1, 0, 2};
  for (int i = 0; i < kFactorCount; ++i) {
    for (int j = 0; j < kFactorCount; ++j) a[i][j] = i == j ? 10.0 : 1.0 / (1 + i + j);
  }
  Weights b{};
  for (int i = 0; i < kFactorCount; ++i) {
    for (int j = 0; j < kFactorCount; ++j) b[i] += a[i][j] * x_true[j];
  }
  Weights x;
  ASSERT_TRUE(SolveSymmetric(a, b, &x));
  for (int i = 0; i < kFactorCount; ++i) EXPECT_NEAR(x[i], x_true[i], 1e-12);
  a[3][3] = -1;  // no longer positive definite
  EXPECT_FALSE(SolveSymmetric(a, b, &x));
}

TEST(Fit, LogLikelihoodWorkedByHand) {
  // Two runners scaled +1 and -1 on the speed figure; at weight w the first
  // wins with e^w / (e^w + e^-w).
  FitRace race;
  race.scaled = {ScaledFactors{}, ScaledFactors{}};
  race.scaled[0][static_cast<int>(Factor::kSpeed)] = 1;
  race.scaled[1][static_cast<int>(Factor::kSpeed)] = -1;
  race.winner_share = {1, 0};
  Weights w{};
  w[static_cast<int>(Factor::kSpeed)] = 0.5;
  const double p = std::exp(0.5) / (std::exp(0.5) + std::exp(-0.5));
  EXPECT_NEAR(LogLikelihood({race}, w), std::log(p), 1e-12);
  // A dead heat: each winner counts half.
  race.winner_share = {0.5, 0.5};
  EXPECT_NEAR(LogLikelihood({race}, w), 0.5 * std::log(p) + 0.5 * std::log(1 - p), 1e-12);
  // A race of one runner, or without a winner, counts nothing.
  FitRace alone;
  alone.scaled = {ScaledFactors{}};
  alone.winner_share = {1};
  race.winner_share = {0, 0};
  EXPECT_EQ(LogLikelihood({alone, race}, w), 0.0);
  EXPECT_EQ(FitWeights({alone, race}).races, 0.0);
}

// Races drawn from the forecast itself at known weights: fields of 6 to
// 14, factors drawn at random, some unknown, the winner drawn by the
// chances of the model.
std::vector<FitRace> RacesFromTheModel(const FactorValues& truth, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<float> normal(50.0f, 10.0f);
  std::uniform_int_distribution<int> size(6, 14);
  std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
  std::vector<FitRace> races;
  for (int r = 0; r < count; ++r) {
    std::vector<Runner> field(size(random));
    for (Runner& runner : field) {
      for (int f = 0; f < kElementFactorCount; ++f) {
        runner.values[f] = normal(random);
        runner.known[f] = uniform(random) > 0.1f;
      }
      // Odds on offer for most, 1-2 to 30-1.
      if (uniform(random) > 0.1f) runner.odds = 0.5f + 29.5f * uniform(random);
    }
    const std::vector<RunnerForecast> forecast = ForecastField(field, truth);
    float draw = uniform(random);
    std::size_t winner = field.size() - 1;
    for (std::size_t i = 0; i < field.size(); ++i) {
      if (draw < forecast[i].chance) {
        winner = i;
        break;
      }
      draw -= forecast[i].chance;
    }
    PreparedRace prepared;
    prepared.field = field;
    prepared.winner_share.assign(field.size(), 0.0f);
    prepared.winner_share[winner] = 1;
    races.push_back(FitRaceOf(prepared));
  }
  return races;
}

TEST(Fit, RecoversTheFactorValuesRacesWereDrawnFrom) {
  FactorValues truth;
  truth.weights = {0.8f, -0.3f, 0.5f, 0.0f, 0.2f, 0.6f, -0.4f, 1.2f};
  const std::vector<FitRace> races = RacesFromTheModel(truth, 6000, 20260101);
  const FitResult fit = FitWeights(races, 0);
  EXPECT_TRUE(fit.converged);
  EXPECT_LT(fit.iterations, 20);
  EXPECT_EQ(fit.races, 6000.0);
  // About 0.02 is one standard error at this many races.
  for (int f = 0; f < kFactorCount; ++f) {
    EXPECT_NEAR(fit.weights[f], truth.weights[f], 0.08) << kFactorInfo[f].name;
  }
  // The top: no weight moved a little either way does better.
  for (int f = 0; f < kFactorCount; ++f) {
    for (double nudge : {-0.01, 0.01}) {
      Weights other = fit.weights;
      other[f] += nudge;
      EXPECT_LT(LogLikelihood(races, other), fit.log_likelihood);
    }
  }
}

TEST(Fit, AFactorThatNeverVariesGetsWeightZero) {
  FactorValues truth;
  truth.weights = {0.5f, 0, 0, 0, 0, 0, 0, 0};
  std::vector<FitRace> races = RacesFromTheModel(truth, 500, 7);
  for (FitRace& race : races) {
    for (ScaledFactors& runner : race.scaled) runner[static_cast<int>(Factor::kClass)] = 0;
  }
  const FitResult fit = FitWeights(races, 0);
  EXPECT_TRUE(fit.converged);
  EXPECT_EQ(fit.weights[static_cast<int>(Factor::kClass)], 0.0);
}

TEST(Fit, TheRidgeHoldsTheElementsTowardZeroAndLeavesTheMarket) {
  FactorValues truth;
  truth.weights = {0.3f, 0, 0.3f, 0, 0, 0, 0, 1.0f};
  const std::vector<FitRace> races = RacesFromTheModel(truth, 2000, 11);
  const FitResult free = FitWeights(races, 0);
  const FitResult held = FitWeights(races);
  EXPECT_TRUE(held.converged);
  for (int f = 0; f < kElementFactorCount; ++f) {
    EXPECT_LE(std::fabs(held.weights[f]), std::fabs(free.weights[f]) + 1e-12) << f;
  }
  const int speed = static_cast<int>(Factor::kSpeed);
  EXPECT_LT(std::fabs(held.weights[speed]), 0.8 * std::fabs(free.weights[speed]));
  const int market = static_cast<int>(Factor::kMarket);
  EXPECT_NEAR(held.weights[market], 1.0, 0.15);
  EXPECT_NEAR(free.weights[market], 1.0, 0.15);
}

TEST(Fit, ARacePricedAsTypedHasTheOthersAsOneEntrant) {
  // Four runners; the two shortest odds are typed and the winner is one of
  // the others.
  PreparedRace race;
  race.field.resize(4);
  const float odds[] = {5, 1, 9, 2};
  for (int i = 0; i < 4; ++i) race.field[i].odds = odds[i];
  race.winner_share = {1, 0, 0, 0};
  const FitRace fit = FitRaceOf(race, 2);
  ASSERT_EQ(fit.scaled.size(), 3u);  // runners 2 and 4, then the others
  EXPECT_EQ(fit.winner_share, (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(fit.log_count[0], 0.0);
  EXPECT_NEAR(fit.log_count[2], std::log(2.0), 1e-6);
  const int market = static_cast<int>(Factor::kMarket);
  EXPECT_NEAR(fit.scaled[0][market], std::log(MarketChance(1)), 1e-6);
  // Every runner typed: one entrant each.
  EXPECT_EQ(FitRaceOf(race).scaled.size(), 4u);
}

}  // namespace
}  // namespace furlex

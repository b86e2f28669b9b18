#include "forecast/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace furlex {
namespace {

// A field whose factor `f` takes `values` (all known) and whose other
// factors are equal across it.
std::vector<Runner> FieldOn(int f, const std::vector<float>& values) {
  std::vector<Runner> field(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    field[i].known.fill(true);
    field[i].values.fill(3.0f);
    field[i].values[f] = values[i];
  }
  return field;
}

// A field of `n` horses with every factor known and varied.
std::vector<Runner> MixedField(int n) {
  std::vector<Runner> field(n);
  for (int i = 0; i < n; ++i) {
    field[i].known.fill(true);
    for (int f = 0; f < kFactorCount; ++f) {
      field[i].values[f] = static_cast<float>((i * (f + 3) + 2 * f) % 7) + 0.5f * f;
    }
    field[i].odds = static_cast<float>(i + 1);
  }
  return field;
}

std::vector<float> ChancesFor(const std::vector<Runner>& field, const FactorValues& values) {
  std::vector<float> chances;
  for (const RunnerForecast& horse : ForecastField(field, values)) chances.push_back(horse.chance);
  return chances;
}

FactorValues OnlyWeight(int f, float weight) {
  FactorValues values;
  values.weights[f] = weight;
  return values;
}

TEST(Model, ScaledWithinTheFieldAndTurnedSoHigherIsBetter) {
  const float z = std::sqrt(1.5f);  // 1 over the spread sqrt(2/3) of 1, 2, 3
  for (int f = 0; f < kElementFactorCount; ++f) {
    SCOPED_TRACE(kFactorInfo[f].name);
    const std::vector<ScaledFactors> scaled = ScaleField(FieldOn(f, {1, 2, 3}));
    const float turn = kFactorInfo[f].lower_is_better ? -1.0f : 1.0f;
    EXPECT_NEAR(scaled[0][f], -turn * z, 1e-6f);
    EXPECT_EQ(scaled[1][f], 0.0f);
    EXPECT_NEAR(scaled[2][f], turn * z, 1e-6f);
    for (int g = 0; g < kFactorCount; ++g) {
      if (g != f) {
        EXPECT_EQ(scaled[0][g], 0.0f);  // equal across the field
      }
    }
  }
}

TEST(Model, ChancesAddUpToOne) {
  FactorValues heavy = DefaultFactorValues();
  heavy.weights = {10, 10, 10, 10, 10, 10, 10, 10};
  for (int n : {1, 2, 3, 7, 10, 14}) {
    for (const FactorValues& values : {DefaultFactorValues(), heavy, FactorValues{}}) {
      const std::vector<float> chances = ChancesFor(MixedField(n), values);
      ASSERT_EQ(chances.size(), static_cast<std::size_t>(n));
      float sum = 0;
      for (float chance : chances) {
        EXPECT_GE(chance, 0.0f);
        sum += chance;
      }
      EXPECT_NEAR(sum, 1.0f, 4 * n * 6e-8f) << n;
    }
  }
}

TEST(Model, NoFloatOverflowsOnHugeValues) {
  // Values near the largest float: their squares would overflow a float.
  const std::vector<ScaledFactors> scaled =
      ScaleField(FieldOn(static_cast<int>(Factor::kSpeed), {-3e38f, 3e38f}));
  EXPECT_FLOAT_EQ(scaled[0][static_cast<int>(Factor::kSpeed)], -1.0f);
  EXPECT_FLOAT_EQ(scaled[1][static_cast<int>(Factor::kSpeed)], 1.0f);
}

TEST(Model, NoExponentialOverflowsOnLargeScores) {
  const std::vector<float> chances = ChancesOf({1000.0f, 999.0f, -1000.0f});
  EXPECT_NEAR(chances[0], std::exp(1.0f) / (std::exp(1.0f) + 1.0f), 1e-6f);
  EXPECT_NEAR(chances[1], 1.0f / (std::exp(1.0f) + 1.0f), 1e-6f);
  EXPECT_EQ(chances[2], 0.0f);
}

TEST(Model, AFactorWithWeightZeroChangesNothing) {
  for (int f = 0; f < kElementFactorCount; ++f) {
    SCOPED_TRACE(kFactorInfo[f].name);
    FactorValues values = DefaultFactorValues();
    values.weights[f] = 0;
    const std::vector<Runner> field = MixedField(8);
    std::vector<Runner> changed = field;
    for (std::size_t i = 0; i < changed.size(); ++i) {
      changed[i].values[f] = 100.0f - 7.0f * static_cast<float>(i * i);
      changed[i].known[f] = i % 3 != 0;
    }
    EXPECT_EQ(ChancesFor(changed, values), ChancesFor(field, values));
    // With its weight, the same change does change the chances.
    EXPECT_NE(ChancesFor(changed, DefaultFactorValues()), ChancesFor(field, DefaultFactorValues()));
  }
}

TEST(Model, DoublingALeadMovesTheLeadersChanceTheWayItsWeightPoints) {
  // The leader is ahead of the next horse by 1, then by 2; the other
  // factors differ too.
  for (int f = 0; f < kElementFactorCount; ++f) {
    SCOPED_TRACE(kFactorInfo[f].name);
    const float way = kFactorInfo[f].lower_is_better ? -1.0f : 1.0f;
    std::vector<Runner> field = MixedField(6);
    for (int i = 0; i < 6; ++i) field[i].values[f] = 10.0f + way * static_cast<float>(i);
    std::vector<Runner> doubled = field;
    doubled[5].values[f] = 10.0f + way * 6.0f;
    FactorValues values;
    values.weights = {0.4f, 0.3f, 0.5f, 0.2f, 0.1f, 0.3f, 0.6f, 1.0f};
    EXPECT_GT(ChancesFor(doubled, values)[5], ChancesFor(field, values)[5]);
    // A weight below 0 turns the factor round.
    values.weights[f] = -values.weights[f];
    EXPECT_LT(ChancesFor(doubled, values)[5], ChancesFor(field, values)[5]);
  }
}

TEST(Model, AllEqualFieldsGiveEqualChances) {
  for (int n : {1, 2, 5, 10, 14}) {
    for (float value : {0.0f, 1.0f, 1.542345f, 87.0f}) {
      std::vector<Runner> field(n);
      for (Runner& runner : field) {
        runner.values.fill(value);
        runner.known.fill(true);
      }
      const std::vector<float> chances = ChancesFor(field, DefaultFactorValues());
      for (float chance : chances) {
        EXPECT_EQ(chance, chances[0]);
        EXPECT_NEAR(chance, 1.0f / static_cast<float>(n), 1e-6f);
      }
    }
  }
}

TEST(Model, UnknownValuesAreNeutral) {
  for (int f = 0; f < kElementFactorCount; ++f) {
    SCOPED_TRACE(kFactorInfo[f].name);
    // A horse whose value is unknown scores as one at the field's mean.
    std::vector<Runner> field = FieldOn(f, {4, 6, 8, 99});
    field[3].known[f] = false;
    const std::vector<ScaledFactors> scaled = ScaleField(field);
    EXPECT_EQ(scaled[3][f], 0.0f);
    EXPECT_EQ(scaled[3][f], scaled[1][f]);  // 6 is the mean of 4, 6, 8
    // ... and leaves the others as they are without it.
    const std::vector<ScaledFactors> alone = ScaleField(FieldOn(f, {4, 6, 8}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(scaled[i][f], alone[i][f]);
    // One known value or none: no one is ahead.
    field[0].known[f] = false;
    field[1].known[f] = false;
    EXPECT_EQ(ScaleField(field)[2][f], 0.0f);
  }
}

TEST(Model, ValuesFromTheFilesAndWhatZeroMeans) {
  FileValues files;
  files.rating = 1.5f;
  files.stretch_average = 0;
  files.speed_figure = 88;
  files.odds = 2.5f;
  Runner runner = RunnerFromFiles(files);
  const std::array<bool, kFactorCount> rated = {true, true, true, false, true, false, false, false};
  EXPECT_EQ(runner.known, rated);
  EXPECT_EQ(runner.values[static_cast<int>(Factor::kRating)], 1.5f);
  EXPECT_EQ(runner.values[static_cast<int>(Factor::kSpeed)], 88.0f);
  EXPECT_EQ(runner.odds, 2.5f);

  files = FileValues{1, 2, 3, 4, 5, 6, 7, 0};
  runner = RunnerFromFiles(files);
  const std::array<float, kFactorCount> all = {1, 2, 3, 4, 5, 6, 7, 0};
  EXPECT_EQ(runner.values, all);
  for (int f = 0; f < kElementFactorCount; ++f) EXPECT_TRUE(runner.known[f]);

  // Not rated: no stretch average either, whatever the file holds.
  files.rating = 0;
  runner = RunnerFromFiles(files);
  EXPECT_FALSE(runner.known[static_cast<int>(Factor::kRating)]);
  EXPECT_FALSE(runner.known[static_cast<int>(Factor::kStretch)]);
  EXPECT_TRUE(runner.known[static_cast<int>(Factor::kSpeed)]);
}

TEST(Model, FairOdds) {
  const struct {
    float chance;
    float odds;
  } cases[] = {{0.5f, 1.0f}, {0.25f, 3.0f}, {0.2f, 4.0f}, {0.8f, 0.25f}, {1.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(FairOdds(c.chance), c.odds) << c.chance;
}

TEST(Model, OverlayAtItsEdges) {
  const struct {
    float chance;
    float odds;
    float margin_percent;
    bool overlay;
  } cases[] = {
      {0.25f, 3.0f, 0, true},     // offered exactly the fair odds, no margin asked
      {0.25f, 2.99f, 0, false},   // a little short of them
      {0.25f, 4.0f, 25, true},    // 0.25 × 5 − 1 = 0.25: exactly the margin
      {0.25f, 3.99f, 25, false},  // just short of it
      {0.5f, 2.0f, 50, true},    {0.5f, 1.99f, 50, false},
      {1.0f, 0.0f, 0, false},    // no odds on offer: never an overlay
      {0.9f, 99.0f, 100, true},  // 0.9 × 100 − 1 = 89
      {0.01f, 99.0f, 0, true},   // 0.01 × 100 − 1 = 0
      {0.0f, 999.0f, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsOverlay(c.chance, c.odds, c.margin_percent), c.overlay)
        << c.chance << " at " << c.odds << " margin " << c.margin_percent;
  }
}

TEST(Model, ForecastCarriesChanceFairOddsAndOverlay) {
  // Two horses, only the speed figure counts: scaled +1 and −1.
  std::vector<Runner> field = FieldOn(static_cast<int>(Factor::kSpeed), {90, 70});
  field[0].odds = 0.4f;
  field[1].odds = 9.0f;
  FactorValues values = OnlyWeight(static_cast<int>(Factor::kSpeed), std::log(3.0f) / 2);
  values.margin_percent = 10;
  const std::vector<RunnerForecast> forecast = ForecastField(field, values);
  EXPECT_NEAR(forecast[0].chance, 0.75f, 1e-6f);
  EXPECT_NEAR(forecast[1].chance, 0.25f, 1e-6f);
  EXPECT_NEAR(forecast[0].fair_odds, 1.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(forecast[1].fair_odds, 3.0f, 1e-5f);
  EXPECT_FALSE(forecast[0].overlay);  // 0.75 × 1.4 − 1 = 0.05, under 0.1
  EXPECT_TRUE(forecast[1].overlay);   // 0.25 × 10 − 1 = 1.5
}

// The race as it is run: the user's horses, and the others.

constexpr int kMarket = static_cast<int>(Factor::kMarket);

// A field of typed horses alike but for their odds (0: none on offer).
RaceField TypedField(const std::vector<float>& odds, int runners) {
  RaceField field;
  for (float offered : odds) {
    Runner runner;
    runner.odds = offered;
    field.typed.push_back(runner);
  }
  field.runners = runners;
  return field;
}

FactorValues MarketOnly(float weight) {
  return OnlyWeight(kMarket, weight);
}

float SumOf(const RaceForecast& forecast) {
  float sum = forecast.others_chance;
  for (const RunnerForecast& horse : forecast.typed) sum += horse.chance;
  return sum;
}

TEST(Model, TheOthersShareFollowsTheMarket) {
  // Market chances 1 / (odds + 1) / take; the others take the rest of 1.
  const float take = kMarketTake;
  const auto market = [take](float odds) { return 1.0f / (odds + 1.0f) / take; };
  const struct {
    std::vector<float> odds;
    int runners;
    float others_chance;  // at a market weight of 1
  } cases[] = {
      {{1, 3}, 10, 1 - market(1) - market(3)},
      {{2, 4, 9}, 12, 1 - market(2) - market(4) - market(9)},
      // A horse with no odds takes an even part of what is left, as each
      // other does: 2 of the 3 parts go to the others.
      {{1, 0}, 4, (1 - market(1)) * 2 / 3},
      // No odds at all: every runner is an average one, 1 / runners.
      {{0, 0}, 8, 6.0f / 8},
      // Every runner typed: no others.
      {{1, 2, 3}, 3, 0},
      // Runners not known: the chances are among the typed horses alone.
      {{1, 3}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.odds.size() << " typed of " << c.runners);
    const RaceForecast forecast = ForecastRace(TypedField(c.odds, c.runners), MarketOnly(1));
    EXPECT_EQ(forecast.others, c.runners > 0 ? c.runners - static_cast<int>(c.odds.size()) : 0);
    EXPECT_NEAR(forecast.others_chance, c.others_chance, 1e-6f);
    EXPECT_NEAR(SumOf(forecast), 1.0f, 1e-6f);
  }
}

TEST(Model, AtMarketWeightOneAndNoElementsTheChancesAreTheMarkets) {
  const RaceForecast forecast = ForecastRace(TypedField({1, 3, 9}, 9), MarketOnly(1));
  EXPECT_NEAR(forecast.typed[0].chance, 0.5f / kMarketTake, 1e-6f);
  EXPECT_NEAR(forecast.typed[1].chance, 0.25f / kMarketTake, 1e-6f);
  EXPECT_NEAR(forecast.typed[2].chance, 0.1f / kMarketTake, 1e-6f);
  // Among the typed horses alone when the runners are not known.
  const RaceForecast among = ForecastRace(TypedField({1, 3, 9}, 0), MarketOnly(1));
  EXPECT_NEAR(among.typed[0].chance, 0.5f / 0.85f, 1e-6f);
  EXPECT_EQ(among.others, 0);
  EXPECT_EQ(among.others_chance, 0.0f);
}

TEST(Model, ChancesWithTheOthersAddUpToOne) {
  FactorValues heavy = DefaultFactorValues();
  heavy.weights = {3, -2, 1, 0.5f, -1, 2, 1.5f, 4};
  for (int typed : {1, 2, 5}) {
    for (int runners : {0, typed, typed + 1, 12, 30}) {
      for (const FactorValues& values : {DefaultFactorValues(), heavy, FactorValues{}}) {
        RaceField field;
        field.typed = MixedField(typed);
        field.typed[0].odds = 0;  // one with no odds on offer
        field.runners = runners;
        const RaceForecast forecast = ForecastRace(field, values);
        EXPECT_NEAR(SumOf(forecast), 1.0f, 1e-5f) << typed << " of " << runners;
        EXPECT_EQ(forecast.others > 0, forecast.others_chance > 0);
      }
    }
  }
}

TEST(Model, MarketUnknownIsNeutral) {
  // Of two horses alike, one without odds: with the runners known, it takes
  // what an average runner of the rest takes; the others as many parts.
  const RaceField known = TypedField({0, 0, 0}, 6);
  const RaceForecast even = ForecastRace(known, MarketOnly(2));
  for (const RunnerForecast& horse : even.typed) EXPECT_NEAR(horse.chance, 1.0f / 6, 1e-6f);
  EXPECT_NEAR(even.others_chance, 0.5f, 1e-6f);
  // Runners not known: a horse with no odds scores at the mean market
  // factor of those with, so its weight moves it no way.
  const std::vector<Entrant> entrants = EntrantsOf(TypedField({1, 0, 3}, 0));
  ASSERT_EQ(entrants.size(), 3u);
  EXPECT_NEAR(entrants[1].factors[kMarket],
              (entrants[0].factors[kMarket] + entrants[2].factors[kMarket]) / 2, 1e-6f);
  // Odds that leave nothing to the rest leave each of them the least chance.
  const std::vector<Entrant> crowded = EntrantsOf(TypedField({0.1f, 0.1f, 0}, 5));
  ASSERT_EQ(crowded.size(), 4u);
  EXPECT_NEAR(crowded[2].factors[kMarket], std::log(kLeastPooledChance), 1e-6f);
  EXPECT_NEAR(crowded[3].factors[kMarket], std::log(kLeastPooledChance), 1e-6f);
  EXPECT_NEAR(crowded[3].log_count, std::log(2.0f), 1e-6f);
}

TEST(Model, TheOthersScoreAsAverageRunnersOnTheElements) {
  // The elements of the typed horses move chances among them and against
  // the others, whose elements count as the field's middle.
  RaceField field = TypedField({0, 0}, 4);
  field.typed[0].values[static_cast<int>(Factor::kSpeed)] = 90;
  field.typed[1].values[static_cast<int>(Factor::kSpeed)] = 80;
  for (Runner& runner : field.typed) runner.known[static_cast<int>(Factor::kSpeed)] = true;
  const float w = std::log(2.0f);
  const RaceForecast forecast = ForecastRace(field, OnlyWeight(2, w));
  // Scaled +1 and -1: e^w = 2 and e^-w = 1/2 against 1 for each other.
  EXPECT_NEAR(forecast.typed[0].chance, 2.0f / 4.5f, 1e-6f);
  EXPECT_NEAR(forecast.typed[1].chance, 0.5f / 4.5f, 1e-6f);
  EXPECT_NEAR(forecast.others_chance, 2.0f / 4.5f, 1e-6f);
}

}  // namespace
}  // namespace furlex

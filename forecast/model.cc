/*
 * Builds runners from the race files and scales the elements over the typed field. It then adds
 * the market factor and the group of untyped runners, and turns scores into chances, fair odds and
 * overlays. ForecastRace runs it all: EntrantsOf (which calls ScaleField), then ScoreOf plus
 * log_count for each entrant, then ChancesOf over all entrants at once, so the group takes its
 * share.
 */
#include "forecast/model.h"

#include <algorithm>
#include <cmath>

namespace furlex {

Runner RunnerFromFiles(const FileValues& files) {
  Runner runner;
  const bool rated = files.rating != 0;
  const auto set = [&runner](Factor factor, float value, bool known) {
    runner.values[static_cast<int>(factor)] = known ? value : 0.0f;
    runner.known[static_cast<int>(factor)] = known;
  };
  set(Factor::kRating, files.rating, rated);
  set(Factor::kStretch, files.stretch_average, rated);
  set(Factor::kSpeed, files.speed_figure, files.speed_figure != 0);
  set(Factor::kClass, files.class_rating, files.class_rating != 0);
  set(Factor::kMoney, files.times_in_money, true);
  set(Factor::kJockey, files.jockey_figure, files.jockey_figure != 0);
  set(Factor::kLastFinish, files.last_finish, files.last_finish != 0);
  runner.odds = files.odds;
  return runner;
}

float MarketChance(float odds) {
  // Negated so that NaN odds give 0 too. Example: odds 4 give 1 / 5 / 1.23, about 0.163.
  if (!(odds > 0)) return 0;
  return 1.0f / (odds + 1.0f) / kMarketTake;
}

std::vector<ScaledFactors> ScaleField(const std::vector<Runner>& field) {
  std::vector<ScaledFactors> scaled(field.size(), ScaledFactors{});
  for (int f = 0; f < kElementFactorCount; ++f) {
    // Mean and spread in double: no float value of a file overflows them.
    int known = 0;
    double sum = 0;
    for (const Runner& runner : field) {
      if (!runner.known[f]) continue;
      sum += runner.values[f];
      ++known;
    }
    // Fewer than two known values have no spread, so the factor stays 0 for all.
    if (known < 2) continue;
    const double mean = sum / known;
    double squares = 0;
    for (const Runner& runner : field) {
      if (!runner.known[f]) continue;
      const double d = runner.values[f] - mean;
      squares += d * d;
    }
    const double spread = std::sqrt(squares / known);
    // All equal, or equal but for the rounding of a float: no one is ahead.
    if (!(spread > 1e-6 * std::max(1.0, std::fabs(mean)))) continue;
    // Example: known values 2, 4, 6 give mean 4 and spread √(8/3) ≈ 1.633, so 6 scales to about
    // 1.22. Lower-is-better flips the sign, and then 2 gets 1.22.
    const double turn = kFactorInfo[f].lower_is_better ? -1.0 : 1.0;
    for (std::size_t i = 0; i < field.size(); ++i) {
      if (field[i].known[f]) {
        scaled[i][f] = static_cast<float>(turn * (field[i].values[f] - mean) / spread);
      }
    }
  }
  return scaled;
}

std::vector<Entrant> EntrantsOf(const RaceField& field) {
  constexpr int kMarket = static_cast<int>(Factor::kMarket);
  const std::vector<ScaledFactors> scaled = ScaleField(field.typed);
  std::vector<Entrant> entrants(field.typed.size());
  float known_chance = 0;
  float known_log_sum = 0;
  int with_odds = 0;
  for (std::size_t i = 0; i < field.typed.size(); ++i) {
    entrants[i].factors = scaled[i];
    const float chance = MarketChance(field.typed[i].odds);
    if (chance > 0) {
      entrants[i].factors[kMarket] = std::log(chance);
      known_chance = known_chance + chance;
      known_log_sum = known_log_sum + entrants[i].factors[kMarket];
      ++with_odds;
    }
  }
  const int others = field.others();
  const int without_odds = static_cast<int>(field.typed.size()) - with_odds;
  // What a runner whose odds are not known takes of the market.
  float pooled_factor = 0;
  // Example: 10 runners, 3 typed, two of them at odds 4 (about 0.163 each). The rest, 0.675, is
  // shared by 7 others and 1 typed horse, about 0.084 each. Odds adding to 1 or more leave
  // nothing, and the floor keeps the log finite.
  if (field.runners > 0 && others + without_odds > 0) {
    const float rest = (1.0f - known_chance) / static_cast<float>(others + without_odds);
    pooled_factor = std::log(std::max(rest, kLeastPooledChance));
  } else if (with_odds > 0) {
    pooled_factor = known_log_sum / static_cast<float>(with_odds);
  }
  for (std::size_t i = 0; i < field.typed.size(); ++i) {
    if (!(field.typed[i].odds > 0)) entrants[i].factors[kMarket] = pooled_factor;
  }
  if (others > 0) {
    Entrant group;
    group.factors[kMarket] = pooled_factor;
    // Scored as one average runner plus ln of its size, the group gets `others` times that
    // runner's chance; its elements stay 0.
    group.log_count = std::log(static_cast<float>(others));
    entrants.push_back(group);
  }
  return entrants;
}

float ScoreOf(const ScaledFactors& scaled, const FactorValues& values) {
  float score = 0;
  for (int f = 0; f < kFactorCount; ++f) score = score + values.weights[f] * scaled[f];
  return score;
}

std::vector<float> ChancesOf(const std::vector<float>& scores) {
  std::vector<float> chances(scores.size());
  if (scores.empty()) return chances;
  // With the top score subtracted every exponent is at most 0, so exp cannot overflow, and the top
  // term is 1, so sum is at least 1.
  const float top = *std::max_element(scores.begin(), scores.end());
  float sum = 0;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    chances[i] = std::exp(scores[i] - top);
    sum = sum + chances[i];
  }
  for (float& chance : chances) chance = chance / sum;
  return chances;
}

float FairOdds(float chance) {
  return (1.0f - chance) / chance;
}

bool IsOverlay(float chance, float odds, float margin_percent) {
  if (!(odds > 0)) return false;
  // Expected gain per unit staked. Example: p 0.25 at odds 4 gives 0.25 × 5 − 1 = 0.25, an overlay
  // for margins up to 25.
  return chance * (odds + 1.0f) - 1.0f >= margin_percent / 100.0f;
}

RaceForecast ForecastRace(const RaceField& field, const FactorValues& values) {
  const std::vector<Entrant> entrants = EntrantsOf(field);
  std::vector<float> scores(entrants.size());
  for (std::size_t i = 0; i < entrants.size(); ++i) {
    scores[i] = ScoreOf(entrants[i].factors, values) + entrants[i].log_count;
  }
  const std::vector<float> chances = ChancesOf(scores);
  RaceForecast forecast;
  forecast.typed.resize(field.typed.size());
  for (std::size_t i = 0; i < field.typed.size(); ++i) {
    RunnerForecast& horse = forecast.typed[i];
    horse.score = scores[i];
    horse.chance = chances[i];
    horse.fair_odds = FairOdds(chances[i]);
    horse.overlay = IsOverlay(chances[i], field.typed[i].odds, values.margin_percent);
  }
  forecast.others = field.others();
  if (forecast.others > 0) forecast.others_chance = chances.back();
  return forecast;
}

std::vector<RunnerForecast> ForecastField(const std::vector<Runner>& field,
                                          const FactorValues& values) {
  // Runners equal to the field's size leave no others, so the typed horses share all the chance.
  return ForecastRace({field, static_cast<int>(field.size())}, values).typed;
}

}  // namespace furlex

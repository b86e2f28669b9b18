// The forecast: each horse's chance to win, its fair odds and whether the
// odds on offer make it an overlay, for the race as it is run: the horses
// the user typed, and the runners of the race that were not typed ("the
// others"), priced together as one group.
//
// Seven factors are elements of the horse, each put on one scale over the
// typed horses: over the horses whose value is known, minus their mean,
// over their spread (the root mean square about the mean), turned so that
// higher is better. A field whose known values are all equal, or that
// knows only one, gives 0 to all; an unknown value scores 0, the field's
// middle, and so do the others, whose elements nobody typed.
//
// The eighth factor is the market: the natural log of the market's chance
// of the horse, 1 / (odds + 1) over the take kMarketTake. When the number
// of runners is known, the market's chances of the typed horses with odds
// leave the rest of 1 to the other runners and to the typed horses with no
// odds on offer, shared evenly (at least kLeastPooledChance each): so a
// horse with no odds counts as an average runner of what is left, and with
// no odds at all every runner has 1 / runners. When the runners are not
// known, a typed horse with no odds takes the mean market factor of those
// with odds, the field's middle, and the chances are among the typed
// horses alone.
//
// An entrant's score is Σ weight × factor, plus, for the others' group,
// ln of the runners in it (each of them scores as one average runner), and
// its chance is
//   p = exp(score) / Σ exp(score) over the entrants
// (a conditional logit: the chances add up to 1). Fair odds are
// (1 − p) / p to one; a typed horse is an overlay when odds are on offer
// and p × (odds + 1) − 1 ≥ margin.
// Single precision, as every number of the programs; only the mean and
// spread of the scaling are summed in double, so that no value overflows.
#ifndef FURLEX_FORECAST_MODEL_H_
#define FURLEX_FORECAST_MODEL_H_

#include <array>
#include <vector>

#include "forecast/factors.h"

namespace furlex {

// The mean, over real races, of Σ 1 / (odds + 1) over a race's runners at
// the final odds: what the market's chances add up to, the track's take
// included. Measured on the Hong Kong races of 1997 to 2001 (bench/README).
inline constexpr float kMarketTake = 1.23f;

// The least market chance left to a runner whose odds are not known, when
// the odds typed leave the others less.
inline constexpr float kLeastPooledChance = 0.005f;

// One horse of the forecast. The market factor is worked from `odds`;
// `values` and `known` hold the seven elements (index: Factor).
struct Runner {
  std::array<float, kFactorCount> values{};
  std::array<bool, kFactorCount> known{};  // false: the value is not known
  float odds = 0;                          // odds to one on offer; 0: none
};

// A horse's values as the race files give them. The rating (DATA) and the
// five chart values use 0 for "not known" (the charts draw 0 as not rated);
// the stretch average is known whenever the rating is, as PASTPERF works
// both out from the same three races (0 is a real stretch average); times
// in the money of 0 is a real count, "never in the money".
struct FileValues {
  float rating = 0;           // DATA; 0: not rated
  float stretch_average = 0;  // CHTLATE.DAT
  float speed_figure = 0;     // CHTPACE.DAT
  float class_rating = 0;     // CHTGRADE.DAT
  float times_in_money = 0;   // CHTPURSE.DAT
  float jockey_figure = 0;    // CHTRIDER.DAT
  float last_finish = 0;      // CHTPRIOR.DAT
  float odds = 0;             // ODDS, odds to one; 0: none
};

Runner RunnerFromFiles(const FileValues& files);

// The race as the forecast sees it.
struct RaceField {
  std::vector<Runner> typed;  // the user's horses
  int runners = 0;            // horses in the race; 0: not known

  // The runners not typed; 0 while the runners are not known.
  int others() const {
    const int typed_count = static_cast<int>(typed.size());
    return runners > typed_count ? runners - typed_count : 0;
  }
};

// 1 / (odds + 1) / kMarketTake; 0 for no odds (odds of 0 or less).
float MarketChance(float odds);

// Each horse's factors on the field's scale (higher is better), in the
// order of `field`.
using ScaledFactors = std::array<float, kFactorCount>;

// The seven elements of each horse on the scale of `field` (the market is
// left 0).
std::vector<ScaledFactors> ScaleField(const std::vector<Runner>& field);

// One entrant of the logit: a typed horse, or the others as one group.
struct Entrant {
  ScaledFactors factors{};  // elements on the field's scale; the market as ln of its chance
  float log_count = 0;      // ln of the runners it stands for: 0 for one horse
};

// The typed horses in their order, then, when others run, their group.
std::vector<Entrant> EntrantsOf(const RaceField& field);

// Σ weight × factor, in factor order.
float ScoreOf(const ScaledFactors& scaled, const FactorValues& values);

// exp(score) / Σ exp(score), worked from the largest score down so that no
// exponential overflows.
std::vector<float> ChancesOf(const std::vector<float>& scores);

// (1 − p) / p.
float FairOdds(float chance);

// p × (odds + 1) − 1 ≥ margin_percent / 100, with odds on offer (above 0).
bool IsOverlay(float chance, float odds, float margin_percent);

struct RunnerForecast {
  float score = 0;
  float chance = 0;     // 0 to 1
  float fair_odds = 0;  // odds to one
  bool overlay = false;
};

struct RaceForecast {
  std::vector<RunnerForecast> typed;  // in the order of RaceField::typed
  int others = 0;                     // runners not typed
  float others_chance = 0;            // their chance together
};

RaceForecast ForecastRace(const RaceField& field, const FactorValues& values);

// The forecast of a race whose every runner is in `field`, in its order.
std::vector<RunnerForecast> ForecastField(const std::vector<Runner>& field,
                                          const FactorValues& values);

}  // namespace furlex

#endif  // FURLEX_FORECAST_MODEL_H_

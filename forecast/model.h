// The forecast: each horse's chance to win, its fair odds and whether the
// odds on offer make it an overlay, from the seven factors of the field and
// the factor values.
//
// Each factor is put on one scale within the field: over the horses whose
// value is known, minus their mean, over their spread (the root mean
// square about the mean), turned so that higher is better. A field whose
// known values are all equal, or that knows only one, gives 0 to all; an
// unknown value scores 0, the field's middle. A horse's score is the sum
// over the factors of weight × scaled factor, and its chance is
//   p = exp(score) / Σ exp(score) over the field
// (a conditional logit: the chances add up to 1). Fair odds are
// (1 − p) / p to one; a horse is an overlay when odds are on offer and
//   p × (odds + 1) − 1 ≥ margin.
// Single precision, as every number of the programs; only the mean and
// spread of the scaling are summed in double, so that no value overflows.
#ifndef FURLEX_FORECAST_MODEL_H_
#define FURLEX_FORECAST_MODEL_H_

#include <array>
#include <vector>

#include "forecast/factors.h"

namespace furlex {

// One horse of the forecast.
struct Runner {
  std::array<float, kFactorCount> values{};  // index: Factor
  std::array<bool, kFactorCount> known{};    // false: the value is not known
  float odds = 0;                            // odds to one on offer; 0: none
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

// Each horse's factors on the field's scale (higher is better), in the
// order of `field`.
using ScaledFactors = std::array<float, kFactorCount>;
std::vector<ScaledFactors> ScaleField(const std::vector<Runner>& field);

// Σ weight × scaled factor, in factor order.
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

// The forecast of each horse of `field`, in its order.
std::vector<RunnerForecast> ForecastField(const std::vector<Runner>& field,
                                          const FactorValues& values);

}  // namespace furlex

#endif  // FURLEX_FORECAST_MODEL_H_

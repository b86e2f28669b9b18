// The factor values of the forecast: one weight for each of the eight
// factors, in a fixed order, and the overlay margin; the built-in values;
// the ranges a user may give; and the file FACTORS that keeps them.
//
// FACTORS holds one name and one value per line, so that it reads well by
// eye:
//   "RATING",0.5
//   "STRETCH",0.1
//   ...
//   "MARGIN",20
// Pairs are found by name, in any order; every name must be there exactly
// once, but for MARKET: a FACTORS written before the market was a factor
// has none, and MARKET then takes its built-in value. The margin is in per
// cent.
#ifndef FURLEX_FORECAST_FACTORS_H_
#define FURLEX_FORECAST_FACTORS_H_

#include <array>
#include <string>
#include <vector>

namespace furlex {

// The eight factors, in the order of every table and file of the forecast:
// seven elements of the horse, then the market.
enum class Factor {
  kRating,      // PASTPERF's rating (DATA); lower is better
  kStretch,     // stretch average, lengths (CHTLATE.DAT); higher is better
  kSpeed,       // speed figure (CHTPACE.DAT); higher is better
  kClass,       // class rating 1 to 10 (CHTGRADE.DAT); higher is better
  kMoney,       // times in the money (CHTPURSE.DAT); higher is better
  kJockey,      // jockey figure, 1 strongest to 8 weakest (CHTRIDER.DAT)
  kLastFinish,  // finishing position in the last race (CHTPRIOR.DAT)
  kMarket,      // the market's chance, from the odds on offer (ODDS)
};
inline constexpr int kFactorCount = 8;
// The elements: the factors put on the field's scale (model.h).
inline constexpr int kElementFactorCount = 7;

struct FactorInfo {
  const char* name;     // its name in FACTORS
  const char* meaning;  // a few words for the screens
  bool lower_is_better;
};

// Index i is the factor Factor(i).
extern const std::array<FactorInfo, kFactorCount> kFactorInfo;

inline const FactorInfo& InfoOf(Factor factor) {
  return kFactorInfo[static_cast<int>(factor)];
}

// The margin's name in FACTORS and its meaning.
inline constexpr const char* kMarginName = "MARGIN";
inline constexpr const char* kMarginMeaning = "overlay margin, per cent";

// What a user may give (RAZAVU asks within these; FACTORS must hold them).
// A weight may be negative: fitted on real races, a factor can point the
// other way from its chart (a horse coming down from a higher class wins
// less often than its class rating says).
inline constexpr float kLeastWeight = -10.0f;
inline constexpr float kMostWeight = 10.0f;
inline constexpr float kLeastMarginPercent = 0.0f;
inline constexpr float kMostMarginPercent = 100.0f;

struct FactorValues {
  std::array<float, kFactorCount> weights{};  // index: Factor
  float margin_percent = 0;                   // an overlay needs an edge of at least this, per cent

  float weight(Factor factor) const { return weights[static_cast<int>(factor)]; }
  bool operator==(const FactorValues&) const = default;
};

// The values PROGNOS uses when the race folder has no FACTORS.
FactorValues DefaultFactorValues();

// Items in FACTORS: a name and a value for each factor and the margin.
inline constexpr int kFactorsItems = 2 * (kFactorCount + 1);

// The whole content of FACTORS: one line (CR LF) per name and value.
std::string EncodeFactors(const FactorValues& values);

// The values held by the items of FACTORS, in file order. A broken file
// throws ServiceError naming it: "cannot read FACTORS: no value for SPEED",
// "... unknown name \"PACE\"", "... SPEED is not a number", "... SPEED
// given twice", "... SPEED 12 is outside 0 to 10", "... it ends after the
// name CLASS".
FactorValues DecodeFactors(const std::vector<std::string>& items);

}  // namespace furlex

#endif  // FURLEX_FORECAST_FACTORS_H_

/*
 * The factor table, the built-in values and the conversion of FactorValues to and from the items
 * of FACTORS. Encoding writes one line per table entry, then the margin. Decoding maps each name
 * to a table slot through IndexOfName, so file order does not matter. Every failure goes through
 * Broken, which puts the file's name in front of the ServiceError.
 */
#include "forecast/factors.h"

#include <optional>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/service_error.h"

namespace furlex {

// Must follow the order of the enum Factor, as InfoOf indexes by the enumerator's value; the flag
// sets the sign ScaleField gives the factor.
const std::array<FactorInfo, kFactorCount> kFactorInfo = {{
    {"RATING", "PASTPERF rating, lower better", true},
    {"STRETCH", "stretch average, lengths gained", false},
    {"SPEED", "speed figure, higher faster", false},
    {"CLASS", "class rating, 1 to 10", false},
    {"MONEY", "times in the money", false},
    {"JOCKEY", "jockey figure, 1 strongest", true},
    {"LAST", "finish in the last race", true},
    {"MARKET", "market's chance, from the odds", false},
}};

// The weights fitted on 5,089 real races of 1997 to 2003 (furlex-backtest
// --fit, bench/README). The market holds nearly all that the elements tell:
// on top of it they weigh little, and the market a little more than its
// own chances say (favourites win more often than their odds allow).
FactorValues DefaultFactorValues() {
  FactorValues values;
  values.weights = {0.001f, -0.009f, 0.002f, -0.018f, -0.001f, -0.01f, -0.011f, 1.072f};
  values.margin_percent = 20.0f;
  return values;
}

std::string EncodeFactors(const FactorValues& values) {
  std::string text;
  for (int i = 0; i < kFactorCount; ++i) {
    text += EncodeLine({std::string(kFactorInfo[i].name), values.weights[i]});
  }
  text += EncodeLine({std::string(kMarginName), values.margin_percent});
  return text;
}

namespace {

[[noreturn]] void Broken(const std::string& what) {
  throw ServiceError("cannot read FACTORS: " + what);
}

// The index of `name`: 0 to 6 the factors, kFactorCount the margin.
std::optional<int> IndexOfName(const std::string& name) {
  for (int i = 0; i < kFactorCount; ++i) {
    if (name == kFactorInfo[i].name) return i;
  }
  if (name == kMarginName) return kFactorCount;
  return std::nullopt;
}

}  // namespace

FactorValues DecodeFactors(const std::vector<std::string>& items) {
  std::array<std::optional<float>, kFactorCount + 1> found;
  for (std::size_t i = 0; i < items.size(); i += 2) {
    const std::string& name = items[i];
    const std::optional<int> index = IndexOfName(name);
    if (!index) Broken("unknown name \"" + name + "\"");
    // Checked after the name lookup, so a trailing unknown name is reported as unknown, not as a
    // cut-off file.
    if (i + 1 == items.size()) Broken("it ends after the name " + name);
    if (found[*index]) Broken(name + " given twice");
    const std::optional<float> value = WholeTextToNumber(items[i + 1]);
    if (!value) Broken(name + " is not a number");
    const bool margin = *index == kFactorCount;
    const float least = margin ? kLeastMarginPercent : kLeastWeight;
    const float most = margin ? kMostMarginPercent : kMostWeight;
    // Negated so that a NaN, which fails every comparison, is rejected too; both ends of the range
    // are allowed.
    if (!(*value >= least && *value <= most)) {
      Broken(name + " " + items[i + 1] + " is outside " + NumberToText(least) + " to " +
             NumberToText(most));
    }
    found[*index] = *value;
  }
  FactorValues values;
  for (int i = 0; i <= kFactorCount; ++i) {
    const char* name = i < kFactorCount ? kFactorInfo[i].name : kMarginName;
    // Only MARKET may be absent: it is filled from the defaults before the completeness check, and
    // any other gap reports the first missing name in table order.
    if (!found[i] && i == static_cast<int>(Factor::kMarket)) {
      found[i] = DefaultFactorValues().weight(Factor::kMarket);
    }
    if (!found[i]) Broken(std::string("no value for ") + name);
    if (i < kFactorCount) {
      values.weights[i] = *found[i];
    } else {
      values.margin_percent = *found[i];
    }
  }
  return values;
}

}  // namespace furlex

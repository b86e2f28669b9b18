// ForecastScreen: how PROGNOS shows the forecast on its 80 x 25 screen.
//
//   row 1       the title
//   row 2       the race: date, track/race/class, distance
//   row 4       the column heads
//   rows 5-10   one row per horse of the user's own, best chance first:
//               rank, slot, name, rating, win chance in % with a bar, fair
//               odds, odds on offer and "*" for an overlay; then, when the
//               race has runners the user did not type, one row for them
//               together: how many, and their chance
//   rows 12-13  when the runners are not known, that the chances are
//               among the user's horses only, and where to give them
//   rows 15-21  one row per file left out, and why
//   row 22      the weights of the seven elements in force
//   row 23      the weight of the market in force
//   row 24      what "*" means, with the margin in force
//   row 25      the key prompt
#ifndef FURLEX_PROGNOS_FORECAST_SCREEN_H_
#define FURLEX_PROGNOS_FORECAST_SCREEN_H_

#include <string>
#include <vector>

#include "console/console.h"
#include "forecast/factors.h"
#include "forecast/model.h"
#include "prognos/forecast_inputs.h"

namespace furlex {

// One horse's row.
struct ForecastRow {
  int rank = 0;  // 1 best; horses of equal chance share a rank
  int slot = 0;
  std::string name;
  float rating = 0;
  RunnerForecast forecast;
  float offered_odds = 0;  // odds to one; 0: none on offer
};

// The horses of `inputs` with their forecast, best chance first; of equal
// chances the lower slot first.
std::vector<ForecastRow> RankForecast(const ForecastInputs& inputs, const RaceForecast& forecast);

// "34.5%": the chance in per cent to one decimal.
std::string ChanceText(float chance);

// One "#" for each 2.5 % of chance, nearest; at most 20, and a chance above
// 50 % ends its full bar in ">".
std::string ChanceBar(float chance);

// Odds on offer as a handicapper writes them: a usual step of the odds line
// ("5-2", "1-9", "EVEN", "12-1"), else in halves ("13-2"), else to two
// decimals ("2.37-1"; whole from 10 up, "12-1"); "" when none are on offer,
// "9999+" beyond 9999.
std::string OfferedOddsText(float odds);

// The 80 columns of a horse's row.
std::string HorseRow(const ForecastRow& row);

// The row of the runners not typed: "the 7 others" and their chance.
std::string OthersRow(int others, float chance);

// "RATING 0.5  STRETCH 0.1  ...": the weights of the seven elements, each
// to two decimals, with fewer blanks, then without the 0 before the point,
// where the 80 columns need it.
std::string WeightsLine(const FactorValues& values);

// "MARKET 1.07: the weight of the market's chance, ...".
std::string MarketLine(const FactorValues& values);

// The key to "*", with the margin in force.
std::string OverlayKey(const FactorValues& values);

// Draws the forecast of `inputs` under `values` (rows 1 to 24).
void DrawForecast(Console& console, const ForecastInputs& inputs, const FactorValues& values);

}  // namespace furlex

#endif  // FURLEX_PROGNOS_FORECAST_SCREEN_H_

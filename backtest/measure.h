// The measure: how well each way of picking does on prepared races. One row
// per method: the forecast with the factor values in force and with the
// built-in defaults, PASTPERF's rating alone, each element alone (ranked by
// its value on the field's scale, unknown in the middle), the betting
// favourite (the shortest final odds) and a random pick (its expected
// figures, worked exactly).
//
// For each method: races; the winner picked, per cent, with two standard
// errors; the winner's mean rank (1 is the top pick); the winner in the top
// three, per cent; the mean log-loss of the winner's chance, −ln p (the
// forecast's chances, the random pick's 1 / n, the market's 1 / odds made
// to add up to 1; none for the rating and the elements); and the return,
// per cent of the stakes, of one unit on the top pick of every race and on
// every overlay, paid at the final odds. A bet on a runner whose final
// odds the history does not give is not made; with none made, the return
// is empty. The favourite is the shortest final odds, or, where a race's
// final odds are not all given, the shortest odds on offer.
//
// Measured with `typed` horses (above 0), the forecast and defaults rows
// price each race as PROGNOS does for a user who typed them (typed_race.h):
// the typed horses have their chances, and each other runner 1 / m of the
// others' chance, for the rank, the top three and the log-loss; only a
// typed horse is picked or is an overlay. The forecast row then gives the
// mean over the races of the typed horses' chance together, and the share
// of races that a typed horse won.
//
// Ties share: k horses level at the top each take 1 / k of the pick and of
// its stake; tied horses share their places for the rank and the top
// three. A dead heat's k winners each count 1 / k of a winner, and a bet on
// one of them returns 1 / k of its odds (the dead-heat rule).
#ifndef FURLEX_BACKTEST_MEASURE_H_
#define FURLEX_BACKTEST_MEASURE_H_

#include <optional>
#include <string>
#include <vector>

#include "backtest/prepared_race.h"
#include "forecast/factors.h"

namespace furlex {

struct MethodRow {
  std::string name;
  int races = 0;
  double win_pct = 0;
  double win_pct_2se = 0;
  double mean_rank = 0;
  double top3_pct = 0;
  std::optional<double> logloss;
  std::optional<double> roi_top;  // per cent
  std::optional<double> roi_overlay;
  int overlay_bets = 0;
  std::optional<double> typed_chance_pct;
  std::optional<double> typed_win_pct;
};

std::vector<MethodRow> Measure(const std::vector<PreparedRace>& races, const FactorValues& values,
                               const FactorValues& defaults, int typed = 0);

// The mean over the races whose final odds are all given of what the
// market's chances add up to, Σ 1 / decimal odds (the track's take
// included); 0 with no such race.
double MeanMarketSum(const std::vector<PreparedRace>& races);

// The table for people, and the CSV with the header
// method,races,win_pct,mean_rank,top3_pct,logloss,roi_top,roi_overlay
// and, measured with typed horses, ,typed_chance_pct,typed_win_pct.
std::string FormatTable(const std::vector<MethodRow>& rows);
std::string FormatCsv(const std::vector<MethodRow>& rows, bool typed = false);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_MEASURE_H_

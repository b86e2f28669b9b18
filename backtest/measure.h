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
// every overlay, paid at the final odds.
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

#include "backtest/race_inputs.h"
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
  double roi_top = 0;  // per cent
  std::optional<double> roi_overlay;
  int overlay_bets = 0;
};

std::vector<MethodRow> Measure(const std::vector<PreparedRace>& races, const FactorValues& values,
                               const FactorValues& defaults);

// The table for people, and the CSV with the header
// method,races,win_pct,mean_rank,top3_pct,logloss,roi_top,roi_overlay.
std::string FormatTable(const std::vector<MethodRow>& rows);
std::string FormatCsv(const std::vector<MethodRow>& rows);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_MEASURE_H_

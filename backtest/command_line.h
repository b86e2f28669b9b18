// The command line of furlex-backtest:
//   furlex-backtest HISTORY.csv --fit FROM TO
//     the factor values fitted on the races FROM to TO, in the layout of
//     FACTORS (the margin is the built-in one); how the fit went on the
//     error stream
//   furlex-backtest HISTORY.csv --measure FROM TO [--factors FILE] [--csv]
//     the measured table of the races FROM to TO, with the factor values of
//     FILE (a FACTORS file) or else the built-in defaults; --csv for CSV
// Dates are YYYY-MM-DD, both ends included. Rows after TO are not read.
#ifndef FURLEX_BACKTEST_COMMAND_LINE_H_
#define FURLEX_BACKTEST_COMMAND_LINE_H_

#include <ostream>
#include <string>
#include <vector>

#include "forecast/factors.h"

namespace furlex {

// Runs the command `args` (without the program name); the exit status.
int RunBacktest(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The fitted weights as FactorValues: each rounded to three decimals, the
// margin the built-in one.
FactorValues FittedValues(const std::array<double, kFactorCount>& weights);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_COMMAND_LINE_H_

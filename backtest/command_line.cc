/*
 * Parses furlex-backtest's arguments into a Command, then runs one of two paths. With --fit, it
 * loads the history up to TO, turns each prepared race from FROM to TO into a FitRace, fits the
 * weights, and writes them as FACTORS text on `out`. With --measure, it loads factor values from a
 * file or the defaults, prepares the same range, and writes the measured rows as a table or as
 * CSV. An argument error exits with 2 and the usage text, and a ServiceError exits with 1 and its
 * message.
 */
#include "backtest/command_line.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "backtest/fit.h"
#include "backtest/history.h"
#include "backtest/measure.h"
#include "backtest/prepared_race.h"
#include "console/line_format.h"
#include "console/number_text.h"
#include "console/service_error.h"

namespace furlex {
namespace {

// Printed on `out` for a lone --help, and on `err` after each argument error.
constexpr const char* kUsage =
    "usage: furlex-backtest HISTORY.csv --fit FROM TO [--typed N]\n"
    "       furlex-backtest HISTORY.csv --measure FROM TO [--factors FILE] [--typed N] [--csv]\n"
    "Dates are YYYY-MM-DD, both ends included. The history is a race history in\n"
    "FURLEX's race-history format (docs/race-history.md). --typed N prices each\n"
    "race as a user who typed its N runners with the shortest odds on offer.\n";

// Filled only by ParseCommand; `factors` and `csv` can be set only under --measure.
struct Command {
  std::string history;
  bool fit = false;
  std::string from;
  std::string to;
  std::string factors;  // empty: the built-in defaults
  bool csv = false;
  int typed = 0;  // 0: every runner typed
};

// The command of `args`, or an error text.
bool ParseCommand(const std::vector<std::string>& args, Command* command, std::string* error) {
  // The four positional arguments come first (history, mode, FROM, TO), and options follow them.
  if (args.size() < 4) {
    *error = "too few arguments";
    return false;
  }
  command->history = args[0];
  if (args[1] != "--fit" && args[1] != "--measure") {
    *error = "the second argument is --fit or --measure, not " + args[1];
    return false;
  }
  command->fit = args[1] == "--fit";
  command->from = args[2];
  command->to = args[3];
  for (const std::string* date : {&command->from, &command->to}) {
    if (!IsHistoryDate(*date)) {
      *error = "\"" + *date + "\" is not a date YYYY-MM-DD";
      return false;
    }
  }
  // Both dates have already passed the YYYY-MM-DD check, so string order is calendar order; FROM
  // equal to TO is allowed and covers one day.
  if (command->from > command->to) {
    *error = "FROM " + command->from + " is after TO " + command->to;
    return false;
  }
  // Under --fit, --csv and --factors fall through to "unexpected argument", as does a --factors or
  // --typed with nothing after it.
  for (std::size_t i = 4; i < args.size(); ++i) {
    if (!command->fit && args[i] == "--csv") {
      command->csv = true;
    } else if (!command->fit && args[i] == "--factors" && i + 1 < args.size()) {
      command->factors = args[++i];
    } else if (args[i] == "--typed" && i + 1 < args.size()) {
      const std::optional<float> typed = WholeTextToNumber(args[++i]);
      // The text is read as a number and then checked to be whole: "12" gives 12, while "3.5", "0"
      // and "100" are refused.
      if (!typed || *typed < 1 || *typed > 99 || *typed != std::floor(*typed)) {
        *error = "--typed takes a whole number of horses from 1 to 99, not " + args[i];
        return false;
      }
      command->typed = static_cast<int>(*typed);
    } else {
      *error = "unexpected argument " + args[i];
      return false;
    }
  }
  return true;
}

std::vector<Race> LoadHistory(const Command& command) {
  std::ifstream in(command.history, std::ios::binary);
  if (!in) throw ServiceError("cannot open " + command.history);
  // Passing TO makes ReadHistory skip rows dated after it; rows before FROM are still read, and
  // FROM goes to PrepareRaces afterwards.
  return ReadHistory(in, command.history, command.to);
}

FactorValues LoadFactors(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ServiceError("cannot open FACTORS file " + path);
  // The whole file is read into memory before its items are split.
  StringSource source(std::string(std::istreambuf_iterator<char>(in), {}));
  ItemReader reader(source);
  std::vector<std::string> items;
  std::string item;
  while (reader.Next(&item) && items.size() <= kFactorsItems) items.push_back(item);
  return DecodeFactors(items);
}

int Fit(const Command& command, std::ostream& out, std::ostream& err) {
  const std::vector<Race> races = LoadHistory(command);
  std::vector<FitRace> fit_races;
  for (const PreparedRace& race : PrepareRaces(races, command.from, command.to)) {
    fit_races.push_back(FitRaceOf(race, command.typed));
  }
  const FitResult result = FitWeights(fit_races);
  // The all-zero log-likelihood is printed as a baseline; all statistics go to `err`, so `out`
  // holds only the FACTORS text.
  err << "fitted on " << result.races << " races from " << command.from << " to " << command.to
      << ": log-likelihood " << result.log_likelihood
      << " (all weights 0: " << LogLikelihood(fit_races, Weights{}) << "), " << result.iterations
      << " Newton steps" << (result.converged ? "" : ", NOT converged") << "\n";
  out << EncodeFactors(FittedValues(result.weights));
  // The values are written even when the fit did not converge, and exit status 1 flags that case.
  return result.converged ? 0 : 1;
}

int MeasureRange(const Command& command, std::ostream& out) {
  // Factors load before the history, so a broken FACTORS file fails before the history is read.
  const FactorValues values =
      command.factors.empty() ? DefaultFactorValues() : LoadFactors(command.factors);
  const std::vector<Race> races = LoadHistory(command);
  const std::vector<PreparedRace> prepared = PrepareRaces(races, command.from, command.to);
  const std::vector<MethodRow> rows =
      Measure(prepared, values, DefaultFactorValues(), command.typed);
  if (command.csv) {
    // The CSV is written alone, without the heading line or the market-sum line.
    out << FormatCsv(rows, command.typed > 0);
    return 0;
  }
  out << "races from " << command.from << " to " << command.to
      << "; forecast: " << (command.factors.empty() ? "the built-in defaults" : command.factors);
  if (command.typed > 0) out << "; priced as typed: the " << command.typed << " shortest odds";
  out << "\n";
  out << FormatTable(rows);
  const double market_sum = MeanMarketSum(prepared);
  // The market-sum line is omitted when MeanMarketSum is not positive.
  if (market_sum > 0) {
    out << "the market's chances, 1 / final odds, add up to " << std::fixed << std::setprecision(3)
        << market_sum << " a race on the mean (built in: " << kMarketTake << ")\n";
  }
  return 0;
}

}  // namespace

FactorValues FittedValues(const std::array<double, kFactorCount>& weights) {
  FactorValues values = DefaultFactorValues();
  for (int f = 0; f < kFactorCount; ++f) {
    // A weight of 0.12349 becomes 123.49, rounds to 123, and ends as 0.123; the margin keeps its
    // value from DefaultFactorValues.
    values.weights[f] = static_cast<float>(std::round(weights[f] * 1000) / 1000);
  }
  return values;
}

int RunBacktest(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Only a lone --help or -h prints the usage with exit status 0.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  Command command;
  std::string error;
  if (!ParseCommand(args, &command, &error)) {
    err << "furlex-backtest: " << error << "\n" << kUsage;
    return 2;
  }
  // Only ServiceError is caught here; any other exception propagates.
  try {
    return command.fit ? Fit(command, out, err) : MeasureRange(command, out);
  } catch (const ServiceError& failure) {
    err << "furlex-backtest: " << failure.what() << "\n";
    return 1;
  }
}

}  // namespace furlex

/*
 * Runs one soak session from a single seed. The seed folder, first program, key budget and run
 * bound are drawn in that order from one generator, which the answers and keyboard then share, so
 * a seed replays the same session. The chain runs against the random keyboard and a watched
 * folder, and its ending is sorted into an expected kind or a finding.
 */
#include "soak/session.h"

#include <random>
#include <set>
#include <utility>

#include "console/chain.h"
#include "furlex/program_table.h"
#include "soak/random_keyboard.h"
#include "soak/seed_folder.h"
#include "soak/watched_folder.h"

namespace furlex::soak {
namespace {

constexpr char kEndOfInput[] = "cannot read the keyboard: end of input";

// The hand-overs out of the system, by the program that makes them.
const std::set<std::pair<std::string, std::string>> kOutsideHandOvers = {
    {"PASTPERF", "DARAVIVA"}, {"TOOLDESK", "DARAVIVA"}, {"TOOLDESK", "DBPOST"},
    {"TOOLDESK", "PROGNOS"},  {"TOOLDESK", "RAZAVU"},
};

// An error is expected only when it matches this session's own setup: end of input after the
// budget ran out, a "cannot ..." report naming the file the seed damaged, or PASTPERF refusing an
// out-of-range AVERAGES.TXT when the seed wrote one.
SessionEnd JudgeEnding(const ChainEnd& end, const SeedFolder& seed, const RandomKeyboard& keyboard,
                       int most_runs) {
  const Ending& ending = end.ending;
  switch (ending.kind) {
    case Ending::kError:
      if (ending.detail == kEndOfInput && keyboard.input_ended()) return SessionEnd::kEndOfInput;
      if (!seed.damaged.empty() && ending.detail.rfind("cannot ", 0) == 0 &&
          ending.detail.find(seed.damaged) != std::string::npos) {
        return SessionEnd::kFileReport;
      }
      if (seed.overflowing_database && end.program == "PASTPERF" &&
          ending.detail.rfind("cannot read AVERAGES.TXT: ", 0) == 0 &&
          ending.detail.find(" is out of range") != std::string::npos) {
        return SessionEnd::kUnwritable;
      }
      return SessionEnd::kFinding;
    case Ending::kQuit:
      // TOOLDESK's "5"; PASTPERF's end when no horse is rated.
      return end.program == "TOOLDESK" || end.program == "PASTPERF" ? SessionEnd::kQuit
                                                                    : SessionEnd::kFinding;
    case Ending::kHandOver:
      // A hand-over to a system program is expected only when the chain stopped at its run bound,
      // with runs equal to most_runs. A hand-over out of the system must come from a listed
      // program pair.
      if (FindInTable(SystemPrograms(), ending.detail)) {
        return end.runs == most_runs ? SessionEnd::kRunBound : SessionEnd::kFinding;
      }
      return kOutsideHandOvers.count({end.program, ending.detail}) != 0 ? SessionEnd::kOutside
                                                                        : SessionEnd::kFinding;
  }
  return SessionEnd::kFinding;
}

std::string Describe(const Ending& ending) {
  switch (ending.kind) {
    case Ending::kError:
      return "error report \"" + ending.detail + "\"";
    case Ending::kQuit:
      return "quit";
    case Ending::kHandOver:
      break;
  }
  return "hand-over to " + ending.detail;
}

}  // namespace

const char* SessionEndName(SessionEnd end) {
  static constexpr const char* kNames[kSessionEnds] = {
      "end of input", "report on the damaged file",  "a database value out of range refused",
      "quit",         "hand-over out of the system", "bound on programs run",
      "finding"};
  return kNames[static_cast<int>(end)];
}

SessionResult RunSession(std::uint64_t seed_value, const SessionLimits& limits) {
  std::mt19937_64 random(seed_value);
  SessionResult result;
  const SeedFolder seed = MakeSeedFolder(random);
  const ProgramTable& programs = SystemPrograms();
  result.first =
      programs[std::uniform_int_distribution<std::size_t>(0, programs.size() - 1)(random)].name;
  // The budget may be 0, so some sessions reach end of input at their first key wait.
  const long budget = std::uniform_int_distribution<long>(0, limits.most_keys)(random);
  const int most_runs = std::uniform_int_distribution<int>(1, limits.most_runs)(random);

  WatchedFolder folder(seed.files, DeriveRatingBounds(seed.database_values), result.findings);
  Answers answers(random, seed.names);
  RandomKeyboard keyboard(random, answers, budget);
  try {
    const ChainEnd end = RunChain(result.first, programs, keyboard, folder, most_runs);
    result.runs = end.runs;
    result.last = end.program;
    result.ending = Describe(end.ending);
    result.end = JudgeEnding(end, seed, keyboard, most_runs);
    if (result.end == SessionEnd::kFinding) {
      result.findings.push_back(end.program + " ended with " + result.ending);
    }
  } catch (const IgnoredInput& loop) {
    // Too many idle steps in a row; result.end keeps its default kFinding, as it does in the catch
    // below.
    result.findings.push_back(std::string("a program ran on: ") + loop.what());
  } catch (const std::exception& error) {
    result.findings.push_back(std::string("an exception escaped the programs: ") + error.what());
  }
  // Runs after either catch too, so the folder's closing checks happen for every session before
  // the findings are weighed.
  folder.End();
  result.keys = keyboard.keys();
  result.writes = folder.writes();
  result.asked = keyboard.asked();
  // Any finding, from the folder or a caught exception, overrides the judged ending.
  if (!result.findings.empty()) result.end = SessionEnd::kFinding;
  return result;
}

}  // namespace furlex::soak

// Chain: running the system from one program to the next.
//
// The ten programs of the system hand over to one another inside one
// process (no flicker, no start-up between screens); each run gets a fresh
// Console, so only the files pass. A hand-over to a program outside the
// system ends the chain; the caller then starts that program by exec.
#ifndef FURLEX_CONSOLE_CHAIN_H_
#define FURLEX_CONSOLE_CHAIN_H_

#include <optional>
#include <string>
#include <vector>

#include "console/program.h"

namespace furlex {

struct ProgramEntry {
  const char* name;
  ProgramFunction run;
};

// The ten programs, by name.
using ProgramTable = std::vector<ProgramEntry>;

std::optional<ProgramFunction> FindInTable(const ProgramTable& table, const std::string& name);

struct ChainEnd {
  std::string program;  // the program that ended the chain
  Ending ending;        // a quit, an error, or a hand-over out of the system
  int runs = 0;         // programs run, the last included
};

// Runs from `first` until a program quits, fails or hands over to a
// program outside `table`; at most `max_runs` programs (then the chain
// ends as it stands, with the last hand-over as its ending). `running`,
// when given, names the program that runs, so that a failure escaping it
// as an exception can still be reported under its name.
ChainEnd RunChain(const std::string& first, const ProgramTable& table, Frontend& frontend,
                  RaceFolder& folder, int max_runs = -1, std::string* running = nullptr);

// Where an outside program is looked for, in this order: the directory of
// the running program, each absolute directory of PATH (an empty or
// relative entry would name the race folder, and is passed over), then the
// directory of FURLEX's programs for the outside names (libexec/furlex).
// The race folder (the current directory) is passed
// over under any name. Returns the first executable file found.
std::optional<std::string> FindOutsideProgram(const std::string& name,
                                              const std::string& own_directory,
                                              const std::string& path_variable,
                                              const std::string& companion_directory);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_CHAIN_H_

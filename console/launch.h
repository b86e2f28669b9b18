// Launch: the process around the chain — command-line arguments, the real
// terminal, the race folder (the current directory), the exit status, and
// the exec of a program outside the system.
//
// Exit statuses: 0 after a quit, 1 after an error report, 2 after a refused
// argument; after an exec, whatever the started program returns.
#ifndef FURLEX_CONSOLE_LAUNCH_H_
#define FURLEX_CONSOLE_LAUNCH_H_

#include "console/chain.h"

namespace furlex {

// What a binary is, for its --help text and for where a hand-over out of
// its table looks for the program to start.
enum class LaunchKind {
  // One of the ten programs, in bin/: its own directory, then PATH, then
  // the stand-ins in <own>/../libexec/furlex.
  kSystem,
  // A stand-in for a program outside the system, in libexec/furlex/: the
  // ten programs' directory <own>/../../bin first (a real outside program
  // may stand beside them), then PATH, then its own directory. So a real
  // program of the name is always started before a stand-in.
  kStandIn,
  // A program that FURLEX ships for a name outside the ten (DARAVIVA,
  // DBPOST, PROGNOS, RAZAVU), in libexec/furlex/: found, and finding
  // others, as a stand-in is; its --help tells what it does (`about`).
  kCompanion,
};

int Launch(const char* program, const ProgramTable& table, int argc, char** argv,
           LaunchKind kind = LaunchKind::kSystem, const char* about = nullptr);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_LAUNCH_H_

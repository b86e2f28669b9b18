// Launch: the process around the chain — command-line arguments, the real
// terminal, the race folder (the current directory), the exit status, and
// the exec of a program outside the system.
//
// Exit statuses: 0 after a quit, 1 after an error report, 2 after a refused
// argument; after an exec, whatever the started program returns.
#ifndef FURLEX_CONSOLE_LAUNCH_H_
#define FURLEX_CONSOLE_LAUNCH_H_

#include <string>

#include "console/chain.h"

namespace furlex {

// What a binary is, for its --help text and for where a hand-over out of
// its table looks for the program to start.
enum class LaunchKind {
  // One of the ten programs, in bin/: its own directory, then PATH, then
  // <own>/../libexec/furlex, where FURLEX's programs for the outside names
  // stand.
  kSystem,
  // A program that FURLEX ships for a name outside the ten (DARAVIVA,
  // DBPOST, PROGNOS, RAZAVU), in libexec/furlex/: it looks in the ten
  // programs' directory <own>/../../bin first (a program of an outside name
  // of the user's own may stand beside them), then PATH, then its own
  // directory, so a user's own program of a name always comes before
  // FURLEX's; its --help says so.
  kCompanion,
};

// What the report of a race folder that lacks files adds: how a race folder
// is prepared from where this program runs. Installed (the script in
// <own>/../share/furlex), the installed script and kit; in the build tree,
// the script and kit of `source_tree` (the checkout it was built from) and
// make run; else a pointer to the manual. "." names the folder at hand.
std::string PrepareFolderAdvice(const std::string& own_directory, const std::string& source_tree);
// The same advice for the running program, from where it runs and the
// checkout it was built from: for a program that reports an unprepared
// folder itself, outside Launch.
std::string PrepareFolderAdviceHere();

int Launch(const char* program, const ProgramTable& table, int argc, char** argv,
           LaunchKind kind = LaunchKind::kSystem);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_LAUNCH_H_

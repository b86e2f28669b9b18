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

int Launch(const char* program, const ProgramTable& table, int argc, char** argv);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_LAUNCH_H_

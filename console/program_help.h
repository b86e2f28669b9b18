// Program help: what each program says of itself to --help (and -h): what
// it does, the files it reads and writes, where it hands over, and where a
// race begins. One table for the ten programs of FURLEX, the four it
// hands over to outside its loop (DARAVIVA, DBPOST, PROGNOS, RAZAVU), and
// CARDLOAD, which loads a race from a past-performance file.
#ifndef FURLEX_CONSOLE_PROGRAM_HELP_H_
#define FURLEX_CONSOLE_PROGRAM_HELP_H_

#include <optional>
#include <string>
#include <string_view>

namespace furlex {

struct ProgramHelp {
  const char* name;
  const char* does;        // one or more lines, each ended by "\n"
  const char* reads;       // files, in the order they are read
  const char* writes;      // files, or "nothing"
  const char* hands_over;  // the programs it goes on to, or its quit
  // The usage lines of a program that takes arguments ("" for none), each
  // ended by "\n"; nullptr for a program that takes none.
  const char* usage = nullptr;
};

// The entry of `program`, or nothing for a name not in the table.
const ProgramHelp* FindProgramHelp(std::string_view program);

// The whole --help text of `program`: a usage line, the entry and the
// note on where a race begins; nothing for a name not in the table.
std::optional<std::string> HelpText(std::string_view program);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_PROGRAM_HELP_H_

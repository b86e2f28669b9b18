// The command line of CARDLOAD:
//   CARDLOAD FILE                          the screen: pick a race, then horses
//   CARDLOAD FILE --race N [--horses P,P]  no screen: race N, the horses of
//                                          program numbers P (at most five;
//                                          without --horses, those the screen
//                                          offers on Enter)
//   CARDLOAD FILE... --history OUT.csv     the past races of the files' horses
//                                          in the race-history layout
//   CARDLOAD --help | -h | --version
#ifndef FURLEX_CARDLOAD_COMMAND_LINE_H_
#define FURLEX_CARDLOAD_COMMAND_LINE_H_

#include <string>
#include <variant>
#include <vector>

namespace furlex {

// The usage line that follows a refusal (--help gives the whole usage).
inline constexpr char kCardloadUsageLine[] =
    "Usage: CARDLOAD FILE [--race N [--horses P,P,...]] | FILE... --history OUT.csv";

struct CardloadCommand {
  enum Kind { kHelp, kVersion, kScreen, kRace, kHistory };
  Kind kind = kScreen;
  std::vector<std::string> files;
  int race = 0;                     // kRace
  std::vector<std::string> horses;  // kRace: program numbers; none: the default pick
  std::string history_file;         // kHistory
  bool operator==(const CardloadCommand&) const = default;
};

// The command of `args` (the program's name left out), or the reason it is
// refused, one line naming the argument refused in quotes.
std::variant<CardloadCommand, std::string> ParseCardloadCommand(
    const std::vector<std::string>& args);

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_COMMAND_LINE_H_

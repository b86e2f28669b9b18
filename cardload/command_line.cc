/*
 * Parses CARDLOAD's arguments into a CardloadCommand, or into a one-line refusal that quotes the
 * argument at fault. --help, -h and --version must stand alone. --race, --horses and --history
 * each consume the argument after them and may come in any order among the file names. After the
 * loop, the options given decide the kind: --history allows many files but no --race or --horses;
 * otherwise one file gives the race or the screen form.
 */
#include "cardload/command_line.h"

#include "cardload/race_load.h"

namespace furlex {
namespace {

constexpr int kMostRaceNumber = 99;

std::optional<int> RaceNumberOf(const std::string& text) {
  // Only one or two digits are accepted. A sign or a space is refused, "03" gives 3, and "0" or
  // "00" fails the range check below.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > kMostRaceNumber) return std::nullopt;
  return number;
}

// Splits at every comma and keeps empty pieces, so "1,,2" yields an empty one for the caller to
// refuse. On the last piece, comma is npos, and substr takes the rest of the list.
std::vector<std::string> SplitPrograms(const std::string& list) {
  std::vector<std::string> programs;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    programs.push_back(list.substr(start, comma - start));
    if (comma == std::string::npos) return programs;
    start = comma + 1;
  }
}

std::string Quoted(const std::string& argument) {
  return "\"" + argument + "\"";
}

}  // namespace

std::variant<CardloadCommand, std::string> ParseCardloadCommand(
    const std::vector<std::string>& args) {
  CardloadCommand command;
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    command.kind = CardloadCommand::kHelp;
    return command;
  }
  if (args.size() == 1 && args[0] == "--version") {
    command.kind = CardloadCommand::kVersion;
    return command;
  }
  // A lone --help, -h or --version has already returned, so args has at least two entries here and
  // args[1] exists.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "--version")) {
    return args[0] + " takes no argument after it: " + Quoted(args[1]);
  }
  bool race_given = false;
  bool horses_given = false;
  bool history_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // True whenever another argument follows, even an option, so "--race --horses" tries
    // "--horses" as the race number and refuses it.
    const bool has_value = i + 1 < args.size();
    if (arg == "--race") {
      const std::optional<int> race = has_value ? RaceNumberOf(args[i + 1]) : std::nullopt;
      if (!race) {
        return "--race takes a race number, 1 to 99" +
               (has_value ? ", not " + Quoted(args[i + 1]) : std::string());
      }
      command.race = *race;
      race_given = true;
      ++i;
    } else if (arg == "--horses") {
      if (!has_value) return "--horses takes program numbers: --horses 1,4,7";
      command.horses = SplitPrograms(args[i + 1]);
      for (const std::string& program : command.horses) {
        if (program.empty()) {
          return "--horses takes program numbers: --horses 1,4,7, not " + Quoted(args[i + 1]);
        }
      }
      if (std::ssize(command.horses) > kMostPicked) return "--horses takes at most five horses";
      horses_given = true;
      ++i;
    } else if (arg == "--history") {
      if (!has_value) return "--history takes the file to write: --history OUT.csv";
      command.history_file = args[i + 1];
      history_given = true;
      ++i;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown argument " + Quoted(arg);
    } else {
      command.files.push_back(arg);
    }
  }
  if (command.files.empty()) return "no past-performance file given";
  // Checked before the file count, so --history accepts any number of files.
  if (history_given) {
    if (race_given || horses_given) return "--history takes no --race or --horses";
    command.kind = CardloadCommand::kHistory;
    return command;
  }
  if (command.files.size() > 1) return "one past-performance file at a time, but with --history";
  // --race without --horses is still the race form; its horses are then the default pick.
  if (horses_given && !race_given) return "--horses needs --race";
  command.kind = race_given ? CardloadCommand::kRace : CardloadCommand::kScreen;
  return command;
}

}  // namespace furlex

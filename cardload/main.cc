// CARDLOAD: a race of the day's past-performance file loaded into the race
// folder; on the screen, then on through the system from TOOLDESK, or with
// no screen (--race), or the file's past races as a race history.
#include <cstdio>
#include <exception>
#include <ext/stdio_filebuf.h>
#include <ios>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cardload/card_screen.h"
#include "cardload/command_line.h"
#include "cardload/headless.h"
#include "console/launch.h"
#include "console/race_folder.h"
#include "furlex/program_table.h"

namespace {

// The standard output and error as C++ streams, made only where something is
// printed: std::cout and std::cerr would set up the streams' locale at every
// start, the screen run's included, a fifth of its start-up.
struct StandardStreams {
  StandardStreams() { error << std::unitbuf; }
  __gnu_cxx::stdio_filebuf<char> out_buffer{stdout, std::ios::out};
  __gnu_cxx::stdio_filebuf<char> error_buffer{stderr, std::ios::out};
  std::ostream out{&out_buffer};
  std::ostream error{&error_buffer};
};

// The card of the screen run, read before the screen starts: a program of
// the table is a function of the services alone.
const furlex::Card* screen_card = nullptr;

furlex::Ending RunScreenCard(furlex::Services& services) {
  return furlex::RunCardScreen(services, *screen_card);
}

int RunCardload(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = furlex::ParseCardloadCommand(args);
  if (const auto* refusal = std::get_if<std::string>(&parsed)) {
    StandardStreams streams;
    furlex::ReportFault(streams.error, *refusal);
    streams.error << furlex::kCardloadUsageLine << "\n";
    return 2;
  }
  const furlex::CardloadCommand& command = std::get<furlex::CardloadCommand>(parsed);
  furlex::ProgramTable table = furlex::SystemPrograms();
  table.push_back({"CARDLOAD", RunScreenCard});
  switch (command.kind) {
    case furlex::CardloadCommand::kHelp:
    case furlex::CardloadCommand::kVersion:
      return furlex::Launch("CARDLOAD", table, argc, argv);
    case furlex::CardloadCommand::kRace: {
      StandardStreams streams;
      furlex::DirectoryFolder folder;
      return furlex::RunRaceCommand(command, folder, streams.out, streams.error,
                                    furlex::PrepareFolderAdviceHere());
    }
    case furlex::CardloadCommand::kHistory: {
      StandardStreams streams;
      return furlex::RunHistoryCommand(command, streams.out, streams.error);
    }
    case furlex::CardloadCommand::kScreen:
      break;
  }
  furlex::Card card;
  try {
    card = furlex::LoadCard(command.files.front());
  } catch (const furlex::ServiceError& error) {
    StandardStreams streams;
    furlex::ReportFault(streams.error, error.what());
    return 1;
  }
  screen_card = &card;
  char* only_name[] = {argv[0], nullptr};
  return furlex::Launch("CARDLOAD", table, 1, only_name);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return RunCardload(argc, argv);
  } catch (const std::exception& error) {
    // A failure that no service reported (memory running out, say).
    StandardStreams streams;
    furlex::ReportFault(streams.error, std::string("internal error: ") + error.what());
    return 1;
  }
}

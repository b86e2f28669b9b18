#include "console/launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "console/terminal_frontend.h"

#ifndef FURLEX_VERSION
#define FURLEX_VERSION "0"
#endif

namespace furlex {
namespace {

std::string OwnDirectory() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string own(path, static_cast<std::size_t>(n));
  return own.substr(0, own.rfind('/'));
}

// Arguments: none runs the program; --help and --version answer and exit.
// Returns the exit status when the program is not to run.
std::optional<int> HandleArguments(const char* program, LaunchKind kind, const char* about,
                                   int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  const std::string argument = argv[1];
  if (argc == 2 && argument == "--help" && kind == LaunchKind::kSystem) {
    std::printf(
        "Usage: %s\n"
        "%s is one of the ten programs of FURLEX, a handicapping aid for one\n"
        "thoroughbred race at a time. Run it with no arguments in a race folder\n"
        "(the files DISPLAY, NAMES, ... of one race); see furlex(7).\n",
        program, program);
    return 0;
  }
  if (argc == 2 && argument == "--help" && kind == LaunchKind::kCompanion) {
    std::printf(
        "Usage: %s\n"
        "%s"
        "FURLEX ships this %s. A %s of your own, placed beside the ten\n"
        "FURLEX programs or on PATH, is started instead. Run it with no\n"
        "arguments in a race folder; see furlex(7).\n",
        program, about != nullptr ? about : "", program, program);
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    std::printf("%s (FURLEX) %s\n", program, FURLEX_VERSION);
    return 0;
  }
  std::fprintf(stderr, "Usage: %s   (no arguments; --help, --version)\n", program);
  return 2;
}

}  // namespace

int Launch(const char* program, const ProgramTable& table, int argc, char** argv, LaunchKind kind,
           const char* about) {
  if (const std::optional<int> status = HandleArguments(program, kind, about, argc, argv)) {
    return *status;
  }
  TerminalFrontend::InstallSignalRestore();
  TerminalFrontend terminal(STDIN_FILENO, STDOUT_FILENO);
  DirectoryFolder folder;
  std::string running = program;
  ChainEnd end;
  try {
    end = RunChain(program, table, terminal, folder, -1, &running);
  } catch (const std::exception& error) {
    // A failure that no service reported (memory running out, say): the
    // terminal still goes back as it was found, and the user is told.
    terminal.Restore(TerminalFrontend::Leave::kClearScreen);
    std::fprintf(stderr, "%s: internal error: %s\n", running.c_str(), error.what());
    return 1;
  }
  switch (end.ending.kind) {
    case Ending::kQuit:
      terminal.Restore(TerminalFrontend::Leave::kClearScreen);
      return 0;
    case Ending::kError:
      terminal.Restore(TerminalFrontend::Leave::kClearScreen);
      std::fprintf(stderr, "%s: %s\n", end.program.c_str(), end.ending.detail.c_str());
      return 1;
    case Ending::kHandOver:
      break;
  }
  const std::string& target = end.ending.detail;
  const std::string own = OwnDirectory();
  const char* path = std::getenv("PATH");
  std::optional<std::string> found;
  if (kind == LaunchKind::kSystem) {
    found = FindOutsideProgram(target, own, path ? path : "",
                               own.empty() ? "" : own + "/../libexec/furlex");
  } else {
    found =
        FindOutsideProgram(target, own.empty() ? "" : own + "/../../bin", path ? path : "", own);
  }
  if (!found) {
    // Reported like every other failure: on a cleared screen.
    terminal.Restore(TerminalFrontend::Leave::kClearScreen);
    std::fprintf(stderr, "%s: cannot start %s: not found\n", end.program.c_str(), target.c_str());
    return 1;
  }
  // The started program finds the terminal as it was; it draws its own
  // screen.
  terminal.Restore(TerminalFrontend::Leave::kKeepScreen);
  std::fflush(nullptr);
  char* const exec_argv[] = {const_cast<char*>(target.c_str()), nullptr};
  ::execv(found->c_str(), exec_argv);
  std::fprintf(stderr, "%s: cannot start %s: %s\n", end.program.c_str(), target.c_str(),
               std::strerror(errno));
  return 1;
}

}  // namespace furlex

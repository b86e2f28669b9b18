#include "console/launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "console/program_help.h"
#include "console/screen.h"
#include "console/terminal_frontend.h"

#ifndef FURLEX_VERSION
#define FURLEX_VERSION "0"
#endif
#ifndef FURLEX_SOURCE_TREE
#define FURLEX_SOURCE_TREE ""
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

bool IsFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Writes "PROGRAM: report" as one line on standard error. A report may
// quote a file's text, so every byte that is not printable shows as "?",
// as on the screens: nothing in a file can drive the terminal or break the
// line.
void Report(const std::string& program, const std::string& report) {
  std::string line = program + ": " + report;
  for (char& c : line) c = ShownCharacter(c);
  line += '\n';
  std::fputs(line.c_str(), stderr);
}

// `path` as a shell word: as it stands when it holds nothing the shell
// would take apart, else in single quotes.
std::string ShellWord(const std::string& path) {
  if (path.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                             "_-+./") == std::string::npos) {
    return path;
  }
  std::string quoted = "'";
  for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A command-line argument as a report quotes it: on one line, each byte
// that is not printable ASCII shown as "?" (as the screens show it), so
// that it cannot drive the terminal, and a long one cut.
std::string QuotedArgument(const std::string& argument) {
  constexpr std::size_t kLongest = 40;
  std::string shown;
  for (const char c : argument.substr(0, kLongest)) shown += c >= ' ' && c <= '~' ? c : '?';
  return "\"" + shown + (argument.size() > kLongest ? "...\"" : "\"");
}

// Arguments: none runs the program; --help (or -h) and --version answer
// and exit. Returns the exit status when the program is not to run.
std::optional<int> HandleArguments(const char* program, LaunchKind kind, int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  const std::string argument = argv[1];
  if (argc == 2 && (argument == "--help" || argument == "-h")) {
    const std::optional<std::string> help = HelpText(program);
    std::fputs(help ? help->c_str() : "", stdout);
    if (!help) std::printf("Usage: %s\nA program of FURLEX; see furlex(7).\n", program);
    if (kind == LaunchKind::kCompanion) {
      std::printf(
          "\n"
          "FURLEX ships this %s. A %s of your own, placed beside the ten\n"
          "FURLEX programs or on PATH, is started instead.\n",
          program, program);
    }
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    std::printf("%s (FURLEX) %s\n", program, FURLEX_VERSION);
    return 0;
  }
  // Name the argument refused: the first one, or the one after an option
  // that takes none.
  const bool option = argument == "--help" || argument == "-h" || argument == "--version";
  if (option) {
    std::fprintf(stderr, "%s: %s takes no argument after it: %s\n", program, argument.c_str(),
                 QuotedArgument(argv[2]).c_str());
  } else {
    std::fprintf(stderr, "%s: unknown argument %s\n", program, QuotedArgument(argument).c_str());
  }
  std::fprintf(stderr, "Usage: %s   (no arguments; --help, -h, --version)\n", program);
  return 2;
}

}  // namespace

std::string PrepareFolderAdvice(const std::string& own_directory, const std::string& source_tree) {
  const std::size_t slash = own_directory.rfind('/');
  const std::string prefix = slash == std::string::npos ? "" : own_directory.substr(0, slash);
  const std::string share = prefix + "/share/furlex";
  if (slash != std::string::npos && IsFile(share + "/prepare_race_folder.sh")) {
    return "To make this folder a race folder, copy in the files of the kit:\n"
           "  sh " +
           ShellWord(share + "/prepare_race_folder.sh") + " " + ShellWord(share + "/kit") + " .\n";
  }
  if (!source_tree.empty() && IsFile(source_tree + "/scripts/prepare_race_folder.sh")) {
    return "To make this folder a race folder, copy in the files of the kit:\n"
           "  sh " +
           ShellWord(source_tree + "/scripts/prepare_race_folder.sh") + " " +
           ShellWord(source_tree + "/kit") +
           " .\n"
           "or make run in the FURLEX checkout, which prepares race/ there and\n"
           "starts RACEGATE in it:\n"
           "  cd " +
           ShellWord(source_tree) + " && make run\n";
  }
  return "A race folder is prepared with prepare_race_folder.sh and the kit of\n"
         "FURLEX; see furlex(7), THE RACE FOLDER.\n";
}

std::string PrepareFolderAdviceHere() {
  return PrepareFolderAdvice(OwnDirectory(), FURLEX_SOURCE_TREE);
}

int Launch(const char* program, const ProgramTable& table, int argc, char** argv, LaunchKind kind) {
  if (const std::optional<int> status = HandleArguments(program, kind, argc, argv)) {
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
    Report(running, std::string("internal error: ") + error.what());
    return 1;
  }
  switch (end.ending.kind) {
    case Ending::kQuit:
      terminal.Restore(TerminalFrontend::Leave::kClearScreen);
      return 0;
    case Ending::kError:
      terminal.Restore(TerminalFrontend::Leave::kClearScreen);
      Report(end.program, end.ending.detail);
      if (end.ending.folder_unprepared) {
        std::fputs(PrepareFolderAdvice(OwnDirectory(), FURLEX_SOURCE_TREE).c_str(), stderr);
      }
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
    Report(end.program, "cannot start " + target + ": not found");
    return 1;
  }
  // The started program finds the terminal as it was; it draws its own
  // screen.
  terminal.Restore(TerminalFrontend::Leave::kKeepScreen);
  std::fflush(nullptr);
  char* const exec_argv[] = {const_cast<char*>(target.c_str()), nullptr};
  ::execv(found->c_str(), exec_argv);
  Report(end.program, "cannot start " + target + ": " + std::strerror(errno));
  return 1;
}

}  // namespace furlex

/*
 * Runs Launch with small program tables and checks what it prints and the status it returns. The
 * death tests run Launch in a child process and match that process's standard error and exit code.
 * The argument tests capture standard output and standard error in-process, and the last test lays
 * out script files in a scratch folder so PrepareFolderAdvice can choose among its three texts.
 */
#include "console/launch.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/program_help.h"
#include "console/service_error.h"
#include "testing/scratch_folder.h"

namespace furlex {
namespace {

// Hands over to BOOM, so the exception comes from BOOM's function and the expected report carries
// BOOM, not FIRST, the name Launch was started under.
Ending HandsOverToBoom(Services&) {
  return Ending::HandOver("BOOM");
}
Ending ThrowsALogicError(Services&) {
  throw std::logic_error("slot 11 of 10");
}
Ending RunsOutOfMemory(Services&) {
  throw std::bad_alloc();
}

// A failure that escapes a program as an exception other than a service
// error still ends the process with a report under the running program's
// name and exit status 1, never with an abort that leaves the terminal raw.
TEST(LaunchDeathTest, AnExceptionEscapingAProgramIsReportedUnderItsName) {
  // Each report is a regex for the child's standard error; the anchors and the single newline
  // require exactly one line.
  static const struct {
    ProgramFunction boom;
    const char* report;
  } kCases[] = {
      {ThrowsALogicError, "^BOOM: internal error: slot 11 of 10\n$"},
      {RunsOutOfMemory, "^BOOM: internal error: std::bad_alloc\n$"},
  };
  for (const auto& c : kCases) {
    const ProgramTable table = {{"FIRST", HandsOverToBoom}, {"BOOM", c.boom}};
    char name[] = "FIRST";
    char* argv[] = {name, nullptr};
    // std::exit turns Launch's return value into the child's exit code. With argc 1 there are no
    // arguments, so the chain runs.
    EXPECT_EXIT(std::exit(Launch("FIRST", table, 1, argv)), ::testing::ExitedWithCode(1), c.report);
  }
}

Ending QuotesAFileWithEscapes(Services&) {
  // The quoted text holds escape, bell, CR and LF bytes; every one of them must reach standard
  // error as "?".
  throw ServiceError("FACTORS, line 1: unknown name \"\033]2;PWNED\007\033[2J\033[41m\"\r\nnext");
}

// A report that quotes a file's text reaches the terminal as the screens
// show it: every byte that is not printable as "?", all on one line.
TEST(LaunchDeathTest, AReportShowsTheControlBytesOfAFileAsQuestionMarks) {
  const ProgramTable table = {{"PROGNOS", QuotesAFileWithEscapes}};
  char name[] = "PROGNOS";
  char* argv[] = {name, nullptr};
  // In the pattern, ?, [ and ] are escaped because they are regex operators; each escaped ?
  // matches one replaced byte.
  EXPECT_EXIT(std::exit(Launch("PROGNOS", table, 1, argv)), ::testing::ExitedWithCode(1),
              "^PROGNOS: FACTORS, line 1: unknown name "
              "\"\\?\\]2;PWNED\\?\\?\\[2J\\?\\[41m\"\\?\\?next\n$");
}

// Goes in every table where Launch must answer from the arguments alone; ADD_FAILURE fails the
// test if the chain ever reaches it.
Ending NeverRuns(Services&) {
  ADD_FAILURE() << "the program ran";
  return Ending::Quit();
}

// Runs Launch with one argument and returns what it wrote on standard output, passing its status
// out through status. name and option are copies because argv needs writable char pointers.
std::string HelpOutput(const char* program, const char* argument, LaunchKind kind, int* status) {
  const ProgramTable table = {{program, NeverRuns}};
  std::string name = program;
  std::string option = argument;
  char* argv[] = {name.data(), option.data(), nullptr};
  ::testing::internal::CaptureStdout();
  *status = Launch(program, table, 2, argv, kind);
  return ::testing::internal::GetCapturedStdout();
}

// -h must print byte for byte what --help printed, and both must match HelpText, for a program
// from each launch kind's names.
TEST(Launch, DashHIsHelp) {
  for (const char* program : {"RACEGATE", "CHTLATE", "DBPOST"}) {
    int status = -1;
    const std::string help = HelpOutput(program, "--help", LaunchKind::kSystem, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(help, *HelpText(program));
    EXPECT_EQ(HelpOutput(program, "-h", LaunchKind::kSystem, &status), help);
    EXPECT_EQ(status, 0);
  }
}

// Companion help is HelpText followed by a blank line and the two-line note that HandleArguments
// adds for kCompanion.
TEST(Launch, TheHelpOfAProgramShippedForAnOutsideNameSaysTheUsersOwnComesFirst) {
  int status = -1;
  const std::string help = HelpOutput("DBPOST", "--help", LaunchKind::kCompanion, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(help, *HelpText("DBPOST") +
                      "\n"
                      "FURLEX ships this DBPOST. A DBPOST of your own, placed beside the ten\n"
                      "FURLEX programs or on PATH, is started instead.\n");
}

// Every line must be at most 79 characters, for all fourteen names in both kinds. With an
// eight-letter name such as DARAVIVA, the first note line is 18 + 8 + 4 + 8 + 35 = 73 characters.
TEST(Launch, EveryHelpFitsATerminalOfEightyColumns) {
  for (const char* program :
       {"RACEGATE", "PASTPERF", "TOOLDESK", "PLOTPICK", "CHTPACE", "CHTLATE", "CHTGRADE",
        "CHTPURSE", "CHTRIDER", "CHTPRIOR", "DARAVIVA", "DBPOST", "PROGNOS", "RAZAVU"}) {
    for (const LaunchKind kind : {LaunchKind::kSystem, LaunchKind::kCompanion}) {
      int status = -1;
      std::istringstream lines(HelpOutput(program, "--help", kind, &status));
      for (std::string line; std::getline(lines, line);) {
        EXPECT_LT(line.size(), 80u) << program << ": " << line;
      }
    }
  }
}

// A refused argument gives status 2 and nothing on standard output. Standard error names the first
// argument, or the one after an option, then the usage line.
TEST(Launch, ARefusedArgumentIsNamedBeforeTheUsageLine) {
  const std::string usage = "Usage: CHTLATE   (no arguments; --help, -h, --version)\n";
  // Fifty bytes: QuotedArgument keeps the first 40 and closes with three dots inside the quotes.
  const std::string long_argument(50, 'x');
  const struct {
    std::vector<std::string> arguments;
    std::string report;
  } cases[] = {
      {{"--bogus"}, "CHTLATE: unknown argument \"--bogus\"\n"},
      {{"race"}, "CHTLATE: unknown argument \"race\"\n"},
      {{"race", "--help"}, "CHTLATE: unknown argument \"race\"\n"},
      {{"--help", "extra"}, "CHTLATE: --help takes no argument after it: \"extra\"\n"},
      {{"-h", "-h"}, "CHTLATE: -h takes no argument after it: \"-h\"\n"},
      {{"--version", "1", "2"}, "CHTLATE: --version takes no argument after it: \"1\"\n"},
      {{""}, "CHTLATE: unknown argument \"\"\n"},
      // What could drive the terminal shows as "?", on one line.
      {{"\033]2;PWNED\007\033[2J\nX\xc3\xa9"},
       "CHTLATE: unknown argument \"?]2;PWNED??[2J?X??\"\n"},
      {{long_argument}, "CHTLATE: unknown argument \"" + std::string(40, 'x') + "...\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    std::vector<std::string> words = {"CHTLATE"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    // Each entry points into words, which outlives the call; the closing nullptr ends the array as
    // a real argv does.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const ProgramTable table = {{"CHTLATE", NeverRuns}};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = Launch("CHTLATE", table, static_cast<int>(words.size()), argv.data());
    // Both captures end before the first EXPECT, so a failure message is not caught in the
    // captured text.
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(error, c.report + usage);
  }
}

// The advice follows which script exists: first under share/furlex beside the parent of the
// program's directory, then under the checkout's scripts, else a pointer to the manual.
TEST(PrepareFolderAdvice, NamesTheCommandForWhereTheProgramRuns) {
  const ScratchFolder scratch("furlex-launch");
  const std::string installed = scratch.path() + "/opt";
  // The space in "my src" makes ShellWord quote the checkout's paths, while the installed paths
  // must stand bare.
  const std::string source = scratch.path() + "/my src";
  scratch.Write("opt/share/furlex/prepare_race_folder.sh", "#!/bin/sh\n");
  scratch.Write("my src/scripts/prepare_race_folder.sh", "#!/bin/sh\n");

  // own_directory cut at its last slash gives installed, whose share script exists, so this text
  // wins even though the checkout's script exists too.
  EXPECT_EQ(PrepareFolderAdvice(installed + "/bin", source),
            "To make this folder a race folder, copy in the files of the kit:\n"
            "  sh " +
                installed + "/share/furlex/prepare_race_folder.sh " + installed +
                "/share/furlex/kit .\n");
  // From the build tree: the checkout's script and kit, quoted for the
  // shell, or make run.
  EXPECT_EQ(PrepareFolderAdvice(scratch.path() + "/build/bin", source),
            "To make this folder a race folder, copy in the files of the kit:\n"
            "  sh '" +
                source + "/scripts/prepare_race_folder.sh' '" + source + "/kit' .\n" +
                "or make run in the FURLEX checkout, which prepares race/ there and\n"
                "starts RACEGATE in it:\n"
                "  cd '" +
                source + "' && make run\n");
  const std::string neither =
      "A race folder is prepared with prepare_race_folder.sh and the kit of\n"
      "FURLEX; see furlex(7), THE RACE FOLDER.\n";
  // Neither build/share/furlex nor the missing checkout holds a script, so only the manual pointer
  // is left.
  EXPECT_EQ(PrepareFolderAdvice(scratch.path() + "/build/bin", scratch.path() + "/gone"), neither);
  // An empty directory has no slash, which skips the installed case; an empty source tree skips
  // the checkout case.
  EXPECT_EQ(PrepareFolderAdvice("", ""), neither);
}

}  // namespace
}  // namespace furlex

#include "console/launch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace furlex {
namespace {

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
  const struct {
    ProgramFunction boom;
    const char* report;
  } cases[] = {
      {ThrowsALogicError, "^BOOM: internal error: slot 11 of 10\n$"},
      {RunsOutOfMemory, "^BOOM: internal error: std::bad_alloc\n$"},
  };
  for (const auto& c : cases) {
    const ProgramTable table = {{"FIRST", HandsOverToBoom}, {"BOOM", c.boom}};
    char name[] = "FIRST";
    char* argv[] = {name, nullptr};
    EXPECT_EXIT(std::exit(Launch("FIRST", table, 1, argv)), ::testing::ExitedWithCode(1), c.report);
  }
}

// A program that FURLEX ships for a name outside the ten tells what it does,
// and that a program of the name of the user's own comes first.
TEST(Launch, TheHelpOfAProgramShippedForAnOutsideNameTellsWhatItDoes) {
  const ProgramTable table = {{"DBPOST", HandsOverToBoom}};
  char name[] = "DBPOST";
  char help[] = "--help";
  char* argv[] = {name, help, nullptr};
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Launch("DBPOST", table, 2, argv, LaunchKind::kCompanion, "It posts the race.\n"), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Usage: DBPOST\n"
            "It posts the race.\n"
            "FURLEX ships this DBPOST. A DBPOST of your own, placed beside the ten\n"
            "FURLEX programs or on PATH, is started instead. Run it with no\n"
            "arguments in a race folder; see furlex(7).\n");
}

}  // namespace
}  // namespace furlex

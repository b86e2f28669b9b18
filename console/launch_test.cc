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
  static const struct {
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

}  // namespace
}  // namespace furlex

/*
 * Checks SplitCsvFields against a table of lines, each with the fields it should give and whether
 * all its quotes close.
 */
#include "console/csv_fields.h"

#include <gtest/gtest.h>

namespace furlex {
namespace {

TEST(SplitCsvFields, QuotesCommasAndLineEnds) {
  // Each row holds an input line, the fields it must give and the value the call must return.
  static const struct {
    const char* line;
    std::vector<std::string> fields;
    bool closed;
  } kCases[] = {
      {"", {""}, true},
      {"a,b,,c", {"a", "b", "", "c"}, true},
      {"\"AP, 3\",12,\"ALW\"", {"AP, 3", "12", "ALW"}, true},
      {"\"SAY \"\"WHEN\"\"\",1", {"SAY \"WHEN\"", "1"}, true},
      {"1,2\r", {"1", "2"}, true},
      {"\"a\r\",b", {"a\r", "b"}, true},  // a CR inside quotes is kept
      {" 1 , x", {" 1 ", " x"}, true},    // blanks are the field's own
      {"1,\"open", {"1", "open"}, false},
      {"\"\"", {""}, true},
  };
  for (const auto& c : kCases) {
    // The vector starts with leftover entries, so every case also checks that the call clears it
    // before filling it.
    std::vector<std::string> fields = {"left", "over"};
    EXPECT_EQ(SplitCsvFields(c.line, &fields), c.closed) << c.line;
    EXPECT_EQ(fields, c.fields) << c.line;
  }
}

}  // namespace
}  // namespace furlex

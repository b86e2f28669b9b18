#include "rating/horse_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/service_error.h"

namespace furlex {
namespace {

std::string Names(const std::vector<DatabaseRecord>& records) {
  std::string names;
  for (const DatabaseRecord& record : records)
    names += record.name + "=" + std::to_string(record.value) + ";";
  return names;
}

TEST(DecodeDatabase, ReadsTheRecordsUpToTheEndRecord) {
  const std::vector<DatabaseRecord> records = DecodeDatabase(
      "\"AMBER WHISTLE\",1.112\r\n"
      "PLAIN NAME , 1.40\n"
      "\"RUN, \"\"FAST\"\"\",-0.5,\"TWO ON\",2\r\"ONE\",1\r\n"
      "\"ZZEND\",1.4\r\n"
      "\"AFTER THE END\",9\r\n"
      "never, read, NOT A NUMBER");
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0].name, "AMBER WHISTLE");
  EXPECT_EQ(records[0].value, 1.112f);
  EXPECT_EQ(records[1].name, "PLAIN NAME ");
  EXPECT_EQ(records[1].value, 1.4f);
  EXPECT_EQ(records[2].name, "RUN, \"FAST\"");
  EXPECT_EQ(records[2].value, -0.5f);
  EXPECT_EQ(records[5].name, "ZZEND");
  EXPECT_EQ(records[5].value, 1.4f);
}

TEST(DecodeDatabase, ABrokenFileIsReportedAsPastperfReportsIt) {
  const struct {
    std::string text;
    const char* report;
  } cases[] = {
      {"", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1\r\n\"B\",2\r\n", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1\r\n\"ZZEND\"", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1\r\n\"B\",X\r\n\"ZZEND\",1", "cannot read AVERAGES.TXT: item 4 is not a number"},
      {"\"A\",\r\n\"ZZEND\",1", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",1e38\r\n\"ZZEND\",1", "cannot read AVERAGES.TXT: item 2 is out of range"},
      {"\"A\",1\r\n\"ZZEND\",-1e39", "cannot read AVERAGES.TXT: item 4 is out of range"},
      {"\"A\",1\r\n\"" + std::string(70000, 'N') + "\",1\r\n\"ZZEND\",1",
       "cannot read AVERAGES.TXT: item 3 is too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    try {
      DecodeDatabase(c.text);
      ADD_FAILURE() << "read as a database: " << c.text.substr(0, 40);
    } catch (const ServiceError& error) {
      EXPECT_STREQ(error.what(), c.report);
    }
  }
}

TEST(EncodeDatabase, OneRecordALineThatReadsBack) {
  const std::vector<DatabaseRecord> records = {
      {"AMBER WHISTLE", 1.112f}, {"RUN, \"FAST\"", -0.5f}, {"ZZEND", 1.4f}};
  const std::string text = EncodeDatabase(records);
  EXPECT_EQ(text, "\"AMBER WHISTLE\",1.112\r\n\"RUN, \"\"FAST\"\"\",-0.5\r\n\"ZZEND\",1.4\r\n");
  EXPECT_EQ(Names(DecodeDatabase(text)), Names(records));
}

TEST(PostValue, UpdatesTheFirstRecordOfTheNameOrAddsBeforeTheEndRecord) {
  std::vector<DatabaseRecord> records = {
      {"A", 1}, {"TWIN", 2}, {"B", 3}, {"TWIN", 4}, {"ZZEND", 1.4f}};
  const struct {
    const char* name;
    float value;
    std::optional<float> old_value;
    const char* after;
  } steps[] = {
      {"B", 3.5f, 3, "A=1.000000;TWIN=2.000000;B=3.500000;TWIN=4.000000;ZZEND=1.400000;"},
      {"TWIN", 2.5f, 2, "A=1.000000;TWIN=2.500000;B=3.500000;TWIN=4.000000;ZZEND=1.400000;"},
      {"NEW", 1.25f, std::nullopt,
       "A=1.000000;TWIN=2.500000;B=3.500000;TWIN=4.000000;NEW=1.250000;ZZEND=1.400000;"},
      {"NEW", 1.5f, 1.25f,
       "A=1.000000;TWIN=2.500000;B=3.500000;TWIN=4.000000;NEW=1.500000;ZZEND=1.400000;"},
      {"b", 9, std::nullopt,  // letter case counts
       "A=1.000000;TWIN=2.500000;B=3.500000;TWIN=4.000000;NEW=1.500000;b=9.000000;"
       "ZZEND=1.400000;"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_EQ(PostValue(records, step.name, step.value), step.old_value);
    EXPECT_EQ(Names(records), step.after);
  }
  std::vector<DatabaseRecord> only_end = {{"ZZEND", 1.4f}};
  EXPECT_EQ(PostValue(only_end, "FIRST", 1.2f), std::nullopt);
  EXPECT_EQ(Names(only_end), "FIRST=1.200000;ZZEND=1.400000;");
}

TEST(IsPostableValue, OnlyWhatPastperfReadsBack) {
  EXPECT_TRUE(IsPostableValue(1.4f));
  EXPECT_TRUE(IsPostableValue(-2));
  EXPECT_TRUE(IsPostableValue(9.9e37f));
  EXPECT_FALSE(IsPostableValue(1e38f));
  EXPECT_FALSE(IsPostableValue(-1e38f));
  EXPECT_FALSE(IsPostableValue(std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(IsPostableValue(std::nanf("")));
}

}  // namespace
}  // namespace furlex

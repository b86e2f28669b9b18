/*
 * Tests FACTORS: the built-in values when the file is missing, a write read back unchanged, and
 * the reports for broken contents or for a file that cannot be opened.
 */
#include "prognos/factors_file.h"

#include <gtest/gtest.h>

#include <string>

#include "console/service_error.h"
#include "testing/memory_folder.h"

namespace furlex {
namespace {

// Returns the report of a failed read, or "no error" when ReadFactorsFile returns.
std::string ReadError(MemoryFolder& folder) {
  try {
    ReadFactorsFile(folder);
  } catch (const ServiceError& error) {
    return error.what();
  }
  return "no error";
}

TEST(FactorsFile, AFolderWithoutFactorsGivesTheBuiltInValues) {
  MemoryFolder folder;
  EXPECT_EQ(ReadFactorsFile(folder), DefaultFactorValues());
  // Reading a missing FACTORS creates none.
  EXPECT_TRUE(folder.files().empty());
}

TEST(FactorsFile, WrittenAndReadBackUnchanged) {
  FactorValues values;
  values.weights = {0.123457f, 9.99999f, 0.0f, 1e-7f, 7.0f, 0.3f, 4.04f};
  values.margin_percent = 99.5f;
  // Also covers FactorValues{}, alongside the set values and the built-in ones.
  for (const FactorValues& v : {values, DefaultFactorValues(), FactorValues{}}) {
    MemoryFolder folder;
    WriteFactorsFile(folder, v);
    EXPECT_EQ(folder.Get("FACTORS"), EncodeFactors(v));
    EXPECT_EQ(ReadFactorsFile(folder), v);
  }
}

TEST(FactorsFile, ABrokenFactorsIsReportedNamingIt) {
  const std::string whole = EncodeFactors(DefaultFactorValues());
  const struct {
    const char* what;
    std::string content;
    const char* report;
  } cases[] = {
      {"empty", "", "cannot read FACTORS: no value for RATING"},
      {"one pair too many", whole + "\"SPEED\",1\r\n", "cannot read FACTORS: SPEED given twice"},
      {"a name more", whole + "\"PACE\"\r\n", "cannot read FACTORS: unknown name \"PACE\""},
      {"a value that is no number", "\"RATING\",\"x\"\r\n",
       "cannot read FACTORS: RATING is not a number"},
      {"an item too long", "\"" + std::string(70000, 'R') + "\"\r\n",
       "cannot read FACTORS: item 1 is too long"},
  };
  // A pair or a name past a whole file is caught, because the reader takes up to two items more
  // than a whole FACTORS holds.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFolder folder;
    folder.Put("FACTORS", c.content);
    EXPECT_EQ(ReadError(folder), c.report);
  }
}

// Only a FACTORS that is not there means the built-in values: any other
// failure to open it is reported.
class UnopenableFolder : public MemoryFolder {
 public:
  // Every open fails with a reason other than "no such file". That reason must reach the caller
  // instead of giving the built-in values.
  std::unique_ptr<ByteSource> OpenInput(const std::string& name) override {
    throw ServiceError("cannot open " + name + ": Permission denied");
  }
};

TEST(FactorsFile, AFactorsThatCannotBeOpenedIsReported) {
  UnopenableFolder folder;
  EXPECT_EQ(ReadError(folder), "cannot open FACTORS: Permission denied");
}

}  // namespace
}  // namespace furlex

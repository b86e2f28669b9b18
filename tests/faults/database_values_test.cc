// A horse database of values no race gives: PASTPERF either rates with them
// and writes result files that read back, or ends with an error report and
// writes none — never a file holding a number too large for a float.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "pastperf/pastperf.h"
#include "rating/result_record.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

constexpr const char* kHorses[] = {"H6", "H7", "H8", "H9", "H10"};

TEST(DatabaseValues, HugeValuesAreRatedWithinAFloatOrNothingIsWritten) {
  static const struct {
    const char* value;
    bool rated;  // else an error report, and no result file
  } kCases[] = {
      {"9.9e37", true},
      {"9999999999999999999999999999999999999", true},    // 37 digits
      {"99999999999999999999999999999999999999", false},  // 38 digits: 1e38, refused
      {"1e38", false},  // refused: ratings on such values could add up past a float
      {"3e38", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    ProgramRun run;
    std::string names = "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\"";
    std::string averages;
    for (const char* horse : kHorses) {
      names += std::string(",\"") + horse + "\"";
      averages += std::string("\"") + horse + "\"," + c.value + "\r\n";
    }
    run.folder.Put("NAMES", names + ",\"5/12/26\",\"AP\"\r\n");
    run.folder.Put("AVERAGES.TXT", averages + "\"ZZEND\",0\r\n");
    run.keys.Type("8").PressAnyKey();
    for (int horse = 0; horse < 5; ++horse) {
      // Weight today, the last race and its calls; found in the database.
      for (const char* answer : {"126", "1.5", "3", "8", "120", "0", "0", "0", "0", "0", "Y"}) {
        run.keys.Type(answer);
      }
    }
    run.keys.Type("N");
    const Ending ending = run.Go(RunPastperf);
    if (!c.rated) {
      EXPECT_EQ(ending.kind, Ending::kError);
      for (const ResultFile& file : kResultFiles) {
        EXPECT_FALSE(run.folder.Has(file.name)) << file.name;
      }
      continue;
    }
    ASSERT_EQ(ending, Ending::HandOver("DARAVIVA"));
    const std::optional<ResultRecord> record = ReadRatedData(run.folder);
    ASSERT_TRUE(record.has_value()) << run.folder.Get("DATA");
    EXPECT_TRUE(std::isfinite(record->field_average));
    // The huge values were rated, not dropped.
    EXPECT_GT(std::fabs(record->field_average), 1e36f);
  }
}

}  // namespace
}  // namespace furlex

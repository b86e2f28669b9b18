// A horse database of values no race gives: PASTPERF either rates with them
// and writes result files that read back, or ends with an error report and
// writes none — never a file holding a number too large for a float.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/line_format.h"
#include "console/number_text.h"
#include "pastperf/pastperf.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

constexpr const char* kHorses[] = {"H6", "H7", "H8", "H9", "H10"};

TEST(DatabaseValues, HugeValuesAreRatedWithinAFloatOrNothingIsWritten) {
  static const struct {
    const char* value;
    bool rated;  // else an error report, and no result file
  } cases[] = {
      {"9.9e37", true},
      {"9999999999999999999999999999999999999", true},    // 37 digits
      {"99999999999999999999999999999999999999", false},  // 38 digits: 1e38, refused
      {"1e38", false},  // refused: ratings on such values could add up past a float
      {"3e38", false},
  };
  for (const auto& c : cases) {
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
      for (const char* file : {"ELEDATA", "DATA", "CHTLATE.DAT", "DATASAV", "SPEEDATA", "ADATA"}) {
        EXPECT_FALSE(run.folder.Has(file)) << file;
      }
      continue;
    }
    ASSERT_EQ(ending, Ending::HandOver("DARAVIVA"));
    StringSource source(run.folder.Get("DATA"));
    ItemReader reader(source);
    std::string average;
    ASSERT_TRUE(reader.Next(&average));
    const std::optional<float> value = WholeTextToNumber(average);
    ASSERT_TRUE(value.has_value()) << average;
    EXPECT_TRUE(std::isfinite(*value));
    EXPECT_GT(std::fabs(*value), 1e36f);  // the huge values were rated, not dropped
  }
}

}  // namespace
}  // namespace furlex

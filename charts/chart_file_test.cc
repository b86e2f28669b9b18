#include "charts/chart_file.h"

#include <gtest/gtest.h>

#include "charts/odds_file.h"
#include "console/service_error.h"
#include "testing/memory_folder.h"

namespace furlex {
namespace {

ChartFile SampleChart() {
  ChartFile chart;
  chart.values = {92, 84, 71, 96, 95, 88.5f, 0, -1, 0.11111111f, 150};
  chart.header = {"6/14/26", "AP/3/ALW, 20,000"};
  chart.names = {"ALYSHEBA",      "BET TWICE", "SHERLUCK",  "EASY GOER", "SUNDAY SILENCE",
                 "RUN, \"FAST\"", "",          "SLOW TIDE", "",          "LAST"};
  return chart;
}

TEST(ChartFile, WritesOneLineOfTwentyTwoItemsThatReadsBack) {
  MemoryFolder folder;
  const ChartFile chart = SampleChart();
  WriteChartFile(folder, "CHTPACE.DAT", chart);
  EXPECT_EQ(folder.Get("CHTPACE.DAT"),
            "92,84,71,96,95,88.5,0,-1,0.11111111,150,\"6/14/26\",\"AP/3/ALW, 20,000\","
            "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
            "\"RUN, \"\"FAST\"\"\",\"\",\"SLOW TIDE\",\"\",\"LAST\"\r\n");
  EXPECT_EQ(ChartFileItems(chart).size(), 22u);

  const ChartFile all = ReadChartFile(folder, "CHTPACE.DAT", ChartItems::kAll);
  EXPECT_EQ(all.values, chart.values);
  EXPECT_EQ(all.header.date, chart.header.date);
  EXPECT_EQ(all.header.track_race_class, chart.header.track_race_class);
  EXPECT_EQ(all.names, chart.names);

  // The charts that read less find their items in place.
  const ChartFile header = ReadChartFile(folder, "CHTPACE.DAT", ChartItems::kValuesAndHeader);
  EXPECT_EQ(header.values, chart.values);
  EXPECT_EQ(header.header.track_race_class, chart.header.track_race_class);
  EXPECT_EQ(header.names, ChartFile{}.names);
}

TEST(OddsFile, IsAChartFileNamedOdds) {
  MemoryFolder folder;
  ChartFile odds = SampleChart();
  odds.values = {2.5f, 3, 10, 2, 3.5f, 0.11111111f, 0, 999, 1, 0};
  WriteOddsFile(folder, odds);
  ASSERT_TRUE(folder.Has("ODDS"));
  EXPECT_EQ(folder.Get("ODDS").substr(0, 45), "2.5,3,10,2,3.5,0.11111111,0,999,1,0,\"6/14/26\"");
  const ChartFile read = ReadOddsFile(folder);
  EXPECT_EQ(read.values, odds.values);
  EXPECT_EQ(read.names, odds.names);
  EXPECT_EQ(read.header.date, odds.header.date);

  folder.Put("ODDS", "2.5,3,10,2,3.5,0,0,0,0,0,\"6/14/26\",\"AP/3\",\"ALYSHEBA\"\r\n");
  try {
    ReadOddsFile(folder);
    FAIL() << "a short ODDS was read";
  } catch (const ServiceError& error) {
    EXPECT_STREQ(error.what(), "cannot read ODDS: it ends after 13 of 22 items");
  }
}

}  // namespace
}  // namespace furlex

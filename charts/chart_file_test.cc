/*
 * Tests the chart file layout and the ODDS file that shares it. A written chart is one line of 22
 * items that reads back whole or in part. ODDS takes only values inside its odds range and reports
 * the first bad item by its number.
 */
#include "charts/chart_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "charts/odds_file.h"
#include "console/service_error.h"
#include "testing/memory_folder.h"

namespace furlex {
namespace {

ChartFile SampleChart() {
  ChartFile chart;
  // Covers a fractional value, zero, a negative, a long fraction and a value above 100. The names
  // include a comma, embedded quotes and empty texts, so writing has to quote and escape.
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
  // Numbers are written bare and texts are quoted with inner quotes doubled. Items are joined by
  // commas and the line ends with CR LF.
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
  // The names stay default-empty, since kValuesAndHeader stops reading after item 12.
  EXPECT_EQ(header.names, ChartFile{}.names);
}

TEST(OddsFile, IsAChartFileNamedOdds) {
  MemoryFolder folder;
  ChartFile odds = SampleChart();
  odds.values = {2.5f, 3, 10, 2, 3.5f, 0.11111111f, 0, 999, 1, 0};
  WriteOddsFile(folder, odds);
  ASSERT_TRUE(folder.Has("ODDS"));
  // 45 characters cover the ten values and the first quoted text, so the check ends before the
  // second header text.
  EXPECT_EQ(folder.Get("ODDS").substr(0, 45), "2.5,3,10,2,3.5,0.11111111,0,999,1,0,\"6/14/26\"");
  const ChartFile read = ReadOddsFile(folder);
  EXPECT_EQ(read.values, odds.values);
  EXPECT_EQ(read.names, odds.names);
  EXPECT_EQ(read.header.date, odds.header.date);

  // Thirteen items: the read fails at item 14, and the error counts the items found against the 22
  // the layout needs.
  folder.Put("ODDS", "2.5,3,10,2,3.5,0,0,0,0,0,\"6/14/26\",\"AP/3\",\"ALYSHEBA\"\r\n");
  try {
    ReadOddsFile(folder);
    FAIL() << "a short ODDS was read";
  } catch (const ServiceError& error) {
    EXPECT_STREQ(error.what(), "cannot read ODDS: it ends after 13 of 22 items");
  }
}

// ODDS with `value` as the text of item `item`, the others usual odds.
std::string OddsWith(int item, const std::string& value) {
  std::string line;
  static const char* const kUsual[kSlots] = {"2.5", "3", "10", "2", "3.5", "0", "0", "0", "0", "0"};
  // item counts from 1, so item 1 replaces kUsual[0]. Every value is followed by a comma before
  // the header texts.
  for (int i = 0; i < kSlots; ++i) line += (i + 1 == item ? value : kUsual[i]) + ",";
  return line +
         "\"6/14/26\",\"AP/3\",\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\","
         "\"SUNDAY SILENCE\",\"\",\"\",\"\",\"\",\"\"\r\n";
}

TEST(OddsFile, TakesOnlyOddsFromOneToNineToNineHundredNinetyNineToOne) {
  const struct {
    int item;
    const char* value;
    bool taken;
  } cases[] = {
      {6, "0", true},                                // no odds
      {6, "0.11111111", true},                       // 1-9, as DARAVIVA writes it
      {7, "1", true},                                // EVEN
      {10, "999", true},                             // 999-1
      {6, "-2.5", false},                            // below 0
      {1, "-0.5", false},      {7, "0.001", false},  // between 0 and 1-9
      {8, "0.111", false},                           // just short of 1-9
      {9, "1000", false},                            // above 999-1
      {10, "999.001", false},  {3, "1e30", false},   // huge, but a float
      {5, "1e39", false},                            // too large for a float: an infinity
      {2, "-1e39", false},
  };
  // Each case gets a fresh folder. It either returns odds whose slot equals std::stof of the text,
  // or throws a ServiceError naming that item.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " as item " + std::to_string(c.item));
    MemoryFolder folder;
    folder.Put("ODDS", OddsWith(c.item, c.value));
    try {
      const ChartFile odds = ReadOddsFile(folder);
      if (!c.taken) {
        ADD_FAILURE() << "taken as " << odds.values[c.item - 1];
        continue;
      }
      EXPECT_EQ(odds.values[c.item - 1], std::stof(c.value));
      // Item 1's usual 2.5 is checked too, so an accepted case also shows the rest of the line
      // read as written.
      EXPECT_EQ(odds.values[0], 2.5f);
    } catch (const ServiceError& error) {
      EXPECT_FALSE(c.taken);
      EXPECT_EQ(std::string(error.what()), "cannot read ODDS: item " + std::to_string(c.item) +
                                               " is no odds from 1-9 to 999-1");
    }
  }
  // The bounds are those DARAVIVA's odds reach: 1 to 9 and 999 to 1.
  EXPECT_TRUE(IsOddsValue(1.0f / 9.0f));
  EXPECT_TRUE(IsOddsValue(999.0f / 1.0f));
  // One float step outside each bound is refused, so the range includes exactly 1/9 and 999 and
  // nothing past them.
  EXPECT_FALSE(IsOddsValue(std::nextafter(1.0f / 9.0f, 0.0f)));
  EXPECT_FALSE(IsOddsValue(std::nextafter(999.0f, 1000.0f)));
  EXPECT_FALSE(IsOddsValue(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
}  // namespace furlex

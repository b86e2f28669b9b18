#include "charts/chart_programs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/program_run.h"

namespace furlex {
namespace {

std::string TestData(const std::string& name) {
  const char* source = std::getenv("FURLEX_SOURCE_DIR");
  const std::string path = std::string(source ? source : ".") + "/charts/testdata/" + name;
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot open " << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const std::string kBlankScreen(Screen::kRows, '\n');

// Each chart drawn from its fixture file (charts/testdata/<PROGRAM>.DAT,
// with NAMES) must match its golden screen (<PROGRAM>.screen) to the cell.
const struct {
  const char* program;
  ProgramFunction run;
} kCharts[] = {
    {"CHTPACE", RunChtpace},   {"CHTLATE", RunChtlate},   {"CHTGRADE", RunChtgrade},
    {"CHTPURSE", RunChtpurse}, {"CHTRIDER", RunChtrider}, {"CHTPRIOR", RunChtprior},
};

void PutFixtures(ProgramRun& run, const std::string& program) {
  run.folder.Put("NAMES", TestData("NAMES"));
  run.folder.Put(program + ".DAT", TestData(program + ".DAT"));
}

TEST(ChartPrograms, EachChartMatchesItsGoldenScreenInColourAndWithout) {
  static const struct {
    const char* display;
    ColourPair colours;
  } displays[] = {{"1", {kBlack, kCyan}}, {"2", {}}};
  for (const auto& chart : kCharts) {
    const std::string golden = TestData(std::string(chart.program) + ".screen");
    for (const auto& display : displays) {
      ProgramRun run(display.display);
      PutFixtures(run, chart.program);
      run.keys.PressAnyKey();
      ASSERT_EQ(run.Go(chart.run), Ending::HandOver("PLOTPICK")) << chart.program;
      const Screen& shown = run.LastShown();
      EXPECT_EQ(shown.ToString(), golden) << chart.program << " drew:\n"
                                          << shown.ToString() << "expected:\n"
                                          << golden;
      for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
          ASSERT_EQ(shown.At(row, column).colours, display.colours)
              << chart.program << " DISPLAY " << display.display << " at " << row << "," << column;
        }
      }
      EXPECT_EQ(run.last, shown) << "the screen is left as drawn for the chart menu";
    }
  }
}

TEST(ChartPrograms, SpeedChartTakesNothingFromNames) {
  ProgramRun run;
  run.folder.Put("CHTPACE.DAT", TestData("CHTPACE.DAT"));
  run.keys.PressAnyKey();
  ASSERT_EQ(run.Go(RunChtpace), Ending::HandOver("PLOTPICK"));
  EXPECT_EQ(run.LastShown().ToString(), TestData("CHTPACE.screen"));
}

TEST(ChartPrograms, AnyKeyEndsTheWaitAndIsTaken) {
  static const Key keys[] = {
      {Key::kCharacter, 'x'}, {Key::kCharacter, '3'}, {Key::kEnter, 0}, {Key::kOther, 0}};
  for (const Key& key : keys) {
    ProgramRun run;
    PutFixtures(run, "CHTPRIOR");
    run.keys.Press(key);
    EXPECT_EQ(run.Go(RunChtprior), Ending::HandOver("PLOTPICK"));
    EXPECT_EQ(run.keys.keys_left(), 0u);
    EXPECT_EQ(run.keys.shown().size(), 1u);
  }
}

TEST(ChartPrograms, ABadFileEndsTheRunBeforeAnythingIsDrawn) {
  const std::string names = TestData("NAMES");
  static const struct {
    ProgramFunction run;
    const char* file;  // replaced by `content`, or removed when null
    const char* content;
    const char* report;
  } cases[] = {
      {RunChtpace, "CHTPACE.DAT", nullptr, "cannot open CHTPACE.DAT: no such file"},
      {RunChtlate, "CHTLATE.DAT", nullptr, "cannot open CHTLATE.DAT: no such file"},
      {RunChtgrade, "NAMES", nullptr, "cannot open NAMES: no such file"},
      {RunChtrider, "DISPLAY", nullptr, "cannot open DISPLAY: no such file"},
      {RunChtprior, "NAMES", "\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\"\r\n",
       "cannot read NAMES: it ends after 9 of 12 items"},
      {RunChtlate, "CHTLATE.DAT", "1,2,3,4,5,6,7,8,9\r\n",
       "cannot read CHTLATE.DAT: it ends after 9 of 10 items"},
      {RunChtgrade, "CHTGRADE.DAT", "1,2,3,4,5,6,7,8,9,10,\"D\"\r\n",
       "cannot read CHTGRADE.DAT: it ends after 11 of 12 items"},
      {RunChtpace, "CHTPACE.DAT", "1,2,3,4,5,6,7,8,9,10,\"D\",\"T\",\"A\"\r\n",
       "cannot read CHTPACE.DAT: it ends after 13 of 22 items"},
      {RunChtpurse, "CHTPURSE.DAT", "1,2,x,4,5,6,7,8,9,10,\"D\",\"T\"\r\n",
       "cannot read CHTPURSE.DAT: item 3 is not a number"},
      {RunChtrider, "CHTRIDER.DAT", "1,2,3,4,5,6,7,8,9,inf,\"D\",\"T\"\r\n",
       "cannot read CHTRIDER.DAT: item 10 is not a number"},
      {RunChtprior, "CHTPRIOR.DAT", "5,,3,4,5,6,7,8,9,10,\"D\",\"T\"\r\n",
       "cannot read CHTPRIOR.DAT: item 2 is not a number"},
      {RunChtpurse, "CHTPURSE.DAT", "1,2,3,4,5,6,7,8,9,12abc,\"D\",\"T\"\r\n",
       "cannot read CHTPURSE.DAT: item 10 is not a number"},
      {RunChtpace, "CHTPACE.DAT", "", "cannot read CHTPACE.DAT: it ends after 0 of 22 items"},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.folder.Put("NAMES", names);
    for (const char* chart :
         {"CHTPACE", "CHTLATE", "CHTGRADE", "CHTPURSE", "CHTRIDER", "CHTPRIOR"}) {
      run.folder.Put(std::string(chart) + ".DAT", TestData(std::string(chart) + ".DAT"));
    }
    if (c.content) {
      run.folder.Put(c.file, c.content);
    } else {
      MemoryFolder rest;
      for (const auto& [name, content] : run.folder.files()) {
        if (name != c.file) rest.Put(name, content);
      }
      run.folder = rest;
    }
    run.keys.PressAnyKey();
    EXPECT_EQ(run.Go(c.run), Ending::Error(c.report));
    EXPECT_EQ(run.last.ToString(), kBlankScreen) << c.report;
    EXPECT_TRUE(run.keys.shown().empty()) << c.report;
  }
}

}  // namespace
}  // namespace furlex

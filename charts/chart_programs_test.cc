/*
 * Runs each chart program end to end against an in-memory folder and scripted keys. The tests
 * check the drawn screen cell by cell against golden files, the cutting of long texts, where the
 * speed chart takes its texts, that any one key ends the wait, and that a bad or absent file ends
 * the run with an error before anything is drawn.
 */
#include "charts/chart_programs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/line_format.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

// Reads from FURLEX_SOURCE_DIR, or from the working directory when it is unset. Binary mode keeps
// line ends as stored. A file that cannot be opened fails the test but still returns an empty
// text.
std::string TestData(const std::string& name) {
  const char* source = std::getenv("FURLEX_SOURCE_DIR");
  const std::string path = std::string(source ? source : ".") + "/charts/testdata/" + name;
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot open " << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// What ToString of a screen with nothing drawn is expected to give: one newline per row.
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

// Each chart runs once per DISPLAY setting. The characters must match the same golden file both
// times, and every cell must carry that setting's colours, which for display 2 are a default
// ColourPair.
TEST(ChartPrograms, EachChartMatchesItsGoldenScreenInColourAndWithout) {
  static const struct {
    const char* display;
    ColourPair colours;
  } kDisplays[] = {{"1", {kBlack, kCyan}}, {"2", {}}};
  for (const auto& chart : kCharts) {
    const std::string golden = TestData(std::string(chart.program) + ".screen");
    for (const auto& display : kDisplays) {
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

// Texts far longer than race setup takes.
const std::string kLongName = "THE LONGEST NAME THAT NO REGISTRY TAKES!";  // 40 characters
const std::string kLongDate = "THURSDAY, 14 JUNE 2026";
const std::string kLongTrack = "AQUEDUCT/RACE 9/MAIDEN SPECIAL WEIGHT, 50,000";

// NAMES and every chart file, naming `name` in slot 6 and holding the race
// header `date`, `track`.
void PutRace(ProgramRun& run, const std::string& name, const std::string& date,
             const std::string& track) {
  // Slot 6 holds the test name; slots 7 to 10 are empty texts.
  std::vector<Item> names = {"ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER", "SUNDAY SILENCE",
                             name,       "",          "",         "",          ""};
  // Values for slots 1 to 10. CHTLATE gets only these ten; the other chart files also get the
  // header and the names. NAMES gets the names followed by the header, so each chart finds the
  // same texts wherever it reads them.
  std::vector<Item> chart = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
  run.folder.Put("CHTLATE.DAT", EncodeLine(chart));
  chart.emplace_back(date);
  chart.emplace_back(track);
  chart.insert(chart.end(), names.begin(), names.end());
  for (const char* file :
       {"CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT", "CHTRIDER.DAT", "CHTPRIOR.DAT"}) {
    run.folder.Put(file, EncodeLine(chart));
  }
  names.emplace_back(date);
  names.emplace_back(track);
  run.folder.Put("NAMES", EncodeLine(names));
}

TEST(ChartPrograms, LongTextsOfTheFilesAreCutToTheirRoom) {
  for (const auto& chart : kCharts) {
    SCOPED_TRACE(chart.program);
    // Each chart shows exactly what it shows of texts as long as race setup
    // takes them: the first 18, 10 and 20 characters.
    ProgramRun long_texts;
    PutRace(long_texts, kLongName, kLongDate, kLongTrack);
    ProgramRun cut;
    // The cut race holds only the first 18, 10 and 20 characters, so equal screens show that each
    // chart drops everything past those.
    PutRace(cut, kLongName.substr(0, 18), kLongDate.substr(0, 10), kLongTrack.substr(0, 20));
    for (ProgramRun* run : {&long_texts, &cut}) {
      run->keys.PressAnyKey();
      ASSERT_EQ(run->Go(chart.run), Ending::HandOver("PLOTPICK"));
    }
    EXPECT_EQ(long_texts.LastShown().ToString(), cut.LastShown().ToString());
  }
}

// A whole row holding `texts`, each at its column (from 1).
std::string RowOf(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string row(Screen::kColumns, ' ');
  // Columns count from 1, so column 1 is index 0. Texts are written in list order, a later one
  // over an earlier one.
  for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
  return row;
}

TEST(ChartPrograms, LongTextsStayInTheirRows) {
  // The stretch chart: names and header from NAMES; the date and the track
  // stand in the narrowest room of any chart (column 55 on).
  ProgramRun late;
  PutRace(late, kLongName, kLongDate, kLongTrack);
  late.keys.PressAnyKey();
  ASSERT_EQ(late.Go(RunChtlate), Ending::HandOver("PLOTPICK"));
  const Screen& stretch = late.LastShown();
  // Row 7 is value 4 plus offset 3. It holds slot 4's marker at column 24 (18 + 2 × 3) and slot
  // 10's at column 36 (18 + 2 × 9), which has no comma. The name line shows the three-character
  // label and only 18 characters of the name.
  EXPECT_EQ(stretch.Row(7),
            RowOf({{15, "+"}, {24, "4,"}, {36, "10"}, {50, "6  THE LONGEST NAME T"}}));
  // Row 8 is slot 5's value 5 plus 3. Slot 7's name is empty, so only the digit of its padded
  // label shows.
  EXPECT_EQ(stretch.Row(8), RowOf({{15, "+"}, {26, "5,"}, {50, "7"}}));
  EXPECT_EQ(stretch.Row(22), RowOf({{55, "THURSDAY, "}}));
  EXPECT_EQ(stretch.Row(23), RowOf({{17, "Stretch Run Data Chart"}, {55, "AQUEDUCT/RACE 9/MAID"}}));
  EXPECT_EQ(stretch.Row(24), RowOf({}));
  EXPECT_EQ(stretch.Row(25), RowOf({}));
  // The speed chart: names and header from its file, the track text above
  // the date at column 60.
  ProgramRun pace;
  PutRace(pace, kLongName, kLongDate, kLongTrack);
  pace.keys.PressAnyKey();
  ASSERT_EQ(pace.Go(RunChtpace), Ending::HandOver("PLOTPICK"));
  const Screen& speed = pace.LastShown();
  // Every speed value divided by 5 lies between 0 and 1, which is below 10, so each marker moves
  // to row 23. Rows 7 and 8 keep only the axis and the name list.
  EXPECT_EQ(speed.Row(7), RowOf({{15, "+"}, {50, "6  THE LONGEST NAME T"}}));
  EXPECT_EQ(speed.Row(8), RowOf({{15, "+"}, {50, "7"}}));
  // 26 dashes run from column 15 to 40. The "+" marks stop at row 20, so the dash at column 15
  // stays, and the track text stands here above the date.
  EXPECT_EQ(speed.Row(21), RowOf({{15, std::string(26, '-')}, {60, "AQUEDUCT/RACE 9/MAID"}}));
  EXPECT_EQ(speed.Row(22),
            RowOf({{5, "The following horses were very slow or not rated."}, {60, "THURSDAY, "}}));
}

// Only CHTPACE.DAT is in the folder, yet the screen matches the golden one drawn with NAMES
// present.
TEST(ChartPrograms, SpeedChartTakesNothingFromNames) {
  ProgramRun run;
  run.folder.Put("CHTPACE.DAT", TestData("CHTPACE.DAT"));
  run.keys.PressAnyKey();
  ASSERT_EQ(run.Go(RunChtpace), Ending::HandOver("PLOTPICK"));
  EXPECT_EQ(run.LastShown().ToString(), TestData("CHTPACE.screen"));
}

// Letters, digits, Enter and other keys each end the wait. keys_left of 0 shows the key was taken,
// and keys.shown() holds one entry, where a bad file leaves it empty.
TEST(ChartPrograms, AnyKeyEndsTheWaitAndIsTaken) {
  static const Key kEys[] = {
      {Key::kCharacter, 'x'}, {Key::kCharacter, '3'}, {Key::kEnter, 0}, {Key::kOther, 0}};
  for (const Key& key : kEys) {
    ProgramRun run;
    PutFixtures(run, "CHTPRIOR");
    run.keys.Press(key);
    EXPECT_EQ(run.Go(RunChtprior), Ending::HandOver("PLOTPICK"));
    EXPECT_EQ(run.keys.keys_left(), 0u);
    EXPECT_EQ(run.keys.shown().size(), 1u);
  }
}

// Each case starts from the full set of files, then replaces one with broken content or removes
// it. The expected counts follow ItemCount: 10 for CHTLATE, 12 for NAMES and the header charts, 22
// for CHTPACE. The run must end with that exact error, leave the screen blank and show no wait.
TEST(ChartPrograms, ABadFileEndsTheRunBeforeAnythingIsDrawn) {
  const std::string names = TestData("NAMES");
  static const struct {
    ProgramFunction run;
    const char* file;  // replaced by `content`, or removed when null
    const char* content;
    const char* report;
  } kCases[] = {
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
  for (const auto& c : kCases) {
    ProgramRun run;
    run.folder.Put("NAMES", names);
    for (const char* chart :
         {"CHTPACE", "CHTLATE", "CHTGRADE", "CHTPURSE", "CHTRIDER", "CHTPRIOR"}) {
      run.folder.Put(std::string(chart) + ".DAT", TestData(std::string(chart) + ".DAT"));
    }
    if (c.content) {
      run.folder.Put(c.file, c.content);
    } else {
      // Removing a file means copying every other file into a new folder, which then replaces the
      // run's folder.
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

/*
 * Tests the reading and writing of comma-separated item files in a race folder, the reports that
 * name the failing file, the colour rule read from DISPLAY, the start-up check for a race folder's
 * files, and how RunProgram ends when that check fails. Every test works on an in-memory folder,
 * or on one that fails a named file on demand, so no real files are touched.
 */
#include "console/race_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "console/program.h"
#include "console/service_error.h"
#include "testing/error_of.h"
#include "testing/faulty_folder.h"
#include "testing/memory_folder.h"
#include "testing/scripted_frontend.h"

namespace furlex {
namespace {

// Names are written with WriteItems and read back with ReadNames, so any quoting that fails to
// round trip shows up as a mismatch.
TEST(RaceFiles, NamesRoundTripWithBlanksCommasAndEmptySlots) {
  MemoryFolder folder;
  RaceNames race;
  race.names = {"ALYSHEBA",  "BET TWICE", "SHERLUCK", "EASY GOER", "SUNDAY SILENCE",
                "MY, HORSE", "",          " SPACED ", "",          "SAY \"WHOA\""};
  race.header = {"5/12/26", "AP/3/CLM 10,000"};
  WriteItems(folder, "NAMES", NamesItems(race));
  // Every item is quoted, a quote inside an item is doubled, and a comma inside quotes stays in
  // the text. The ten names and the two header items make the twelve items of one CRLF-ended line.
  EXPECT_EQ(folder.Get("NAMES"),
            "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
            "\"MY, HORSE\",\"\",\" SPACED \",\"\",\"SAY \"\"WHOA\"\"\",\"5/12/26\","
            "\"AP/3/CLM 10,000\"\r\n");
  const RaceNames back = ReadNames(folder);
  EXPECT_EQ(back.names, race.names);
  EXPECT_EQ(back.header.date, race.header.date);
  EXPECT_EQ(back.header.track_race_class, race.header.track_race_class);
}

TEST(RaceFiles, FailuresNameTheFile) {
  MemoryFolder folder;
  EXPECT_EQ(ErrorOf([&] { ReadDisplay(folder); }), "cannot open DISPLAY: no such file");
  folder.Put("NAMES", "\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\"\r\n");
  // A file of nine items is cut short, since ReadNames expects the twelve that WriteItems writes.
  EXPECT_EQ(ErrorOf([&] { ReadNames(folder); }), "cannot read NAMES: it ends after 9 of 12 items");
  // Items are counted from 1, so the third Number call reaches "X3" and the fourth is never made.
  folder.Put("CHART", "1,2,X3,4\r\n");
  EXPECT_EQ(ErrorOf([&] {
              ItemFile file(folder, "CHART");
              for (int i = 0; i < 4; ++i) file.Number();
            }),
            "cannot read CHART: item 3 is not a number");
  // The second item is one byte over kMaxItemLength, and it is reported by its position.
  folder.Put("LONG", "\"A\"," + std::string(ItemReader::kMaxItemLength + 1, 'X'));
  EXPECT_EQ(ErrorOf([&] { ReadTexts(folder, "LONG", 2); }), "cannot read LONG: item 2 is too long");
  // An empty item does not read as zero.
  folder.Put("EMPTY", ",5");
  EXPECT_EQ(ErrorOf([&] { ItemFile(folder, "EMPTY").Number(); }),
            "cannot read EMPTY: item 1 is not a number");
}

TEST(RaceFiles, NumbersAndTextsMixAcrossLines) {
  MemoryFolder folder;
  // The space before 1.45 is accepted, and reading runs on across the CRLF into the next line.
  folder.Put("AVERAGES.TXT", "\"RUN FAST\", 1.45\r\n\"ZZEND\",0\r\n");
  ItemFile file(folder, "AVERAGES.TXT");
  EXPECT_EQ(file.Text(), "RUN FAST");
  EXPECT_EQ(file.Number(), 1.45f);
  EXPECT_EQ(file.Text(), "ZZEND");
  EXPECT_EQ(file.Number(), 0.0f);
  std::string more;
  // At the end of the file TryText returns false where Text would throw.
  EXPECT_FALSE(file.TryText(&more));
}

TEST(RaceFiles, ContentInHandIsReadAndReportedUnderItsName) {
  // The third argument is the number of items expected, which lets the error report "2 of 3".
  ItemFile file("CHTLATE.DAT", std::make_unique<StringSource>("\"A\",2.5\r\n"), 3);
  EXPECT_EQ(file.Text(), "A");
  EXPECT_EQ(file.Number(), 2.5f);
  EXPECT_EQ(ErrorOf([&] { file.Number(); }), "cannot read CHTLATE.DAT: it ends after 2 of 3 items");
  ItemFile words("ADATA", std::make_unique<StringSource>("ONE,TWO\r\n"));
  EXPECT_EQ(ErrorOf([&] { words.Number(); }), "cannot read ADATA: item 1 is not a number");
}

// In these cases only an exact "1" asks for colour under kOnlyOne; under kAllButTwo only "2" does
// not, so "1 " and "12" ask too.
TEST(StartUpColours, FollowTheRuleOfEachProgram) {
  static const struct {
    const char* display;
    bool only_one, all_but_two;
  } kCases[] = {{"1", true, true},  {"2", false, false}, {"", false, true},
                {"0", false, true}, {"1 ", false, true}, {"12", false, true}};
  for (const auto& c : kCases) {
    EXPECT_EQ(DisplayAsksForColour(c.display, ColourRule::kOnlyOne), c.only_one) << c.display;
    EXPECT_EQ(DisplayAsksForColour(c.display, ColourRule::kAllButTwo), c.all_but_two) << c.display;
  }
}

// Each missing file is named, joined by "and" when both are missing; an empty NAMES does not stop
// the check.
TEST(CheckRaceFolder, NamesEachFileARaceNeedsThatIsNotThere) {
  static const struct {
    bool display;
    bool averages;
    const char* report;  // nullptr: the folder passes
  } kCases[] = {
      {true, true, nullptr},
      {false, true, "cannot start: this folder lacks DISPLAY"},
      {true, false, "cannot start: this folder lacks AVERAGES.TXT"},
      {false, false, "cannot start: this folder lacks DISPLAY and AVERAGES.TXT"},
  };
  for (const auto& c : kCases) {
    MemoryFolder folder;
    if (c.display) folder.Put("DISPLAY", "\"1\"\r\n");
    if (c.averages) folder.Put("AVERAGES.TXT", "");  // its content is read later
    folder.Put("NAMES", "");
    const auto before = folder.files();
    try {
      CheckRaceFolder(folder);
      EXPECT_EQ(c.report, nullptr);
    } catch (const RaceFolderLacks& error) {
      ASSERT_NE(c.report, nullptr);
      EXPECT_EQ(std::string(error.what()), c.report);
    }
    // The check leaves the folder as it found it, whether it passes or fails.
    EXPECT_EQ(folder.files(), before);
  }
}

// A file that is there but cannot be opened gives an open error, not a report that the folder
// lacks it.
TEST(CheckRaceFolder, AFileThatIsThereButCannotBeOpenedIsReportedAsSuch) {
  FaultyFolder folder("/");
  folder.InjectFault(FileOperation::kOpen, "DISPLAY");
  EXPECT_EQ(ErrorOf([&] { CheckRaceFolder(folder); }), "cannot open DISPLAY: Input/output error");
}

TEST(RunProgram, AFolderThatLacksFilesEndsAsAnUnpreparedFolder) {
  ScriptedFrontend keys;
  Console console(keys);
  MemoryFolder folder;
  Services services{console, folder};
  const Ending ending = RunProgram(
      [](Services& s) {
        CheckRaceFolder(s.folder);
        return Ending::Quit();
      },
      services);
  // RunProgram turns the RaceFolderLacks report into an unprepared-folder ending and keeps its
  // text word for word.
  EXPECT_EQ(ending,
            Ending::UnpreparedFolder("cannot start: this folder lacks DISPLAY and AVERAGES.TXT"));
  EXPECT_TRUE(ending.folder_unprepared);
  // Any other failure is a plain error.
  EXPECT_FALSE(
      RunProgram([](Services& s) { return Ending::Error(ReadDisplay(s.folder)); }, services)
          .folder_unprepared);
}

}  // namespace
}  // namespace furlex

/*
 * Tests DARAVIVA by running RunDaraviva on a ProgramRun whose folder starts with NAMES and
 * sometimes ELEMENTS. Each test queues typed answers in the order the screens ask them: first the
 * runners, if there is a horse of the user's own, then six answers and a confirmation for each
 * such horse. The checks cover the Ending, the files written and the screens shown. A question is
 * found by where the screen's visible cursor stands: answers start at column 66 and the
 * confirmation at row 23, column 57.
 */
#include "daraviva/daraviva.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "charts/chart_file.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

// Slots 6 and 8 hold horses of the user's own.
const char* const kNames =
    "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
    "\"RUN, FAST\",\"\",\"SLOW TIDE\",\"\",\"\",\"6/14/26\",\"AP/3/ALW\"\r\n";
// In each chart file the race header comes before the ten names, whereas NAMES keeps it last.
const char* const kNamesTail =
    "\"6/14/26\",\"AP/3/ALW\",\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\","
    "\"SUNDAY SILENCE\",\"RUN, FAST\",\"\",\"SLOW TIDE\",\"\",\"\"\r\n";

// The first horse's screen before any answer, with trailing blanks dropped from each row. A row's
// "?" stands at column 64, and an answer is typed from column 66.
const char* const kFirstScreen =
    "\n"
    "    RUN, FAST            >>> HANDICAPPING ELEMENTS  <<<\n"
    "\n"
    "  Speed figure of the last race (0 to 150)                     ?\n"
    "\n"
    "  Class rating, 1 (lowest) to 10 (graded stakes)\n"
    "    1-2 maiden  3-4 claiming  5-6 allowance  7-8 stakes  9-10 graded stakes\n"
    "\n"
    "  Times in the money, 1st to 3rd (0 to 999)\n"
    "\n"
    "  Jockey's winning percentage (0 to 100)\n"
    "\n"
    "  Finishing position in the last race (1 to 30)\n"
    "\n"
    "  Morning-line odds (5-2, 5/2, 3-1, 3 or EVEN)\n"
    "\n"
    "-------------------------------------------------------------------------------\n"
    "\n"
    "\n"
    "  Enter alone keeps the answer in [ ]; where there is none, it is not known.\n"
    "\n\n\n\n\n";

// The runners question is on row 5; this is the first screen shown when the race has a horse of
// the user's own.
const char* const kRunnersScreen =
    "\n"
    "    6/14/26  AP/3/ALW                    >>> RUNNERS IN THE RACE  <<<\n"
    "\n\n"
    "  Horses in the race, yours and the others                     ?\n"
    "    Your horses are priced against the whole field; 0 if not known.\n"
    "\n\n\n\n\n\n\n\n\n\n"
    "-------------------------------------------------------------------------------\n"
    "\n"
    "\n"
    "  Enter alone keeps the answer in [ ]; where there is none, it is not known.\n"
    "\n\n\n\n\n";

// The first screen of a horse's elements.
Screen FirstHorseScreen(const ProgramRun& run) {
  // The first screen with this title is slot 6's. After ADD_FAILURE an empty Screen is returned,
  // so the test goes on and fails on its comparisons instead of crashing.
  for (const Screen& screen : run.keys.shown()) {
    if (screen.Row(2).find("HANDICAPPING ELEMENTS") != std::string::npos) return screen;
  }
  ADD_FAILURE() << "no horse was asked";
  return Screen();
}

// Each string is one answer. An empty string answers with nothing typed, which the screens treat
// as Enter alone.
void TypeAll(ScriptedFrontend& keys, const std::vector<std::string>& answers) {
  for (const std::string& answer : answers) keys.Type(answer);
}

// The screens shown while the answer at row, column was asked.
std::vector<Screen> ScreensAsking(const ProgramRun& run, int row, int column) {
  // The tests count one screen for each time a question is asked, in the order they were shown.
  std::vector<Screen> screens;
  for (const Screen& screen : run.keys.shown()) {
    if (screen.cursor_visible() && screen.cursor_row() == row && screen.cursor_column() == column) {
      screens.push_back(screen);
    }
  }
  return screens;
}

TEST(Daraviva, WritesTheSixFilesOfTheRaceTyped) {
  ProgramRun run;
  run.folder.Put("NAMES", kNames);
  // The runners come first, then slot 6's six answers and Y, then slot 8's; slots 7, 9 and 10 are
  // empty and never asked.
  run.keys.Type("12");                                            // the runners
  TypeAll(run.keys, {"92", "7", "12", "18", "2", "5-2", "Y"});    // slot 6
  TypeAll(run.keys, {"64.5", "3", "0", "9", "11", "EVEN", "Y"});  // slot 8
  EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
  // No key is left over, so no question was asked more often than the script expects.
  EXPECT_EQ(run.keys.keys_left(), 0u);
  EXPECT_EQ(run.keys.shown().front().ToString(), kRunnersScreen);
  EXPECT_EQ(FirstHorseScreen(run).ToString(), kFirstScreen);
  EXPECT_EQ(run.LastShown().At(1, 1).colours, (ColourPair{kBlack, kCyan}));

  // Slots 1 to 5 hold the presets' values and slots 6 and 8 the typed ones. In ODDS, "5-2" becomes
  // 2.5 (5 divided by 2) and "EVEN" becomes 1.
  const struct {
    const char* file;
    const char* values;
  } files[] = {
      {"CHTPACE.DAT", "92,84,71,96,95,92,0,64.5,0,0,"},
      {"CHTGRADE.DAT", "9,7,5,8.8,8.6,7,0,3,0,0,"},
      {"CHTPURSE.DAT", "8,7,3,6,5,12,0,0,0,0,"},
      {"CHTRIDER.DAT", "1.4,2.2,4.8,1.8,1.6,5,0,8,0,0,"},  // 18 % gives 5, 9 % gives 8
      {"CHTPRIOR.DAT", "1,2,4,1,2,2,0,11,0,0,"},
      {"ODDS", "2.5,3,10,2,3.5,2.5,0,1,0,0,"},
  };
  for (const auto& f : files) {
    ASSERT_TRUE(run.folder.Has(f.file)) << f.file;
    EXPECT_EQ(run.folder.Get(f.file), std::string(f.values) + kNamesTail) << f.file;
  }
  // ELEMENTS keeps the answers as typed text ("5-2", not 2.5). It has 2 header items, then 7 items
  // (the name and six answers) for each of slots 6 to 10, then the runners: 2 + 35 + 1 = 38 items.
  EXPECT_EQ(run.folder.Get("ELEMENTS"),
            "\"6/14/26\",\"AP/3/ALW\","
            "\"RUN, FAST\",\"92\",\"7\",\"12\",\"18\",\"2\",\"5-2\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
            "\"SLOW TIDE\",\"64.5\",\"3\",\"0\",\"9\",\"11\",\"EVEN\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"12\"\r\n");
  EXPECT_EQ(run.folder.files().size(), 9u);  // DISPLAY, NAMES and the seven written

  // The second horse's screen, its answers all given, at the confirmation.
  const std::vector<Screen> confirming = ScreensAsking(run, 23, 57);
  ASSERT_EQ(confirming.size(), 2u);
  const Screen& second = confirming[1];
  EXPECT_EQ(second.Row(2).substr(0, 55), "    SLOW TIDE            >>> HANDICAPPING ELEMENTS  <<<");
  const struct {
    int row;
    const char* shown;
  } answered[] = {{4, "? 64.5"}, {6, "? 3"}, {9, "? 0"}, {11, "? 9"}, {13, "? 11"}, {15, "? EVEN"}};
  for (const auto& a : answered) {
    // From index 63 to the end of an 80-column row is 17 characters: "? 64.5" is padded with 11
    // blanks.
    EXPECT_EQ(second.Row(a.row).substr(63),
              std::string(a.shown) + std::string(17 - std::string(a.shown).size(), ' '))
        << a.row;
  }
  EXPECT_EQ(second.Row(23).substr(21, 35), "DATA FOR THIS HORSE CORRECT (Y/N)? ");
}

// With nothing kept, Enter alone writes 0 to every chart file, while slot 8's class of 5 still
// reaches CHTGRADE.DAT.
TEST(Daraviva, EnterAloneWithNothingKeptIsNotKnown) {
  ProgramRun run;
  run.folder.Put("NAMES", kNames);
  run.keys.Type("");  // the runners: not known
  TypeAll(run.keys, {"", "", "", "", "", "", "Y"});
  TypeAll(run.keys, {"", "5", "", "", "", "", "Y"});
  EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
  EXPECT_EQ(run.folder.Get("CHTGRADE.DAT").substr(0, 25), "9,7,5,8.8,8.6,0,0,5,0,0,\"");
  for (const char* file : {"CHTPACE.DAT", "CHTPURSE.DAT", "CHTRIDER.DAT", "CHTPRIOR.DAT", "ODDS"}) {
    const std::string line = run.folder.Get(file);
    // The ten characters before the header are the comma after slot 5 and the values of slots 6 to
    // 10, here all 0.
    EXPECT_EQ(line.substr(line.find(",\"6/14/26\"") - 10, 10), ",0,0,0,0,0") << file;
  }
  // Each settled answer shows as "not known".
  const Screen first = ScreensAsking(run, 23, 57).front();
  EXPECT_EQ(first.Row(4).substr(63), "? not known      ");
  EXPECT_EQ(first.Row(15).substr(63), "? not known      ");
}

// The slot 6 script: speed "151" and a long answer are refused before "92". Then class "11",
// in-the-money "12.5", percentage "101", position "0" and odds "1-10" are each refused once before
// a valid answer. "5/2" gives the 2.5 in ODDS.
TEST(Daraviva, ARefusedAnswerIsAskedAgainWithItsReason) {
  ProgramRun run;
  run.folder.Put("NAMES", kNames);
  run.keys.Type("");  // the runners: not known
  TypeAll(run.keys, {"151", "A VERY LONG ANSWER THAT NO QUESTION TAKES", "92"});
  TypeAll(run.keys, {"11", "7", "12.5", "12", "101", "18", "0", "2", "1-10", "5/2", "Y"});
  TypeAll(run.keys, {"", "", "", "", "", "", "Y"});
  EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
  EXPECT_EQ(run.folder.Get("ODDS").substr(0, 30), "2.5,3,10,2,3.5,2.5,0,0,0,0,\"6/");
  EXPECT_EQ(run.folder.Get("CHTPURSE.DAT").substr(0, 24), "8,7,3,6,5,12,0,0,0,0,\"6/");

  const struct {
    int row;
    const char* reason;
    int times;
  } refusals[] = {
      {4, "A speed figure is a number from 0 to 150.", 2},
      {6, "A class rating is a number from 0 to 10.", 1},
      {9, "Times in the money is a whole number from 0 to 999.", 1},
      {11, "A winning percentage is a number from 0 to 100.", 1},
      {13, "A finishing position is a whole number from 1 to 30.", 1},
      {15, "Odds as printed, from 1-9 to 999-1: 5-2, 5/2, 3-1, 3, 1-1 or EVEN.", 1},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.reason);
    const std::vector<Screen> asked = ScreensAsking(run, r.row, 66);
    // The first horse's question, then once more for each refusal; the
    // second horse's question after them.
    ASSERT_EQ(asked.size(), static_cast<std::size_t>(r.times + 2));
    // Row 18 holds the refusal reason. It is blank before any refusal.
    EXPECT_EQ(asked[0].Row(18), std::string(80, ' '));
    for (int i = 1; i <= r.times; ++i) {
      // The reason starts at column 3 and is padded with blanks to the full 80 columns.
      EXPECT_EQ(asked[i].Row(18),
                "  " + std::string(r.reason) + std::string(78 - std::string(r.reason).size(), ' '));
      EXPECT_EQ(asked[i].Row(r.row).substr(63), "?                ");  // nothing left of it
    }
    EXPECT_EQ(asked.back().Row(18), std::string(80, ' '));  // gone once taken
  }
}

// One hundred and twenty blanks after "92" are more than the row holds. The next question's screen
// must be kFirstScreen with only "92" and the class row's "?" added, so no blank spilled into a
// row below.
TEST(Daraviva, BlanksTypedPastTheRowLeaveTheRowsBelowWhole) {
  ProgramRun run;
  run.folder.Put("NAMES", kNames);
  run.keys.Type("");  // the runners: not known
  TypeAll(run.keys, {"92" + std::string(120, ' '), "", "", "", "", "", "Y"});
  TypeAll(run.keys, {"", "", "", "", "", "", "Y"});
  EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
  EXPECT_EQ(run.folder.Get("CHTPACE.DAT").substr(0, 20), "92,84,71,96,95,92,0,");
  const Screen next = ScreensAsking(run, 6, 66).front();
  std::string expected = kFirstScreen;
  expected.replace(expected.find("?\n"), 2, "? 92\n");
  expected.replace(expected.find("stakes)\n"), 8, "stakes)               ?\n");
  EXPECT_EQ(next.ToString(), expected);
}

// ELEMENTS here has the 37 items of the layout without runners. SLOW TIDE's answers are still
// found now that it stands in slot 8. Its empty class answer gives 0 in CHTGRADE.DAT.
TEST(Daraviva, KeptAnswersAreShownAndEnterAloneKeepsThem) {
  ProgramRun run;
  run.folder.Put("NAMES", kNames);
  // The horses of slots 6 and 8 as a first run left them; slot 8's horse
  // was in slot 9 then.
  run.folder.Put("ELEMENTS",
                 "\"6/14/26\",\"AP/3/ALW\","
                 "\"RUN, FAST\",\"92\",\"7\",\"12\",\"18\",\"2\",\"5-2\","
                 "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                 "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                 "\"SLOW TIDE\",\"64.5\",\"\",\"0\",\"9\",\"11\",\"EVEN\","
                 "\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  run.keys.Type("");  // the runners: not known
  TypeAll(run.keys, {"95", "", "", "", "", "3-1", "Y"});
  TypeAll(run.keys, {"", "", "", "", "", "", "Y"});
  EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
  EXPECT_EQ(run.folder.Get("CHTPACE.DAT").substr(0, 30), "92,84,71,96,95,95,0,64.5,0,0,\"");
  EXPECT_EQ(run.folder.Get("CHTGRADE.DAT").substr(0, 26), "9,7,5,8.8,8.6,7,0,0,0,0,\"6");
  EXPECT_EQ(run.folder.Get("CHTRIDER.DAT").substr(0, 28), "1.4,2.2,4.8,1.8,1.6,5,0,8,0,");
  // "3-1" replaced the kept "5-2", so ODDS has 3 for slot 6. Enter alone kept the other answers.
  EXPECT_EQ(run.folder.Get("ODDS").substr(0, 25), "2.5,3,10,2,3.5,3,0,1,0,0,");
  EXPECT_EQ(run.folder.Get("ELEMENTS"),
            "\"6/14/26\",\"AP/3/ALW\","
            "\"RUN, FAST\",\"95\",\"7\",\"12\",\"18\",\"2\",\"3-1\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
            "\"SLOW TIDE\",\"64.5\",\"\",\"0\",\"9\",\"11\",\"EVEN\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");

  const Screen first = FirstHorseScreen(run);
  // A kept answer shows in brackets from index 51, before the "?" at index 63.
  EXPECT_EQ(first.Row(4).substr(51), "[92]        ?                ");
  EXPECT_EQ(first.Row(6).substr(51, 3), "[7]");
  EXPECT_EQ(first.Row(15).substr(51, 5), "[5-2]");
  const Screen second = ScreensAsking(run, 4, 66).back();
  EXPECT_EQ(second.Row(2).substr(4, 9), "SLOW TIDE");
  EXPECT_EQ(second.Row(4).substr(51, 6), "[64.5]");
  // With nothing kept, the 29 columns from index 51 to 80 stay blank.
  EXPECT_EQ(second.Row(6).substr(51), std::string(29, ' '));  // nothing kept
  EXPECT_EQ(second.Row(9).substr(51, 3), "[0]");
  EXPECT_EQ(second.Row(15).substr(51, 6), "[EVEN]");
}

TEST(Daraviva, TheAnswersOfAnotherRaceAreNotReused) {
  // The kept header differs from NAMES in its first item in one case and in its second item in the
  // other. Either way the kept answers are ignored.
  for (const char* header : {"\"6/15/26\",\"AP/3/ALW\"", "\"6/14/26\",\"AP/4/ALW\""}) {
    SCOPED_TRACE(header);
    ProgramRun run;
    run.folder.Put("NAMES", kNames);
    run.folder.Put("ELEMENTS", std::string(header) +
                                   ",\"RUN, FAST\",\"92\",\"7\",\"12\",\"18\",\"2\",\"5-2\","
                                   "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                                   "\"SLOW TIDE\",\"64.5\",\"3\",\"0\",\"9\",\"11\",\"EVEN\","
                                   "\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                                   "\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    TypeAll(run.keys, {"", "", "", "", "", "", "", "Y", "", "", "", "", "", "", "Y"});
    EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
    EXPECT_EQ(FirstHorseScreen(run).ToString(), kFirstScreen);
    EXPECT_EQ(run.folder.Get("CHTPACE.DAT").substr(0, 26), "92,84,71,96,95,0,0,0,0,0,\"");
    // ELEMENTS is written again with the header of NAMES.
    EXPECT_EQ(run.folder.Get("ELEMENTS").substr(0, 32), "\"6/14/26\",\"AP/3/ALW\",\"RUN, FAST\"");
  }
}

TEST(Daraviva, AnyAnswerButYAsksTheHorseAgainWithItsAnswersKept) {
  ProgramRun run;
  run.folder.Put("NAMES", kNames);
  run.keys.Type("");                                            // the runners: not known
  // The script: "y" is not "Y", and "N" also asks the horse again. The third pass keeps every
  // answer with Enter alone, so 13 replaces the first pass's 12 and the odds of 2.5 survive both
  // repeats.
  TypeAll(run.keys, {"92", "7", "12", "18", "2", "5-2", "y"});  // lower case: again
  TypeAll(run.keys, {"", "", "13", "", "", "", "N"});
  TypeAll(run.keys, {"", "", "", "", "", "", "Y"});
  TypeAll(run.keys, {"", "", "", "", "", "", "Y"});
  EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
  EXPECT_EQ(run.folder.Get("CHTPURSE.DAT").substr(0, 24), "8,7,3,6,5,13,0,0,0,0,\"6/");
  EXPECT_EQ(run.folder.Get("ODDS").substr(0, 26), "2.5,3,10,2,3.5,2.5,0,0,0,0");
  const std::vector<Screen> asked = ScreensAsking(run, 9, 66);
  // RUN, FAST is asked three times and SLOW TIDE once.
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0].Row(2).substr(4, 9), "RUN, FAST");
  EXPECT_EQ(asked[0].Row(9).substr(51, 4), "    ");
  EXPECT_EQ(asked[1].Row(9).substr(51, 4), "[12]");  // kept from the first time
  EXPECT_EQ(asked[1].Row(4).substr(51, 4), "[92]");
  EXPECT_EQ(asked[2].Row(9).substr(51, 4), "[13]");
  EXPECT_EQ(asked[3].Row(2).substr(4, 9), "SLOW TIDE");
}

TEST(Daraviva, ARaceWithoutAHorseOfTheUsersOwnWritesThePresetsAndGoesOn) {
  ProgramRun run;
  run.folder.Put("NAMES",
                 "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
                 "\"\",\"\",\"\",\"\",\"\",\"6/14/26\",\"AP/3/ALW\"\r\n");
  // With no named slot from 6 to 10, no screen is shown, slots 6 to 10 are all 0, and ELEMENTS is
  // not written.
  EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
  EXPECT_TRUE(run.keys.shown().empty());  // nothing asked
  EXPECT_EQ(run.folder.Get("CHTPRIOR.DAT"),
            "1,2,4,1,2,0,0,0,0,0,\"6/14/26\",\"AP/3/ALW\",\"ALYSHEBA\",\"BET TWICE\","
            "\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\",\"\",\"\",\"\",\"\",\"\"\r\n");
  for (const char* file : {"CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT", "CHTRIDER.DAT", "ODDS"}) {
    EXPECT_TRUE(run.folder.Has(file)) << file;
  }
  EXPECT_FALSE(run.folder.Has("ELEMENTS"));
}

// The presets' element values are those of the kit's sample charts.
TEST(Daraviva, PresetValuesAreThoseOfTheKit) {
  // The test fails at once when FURLEX_SOURCE_DIR is not set.
  const char* source = std::getenv("FURLEX_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  DirectoryFolder kit(std::string(source) + "/kit");
  for (Element element : kAllElements) {
    if (element == Element::kOdds) continue;  // the kit has no ODDS
    const ChartFile chart = ReadChartFile(kit, FileOf(element), ChartItems::kAll);
    for (int slot = 1; slot <= kPresetSlots; ++slot) {
      EXPECT_EQ(PresetValue(element, slot), chart.values[slot - 1])
          << FileOf(element) << " " << slot;
    }
  }
}

TEST(Daraviva, ABrokenFileIsReportedAndNothingIsWritten) {
  const struct {
    const char* what;
    bool names;
    const char* elements;
    const char* report;
  } cases[] = {
      {"no NAMES", false, nullptr, "cannot open NAMES: no such file"},
      {"a short ELEMENTS", true, "\"6/14/26\",\"AP/3/ALW\",\"RUN, FAST\"\r\n",
       "cannot read ELEMENTS: it ends after 3 of 37 items"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run;
    if (c.names) run.folder.Put("NAMES", kNames);
    if (c.elements != nullptr) run.folder.Put("ELEMENTS", c.elements);
    // The file count is unchanged after each run, so neither broken file leads to any file being
    // added.
    const std::size_t files = run.folder.files().size();
    TypeAll(run.keys, {"", "", "", "", "", "", "", "Y", "", "", "", "", "", "", "Y"});
    EXPECT_EQ(run.Go(RunDaraviva), Ending::Error(c.report));
    EXPECT_EQ(run.folder.files().size(), files);
  }
}

TEST(Daraviva, AFailedWriteEndsWithTheReport) {
  ProgramRun run;
  run.folder.Put("NAMES", kNames);
  run.keys.Type("");  // the runners: not known
  // Every write of ODDS fails from here on, and the Ending carries the failure's message.
  run.folder.FailWrites("ODDS");
  TypeAll(run.keys, {"", "", "", "", "", "", "Y", "", "", "", "", "", "", "Y"});
  EXPECT_EQ(run.Go(RunDaraviva), Ending::Error("cannot write ODDS: No space left on device"));
  EXPECT_TRUE(run.folder.Has("CHTPRIOR.DAT"));  // written before it
}

TEST(Daraviva, TheRunnersAreAskedOnceARaceAndKeptWithIt) {
  const std::string horses_kept =
      "\"6/14/26\",\"AP/3/ALW\","
      "\"RUN, FAST\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
      "\"SLOW TIDE\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
      "\"\",\"\",\"\",\"\",\"\",\"\",\"\"";
  static const struct {
    const char* kept;  // nothing: the earlier layout; "": none
    std::vector<std::string> typed;
    const char* settled;
    const char* reason;  // of the first refusal, or ""
  } kCases[] = {
      {"12", {""}, "12", ""},
      {"12", {"9"}, "9", ""},
      {"12", {"0"}, "", ""},
      {"", {""}, "", ""},
      {nullptr, {"30"}, "30", ""},
      // Fewer than the user's two horses, more than thirty, not whole.
      {"",
       {"1", "31", "8.5", "X", " 14 "},
       "14",
       "Runners is a whole number from 2 to 30, or 0 if not known."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kept == nullptr ? "earlier layout" : c.kept);
    ProgramRun run;
    run.folder.Put("NAMES", kNames);
    run.folder.Put(
        "ELEMENTS",
        horses_kept + (c.kept == nullptr ? "" : ",\"" + std::string(c.kept) + "\"") + "\r\n");
    TypeAll(run.keys, c.typed);
    TypeAll(run.keys, {"", "", "", "", "", "", "Y", "", "", "", "", "", "", "Y"});
    EXPECT_EQ(run.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
    const std::string written = run.folder.Get("ELEMENTS");
    // The last item of ELEMENTS is the runners answer as it was settled.
    EXPECT_EQ(written.substr(written.rfind(',')), ",\"" + std::string(c.settled) + "\"\r\n");
    const Screen& first = run.keys.shown().front();
    // A kept value fills 12 columns: "[12]" is followed by 10 - 2 = 8 blanks.
    const std::string kept_shown =
        c.kept == nullptr || *c.kept == '\0'
            ? std::string(12, ' ')
            : "[" + std::string(c.kept) + "]" + std::string(10 - std::string(c.kept).size(), ' ');
    EXPECT_EQ(first.Row(5).substr(51, 12), kept_shown);
    if (*c.reason != '\0') {
      const std::vector<Screen> asked = ScreensAsking(run, 5, 66);
      // Each refusal asks again, so five answers typed means five screens.
      ASSERT_EQ(asked.size(), c.typed.size());
      EXPECT_EQ(asked[1].Row(18).substr(0, 60), "  " + std::string(c.reason));
      EXPECT_EQ(asked[1].Row(5).substr(63), "?                ");
    }
  }
}

}  // namespace
}  // namespace furlex

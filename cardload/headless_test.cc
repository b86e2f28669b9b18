/*
 * Drives both headless commands end to end in a scratch folder. HeadlessRun prepares the race
 * folder and writes a one-race, seven-horse card; Run clears both streams, parses the arguments
 * and dispatches as the real program does. The tests check what is printed, the exit status, and
 * which files appear or stay untouched.
 */
#include "cardload/headless.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cardload/card_fixture.h"
#include "testing/scratch_folder.h"

namespace furlex {
namespace {

// A scratch race folder, prepared, with a card of one race of seven horses:
// morning lines 6, 2, 9, 1.5 (not to be rated: one past race), 3, 4, 5.
struct HeadlessRun {
  HeadlessRun() : scratch("cardload") {
    scratch.Write("race/DISPLAY", "\"1\"\r\n");
    scratch.Write("race/AVERAGES.TXT", "\"ZZEND\",1.4\r\n");
    std::string card;
    const char* const odds[] = {"6.00", "2.00", "9.00", "1.50", "3.00", "4.00", "5.00"};
    for (int p = 1; p <= 7; ++p) {
      CardLineBuilder line = HorseLine(4, std::to_string(p), "HORSE " + std::to_string(p));
      line.Set(44, odds[p - 1]);
      // Horse 4 lacks past races 2 and 3, and the database holds no entry for it, so it cannot be
      // rated.
      if (p == 4) line.NoPastRace(2).NoPastRace(3);
      card += line.Line();
    }
    card_path = scratch.Write("card.csv", card);
  }

  int Run(const std::vector<std::string>& args) {
    // Cleared so each Run sees only its own output.
    out.str("");
    err.str("");
    const auto parsed = ParseCardloadCommand(args);
    // std::get throws if parsing failed, so every test's arguments must parse.
    const CardloadCommand& command = std::get<CardloadCommand>(parsed);
    DirectoryFolder folder(scratch.Path("race"));
    if (command.kind == CardloadCommand::kHistory) return RunHistoryCommand(command, out, err);
    return RunRaceCommand(command, folder, out, err, "ADVICE\n");
  }

  ScratchFolder scratch;
  std::string card_path;
  std::ostringstream out;
  std::ostringstream err;
};

// Horse 3, with the longest line (9), is the sixth ratable horse and is left out.
TEST(RunRaceCommand, WithoutHorsesTheFiveShortestMorningLinesThatCanBeRated) {
  HeadlessRun run;
  ASSERT_EQ(run.Run({run.card_path, "--race", "4"}), 0) << run.err.str();
  const std::string lines = run.out.str();
  // Horses 2, 5, 6, 7, 1 by morning line (4 cannot be rated), in card order.
  EXPECT_EQ(lines.find("1   HORSE 1"), 0u) << lines;
  EXPECT_NE(lines.find("\n2   HORSE 2"), std::string::npos);
  EXPECT_EQ(lines.find("HORSE 3"), std::string::npos);
  EXPECT_EQ(lines.find("HORSE 4"), std::string::npos);
  EXPECT_NE(lines.find("\n7   HORSE 7"), std::string::npos);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5);
  EXPECT_EQ(run.err.str(), "");
  // Every file the load writes must exist and be non-empty afterwards.
  for (const char* file :
       {"NAMES", "DATA", "ELEDATA", "DATASAV", "SPEEDATA", "ADATA", "CHTLATE.DAT", "CHTPACE.DAT",
        "CHTGRADE.DAT", "CHTPURSE.DAT", "CHTRIDER.DAT", "CHTPRIOR.DAT", "ODDS", "ELEMENTS"}) {
    EXPECT_NE(run.scratch.Content(std::string("race/") + file), "") << file;
  }
}

TEST(RunRaceCommand, EachFaultIsOneLineAndNothingIsWritten) {
  HeadlessRun run;
  // The weight field holds an escape sequence and a high byte, to test that reports show them as
  // "?".
  run.scratch.Write("broken.csv", HorseLine(4, "1", "ONE").Set(51, "12\x1b[2J\xC9").Line());
  const std::string& card = run.card_path;
  const std::string broken = run.scratch.Path("broken.csv");
  const struct {
    std::vector<std::string> args;
    std::string report;
  } cases[] = {
      {{card, "--race", "5"},
       "CARDLOAD: " + card + ": field 3 (race number): no race 5 on this card (races 4)\n"},
      {{card, "--race", "4", "--horses", "2,12"},
       "CARDLOAD: " + card + ": lines 1 to 7, field 43 (program number): no 12 in race 4\n"},
      {{card, "--race", "4", "--horses", "4"},
       "CARDLOAD: " + card +
           ": line 4, field 43 (program number): 4 HORSE 4 cannot be rated: no race 2, not in "
           "the database\n"},
      {{broken, "--race", "4"},
       // The file's bytes cannot drive the terminal: shown as "?".
       "CARDLOAD: " + broken + ": line 1, field 51 (weight today): \"12?[2J?\" is not a number\n"},
      {{run.scratch.Path("none.csv"), "--race", "4"},
       "CARDLOAD: cannot read " + run.scratch.Path("none.csv") + ": No such file or directory\n"},
  };
  // Taken before the faulty runs and compared after them, to show no fault changed the folder.
  const std::vector<std::string> before = run.scratch.Listing("race");
  for (const auto& c : cases) {
    EXPECT_EQ(run.Run(c.args), 1);
    EXPECT_EQ(run.err.str(), c.report);
    EXPECT_EQ(run.out.str(), "");
  }
  EXPECT_EQ(run.scratch.Listing("race"), before);
}

TEST(RunRaceCommand, AFolderNotPreparedGetsTheAdvice) {
  HeadlessRun run;
  // Written first so the file surely exists, then removed, so the folder surely lacks it.
  run.scratch.Write("race/AVERAGES.TXT", "");
  std::remove(run.scratch.Path("race/AVERAGES.TXT").c_str());
  EXPECT_EQ(run.Run({run.card_path, "--race", "4"}), 1);
  EXPECT_EQ(run.err.str(), "CARDLOAD: cannot start: this folder lacks AVERAGES.TXT\nADVICE\n");
}

TEST(RunHistoryCommand, WritesTheFileAndSaysHowManyRows) {
  HeadlessRun run;
  const std::string out = run.scratch.Path("out.csv");
  EXPECT_EQ(run.Run({run.card_path, run.card_path, "--history", out}), 0) << run.err.str();
  // The same card is given twice; its second pass adds no rows because every race is already
  // written, so all 19 rows come from the first.
  EXPECT_EQ(run.out.str(), out + ": 19 rows from 2 files\n");
  EXPECT_EQ(run.scratch.Content("out.csv").substr(0, 8), "race_id,");
}

}  // namespace
}  // namespace furlex

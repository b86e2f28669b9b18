#include "racegate/racegate.h"

#include <gtest/gtest.h>

#include "console/race_files.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

void TypeRace(ScriptedFrontend& keys, const std::vector<std::string>& answers) {
  for (const std::string& answer : answers) keys.Type(answer);
}

const char* const kWelcome =
    "\n"
    "\n"
    "              Welcome to the............\n"
    "\n"
    "                      FURLEX KESTRIVAL\n"
    "\n"
    "\n"
    "\n"
    "      FURLEX HANDICAPPING and DATABASE MANAGEMENT SYSTEM (KORVAL) V7.0\n"
    "\n"
    "                       Written by the FURLEX team\n"
    "                               Release 1.0\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "                           HIT ANY KEY TO CONTINUE\n"
    "\n\n\n\n\n";

TEST(Racegate, WelcomeThenRaceEntryThenFilesThenPastperf) {
  ProgramRun run;
  run.keys.PressAnyKey();
  TypeRace(run.keys, {"5/12/26", "AP/3/ALW", "RUN FAST", "BIG RED", "", "OLD, TIRED", "LAST", "Y"});
  EXPECT_EQ(run.Go(RunRacegate), Ending::HandOver("PASTPERF"));

  const Screen& welcome = run.keys.shown().front();
  EXPECT_EQ(welcome.ToString(), kWelcome);
  EXPECT_EQ(welcome.At(1, 1).colours, (ColourPair{kBlack, kCyan}));
  EXPECT_TRUE(run.keys.keyboard_locks_set());

  // The screen as the confirmation was asked.
  const Screen& entry = run.LastShown();
  EXPECT_EQ(entry.ToString(),
            "    CAPS LOCK SHOULD BE ON!\n"
            "\n"
            "         DATE of RACE (MO/DAY/YR): 5/12/26\n"
            "\n"
            "         TRACK/RACE NUMBER/CLASS:  AP/3/ALW\n"
            "\n"
            "     FURLEX picks the first five horses. You pick the remaining five\n"
            "     horses to handicap in the race. Use data from the DAILY RACING FORM.\n"
            "\n\n\n"
            "                  1. ALYSHEBA\n"
            "                  2. BET TWICE\n"
            "                  3. SHERLUCK\n"
            "                  4. EASY GOER\n"
            "                  5. SUNDAY SILENCE\n"
            "                   ? RUN FAST\n"
            "                   ? BIG RED\n"
            "                   ?\n"
            "                   ? OLD, TIRED\n"
            "                   ? LAST\n"
            "\n"
            "                             Correct (Y/N)? Y\n"
            "\n\n");

  const std::string line =
      "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\",\"RUN FAST\","
      "\"BIG RED\",\"\",\"OLD, TIRED\",\"LAST\",\"5/12/26\",\"AP/3/ALW\"\r\n";
  EXPECT_EQ(run.folder.Get("NAMES"), line);
  EXPECT_EQ(run.folder.Get("DATA"), line);
  EXPECT_EQ(run.last.ToString(), std::string(25, '\n'));  // cleared before the hand-over
}

TEST(Racegate, OnlyACapitalNAsksEverythingAgain) {
  for (const char* accept : {"n", "no", "NO", "", "Y", "x"}) {
    ProgramRun run;
    run.keys.PressAnyKey();
    TypeRace(run.keys, {"D1", "T1", "A", "B", "C", "D", "E", "N"});
    TypeRace(run.keys, {"D2", "T2", "", "", "", "", "", accept});
    EXPECT_EQ(run.Go(RunRacegate), Ending::HandOver("PASTPERF")) << accept;
    EXPECT_EQ(run.folder.Get("NAMES"),
              "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
              "\"\",\"\",\"\",\"\",\"\",\"D2\",\"T2\"\r\n");
    // The second pass has no Caps Lock line and none of the first answers.
    const Screen& second = run.keys.shown().back();
    EXPECT_EQ(second.Row(1), std::string(80, ' '));
    EXPECT_EQ(second.Row(3).substr(9, 28), "DATE of RACE (MO/DAY/YR): D2");
    EXPECT_EQ(second.Row(17).substr(18, 3), " ? ");
    EXPECT_EQ(second.Row(17).substr(21), std::string(59, ' '));
  }
}

TEST(Racegate, TheWelcomeKeyIsNotTheStartOfTheDate) {
  ProgramRun run;
  run.keys.Press({Key::kCharacter, '7'});
  TypeRace(run.keys, {"5/1/26", "T", "", "", "", "", "", "Y"});
  run.Go(RunRacegate);
  EXPECT_EQ(ReadNames(run.folder).header.date, "5/1/26");
}

TEST(Racegate, ColourForEveryDisplayTextButTwo) {
  static const struct {
    const char* display;
    bool colour;
  } cases[] = {{"1", true}, {"0", true}, {"", true}, {"2", false}};
  for (const auto& c : cases) {
    ProgramRun run(c.display);
    run.keys.PressAnyKey();
    run.Go(RunRacegate);
    const ColourPair expected = c.colour ? ColourPair{kBlack, kCyan} : ColourPair{};
    EXPECT_EQ(run.keys.shown().front().At(25, 80).colours, expected) << c.display;
  }
}

TEST(Racegate, FailuresEndWithAReportAndWriteNothing) {
  {
    ProgramRun run;
    run.folder = MemoryFolder();
    EXPECT_EQ(run.Go(RunRacegate), Ending::Error("cannot open DISPLAY: no such file"));
  }
  {
    ProgramRun run;
    run.keys.PressAnyKey();
    TypeRace(run.keys, {"5/12/26", "AP"});  // then the keyboard ends
    EXPECT_EQ(run.Go(RunRacegate), Ending::Error("cannot read the keyboard: end of input"));
    EXPECT_FALSE(run.folder.Has("NAMES"));
    EXPECT_FALSE(run.folder.Has("DATA"));
  }
  {
    ProgramRun run;
    run.keys.PressAnyKey();
    TypeRace(run.keys, {"D", "T", "", "", "", "", "", "Y"});
    run.folder.FailWrites("NAMES");
    EXPECT_EQ(run.Go(RunRacegate), Ending::Error("cannot write NAMES: No space left on device"));
  }
}

}  // namespace
}  // namespace furlex

/*
 * Runs RunRacegate through ProgramRun, with keys scripted in advance and a memory folder. It then
 * checks the screens the scripted frontend recorded, the files written and the Ending. Keys must
 * be queued before Go, since the program reads them in order.
 */
#include "racegate/racegate.h"

#include <gtest/gtest.h>

#include "console/race_files.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

// A run of RACEGATE in a prepared race folder: DISPLAY and the horse
// database that PASTPERF will need.
struct RacegateRun : ProgramRun {
  explicit RacegateRun(const std::string& display = "1") : ProgramRun(display) {
    // A database holding only its end record is enough for the folder check to let the race go on.
    folder.Put("AVERAGES.TXT", "\"ZZEND\",0\r\n");
  }
};

// Answers are typed in the order the program asks: date, track/race/class, the five user names,
// then the confirmation.
void TypeRace(ScriptedFrontend& keys, const std::vector<std::string>& answers) {
  for (const std::string& answer : answers) keys.Type(answer);
}

// The welcome screen as 25 rows. PrintAt(3, 15, ...) shows as 14 blanks on the third row, and the
// two notice rows come from kMakerNoticeFirst and kMakerNoticeSecond.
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
  RacegateRun run;
  run.keys.PressAnyKey();
  // One name is empty and one holds a comma, to check how both are written.
  TypeRace(run.keys, {"5/12/26", "AP/3/ALW", "RUN FAST", "BIG RED", "", "OLD, TIRED", "LAST", "Y"});
  EXPECT_EQ(run.Go(RunRacegate), Ending::HandOver("PASTPERF"));

  const Screen& welcome = run.keys.shown().front();
  EXPECT_EQ(welcome.ToString(), kWelcome);
  // With DISPLAY "1" the welcome screen is drawn in colour, starting from its top-left cell.
  EXPECT_EQ(welcome.At(1, 1).colours, (ColourPair{kBlack, kCyan}));
  EXPECT_TRUE(run.keys.keyboard_locks_set());

  // The screen as the confirmation was asked.
  const Screen& entry = run.LastShown();
  // ToString shows rows without their trailing blanks, so an empty user name leaves just "?" on
  // its row.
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

  // Names come first, then date and track text, each quoted and comma-separated, with a CRLF end.
  // "OLD, TIRED" keeps its comma inside its quotes, and the empty name is written as a pair of
  // quotes.
  const std::string line =
      "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\",\"RUN FAST\","
      "\"BIG RED\",\"\",\"OLD, TIRED\",\"LAST\",\"5/12/26\",\"AP/3/ALW\"\r\n";
  EXPECT_EQ(run.folder.Get("NAMES"), line);
  EXPECT_EQ(run.folder.Get("DATA"), line);
  EXPECT_EQ(run.last.ToString(), std::string(25, '\n'));  // cleared before the hand-over
}

TEST(Racegate, OnlyACapitalNAsksEverythingAgain) {
  // Each of these confirmations accepts the second pass, since only a capital "N" repeats it; the
  // first pass always ends with "N".
  for (const char* accept : {"n", "no", "NO", "", "Y", "x"}) {
    RacegateRun run;
    run.keys.PressAnyKey();
    TypeRace(run.keys, {"D1", "T1", "A", "B", "C", "D", "E", "N"});
    TypeRace(run.keys, {"D2", "T2", "", "", "", "", "", accept});
    EXPECT_EQ(run.Go(RunRacegate), Ending::HandOver("PASTPERF")) << accept;
    // Only the second pass's answers reach NAMES: its empty names leave slots 6 to 10 as empty
    // quotes.
    EXPECT_EQ(run.folder.Get("NAMES"),
              "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
              "\"\",\"\",\"\",\"\",\"\",\"D2\",\"T2\"\r\n");
    // The second pass has no Caps Lock line and none of the first answers.
    const Screen& second = run.keys.shown().back();
    EXPECT_EQ(second.Row(1), std::string(80, ' '));
    EXPECT_EQ(second.Row(3).substr(9, 28), "DATE of RACE (MO/DAY/YR): D2");
    EXPECT_EQ(second.Row(17).substr(18, 3), " ? ");
    // Past the "? " prompt, row 17 is blank: the first pass's "A" was cleared, and the empty
    // answer added nothing.
    EXPECT_EQ(second.Row(17).substr(21), std::string(59, ' '));
  }
}

TEST(Racegate, TheWelcomeKeyIsNotTheStartOfTheDate) {
  RacegateRun run;
  // The '7' only dismisses the welcome screen; the date must come out exactly as typed after it.
  run.keys.Press({Key::kCharacter, '7'});
  TypeRace(run.keys, {"5/1/26", "T", "", "", "", "", "", "Y"});
  run.Go(RunRacegate);
  EXPECT_EQ(ReadNames(run.folder).header.date, "5/1/26");
}

TEST(Racegate, ColourForEveryDisplayTextButTwo) {
  static const struct {
    const char* display;
    bool colour;
  } kCases[] = {{"1", true}, {"0", true}, {"", true}, {"2", false}};
  for (const auto& c : kCases) {
    RacegateRun run(c.display);
    run.keys.PressAnyKey();
    run.Go(RunRacegate);
    const ColourPair expected = c.colour ? ColourPair{kBlack, kCyan} : ColourPair{};
    // Cell (25, 80) is the bottom-right one, so colour must fill the whole welcome screen; without
    // colour the cell keeps a default ColourPair.
    EXPECT_EQ(run.keys.shown().front().At(25, 80).colours, expected) << c.display;
  }
}

TEST(Racegate, FailuresEndWithAReportAndWriteNothing) {
  {
    RacegateRun run;
    run.keys.PressAnyKey();
    // The keyboard runs out on the third answer, so neither file may be written.
    TypeRace(run.keys, {"5/12/26", "AP"});  // then the keyboard ends
    EXPECT_EQ(run.Go(RunRacegate), Ending::Error("cannot read the keyboard: end of input"));
    EXPECT_FALSE(run.folder.Has("NAMES"));
    EXPECT_FALSE(run.folder.Has("DATA"));
  }
  {
    RacegateRun run;
    run.keys.PressAnyKey();
    TypeRace(run.keys, {"D", "T", "", "", "", "", "", "Y"});
    run.folder.FailWrites("NAMES");
    EXPECT_EQ(run.Go(RunRacegate), Ending::Error("cannot write NAMES: No space left on device"));
  }
}

TEST(Racegate, AFolderLackingWhatTheRaceNeedsIsReportedBeforeAnythingIsAsked) {
  static const struct {
    bool display;
    bool averages;
    const char* report;
  } kCases[] = {
      {false, false, "cannot start: this folder lacks DISPLAY and AVERAGES.TXT"},
      {true, false, "cannot start: this folder lacks AVERAGES.TXT"},
      {false, true, "cannot start: this folder lacks DISPLAY"},
  };
  for (const auto& c : kCases) {
    RacegateRun run;
    // A fresh MemoryFolder drops what ProgramRun put in, so each case holds only the files it
    // adds.
    run.folder = MemoryFolder();
    if (c.display) run.folder.Put("DISPLAY", "\"1\"\r\n");
    if (c.averages) run.folder.Put("AVERAGES.TXT", "\"ZZEND\",0\r\n");
    run.keys.PressAnyKey();
    TypeRace(run.keys, {"5/12/26", "AP/3/ALW", "", "", "", "", "", "Y"});
    const std::size_t keys = run.keys.keys_left();
    EXPECT_EQ(run.Go(RunRacegate), Ending::UnpreparedFolder(c.report));
    EXPECT_TRUE(run.keys.shown().empty()) << c.report;
    // An unchanged count of keys left shows the check ran before the welcome key or any answer was
    // read.
    EXPECT_EQ(run.keys.keys_left(), keys);
    EXPECT_FALSE(run.folder.Has("NAMES"));
  }
}

TEST(Racegate, TypedTextsTakeNoMoreThanTheScreensThatShowThemHoldAndFurtherKeysAreNotTaken) {
  RacegateRun run;
  run.keys.PressAnyKey();
  // Each typed text is cut to what its field holds: 10 characters for the date, 20 for the track
  // text, 18 for a name. The characters past that limit do not spill into the next answer, as
  // names[7] shows.
  const std::string long_name(102, 'W');
  TypeRace(run.keys, {"12/31/2026 LATE", std::string(306, 'T'), "SECRETARIAT IS GONE", long_name,
                      "EIGHTEEN LETTERS X", "", "", "Y"});
  ASSERT_EQ(run.Go(RunRacegate), Ending::HandOver("PASTPERF"));
  const RaceNames names = ReadNames(run.folder);
  EXPECT_EQ(names.header.date, "12/31/2026");
  EXPECT_EQ(names.header.track_race_class, std::string(20, 'T'));
  EXPECT_EQ(names.names[5], "SECRETARIAT IS GON");
  EXPECT_EQ(names.names[6], std::string(18, 'W'));
  EXPECT_EQ(names.names[7], "EIGHTEEN LETTERS X");
  // What the screen showed at the confirmation is what was taken.
  const Screen& entry = run.LastShown();
  // 9 blanks, 26 prompt characters, the 10-character date and 35 blanks make the full 80 columns.
  EXPECT_EQ(entry.Row(3), "         DATE of RACE (MO/DAY/YR): 12/31/2026" + std::string(35, ' '));
  EXPECT_EQ(entry.Row(5),
            "         TRACK/RACE NUMBER/CLASS:  " + std::string(20, 'T') + std::string(25, ' '));
  EXPECT_EQ(entry.Row(17), "                   ? SECRETARIAT IS GON" + std::string(41, ' '));
  EXPECT_EQ(entry.Row(18), "                   ? " + std::string(18, 'W') + std::string(41, ' '));
  EXPECT_EQ(entry.Row(19), "                   ? EIGHTEEN LETTERS X" + std::string(41, ' '));
}

}  // namespace
}  // namespace furlex

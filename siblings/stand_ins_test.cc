#include "siblings/stand_ins.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/program_run.h"

namespace furlex {
namespace {

const char* const kDaravivaScreen =
    "\n"
    "                          DARAVIVA  (FURLEX stand-in)\n"
    "\n\n\n"
    "     The entry of the horse data of the handicapping elements is not\n"
    "     part of FURLEX. Nothing in the race folder is changed here.\n"
    "\n"
    "     Next: the FURLEX utility menu (TOOLDESK), from which the charts,\n"
    "     the past performances and the predictions are reached.\n"
    "\n\n\n"
    "     This is the stand-in that FURLEX ships for DARAVIVA.\n"
    "     A real DARAVIVA placed beside the ten FURLEX programs, or in a\n"
    "     directory on PATH, is started instead of this stand-in.\n"
    "\n\n\n\n\n\n"
    "                    HIT ANY KEY TO GO ON TO THE UTILITY MENU\n"
    "\n\n";

const char* const kDbpostScreen =
    "\n"
    "                           DBPOST  (FURLEX stand-in)\n"
    "\n\n\n"
    "     The horse database is kept outside FURLEX: FURLEX only reads it\n"
    "     (AVERAGES.TXT in the race folder). Nothing has been added to it.\n"
    "\n"
    "     Next: FURLEX ends and the screen is cleared.\n"
    "\n\n\n\n"
    "     This is the stand-in that FURLEX ships for DBPOST.\n"
    "     A real DBPOST placed beside the ten FURLEX programs, or in a\n"
    "     directory on PATH, is started instead of this stand-in.\n"
    "\n\n\n\n\n\n"
    "                              HIT ANY KEY TO QUIT\n"
    "\n\n";

// Screen::ToString of a blank screen: one newline for each row.
const std::string kBlankScreen(Screen::kRows, '\n');

// The stand-ins that only tell and pass on: one screen, one key, an ending.
TEST(StandIns, ShowTheirScreenWaitForAKeyAndEnd) {
  static const struct {
    const char* name;
    ProgramFunction run;
    const char* screen;
    Ending ending;
    bool cleared_at_end;
  } cases[] = {
      {"DARAVIVA", RunDaraviva, kDaravivaScreen, Ending::HandOver("TOOLDESK"), false},
      {"DBPOST", RunDbpost, kDbpostScreen, Ending::Quit(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    run.keys.PressAnyKey();
    EXPECT_EQ(run.Go(c.run), c.ending);
    ASSERT_EQ(run.keys.shown().size(), 1u);
    EXPECT_EQ(run.LastShown().ToString(), c.screen);
    EXPECT_EQ(run.LastShown().At(1, 1).colours, (ColourPair{kBlack, kCyan}));
    // run.last is the screen as the run ends: DBPOST's ClearScreen blanks it, and DARAVIVA leaves
    // its screen.
    EXPECT_EQ(run.last.ToString(), c.cleared_at_end ? kBlankScreen : c.screen);
    EXPECT_EQ(run.folder.files().size(), 1u);  // DISPLAY alone: nothing written

    // Without a key the stand-in does not go on.
    ProgramRun no_key("2");
    EXPECT_EQ(no_key.Go(c.run), Ending::Error("cannot read the keyboard: end of input"));
    EXPECT_EQ(no_key.LastShown().At(1, 1).colours, ColourPair{});
  }
}

TEST(StandInTable, HoldsTheNamedStandInAlone) {
  for (const char* name : {"DARAVIVA", "DBPOST"}) {
    const ProgramTable table = StandInTable(name);
    ASSERT_EQ(table.size(), 1u) << name;
    EXPECT_STREQ(table[0].name, name);
  }
  EXPECT_TRUE(StandInTable("TOOLDESK").empty());
  EXPECT_TRUE(StandInTable("PROGNOS").empty());  // programs of their own
  EXPECT_TRUE(StandInTable("RAZAVU").empty());
  // Names match exactly, so lower case finds nothing.
  EXPECT_TRUE(StandInTable("daraviva").empty());
}

}  // namespace
}  // namespace furlex

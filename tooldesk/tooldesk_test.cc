/*
 * Drives RunTooldesk through ProgramRun, typing keys in advance and reading back the screens
 * recorded while keys were awaited. The tests check the drawn menu and its colours, the Ending for
 * each answer, that rejected answers are asked again in place, that quitting clears the screen,
 * and that a missing DISPLAY file ends the run before anything is shown.
 */
#include "tooldesk/tooldesk.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/program_run.h"

namespace furlex {
namespace {

// Expected first screen, 25 rows: Select: sits on row 18 from column 15, so the '?' falls at
// column 22 and the cursor, checked below, at 24.
const char* const kMenu =
    "\n"
    "\n"
    "\n"
    "\n"
    "                     FURLEX UTILITY MENU\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "              1. Run DATA CHARTS\n"
    "              2. Reenter all horse data in DARAVIVA\n"
    "              3. Reenter all horse past performance data\n"
    "              4. ADD data to DATABASE and QUIT to DOS\n"
    "              5. DO NOT ADD data to DATABASE. QUIT to DOS\n"
    "              6. View PREDICTIONS\n"
    "              7. Change RAZAVU and show new PREDICTIONS\n"
    "\n"
    "              Select:?\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n";

TEST(Tooldesk, MenuInColourAndWithout) {
  static const struct {
    const char* display;
    ColourPair colours;
  } cases[] = {{"1", {kBlack, kCyan}}, {"2", {}}, {"", {}}};
  for (const auto& c : cases) {
    ProgramRun run(c.display);
    run.keys.Type("1");
    ASSERT_EQ(run.Go(RunTooldesk), Ending::HandOver("PLOTPICK")) << c.display;
    const Screen& menu = run.keys.shown().front();
    EXPECT_EQ(menu.ToString(), kMenu) << menu.ToString();
    EXPECT_EQ(menu.cursor_row(), 18);
    EXPECT_EQ(menu.cursor_column(), 24);
    EXPECT_EQ(menu.At(1, 1).colours, c.colours) << c.display;
    EXPECT_EQ(menu.At(18, 22).colours, c.colours) << c.display;
    EXPECT_EQ(menu.At(25, 80).colours, c.colours) << c.display;
  }
}

TEST(Tooldesk, EachChoiceLeadsWhereItSays) {
  static const struct {
    const char* answer;
    Ending ending;
  } cases[] = {
      {"1", Ending::HandOver("PLOTPICK")},
      {"2", Ending::HandOver("DARAVIVA")},
      {"3", Ending::HandOver("PASTPERF")},
      {"4", Ending::HandOver("DBPOST")},
      {"5", Ending::Quit()},
      {"6", Ending::HandOver("PROGNOS")},
      {"7", Ending::HandOver("RAZAVU")},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.keys.Type(c.answer);
    EXPECT_EQ(run.Go(RunTooldesk), c.ending) << c.answer;
    // A one-key accepted answer records exactly two screens; a third would mean the question was
    // asked again.
    EXPECT_EQ(run.keys.shown().size(), 2u) << "one question only";
  }
}

TEST(Tooldesk, QuitLeavesAClearedScreen) {
  ProgramRun run;
  run.keys.Type("5");
  ASSERT_EQ(run.Go(RunTooldesk), Ending::Quit());
  EXPECT_EQ(run.last.ToString(), std::string(Screen::kRows, '\n'));
  EXPECT_EQ(run.last.cursor_row(), 1);
  EXPECT_EQ(run.last.cursor_column(), 1);
}

TEST(Tooldesk, ARejectedAnswerIsAskedAgainInPlace) {
  const std::string answers[] = {"8", "0", "A", "01", "", " ", " 1", "1 ", "5.", "quit",
                                 // Long enough to run on over three more rows.
                                 std::string(Console::kMaxAnswer, '9')};
  for (const std::string& answer : answers) {
    ProgramRun run;
    run.keys.Type(answer).Type("3");
    ASSERT_EQ(run.Go(RunTooldesk), Ending::HandOver("PASTPERF")) << answer;
    const auto& shown = run.keys.shown();
    // One screen is recorded before each key of the rejected answer and one after it, then two for
    // the "3" that follows; for "8" that is 1+1+2 = 4, for the empty answer 3.
    ASSERT_EQ(shown.size(), answer.size() + 1 + 2) << answer;
    if (!answer.empty()) {
      EXPECT_NE(shown[answer.size()], shown[0]) << "the answer was shown";
    }
    EXPECT_EQ(shown[answer.size() + 1], shown[0])
        << "asked again as at first, the old answer gone:\n"
        << shown[answer.size() + 1].ToString();
  }
}

TEST(Tooldesk, MissingDisplayEndsBeforeTheMenu) {
  ProgramRun run;
  // An empty folder holds no DISPLAY file, so the run must fail before the menu is drawn.
  run.folder = MemoryFolder();
  run.keys.Type("1");
  EXPECT_EQ(run.Go(RunTooldesk), Ending::Error("cannot open DISPLAY: no such file"));
  EXPECT_TRUE(run.keys.shown().empty());
}

}  // namespace
}  // namespace furlex

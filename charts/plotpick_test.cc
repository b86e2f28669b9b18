/*
 * Runs the chart menu through ProgramRun with scripted keys and checks what it draws: the screen
 * itself, the hand-over each of the seven answers makes, that a rejected answer is erased and
 * asked again in place, and that a missing DISPLAY file ends the run before anything is shown.
 * Each test reads the screens recorded while keys were read, the first being the menu as first
 * asked.
 */
#include <gtest/gtest.h>

#include <string>

#include "charts/chart_programs.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

// The whole menu as ToString renders it: 25 lines, one per row, with trailing blanks dropped, so
// the maker's notice on rows 22 and 23 comes near the end.
const char* const kMenu =
    "\n"
    "                             FURLEX\n"
    "\n"
    "                      Chart Utility Program\n"
    "\n"
    "\n"
    "         Display one of the following charts....\n"
    "\n"
    "                   1. Speed\n"
    "                   2. Stretch run\n"
    "                   3. Class\n"
    "                   4. Times in Money\n"
    "                   5. Jockey Winning Record\n"
    "                   6. Finish Last Race\n"
    "\n"
    "                   7. Return to UTILITY MENU\n"
    "\n"
    "\n"
    "         Please enter 1,2,3,4,5,6 or 7 ?\n"
    "\n"
    "\n"
    "                                                 Release 1.0\n"
    "                                       Written by the FURLEX team\n"
    "\n"
    "\n";

TEST(Plotpick, MenuInColourAndWithout) {
  static const struct {
    const char* display;
    ColourPair colours;
  } kCases[] = {{"1", {kBlack, kCyan}}, {"2", {}}, {"0", {}}};
  for (const auto& c : kCases) {
    ProgramRun run(c.display);
    run.keys.Type("1");
    ASSERT_EQ(run.Go(RunPlotpick), Ending::HandOver("CHTPACE")) << c.display;
    // The first recorded screen is the menu before any key was read.
    const Screen& menu = run.keys.shown().front();
    EXPECT_EQ(menu.ToString(), kMenu) << menu.ToString();
    EXPECT_EQ(menu.cursor_row(), 19);
    // The prompt ends at column 38 and "? " is written at column 40, so typing starts two columns
    // on, at 42.
    EXPECT_EQ(menu.cursor_column(), 42);
    EXPECT_EQ(menu.At(1, 1).colours, c.colours) << c.display;
    EXPECT_EQ(menu.At(19, 40).colours, c.colours) << c.display;
    EXPECT_EQ(menu.At(25, 80).colours, c.colours) << c.display;
  }
}

TEST(Plotpick, EachAnswerHandsOverAtOnce) {
  static const struct {
    const char* answer;
    const char* program;
  } kCases[] = {
      {"1", "CHTPACE"},  {"2", "CHTLATE"},  {"3", "CHTGRADE"}, {"4", "CHTPURSE"},
      {"5", "CHTRIDER"}, {"6", "CHTPRIOR"}, {"7", "TOOLDESK"},
  };
  for (const auto& c : kCases) {
    ProgramRun run;
    run.keys.Type(c.answer);
    EXPECT_EQ(run.Go(RunPlotpick), Ending::HandOver(c.program)) << c.answer;
    // Two screens only: the menu before the key, then the echoed key before Enter.
    EXPECT_EQ(run.keys.shown().size(), 2u) << "one question only";
  }
}

TEST(Plotpick, ARejectedAnswerIsAskedAgainInPlace) {
  // None of these matches one of the seven answers exactly: digits out of range, a leading zero,
  // letters, blanks around a digit, trailing punctuation, the empty line.
  const std::string answers[] = {"8", "0", "A", "01", "", " 1", "1 ", "1.", "7,", "one",
                                 // Long enough to run on over the maker's notice.
                                 std::string(Console::kMaxAnswer, '9')};
  for (const std::string& answer : answers) {
    ProgramRun run;
    run.keys.Type(answer).Type("4");
    ASSERT_EQ(run.Go(RunPlotpick), Ending::HandOver("CHTPURSE")) << answer;
    const auto& shown = run.keys.shown();
    // One screen per key of the rejected answer and its Enter, then the
    // second question.
    ASSERT_EQ(shown.size(), answer.size() + 1 + 2) << answer;
    // With an empty answer nothing was echoed, so that screen is the menu itself.
    if (!answer.empty()) {
      EXPECT_NE(shown[answer.size()], shown[0]) << "the answer was shown";
    }
    // The second question's first screen equals the first one, so even the long answer's cells
    // over the notice were put back.
    EXPECT_EQ(shown[answer.size() + 1], shown[0])
        << "asked again as at first, the old answer gone:\n"
        << shown[answer.size() + 1].ToString();
  }
}

TEST(Plotpick, MissingDisplayEndsBeforeTheMenu) {
  ProgramRun run;
  run.folder = MemoryFolder();
  run.keys.Type("1");
  // DISPLAY is read before the menu is drawn; without it the run ends with the folder's error,
  // nothing is shown, and the last screen is 25 empty rows.
  EXPECT_EQ(run.Go(RunPlotpick), Ending::Error("cannot open DISPLAY: no such file"));
  EXPECT_TRUE(run.keys.shown().empty());
  EXPECT_EQ(run.last.ToString(), std::string(Screen::kRows, '\n'));
}

}  // namespace
}  // namespace furlex

/*
 * Tests the console's answer reading through a ScriptedFrontend that supplies keys and records
 * each screen shown: both prompt forms, Backspace editing, the length limits, erasing an answer
 * that wrapped onto the next row over other text, waiting for a key, and running out of keys.
 * Recorded screens show the echo while keys were read; the console's own screen shows what was
 * left after Enter.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/service_error.h"
#include "testing/scripted_frontend.h"

namespace furlex {
namespace {

TEST(AskLine, QuestionFormAddsQuestionMarkAndEchoesWhereTheAnswerStands) {
  ScriptedFrontend frontend;
  frontend.Type("ABC");
  Console console(frontend);
  EXPECT_EQ(console.AskAt(8, 74, "", AskForm::kQuestion), "ABC");
  // Columns 74 to 80 of row 8: "? ", then ABC, then the blanks left to the edge.
  EXPECT_EQ(console.screen().Row(8).substr(73), "? ABC  ");
  // While the answer was read the cursor stood where typing goes on.
  EXPECT_EQ(frontend.shown().front().cursor_column(), 76);
  EXPECT_TRUE(frontend.shown().front().cursor_visible());
}

TEST(AskLine, PlainFormShowsThePromptAlone) {
  ScriptedFrontend frontend;
  frontend.Type("5/12/26");
  Console console(frontend);
  EXPECT_EQ(console.AskAt(3, 10, "DATE: ", AskForm::kPlain), "5/12/26");
  // The date is kept as typed; AskLine does not check its form.
  EXPECT_EQ(console.screen().Row(3).substr(9, 13), "DATE: 5/12/26");
}

TEST(AskLine, BackspaceEditsAndOtherKeysNeverEnterTheAnswer) {
  ScriptedFrontend frontend;
  // Only C survives: the kOther key is dropped, two Backspaces remove B then A, and the third
  // finds nothing left.
  frontend.Press({Key::kCharacter, 'A'})
      .Press({Key::kOther, 0})
      .Press({Key::kCharacter, 'B'})
      .Press({Key::kBackspace, 0})
      .Press({Key::kBackspace, 0})
      .Press({Key::kBackspace, 0})  // nothing left to take back
      .Press({Key::kCharacter, 'C'})
      .Press({Key::kEnter, 0});
  Console console(frontend);
  EXPECT_EQ(console.AskAt(1, 1, "", AskForm::kPlain), "C");
  // Each Backspace put back the blank under its character, so the row shows C alone.
  EXPECT_EQ(console.screen().Row(1).substr(0, 3), "C  ");
}

TEST(AskLine, TakesAtMost255Characters) {
  ScriptedFrontend frontend;
  frontend.Type(std::string(300, 'X'));
  Console console(frontend);
  // From row 23 column 1, indexes 240 to 254 fall past row 25 and are taken unseen; the last 45
  // keys are refused.
  EXPECT_EQ(console.AskAt(23, 1, "", AskForm::kPlain), std::string(255, 'X'));
}

TEST(AskLine, TakesNoMoreCharactersThanTheQuestionAllows) {
  static const struct {
    std::size_t longest;
    int typed;
    std::size_t taken;
  } kCases[] = {
      {18, 17, 17},  {18, 18, 18}, {18, 19, 18}, {18, 102, 18},    {10, 11, 10},
      {20, 306, 20}, {1, 2, 1},    {0, 3, 0},    {1000, 300, 255},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.longest) + " " + std::to_string(c.typed));
    ScriptedFrontend frontend;
    frontend.Type(std::string(c.typed, 'N'));
    Console console(frontend);
    EXPECT_EQ(console.AskAt(17, 20, "", AskForm::kQuestion, c.longest), std::string(c.taken, 'N'));
    // Keys past the limit are not echoed either.
    std::string shown = console.screen().ToString();
    shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
    // Row 17 starts with 19 blanks, then "? " and the answer; line ends are dropped and trailing
    // blanks trimmed, so any echoed extra key would show as an extra N.
    std::string expected = "                   ? " + std::string(c.taken, 'N');
    expected.erase(expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(shown, expected);
  }
}

TEST(AskLine, AtTheLimitBackspaceStillMakesRoom) {
  ScriptedFrontend frontend;
  // The limit is 2: C is refused, Backspace removes B, and D then fits.
  frontend.Press({Key::kCharacter, 'A'})
      .Press({Key::kCharacter, 'B'})
      .Press({Key::kCharacter, 'C'})  // not taken
      .Press({Key::kBackspace, 0})
      .Press({Key::kCharacter, 'D'})
      .Press({Key::kEnter, 0});
  Console console(frontend);
  EXPECT_EQ(console.AskAt(3, 10, "DATE: ", AskForm::kPlain, 2), "AD");
  EXPECT_EQ(console.screen().Row(3).substr(9, 10), "DATE: AD  ");
}

TEST(EraseAnswer, PutsBackWhatTheAnswerCoveredAndTheCursorWhereThePromptBegan) {
  ScriptedFrontend frontend;
  // Typed from column 72 of row 1, the answer runs on over the name on
  // row 2.
  frontend.Type("ABCDEFGHIJKLMNOPQRST").Type("120");
  Console console(frontend);
  console.PrintAt(2, 5, "RUN FAST");
  console.SetColours(kBlack, kCyan);
  EXPECT_EQ(console.AskAt(1, 55, "Weight this race ", AskForm::kPlain), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(console.screen().Row(2).substr(0, 12), "JKLMNOPQRSTT");
  console.EraseAnswer();
  EXPECT_EQ(console.screen().cursor_row(), 1);
  EXPECT_EQ(console.screen().cursor_column(), 55);
  EXPECT_EQ(console.screen().ToString(),
            std::string(54, ' ') + "Weight this race\n    RUN FAST\n" + std::string(23, '\n'));
  // Each cell as it was, colours included.
  EXPECT_EQ(console.screen().At(2, 5), (Cell{'R', ColourPair{}}));
  EXPECT_EQ(console.screen().At(1, 80), (Cell{' ', ColourPair{}}));
  // Asked again, the screen shows only what is typed next.
  EXPECT_EQ(console.AskLine("Weight this race ", AskForm::kPlain), "120");
  EXPECT_EQ(console.screen().ToString(),
            std::string(54, ' ') + "Weight this race 120\n    RUN FAST\n" + std::string(23, '\n'));
}

TEST(EraseAnswer, AfterBackspacesAndAnEmptyAnswer) {
  ScriptedFrontend frontend;
  // Y is typed and taken back, so the answer is X; the later empty line gives an answer with
  // nothing to restore.
  frontend.Press({Key::kCharacter, 'X'})
      .Press({Key::kCharacter, 'Y'})
      .Press({Key::kBackspace, 0})
      .Press({Key::kEnter, 0})
      .Type("");
  Console console(frontend);
  console.PrintAt(5, 10, "Change past performance data before proceeding (Y/N)?");
  EXPECT_EQ(console.AskAt(5, 62, "", AskForm::kQuestion), "X");
  console.EraseAnswer();
  // The question's own "?" at column 62 is overwritten by the prompt's "? ", so the answer began
  // at column 64; the 17 blanks run from there to column 80.
  EXPECT_EQ(console.screen().Row(5).substr(9),
            "Change past performance data before proceeding (Y/N)? " + std::string(17, ' '));
  EXPECT_EQ(console.AskAt(5, 62, "", AskForm::kQuestion), "");
  console.EraseAnswer();  // nothing to put back
  EXPECT_EQ(console.screen().Row(5).substr(9, 54),
            "Change past performance data before proceeding (Y/N)? ");
}

TEST(AskLine, BackspacePutsBackWhatTheAnswerCovered) {
  ScriptedFrontend frontend;
  // Eleven characters from column 72: 1 to 9 fill up to column 80, and A and B land on row 2 over
  // X and Y.
  for (const char c : std::string("123456789AB")) frontend.Press({Key::kCharacter, c});
  frontend.Press({Key::kBackspace, 0}).Press({Key::kBackspace, 0}).Press({Key::kEnter, 0});
  Console console(frontend);
  console.PrintAt(2, 1, "XYZ");
  EXPECT_EQ(console.AskAt(1, 72, "", AskForm::kPlain), "123456789");
  // The answer ran on to row 2 over "XY", which shows again.
  EXPECT_EQ(frontend.shown()[11].Row(2).substr(0, 3), "ABZ");
  EXPECT_EQ(console.screen().Row(2).substr(0, 3), "XYZ");
}

TEST(AskLine, EndOfInputIsAServiceError) {
  ScriptedFrontend frontend;
  frontend.Press({Key::kCharacter, 'A'});
  Console console(frontend);
  // Running out of scripted keys before Enter ends AskLine with a ServiceError instead of a wait
  // that never ends.
  EXPECT_THROW(console.AskLine("", AskForm::kQuestion), ServiceError);
}

TEST(WaitForKey, TakesOneKeyAndEchoesNothing) {
  // Any key ends the wait, one that is not printable too.
  const Key keys[] = {
      {Key::kCharacter, 'Z'}, {Key::kOther, 0}, {Key::kEnter, 0}, {Key::kBackspace, 0}};
  for (const Key& key : keys) {
    ScriptedFrontend frontend;
    frontend.Press(key).Type("NEXT");
    Console console(frontend);
    console.WaitForKey();
    // Nothing was echoed: the screen is still 25 empty rows.
    EXPECT_EQ(console.screen().ToString(), std::string(25, '\n'));
    // The next question gets NEXT, so the wait took only the one key.
    EXPECT_EQ(console.AskLine("", AskForm::kPlain), "NEXT");
  }
}

}  // namespace
}  // namespace furlex

/*
 * Tests RunMenu on a Console whose keys come from a ScriptedFrontend, checking the screens shown
 * and the ending returned. ScreenText builds an expected screen from placed texts, and MenuRun
 * pairs a menu with its scripted keys and keeps the screen left after RunMenu returns. Accepted
 * answers must end the menu after one question. A rejected answer, however long, must be blanked,
 * and the next question's screen must equal the first one, with any texts that a long answer ran
 * over drawn again.
 */
#include "console/menu.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "testing/scripted_frontend.h"

namespace furlex {
namespace {

// A menu with a prompt before its question, texts below the question (one
// where a long answer runs on to) and a text drawn over an earlier one.
constexpr PlacedText kTexts[] = {
    {2, 10, "A TEST MENU"}, {4, 10, "XXXXXXXX"},    {4, 12, "over"},
    {6, 10, "A. To ALPHA"}, {7, 10, "b. To BRAVO"}, {8, 10, "10. To TENTH"},
    {9, 10, "Q. Quit"},     {12, 30, "RUN OVER"},   {25, 71, "LAST ROW"},
};
// "b" in lower case and the two-digit "10" let the tests show that answers are compared as exact
// texts.
constexpr MenuAnswer kAnswers[] = {
    {"A", "ALPHA"}, {"b", "BRAVO"}, {"10", "TENTH"}, {"Q", kQuitToSystem}};
// The prompt "Choose one" fills columns 5 to 14, left of the question at column 20 on the same
// row.
constexpr Menu kMenu = {
    .texts = kTexts,
    .prompt = PlacedText{10, 5, "Choose one"},
    .ask_row = 10,
    .ask_column = 20,
    .answers = kAnswers,
};

// A menu whose question follows a text of its own row, with no prompt.
constexpr PlacedText kPlainTexts[] = {{3, 1, "PLAIN"}, {5, 5, "Pick:"}};
constexpr MenuAnswer kPlainAnswers[] = {{"7", "SEVEN"}};
// Here "Pick:" fills columns 5 to 9 of the question's row, and there is no prompt.
constexpr Menu kPlainMenu = {
    .texts = kPlainTexts,
    .prompt = std::nullopt,
    .ask_row = 5,
    .ask_column = 10,
    .answers = kPlainAnswers,
};

// The text (as Screen::ToString gives it) of a screen holding `placed`,
// later texts over earlier ones.
std::string ScreenText(std::initializer_list<PlacedText> placed) {
  // PlacedText rows and columns count from 1, hence the - 1 when indexing.
  std::array<std::string, Screen::kRows> rows;
  rows.fill(std::string(Screen::kColumns, ' '));
  for (const PlacedText& p : placed) {
    const std::string text = p.text;
    rows[p.row - 1].replace(p.column - 1, text.size(), text);
  }
  std::string screen;
  for (std::string& row : rows) {
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
    // is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    screen += row + "\n";
  }
  return screen;
}

struct MenuRun {
  explicit MenuRun(const Menu& menu) : menu(menu) {}
  // The screen is kept after RunMenu returns, so a test can see the cleared screen a quit leaves.
  Ending Go() {
    Console console(keys);
    Ending ending = RunMenu(console, menu);
    last = console.screen();
    return ending;
  }
  // A reference: the Menu must outlive the MenuRun, as the constants here do.
  const Menu& menu;
  ScriptedFrontend keys;
  Screen last;
};

TEST(Menu, DrawsItsTextsInOrderThenAsksAfterThePrompt) {
  MenuRun run(kMenu);
  run.keys.Type("A");
  ASSERT_EQ(run.Go(), Ending::HandOver("ALPHA"));
  const Screen& asked = run.keys.shown().front();
  // "over" drawn at column 12 over "XXXXXXXX" at column 10 leaves "XXoverXX".
  EXPECT_EQ(asked.ToString(), ScreenText({{2, 10, "A TEST MENU"},
                                          {4, 10, "XXoverXX"},
                                          {6, 10, "A. To ALPHA"},
                                          {7, 10, "b. To BRAVO"},
                                          {8, 10, "10. To TENTH"},
                                          {9, 10, "Q. Quit"},
                                          {10, 5, "Choose one"},
                                          {10, 20, "?"},
                                          {12, 30, "RUN OVER"},
                                          {25, 71, "LAST ROW"}}));
  EXPECT_TRUE(asked.cursor_visible());
  EXPECT_EQ(asked.cursor_row(), 10);
  EXPECT_EQ(asked.cursor_column(), 22);  // after "? "

  MenuRun plain(kPlainMenu);
  plain.keys.Type("7");
  ASSERT_EQ(plain.Go(), Ending::HandOver("SEVEN"));
  EXPECT_EQ(plain.keys.shown().front().ToString(),
            ScreenText({{3, 1, "PLAIN"}, {5, 5, "Pick:"}, {5, 10, "?"}}));
  // The question at column 10 shows "? ", so the cursor stands at column 12.
  EXPECT_EQ(plain.keys.shown().front().cursor_column(), 12);
}

TEST(Menu, EachAnswerOfTheTableLeadsWhereItSaysAtOnce) {
  static const struct {
    const char* answer;
    Ending ending;
  } kCases[] = {
      {"A", Ending::HandOver("ALPHA")},
      {"b", Ending::HandOver("BRAVO")},
      {"10", Ending::HandOver("TENTH")},
      {"Q", Ending::Quit()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    MenuRun run(kMenu);
    run.keys.Type(c.answer);
    EXPECT_EQ(run.Go(), c.ending);
    EXPECT_EQ(run.keys.keys_left(), 0u);
    // For "10": two key screens plus the one before typing, so three screens, which proves the
    // question was asked once.
    EXPECT_EQ(run.keys.shown().size(), std::string(c.answer).size() + 1) << "one question only";
    if (c.ending.kind == Ending::kQuit) {
      // A cleared screen is kRows empty rows, with the cursor at row 1, column 1.
      EXPECT_EQ(run.last.ToString(), std::string(Screen::kRows, '\n'));
      EXPECT_EQ(run.last.cursor_row(), 1);
      EXPECT_EQ(run.last.cursor_column(), 1);
    } else {
      EXPECT_NE(run.last.ToString(), std::string(Screen::kRows, '\n'));
    }
  }
}

TEST(Menu, ARejectedAnswerIsBlankedAndAskedAgainInPlace) {
  // Near misses of the accepted answers: case, blanks, extra or missing digits, a program's name,
  // and the empty answer.
  const std::string answers[] = {"", " ", "a", "B", "q", " A", "A ", "AA", "1", "010", "10.",
                                 "ALPHA",
                                 // Runs on over rows 11 to 13, the text of row 12 among them.
                                 std::string(Console::kMaxAnswer, '9')};
  for (const Menu* menu : {&kMenu, &kPlainMenu}) {
    for (const std::string& answer : answers) {
      SCOPED_TRACE(answer);
      MenuRun run(*menu);
      const MenuAnswer& accepted = menu->answers.front();
      run.keys.Type(answer).Type(accepted.answer);
      ASSERT_EQ(run.Go(), Ending::HandOver(accepted.program));
      const auto& shown = run.keys.shown();
      // One screen per key of the rejected answer and its Enter, then the
      // second question.
      ASSERT_EQ(shown.size(), answer.size() + 1 + std::string(accepted.answer).size() + 1);
      if (!answer.empty()) {
        // Screen answer.size() is the last one before Enter, with the whole answer showing.
        EXPECT_NE(shown[answer.size()], shown[0]) << "the answer was shown";
      }
      EXPECT_EQ(shown[answer.size() + 1], shown[0])
          << "asked again as at first, the old answer gone:\n"
          << shown[answer.size() + 1].ToString();
    }
  }
}

TEST(Menu, ALongAnswerRunsOverTheTextBelowWhichComesBack) {
  MenuRun run(kMenu);
  run.keys.Type(std::string(Console::kMaxAnswer, 'x')).Type("b");
  ASSERT_EQ(run.Go(), Ending::HandOver("BRAVO"));
  const auto& shown = run.keys.shown();
  const Screen& typed = shown[Console::kMaxAnswer];  // the answer whole, before Enter
  // Columns 30 to 37 of row 12 hold "RUN OVER" at first; the long answer covers them.
  EXPECT_EQ(typed.Row(12).substr(29, 8), "xxxxxxxx");
  EXPECT_EQ(shown[Console::kMaxAnswer + 1].Row(12).substr(29, 8), "RUN OVER");
  EXPECT_EQ(shown[Console::kMaxAnswer + 1].Row(25).substr(70, 8), "LAST ROW");
}

TEST(Menu, AnAnswerTakenBackLeavesNoTrace) {
  // Typed to the longest answer, then taken back to one character: the rows
  // it ran on to are blank again before the Enter.
  MenuRun run(kMenu);
  // Then kMaxAnswer - 1 backspaces leave a single x before Enter.
  for (std::size_t i = 0; i < Console::kMaxAnswer; ++i) run.keys.Press({Key::kCharacter, 'x'});
  for (std::size_t i = 1; i < Console::kMaxAnswer; ++i) run.keys.Press({Key::kBackspace, 0});
  run.keys.Press({Key::kEnter, 0});
  run.keys.Type("Q");
  ASSERT_EQ(run.Go(), Ending::Quit());
  const auto& shown = run.keys.shown();
  // Screen 0, plus kMaxAnswer screens for the typed characters and kMaxAnswer - 1 for the
  // backspaces, puts the second question at 2 * kMaxAnswer.
  const std::size_t second_question = 2 * Console::kMaxAnswer;
  ASSERT_EQ(shown.size(), second_question + 2);
  // At full length the answer had covered row 12.
  EXPECT_NE(shown[Console::kMaxAnswer].Row(12), shown[0].Row(12));
  EXPECT_EQ(shown[second_question], shown[0]) << shown[second_question].ToString();
}

}  // namespace
}  // namespace furlex

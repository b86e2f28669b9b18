#include "daraviva/element_screen.h"

#include "console/race_files.h"

namespace furlex {
namespace {

constexpr int kQuestionRows[kElements] = {4, 6, 9, 11, 13, 15};
constexpr int kQuestionColumn = 3;
constexpr int kKeptColumn = 52;
constexpr int kAskColumn = 64;                 // "? "
constexpr int kAnswerColumn = kAskColumn + 2;  // the typed answer
constexpr std::size_t kAnswerRoom = Screen::kColumns - kAnswerColumn + 1;
constexpr int kReasonRow = 18;
const char* const kNotKnown = "not known";

// The settled answer as it stands after "? ".
void ShowSettled(Console& console, int row, const std::string& answer) {
  std::string shown = answer.empty() ? kNotKnown : answer;
  shown.resize(kAnswerRoom, ' ');
  console.PrintAt(row, kAnswerColumn, shown);
}

// The whole screen of the horse, the first `settled` answers in place.
void DrawScreen(Console& console, const std::string& name, const ElementAnswers& kept,
                const ElementAnswers& answers, int settled) {
  console.ClearScreen();
  console.PrintAt(2, 5, ShownName(name));  // a name from NAMES, of any length
  console.PrintAt(2, 26, ">>> HANDICAPPING ELEMENTS  <<<");
  for (int i = 0; i < kElements; ++i) {
    const ElementQuestion& question = QuestionOf(kAllElements[i]);
    console.PrintAt(kQuestionRows[i], kQuestionColumn, question.question);
    if (question.guide != nullptr) console.PrintAt(kQuestionRows[i] + 1, 5, question.guide);
    if (!kept[i].empty()) console.PrintAt(kQuestionRows[i], kKeptColumn, "[" + kept[i] + "]");
    if (i < settled) {
      console.PrintAt(kQuestionRows[i], kAskColumn, "? ");
      ShowSettled(console, kQuestionRows[i], answers[i]);
    }
  }
  console.PrintAt(17, 1, std::string(79, '-'));
  console.PrintAt(20, kQuestionColumn,
                  "Enter alone keeps the answer in [ ]; where there is none, it is not known.");
}

// Asks element `i` until its rule takes the answer; the settled answer.
std::string AskElement(Console& console, const std::string& name, const ElementAnswers& kept,
                       const ElementAnswers& answers, int i) {
  const Element element = kAllElements[i];
  const int row = kQuestionRows[i];
  for (;;) {
    const std::string typed = console.AskAt(row, kAskColumn, "", AskForm::kQuestion);
    std::string answer(TrimBlanks(typed));
    if (answer.empty()) answer = kept[i];
    if (JudgeAnswer(element, answer)) {
      // Blanks typed past the end of the row ran on into the rows below.
      if (typed.size() > kAnswerRoom) {
        ElementAnswers settled = answers;
        settled[i] = answer;
        DrawScreen(console, name, kept, settled, i + 1);
      }
      return answer;
    }
    // Drawn afresh, so that no part of a long refused answer stays.
    DrawScreen(console, name, kept, answers, i);
    console.PrintAt(kReasonRow, kQuestionColumn, QuestionOf(element).refusal);
  }
}

}  // namespace

ElementAnswers EnterElements(Console& console, const std::string& name, ElementAnswers kept) {
  for (;;) {
    ElementAnswers answers;
    DrawScreen(console, name, kept, answers, 0);
    for (int i = 0; i < kElements; ++i) {
      answers[i] = AskElement(console, name, kept, answers, i);
      ShowSettled(console, kQuestionRows[i], answers[i]);
      console.PrintAt(kReasonRow, 1, std::string(Screen::kColumns, ' '));
    }
    if (console.AskAt(23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)", AskForm::kQuestion) == "Y") {
      return answers;
    }
    kept = answers;
  }
}

}  // namespace furlex

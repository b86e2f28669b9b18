/*
 * Classifies what a waiting screen asks from the screen alone: whether the cursor shows, and the
 * text of the cursor's row and the row above it. Substring tests on the cursor row run first, and
 * the first match wins. Fixed-row tests for the entry screens run next, and anything unmatched is
 * free text.
 */
#include "soak/question.h"

#include <string>

namespace furlex::soak {
namespace {

// A case-sensitive substring search, so "SELECT" and "Select:" pick two different menus.
bool Has(const std::string& row, const char* text) {
  return row.find(text) != std::string::npos;
}

}  // namespace

const char* QuestionName(Question question) {
  // Indexed by the enum's value, so the names must keep the enum's order.
  static constexpr const char* kNames[kQuestionKinds] = {
      "key wait",    "text",          "Y/N",         "today's distance", "weight",
      "winner time", "post position", "distance",    "point of call",    "lengths",
      "change menu", "chart menu",    "utility menu"};
  return kNames[static_cast<int>(question)];
}

Question ClassifyQuestion(const Screen& screen) {
  if (!screen.cursor_visible()) return Question::kAnyKey;
  const int row = screen.cursor_row();
  const int column = screen.cursor_column();
  const std::string line = screen.Row(row);
  if (Has(line, "Enter distance of this race")) return Question::kRaceDistance;
  if (Has(line, "Weight this race")) return Question::kWeight;
  if (Has(line, "(Y/N)") || Has(line, "ENTER DATA FOR 2nd")) return Question::kYesNo;
  if (Has(line, "SELECT")) return Question::kChangeDataMenu;
  if (Has(line, "Please enter 1,2,3,4,5,6 or 7")) return Question::kChartMenu;
  if (Has(line, "Select:")) return Question::kUtilityMenu;
  // The entry screens of PASTPERF: answers under their labels.
  if (row == 7 && Has(screen.Row(6), "Points of Call")) return Question::kCall;
  if ((row == 11 || row == 17) && Has(line, "Lengths")) return Question::kLengths;
  // Column bounds split the answer row under the Winner Speed label into four fields; e.g. a
  // cursor at column 40 is the post position and one at column 70 is the weight.
  if ((row == 5 || row == 13 || row == 19) && Has(screen.Row(row - 1), "Winner Speed")) {
    if (column < 31) return Question::kWinnerTime;
    if (column < 50) return Question::kPostPosition;
    if (column < 64) return Question::kRaceDistanceAgo;
    return Question::kWeight;
  }
  return Question::kText;
}

}  // namespace furlex::soak

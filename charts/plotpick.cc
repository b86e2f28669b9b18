// PLOTPICK: the chart menu. Hands over to the chart chosen, or back to the
// utility menu; asks until one of its seven answers is given.
#include <array>
#include <string>

#include "charts/chart_programs.h"
#include "console/maker_notice.h"
#include "console/placed_text.h"

namespace furlex {
namespace {

// In drawing order.
const PlacedText kMenu[] = {
    {2, 30, "FURLEX"},
    {4, 23, "Chart Utility Program"},
    {23, 40, kMakerNoticeFirst},
    {22, 50, kMakerNoticeSecond},
    {7, 10, "Display one of the following charts...."},
    {9, 20, "1. Speed"},
    {10, 20, "2. Stretch run"},
    {11, 20, "3. Class"},
    {12, 20, "4. Times in Money"},
    {13, 20, "5. Jockey Winning Record"},
    {14, 20, "6. Finish Last Race"},
    {16, 20, "7. Return to UTILITY MENU"},
};

struct Choice {
  const char* answer;
  const char* program;
};

const Choice kChoices[] = {
    {"1", "CHTPACE"},  {"2", "CHTLATE"},  {"3", "CHTGRADE"}, {"4", "CHTPURSE"},
    {"5", "CHTRIDER"}, {"6", "CHTPRIOR"}, {"7", "TOOLDESK"},
};

constexpr int kAskRow = 19;
constexpr int kAskColumn = 40;

// Blanks a rejected answer at once: the rest of the question row, and the
// rows below it that a long answer may have run on to; the menu texts that
// stood there are drawn again.
void ClearAnswer(Console& console) {
  console.PrintAt(kAskRow, kAskColumn, std::string(Screen::kColumns - kAskColumn + 1, ' '));
  for (int row = kAskRow + 1; row <= Screen::kRows; ++row) {
    console.PrintAt(row, 1, std::string(Screen::kColumns, ' '));
  }
  for (const PlacedText& text : kMenu) {
    if (text.row > kAskRow) PrintPlaced(console, text);
  }
}

}  // namespace

Ending RunPlotpick(Services& services) {
  Console& console = services.console;
  StartUp(services);
  for (const PlacedText& text : kMenu) PrintPlaced(console, text);
  for (;;) {
    console.PrintAt(kAskRow, 10, "Please enter 1,2,3,4,5,6 or 7");
    const std::string answer = console.AskAt(kAskRow, kAskColumn, "", AskForm::kQuestion);
    for (const Choice& choice : kChoices) {
      if (answer == choice.answer) return Ending::HandOver(choice.program);
    }
    ClearAnswer(console);
  }
}

}  // namespace furlex

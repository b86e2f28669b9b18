#include "tooldesk/tooldesk.h"

#include <string>

#include "console/placed_text.h"

namespace furlex {
namespace {

const PlacedText kMenu[] = {
    {5, 22, "FURLEX UTILITY MENU"},
    {10, 15, "1. Run DATA CHARTS"},
    {11, 15, "2. Reenter all horse data in DARAVIVA"},
    {12, 15, "3. Reenter all horse past performance data"},
    {13, 15, "4. ADD data to DATABASE and QUIT to DOS"},
    {14, 15, "5. DO NOT ADD data to DATABASE. QUIT to DOS"},
    {15, 15, "6. View PREDICTIONS"},
    {16, 15, "7. Change RAZAVU and show new PREDICTIONS"},
    {18, 15, "Select:"},
};

// The choices that hand over; "5" quits instead.
struct Choice {
  const char* answer;
  const char* program;
};

const Choice kHandOvers[] = {
    {"1", "PLOTPICK"}, {"2", "DARAVIVA"}, {"3", "PASTPERF"},
    {"4", "DBPOST"},   {"6", "PROGNOS"},  {"7", "RAZAVU"},
};

constexpr char kQuit[] = "5";
constexpr int kAskRow = 18;
constexpr int kAskColumn = 22;

// Blanks a rejected answer at once: the rest of the question row and the
// rows below it, which hold no menu text but which a long answer may have
// run on to.
void ClearAnswer(Console& console) {
  console.PrintAt(kAskRow, kAskColumn, std::string(Screen::kColumns - kAskColumn + 1, ' '));
  for (int row = kAskRow + 1; row <= Screen::kRows; ++row) {
    console.PrintAt(row, 1, std::string(Screen::kColumns, ' '));
  }
}

}  // namespace

Ending RunTooldesk(Services& services) {
  Console& console = services.console;
  StartUp(services);
  for (const PlacedText& text : kMenu) PrintPlaced(console, text);
  for (;;) {
    const std::string answer = console.AskAt(kAskRow, kAskColumn, "", AskForm::kQuestion);
    if (answer == kQuit) {
      console.ClearScreen();
      return Ending::Quit();
    }
    for (const Choice& choice : kHandOvers) {
      if (answer == choice.answer) return Ending::HandOver(choice.program);
    }
    ClearAnswer(console);
  }
}

}  // namespace furlex

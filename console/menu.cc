#include "console/menu.h"

#include <string>

namespace furlex {
namespace {

// Blanks a rejected answer: the rest of the question's row, and the rows
// below it that a long answer may have run on to; the menu texts that stood
// there are drawn again.
void ClearAnswer(Console& console, const Menu& menu) {
  console.PrintAt(menu.ask_row, menu.ask_column,
                  std::string(Screen::kColumns - menu.ask_column + 1, ' '));
  for (int row = menu.ask_row + 1; row <= Screen::kRows; ++row) {
    console.PrintAt(row, 1, std::string(Screen::kColumns, ' '));
  }
  for (const PlacedText& text : menu.texts) {
    if (text.row > menu.ask_row) PrintPlaced(console, text);
  }
}

}  // namespace

Ending RunMenu(Console& console, const Menu& menu) {
  for (const PlacedText& text : menu.texts) PrintPlaced(console, text);
  for (;;) {
    if (menu.prompt) PrintPlaced(console, *menu.prompt);
    const std::string answer = console.AskAt(menu.ask_row, menu.ask_column, "", AskForm::kQuestion);
    for (const MenuAnswer& choice : menu.answers) {
      if (answer != choice.answer) continue;
      if (choice.program == kQuitToSystem) {
        console.ClearScreen();
        return Ending::Quit();
      }
      return Ending::HandOver(choice.program);
    }
    ClearAnswer(console, menu);
  }
}

}  // namespace furlex

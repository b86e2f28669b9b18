// Menu: a screen of fixed texts and one question whose answer picks a
// choice from a table; the chart menu PLOTPICK and the utility menu
// TOOLDESK are menus.
//
// The texts are drawn once, in the order given (a later one over an
// earlier one). Then, until an answer of the table is typed, the prompt
// (when there is one) is printed at its place and a line is asked in the
// question form with an empty prompt (only "? " shows) at the question's
// place. The answer is compared as a whole text: "01" is not "1", nor
// " 1". A choice hands over to its program at once, or quits on a cleared
// screen. Any other answer, the empty one included, brings no message: it
// is blanked at once (the rest of the question's row and every row below
// it, where a long answer runs on to), the texts below the question are
// drawn again, and the same question is asked again; the screen is then as
// it was at the first question.
#ifndef FURLEX_CONSOLE_MENU_H_
#define FURLEX_CONSOLE_MENU_H_

#include <optional>
#include <span>

#include "console/console.h"
#include "console/placed_text.h"
#include "console/program.h"

namespace furlex {

// A choice that leads out of the system: the screen is cleared and the
// program quits to the operating system.
inline constexpr const char* kQuitToSystem = nullptr;

// One answer the menu takes, and where it leads.
struct MenuAnswer {
  const char* answer;
  const char* program;  // handed over to by name; kQuitToSystem to quit
};

struct Menu {
  // The fixed texts, in drawing order. A text on the question's row stands
  // left of the question.
  std::span<const PlacedText> texts;
  // Printed before each question; none when empty.
  std::optional<PlacedText> prompt;
  int ask_row;
  int ask_column;
  std::span<const MenuAnswer> answers;
};

// Draws `menu` and asks until one of its answers is typed; the ending that
// answer leads to.
Ending RunMenu(Console& console, const Menu& menu);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_MENU_H_

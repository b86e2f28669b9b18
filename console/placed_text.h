// PlacedText: a fixed text of a screen and where it stands (row and column
// from 1), so a screen's texts can be kept as a table.
#ifndef FURLEX_CONSOLE_PLACED_TEXT_H_
#define FURLEX_CONSOLE_PLACED_TEXT_H_

#include "console/console.h"

namespace furlex {

struct PlacedText {
  int row;
  int column;
  const char* text;
};

inline void PrintPlaced(Console& console, const PlacedText& text) {
  console.PrintAt(text.row, text.column, text.text);
}

}  // namespace furlex

#endif  // FURLEX_CONSOLE_PLACED_TEXT_H_

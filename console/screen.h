// Screen: the 80 x 25 text screen that programs draw into — cells with a
// character and a colour pair, the current colours and the cursor.
//
// The terminal front end shows it; tests read it. Rows and columns count
// from 1. Only printable ASCII ever reaches a cell: any other byte shows as
// "?", so a text from a file or an answer cannot drive the terminal.
#ifndef FURLEX_CONSOLE_SCREEN_H_
#define FURLEX_CONSOLE_SCREEN_H_

#include <array>
#include <string>
#include <string_view>

namespace furlex {

// Colours of the PC text palette (0 black ... 3 cyan ... 7 white);
// kDefaultColour is the terminal's own.
inline constexpr int kDefaultColour = -1;
inline constexpr int kBlack = 0;
inline constexpr int kCyan = 3;

struct ColourPair {
  int foreground = kDefaultColour;
  int background = kDefaultColour;
  bool operator==(const ColourPair&) const = default;
};

struct Cell {
  char ch = ' ';
  ColourPair colours;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  Screen() { Clear(); }

  // All cells blank in the current colours; cursor at 1, 1.
  void Clear();
  void SetColours(ColourPair colours) { colours_ = colours; }
  ColourPair colours() const { return colours_; }

  // Places the cursor, held inside the screen.
  void MoveCursor(int row, int column);
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }
  bool cursor_visible() const { return cursor_visible_; }

  // Writes `text` at the cursor, going on at column 1 of the next row past
  // column 80; the cursor ends after the last character. Nothing is written
  // past row 25, column 80.
  void Write(std::string_view text);
  // A line end: the cursor to column 1 of the next row (row 25 at most).
  void NewLine();
  // Prints one text as a program prints it: a text longer than the rest of
  // the row starts on the next row; a line end follows.
  void Print(std::string_view text);

  const Cell& At(int row, int column) const { return cells_[row - 1][column - 1]; }
  // Puts `cell` back as it stood; the cursor does not move.
  void Restore(int row, int column, const Cell& cell) { cells_[row - 1][column - 1] = cell; }
  // One row's characters, all 80.
  std::string Row(int row) const;
  // The 25 rows with their trailing blanks dropped, each ended by "\n".
  std::string ToString() const;

  bool operator==(const Screen&) const = default;

 private:
  void Put(char ch);

  std::array<std::array<Cell, kColumns>, kRows> cells_;
  ColourPair colours_;
  int row_ = 1;
  int column_ = 1;
  bool cursor_visible_ = false;
};

// The character a cell shows for byte `ch`.
char ShownCharacter(char ch);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_SCREEN_H_

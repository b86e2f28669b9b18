/*
 * Keeps the 25 by 80 grid of cells and a 1-based cursor. Put writes one filtered character,
 * wrapping to the next row. Write and Print are built on Put.
 */
#include "console/screen.h"

#include <algorithm>

namespace furlex {

char ShownCharacter(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  // Bytes below 32 and from 127 up, including any with the high bit set, become '?'.
  return byte >= 32 && byte <= 126 ? ch : '?';
}

void Screen::Clear() {
  for (auto& row : cells_) row.fill(Cell{' ', colours_});
  row_ = 1;
  column_ = 1;
}

void Screen::MoveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
}

void Screen::Put(char ch) {
  if (column_ > kColumns) {
    // On row 25 the cursor stays at column 81, so every later character is dropped.
    if (row_ == kRows) return;  // the bottom right corner is the last cell
    ++row_;
    column_ = 1;
  }
  cells_[row_ - 1][column_ - 1] = Cell{ShownCharacter(ch), colours_};
  ++column_;
}

void Screen::Write(std::string_view text) {
  for (char ch : text) Put(ch);
}

void Screen::NewLine() {
  column_ = 1;
  if (row_ < kRows) ++row_;
}

void Screen::Print(std::string_view text) {
  const int room = kColumns - column_ + 1;
  // At column 75 room is 6, so an 8-character text moves to the next row first; at column 73 room
  // is 8 and it fits.
  if (column_ > 1 && static_cast<int>(text.size()) > room) NewLine();
  Write(text);
  NewLine();
}

std::string Screen::Row(int row) const {
  std::string text;
  for (const Cell& cell : cells_[row - 1]) text.push_back(cell.ch);
  return text;
}

std::string Screen::ToString() const {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    std::string line = Row(row);
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes
    // empty.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace furlex

#include "siblings/stand_in_screen.h"

namespace furlex {
namespace {

constexpr int kColumns = 80;

int CentredColumn(const std::string& text) {
  const int width = static_cast<int>(text.size());
  return width >= kColumns ? 1 : (kColumns - width) / 2 + 1;
}

}  // namespace

void ShowStandInTitle(Console& console, const std::string& program) {
  const std::string title = program + "  (FURLEX stand-in)";
  console.PrintAt(2, CentredColumn(title), title);
}

void ShowStandInNotice(Console& console, const std::string& program, int row) {
  console.PrintAt(row, 6, "This is the stand-in that FURLEX ships for " + program + ".");
  console.PrintAt(row + 1, 6,
                  "A real " + program + " placed beside the ten FURLEX programs, or in a");
  console.PrintAt(row + 2, 6, "directory on PATH, is started instead of this stand-in.");
}

void WaitForKeyAtBottom(Console& console, const std::string& prompt) {
  console.PrintAt(23, CentredColumn(prompt), prompt);
  console.WaitForKey();
}

}  // namespace furlex

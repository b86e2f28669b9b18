/*
 * Checks Screen's public behaviour through cursor positions and row contents: placement by Print,
 * wrapping to the next row, clamping at the edges, filtering of non-printable bytes, and clearing
 * in the current colours.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

namespace furlex {
namespace {

TEST(Screen, PrintPlacesTextAndEndsTheLine) {
  Screen screen;
  screen.MoveCursor(3, 15);
  screen.Print("Welcome");
  EXPECT_EQ(screen.Row(3).substr(14, 7), "Welcome");
  EXPECT_EQ(screen.cursor_row(), 4);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(Screen, ATextTooLongForTheRestOfTheRowStartsOnTheNext) {
  Screen screen;
  screen.MoveCursor(2, 75);
  screen.Print("ABCDEFGH");
  EXPECT_EQ(screen.Row(2), std::string(80, ' '));
  EXPECT_EQ(screen.Row(3).substr(0, 8), "ABCDEFGH");
  // A text that just fits stays on its row.
  screen.MoveCursor(5, 73);
  screen.Print("ABCDEFGH");
  EXPECT_EQ(screen.Row(5).substr(72), "ABCDEFGH");
  EXPECT_EQ(screen.cursor_row(), 6);
}

TEST(Screen, NothingIsDrawnOutsideTheScreen) {
  Screen screen;
  // MoveCursor clamps 30, 90 to 25, 80.
  screen.MoveCursor(30, 90);
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.cursor_column(), 80);
  // X fills the last cell; Y and Z are dropped because the cursor sits at column 81 of row 25.
  screen.Write("XYZ");
  EXPECT_EQ(screen.At(25, 80).ch, 'X');
  // NewLine cannot go below row 25, so Print leaves the cursor on that row.
  screen.Print("more");
  EXPECT_EQ(screen.cursor_row(), 25);
}

TEST(Screen, ControlBytesShowAsQuestionMarks) {
  Screen screen;
  screen.Write(
      std::string("A\x1b[2J\x07\x7f\x9b\xff"
                  "B",
                  10));
  // The escape byte, 0x07, 0x7f, 0x9b and 0xff fall outside 32 to 126 and show as '?'; '[', '2'
  // and 'J' are printable and stay.
  EXPECT_EQ(screen.Row(1).substr(0, 9), "A?[2J????");
  EXPECT_EQ(screen.At(1, 10).ch, 'B');
}

TEST(Screen, ClearUsesTheCurrentColours) {
  Screen screen;
  screen.Write("X");
  screen.SetColours({kBlack, kCyan});
  // Clear fills every cell with the colours set just before it and returns the cursor to 1, 1.
  screen.Clear();
  EXPECT_EQ(screen.At(1, 1), (Cell{' ', {kBlack, kCyan}}));
  EXPECT_EQ(screen.At(25, 80).colours, (ColourPair{kBlack, kCyan}));
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

}  // namespace
}  // namespace furlex

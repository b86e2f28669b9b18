// Console: the screen and keyboard services every program uses. It draws
// into its own Screen and asks its Frontend for keys; a new program gets a
// new Console, so nothing on it survives a hand-over.
#ifndef FURLEX_CONSOLE_CONSOLE_H_
#define FURLEX_CONSOLE_CONSOLE_H_

#include <string>
#include <string_view>

#include "console/frontend.h"
#include "console/screen.h"

namespace furlex {

// How AskLine shows its prompt: the question form adds "? ".
enum class AskForm { kQuestion, kPlain };

class Console {
 public:
  // The longest answer AskLine takes.
  static constexpr std::size_t kMaxAnswer = 255;

  explicit Console(Frontend& frontend) : frontend_(frontend) {}

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  void ClearScreen() { screen_.Clear(); }
  void MoveCursor(int row, int column) { screen_.MoveCursor(row, column); }
  void SetColours(int foreground, int background) { screen_.SetColours({foreground, background}); }
  // Prints the texts joined at the cursor, then a line end.
  void PrintTexts(std::string_view text) { screen_.Print(text); }
  // MoveCursor, then PrintTexts.
  void PrintAt(int row, int column, std::string_view text);

  // Shows the prompt (and "? " in the question form) at the cursor and
  // reads one line: typed characters echo where they stand, Backspace
  // takes the last one back, Enter ends. At most kMaxAnswer characters;
  // keys that are not printable never enter the answer.
  std::string AskLine(std::string_view prompt, AskForm form);
  // MoveCursor, then AskLine.
  std::string AskAt(int row, int column, std::string_view prompt, AskForm form);

  // Waits for any key and takes it; nothing is echoed.
  void WaitForKey();
  void Pause(int milliseconds);
  void SetKeyboardLocks() { frontend_.SetKeyboardLocks(); }

 private:
  Frontend& frontend_;
  Screen screen_;
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_CONSOLE_H_

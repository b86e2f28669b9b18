// Console: the screen and keyboard services every program uses. It draws
// into its own Screen and asks its Frontend for keys; a new program gets a
// new Console, so nothing on it survives a hand-over.
#ifndef FURLEX_CONSOLE_CONSOLE_H_
#define FURLEX_CONSOLE_CONSOLE_H_

#include <string>
#include <string_view>
#include <vector>

#include "console/frontend.h"
#include "console/screen.h"

namespace furlex {

// How AskLine shows its prompt: the question form adds "? ".
enum class AskForm { kQuestion, kPlain };

class Console {
 public:
  // The longest answer AskLine takes unless a question asks for less.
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
  // takes the last one back, Enter ends. At most `longest` characters (and
  // never more than kMaxAnswer): further keys are neither echoed nor taken.
  // Keys that are not printable never enter the answer.
  std::string AskLine(std::string_view prompt, AskForm form, std::size_t longest = kMaxAnswer);
  // MoveCursor, then AskLine.
  std::string AskAt(int row, int column, std::string_view prompt, AskForm form,
                    std::size_t longest = kMaxAnswer);
  // Takes the answer read last off the screen before its question is asked
  // again: every cell its characters covered shows again what stood there
  // before it was typed (a blank, as a rule), and the cursor goes back to
  // where the prompt began.
  void EraseAnswer();

  // Shows the screen as it stands, for a program about to wait for
  // something other than a key.
  void Show() { frontend_.Show(screen_); }
  // Waits for any key and takes it; nothing is echoed.
  void WaitForKey();
  void Pause(int milliseconds);
  void SetKeyboardLocks() { frontend_.SetKeyboardLocks(); }

 private:
  // Puts the cursor where the character at `index` of the answer stands;
  // false when that is past the bottom of the screen (the answer still
  // takes it, unseen).
  bool PlaceAnswerCursor(std::size_t index);

  Frontend& frontend_;
  Screen screen_;
  // Where the last prompt and its answer began, and what stood in each cell
  // that the answer's echo has covered, for EraseAnswer.
  int prompt_row_ = 1;
  int prompt_column_ = 1;
  int answer_row_ = 1;
  int answer_column_ = 1;
  std::vector<Cell> under_answer_;
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_CONSOLE_H_

/*
 * Draws prompts and reads typed answers on the console's Screen, echoing each key in the cell it
 * fills and saving what that cell held so Backspace and EraseAnswer can put it back. AskLine
 * records where the prompt and the answer begin; EraseAnswer works from those and from the cells
 * saved by the last AskLine, so it follows an AskLine. Every wait first shows the screen to the
 * frontend.
 */
#include "console/console.h"

#include <algorithm>

namespace furlex {

void Console::PrintAt(int row, int column, std::string_view text) {
  MoveCursor(row, column);
  PrintTexts(text);
}

std::string Console::AskAt(int row, int column, std::string_view prompt, AskForm form,
                           std::size_t longest) {
  MoveCursor(row, column);
  return AskLine(prompt, form, longest);
}

bool Console::PlaceAnswerCursor(std::size_t index) {
  // The answer wraps across rows: starting at column 72 of row 1, index 9 gives offset 80, so row
  // 2 column 1.
  const int offset = answer_column_ - 1 + static_cast<int>(index);
  const int row = answer_row_ + offset / Screen::kColumns;
  screen_.MoveCursor(row, offset % Screen::kColumns + 1);
  // False for a row past the last; callers then skip the screen write but still count the
  // character.
  return row <= Screen::kRows;
}

std::string Console::AskLine(std::string_view prompt, AskForm form, std::size_t longest) {
  longest = std::min(longest, kMaxAnswer);
  prompt_row_ = screen_.cursor_row();
  prompt_column_ = screen_.cursor_column();
  screen_.Write(prompt);
  if (form == AskForm::kQuestion) screen_.Write("? ");
  answer_row_ = screen_.cursor_row();
  answer_column_ = screen_.cursor_column();
  under_answer_.clear();
  std::string answer;
  screen_.SetCursorVisible(true);
  for (;;) {
    PlaceAnswerCursor(answer.size());
    frontend_.Show(screen_);
    const std::optional<Key> key = frontend_.ReadKey(-1);
    // An empty read is passed over; the loop shows the screen again before the next read.
    if (!key) continue;
    if (key->kind == Key::kEnter) break;
    if (key->kind == Key::kBackspace && !answer.empty()) {
      answer.pop_back();
      if (PlaceAnswerCursor(answer.size())) {
        // Puts back the saved cell, colours included, under the character just removed.
        screen_.Restore(screen_.cursor_row(), screen_.cursor_column(),
                        under_answer_[answer.size()]);
      }
    } else if (key->kind == Key::kCharacter && answer.size() < longest) {
      if (PlaceAnswerCursor(answer.size())) {
        // Each cell is saved the first time the answer reaches it.
        if (under_answer_.size() == answer.size()) {
          under_answer_.push_back(screen_.At(screen_.cursor_row(), screen_.cursor_column()));
        }
        screen_.Write(std::string_view(&key->ch, 1));
      }
      // Characters past the bottom row still enter the answer, unseen.
      answer.push_back(key->ch);
    }
  }
  screen_.SetCursorVisible(false);
  // The cursor goes after the last character before the line end, so the next output starts on the
  // row below the answer's end.
  PlaceAnswerCursor(answer.size());
  screen_.NewLine();
  return answer;
}

void Console::EraseAnswer() {
  // Only cells the echo reached were saved, so an answer that ran past the bottom row restores
  // just its visible part.
  for (std::size_t i = 0; i < under_answer_.size(); ++i) {
    PlaceAnswerCursor(i);
    screen_.Restore(screen_.cursor_row(), screen_.cursor_column(), under_answer_[i]);
  }
  screen_.MoveCursor(prompt_row_, prompt_column_);
}

void Console::WaitForKey() {
  frontend_.Show(screen_);
  while (!frontend_.ReadKey(-1)) {
  }
}

void Console::Pause(int milliseconds) {
  frontend_.Show(screen_);
  frontend_.Sleep(milliseconds);
}

}  // namespace furlex

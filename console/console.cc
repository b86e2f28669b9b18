#include "console/console.h"

namespace furlex {

void Console::PrintAt(int row, int column, std::string_view text) {
  MoveCursor(row, column);
  PrintTexts(text);
}

std::string Console::AskAt(int row, int column, std::string_view prompt, AskForm form) {
  MoveCursor(row, column);
  return AskLine(prompt, form);
}

std::string Console::AskLine(std::string_view prompt, AskForm form) {
  screen_.Write(prompt);
  if (form == AskForm::kQuestion) screen_.Write("? ");
  const int start_row = screen_.cursor_row();
  const int start_column = screen_.cursor_column();
  // Puts the cursor where the character at `index` of the answer stands;
  // false when that is past the bottom of the screen (the answer still
  // takes it, unseen).
  auto place = [&](std::size_t index) {
    const int offset = start_column - 1 + static_cast<int>(index);
    const int row = start_row + offset / Screen::kColumns;
    screen_.MoveCursor(row, offset % Screen::kColumns + 1);
    return row <= Screen::kRows;
  };
  std::string answer;
  screen_.SetCursorVisible(true);
  for (;;) {
    place(answer.size());
    frontend_.Show(screen_);
    const std::optional<Key> key = frontend_.ReadKey(-1);
    if (!key) continue;
    if (key->kind == Key::kEnter) break;
    if (key->kind == Key::kBackspace && !answer.empty()) {
      answer.pop_back();
      if (place(answer.size())) screen_.Write(" ");
    } else if (key->kind == Key::kCharacter && answer.size() < kMaxAnswer) {
      if (place(answer.size())) screen_.Write(std::string_view(&key->ch, 1));
      answer.push_back(key->ch);
    }
  }
  screen_.SetCursorVisible(false);
  place(answer.size());
  screen_.NewLine();
  return answer;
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

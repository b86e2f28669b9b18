// ScriptedFrontend: a Frontend for tests. It hands out the keys of a script
// and records every screen shown to the user, so a test can read the screen
// as it stood at each question.
#ifndef FURLEX_TESTING_SCRIPTED_FRONTEND_H_
#define FURLEX_TESTING_SCRIPTED_FRONTEND_H_

#include <deque>
#include <string_view>
#include <vector>

#include "console/frontend.h"

namespace furlex {

class ScriptedFrontend : public Frontend {
 public:
  // Queues the characters of `text`, then Enter: one typed answer.
  ScriptedFrontend& Type(std::string_view text);
  // Queues one key press.
  ScriptedFrontend& Press(Key key);
  ScriptedFrontend& PressAnyKey() { return Press(Key{Key::kCharacter, ' '}); }

  void Show(const Screen& screen) override;
  // The next key of the script. An empty script is the end of the input: a
  // wait for a key then throws ServiceError("end of input").
  std::optional<Key> ReadKey(int timeout_ms) override;
  void Sleep(int milliseconds) override { slept_ms_ += milliseconds; }
  void SetKeyboardLocks() override { keyboard_locks_set_ = true; }

  // Every screen shown, oldest first; the last is what the user saw last.
  const std::vector<Screen>& shown() const { return shown_; }
  std::size_t keys_left() const { return keys_.size(); }
  int slept_ms() const { return slept_ms_; }
  bool keyboard_locks_set() const { return keyboard_locks_set_; }

 private:
  std::deque<Key> keys_;
  std::vector<Screen> shown_;
  int slept_ms_ = 0;
  bool keyboard_locks_set_ = false;
};

}  // namespace furlex

#endif  // FURLEX_TESTING_SCRIPTED_FRONTEND_H_

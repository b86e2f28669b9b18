// Frontend: what stands between the screen model and the user — the real
// terminal, or a script in tests. It shows the model and hands out keys.
#ifndef FURLEX_CONSOLE_FRONTEND_H_
#define FURLEX_CONSOLE_FRONTEND_H_

#include <optional>

#include "console/screen.h"

namespace furlex {

// One key as the programs see it. Keys that are not printable (arrows,
// function keys, escape sequences, control characters, non-ASCII) are all
// kOther: they end a key wait but never enter an answer.
struct Key {
  enum Kind { kCharacter, kEnter, kBackspace, kOther };
  Kind kind = kOther;
  char ch = 0;  // for kCharacter: printable ASCII, 32 to 126
  bool operator==(const Key&) const = default;
};

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Brings what the user sees up to `screen`.
  virtual void Show(const Screen& screen) = 0;
  // The next key, waiting at most `timeout_ms` (negative: as long as it
  // takes) in the kernel, never spinning; nothing when none came in time.
  // Throws ServiceError when the input has ended.
  virtual std::optional<Key> ReadKey(int timeout_ms) = 0;
  // A pause the user is meant to see.
  virtual void Sleep(int milliseconds) = 0;
  // Caps Lock and Num Lock on, where the keyboard allows it.
  virtual void SetKeyboardLocks() = 0;
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_FRONTEND_H_

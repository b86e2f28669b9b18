/*
 * Queues scripted keys for ReadKey to hand out first in, first out, and records each screen passed
 * to Show.
 */
#include "testing/scripted_frontend.h"

#include "console/service_error.h"

namespace furlex {

ScriptedFrontend& ScriptedFrontend::Type(std::string_view text) {
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    // A byte outside printable ASCII, 32 to 126, is queued as a kOther key.
    keys_.push_back(byte >= 32 && byte <= 126 ? Key{Key::kCharacter, ch} : Key{Key::kOther, 0});
  }
  keys_.push_back(Key{Key::kEnter, 0});
  return *this;
}

ScriptedFrontend& ScriptedFrontend::Press(Key key) {
  keys_.push_back(key);
  return *this;
}

void ScriptedFrontend::Show(const Screen& screen) {
  shown_.push_back(screen);
}

std::optional<Key> ScriptedFrontend::ReadKey(int timeout_ms) {
  if (keys_.empty()) {
    // A zero timeout polls: an empty queue gives no key, not an error.
    if (timeout_ms == 0) return std::nullopt;
    throw ServiceError("cannot read the keyboard: end of input");
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace furlex

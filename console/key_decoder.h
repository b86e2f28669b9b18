// KeyDecoder: turns the bytes a terminal sends into keys. An escape
// sequence (arrows, function keys), an Alt chord or a UTF-8 character is one
// kOther key, so none of its bytes can leak into an answer.
#ifndef FURLEX_CONSOLE_KEY_DECODER_H_
#define FURLEX_CONSOLE_KEY_DECODER_H_

#include <optional>
#include <string>
#include <string_view>

#include "console/frontend.h"

namespace furlex {

class KeyDecoder {
 public:
  void Feed(std::string_view bytes) { pending_.append(bytes); }
  // The next whole key, if the bytes fed so far hold one. With
  // `input_idle` the bytes are taken as complete: a lone ESC is a key.
  std::optional<Key> Next(bool input_idle);
  bool empty() const { return pending_.empty(); }
  // Drops every byte fed and not yet taken as a key.
  void Clear() { pending_.clear(); }

 private:
  std::string pending_;
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_KEY_DECODER_H_

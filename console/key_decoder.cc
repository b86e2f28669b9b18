#include "console/key_decoder.h"

namespace furlex {
namespace {

// Length of the escape sequence at the start of `bytes` (which begins with
// ESC), or 0 when more bytes are needed to know.
std::size_t EscapeLength(std::string_view bytes, bool input_idle) {
  if (bytes.size() < 2) return input_idle ? 1 : 0;
  const char second = bytes[1];
  if (second == '\x1b') {
    // Some terminals send Alt with an arrow as ESC before the arrow's
    // sequence: one key. Two ESCs before anything else are one key too.
    if (bytes.size() < 3) return input_idle ? 2 : 0;
    if (bytes[2] != '[' && bytes[2] != 'O') return 2;
    bytes.remove_prefix(1);
    const std::size_t rest = EscapeLength(bytes, input_idle);  // one level at most
    return rest == 0 ? 0 : 1 + rest;
  }
  if (second == '[' || second == 'O') {
    // CSI, or SS3 (modified keys on older terminals send "ESC O 2 P"):
    // parameters, then a final byte 0x40..0x7E.
    for (std::size_t i = 2; i < bytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte >= 0x40 && byte <= 0x7E) return i + 1;
    }
    return input_idle ? bytes.size() : 0;
  }
  return 2;  // an Alt chord: ESC and one byte
}

// Length of the UTF-8 character at the start of `bytes` (lead byte >= 0xC0).
std::size_t Utf8Length(std::string_view bytes, bool input_idle) {
  std::size_t i = 1;
  while (i < bytes.size() && i < 4 && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80) ++i;
  if (i == bytes.size() && i < 4 && !input_idle) return 0;
  return i;
}

}  // namespace

std::optional<Key> KeyDecoder::Next(bool input_idle) {
  if (pending_.empty()) return std::nullopt;
  const auto byte = static_cast<unsigned char>(pending_[0]);
  std::size_t length = 1;
  Key key{Key::kOther, 0};
  if (byte >= 32 && byte <= 126) {
    key = Key{Key::kCharacter, static_cast<char>(byte)};
  } else if (byte == '\r' || byte == '\n') {
    key = Key{Key::kEnter, 0};
    if (byte == '\r' && pending_.size() > 1 && pending_[1] == '\n') length = 2;
  } else if (byte == 127 || byte == 8) {
    key = Key{Key::kBackspace, 0};
  } else if (byte == 27) {
    length = EscapeLength(pending_, input_idle);
  } else if (byte >= 0xC0) {
    length = Utf8Length(pending_, input_idle);
  }
  if (length == 0) return std::nullopt;
  pending_.erase(0, length);
  return key;
}

}  // namespace furlex

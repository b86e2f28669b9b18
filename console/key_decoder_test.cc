#include "console/key_decoder.h"

#include <gtest/gtest.h>

namespace furlex {
namespace {

std::vector<Key> Decode(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  std::vector<Key> keys;
  while (auto key = decoder.Next(true)) keys.push_back(*key);
  return keys;
}

const Key kOther{Key::kOther, 0};
const Key kEnter{Key::kEnter, 0};
Key Char(char ch) {
  return {Key::kCharacter, ch};
}

TEST(KeyDecoder, TurnsBytesIntoKeys) {
  static const struct {
    const char* bytes;
    std::vector<Key> keys;
  } kCases[] = {
      {"A1 ", {Char('A'), Char('1'), Char(' ')}},
      {"\r", {kEnter}},
      {"\n", {kEnter}},
      {"\r\n", {kEnter}},
      {"\x7f\x08", {Key{Key::kBackspace, 0}, Key{Key::kBackspace, 0}}},
      {"\x1b[A", {kOther}},                  // an arrow key
      {"\x1b[15~X", {kOther, Char('X')}},    // a function key, then X
      {"\x1bOP", {kOther}},                  // F1 on some terminals
      {"\x1bO2PZ", {kOther, Char('Z')}},     // Shift-F1 on older terminals, then Z
      {"\x1b\x1b[AZ", {kOther, Char('Z')}},  // Alt-Up on some terminals, then Z
      {"\x1b\x1bOBZ", {kOther, Char('Z')}},  // Alt-Down in application mode, then Z
      {"\x1b\x1bZ", {kOther, Char('Z')}},    // two ESCs, then Z
      {"\x1bx", {kOther}},                   // Alt-x
      {"\x1b", {kOther}},                    // Escape alone
      {"\x01\x09", {kOther, kOther}},        // control characters
      {"\xc3\xa9Z", {kOther, Char('Z')}},    // one UTF-8 letter, then Z
  };
  for (const auto& c : kCases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.bytes;
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1");
  EXPECT_FALSE(decoder.Next(false));
  decoder.Feed("5~");
  EXPECT_EQ(decoder.Next(false), kOther);
  EXPECT_TRUE(decoder.empty());
  decoder.Feed("\x1b\x1b");
  EXPECT_FALSE(decoder.Next(false));
  decoder.Feed("[1;3");
  EXPECT_FALSE(decoder.Next(false));
  decoder.Feed("A");
  EXPECT_EQ(decoder.Next(false), kOther);
  EXPECT_TRUE(decoder.empty());
}

}  // namespace
}  // namespace furlex

#include "console/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace furlex {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::size_t NumberPrefixLength(std::string_view text, std::size_t* blanks) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  *blanks = i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    std::size_t fraction = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++fraction;
    if (digits + fraction > 0) {
      i = j;
      digits += fraction;
    }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

float TextToNumber(std::string_view text) {
  std::size_t blanks = 0;
  const std::size_t length = NumberPrefixLength(text, &blanks);
  if (length == 0) return 0.0f;
  // from_chars takes no leading '+', and rounds correctly to float.
  std::string_view number = text.substr(blanks, length);
  bool negative = false;
  if (number.front() == '+' || number.front() == '-') {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  float value = 0.0f;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on overflow and on underflow;
    // strtof rounds those to an infinity, a subnormal or zero.
    value = std::strtof(std::string(number).c_str(), nullptr);
  }
  return negative ? -value : value;
}

std::optional<float> WholeTextToNumber(std::string_view text) {
  std::size_t blanks = 0;
  const std::size_t length = NumberPrefixLength(text, &blanks);
  if (length == 0) return std::nullopt;
  for (std::size_t i = blanks + length; i < text.size(); ++i) {
    if (text[i] != ' ') return std::nullopt;
  }
  return TextToNumber(text);
}

float RoundToWhole(float value) {
  return std::round(value);
}

std::string NumberToText(float value) {
  if (value == 0.0f) return "0";
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace furlex

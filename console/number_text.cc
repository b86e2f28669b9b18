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

// How many digits stand in `text` from `from` on.
std::size_t DigitsAt(std::string_view text, std::size_t from) {
  std::size_t i = from;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - from;
}

// The most digits on either side of a fraction's "/": both sides are then
// exact in a double, and their quotient is one correctly rounded division.
constexpr std::size_t kFractionDigits = 9;

double SmallWhole(std::string_view digits) {
  double value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The value of the fraction "digits/digits" that starts at `from`, or
// nothing when none does.
std::optional<double> FractionAt(std::string_view text, std::size_t from) {
  const std::size_t numerator = DigitsAt(text, from);
  const std::size_t slash = from + numerator;
  if (numerator == 0 || numerator > kFractionDigits) return std::nullopt;
  if (slash >= text.size() || text[slash] != '/') return std::nullopt;
  const std::size_t denominator = DigitsAt(text, slash + 1);
  if (denominator == 0 || denominator > kFractionDigits) return std::nullopt;
  const double below = SmallWhole(text.substr(slash + 1, denominator));
  if (below == 0) return std::nullopt;
  return SmallWhole(text.substr(from, numerator)) / below;
}

// Whether "digits/digits" starts at `from` with a denominator of zeros
// alone, however many.
bool ZeroDenominatorAt(std::string_view text, std::size_t from) {
  const std::size_t slash = from + DigitsAt(text, from);
  if (slash == from || slash >= text.size() || text[slash] != '/') return false;
  const std::size_t denominator = DigitsAt(text, slash + 1);
  return denominator > 0 &&
         text.substr(slash + 1, denominator).find_first_not_of('0') == std::string_view::npos;
}

// The correctly rounded float of a plain number text, sign and all.
float PlainNumber(std::string_view number) {
  // from_chars takes no leading '+', and rounds correctly to float.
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
  const std::string_view number = text.substr(blanks, length);
  const bool negative = number.front() == '-';
  const std::size_t sign = number.front() == '+' || negative ? 1 : 0;
  const std::string_view whole = number.substr(sign);
  if (DigitsAt(whole, 0) == whole.size()) {
    // A whole number may be a fraction's numerator, or be followed by one.
    std::optional<double> value = FractionAt(text, blanks + sign);
    std::size_t next = blanks + length;
    if (!value && next < text.size() && text[next] == ' ') {
      while (next < text.size() && text[next] == ' ') ++next;
      if (const std::optional<double> fraction = FractionAt(text, next)) {
        value = std::strtod(std::string(whole).c_str(), nullptr) + *fraction;
      }
    }
    if (value) {
      const auto single = static_cast<float>(*value);
      return negative ? -single : single;
    }
  }
  return PlainNumber(number);
}

bool HasZeroDenominator(std::string_view text) {
  std::size_t blanks = 0;
  const std::size_t length = NumberPrefixLength(text, &blanks);
  if (length == 0) return false;
  const std::string_view number = text.substr(blanks, length);
  const std::size_t sign = number.front() == '+' || number.front() == '-' ? 1 : 0;
  if (DigitsAt(number, sign) != number.size() - sign) return false;  // not a whole number
  if (ZeroDenominatorAt(text, blanks + sign)) return true;
  std::size_t next = blanks + length;
  if (next >= text.size() || text[next] != ' ') return false;
  while (next < text.size() && text[next] == ' ') ++next;
  return ZeroDenominatorAt(text, next);
}

std::optional<float> WholeTextToNumber(std::string_view text) {
  std::size_t blanks = 0;
  const std::size_t length = NumberPrefixLength(text, &blanks);
  if (length == 0) return std::nullopt;
  for (std::size_t i = blanks + length; i < text.size(); ++i) {
    if (text[i] != ' ') return std::nullopt;
  }
  return PlainNumber(text.substr(blanks, length));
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

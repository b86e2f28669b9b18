// Fuzz target: TextToNumber, WholeTextToNumber, NumberToText, RoundToWhole.
//
// The input is taken as an answer text. An independent scanner of the
// number grammar finds the prefix that should be taken, and strtof of that
// prefix (correctly rounded by the C library) is the value it must give;
// when a fraction follows a whole number ("1/2", "6 1/2"), the value is
// worked out from the parts with strtod instead. WholeTextToNumber takes
// only a plain number, never a fraction.
// The first four bytes are also taken as the bits of a float: every finite
// float must come back bit for bit from NumberToText (negative zero as 0),
// in plain decimal, and RoundToWhole must give the nearest whole number,
// halves away from zero.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "console/number_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "number_text_fuzzer: %s: [%.*s]\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// [blanks] [sign] digits [. digits] [(e|E) [sign] digits], at least one
// digit beside the point; an exponent without digits is not part of it.
// Returns the number's text without the blanks, "" when there is none.
std::string ExpectedPrefix(std::string_view text, std::size_t* end) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t whole_start = i;
  while (i < text.size() && Digit(text[i])) ++i;
  bool any_digit = i > whole_start;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && Digit(text[j])) ++j;
    if (any_digit || j > i + 1) {
      any_digit = true;
      i = j;
    }
  }
  if (!any_digit) {
    *end = 0;
    return "";
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponent_start = j;
    while (j < text.size() && Digit(text[j])) ++j;
    if (j > exponent_start) i = j;
  }
  *end = i;
  return std::string(text.substr(start, i - start));
}

// The digits at `text[i]` on, as a text.
std::string DigitsFrom(std::string_view text, std::size_t i) {
  std::string digits;
  while (i < text.size() && Digit(text[i])) digits += text[i++];
  return digits;
}

// "n/d" at `text[i]`: n and d of 1 to 9 digits, d not 0. Its value in
// double, or nothing.
std::optional<double> ExpectedFraction(std::string_view text, std::size_t i) {
  const std::string numerator = DigitsFrom(text, i);
  if (numerator.empty() || numerator.size() > 9) return std::nullopt;
  i += numerator.size();
  if (i == text.size() || text[i] != '/') return std::nullopt;
  const std::string denominator = DigitsFrom(text, i + 1);
  if (denominator.empty() || denominator.size() > 9) return std::nullopt;
  const double below = std::strtod(denominator.c_str(), nullptr);
  if (below == 0) return std::nullopt;
  return std::strtod(numerator.c_str(), nullptr) / below;
}

// The value of a typed fraction that the plain number `prefix` (ending at
// `end`) starts: "[sign] n/d" or "[sign] w blanks n/d"; nothing otherwise.
std::optional<float> ExpectedTypedFraction(std::string_view text, const std::string& prefix,
                                           std::size_t end) {
  std::string whole = prefix;
  const bool negative = !whole.empty() && whole[0] == '-';
  if (!whole.empty() && (whole[0] == '-' || whole[0] == '+')) whole.erase(0, 1);
  if (whole.empty() || whole.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  std::optional<double> value;
  if (end < text.size() && text[end] == '/') {
    value = ExpectedFraction(text, end - whole.size());
  } else if (end < text.size() && text[end] == ' ') {
    const std::size_t next = text.find_first_not_of(' ', end);
    if (next != std::string_view::npos) {
      if (const std::optional<double> fraction = ExpectedFraction(text, next)) {
        value = std::strtod(whole.c_str(), nullptr) + *fraction;
      }
    }
  }
  if (!value) return std::nullopt;
  const auto single = static_cast<float>(*value);
  return negative ? -single : single;
}

void CheckTextToNumber(std::string_view text) {
  std::size_t end = 0;
  const std::string prefix = ExpectedPrefix(text, &end);
  const float plain = prefix.empty() ? 0.0f : std::strtof(prefix.c_str(), nullptr);
  const std::optional<float> fraction = ExpectedTypedFraction(text, prefix, end);
  const float value = furlex::TextToNumber(text);
  if (!SameBits(value, fraction.value_or(plain))) Fail("TextToNumber differs from the model", text);

  bool whole = !prefix.empty();
  for (std::size_t i = end; whole && i < text.size(); ++i) whole = text[i] == ' ';
  const std::optional<float> number = furlex::WholeTextToNumber(text);
  if (number.has_value() != whole) Fail("WholeTextToNumber took the wrong texts", text);
  if (number && !SameBits(*number, plain)) Fail("WholeTextToNumber differs", text);
}

void CheckNumberToText(float value) {
  if (!std::isfinite(value)) return;
  const std::string text = furlex::NumberToText(value);
  for (char c : text) {
    if (!Digit(c) && c != '-' && c != '.') Fail("not plain decimal", text);
  }
  const std::optional<float> back = furlex::WholeTextToNumber(text);
  if (!back) Fail("NumberToText gave no number", text);
  if (!(SameBits(*back, value) || (value == 0 && *back == 0 && !std::signbit(*back)))) {
    Fail("NumberToText does not read back", text);
  }
}

void CheckRoundToWhole(float value) {
  const float whole = furlex::RoundToWhole(value);
  if (std::isnan(value)) {
    if (!std::isnan(whole)) Fail("RoundToWhole of NaN", "");
    return;
  }
  if (std::isinf(value) || std::fabs(value) >= 8388608.0f) {  // already whole
    if (!SameBits(whole, value)) Fail("RoundToWhole changed a whole number", "");
    return;
  }
  // In double, where the fraction of any float is exact.
  const double down = std::floor(static_cast<double>(value));
  const double fraction = static_cast<double>(value) - down;
  double want = fraction < 0.5 ? down : down + 1;
  if (fraction == 0.5) want = value < 0 ? down : down + 1;
  if (static_cast<double>(whole) != want) {
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.9g", value);
    Fail("RoundToWhole is not the nearest whole number", shown);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckTextToNumber(text);
  CheckNumberToText(furlex::TextToNumber(text));
  if (size >= sizeof(float)) {
    float bits;
    std::memcpy(&bits, data, sizeof bits);
    CheckNumberToText(bits);
    CheckRoundToWhole(bits);
  }
  return 0;
}

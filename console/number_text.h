// Number text: how answers and file items become numbers, and how numbers
// are written back into the data files.
//
// Every number of the system is a single-precision float. A number text is
//   [blanks] [sign] digits [. digits] [(e|E) [sign] digits]
// where either side of the point may be empty but not both. No hex, no
// "inf" or "nan": those are not numbers a handicapper types.
#ifndef FURLEX_CONSOLE_NUMBER_TEXT_H_
#define FURLEX_CONSOLE_NUMBER_TEXT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace furlex {

// The correctly rounded float of the number that `text` begins with; 0 when
// it begins with none (an empty text included). A number too large for a
// float gives an infinity of its sign, as IEEE rounding does.
float TextToNumber(std::string_view text);

// Like TextToNumber, but the whole text (blanks around it allowed) must be
// one number; otherwise nothing. Used where a file item must be a number.
std::optional<float> WholeTextToNumber(std::string_view text);

// Length of the number text at the start of `text` after its leading
// blanks (0 when there is none); `blanks` receives how many blanks lead.
std::size_t NumberPrefixLength(std::string_view text, std::size_t* blanks);

// The nearest whole number; a value halfway between two goes away from zero.
float RoundToWhole(float value);

// The shortest plain decimal text (no exponent, no blanks) that reads back
// to the same float, e.g. "1.542345", "-0.073", "126". Negative zero is "0".
std::string NumberToText(float value);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_NUMBER_TEXT_H_

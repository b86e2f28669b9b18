// Number text: how answers and file items become numbers, and how numbers
// are written back into the data files.
//
// Every number of the system is a single-precision float. A plain number
// text is
//   [blanks] [sign] digits [. digits] [(e|E) [sign] digits]
// where either side of the point may be empty but not both. No hex, no
// "inf" or "nan": those are not numbers a handicapper types.
//
// A typed answer may also be a fraction, as past performances print
// lengths and distances:
//   [blanks] [sign] digits / digits                 "1/2" is 0.5
//   [blanks] [sign] digits blanks digits / digits   "6 1/2" is 6.5
// with at most 9 digits on either side of the "/" and a denominator that
// is not 0. Anything else after a whole number is not part of it ("6 1/",
// "6 /2" and "6 1.5/2" read as the whole number before them). A fraction
// whose denominator is 0 ("1/0", "6 1/00") has no value: an answer that
// begins with one is refused (HasZeroDenominator).
#ifndef FURLEX_CONSOLE_NUMBER_TEXT_H_
#define FURLEX_CONSOLE_NUMBER_TEXT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace furlex {

// The value of the number that a typed answer begins with; 0 when it
// begins with none (an empty text included). A plain number gives its
// correctly rounded float; one too large for a float gives an infinity of
// its sign, as IEEE rounding does. A fraction gives the float nearest to
// its value in double (whole part + numerator / denominator), with the sign
// in front of it: "-6 1/2" is -6.5.
float TextToNumber(std::string_view text);

// Whether the number a typed answer begins with is a fraction with a zero
// denominator, "1/0" or "6 1/0": the answer is then no number, and the
// question is asked again. TextToNumber reads such a text as the whole
// number in front of the "/".
bool HasZeroDenominator(std::string_view text);

// The whole text (blanks around it allowed) as one plain number, or
// nothing. Used where a file item must be a number: files hold no
// fractions.
std::optional<float> WholeTextToNumber(std::string_view text);

// Length of the plain number text at the start of `text` after its leading
// blanks (0 when there is none); `blanks` receives how many blanks lead.
std::size_t NumberPrefixLength(std::string_view text, std::size_t* blanks);

// The nearest whole number; a value halfway between two goes away from zero.
float RoundToWhole(float value);

// The shortest plain decimal text (no exponent, no blanks) that reads back
// to the same float, e.g. "1.542345", "-0.073", "126". Negative zero is "0".
std::string NumberToText(float value);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_NUMBER_TEXT_H_

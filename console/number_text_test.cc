/*
 * Tests for the number-text functions, mostly as tables of text and expected value, each checked
 * with exact float equality. Each failing case prints the text it was given. The final test writes
 * many floats as text with NumberToText and reads each one back with WholeTextToNumber, so it
 * tests the writer and the reader together.
 */
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace furlex {
namespace {

// The value comes from the longest plain number at the start of the text. "1e" and "1e+" stop
// before the exponent, "3,5" stops at the comma, and a tab is not a leading blank, so "\t1" is 0.
TEST(TextToNumber, ReadsTheNumberATextBeginsWith) {
  static const struct {
    const char* text;
    float value;
  } kCases[] = {
      {"", 0.0f},        {"abc", 0.0f},
      {"1.092", 1.092f}, {"  8.5", 8.5f},
      {"-2", -2.0f},     {"+3", 3.0f},
      {"126", 126.0f},   {".5", 0.5f},
      {"5.", 5.0f},      {"8.50", 8.5f},
      {"1e2", 100.0f},   {"2.5E-1", 0.25f},
      {"1e", 1.0f},      {"1e+", 1.0f},
      {"12abc", 12.0f},  {"3,5", 3.0f},
      {"-", 0.0f},       {".", 0.0f},
      {"-.", 0.0f},      {" - 1", 0.0f},
      {"0x10", 0.0f},    {"inf", 0.0f},
      {"nan", 0.0f},     {"1 2", 1.0f},
      {"0.1", 0.1f},     {"1.542345", 1.542345f},
      {"\t1", 0.0f},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

// A fraction needs 1 to 9 digits on each side of "/" and a nonzero denominator. Otherwise the
// whole number in front is the value. "5 10/4" traces as 5 + 10/4 = 7.5, because a numerator may
// exceed its denominator. "1 999999999/999999999" is 1 + 1 = 2.
TEST(TextToNumber, ReadsAFractionAsItsValue) {
  static const struct {
    const char* text;
    float value;
  } kCases[] = {
      {"6 1/2", 6.5f},
      {"1/2", 0.5f},
      {"1 1/4", 1.25f},
      {"-6 1/2", -6.5f},
      {"-1/2", -0.5f},
      {"+1/2", 0.5f},
      {"  3 3/4", 3.75f},
      {"12 3/4", 12.75f},
      {"5 10/4", 7.5f},
      {"0 0/7", 0.0f},
      {"6  1/2", 6.5f},  // any number of blanks between
      {"6 1/2abc", 6.5f},
      {"1/2/3", 0.5f},  // the fraction the text begins with
      {"1/2.5", 0.5f},
      {"1/3", static_cast<float>(1.0 / 3.0)},
      {"6 1/3", static_cast<float>(6.0 + 1.0 / 3.0)},
      {"123456789/1", 123456789.0f},
      {"1 999999999/999999999", 2.0f},
      // Not fractions: the whole number in front is the value.
      {"6 abc", 6.0f},
      {"1/0", 1.0f},
      {"6 1/0", 6.0f},
      {"6 1/", 6.0f},
      {"6 /2", 6.0f},
      {"6 1.5/2", 6.0f},
      {"6 -1/2", 6.0f},
      {"6 +1/2", 6.0f},
      {"6\t1/2", 6.0f},
      {"6.5 1/2", 6.5f},
      {"6. 1/2", 6.0f},
      {"1./2", 1.0f},
      {".5/2", 0.5f},
      {"1e1 1/2", 10.0f},
      {"1e1/2", 10.0f},
      {"1234567890/2", 1234567890.0f},  // ten digits: too many
      {"1/1234567890", 1.0f},
      {"6 1234567890/2", 6.0f},
      {"- 1/2", 0.0f},
      {"/2", 0.0f},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
  }
  // The sign stands in front of the whole fraction, so "-0 0/5" gives negative zero. EXPECT_EQ
  // cannot tell this apart from 0, so signbit checks it.
  EXPECT_TRUE(std::signbit(TextToNumber("-0 0/5")));
  // A whole part too large for a float makes the fraction infinite, not just its whole part.
  EXPECT_EQ(TextToNumber("99999999999999999999999999999999999999999 1/2"),
            std::numeric_limits<float>::infinity());
}

// Each true case is a text that TextToNumber would read as a fraction, except that its denominator
// has no nonzero digit. "1/2 3/0" is false because only the fraction the text begins with counts.
// "6\t1/0" is false because a tab does not join a whole part to its fraction.
TEST(HasZeroDenominator, FindsAZeroDenominatorWhereAFractionWouldBeRead) {
  static const struct {
    const char* text;
    bool zero;
  } kCases[] = {
      {"1/0", true},     {"6 1/0", true},    {"-1/0", true},  {" +1/000", true},
      {"6  1/0", true},  {"1/0abc", true},   {"0/0", true},   {"1/0000000000", true},
      {"1/2", false},    {"6 1/2", false},   {"1/10", false}, {"1/2 3/0", false},
      {"1.5/0", false},  {"6 1.5/0", false}, {"1/", false},   {"/0", false},
      {"6 /0", false},   {"", false},        {"8", false},    {"1e1/0", false},
      {"6\t1/0", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HasZeroDenominator(c.text), c.zero) << '"' << c.text << '"';
  }
}

TEST(TextToNumber, RoundsCorrectlyAndOverflowsToInfinity) {
  // 16777217 lies halfway between two floats: ties go to even.
  EXPECT_EQ(TextToNumber("16777217"), 16777216.0f);
  // Above 16777216, floats lie 2 apart. 16777219 is halfway between 16777218 and 16777220, and the
  // tie goes to 16777220, the one with the even last bit.
  EXPECT_EQ(TextToNumber("16777219"), 16777220.0f);
  EXPECT_EQ(TextToNumber("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(TextToNumber("-1e39"), -std::numeric_limits<float>::infinity());
  // 1e-50 is below the smallest subnormal float, so it rounds to zero.
  EXPECT_EQ(TextToNumber("1e-50"), 0.0f);
  EXPECT_EQ(TextToNumber("1e-40"), 1e-40f);  // a subnormal, not zero
}

// Blanks around the number are allowed, but no other text: trailing letters, a name, or a fraction
// all give nothing.
TEST(WholeTextToNumber, WantsTheWholeTextToBeANumber) {
  EXPECT_EQ(WholeTextToNumber(" 1.5 "), 1.5f);
  EXPECT_EQ(WholeTextToNumber("-0.073"), -0.073f);
  EXPECT_FALSE(WholeTextToNumber(""));
  EXPECT_FALSE(WholeTextToNumber("   "));
  EXPECT_FALSE(WholeTextToNumber("12abc"));
  EXPECT_FALSE(WholeTextToNumber("ALYSHEBA"));
  // A file holds no fractions: they are typed answers only.
  EXPECT_FALSE(WholeTextToNumber("1/2"));
  EXPECT_FALSE(WholeTextToNumber("6 1/2"));
}

// The halves 0.5, 1.5 and 2.5 all go up in size: 2.5 gives 3, where rounding to even would give 2.
TEST(RoundToWhole, HalvesGoAwayFromZero) {
  static const struct {
    float value, rounded;
  } kCases[] = {{0.5f, 1.0f},  {1.5f, 2.0f},   {2.5f, 3.0f}, {-0.5f, -1.0f}, {-2.5f, -3.0f},
                {2.49f, 2.0f}, {16.5f, 17.0f}, {0.0f, 0.0f}, {7.0f, 7.0f}};
  for (const auto& c : kCases) EXPECT_EQ(RoundToWhole(c.value), c.rounded) << c.value;
}

// No exponent is ever written, so 1e-5 comes out as "0.00001". Negative zero is written "0", so
// the sign of zero is lost in a file.
TEST(NumberToText, WritesTheShortestTextThatReadsBack) {
  static const struct {
    float value;
    const char* text;
  } kCases[] = {{1.542345f, "1.542345"},
                {-0.073f, "-0.073"},
                {126.0f, "126"},
                {0.0f, "0"},
                {-0.0f, "0"},
                {0.1f, "0.1"},
                {-2.0f, "-2"},
                {1e-5f, "0.00001"},
                {0.0085f, "0.0085"}};
  for (const auto& c : kCases) EXPECT_EQ(NumberToText(c.value), c.text);
}

TEST(NumberToText, EveryTextReadsBackToItsFloat) {
  // A walk over many magnitudes and bit patterns.
  for (std::uint32_t bits = 0x00800000u; bits < 0x7f000000u; bits += 0x000f4243u) {
    float value;
    // memcpy turns the bit pattern into a float without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    for (float v : {value, -value}) {
      const std::string text = NumberToText(v);
      // Each text must read back to exactly the float it came from, both for the value and for its
      // negation.
      EXPECT_EQ(WholeTextToNumber(text), v) << text;
    }
  }
}

}  // namespace
}  // namespace furlex

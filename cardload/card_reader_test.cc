/*
 * Tests how card bytes are split into numbered lines of fields and how one field is read as a
 * number. Bad input must throw CardError with a message naming the file, the line and, where it
 * applies, the field. Lines come from CardLineBuilder. ErrorOf turns a throw into its message, so
 * tables of bytes can be compared with the exact reports expected.
 */
#include "cardload/card_reader.h"

#include <gtest/gtest.h>

#include "cardload/card_fixture.h"

namespace furlex {
namespace {

// Returns the message of the CardError that SplitCardLines throws, or "" when the bytes split
// cleanly; any other exception is not caught here.
std::string ErrorOf(const std::string& bytes) {
  try {
    SplitCardLines("card.csv", bytes);
  } catch (const CardError& error) {
    return error.what();
  }
  return "";
}

TEST(SplitCardLines, QuotedTextsCommasLatin1BytesAndLineEnds) {
  CardLineBuilder line;
  line.Text(1, "AQU").Set(3, " 1").Text(45, "FAST, \"RED\"\xC9").Set(1435, "7");
  // A doubled quote inside a text is one quote; Latin-1 É stays one byte.
  std::string text = line.Line();
  // Writes the quotes around RED as doubled pairs in the line's bytes, so field 45 matches at the
  // check below only if each pair is read back as one quote.
  text.replace(text.find("\"RED\""), 5, "\"\"RED\"\"");
  const std::vector<CardLine> lines = SplitCardLines("card.csv", "\r\n" + text + text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 2);  // the empty first line counts
  EXPECT_EQ(lines[1].number, 3);
  // 1,435 is the width every card line must have, the count the shape reports below are measured
  // against.
  ASSERT_EQ(lines[0].fields.size(), 1435u);
  EXPECT_EQ(lines[0].fields[0], "AQU");
  EXPECT_EQ(lines[0].fields[44], "FAST, \"RED\"\xC9");
  EXPECT_EQ(lines[0].fields[1434], "7");
  // Index 1 is field 2, which the builder never sets, so it reads back empty.
  EXPECT_EQ(lines[0].fields[1], "");
}

TEST(SplitCardLines, ALineOfTheWrongShapeIsReportedByFileAndLine) {
  const std::string good = CardLineBuilder().Line();
  std::string short_line = good;
  short_line.erase(0, 1);  // one comma fewer
  static const struct {
    std::string bytes;
    const char* report;
  } kCases[] = {
      {good + short_line, "card.csv: line 2: 1,434 fields, not 1,435"},
      {"," + good, "card.csv: line 1: 1,436 fields, not 1,435"},
      {"1,2,3\r\n", "card.csv: line 1: 3 fields, not 1,435"},
      {good + "\"AQU,2\r\n", "card.csv: line 2, field 1: a quote is not closed"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ErrorOf(c.bytes), c.report);
  // Two good lines give no error, which shows that "" from ErrorOf means the bytes were taken.
  EXPECT_EQ(ErrorOf(good + good), "");
}

// An empty field is read as no value, not refused, and a leading space is accepted. 999999999 is
// read but 1000000000 is out of range. A quoted text in a report is cut to its first 24 characters
// followed by "...".
TEST(FieldReader, NumbersWhereNumbersMustBe) {
  const std::string long_number(400, '9');
  const struct {
    std::string text;
    std::optional<double> value;
    std::string report;  // "" when read
  } cases[] = {
      {" 1", 1, ""},
      {"-1650", -1650, ""},
      {"106.30", 106.3, ""},
      {"", std::nullopt, ""},
      {"12x", std::nullopt, "card.csv: line 4, field 51 (weight today): \"12x\" is not a number"},
      {"inf", std::nullopt, "card.csv: line 4, field 51 (weight today): \"inf\" is not a number"},
      {"1.2.3", std::nullopt,
       "card.csv: line 4, field 51 (weight today): \"1.2.3\" is not a number"},
      {"-", std::nullopt, "card.csv: line 4, field 51 (weight today): \"-\" is not a number"},
      {"999999999", 999999999, ""},
      {"1000000000", std::nullopt,
       "card.csv: line 4, field 51 (weight today): \"1000000000\" is out of range"},
      {long_number, std::nullopt,
       "card.csv: line 4, field 51 (weight today): \"999999999999999999999999...\" is out of "
       "range"},
      {"12" + std::string(100, 'x'), std::nullopt,
       "card.csv: line 4, field 51 (weight today): \"12xxxxxxxxxxxxxxxxxxxxxx...\" is not a "
       "number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CardLine line{4, std::vector<std::string>(kCardFields)};
    line.fields[50] = c.text;
    const std::string name = "card.csv";
    const FieldReader fields(name, line);
    if (c.report.empty()) {
      EXPECT_EQ(fields.Number(51, "weight today"), c.value);
    } else {
      try {
        fields.Number(51, "weight today");
        // Reached only when Number returned instead of throwing, which fails the case.
        ADD_FAILURE() << "read";
      } catch (const CardError& error) {
        EXPECT_EQ(error.what(), c.report);
      }
    }
  }
}

}  // namespace
}  // namespace furlex

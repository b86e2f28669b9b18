/*
 * Turns a file's bytes into numbered lines of exactly kCardFields unquoted fields, and a
 * FieldReader then gives typed access to one line's fields. Every fault throws a CardError whose
 * text names the file and the line and, from FieldReader::Fail, the field number and its
 * description. QuotedField shortens an offending text so that a report stays on one line.
 */
#include "cardload/card_reader.h"

#include <cmath>
#include <cstdlib>

#include "console/csv_fields.h"

namespace furlex {
namespace {

constexpr double kLargestFieldNumber = 1e9;
// A field quoted in a report is cut here, so the report stays one short line.
constexpr std::size_t kLongestQuoted = 24;

}  // namespace

std::string QuotedField(const std::string& text) {
  if (text.size() <= kLongestQuoted) return "\"" + text + "\"";
  return "\"" + text.substr(0, kLongestQuoted) + "...\"";
}

namespace {

// `count` with a comma between thousands, as the report prints it.
std::string CountText(std::size_t count) {
  const std::string digits = std::to_string(count);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the number of digits after it is a multiple of three, so
    // 1435 becomes "1,435" and 435 gets none.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// The fields of one line (without its line end).
std::vector<std::string> SplitFields(const std::string& file_name, int number,
                                     std::string_view line) {
  std::vector<std::string> fields;
  fields.reserve(kCardFields);
  if (!SplitCsvFields(line, &fields)) {
    throw CardError(file_name + ": line " + std::to_string(number) + ", field " +
                    std::to_string(fields.size()) + ": a quote is not closed");
  }
  return fields;
}

// Only spaces are trimmed, not tabs. The split has already removed the quotes, so spaces at the
// ends of a quoted text are trimmed too.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<CardLine> SplitCardLines(const std::string& file_name, std::string_view bytes) {
  std::vector<CardLine> lines;
  int number = 0;
  while (!bytes.empty()) {
    // Counts every line, empty ones included, so reported line numbers match the file; the last
    // line needs no line end.
    ++number;
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // Strips a CR before the LF, so CR LF and bare LF endings both work, and a line that is empty
    // or only a CR is skipped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    CardLine card_line{number, SplitFields(file_name, number, line)};
    if (card_line.fields.size() != kCardFields) {
      throw CardError(file_name + ": line " + std::to_string(number) + ": " +
                      CountText(card_line.fields.size()) + " fields, not " +
                      CountText(kCardFields));
    }
    lines.push_back(std::move(card_line));
  }
  return lines;
}

// Takes a leading sign, then only digits and at most one point: "+1.5" and "7." pass, while "",
// ".", "1e3" and "1,000" fail.
bool IsPlainDecimal(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  int digits = 0;
  int points = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

std::string FieldReader::Text(int field) const {
  return std::string(TrimBlanks(line_.fields[field - 1]));
}

std::optional<double> FieldReader::Number(int field, const char* what) const {
  const std::string text = Text(field);
  if (text.empty()) return std::nullopt;
  if (!IsPlainDecimal(text)) Fail(field, what, QuotedField(text) + " is not a number");
  // strtod cannot fail here because the text was already checked as a plain decimal.
  const double value = std::strtod(text.c_str(), nullptr);
  // No field read holds a number near this; beyond it a text of the value
  // would no longer be exact, or not finite at all.
  if (std::fabs(value) >= kLargestFieldNumber) {
    Fail(field, what, QuotedField(text) + " is out of range");
  }
  return value;
}

double FieldReader::RequiredNumber(int field, const char* what) const {
  const std::optional<double> value = Number(field, what);
  // Fail never returns, so *value below only runs when a value is present.
  if (!value) Fail(field, what, "it is empty");
  return *value;
}

std::string FieldReader::RequiredText(int field, const char* what) const {
  std::string text = Text(field);
  if (text.empty()) Fail(field, what, "it is empty");
  return text;
}

void FieldReader::Fail(int field, const char* what, const std::string& fault) const {
  throw CardError(file_name_ + ": line " + std::to_string(line_.number) + ", field " +
                  std::to_string(field) + " (" + what + "): " + fault);
}

}  // namespace furlex

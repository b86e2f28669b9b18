// The card reader: the lines of a past-performance file as they stand, one
// line a horse, 1,435 comma-separated fields a line, texts in double quotes
// (a doubled quote inside is one quote), numbers bare, lines ended by CR LF
// (LF alone is taken too). Its Latin-1 texts are kept byte for byte: one
// character a byte, as the race files and the screens take them (a screen
// shows a byte outside ASCII as "?", in its one cell). Pure: the caller
// hands in the file's bytes.
//
// Every fault is a CardError, one line naming the file, the line and, where
// one is at fault, the field:
//   "card.csv: line 3: 1,434 fields, not 1,435"
//   "card.csv: line 3, field 51 (weight today): "12x" is not a number"
#ifndef FURLEX_CARDLOAD_CARD_READER_H_
#define FURLEX_CARDLOAD_CARD_READER_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/service_error.h"

namespace furlex {

inline constexpr int kCardFields = 1435;

class CardError : public ServiceError {
 public:
  using ServiceError::ServiceError;
};

// One horse's line: its number in the file (from 1) and its fields, field 1
// first, each with its quotes removed.
struct CardLine {
  int number = 0;
  std::vector<std::string> fields;
};

// The lines of the file `file_name` whose bytes are `bytes`; empty lines
// are passed over.
std::vector<CardLine> SplitCardLines(const std::string& file_name, std::string_view bytes);

// Reads the fields of one line, reporting its faults under the file's name.
class FieldReader {
 public:
  FieldReader(const std::string& file_name, const CardLine& line)
      : file_name_(file_name), line_(line) {}

  // Field `field` (from 1), blanks around it dropped.
  std::string Text(int field) const;
  // The number in field `field`, or nothing when it is empty; a text that
  // is no plain decimal number, or one of a billion or more either way, is
  // a CardError naming the field as `what`.
  std::optional<double> Number(int field, const char* what) const;
  // As Number, but an empty field is a CardError too.
  double RequiredNumber(int field, const char* what) const;
  // As Text, but an empty field is a CardError.
  std::string RequiredText(int field, const char* what) const;

  [[noreturn]] void Fail(int field, const char* what, const std::string& fault) const;

 private:
  const std::string& file_name_;
  const CardLine& line_;
};

// A field's text as a report quotes it: in double quotes, cut after 24
// characters ("...").
std::string QuotedField(const std::string& text);

// Whether `text` is a plain decimal number: a sign, digits and at most one
// point, at least one digit.
bool IsPlainDecimal(std::string_view text);

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_CARD_READER_H_

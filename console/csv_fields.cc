/*
 * Splits a line in one pass, with a single flag for an open quote. A comma outside quotes closes a
 * field, and the field left at the end is always pushed, so an empty line still gives one empty
 * field.
 */
#include "console/csv_fields.h"

namespace furlex {

bool SplitCsvFields(std::string_view line, std::vector<std::string>* fields) {
  fields->clear();
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        field.push_back(c);
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        field.push_back('"');
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields->push_back(std::move(field));
      field.clear();
    } else if (c != '\r') {
      field.push_back(c);
    }
  }
  fields->push_back(std::move(field));
  return !quoted;
}

}  // namespace furlex

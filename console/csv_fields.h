// CSV fields: one line of a comma-separated file split into its fields, as
// the race history and the past-performance card hold them. A field in
// double quotes may hold commas, and "" inside it is one quote; a CR
// outside quotes (the end of a CR LF line) is dropped.
#ifndef FURLEX_CONSOLE_CSV_FIELDS_H_
#define FURLEX_CONSOLE_CSV_FIELDS_H_

#include <string>
#include <string_view>
#include <vector>

namespace furlex {

// The fields of `line` (without its line end) into *fields; false when a
// quote is not closed by the end of the line (the fields then end with
// what the open quote held).
bool SplitCsvFields(std::string_view line, std::vector<std::string>* fields);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_CSV_FIELDS_H_

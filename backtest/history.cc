/*
 * Reads a race-history CSV into Races. The header line fixes which field index holds each known
 * column, and RowParser turns each later line into a HistoryRow, throwing a ServiceError that
 * names the stream and line for any bad field. ReadHistory skips blank lines and rows dated after
 * last_date, and groups the other rows by race_id into Races in first-seen order. It then stably
 * sorts the races by date and race number. RowParser keeps a reference to the name, so the name
 * must outlive the parser.
 */
#include "backtest/history.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <unordered_map>

#include "backtest/history_columns.h"
#include "console/csv_fields.h"
#include "console/service_error.h"

namespace furlex {
namespace {

using enum HistoryColumn;

// Marks a column that the header does not name.
constexpr int kAbsent = -1;

class RowParser {
 public:
  RowParser(const std::string& name, const std::vector<std::string>& header) : name_(name) {
    // Each header field is matched against every known column name; when a name appears twice, the
    // later index wins.
    std::fill(std::begin(index_), std::end(index_), kAbsent);
    for (std::size_t i = 0; i < header.size(); ++i) {
      for (int c = 0; c < kHistoryColumns; ++c) {
        if (header[i] == kHistoryColumnNames[c]) index_[c] = static_cast<int>(i);
      }
    }
    // The first kRequiredHistoryColumns columns must be present, or construction fails before any
    // row is read.
    for (int c = 0; c < kRequiredHistoryColumns; ++c) {
      if (index_[c] == kAbsent) Fail(std::string("no column ") + kHistoryColumnNames[c]);
    }
  }

  void set_line(long line) { line_ = line; }

  const std::string& Text(const std::vector<std::string>& fields, HistoryColumn column) const {
    const int i = index_[static_cast<int>(column)];
    // A row with too few fields for this column fails, naming the line and the column.
    if (i >= static_cast<int>(fields.size())) {
      Fail("line " + std::to_string(line_) + ": it has no " + NameOf(column));
    }
    return fields[i];
  }

  // The number in `column`; an empty field is `empty`, or refused when
  // there is none.
  float Number(const std::vector<std::string>& fields, HistoryColumn column,
               std::optional<float> empty = std::nullopt) const {
    const std::string& text = Text(fields, column);
    if (text.empty() && empty) return *empty;
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars must consume the whole field, so "12a" is refused, as is an empty field that has
    // no default.
    if (text.empty() || error != std::errc() || ptr != end) {
      Fail("line " + std::to_string(line_) + ": " + NameOf(column) + " is not a number");
    }
    return value;
  }

  std::optional<float> Optional(const std::vector<std::string>& fields,
                                HistoryColumn column) const {
    // An absent column or an empty field gives nullopt; a present field that is not a number still
    // fails.
    if (index_[static_cast<int>(column)] == kAbsent || Text(fields, column).empty())
      return std::nullopt;
    return Number(fields, column);
  }

  HistoryRow Parse(const std::vector<std::string>& fields) const {
    HistoryRow row;
    row.race_id = Text(fields, kRaceId);
    row.date = Text(fields, kDate);
    row.race_no = static_cast<int>(Number(fields, kRaceNo));
    row.track = Text(fields, kTrack);
    row.distance_m = static_cast<int>(Number(fields, kDistance));
    row.race_class = Text(fields, kRaceClass);
    row.horse_id = Text(fields, kHorseId);
    row.post = Number(fields, kPost);
    row.weight_lb = Number(fields, kWeight);
    row.finish_position = static_cast<int>(Number(fields, kFinishPosition));
    row.call2 = Number(fields, kCall2, 0.0f);
    row.call3 = Number(fields, kCall3, 0.0f);
    row.stretch = Number(fields, kStretch, 0.0f);
    // "DNF" in the finish column marks a non-finisher, whose finish is set to 0 instead of parsed.
    row.finished = Text(fields, kFinish) != "DNF";
    row.finish = row.finished ? Number(fields, kFinish, 0.0f) : 0.0f;
    row.winner_time_s = Number(fields, kWinnerTime);
    row.time_s = Number(fields, kTime, 0.0f);
    row.win_odds = Number(fields, kWinOdds, 0.0f);
    row.jockey_id = Text(fields, kJockeyId);
    row.speed_figure = Optional(fields, kSpeedFigure);
    row.class_rating = Optional(fields, kClassRating);
    row.in_the_money = Optional(fields, kInTheMoney);
    row.jockey_win_pct = Optional(fields, kJockeyWinPct);
    row.morning_line = Optional(fields, kMorningLine);
    return row;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw ServiceError("cannot read " + name_ + ": " + what);
  }

 private:
  const std::string& name_;
  int index_[kHistoryColumns];
  // Starts at 1, the header line, and set_line updates it before each row is read.
  long line_ = 1;
};

}  // namespace

bool IsHistoryDate(const std::string& text) {
  // Exactly ten characters are required, digits with dashes at positions 4 and 7: "2001-1-1" is
  // refused, but month and day ranges are not checked.
  if (text.size() != 10) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? text[i] != '-' : !(text[i] >= '0' && text[i] <= '9')) return false;
  }
  return true;
}

std::vector<Race> ReadHistory(std::istream& in, const std::string& name,
                              const std::string& last_date) {
  std::string line;
  std::vector<std::string> fields;
  if (!std::getline(in, line)) throw ServiceError("cannot read " + name + ": it is empty");
  SplitCsvFields(line, &fields);
  RowParser parser(name, fields);

  std::vector<Race> races;
  std::unordered_map<std::string, std::size_t> race_of_id;
  // Counts every line, blank ones included, so messages give the line's place in the file.
  long line_number = 1;
  while (std::getline(in, line)) {
    ++line_number;
    // A lone "\r" is a blank line ending in CRLF.
    if (line.empty() || line == "\r") continue;
    SplitCsvFields(line, &fields);
    parser.set_line(line_number);
    // The date is checked before the rest of the row, so rows after the range are skipped without
    // parsing their other fields.
    const std::string& date = parser.Text(fields, kDate);
    if (!IsHistoryDate(date)) {
      parser.Fail("line " + std::to_string(line_number) + ": date \"" + date +
                  "\" is not YYYY-MM-DD");
    }
    // Fixed-width YYYY-MM-DD strings compare in calendar order.
    if (date > last_date) continue;  // after the range: never read
    HistoryRow row = parser.Parse(fields);
    // For a race_id already seen, emplace returns its existing index, and a second date for that
    // race fails.
    const auto [it, added] = race_of_id.emplace(row.race_id, races.size());
    if (added) {
      races.push_back(Race{row.date, row.race_no, {}});
    } else if (races[it->second].date != row.date) {
      parser.Fail("line " + std::to_string(line_number) + ": race " + row.race_id +
                  " on two dates");
    }
    races[it->second].runners.push_back(std::move(row));
  }
  // The sort is stable, so races with the same date and number keep their order of first
  // appearance.
  std::stable_sort(races.begin(), races.end(), [](const Race& a, const Race& b) {
    return a.date != b.date ? a.date < b.date : a.race_no < b.race_no;
  });
  return races;
}

}  // namespace furlex

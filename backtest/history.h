// A race history: real races, one row per runner per race, as FURLEX's
// race-history format gives them (docs/race-history.md): a CSV file with a
// header row naming its columns, in any order; the columns a reader needs,
// and optional ones that carry values a source prints where FURLEX would
// otherwise derive them.
//
// Races come out in the order they were run (date, then race number), and
// the rows of a race in file order. Only rows up to a given date are read;
// later ones are passed over unparsed.
#ifndef FURLEX_BACKTEST_HISTORY_H_
#define FURLEX_BACKTEST_HISTORY_H_

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace furlex {

// One runner in one race. Lengths are behind the leader at each point of
// call (0 for the leader); an empty call is 0. Times are seconds.
struct HistoryRow {
  std::string race_id;
  std::string date;  // YYYY-MM-DD
  int race_no = 0;
  std::string track;
  int distance_m = 0;
  std::string race_class;
  std::string horse_id;
  float post = 0;
  float weight_lb = 0;
  int finish_position = 0;  // as published; a DNF row keeps its published place
  bool finished = true;     // false: "DNF" in the finish column
  float call2 = 0;
  float call3 = 0;
  float stretch = 0;
  float finish = 0;  // lengths behind the winner at the finish
  float winner_time_s = 0;
  float time_s = 0;
  float win_odds = 0;  // decimal, stake included
  std::string jockey_id;
  // Optional columns: what the source prints, where it does.
  std::optional<float> speed_figure;    // of this run
  std::optional<float> class_rating;    // 1 to 10, of this race
  std::optional<float> in_the_money;    // the horse's 1st to 3rd before the race
  std::optional<float> jockey_win_pct;  // the rider's before the race
  std::optional<float> morning_line;    // odds to one
};

struct Race {
  std::string date;
  int race_no = 0;
  std::vector<HistoryRow> runners;
};

// Reads every race run on or before `last_date` (YYYY-MM-DD). A malformed
// file throws ServiceError: "cannot read NAME: line 7: post is not a number",
// "... no column finish_position".
std::vector<Race> ReadHistory(std::istream& in, const std::string& name,
                              const std::string& last_date);

// Whether `text` is a date YYYY-MM-DD (digits and dashes in their places).
bool IsHistoryDate(const std::string& text);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_HISTORY_H_

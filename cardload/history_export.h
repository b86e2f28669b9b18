// History export: the past races of every horse of one or more cards in
// FURLEX's race-history layout (docs/race-history.md), for the backtest to
// fit the factor values on the user's own circuit. One row per horse per
// past race; a race met again (in another line or file) for the same horse
// is written once. Pure: the caller writes the text.
//
//   race_id          TRACK-YYYYMMDD-N of the past race
//   track            its track code and surface code: "AQU D"
//   distance_m       |yards| x 0.9144, rounded
//   race_class       as printed; class_rating by the class rule
//   call2, call3     the file's 1st and 2nd calls; stretch, finish as they
//                    are; an empty lengths field (the horse led) is 0
//   finish_position  as printed; a horse that did not finish (a letter)
//                    has "DNF" as its finish and the entrants as its place
//   time_s           the winner's time + a fifth of a second a length
//   win_odds         the final odds + 1; speed_figure as printed
// A past race that lacks its date, track, race number, distance, post,
// weight, winner's time or place is passed over and counted.
#ifndef FURLEX_CARDLOAD_HISTORY_EXPORT_H_
#define FURLEX_CARDLOAD_HISTORY_EXPORT_H_

#include <set>
#include <string>
#include <tuple>

#include "cardload/card.h"

namespace furlex {

class HistoryExport {
 public:
  HistoryExport();

  // Adds the past races of every horse of `card`.
  void Add(const Card& card);

  // The CSV text: the header row, then the rows, CR LF ended.
  const std::string& text() const { return text_; }
  int rows() const { return rows_; }
  int passed_over() const { return passed_over_; }

 private:
  void AddRow(const CardHorse& horse, const CardPastRace& race);

  std::string text_;
  int rows_ = 0;
  int passed_over_ = 0;
  // Horse, date, track, race number of every row written.
  std::set<std::tuple<std::string, std::string, std::string, int>> written_;
};

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_HISTORY_EXPORT_H_

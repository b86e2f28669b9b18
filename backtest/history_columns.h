// The columns of FURLEX's race-history format (docs/race-history.md): their
// names, those a reader needs first, then the optional ones. The reader of
// a history and every writer of one (CARDLOAD's --history) take the names
// from here.
#ifndef FURLEX_BACKTEST_HISTORY_COLUMNS_H_
#define FURLEX_BACKTEST_HISTORY_COLUMNS_H_

namespace furlex {

enum class HistoryColumn {
  kRaceId,
  kDate,
  kRaceNo,
  kTrack,
  kDistance,
  kRaceClass,
  kHorseId,
  kPost,
  kWeight,
  kFinishPosition,
  kCall2,
  kCall3,
  kStretch,
  kFinish,
  kWinnerTime,
  kTime,
  kWinOdds,
  kJockeyId,
  kSpeedFigure,  // the first of the optional ones
  kClassRating,
  kInTheMoney,
  kJockeyWinPct,
  kMorningLine,
};
inline constexpr int kHistoryColumns = static_cast<int>(HistoryColumn::kMorningLine) + 1;
inline constexpr int kRequiredHistoryColumns = static_cast<int>(HistoryColumn::kSpeedFigure);

// Index: HistoryColumn.
inline constexpr const char* kHistoryColumnNames[kHistoryColumns] = {
    "race_id",      "date",           "race_no",      "track",        "distance_m",
    "race_class",   "horse_id",       "post",         "weight_lb",    "finish_position",
    "call2",        "call3",          "stretch",      "finish",       "winner_time_s",
    "time_s",       "win_odds",       "jockey_id",    "speed_figure", "class_rating",
    "in_the_money", "jockey_win_pct", "morning_line",
};

inline constexpr const char* NameOf(HistoryColumn column) {
  return kHistoryColumnNames[static_cast<int>(column)];
}

}  // namespace furlex

#endif  // FURLEX_BACKTEST_HISTORY_COLUMNS_H_

// The inputs FURLEX would have had before each race of a history, built
// from earlier rows only: each runner's PASTPERF rating and stretch average
// worked by the rating engine from its last three finished races, and the
// elements as DARAVIVA writes them to the chart files (speed figure of the
// last race, class rating, times in the money, jockey figure, last finish).
//
// HistoryState holds what the races recorded so far tell: each horse's
// runs, each rider's rides and wins, the par of each track and distance,
// how fast each class and each day ran against par, and the class map. Prepare reads it and never
// the race's own results; Record adds a race once it is run. Fed the races in the order they were
// run, no value of a race can come from it or from anything after it.
#ifndef FURLEX_BACKTEST_PREPARED_RACE_H_
#define FURLEX_BACKTEST_PREPARED_RACE_H_

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backtest/history.h"
#include "forecast/model.h"
#include "rating/tables.h"

namespace furlex {

// A time in seconds on PASTPERF's time scale: whole minutes plus 0.01 per
// second (97.2 s is 1.372).
float SecondsToTimeScale(float seconds);

// Metres as furlongs the way a past-performance page prints them: to the
// nearest half furlong (1200 m is 6, 1650 m is 8).
float MetresToFurlongs(int metres);

// DARAVIVA's jockey figure of a winning percentage: 1 + floor((30 − pct) / 3)
// under 30, 1 from 30 on, at most 8 (1 is the strongest rider).
float JockeyFigure(float win_percent);

// The speed chart's scale: 100 is a run at the par of its track and
// distance on a day of par, each per cent faster or slower
// kSpeedPointsPerPerCent more or less; kept within 1 to 150.
// `day_variant` is how much slower than par the day's track ran, as a
// fraction of par (0.01: one per cent slow): a run on a slow day earns it
// back.
inline constexpr float kSpeedPointsPerPerCent = 8.0f;
float SpeedFigure(float time_s, float par_s, float day_variant = 0);

// Fewest earlier races that make a par, a class map entry, a day's
// variant, a rider's percentage.
inline constexpr int kLeastParRaces = 5;
inline constexpr int kLeastClassRaces = 5;
inline constexpr int kLeastVariantRaces = 2;
inline constexpr int kLeastRides = 20;

// One race as the forecast sees it, with what happened in it.
struct PreparedRace {
  std::string date;
  int race_no = 0;
  std::vector<FileValues> files;    // per runner: what the race files would hold
  std::vector<Runner> field;        // RunnerFromFiles of each
  std::vector<float> winner_share;  // 1 / k for each of k winners (a dead heat), else 0
  std::vector<float> win_odds;      // final odds, decimal, stake included
};

class HistoryState {
 public:
  HistoryState();

  // The inputs of `race` from the races recorded so far; its results are
  // copied beside them for the measure, never into them.
  PreparedRace Prepare(const Race& race) const;
  // Adds `race`, once run, to what later races may use.
  void Record(const Race& race);

  // The class rating (1 to 10) that the map gives the race class `code`;
  // 0 while fewer than kLeastClassRaces races of it are recorded, or while
  // fewer than two codes are mapped.
  float ClassRatingOf(const std::string& code) const;
  // The par time of a track and distance, seconds; 0 while it has fewer
  // than kLeastParRaces races.
  float ParOf(const std::string& track, int distance_m) const;
  // The variant of a day at a track: the mean over its races of how much
  // slower than par the winner ran, less what its class runs on average
  // (both as fractions of par); 0 for a day of fewer than
  // kLeastVariantRaces races with a par.
  float DayVariantOf(const std::string& date, const std::string& track) const;
  // The speed figure of a run, against the par and the day's variant as
  // they stand; 0 where there is no par.
  float SpeedFigureOf(const HistoryRow& run) const;

 private:
  struct Tally {
    double sum = 0;
    int count = 0;
  };
  struct Rider {
    int rides = 0;
    int wins = 0;
  };

  FileValues ValuesOf(const HistoryRow& today) const;
  float RatingOf(const std::vector<const HistoryRow*>& last_three, const HistoryRow& today,
                 float* stretch_average) const;

  TrackVariantTable track_table_;
  std::unordered_map<std::string, std::vector<HistoryRow>> runs_of_horse_;
  std::unordered_map<std::string, Rider> riders_;
  std::map<std::pair<std::string, int>, Tally> pars_;  // winner's time by track, distance
  // Winner's time against par, as a fraction of par, by race class and by
  // day and track.
  std::map<std::string, Tally> class_paces_;
  std::map<std::pair<std::string, std::string>, Tally> day_paces_;
};

// The prepared races run from `from` to `to` (YYYY-MM-DD, both included),
// every earlier race of `races` recorded before them.
std::vector<PreparedRace> PrepareRaces(const std::vector<Race>& races, const std::string& from,
                                       const std::string& to);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_PREPARED_RACE_H_

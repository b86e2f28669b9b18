// The inputs FURLEX would have had before each race of a history, built
// from earlier rows only: each runner's PASTPERF rating and stretch average
// worked by the rating engine from its last three finished races, and the
// elements as DARAVIVA writes them to the chart files (speed figure of the
// last race, class rating, times in the money, jockey figure, last finish).
//
// HistoryState holds what the races recorded so far tell: each horse's
// runs, each rider's rides and wins, the par of each track and distance and
// the class map. Prepare reads it and never the race's own results; Record
// adds a race once it is run. Fed the races in the order they were run, no
// value of a race can come from it or from anything after it.
#ifndef FURLEX_BACKTEST_RACE_INPUTS_H_
#define FURLEX_BACKTEST_RACE_INPUTS_H_

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backtest/history.h"
#include "forecast/model.h"
#include "pastperf/tables.h"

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
// distance, each per cent faster or slower kSpeedPointsPerPerCent more or
// less; kept within 1 to 150.
inline constexpr float kSpeedPointsPerPerCent = 8.0f;
float SpeedFigure(float time_s, float par_s);

// Fewest earlier races that make a par, a class map entry, a rider's
// percentage.
inline constexpr int kLeastParRaces = 5;
inline constexpr int kLeastClassRaces = 5;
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
  std::map<std::string, Tally> class_speeds_;          // winner's speed figure by race class
};

// The prepared races run from `from` to `to` (YYYY-MM-DD, both included),
// every earlier race of `races` recorded before them.
std::vector<PreparedRace> PrepareRaces(const std::vector<Race>& races, const std::string& from,
                                       const std::string& to);

}  // namespace furlex

#endif  // FURLEX_BACKTEST_RACE_INPUTS_H_

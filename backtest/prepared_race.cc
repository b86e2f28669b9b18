/*
 * Builds the inputs each runner would have had before a race, using only races recorded earlier.
 * HistoryState gathers each horse's runs, rider tallies, pars, class paces and day paces through
 * Record. Prepare reads that state through ValuesOf, which sends a horse's last three finished
 * runs through RatingOf and PastRaceOf into the rating engine, then fills the chart values.
 * PrepareRaces prepares each race before recording it, so Prepare must always run before Record
 * for the same race.
 */
#include "backtest/prepared_race.h"

#include <algorithm>
#include <cmath>

#include "rating/answer_rules.h"
#include "rating/rating.h"

namespace furlex {
namespace {

// The slot every runner is rated in: all get the same tie-break, which the
// forecast's scaling then takes out.
constexpr int kRatedSlot = 6;

constexpr float kMetresPerFurlong = 201.168f;

// One earlier race as the entry takes it: its figure and stretch gain
// worked out as PASTPERF works them.
PastRace PastRaceOf(const HistoryRow& run, float (*adjustment)(float),
                    const TrackVariantTable& table) {
  PastRace race;
  // Each value as the entry screens would have taken it (answer_rules.h).
  race.winner_time = WithinRange(AnswerRule::kTime, SecondsToTimeScale(run.winner_time_s));
  race.post_position = WithinRange(AnswerRule::kPost, run.post);
  race.distance = WithinRange(AnswerRule::kDistance, MetresToFurlongs(run.distance_m));
  // The caller picks the adjustment: LastRaceAdjustment for the most recent run,
  // EarlierRaceAdjustment for the other two. It is applied to the distance already rounded to half
  // furlongs.
  race.distance_adjustment = adjustment(race.distance);
  race.weight = WithinRange(AnswerRule::kWeight, run.weight_lb);
  race.lengths_behind_stretch = WithinRange(AnswerRule::kLengths, run.stretch);
  race.lengths_behind_finish = WithinRange(AnswerRule::kLengths, run.finish);
  // The track variant is looked up at the rounded distance, so every field used by the figure must
  // be set before this call.
  ComputeFigure(race, TrackVariantFor(table, race.distance));
  return race;
}

}  // namespace

float SecondsToTimeScale(float seconds) {
  // Whole minutes are taken in double so the remainder keeps its decimals. For example, 150.35 s
  // gives 2 minutes and 30.35 × 0.01, which is 2.3035.
  const double minutes = std::floor(static_cast<double>(seconds) / 60.0);
  return static_cast<float>(minutes + (seconds - 60.0 * minutes) * 0.01);
}

float MetresToFurlongs(int metres) {
  // Rounding twice the furlongs gives the nearest half furlong. For example, 1100 m is 10.94 half
  // furlongs, rounded to 11, which is 5.5.
  return std::round(2.0f * static_cast<float>(metres) / kMetresPerFurlong) / 2.0f;
}

float JockeyFigure(float win_percent) {
  if (win_percent >= 30.0f) return 1.0f;
  // For example, 12.1 % gives floor(17.9 / 3) = 5, so the figure is 6. At 0 %, 1 + 10 is capped to
  // 8.
  return std::min(8.0f, 1.0f + std::floor((30.0f - win_percent) / 3.0f));
}

float SpeedFigure(float time_s, float par_s, float day_variant) {
  // Both terms are fractions of par. For example, 70.7 s against a par of 70 s is 0.01 slower,
  // giving 100 − 8 = 92. A day variant of 0.01 brings it back to 100.
  const float slower = (time_s - par_s) / par_s - day_variant;
  return std::clamp(100.0f - kSpeedPointsPerPerCent * 100.0f * slower, 1.0f, 150.0f);
}

HistoryState::HistoryState() : track_table_(LoadTrackTable()) {}

float HistoryState::ParOf(const std::string& track, int distance_m) const {
  const auto it = pars_.find({track, distance_m});
  // A result of 0 means "no par"; SpeedFigureOf and Record test for it rather than dividing by it.
  if (it == pars_.end() || it->second.count < kLeastParRaces) return 0.0f;
  return static_cast<float>(it->second.sum / it->second.count);
}

float HistoryState::ClassRatingOf(const std::string& code) const {
  // The class whose winners run slowest against par is 1, the fastest 10.
  const auto it = class_paces_.find(code);
  if (it == class_paces_.end() || it->second.count < kLeastClassRaces) return 0.0f;
  double slowest = 0;
  double fastest = 0;
  int mapped = 0;
  // Only classes with enough races set the range. A larger pace means a slower class and maps
  // toward 1. For example, with slowest 0.02, fastest −0.02 and pace 0.01: 1 + 9 × 0.25 = 3.25,
  // which rounds to 3.
  for (const auto& [other, tally] : class_paces_) {
    if (tally.count < kLeastClassRaces) continue;
    const double pace = tally.sum / tally.count;
    slowest = mapped == 0 ? pace : std::max(slowest, pace);
    fastest = mapped == 0 ? pace : std::min(fastest, pace);
    ++mapped;
  }
  // If the class paces are all equal, the range is zero; returning 0 avoids dividing by it.
  if (mapped < 2 || !(slowest > fastest)) return 0.0f;
  const double pace = it->second.sum / it->second.count;
  return static_cast<float>(std::round(1.0 + 9.0 * (slowest - pace) / (slowest - fastest)));
}

float HistoryState::DayVariantOf(const std::string& date, const std::string& track) const {
  const auto it = day_paces_.find({date, track});
  if (it == day_paces_.end() || it->second.count < kLeastVariantRaces) return 0.0f;
  return static_cast<float>(it->second.sum / it->second.count);
}

float HistoryState::SpeedFigureOf(const HistoryRow& run) const {
  // A figure printed in the row is used as it is, ahead of any computed one.
  if (run.speed_figure) return *run.speed_figure;
  const float par = ParOf(run.track, run.distance_m);
  if (!(par > 0 && run.time_s > 0)) return 0.0f;
  return SpeedFigure(run.time_s, par, DayVariantOf(run.date, run.track));
}

float HistoryState::RatingOf(const std::vector<const HistoryRow*>& last_three,
                             const HistoryRow& today, float* stretch_average) const {
  // last_three must hold exactly three rows, newest first; ValuesOf only calls this when it has
  // three.
  const PastRace last_race = PastRaceOf(*last_three[0], LastRaceAdjustment, track_table_);
  const PastRace race2 = PastRaceOf(*last_three[1], EarlierRaceAdjustment, track_table_);
  const PastRace race3 = PastRaceOf(*last_three[2], EarlierRaceAdjustment, track_table_);
  const HistoryRow& last = *last_three[0];
  // Only the last race's calls decide the running penalty.
  const float running_penalty = RunningPenaltyFor(
      WithinRange(AnswerRule::kCall, last.finish), WithinRange(AnswerRule::kCall, last.stretch),
      WithinRange(AnswerRule::kCall, last.call2), WithinRange(AnswerRule::kCall, last.call3));
  HorseSlot slot;
  slot.weight_today = WithinRange(AnswerRule::kWeight, today.weight_lb);
  slot.figure1 = last_race.figure;
  slot.figure2 = race2.figure;
  slot.figure3 = race3.figure;
  const float par_time =
      ParFor(WithinRange(AnswerRule::kTodaysDistance, MetresToFurlongs(today.distance_m)));
  RateSlot(kRatedSlot, slot, last_race, race2, race3, par_time, running_penalty);
  *stretch_average = slot.stretch_average;
  return slot.rating;
}

FileValues HistoryState::ValuesOf(const HistoryRow& today) const {
  FileValues values;
  const auto it = runs_of_horse_.find(today.horse_id);
  // The static empty vector lets a horse that has never run take the same path with no runs.
  static const std::vector<HistoryRow> kNoRuns;
  const std::vector<HistoryRow>& runs = it == runs_of_horse_.end() ? kNoRuns : it->second;

  std::vector<const HistoryRow*> finished;  // the last three finished, last first
  // The walk goes from newest to oldest and skips unfinished runs, so a DNF never takes a slot.
  for (auto run = runs.rbegin(); run != runs.rend() && finished.size() < 3; ++run) {
    if (run->finished) finished.push_back(&*run);
  }
  if (finished.size() == 3) values.rating = RatingOf(finished, today, &values.stretch_average);

  // The speed figure comes from the last finished run, while the class rating and last finish come
  // from the last run, finished or not.
  if (!finished.empty()) values.speed_figure = SpeedFigureOf(*finished[0]);
  if (!runs.empty()) {
    const HistoryRow& last = runs.back();
    values.class_rating = last.class_rating ? *last.class_rating : ClassRatingOf(last.race_class);
    values.last_finish = static_cast<float>(last.finish_position);
  }

  if (today.in_the_money) {
    values.times_in_money = *today.in_the_money;
  } else {
    // With no printed count, every recorded run placed 1st to 3rd is counted.
    for (const HistoryRow& run : runs) {
      if (run.finish_position >= 1 && run.finish_position <= 3) values.times_in_money += 1;
    }
  }

  if (today.jockey_win_pct) {
    values.jockey_figure = JockeyFigure(*today.jockey_win_pct);
  } else if (const auto rider = riders_.find(today.jockey_id);
             rider != riders_.end() && rider->second.rides >= kLeastRides) {
    // For example, 4 wins in 20 rides is 20 %, giving 1 + floor(10 / 3) = 4.
    const float pct =
        100.0f * static_cast<float>(rider->second.wins) / static_cast<float>(rider->second.rides);
    values.jockey_figure = JockeyFigure(pct);
  }

  if (today.morning_line) {
    values.odds = *today.morning_line;
  } else if (today.win_odds > 1.0f) {
    // Decimal odds include the stake, so 3.5 becomes 2.5. Odds at or below 1 leave the default.
    values.odds = today.win_odds - 1.0f;
  }
  return values;
}

PreparedRace HistoryState::Prepare(const Race& race) const {
  PreparedRace prepared;
  prepared.date = race.date;
  prepared.race_no = race.race_no;
  // Winners are counted first so that a dead heat splits the share. For example, two winners each
  // get 0.5, and a race with no winner gives every runner 0.
  int winners = 0;
  for (const HistoryRow& row : race.runners) {
    prepared.files.push_back(ValuesOf(row));
    prepared.field.push_back(RunnerFromFiles(prepared.files.back()));
    prepared.win_odds.push_back(row.win_odds);
    if (row.finish_position == 1) ++winners;
  }
  for (const HistoryRow& row : race.runners) {
    prepared.winner_share.push_back(row.finish_position == 1 ? 1.0f / winners : 0.0f);
  }
  return prepared;
}

void HistoryState::Record(const Race& race) {
  const HistoryRow* winner = nullptr;
  for (const HistoryRow& row : race.runners) {
    runs_of_horse_[row.horse_id].push_back(row);
    Rider& rider = riders_[row.jockey_id];
    ++rider.rides;
    if (row.finish_position == 1) {
      ++rider.wins;
      // Only the first winner's time feeds the pars and paces, but every runner's ride is counted.
      if (winner == nullptr) winner = &row;
    }
  }
  if (winner == nullptr) return;
  // The winner's time against the par of the races before this one goes
  // to the day's variant, less what its class runs on average so far, and
  // to its class; then this race joins the par.
  const float par = ParOf(winner->track, winner->distance_m);
  if (par > 0) {
    // The pace is measured against the par as it stood before this race. The class mean is read
    // before this pace is added, so the day's entry leaves out what the class itself brings.
    const double pace = (winner->winner_time_s - par) / par;
    Tally& class_pace = class_paces_[winner->race_class];
    const double class_mean =
        class_pace.count >= kLeastClassRaces ? class_pace.sum / class_pace.count : 0.0;
    Tally& day = day_paces_[{winner->date, winner->track}];
    day.sum += pace - class_mean;
    ++day.count;
    class_pace.sum += pace;
    ++class_pace.count;
  }
  // The par is updated even while it is still 0; this is how a par reaches kLeastParRaces.
  Tally& tally = pars_[{winner->track, winner->distance_m}];
  tally.sum += winner->winner_time_s;
  ++tally.count;
}

std::vector<PreparedRace> PrepareRaces(const std::vector<Race>& races, const std::string& from,
                                       const std::string& to) {
  std::vector<PreparedRace> prepared;
  HistoryState state;
  for (const Race& race : races) {
    // YYYY-MM-DD strings compare in date order. Stopping here assumes `races` is sorted by date.
    if (race.date > to) break;
    if (race.date >= from) prepared.push_back(state.Prepare(race));
    state.Record(race);
  }
  return prepared;
}

}  // namespace furlex

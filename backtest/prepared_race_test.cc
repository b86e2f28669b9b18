#include "backtest/prepared_race.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace furlex {
namespace {

// The i-th day of the fixtures' calendar (28 days a month).
std::string DateOf(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "2000-%02d-%02d", 1 + i / 28, 1 + i % 28);
  return text;
}

// One run with plain values: 1200 m at ST-TURF in class "4", post 1,
// 126 lb, no lengths at any call, the winner's time 70 s.
HistoryRow RunOf(const std::string& horse, int position, const std::string& jockey = "J") {
  HistoryRow row;
  row.track = "ST-TURF";
  row.distance_m = 1200;
  row.race_class = "4";
  row.horse_id = horse;
  row.post = 1;
  row.weight_lb = 126;
  row.finish_position = position;
  row.winner_time_s = 70;
  row.time_s = 70;
  row.win_odds = 4;
  row.jockey_id = jockey;
  return row;
}

Race RaceOf(int day, std::vector<HistoryRow> runners) {
  Race race;
  race.date = DateOf(day);
  race.race_no = 1;
  for (HistoryRow& row : runners) {
    row.race_id = race.date + "/1";
    row.date = race.date;
    row.race_no = 1;
  }
  race.runners = std::move(runners);
  return race;
}

// What `state` gives the first runner of `race`.
FileValues ValuesFor(const HistoryState& state, const Race& race) {
  return state.Prepare(race).files.at(0);
}

std::vector<float> Flat(const FileValues& v) {
  return {v.rating,         v.stretch_average, v.speed_figure, v.class_rating,
          v.times_in_money, v.jockey_figure,   v.last_finish,  v.odds};
}

TEST(PreparedRace, TimesOnPastperfsScale) {
  const struct {
    float seconds;
    float scale;
  } cases[] = {{97.2f, 1.372f},   {56.4f, 0.564f}, {120.0f, 2.0f},   {150.35f, 2.3035f},
               {59.99f, 0.5999f}, {60.0f, 1.0f},   {83.94f, 1.2394f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SecondsToTimeScale(c.seconds), c.scale) << c.seconds;
}

TEST(PreparedRace, MetresToTheNearestHalfFurlong) {
  const struct {
    int metres;
    float furlongs;
  } cases[] = {{1000, 5}, {1200, 6},  {1400, 7},  {1600, 8},  {1650, 8},
               {1800, 9}, {2000, 10}, {2200, 11}, {2400, 12}, {1100, 5.5f}};
  for (const auto& c : cases) EXPECT_EQ(MetresToFurlongs(c.metres), c.furlongs) << c.metres;
}

TEST(PreparedRace, JockeyFigureByDaravivasRule) {
  const struct {
    float pct;
    float figure;
  } cases[] = {{0, 8},  {6, 8},  {9, 8},     {10, 7}, {12, 7}, {12.1f, 6}, {21, 4},
               {27, 2}, {28, 1}, {29.9f, 1}, {30, 1}, {55, 1}, {100, 1}};
  for (const auto& c : cases) EXPECT_EQ(JockeyFigure(c.pct), c.figure) << c.pct;
}

TEST(PreparedRace, SpeedFigureOnTheSpeedChartsScale) {
  const struct {
    float time;
    float par;
    float figure;
    float variant;
  } cases[] = {{70, 70, 100, 0}, {70.7f, 70, 92, 0},      {69.3f, 70, 108, 0},  {140, 70, 1, 0},
               {60, 70, 150, 0}, {70.7f, 70, 100, 0.01f}, {70, 70, 96, -0.005f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(SpeedFigure(c.time, c.par, c.variant), c.figure, 1e-3f) << c.time;
  }
}

TEST(PreparedRace, RatingWorkedByHand) {
  // Three runs at 1200 m (6 furlongs): winner's time 70 s is 1.10; post 1
  // -0.0005; 12.5 / 126; the AP variant at 6 furlongs 0.016. Figure
  // 1.1827063; its distance adjustment 0.284. Rating (1.4667063 × 0.6 +
  // × 0.2 + × 0.2) + 12.5 / 126 + no par penalty (par 1.092) + no running
  // penalty + the tie-break of slot 6, 0.003.
  HistoryState state;
  for (int day = 0; day < 3; ++day) state.Record(RaceOf(day, {RunOf("H", 2)}));
  const FileValues values = ValuesFor(state, RaceOf(3, {RunOf("H", 1)}));
  EXPECT_NEAR(values.rating, 1.5689127f, 2e-6f);
  EXPECT_EQ(values.stretch_average, 0.0f);

  // Two lengths lost in the stretch in each race: the stretch average is
  // -2, and each figure 0.004 + 0.004 slower; the running penalty of the
  // last race's calls (2 + 0 rounded) 0.001.
  HistoryState losing;
  for (int day = 0; day < 3; ++day) {
    HistoryRow run = RunOf("H", 2);
    run.finish = 2;
    losing.Record(RaceOf(day, {run}));
  }
  const FileValues lost = ValuesFor(losing, RaceOf(3, {RunOf("H", 1)}));
  EXPECT_NEAR(lost.rating, 1.5689127f + 0.008f + 0.001f, 2e-6f);
  EXPECT_EQ(lost.stretch_average, -2.0f);
}

TEST(PreparedRace, LastThreeFinishedRacesADnfSkipped) {
  std::vector<HistoryRow> runs = {RunOf("H", 3), RunOf("H", 5), RunOf("H", 12), RunOf("H", 2)};
  runs[0].winner_time_s = 84;
  runs[0].distance_m = 1400;
  runs[1].finish = 4;
  runs[1].stretch = 1;
  runs[2].finished = false;  // the DNF: would be the 2nd from last
  runs[2].winner_time_s = 96;
  runs[2].distance_m = 1600;
  runs[3].finish = 1.5f;
  const auto rating = [](const std::vector<HistoryRow>& history) {
    HistoryState state;
    for (std::size_t i = 0; i < history.size(); ++i) {
      state.Record(RaceOf(static_cast<int>(i), {history[i]}));
    }
    return ValuesFor(state, RaceOf(10, {RunOf("H", 1)}));
  };
  const FileValues with_dnf = rating(runs);
  EXPECT_NE(with_dnf.rating, 0.0f);
  std::vector<HistoryRow> without = runs;
  without.erase(without.begin() + 2);
  EXPECT_EQ(Flat(rating(without)), Flat(with_dnf));
  std::vector<HistoryRow> counted = runs;
  counted[2].finished = true;
  EXPECT_NE(rating(counted).rating, with_dnf.rating);
  // Two finished races and a DNF: not rated.
  std::vector<HistoryRow> short_history = runs;
  short_history.erase(short_history.begin());
  EXPECT_EQ(rating(short_history).rating, 0.0f);
  EXPECT_FALSE(RunnerFromFiles(rating(short_history)).known[static_cast<int>(Factor::kStretch)]);
}

TEST(PreparedRace, SpeedFigureOfTheLastFinishedRaceAgainstItsPar) {
  HistoryState state;
  const float winners[] = {69, 71, 70, 70, 70};
  for (int day = 0; day < 5; ++day) {
    HistoryRow winner = RunOf("W" + std::to_string(day), 1);
    winner.winner_time_s = winners[day];
    winner.time_s = winners[day];
    HistoryRow horse = RunOf("H", 2);
    horse.winner_time_s = winners[day];
    horse.time_s = 70.7f;
    state.Record(RaceOf(day, {winner, horse}));
    const float figure = ValuesFor(state, RaceOf(10, {RunOf("H", 1)})).speed_figure;
    if (day < 4) {
      EXPECT_EQ(figure, 0.0f) << "no par from " << day + 1 << " races";
    } else {
      EXPECT_NEAR(figure, 92.0f, 1e-3f);  // 1 % slower than the par of 70 s
    }
  }
  // A DNF after it leaves the last finished race's figure.
  HistoryRow dnf = RunOf("H", 9);
  dnf.finished = false;
  dnf.time_s = 200;
  state.Record(RaceOf(5, {dnf}));
  EXPECT_NEAR(ValuesFor(state, RaceOf(10, {RunOf("H", 1)})).speed_figure, 92.0f, 1e-3f);
  // A day whose winners both ran about 1 % slower than par (their class
  // has no mean yet): a run as slow that day was a run near par.
  double paces = 0;
  for (int race = 1; race <= 2; ++race) {
    const float par = state.ParOf("ST-TURF", 1200);
    paces += (70.7 - par) / par;
    HistoryRow winner = RunOf("V" + std::to_string(race), 1);
    winner.winner_time_s = 70.7f;
    winner.time_s = 70.7f;
    winner.race_class = "NEW";
    HistoryRow horse = RunOf("H", 3);
    horse.winner_time_s = 70.7f;
    horse.time_s = 70.7f;
    Race day = RaceOf(6, {winner, horse});
    day.race_no = race;
    state.Record(day);
    // One race does not make a variant.
    EXPECT_NEAR(state.DayVariantOf(DateOf(6), "ST-TURF"), race == 1 ? 0.0 : paces / 2, 1e-6);
  }
  const float par = state.ParOf("ST-TURF", 1200);
  EXPECT_LT(SpeedFigure(70.7f, par), 95.0f);
  EXPECT_NEAR(ValuesFor(state, RaceOf(10, {RunOf("H", 1)})).speed_figure, 100.0f, 2.0f);
  EXPECT_EQ(state.DayVariantOf(DateOf(6), "HV-TURF"), 0.0f);
  // A printed figure is taken as it is.
  HistoryRow printed = RunOf("H", 4);
  printed.speed_figure = 77;
  state.Record(RaceOf(7, {printed}));
  EXPECT_EQ(ValuesFor(state, RaceOf(10, {RunOf("H", 1)})).speed_figure, 77.0f);
}

TEST(PreparedRace, ClassMapFromTheWinnersOfEarlierRaces) {
  HistoryState state;
  int day = 0;
  const auto race = [&day](const std::string& code, float time) {
    HistoryRow winner = RunOf("W", 1);
    winner.race_class = code;
    winner.winner_time_s = time;
    winner.time_s = time;
    return RaceOf(day++, {winner});
  };
  for (int i = 0; i < 5; ++i) state.Record(race("P", 70));  // the par, 70 s
  EXPECT_EQ(state.ClassRatingOf("P"), 0.0f);                // no par when they ran
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(state.ClassRatingOf("5"), 0.0f) << i << " races of class 5";
    state.Record(race("5", 71.4f));  // 2 % slower than par: figure 84
    state.Record(race("1", 68.6f));  // 2 % faster: 116
    state.Record(race("3", 70.7f));  // 1 % slower: 92, a quarter of the way up
  }
  EXPECT_EQ(state.ClassRatingOf("5"), 1.0f);
  EXPECT_EQ(state.ClassRatingOf("1"), 10.0f);
  EXPECT_EQ(state.ClassRatingOf("3"), 3.0f);
  EXPECT_EQ(state.ClassRatingOf("13"), 0.0f);  // never run

  // A horse's class rating is that of its last race; a printed one is
  // taken as it is.
  HistoryRow last = RunOf("H", 6);
  last.race_class = "1";
  state.Record(RaceOf(day++, {last}));
  EXPECT_EQ(ValuesFor(state, RaceOf(day, {RunOf("H", 1)})).class_rating, 10.0f);
  last.class_rating = 4;
  state.Record(RaceOf(day++, {last}));
  EXPECT_EQ(ValuesFor(state, RaceOf(day, {RunOf("H", 1)})).class_rating, 4.0f);
}

TEST(PreparedRace, TimesInTheMoneyJockeyLastFinishAndOdds) {
  HistoryState state;
  const int places[] = {1, 3, 4, 12, 2, 7};
  for (int day = 0; day < 6; ++day) {
    HistoryRow run = RunOf("H", places[day], "OTHER");
    run.finished = places[day] != 12;
    state.Record(RaceOf(day, {run}));
  }
  // Rider R: 4 wins in 19 rides.
  for (int day = 6; day < 25; ++day) state.Record(RaceOf(day, {RunOf("X", day < 10 ? 1 : 5, "R")}));
  HistoryRow today = RunOf("H", 1, "R");
  today.win_odds = 3.5f;
  FileValues values = ValuesFor(state, RaceOf(30, {today}));
  EXPECT_EQ(values.times_in_money, 3.0f);  // 1st, 3rd and 2nd
  EXPECT_EQ(values.last_finish, 7.0f);
  EXPECT_EQ(values.jockey_figure, 0.0f);  // 19 rides are too few
  EXPECT_EQ(values.odds, 2.5f);
  state.Record(RaceOf(25, {RunOf("X", 6, "R")}));  // the 20th ride: 4 of 20 is 20 %
  EXPECT_EQ(ValuesFor(state, RaceOf(30, {today})).jockey_figure, 4.0f);
  // What the source prints before the race is taken as it is.
  today.in_the_money = 11;
  today.jockey_win_pct = 31;
  today.morning_line = 6;
  values = ValuesFor(state, RaceOf(30, {today}));
  EXPECT_EQ(values.times_in_money, 11.0f);
  EXPECT_EQ(values.jockey_figure, 1.0f);
  EXPECT_EQ(values.odds, 6.0f);
  // A first-time starter: nothing known but a count of 0.
  EXPECT_EQ(Flat(ValuesFor(state, RaceOf(30, {RunOf("NEW", 1, "NOBODY")}))),
            (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 3}));
}

TEST(PreparedRace, DeadHeatWinnersShareTheWin) {
  const PreparedRace race =
      HistoryState().Prepare(RaceOf(0, {RunOf("A", 1), RunOf("B", 1), RunOf("C", 3)}));
  EXPECT_EQ(race.winner_share, (std::vector<float>{0.5f, 0.5f, 0.0f}));
  EXPECT_EQ(race.win_odds, (std::vector<float>{4, 4, 4}));
}

// A small history: two horses and two riders over twenty races, every one
// at 1200 m; then the race forecast, then later races that would change
// every value were they read.
std::vector<Race> NoLookAheadHistory(bool later_first) {
  std::vector<Race> races;
  for (int day = 0; day < 20; ++day) {
    HistoryRow a = RunOf("A", day % 3 == 0 ? 1 : 4, "JA");
    HistoryRow b = RunOf("B", day % 3 == 0 ? 4 : 1, "JB");
    a.race_class = b.race_class = day % 2 == 0 ? "4" : "3";
    a.winner_time_s = b.winner_time_s = 70 + 0.1f * static_cast<float>(day % 4);
    a.time_s = a.winner_time_s + (a.finish_position == 1 ? 0 : 0.6f);
    b.time_s = b.winner_time_s + (b.finish_position == 1 ? 0 : 0.6f);
    a.finish = a.finish_position == 1 ? 0 : 3;
    b.finish = b.finish_position == 1 ? 0 : 3;
    races.push_back(RaceOf(day, {a, b}));
  }
  std::vector<Race> later;
  for (int day = 0; day < 25; ++day) {
    HistoryRow a = RunOf("A", 1, "JB");  // A wins everything, with B's rider
    HistoryRow b = RunOf("B", 9, "JA");
    a.race_class = b.race_class = day % 2 == 0 ? "1" : "5";
    a.winner_time_s = b.winner_time_s = 65;
    a.time_s = 65;
    b.time_s = 80;
    a.stretch = 5;
    later.push_back(RaceOf(0, {a, b}));
  }
  const int forecast_day = 60;
  if (later_first) {
    for (std::size_t i = 0; i < later.size(); ++i) {
      races.push_back(RaceOf(20 + static_cast<int>(i), later[i].runners));
    }
  }
  races.push_back(RaceOf(forecast_day, {RunOf("A", 1, "JA"), RunOf("B", 2, "JB")}));
  if (!later_first) {
    for (std::size_t i = 0; i < later.size(); ++i) {
      races.push_back(RaceOf(forecast_day + 1 + static_cast<int>(i), later[i].runners));
    }
  }
  return races;
}

TEST(PreparedRace, NoValueFromTheRaceItselfOrAnythingAfterIt) {
  std::vector<Race> before_only = NoLookAheadHistory(false);
  before_only.resize(21);  // up to the race forecast
  const std::string day = DateOf(60);
  const PreparedRace expected = PrepareRaces(before_only, day, day).at(0);
  ASSERT_NE(expected.files[0].rating, 0.0f);
  ASSERT_NE(expected.files[0].jockey_figure, 0.0f);
  ASSERT_NE(expected.files[0].speed_figure, 0.0f);
  ASSERT_NE(expected.files[0].class_rating, 0.0f);

  // Later races in the history, and other results of the race itself,
  // change nothing; even prepared over a range that runs past it.
  std::vector<Race> with_later = NoLookAheadHistory(false);
  for (HistoryRow& row : with_later[20].runners) {
    row.finish_position = 3 - row.finish_position;
    row.time_s = 60;
    row.winner_time_s = 60;
    row.finish = 7;
  }
  for (const std::string& to : {day, std::string("2099-12-31")}) {
    const PreparedRace got = PrepareRaces(with_later, day, to).at(0);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Flat(got.files[i]), Flat(expected.files[i])) << to;
  }

  // The same later races, run before it: every value of the fixture moves,
  // so the comparison above would see any of them leak.
  const PreparedRace moved = PrepareRaces(NoLookAheadHistory(true), day, day).at(0);
  const std::vector<float> a_before = Flat(expected.files[0]);
  const std::vector<float> a_after = Flat(moved.files[0]);
  for (int f = 0; f < 7; ++f) EXPECT_NE(a_after[f], a_before[f]) << "value " << f;
}

}  // namespace
}  // namespace furlex

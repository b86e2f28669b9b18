#include "cardload/history_export.h"

#include <gtest/gtest.h>

#include <sstream>

#include "backtest/history.h"
#include "cardload/card_fixture.h"

namespace furlex {
namespace {

// Two horses that met in their last race, one of them pulled up there.
Card TwoHorses() {
  return ReadCard("card.csv", HorseLine(1, "1", "FIRST").Line() + HorseLine(1, "2", "SECOND")
                                                                      .Past(616, 1, "\"P\"")
                                                                      .Past(746, 1, "")
                                                                      .Past(506, 3, "")
                                                                      .Past(1036, 2, "110.5")
                                                                      .Line());
}

TEST(HistoryExport, TheBacktestReadsTheRowsBack) {
  HistoryExport history;
  history.Add(TwoHorses());
  EXPECT_EQ(history.rows(), 5);
  EXPECT_EQ(history.passed_over(), 1);  // SECOND's 3rd race lacks its weight
  std::istringstream in(history.text());
  const std::vector<Race> races = ReadHistory(in, "OUT.csv", "2099-12-31");
  ASSERT_EQ(races.size(), 3u);
  EXPECT_EQ(races[0].date, "2025-11-17");
  EXPECT_EQ(races[0].runners.size(), 1u);
  const Race& last = races[2];
  EXPECT_EQ(last.date, "2025-11-19");
  EXPECT_EQ(last.race_no, 5);
  ASSERT_EQ(last.runners.size(), 2u);
  const HistoryRow& first = last.runners[0];
  EXPECT_EQ(first.race_id, "AQU-20251119-5");
  EXPECT_EQ(first.track, "AQU D");
  EXPECT_EQ(first.distance_m, 1609);
  EXPECT_EQ(first.race_class, "Alw50000n1x");
  EXPECT_EQ(first.horse_id, "FIRST");
  EXPECT_EQ(first.post, 2);
  EXPECT_EQ(first.weight_lb, 120);
  EXPECT_EQ(first.finish_position, 2);
  EXPECT_TRUE(first.finished);
  EXPECT_EQ(first.call2, 1.5f);
  EXPECT_EQ(first.call3, 2);
  EXPECT_EQ(first.stretch, 1);
  EXPECT_EQ(first.finish, 0.5f);
  EXPECT_EQ(first.winner_time_s, 97.23f);
  EXPECT_EQ(first.time_s, 97.33f);
  EXPECT_EQ(first.win_odds, 4.4f);
  EXPECT_EQ(first.jockey_id, "SMITH JOHN");
  EXPECT_EQ(first.speed_figure, 85);
  EXPECT_EQ(first.class_rating, 5);
  const HistoryRow& pulled_up = last.runners[1];
  EXPECT_FALSE(pulled_up.finished);
  EXPECT_EQ(pulled_up.finish_position, 8);  // the entrants
  // SECOND's 2nd race had another winner's time: another race on the card
  // of the same day is still the same race, so it stands with FIRST's.
  EXPECT_EQ(races[1].runners.size(), 2u);
}

TEST(HistoryExport, ARaceMetAgainIsWrittenOncePerHorse) {
  HistoryExport history;
  history.Add(TwoHorses());
  const std::string once = history.text();
  history.Add(TwoHorses());
  EXPECT_EQ(history.text(), once);
  EXPECT_EQ(history.rows(), 5);
}

}  // namespace
}  // namespace furlex

#include "backtest/measure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace furlex {
namespace {

constexpr int kSpeed = static_cast<int>(Factor::kSpeed);

// A race whose runners know only a speed figure (0: not known either),
// with their final decimal odds; `shares` of the win.
PreparedRace RaceOf(const std::vector<float>& speeds, const std::vector<float>& odds,
                    const std::vector<float>& shares) {
  PreparedRace race;
  for (std::size_t i = 0; i < speeds.size(); ++i) {
    Runner runner;
    runner.values[kSpeed] = speeds[i];
    runner.known[kSpeed] = speeds[i] != 0;
    runner.odds = odds[i] - 1;  // offered at the final odds, as odds to one
    race.field.push_back(runner);
  }
  race.win_odds = odds;
  race.winner_share = shares;
  return race;
}

// Only the speed figure counts: scaled +1 and -1, chances 3 / 4 and 1 / 4.
FactorValues SpeedOnly() {
  FactorValues values;
  values.weights[kSpeed] = std::log(3.0f) / 2;
  values.margin_percent = 20;
  return values;
}

const MethodRow& RowNamed(const std::vector<MethodRow>& rows, const std::string& name) {
  for (const MethodRow& row : rows) {
    if (row.name == name) return row;
  }
  throw std::runtime_error("no row " + name);
}

TEST(Measure, TwoRacesWorkedByHand) {
  // Race 1: the faster horse (3 / 4) wins at 1.5, the other is at 4.
  // Race 2: three horses nothing is known of (1 / 3 each); the third wins
  // at 5, the others are at 2 and 3.
  const std::vector<PreparedRace> races = {RaceOf({90, 70}, {1.5f, 4}, {1, 0}),
                                           RaceOf({0, 0, 0}, {2, 3, 5}, {0, 0, 1})};
  const std::vector<MethodRow> rows = Measure(races, SpeedOnly(), DefaultFactorValues());

  const MethodRow& forecast = RowNamed(rows, "forecast");
  EXPECT_EQ(forecast.races, 2);
  // Picked: race 1 whole, race 2 a third (three level at the top).
  EXPECT_NEAR(forecast.win_pct, 100 * (1 + 1.0 / 3) / 2, 1e-4);
  // Per race 1 and 1/3: sample variance 2/9, standard error 1/3.
  EXPECT_NEAR(forecast.win_pct_2se, 200.0 / 3, 1e-4);
  EXPECT_NEAR(forecast.mean_rank, (1 + 2) / 2.0, 1e-9);  // three level share places 1 to 3
  EXPECT_NEAR(forecast.top3_pct, 100, 1e-9);
  // −ln 3/4 and −ln 1/3: their mean is ln 2.
  ASSERT_TRUE(forecast.logloss);
  EXPECT_NEAR(*forecast.logloss, std::log(2.0), 1e-6);
  // Top pick: 1 on the winner at 1.5; a third on each of race 2's three,
  // one of which returns 5 / 3. Staked 2, back 1.5 + 5 / 3.
  EXPECT_NEAR(*forecast.roi_top, 100 * ((1.5 + 5.0 / 3) - 2) / 2, 1e-4);
  // Overlays at a 20 % margin: 3/4 × 1.5 − 1 = 0.125 and 1/4 × 4 − 1 = 0
  // are not; 1/3 × 2 − 1 and 1/3 × 3 − 1 = 0 are not; 1/3 × 5 − 1 = 0.67
  // is, and wins: 1 staked, 5 back.
  ASSERT_TRUE(forecast.roi_overlay);
  EXPECT_NEAR(*forecast.roi_overlay, 400, 1e-4);
  EXPECT_EQ(forecast.overlay_bets, 1);

  const MethodRow& favourite = RowNamed(rows, "favourite");
  EXPECT_NEAR(favourite.win_pct, 50, 1e-9);
  EXPECT_NEAR(favourite.mean_rank, (1 + 3) / 2.0, 1e-9);
  EXPECT_NEAR(*favourite.roi_top, 100 * (1.5 - 2) / 2, 1e-9);
  // The market: 1/odds made to add up to 1.
  const double market1 = (1 / 1.5) / (1 / 1.5 + 1 / 4.0);
  const double market2 = (1 / 5.0) / (1 / 2.0 + 1 / 3.0 + 1 / 5.0);
  ASSERT_TRUE(favourite.logloss);
  EXPECT_NEAR(*favourite.logloss, -(std::log(market1) + std::log(market2)) / 2, 1e-6);
  EXPECT_FALSE(favourite.roi_overlay);

  const MethodRow& random = RowNamed(rows, "random");
  EXPECT_NEAR(random.win_pct, 100 * (1 / 2.0 + 1 / 3.0) / 2, 1e-9);
  EXPECT_NEAR(random.mean_rank, (1.5 + 2) / 2, 1e-9);
  ASSERT_TRUE(random.logloss);
  EXPECT_NEAR(*random.logloss, (std::log(2.0) + std::log(3.0)) / 2, 1e-9);
  // One unit spread over each field: back 1.5 / 2 and 5 / 3.
  EXPECT_NEAR(*random.roi_top, 100 * ((0.75 + 5.0 / 3) - 2) / 2, 1e-9);

  // The speed figure alone ranks as the forecast does; the rating, unknown
  // everywhere, leaves every field level.
  const MethodRow& speed = RowNamed(rows, "speed");
  EXPECT_NEAR(speed.win_pct, forecast.win_pct, 1e-9);
  EXPECT_FALSE(speed.logloss);
  const MethodRow& rating = RowNamed(rows, "rating");
  EXPECT_NEAR(rating.win_pct, random.win_pct, 1e-9);
  EXPECT_NEAR(*rating.roi_top, *random.roi_top, 1e-9);
}

TEST(Measure, ADeadHeatCountsHalfAWinnerAndPaysHalf) {
  // Both finish first; the forecast's pick (3 / 4) pays half of 3.
  const std::vector<MethodRow> rows =
      Measure({RaceOf({90, 70}, {3, 5}, {0.5f, 0.5f})}, SpeedOnly(), SpeedOnly());
  const MethodRow& forecast = RowNamed(rows, "forecast");
  EXPECT_NEAR(forecast.win_pct, 50, 1e-9);
  EXPECT_NEAR(forecast.mean_rank, 1.5, 1e-9);
  EXPECT_NEAR(*forecast.roi_top, 100 * (1.5 - 1), 1e-4);
  EXPECT_NEAR(*forecast.logloss, -(std::log(0.75) + std::log(0.25)) / 2, 1e-6);
}

TEST(Measure, RacesWithoutAWinnerOrOfOneRunnerDoNotCount) {
  const std::vector<MethodRow> rows =
      Measure({RaceOf({90}, {2}, {1}), RaceOf({90, 80}, {2, 3}, {0, 0})}, SpeedOnly(), SpeedOnly());
  for (const MethodRow& row : rows) EXPECT_EQ(row.races, 0) << row.name;
}

TEST(Measure, OneRowPerMethodAndTheCsvHeader) {
  const std::vector<MethodRow> rows =
      Measure({RaceOf({90, 70}, {1.5f, 4}, {1, 0})}, SpeedOnly(), DefaultFactorValues());
  std::vector<std::string> names;
  for (const MethodRow& row : rows) names.push_back(row.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"forecast", "defaults", "rating", "stretch", "speed", "class",
                                      "money", "jockey", "last", "favourite", "random"}));
  const std::string csv = FormatCsv(rows);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "method,races,win_pct,mean_rank,top3_pct,logloss,roi_top,roi_overlay");
  EXPECT_NE(csv.find("\nrating,1,50.0000,1.5000,100.0000,,-25.0000,\n"), std::string::npos) << csv;
}

// The market alone, at weight 1.
FactorValues MarketOnly() {
  FactorValues values;
  values.weights[static_cast<int>(Factor::kMarket)] = 1;
  values.margin_percent = 20;
  return values;
}

TEST(Measure, TypedOneWorkedByHand) {
  // The runner of the shortest odds is typed, the rest are the others.
  // Race 1: it wins at 2 (odds 1-1); the others are at 4 and 5. Race 2: it
  // is at 2 too, and one of the three others wins at 10.
  const std::vector<PreparedRace> races = {RaceOf({0, 0, 0}, {2, 4, 5}, {1, 0, 0}),
                                           RaceOf({0, 0, 0, 0}, {3, 2, 10, 6}, {0, 0, 1, 0})};
  const std::vector<MethodRow> rows = Measure(races, MarketOnly(), MarketOnly(), 1);
  const MethodRow& forecast = RowNamed(rows, "forecast");
  // The typed horse's chance is its market's, 1 / 2 over the take; the
  // others share the rest evenly.
  const double p = 0.5 / static_cast<double>(kMarketTake);
  EXPECT_EQ(forecast.races, 2);
  EXPECT_NEAR(forecast.win_pct, 50, 1e-9);
  // Race 2's winner is level with two others behind the typed horse:
  // places 2 to 4, 3 on the mean; in the top three two times in three.
  EXPECT_NEAR(forecast.mean_rank, (1 + 3) / 2.0, 1e-9);
  EXPECT_NEAR(forecast.top3_pct, 100 * (1 + 2.0 / 3) / 2, 1e-9);
  ASSERT_TRUE(forecast.logloss);
  EXPECT_NEAR(*forecast.logloss, -(std::log(p) + std::log((1 - p) / 3)) / 2, 1e-6);
  ASSERT_TRUE(forecast.typed_chance_pct);
  EXPECT_NEAR(*forecast.typed_chance_pct, 100 * p, 1e-4);
  ASSERT_TRUE(forecast.typed_win_pct);
  EXPECT_NEAR(*forecast.typed_win_pct, 50, 1e-9);
  // Only a typed horse is picked: 2 back for 2 staked.
  EXPECT_NEAR(*forecast.roi_top, 0, 1e-9);
  // 0.41 × 2 − 1 is below the margin: no overlay, so no return.
  EXPECT_EQ(forecast.overlay_bets, 0);
  EXPECT_FALSE(forecast.roi_overlay);
  // Filled on the forecast row alone.
  EXPECT_FALSE(RowNamed(rows, "defaults").typed_chance_pct);
  const std::string csv = FormatCsv(rows, true);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "method,races,win_pct,mean_rank,top3_pct,logloss,roi_top,roi_overlay,"
            "typed_chance_pct,typed_win_pct");
  EXPECT_NE(csv.find("\nforecast,2,50.0000,2.0000,83.3333,"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",0.0000,," + std::to_string(100 * p).substr(0, 7)), std::string::npos) << csv;
  EXPECT_NE(csv.find("\nrandom,2,29.1667,2.2500,87.5000,"), std::string::npos) << csv;
}

TEST(Measure, WithoutFinalOddsTheFavouriteIsOfTheOddsOnOfferAndNoReturnIsMade) {
  // A morning line only: 2-1 and 1-1 on offer, no final odds.
  PreparedRace race = RaceOf({90, 70}, {3, 2}, {1, 0});
  race.win_odds = {0, 0};
  const std::vector<MethodRow> rows = Measure({race}, SpeedOnly(), SpeedOnly());
  const MethodRow& favourite = RowNamed(rows, "favourite");
  EXPECT_NEAR(favourite.win_pct, 0, 1e-9);  // 1-1 is the favourite, and lost
  ASSERT_TRUE(favourite.logloss);
  EXPECT_NEAR(*favourite.logloss, -std::log((1 / 3.0) / (1 / 3.0 + 1 / 2.0)), 1e-9);
  for (const MethodRow& row : rows) {
    EXPECT_FALSE(row.roi_top) << row.name;
    EXPECT_FALSE(row.roi_overlay) << row.name;
  }
  const std::string csv = FormatCsv(rows);
  EXPECT_NE(csv.find("\nfavourite,1,0.0000,2.0000,100.0000,0.916291,,\n"), std::string::npos)
      << csv;
}

}  // namespace
}  // namespace furlex

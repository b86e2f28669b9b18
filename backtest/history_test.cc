/*
 * Tests ReadHistory and IsHistoryDate on CSV text held in memory. Read wraps the text in a stream
 * named H.csv and, by default, reads up to a date later than every row. ErrorOf turns a thrown
 * ServiceError into its message, so the broken-file cases compare plain strings. The shared
 * kHeader carries columns the format does not define (furlongs, going, trainer_id and others)
 * beside the ones it does, so every test built on it also checks that such columns are passed
 * over.
 */
#include "backtest/history.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/service_error.h"

namespace furlex {
namespace {

const char* const kHeader =
    "race_id,date,race_no,track,distance_m,furlongs,race_class,going,field_size,horse_id,post,"
    "weight_lb,declared_weight,finish_position,call1,call2,call3,stretch,finish,winner_time_s,"
    "time_s,win_odds,jockey_id,trainer_id,horse_rating\n";

std::vector<Race> Read(const std::string& text, const std::string& last_date = "2099-12-31") {
  std::istringstream in(text);
  return ReadHistory(in, "H.csv", last_date);
}

std::string ErrorOf(const std::string& text, const std::string& last_date = "2099-12-31") {
  try {
    Read(text, last_date);
  } catch (const ServiceError& error) {
    return error.what();
  }
  return "no error";
}

// The rows end in \r\n, so no carriage return may stick to the last field. The second runner's
// finish column holds DNF, which clears finished while its published finish_position of 2 stays.
TEST(History, RowsAsTheColumnsGiveThem) {
  const std::vector<Race> races = Read(
      std::string(kHeader) +
      "7,2001-03-04,2,ST-TURF,1200,5.97,4,GOOD,2,H1,3,120,1100,1,1.5,,,0.5,0,70.1,70.1,3.5,J1,T1,"
      "52\r\n"
      "7,2001-03-04,2,ST-TURF,1200,5.97,4,GOOD,2,H2,14,133,1050,2,0,2,,0,DNF,70.1,99.9,12,J2,T1,"
      "60\r\n");
  ASSERT_EQ(races.size(), 1u);
  EXPECT_EQ(races[0].date, "2001-03-04");
  EXPECT_EQ(races[0].race_no, 2);
  ASSERT_EQ(races[0].runners.size(), 2u);
  const HistoryRow& first = races[0].runners[0];
  EXPECT_EQ(first.race_id, "7");
  EXPECT_EQ(first.track, "ST-TURF");
  EXPECT_EQ(first.distance_m, 1200);
  EXPECT_EQ(first.race_class, "4");
  EXPECT_EQ(first.horse_id, "H1");
  EXPECT_EQ(first.post, 3.0f);
  EXPECT_EQ(first.weight_lb, 120.0f);
  EXPECT_EQ(first.finish_position, 1);
  EXPECT_TRUE(first.finished);
  EXPECT_EQ(first.call2, 0.0f);  // empty: no such call
  EXPECT_EQ(first.stretch, 0.5f);
  EXPECT_EQ(first.finish, 0.0f);
  EXPECT_EQ(first.winner_time_s, 70.1f);
  EXPECT_EQ(first.win_odds, 3.5f);
  EXPECT_EQ(first.jockey_id, "J1");
  EXPECT_FALSE(first.speed_figure);
  EXPECT_FALSE(first.morning_line);
  const HistoryRow& second = races[0].runners[1];
  EXPECT_FALSE(second.finished);
  EXPECT_EQ(second.finish_position, 2);
  EXPECT_EQ(second.call2, 2.0f);
}

// The optional columns lead and the required ones follow in an order other than the format's. The
// second row leaves every optional field empty, and each must read as absent, not as 0.
TEST(History, OptionalColumnsInAnyOrder) {
  const std::vector<Race> races = Read(
      "morning_line,jockey_win_pct,in_the_money,class_rating,speed_figure,race_id,date,"
      "race_no,track,distance_m,race_class,horse_id,post,weight_lb,finish_position,call2,"
      "call3,stretch,finish,winner_time_s,time_s,win_odds,jockey_id\n"
      "2.5,14,3,7,88,1,2000-01-01,1,X,1600,1,A,1,126,1,,,0,0,95,95,3,J\n"
      ",,,,,1,2000-01-01,1,X,1600,1,B,2,126,2,,,1,1,95,95.2,3,J\n");
  ASSERT_EQ(races.size(), 1u);
  const HistoryRow& a = races[0].runners[0];
  EXPECT_EQ(a.morning_line, 2.5f);
  EXPECT_EQ(a.jockey_win_pct, 14.0f);
  EXPECT_EQ(a.in_the_money, 3.0f);
  EXPECT_EQ(a.class_rating, 7.0f);
  EXPECT_EQ(a.speed_figure, 88.0f);
  const HistoryRow& b = races[0].runners[1];  // empty: not printed for this run
  EXPECT_FALSE(b.morning_line);
  EXPECT_FALSE(b.speed_figure);
}

TEST(History, RacesInTheOrderTheyWereRun) {
  // Starts at the comma after race_no, so each line is a race_id, a date and a race number put in
  // front of it. The rows are given newest first, so the reader must sort them by date and then by
  // race number.
  const std::string row = ",ST-TURF,1200,5.97,4,GOOD,1,H,1,120,1000,1,0,,,0,0,70,70,2,J,T,50\n";
  const std::vector<Race> races = Read(std::string(kHeader) + "c,2001-01-02,1" + row +
                                       "b,2001-01-01,2" + row + "a,2001-01-01,1" + row);
  ASSERT_EQ(races.size(), 3u);
  EXPECT_EQ(races[0].date + "/" + std::to_string(races[0].race_no), "2001-01-01/1");
  EXPECT_EQ(races[1].date + "/" + std::to_string(races[1].race_no), "2001-01-01/2");
  EXPECT_EQ(races[2].date + "/" + std::to_string(races[2].race_no), "2001-01-02/1");
}

TEST(History, RowsAfterTheLastDateAreNotRead) {
  const std::string text = std::string(kHeader) +
                           "1,2001-01-01,1,ST-TURF,1200,5.97,4,GOOD,1,H,1,120,1000,1,0,,,0,0,70,70,"
                           "2,J,T,50\n"
                           "2,2001-01-02,1,ST-TURF,1200,5.97,4,GOOD,1,H,x,120,1000,1,0,,,0,0,70,"
                           "70,2,J,T,50\n";
  // The second row's post is no number, but it lies after the range.
  EXPECT_EQ(Read(text, "2001-01-01").size(), 1u);
  EXPECT_EQ(ErrorOf(text, "2001-01-02"), "cannot read H.csv: line 3: post is not a number");
}

// The first missing required column in the format's order is named, race_no here. A short row
// names its first absent field, distance_m, though a bad date fails first. A race_id seen on a
// second date fails at the later row.
TEST(History, BrokenFilesAreReportedNamingThem) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "cannot read H.csv: it is empty"},
      {"race_id,date\n", "cannot read H.csv: no column race_no"},
      {std::string(kHeader) + "1,01/02/2001,1\n",
       "cannot read H.csv: line 2: date \"01/02/2001\" is not YYYY-MM-DD"},
      {std::string(kHeader) + "1,2001-01-01,1,ST-TURF\n",
       "cannot read H.csv: line 2: it has no "
       "distance_m"},
      {std::string(kHeader) +
           "1,2001-01-01,1,ST-TURF,1200,5.97,4,GOOD,1,H,1,120,1000,1,0,,,0,0,seventy,70,2,J,T,50\n",
       "cannot read H.csv: line 2: winner_time_s is not a number"},
      {std::string(kHeader) +
           "1,2001-01-01,1,ST-TURF,1200,5.97,4,GOOD,1,H,1,120,1000,1,0,,,0,0,70,70,2,J,T,50\n"
           "1,2001-01-02,1,ST-TURF,1200,5.97,4,GOOD,1,H,1,120,1000,1,0,,,0,0,70,70,2,J,T,50\n",
       "cannot read H.csv: line 3: race 1 on two dates"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(History, Dates) {
  EXPECT_TRUE(IsHistoryDate("1997-06-02"));
  // Each breaks one rule: a one-digit month, slashes, no separators, a letter in the day, or
  // nothing at all.
  for (const char* text : {"1997-6-02", "1997/06/02", "19970602", "1997-06-0a", ""}) {
    EXPECT_FALSE(IsHistoryDate(text)) << text;
  }
}

}  // namespace
}  // namespace furlex

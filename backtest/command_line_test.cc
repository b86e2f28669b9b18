/*
 * Runs RunBacktest on in-memory streams to check three things: refused arguments, a --fit whose
 * output is saved as a FACTORS file and fed back to --measure, and failures that name what failed.
 * The history comes from MadeUpHistory, a deterministic generator, and is written into a scratch
 * folder. The race counts the tests expect follow directly from the dates it produces.
 */
#include "backtest/command_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "console/line_format.h"
#include "testing/items_of.h"
#include "testing/scratch_folder.h"

namespace furlex {
namespace {

// Sixty made-up races of six horses out of ten, results from a fixed
// pseudo-random sequence.
std::string MadeUpHistory() {
  std::string text =
      "race_id,date,race_no,track,distance_m,race_class,horse_id,post,weight_lb,"
      "finish_position,call2,call3,stretch,finish,winner_time_s,time_s,win_odds,jockey_id\n";
  // A fixed seed feeds a linear congruential step, and unsigned wraparound is well defined, so
  // every run produces the same text.
  unsigned state = 12345;
  const auto next = [&state](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  for (int race = 0; race < 60; ++race) {
    // race / 28 gives month 10 for races 0–27, 11 for 28–55 and 12 for 56–59; the day is 1 + race
    // % 28, zero-padded below 10, so November and December together hold 32 races.
    const std::string date = "2001-" + std::to_string(10 + race / 28) + "-" +
                             (race % 28 < 9 ? "0" : "") + std::to_string(1 + race % 28);
    const unsigned first = next(10);
    const int winner = static_cast<int>(next(6));
    for (int post = 1; post <= 6; ++post) {
      // Post winner + 1 finishes first and every other post is placed 2 + (post + winner) % 5;
      // with winner 2, post 3 wins and post 1 is placed 5.
      const int position = post == winner + 1 ? 1 : 2 + (post + winner) % 5;
      // post × 3 mod 10 gives 3, 6, 9, 2, 5 and 8, so each race has six distinct horses.
      const int horse = static_cast<int>((first + post * 3) % 10);
      // A loser runs 1.5 lengths per place behind, and its time is 70 + 0.2 × that margin.
      const float behind = position == 1 ? 0 : 1.5f * static_cast<float>(position);
      std::ostringstream row;
      // call2 and call3 are left empty, so the history parser gives them 0.
      row << race << "," << date << ",1,ST-TURF," << (race % 2 ? 1200 : 1400) << "," << 3 + race % 3
          << ",H" << horse << "," << post << "," << 115 + horse << "," << position << ",,"
          << ",1," << behind << ",70," << 70 + behind * 0.2f << "," << 2 + next(10) << ",J"
          << next(4) << "\n";
      text += row.str();
    }
  }
  return text;
}

// Both streams are captured as strings so the tests can compare exact output.
int RunCommand(const std::vector<std::string>& args, std::string* out, std::string* err) {
  std::ostringstream out_stream;
  std::ostringstream err_stream;
  const int status = RunBacktest(args, out_stream, err_stream);
  *out = out_stream.str();
  *err = err_stream.str();
  return status;
}

TEST(CommandLine, WrongArgumentsAreRefusedWithTheUsage) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "too few arguments"},
      {{"h.csv", "--fit", "2001-01-01"}, "too few arguments"},
      {{"h.csv", "--check", "2001-01-01", "2001-02-01"}, "is --fit or --measure, not --check"},
      {{"h.csv", "--fit", "2001-1-1", "2001-02-01"}, "\"2001-1-1\" is not a date YYYY-MM-DD"},
      {{"h.csv", "--fit", "2001-03-01", "2001-02-01"}, "FROM 2001-03-01 is after TO 2001-02-01"},
      {{"h.csv", "--fit", "2001-01-01", "2001-02-01", "--csv"}, "unexpected argument --csv"},
      {{"h.csv", "--measure", "2001-01-01", "2001-02-01", "--factors"},
       "unexpected argument --factors"},
  };
  // Each refused case must exit with 2, name its error, include the usage on `err` and leave `out`
  // empty.
  for (const auto& c : cases) {
    std::string out;
    std::string err;
    EXPECT_EQ(RunCommand(c.args, &out, &err), 2);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_NE(err.find("usage: furlex-backtest HISTORY.csv --fit FROM TO"), std::string::npos);
    EXPECT_EQ(out, "");
  }
  std::string out;
  std::string err;
  EXPECT_EQ(RunCommand({"--help"}, &out, &err), 0);
  EXPECT_EQ(out.rfind("usage: ", 0), 0u);
}

TEST(CommandLine, FitThenMeasureWithTheFittedValues) {
  const ScratchFolder folder("furlex-backtest");
  const std::string history = folder.Write("history.csv", MadeUpHistory());
  std::string out;
  std::string err;
  ASSERT_EQ(RunCommand({history, "--fit", "2001-01-01", "2001-12-31"}, &out, &err), 0) << err;
  // All 60 generated races count in the fit.
  EXPECT_NE(err.find("fitted on 60 races"), std::string::npos) << err;
  // The FACTORS layout, three decimals at most, the built-in margin.
  const FactorValues fitted = DecodeFactors(ItemsOf(out));
  // Re-encoding the decoded text reproduces it, so --fit already writes the FACTORS layout.
  EXPECT_EQ(EncodeFactors(fitted), out);
  EXPECT_EQ(fitted.margin_percent, DefaultFactorValues().margin_percent);
  for (float weight : fitted.weights) {
    // A tolerance of 1e-2 in thousandths absorbs the float error of a three-decimal value.
    EXPECT_NEAR(weight * 1000, std::round(weight * 1000), 1e-2) << weight;
  }

  const std::string factors = folder.Write("FACTORS", out);
  ASSERT_EQ(
      RunCommand({history, "--measure", "2001-11-01", "2001-12-31", "--factors", factors, "--csv"},
                 &out, &err),
      0)
      << err;
  std::istringstream lines(out);
  std::string line;
  std::vector<std::string> names;
  std::getline(lines, line);
  EXPECT_EQ(line, "method,races,win_pct,mean_rank,top3_pct,logloss,roi_top,roi_overlay");
  while (std::getline(lines, line)) {
    names.push_back(line.substr(0, line.find(',')));
    // The three characters after the method name must be "32,", the races of November and
    // December.
    EXPECT_EQ(line.substr(line.find(',') + 1, 3), "32,") << line;  // the races of Nov and Dec
  }
  // The CSV has one row per method, eleven in all, under its heading line.
  EXPECT_EQ(names.size(), 11u);

  ASSERT_EQ(RunCommand({history, "--measure", "2001-11-01", "2001-12-31"}, &out, &err), 0);
  EXPECT_NE(out.find("forecast: the built-in defaults"), std::string::npos) << out;
  // Without --factors, the heading names the defaults and the table's favourite row covers the
  // same 32 races.
  EXPECT_NE(out.find("\nfavourite      32"), std::string::npos) << out;
}

TEST(CommandLine, FailuresNameWhatFailed) {
  const ScratchFolder folder("furlex-backtest");
  const std::string history = folder.Write("history.csv", MadeUpHistory());
  const std::string broken = folder.Write("FACTORS", "\"RATING\",x\r\n");
  std::string out;
  std::string err;
  EXPECT_EQ(RunCommand({history, "--measure", "2001-01-01", "2001-12-31", "--factors", broken},
                       &out, &err),
            1);
  // A bad FACTORS field ends with exit status 1 and the decoder's message, prefixed with the
  // program name.
  EXPECT_EQ(err, "furlex-backtest: cannot read FACTORS: RATING is not a number\n");
  EXPECT_EQ(RunCommand({history + ".none", "--fit", "2001-01-01", "2001-12-31"}, &out, &err), 1);
  EXPECT_EQ(err, "furlex-backtest: cannot open " + history + ".none\n");
}

}  // namespace
}  // namespace furlex

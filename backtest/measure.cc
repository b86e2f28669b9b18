#include "backtest/measure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "forecast/model.h"

namespace furlex {
namespace {

bool Counts(const PreparedRace& race) {
  double shares = 0;
  for (float share : race.winner_share) shares += share;
  return race.field.size() >= 2 && shares > 0;
}

// The sums of one method over the races.
class Tally {
 public:
  explicit Tally(std::string name) { row_.name = std::move(name); }

  // One race ranked by `score` (higher is better); `chances`, where the
  // method has them, for the log-loss and, with `values`, the overlays.
  void Add(const PreparedRace& race, const std::vector<double>& score,
           const std::vector<double>* chances, const FactorValues* values) {
    const std::size_t n = score.size();
    const double top = *std::max_element(score.begin(), score.end());
    const double at_top = static_cast<double>(std::count(score.begin(), score.end(), top));
    double picked = 0;
    double rank = 0;
    double top3 = 0;
    double logloss = 0;
    for (std::size_t w = 0; w < n; ++w) {
      const double share = race.winner_share[w];
      if (share == 0) continue;
      double better = 0;
      double level = 0;  // itself included
      for (std::size_t i = 0; i < n; ++i) {
        if (score[i] > score[w]) better += 1;
        if (score[i] == score[w]) level += 1;
      }
      if (score[w] == top) picked += share / at_top;
      rank += share * (better + (level + 1) / 2);
      top3 += share * std::clamp(3 - better, 0.0, level) / level;
      if (chances != nullptr) logloss -= share * std::log(std::max((*chances)[w], 1e-300));
    }
    AddRace(picked, rank, top3);
    if (chances != nullptr) logloss_ += logloss;
    for (std::size_t i = 0; i < n; ++i) {
      if (score[i] == top) Bet(&top_, 1 / at_top, race, i);
    }
    if (values != nullptr) {
      has_overlays_ = true;
      for (std::size_t i = 0; i < n; ++i) {
        if (IsOverlay(static_cast<float>((*chances)[i]), race.field[i].odds,
                      values->margin_percent)) {
          Bet(&overlays_, 1, race, i);
          ++row_.overlay_bets;
        }
      }
    }
    has_logloss_ = chances != nullptr;
  }

  // A random pick's expected figures over a field of n.
  void AddRandom(const PreparedRace& race) {
    const double n = static_cast<double>(race.field.size());
    AddRace(1 / n, (n + 1) / 2, std::min(3.0, n) / n);
    logloss_ += std::log(n);
    has_logloss_ = true;
    for (std::size_t i = 0; i < race.field.size(); ++i) Bet(&top_, 1 / n, race, i);
  }

  MethodRow Row() const {
    MethodRow row = row_;
    const double races = row.races;
    if (races == 0) return row;
    const double mean = picked_ / races;
    row.win_pct = 100 * mean;
    if (races > 1) {
      const double variance = (picked_squares_ - races * mean * mean) / (races - 1);
      row.win_pct_2se = 200 * std::sqrt(std::max(variance, 0.0) / races);
    }
    row.mean_rank = rank_ / races;
    row.top3_pct = 100 * top3_ / races;
    if (has_logloss_) row.logloss = logloss_ / races;
    row.roi_top = Return(top_);
    if (has_overlays_) row.roi_overlay = Return(overlays_);
    return row;
  }

 private:
  struct Book {
    double staked = 0;
    double returned = 0;
  };

  void AddRace(double picked, double rank, double top3) {
    ++row_.races;
    picked_ += picked;
    picked_squares_ += picked * picked;
    rank_ += rank;
    top3_ += top3;
  }

  static void Bet(Book* book, double stake, const PreparedRace& race, std::size_t i) {
    book->staked += stake;
    book->returned += stake * race.winner_share[i] * race.win_odds[i];
  }

  static double Return(const Book& book) {
    return book.staked > 0 ? 100 * (book.returned - book.staked) / book.staked : 0;
  }

  MethodRow row_;
  double picked_ = 0;
  double picked_squares_ = 0;
  double rank_ = 0;
  double top3_ = 0;
  double logloss_ = 0;
  bool has_logloss_ = false;
  bool has_overlays_ = false;
  Book top_;
  Book overlays_;
};

std::vector<double> ForecastChances(const PreparedRace& race, const FactorValues& values) {
  std::vector<double> chances;
  for (const RunnerForecast& runner : ForecastField(race.field, values)) {
    chances.push_back(runner.chance);
  }
  return chances;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<MethodRow> Measure(const std::vector<PreparedRace>& races, const FactorValues& values,
                               const FactorValues& defaults) {
  Tally forecast("forecast");
  Tally by_defaults("defaults");
  std::vector<Tally> factors;
  for (const FactorInfo& info : kFactorInfo) factors.emplace_back(Lower(info.name));
  Tally favourite("favourite");
  Tally random("random");
  for (const PreparedRace& race : races) {
    if (!Counts(race)) continue;
    const std::vector<double> chances = ForecastChances(race, values);
    forecast.Add(race, chances, &chances, &values);
    const std::vector<double> default_chances = ForecastChances(race, defaults);
    by_defaults.Add(race, default_chances, &default_chances, &defaults);
    const std::vector<ScaledFactors> scaled = ScaleField(race.field);
    for (int f = 0; f < kFactorCount; ++f) {
      std::vector<double> score;
      for (const ScaledFactors& runner : scaled) score.push_back(runner[f]);
      factors[f].Add(race, score, nullptr, nullptr);
    }
    std::vector<double> shortest;
    std::vector<double> market;
    double market_sum = 0;
    for (float odds : race.win_odds) {
      shortest.push_back(odds > 0 ? -odds : -HUGE_VAL);
      market.push_back(odds > 0 ? 1 / static_cast<double>(odds) : 0);
      market_sum += market.back();
    }
    for (double& p : market) p /= market_sum;
    favourite.Add(race, shortest, &market, nullptr);
    random.AddRandom(race);
  }
  std::vector<MethodRow> rows = {forecast.Row(), by_defaults.Row()};
  for (const Tally& factor : factors) rows.push_back(factor.Row());
  rows.push_back(favourite.Row());
  rows.push_back(random.Row());
  return rows;
}

namespace {

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string FormatTable(const std::vector<MethodRow>& rows) {
  std::string table =
      "method      races   win %  ±2 SE  mean rank  top 3 %  log-loss  ROI top %  ROI overlay %\n";
  for (const MethodRow& row : rows) {
    char line[160];
    std::snprintf(line, sizeof line, "%-10s %6d  %6.2f  %5.2f  %9.3f  %7.2f  %8s  %9.2f  %s\n",
                  row.name.c_str(), row.races, row.win_pct, row.win_pct_2se, row.mean_rank,
                  row.top3_pct, row.logloss ? Format("%.4f", *row.logloss).c_str() : "-",
                  row.roi_top,
                  row.roi_overlay ? (Format("%.2f", *row.roi_overlay) + " (" +
                                     std::to_string(row.overlay_bets) + " bets)")
                                        .c_str()
                                  : "-");
    table += line;
  }
  return table;
}

std::string FormatCsv(const std::vector<MethodRow>& rows) {
  std::string csv = "method,races,win_pct,mean_rank,top3_pct,logloss,roi_top,roi_overlay\n";
  for (const MethodRow& row : rows) {
    csv += row.name + "," + std::to_string(row.races) + "," + Format("%.4f", row.win_pct) + "," +
           Format("%.4f", row.mean_rank) + "," + Format("%.4f", row.top3_pct) + "," +
           (row.logloss ? Format("%.6f", *row.logloss) : "") + "," + Format("%.4f", row.roi_top) +
           "," + (row.roi_overlay ? Format("%.4f", *row.roi_overlay) : "") + "\n";
  }
  return csv;
}

}  // namespace furlex

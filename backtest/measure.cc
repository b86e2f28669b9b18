/*
 * Scores each way of picking winners over prepared races and formats the results. Measure walks
 * the races that Counts admits and builds one score vector per method for each: forecast chances
 * under the given and the default factor values, each scaled element, and negated market odds. It
 * feeds each vector to that method's Tally, while AddRandom adds a random pick's exact expected
 * figures. Tally keeps running sums and two betting books, and Row turns them into per-race means.
 * FormatTable and FormatCsv render the rows in the order Measure returns them.
 */
#include "backtest/measure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "backtest/typed_race.h"
#include "forecast/model.h"

namespace furlex {
namespace {

// A race counts only with at least two runners and some winner share, so a one-runner race or a
// race with no winner is left out of every method.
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
  // method has them, for the log-loss; `overlays`, where it has them, the
  // runners it would bet as overlays; `pickable`, where not every runner
  // may be picked, those that may.
  void Add(const PreparedRace& race, const std::vector<double>& score,
           const std::vector<double>* chances, const std::vector<bool>* overlays,
           const std::vector<bool>* pickable = nullptr) {
    const std::size_t n = score.size();
    const auto may_pick = [pickable](std::size_t i) {
      return pickable == nullptr || (*pickable)[i];
    };
    // The pick is the highest score among the pickable runners; when k of them are level, each
    // takes 1 / k of the pick and of the stake.
    double top = -HUGE_VAL;
    for (std::size_t i = 0; i < n; ++i) {
      if (may_pick(i)) top = std::max(top, score[i]);
    }
    double at_top = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (may_pick(i) && score[i] == top) at_top += 1;
    }
    double picked = 0;
    double rank = 0;
    double top3 = 0;
    double logloss = 0;
    // Only winners contribute, each weighted by its share, so each of a dead heat's two winners
    // counts half.
    for (std::size_t w = 0; w < n; ++w) {
      const double share = race.winner_share[w];
      if (share == 0) continue;
      double better = 0;
      double level = 0;  // itself included
      for (std::size_t i = 0; i < n; ++i) {
        if (score[i] > score[w]) better += 1;
        if (score[i] == score[w]) level += 1;
      }
      if (may_pick(w) && score[w] == top) picked += share / at_top;
      // Level runners share the places better + 1 to better + level, whose mean is better + (level
      // + 1) / 2. Three level with none better rank 2.
      rank += share * (better + (level + 1) / 2);
      // This is the part of those shared places that lies within the top three: one better and
      // three level gives clamp(2, 0, 3) / 3 = 2 / 3.
      top3 += share * std::clamp(3 - better, 0.0, level) / level;
      // The floor keeps the log finite where a winner was given a chance of 0.
      if (chances != nullptr) logloss -= share * std::log(std::max((*chances)[w], 1e-300));
    }
    AddRace(picked, rank, top3);
    if (chances != nullptr) logloss_ += logloss;
    for (std::size_t i = 0; i < n; ++i) {
      // Stakes 1 in all per race, split over the tied top picks; a pick without final odds is not
      // staked.
      if (may_pick(i) && score[i] == top) Bet(&top_, 1 / at_top, race, i);
    }
    if (overlays != nullptr) {
      has_overlays_ = true;
      for (std::size_t i = 0; i < n; ++i) {
        // One unit goes on each overlay; overlay_bets counts only the bets actually staked.
        if ((*overlays)[i] && Bet(&overlays_, 1, race, i)) ++row_.overlay_bets;
      }
    }
    has_logloss_ = chances != nullptr;
  }

  // The typed horses of one race: their chance together, and their share
  // of its winners.
  void AddTyped(double chance, double won) {
    has_typed_ = true;
    typed_chance_ += chance;
    typed_won_ += won;
  }

  // A random pick's expected figures over a field of n.
  void AddRandom(const PreparedRace& race) {
    const double n = static_cast<double>(race.field.size());
    // A uniform pick over n has a chance of 1 / n, a mean rank of (n + 1) / 2 and a top-three
    // chance of min(3, n) / n. The log-loss of 1 / n is ln n.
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
      // This is the sample variance of the per-race picked fractions: for races of 1 and 1/3 it is
      // (10/9 − 2 · 4/9) / 1 = 2/9. The max absorbs a small negative left by rounding.
      const double variance = (picked_squares_ - races * mean * mean) / (races - 1);
      // Two standard errors in per cent: 200 · sqrt(2/9 / 2) = 200 / 3. With a single race the
      // branch is skipped and the value stays 0.
      row.win_pct_2se = 200 * std::sqrt(std::max(variance, 0.0) / races);
    }
    row.mean_rank = rank_ / races;
    row.top3_pct = 100 * top3_ / races;
    if (has_logloss_) row.logloss = logloss_ / races;
    row.roi_top = Return(top_);
    if (has_overlays_) row.roi_overlay = Return(overlays_);
    if (has_typed_) {
      row.typed_chance_pct = 100 * typed_chance_ / races;
      row.typed_win_pct = 100 * typed_won_ / races;
    }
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

  // A bet is made only where the final odds are known; whether it was.
  static bool Bet(Book* book, double stake, const PreparedRace& race, std::size_t i) {
    // The negated test also refuses NaN odds. The return scales by winner_share, so a dead-heat
    // winner at 3 with share 0.5 returns 1.5 per unit.
    if (!(race.win_odds[i] > 0)) return false;
    book->staked += stake;
    book->returned += stake * race.winner_share[i] * race.win_odds[i];
    return true;
  }

  static std::optional<double> Return(const Book& book) {
    if (!(book.staked > 0)) return std::nullopt;
    return 100 * (book.returned - book.staked) / book.staked;
  }

  MethodRow row_;
  double picked_ = 0;
  double picked_squares_ = 0;
  double rank_ = 0;
  double top3_ = 0;
  double logloss_ = 0;
  bool has_logloss_ = false;
  bool has_overlays_ = false;
  bool has_typed_ = false;
  double typed_chance_ = 0;
  double typed_won_ = 0;
  Book top_;
  Book overlays_;
};

// One method of the forecast over one race: each runner's chance (an
// other's is 1 / m of the others' chance) and the overlays.
struct PricedRace {
  std::vector<double> chances;
  std::vector<bool> overlays;
  std::vector<bool> typed;
  double typed_chance = 0;
  double typed_won = 0;
};

// TypeRace splits the field into typed runners and others. ForecastRace prices the typed ones, and
// each runner not typed gets an even part of others_chance. typed_won adds up the winner shares of
// the typed runners, so it is 1 when one of them won outright.
PricedRace PriceRace(const PreparedRace& race, const FactorValues& values, int typed) {
  const TypedRace priced = TypeRace(race, typed);
  const RaceForecast forecast = ForecastRace(priced.field, values);
  const std::size_t n = race.field.size();
  PricedRace result;
  result.chances.assign(n, 0.0);
  result.overlays.assign(n, false);
  result.typed = priced.is_typed;
  for (std::size_t i = 0; i < n; ++i) {
    if (!priced.is_typed[i] && forecast.others > 0) {
      result.chances[i] = forecast.others_chance / forecast.others;
    }
  }
  for (std::size_t k = 0; k < priced.typed.size(); ++k) {
    const std::size_t i = priced.typed[k];
    result.chances[i] = forecast.typed[k].chance;
    result.overlays[i] = forecast.typed[k].overlay;
    result.typed_chance += forecast.typed[k].chance;
    result.typed_won += race.winner_share[i];
  }
  return result;
}

// Whether every runner of `race` has its final odds.
bool HasFinalOdds(const PreparedRace& race) {
  return std::all_of(race.win_odds.begin(), race.win_odds.end(),
                     [](float odds) { return odds > 0; });
}

std::string Lower(std::string text) {
  // The unsigned char cast keeps tolower defined for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

double MeanMarketSum(const std::vector<PreparedRace>& races) {
  double sum = 0;
  int counted = 0;
  for (const PreparedRace& race : races) {
    if (!Counts(race) || !HasFinalOdds(race)) continue;
    // The sum is taken before any normalising: odds of 1.5 and 4 add 0.667 + 0.25 = 0.917.
    for (float odds : race.win_odds) sum += 1 / static_cast<double>(odds);
    ++counted;
  }
  return counted > 0 ? sum / counted : 0;
}

std::vector<MethodRow> Measure(const std::vector<PreparedRace>& races, const FactorValues& values,
                               const FactorValues& defaults, int typed) {
  Tally forecast("forecast");
  Tally by_defaults("defaults");
  std::vector<Tally> factors;
  for (int f = 0; f < kElementFactorCount; ++f) factors.emplace_back(Lower(kFactorInfo[f].name));
  Tally favourite("favourite");
  Tally random("random");
  for (const PreparedRace& race : races) {
    if (!Counts(race)) continue;
    const PricedRace priced = PriceRace(race, values, typed);
    // The pick is limited to typed horses only when there are some; the rank, the top three and
    // the log-loss still cover the whole field.
    const std::vector<bool>* pickable = typed > 0 ? &priced.typed : nullptr;
    forecast.Add(race, priced.chances, &priced.chances, &priced.overlays, pickable);
    if (typed > 0) forecast.AddTyped(priced.typed_chance, priced.typed_won);
    const PricedRace by_default = PriceRace(race, defaults, typed);
    by_defaults.Add(race, by_default.chances, &by_default.chances, &by_default.overlays, pickable);
    // Each element alone ranks by its scaled value with no chances and no overlays, so its
    // log-loss and overlay return stay empty.
    const std::vector<ScaledFactors> scaled = ScaleField(race.field);
    for (int f = 0; f < kElementFactorCount; ++f) {
      std::vector<double> score;
      for (const ScaledFactors& runner : scaled) score.push_back(runner[f]);
      factors[f].Add(race, score, nullptr, nullptr);
    }
    // The market: the final odds where the history gives them all, else
    // the odds on offer, as decimal odds.
    const bool final_odds = HasFinalOdds(race);
    std::vector<double> shortest;
    std::vector<double> market;
    double market_sum = 0;
    for (std::size_t i = 0; i < race.field.size(); ++i) {
      // Odds on offer are odds to one, so adding 1 makes them decimal, like the final odds.
      const double odds = final_odds ? race.win_odds[i] : race.field[i].odds + 1.0;
      const bool known = final_odds || race.field[i].odds > 0;
      // The odds are negated so that the shortest scores highest; a runner with no known odds
      // falls below every known one.
      shortest.push_back(known ? -odds : -HUGE_VAL);
      market.push_back(known ? 1 / odds : 0);
      market_sum += market.back();
    }
    if (market_sum > 0) {
      // The chances are scaled to add up to 1: odds of 1.5 and 4 give 0.727 and 0.273.
      for (double& p : market) p /= market_sum;
    }
    favourite.Add(race, shortest, market_sum > 0 ? &market : nullptr, nullptr);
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
    // The Format temporaries live until the full expression ends, so their c_str pointers stay
    // valid through snprintf. An absent optional prints as -.
    std::snprintf(line, sizeof line, "%-10s %6d  %6.2f  %5.2f  %9.3f  %7.2f  %8s  %9s  %s\n",
                  row.name.c_str(), row.races, row.win_pct, row.win_pct_2se, row.mean_rank,
                  row.top3_pct, row.logloss ? Format("%.4f", *row.logloss).c_str() : "-",
                  row.roi_top ? Format("%.2f", *row.roi_top).c_str() : "-",
                  row.roi_overlay ? (Format("%.2f", *row.roi_overlay) + " (" +
                                     std::to_string(row.overlay_bets) + " bets)")
                                        .c_str()
                                  : "-");
    table += line;
  }
  for (const MethodRow& row : rows) {
    // Only the forecast row is given typed figures, and only when the measure was run with typed
    // horses.
    if (!row.typed_chance_pct) continue;
    table += "typed horses (" + row.name + "): their chance together " +
             Format("%.2f", *row.typed_chance_pct) + " %, won " +
             Format("%.2f", *row.typed_win_pct) + " % of the races\n";
  }
  return table;
}

std::string FormatCsv(const std::vector<MethodRow>& rows, bool typed) {
  // The CSV leaves out win_pct_2se and overlay_bets, which only the table shows.
  std::string csv = "method,races,win_pct,mean_rank,top3_pct,logloss,roi_top,roi_overlay";
  csv += typed ? ",typed_chance_pct,typed_win_pct\n" : "\n";
  const auto optional = [](const std::optional<double>& value) {
    return value ? Format("%.4f", *value) : std::string();
  };
  for (const MethodRow& row : rows) {
    // An absent optional becomes an empty field; the log-loss gets six decimals and the other
    // values four.
    csv += row.name + "," + std::to_string(row.races) + "," + Format("%.4f", row.win_pct) + "," +
           Format("%.4f", row.mean_rank) + "," + Format("%.4f", row.top3_pct) + "," +
           (row.logloss ? Format("%.6f", *row.logloss) : "") + "," + optional(row.roi_top) + "," +
           optional(row.roi_overlay);
    if (typed) csv += "," + optional(row.typed_chance_pct) + "," + optional(row.typed_win_pct);
    csv += "\n";
  }
  return csv;
}

}  // namespace furlex

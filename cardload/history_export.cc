/*
 * Builds race-history CSV text from the past races on cards. The constructor writes the header
 * row; Add walks every race, horse and past race that was run, and AddRow turns each into a row or
 * counts it as passed over. `written_` holds horse, date, track and race number across every Add
 * call, so a race met again for the same horse adds nothing.
 */
#include "cardload/history_export.h"

#include <cmath>
#include <vector>

#include "backtest/history_columns.h"
#include "cardload/horse_answers.h"
#include "cardload/horse_elements.h"

namespace furlex {
namespace {

constexpr double kMetresPerYard = 0.9144;
constexpr double kSecondsPerLength = 0.2;

// Inner quotes are doubled: A "B" becomes "A ""B""".
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Number(double value) {
  return DecimalText(value, 2);
}

std::string Lengths(std::optional<double> lengths) {
  return Number(lengths.value_or(0));
}

// Only digits count, so a letter such as "P" or an empty field means the horse did not finish.
bool IsWhole(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string JoinRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    row += fields[i];
  }
  return row + "\r\n";
}

}  // namespace

// The header stops at kClassRating, inclusive.
HistoryExport::HistoryExport() {
  // The columns it fills: every one a reader needs, the speed figure and the
  // class rating.
  text_ = JoinRow(std::vector<std::string>(
      std::begin(kHistoryColumnNames),
      std::begin(kHistoryColumnNames) + static_cast<int>(HistoryColumn::kClassRating) + 1));
}

void HistoryExport::Add(const Card& card) {
  for (const CardRace& race : card.races) {
    for (const CardHorse& horse : race.horses) {
      for (const CardPastRace& past : horse.past) {
        if (past.ran()) AddRow(horse, past);
      }
    }
  }
}

void HistoryExport::AddRow(const CardHorse& horse, const CardPastRace& race) {
  const bool finished = IsWhole(race.finish_position);
  // A non-finisher needs its entrants, because its place column prints them instead of a position.
  if (race.track.empty() || !race.race_number || !race.distance_yards || !race.post_position ||
      !race.weight || !race.winner_seconds || (!finished && !race.entrants)) {
    // Returns before `written_` is touched, so the same incomplete race is counted again each time
    // it is met.
    ++passed_over_;
    return;
  }
  const int race_number = static_cast<int>(*race.race_number);
  // A duplicate returns with neither count raised.
  if (!written_.emplace(horse.name, race.date, race.track, race_number).second) return;
  // The date must be YYYYMMDD: "20251119" becomes "2025-11-19".
  const std::string date =
      race.date.substr(0, 4) + "-" + race.date.substr(4, 2) + "-" + race.date.substr(6, 2);
  const std::optional<int> class_rating = ClassRatingOf(race.race_class);
  const double finish_lengths = race.lengths_finish.value_or(0);
  // With 1760 yards, distance_m is round(1609.34) = 1609. A finish of 0.5 lengths behind a
  // winner's 97.23 s gives time_s 97.23 + 0.1 = 97.33. Final odds of 3.4 give win_odds 4.4.
  text_ += JoinRow({
      Quoted(race.track + "-" + race.date + "-" + std::to_string(race_number)),
      date,
      std::to_string(race_number),
      Quoted(race.track + " " + race.surface),
      Number(std::round(*race.distance_yards * kMetresPerYard)),
      Quoted(race.race_class),
      Quoted(horse.name),
      Number(*race.post_position),
      Number(*race.weight),
      finished ? race.finish_position : Number(*race.entrants),
      Lengths(race.lengths_first_call),
      Lengths(race.lengths_second_call),
      Lengths(race.lengths_stretch),
      finished ? Number(finish_lengths) : "DNF",
      Number(*race.winner_seconds),
      finished ? Number(*race.winner_seconds + finish_lengths * kSecondsPerLength) : "",
      race.final_odds ? Number(*race.final_odds + 1) : "",
      Quoted(race.jockey),
      race.speed_figure ? Number(*race.speed_figure) : "",
      class_rating ? std::to_string(*class_rating) : "",
  });
  ++rows_;
}

}  // namespace furlex

// The card: the races of a past-performance file, each with its horses and
// their past races, read from the fields FURLEX uses (field numbers from 1,
// as the layout gives them). Every field read that must hold a number is
// checked as the card is read: a text there, or an empty field where the
// card cannot do without one, is a CardError naming the file, the line and
// the field. Empty past-race fields are not known (std::nullopt).
#ifndef FURLEX_CARDLOAD_CARD_H_
#define FURLEX_CARDLOAD_CARD_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardload/card_reader.h"

namespace furlex {

inline constexpr int kPastRacesOnCard = 10;

// One past race of a horse, k = 1 the last one.
struct CardPastRace {
  std::string date;  // YYYYMMDD; empty: the horse has no such race
  std::string track;
  std::optional<double> race_number;
  std::string condition;
  std::optional<double> distance_yards;  // the absolute value
  std::string surface;
  std::optional<double> entrants;
  std::optional<double> post_position;
  std::optional<double> weight;
  std::optional<double> final_odds;  // odds to one
  std::string race_class;            // as printed
  std::string finish_position;       // as printed: a number, or a letter
  // Lengths behind the leader at the 1st and 2nd calls and in the stretch,
  // behind the winner at the finish; empty (the horse led) is not known.
  std::optional<double> lengths_first_call;
  std::optional<double> lengths_second_call;
  std::optional<double> lengths_stretch;
  std::optional<double> lengths_finish;
  std::optional<double> speed_figure;
  std::optional<double> winner_seconds;
  std::string jockey;

  bool ran() const { return !date.empty(); }
};

struct CardHorse {
  int line = 0;         // its line in the file
  std::string program;  // as printed: "1", "1A"
  std::string name;
  std::optional<double> morning_line;  // odds to one
  std::optional<double> weight_today;
  std::optional<double> meet_starts;  // the jockey's at this meet
  std::optional<double> meet_wins;
  std::optional<double> lifetime_wins;
  std::optional<double> lifetime_seconds;
  std::optional<double> lifetime_thirds;
  std::array<CardPastRace, kPastRacesOnCard> past;  // index 0 is k = 1
};

struct CardRace {
  int number = 0;
  std::string track;
  std::string date;           // YYYYMMDD
  double distance_yards = 0;  // negative: "about" that distance
  std::string surface;
  std::string race_class;         // as printed
  std::vector<CardHorse> horses;  // in file order
};

struct Card {
  std::string file_name;
  std::vector<CardRace> races;  // in the order of their first lines
};

// The card of the file `file_name` whose bytes are `bytes`.
Card ReadCard(const std::string& file_name, std::string_view bytes);

// The race numbered `number`, or nullptr.
const CardRace* FindRace(const Card& card, int number);
// The horse of program number `program` (as printed, letters compared
// without regard to case), or nullptr.
const CardHorse* FindHorse(const CardRace& race, std::string_view program);

// The surface as a word: "dirt", "turf", "inner dirt", "inner turf",
// "all weather", or the code itself.
std::string SurfaceName(std::string_view code);

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_CARD_H_

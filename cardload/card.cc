/*
 * Builds a Card from past-performance bytes: each split line is one horse, read through a
 * FieldReader at fixed field numbers and filed under the race its race number names. A race is
 * created from the first line carrying its number, and that line also supplies its track, date,
 * distance, surface and class; later lines only add horses. Each horse carries ten past races,
 * read from blocks of fields in which past race k sits k - 1 fields after the block's start. Any
 * malformed field stops the whole read with the reader's CardError.
 */
#include "cardload/card.h"

#include <cctype>
#include <cmath>

namespace furlex {
namespace {

// Field numbers of today's race and the horse.
constexpr int kTrack = 1;
constexpr int kDate = 2;
constexpr int kRaceNumber = 3;
constexpr int kDistance = 6;
constexpr int kSurface = 7;
constexpr int kRaceClass = 11;
constexpr int kMeetStarts = 35;
constexpr int kMeetWins = 36;
constexpr int kProgram = 43;
constexpr int kMorningLine = 44;
constexpr int kName = 45;
constexpr int kWeightToday = 51;
constexpr int kLifetimeWins = 98;
constexpr int kLifetimeSeconds = 99;
constexpr int kLifetimeThirds = 100;

// Where each block of past-race fields starts: past race k is field
// block + k - 1.
constexpr int kPastDate = 256;
constexpr int kPastTrack = 276;
constexpr int kPastRaceNumber = 296;
constexpr int kPastCondition = 306;
constexpr int kPastDistance = 316;
constexpr int kPastSurface = 326;
constexpr int kPastEntrants = 346;
constexpr int kPastPost = 356;
constexpr int kPastWeight = 506;
constexpr int kPastOdds = 516;
constexpr int kPastClass = 536;
constexpr int kPastFinishPosition = 616;
constexpr int kPastFirstCallLengths = 666;
constexpr int kPastSecondCallLengths = 686;
constexpr int kPastStretchLengths = 726;
constexpr int kPastFinishLengths = 746;
constexpr int kPastSpeedFigure = 846;
constexpr int kPastWinnerTime = 1036;
constexpr int kPastJockey = 1066;

// True only for exactly eight ASCII digits; it checks the YYYYMMDD shape, not whether the month or
// day exist.
bool IsDate(std::string_view text) {
  if (text.size() != 8) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Drops the sign that a printed distance may carry, while an empty field stays nullopt rather than
// becoming zero.
std::optional<double> Absolute(std::optional<double> value) {
  if (value) return std::fabs(*value);
  return value;
}

// Past race k (1 to 10) sits at field block + k - 1, so for k = 3 the date is field 258 and the
// track is field 278. Only the date is checked for its shape; other texts are kept as printed, and
// number fields fail on non-numbers but may be empty.
CardPastRace ReadPastRace(const FieldReader& fields, int k) {
  const int at = k - 1;
  CardPastRace race;
  race.date = fields.Text(kPastDate + at);
  // An empty date is allowed because it marks a past race the horse does not have, and ran()
  // reports false for it.
  if (!race.date.empty() && !IsDate(race.date)) {
    fields.Fail(kPastDate + at, "date of a past race", QuotedField(race.date) + " is not YYYYMMDD");
  }
  race.track = fields.Text(kPastTrack + at);
  race.race_number = fields.Number(kPastRaceNumber + at, "race number of a past race");
  race.condition = fields.Text(kPastCondition + at);
  race.distance_yards = Absolute(fields.Number(kPastDistance + at, "distance of a past race"));
  race.surface = fields.Text(kPastSurface + at);
  race.entrants = fields.Number(kPastEntrants + at, "entrants of a past race");
  race.post_position = fields.Number(kPastPost + at, "post position of a past race");
  race.weight = fields.Number(kPastWeight + at, "weight of a past race");
  race.final_odds = fields.Number(kPastOdds + at, "final odds of a past race");
  race.race_class = fields.Text(kPastClass + at);
  race.finish_position = fields.Text(kPastFinishPosition + at);
  race.lengths_first_call = fields.Number(kPastFirstCallLengths + at, "lengths at the 1st call");
  race.lengths_second_call = fields.Number(kPastSecondCallLengths + at, "lengths at the 2nd call");
  race.lengths_stretch = fields.Number(kPastStretchLengths + at, "lengths in the stretch");
  race.lengths_finish = fields.Number(kPastFinishLengths + at, "lengths at the finish");
  race.speed_figure = fields.Number(kPastSpeedFigure + at, "speed figure of a past race");
  race.winner_seconds = fields.Number(kPastWinnerTime + at, "winner's time of a past race");
  race.jockey = fields.Text(kPastJockey + at);
  return race;
}

// Program number and name are required, while every other horse field may be empty.
CardHorse ReadHorse(const FieldReader& fields, int line) {
  CardHorse horse;
  horse.line = line;
  horse.program = fields.RequiredText(kProgram, "program number");
  horse.name = fields.RequiredText(kName, "horse's name");
  horse.morning_line = fields.Number(kMorningLine, "morning line");
  horse.weight_today = fields.Number(kWeightToday, "weight today");
  horse.meet_starts = fields.Number(kMeetStarts, "jockey's starts at the meet");
  horse.meet_wins = fields.Number(kMeetWins, "jockey's wins at the meet");
  horse.lifetime_wins = fields.Number(kLifetimeWins, "lifetime wins");
  horse.lifetime_seconds = fields.Number(kLifetimeSeconds, "lifetime seconds");
  horse.lifetime_thirds = fields.Number(kLifetimeThirds, "lifetime thirds");
  for (int k = 1; k <= kPastRacesOnCard; ++k) horse.past[k - 1] = ReadPastRace(fields, k);
  return horse;
}

// Compares program numbers byte by byte without regard to case, so "1a" and "1A" name the same
// horse; the lengths must match first.
bool SameProgram(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

Card ReadCard(const std::string& file_name, std::string_view bytes) {
  Card card;
  card.file_name = file_name;
  for (const CardLine& line : SplitCardLines(file_name, bytes)) {
    const FieldReader fields(file_name, line);
    const double number = fields.RequiredNumber(kRaceNumber, "race number");
    // The race number must be a whole number from 1 to 99, so 3.5 or 0 stops the read even though
    // Number accepted it as a decimal.
    if (number < 1 || number != std::floor(number) || number > 99) {
      fields.Fail(kRaceNumber, "race number",
                  QuotedField(fields.Text(kRaceNumber)) + " is not a race number");
    }
    const std::string date = fields.RequiredText(kDate, "race date");
    if (!IsDate(date)) fields.Fail(kDate, "race date", QuotedField(date) + " is not YYYYMMDD");
    const double distance = fields.RequiredNumber(kDistance, "distance");
    // Searches the races read so far, so the lines of one race need not be adjacent, and each new
    // race is appended in the order of its first line.
    CardRace* race = nullptr;
    for (CardRace& known : card.races) {
      if (known.number == static_cast<int>(number)) race = &known;
    }
    if (race == nullptr) {
      CardRace& added = card.races.emplace_back();
      added.number = static_cast<int>(number);
      added.track = fields.Text(kTrack);
      added.date = date;
      added.distance_yards = distance;
      added.surface = fields.Text(kSurface);
      added.race_class = fields.Text(kRaceClass);
      race = &added;
    }
    const CardHorse horse = ReadHorse(fields, line.number);
    // A program number repeated within one race, compared without case, fails on its second line;
    // the same number in different races is fine.
    if (FindHorse(*race, horse.program) != nullptr) {
      fields.Fail(kProgram, "program number",
                  QuotedField(horse.program) + " twice in race " + std::to_string(race->number));
    }
    race->horses.push_back(horse);
  }
  return card;
}

const CardRace* FindRace(const Card& card, int number) {
  for (const CardRace& race : card.races) {
    if (race.number == number) return &race;
  }
  return nullptr;
}

const CardHorse* FindHorse(const CardRace& race, std::string_view program) {
  for (const CardHorse& horse : race.horses) {
    if (SameProgram(horse.program, program)) return &horse;
  }
  return nullptr;
}

// Unknown codes come back unchanged, so an unrecognised surface still shows its code.
std::string SurfaceName(std::string_view code) {
  if (code == "D") return "dirt";
  if (code == "T") return "turf";
  if (code == "d") return "inner dirt";
  if (code == "t") return "inner turf";
  if (code == "A") return "all weather";
  return std::string(code);
}

}  // namespace furlex

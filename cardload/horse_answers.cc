/*
 * Turns a horse's card line into the answer texts the rating program expects. AnswersOf checks
 * today's weight, builds the last race's four answers through RaceAnswersOf, derives the calls
 * through CallAnswer, then tries races 2 and 3 through EarlierAnswersOf. Each text is checked
 * against its AnswerRule, and the first failure stops the work with its reason in a why_not
 * string. A failure in races 2 or 3 does not void the horse: it goes into earlier_missing and
 * `earlier` stays empty.
 */
#include "cardload/horse_answers.h"

#include <cmath>
#include <cstdio>

#include "cardload/engine.h"
#include "console/number_text.h"

namespace furlex {
namespace {

constexpr double kYardsPerFurlong = 220;
constexpr float kMostCallLengths = 50;
// A winner's time from here on is given in whole minutes.
constexpr double kMostSeconds = 6000;

// k must be 1, 2 or 3.
const char* RaceLabel(int k) {
  static constexpr const char* kLabels[] = {"last race", "race 2", "race 3"};
  return kLabels[k - 1];
}

// Whether the rating program takes `text` under `rule`; if not, the reason
// joins *why_not.
bool Takes(AnswerRule rule, const std::string& text, const std::string& what,
           std::string* why_not) {
  // The rule judges the formatted text, so a change in formatting can change what is refused.
  if (ApplyRule(rule, text)) return true;
  *why_not = what + " " + text + " is refused";
  return false;
}

// A present field as its answer, or the reason it is missing.
bool Present(const std::optional<double>& value, const std::string& what, std::string* why_not) {
  if (value) return true;
  *why_not = what + " missing";
  return false;
}

std::optional<RaceAnswers> RaceAnswersOf(const CardPastRace& race, int k, std::string* why_not) {
  const std::string label = RaceLabel(k);
  if (!race.ran()) {
    *why_not = k == 1 ? "no past race" : "no " + label;
    return std::nullopt;
  }
  // Presence is checked in the order time, post, distance, weight, and only the first gap is
  // reported; the rules below follow the same order.
  if (!Present(race.winner_seconds, label + ": time", why_not) ||
      !Present(race.post_position, label + ": post", why_not) ||
      !Present(race.distance_yards, label + ": distance", why_not) ||
      !Present(race.weight, label + ": weight", why_not)) {
    return std::nullopt;
  }
  RaceAnswers answers;
  answers.winner_speed = TimeFormAnswer(*race.winner_seconds);
  answers.post_position = DecimalText(*race.post_position, 2);
  answers.distance = FurlongsAnswer(*race.distance_yards);
  answers.weight = DecimalText(*race.weight, 2);
  if (!Takes(AnswerRule::kTime, answers.winner_speed, label + ": time", why_not) ||
      !Takes(AnswerRule::kPost, answers.post_position, label + ": post", why_not) ||
      !Takes(AnswerRule::kDistance, answers.distance, label + ": distance", why_not) ||
      !Takes(AnswerRule::kWeight, answers.weight, label + ": weight", why_not)) {
    return std::nullopt;
  }
  return answers;
}

std::string LengthsAnswer(std::optional<double> lengths) {
  return DecimalText(lengths.value_or(0), 2);
}

std::optional<EarlierRaceAnswers> EarlierAnswersOf(const CardPastRace& race, int k,
                                                   std::string* why_not) {
  std::optional<RaceAnswers> answers = RaceAnswersOf(race, k, why_not);
  if (!answers) return std::nullopt;
  EarlierRaceAnswers earlier;
  earlier.lengths_behind_winner = LengthsAnswer(race.lengths_finish);
  earlier.lengths_behind_leader_in_stretch = LengthsAnswer(race.lengths_stretch);
  earlier.race = *answers;
  const std::string label = RaceLabel(k);
  // The lengths are judged only after the race's four answers have passed.
  if (!Takes(AnswerRule::kLengths, earlier.lengths_behind_winner, label + ": lengths", why_not) ||
      !Takes(AnswerRule::kLengths, earlier.lengths_behind_leader_in_stretch, label + ": lengths",
             why_not)) {
    return std::nullopt;
  }
  return earlier;
}

}  // namespace

// Zeros are trimmed only when a point was printed. For -0.001 to 2 places, "-0.00" trims to "-0",
// which becomes "0".
std::string DecimalText(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string result = text;
  if (result.find('.') != std::string::npos) {
    while (result.back() == '0') result.pop_back();
    if (result.back() == '.') result.pop_back();
  }
  if (result == "-0") result = "0";
  return result;
}

std::string FurlongsAnswer(double yards) {
  char text[64];
  // Yards are taken as magnitude: -1320 gives "6.00".
  std::snprintf(text, sizeof text, "%.2f", std::fabs(yards) / kYardsPerFurlong);
  return text;
}

std::string TimeFormAnswer(double seconds) {
  // No time at all, or one no race takes: said so plainly for the rule to
  // refuse, not wrapped round by the whole-number arithmetic below.
  if (!(seconds > 0)) return "0";
  // 6000 s is 100 minutes; 6100 s gives floor(101.67), printed "101".
  if (seconds >= kMostSeconds) return DecimalText(std::floor(seconds / 60), 0);
  // Whole hundredths split into minutes and remaining hundredths: 97.23 s is 9723, giving
  // "1.3723"; 5.5 s is 550, padded to "0.0550".
  const long hundredths = std::lround(seconds * 100);
  char text[64];
  std::snprintf(text, sizeof text, "%ld.%04ld", hundredths / 6000, hundredths % 6000);
  return text;
}

// 0.4 gives "0", 0.5 gives "1", 1.5 gives "1.5", and 60 is capped to "50".
std::string CallAnswer(std::optional<double> lengths) {
  const double value = lengths.value_or(0);
  if (value < 0.5) return "0";
  if (value <= 1) return "1";
  if (value > kMostCallLengths) return DecimalText(kMostCallLengths, 0);
  return DecimalText(value, 2);
}

std::optional<std::string> TodaysDistanceAnswer(const CardRace& race, std::string* why_not) {
  std::string answer = FurlongsAnswer(race.distance_yards);
  if (ApplyRule(AnswerRule::kTodaysDistance, answer)) return answer;
  // The reason quotes the rule's own limits, so it follows any change to them.
  const AnswerRange& range = RangeOf(AnswerRule::kTodaysDistance);
  *why_not = "today's distance " + answer + " furlongs is not " + NumberToText(range.least) +
             " to " + NumberToText(range.most);
  return std::nullopt;
}

HorseAnswers AnswersOf(const CardHorse& horse) {
  HorseAnswers result;
  PastperfAnswers answers;
  // Today's weight is checked before any past race, so its reason takes precedence.
  if (!horse.weight_today) {
    result.why_not = "weight today missing";
    return result;
  }
  answers.weight_today = DecimalText(*horse.weight_today, 2);
  if (!Takes(AnswerRule::kWeight, answers.weight_today, "weight today", &result.why_not)) {
    return result;
  }
  // Reads past[0] to past[2], so `past` must hold at least three entries.
  const CardPastRace& last = horse.past[0];
  const std::optional<RaceAnswers> last_race = RaceAnswersOf(last, 1, &result.why_not);
  if (!last_race) return result;
  answers.last_race = *last_race;
  // The first call is always "0"; the file's calls fill the remaining four places.
  answers.calls = {"0", CallAnswer(last.lengths_first_call), CallAnswer(last.lengths_second_call),
                   CallAnswer(last.lengths_stretch), CallAnswer(last.lengths_finish)};
  const std::optional<EarlierRaceAnswers> race2 =
      EarlierAnswersOf(horse.past[1], 2, &result.earlier_missing);
  // Race 3 is tried only if race 2 answered, so earlier_missing names the first race that failed.
  const std::optional<EarlierRaceAnswers> race3 =
      race2 ? EarlierAnswersOf(horse.past[2], 3, &result.earlier_missing) : std::nullopt;
  // `earlier` is set only when both races answered.
  if (race2 && race3) answers.earlier = std::array<EarlierRaceAnswers, 2>{*race2, *race3};
  result.answers = answers;
  return result;
}

}  // namespace furlex

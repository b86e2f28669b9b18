/*
 * Works out a horse's six element answers from its card fields and its last past race, and holds
 * the class rule and the printing of odds. ElementsOf builds each answer text with a small helper
 * and passes it through JudgeAnswer via IfTaken. Any text the element's rule refuses is therefore
 * stored as "" (not known), just as an empty field is.
 */
#include "cardload/horse_elements.h"

#include <cmath>

#include "cardload/horse_answers.h"

namespace furlex {
namespace {

// The largest stake PrintedOdds tries; odds that no stake up to this makes whole print as "".
constexpr int kMostStake = 10;
// The file gives odds to the cent: a stake's whole return may be off by
// half a cent per unit staked.
constexpr double kCentRounding = 0.005;

// substr clamps to the text's length, so a prefix longer than the text just fails the comparison.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size check comes first so the unsigned subtraction cannot wrap round below zero.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// `text` if DARAVIVA's rule for `element` takes it, else "" (not known).
std::string IfTaken(Element element, const std::string& text) {
  return JudgeAnswer(element, text) ? text : "";
}

std::string WholeText(std::optional<double> value) {
  return value ? DecimalText(*value, 2) : "";
}

std::string InTheMoney(const CardHorse& horse) {
  // If any of the three counts is missing, the answer is not known rather than a partial sum.
  if (!horse.lifetime_wins || !horse.lifetime_seconds || !horse.lifetime_thirds) return "";
  return DecimalText(*horse.lifetime_wins + *horse.lifetime_seconds + *horse.lifetime_thirds, 2);
}

std::string JockeyPercentage(const CardHorse& horse) {
  // Zero or negative starts give "" instead of a division by zero. For example, 8 wins in 47
  // starts gives 17.02.
  if (!horse.meet_starts || !horse.meet_wins || *horse.meet_starts <= 0) return "";
  return DecimalText(*horse.meet_wins / *horse.meet_starts * 100, 2);
}

std::string LastFinish(const CardPastRace& last) {
  // Only an all-digit finish is kept; a race not run or an empty finish is not known.
  if (!last.ran() || last.finish_position.empty()) return "";
  for (const char c : last.finish_position) {
    if (c < '0' || c > '9') return "";  // a letter: did not finish normally
  }
  return last.finish_position;
}

}  // namespace

// Leading lower-case marks are stripped first, then trailing spaces, so "fs" strips to nothing and
// gives no rating. The order of tests matters: grade suffixes are checked before any prefix, and
// "MdSpW" and "Moc" before plain "Md", so "fsMdSpWt" rates 2, not 1.
std::optional<int> ClassRatingOf(std::string_view printed_class) {
  while (!printed_class.empty() && printed_class.front() >= 'a' && printed_class.front() <= 'z') {
    printed_class.remove_prefix(1);
  }
  while (!printed_class.empty() && printed_class.back() == ' ') printed_class.remove_suffix(1);
  if (printed_class.empty()) return std::nullopt;
  if (EndsWith(printed_class, "-G1")) return 10;
  if (EndsWith(printed_class, "-G2") || EndsWith(printed_class, "-G3")) return 9;
  if (StartsWith(printed_class, "MdSpW") || StartsWith(printed_class, "Moc")) return 2;
  if (StartsWith(printed_class, "Md")) return 1;
  if (StartsWith(printed_class, "Clm")) return 3;
  if (StartsWith(printed_class, "OC") || StartsWith(printed_class, "Str") ||
      StartsWith(printed_class, "Sta")) {
    return 4;
  }
  if (StartsWith(printed_class, "Alw") || StartsWith(printed_class, "AOC")) return 5;
  // "Handicap" must match exactly; "HandicapX" does not start with "Hcp" and falls through to 7.
  if (StartsWith(printed_class, "Hcp") || printed_class == "Handicap") return 6;
  return 7;
}

// Tries stakes from 1 upward and returns the first whose return lies within half a cent per unit
// of a whole number of at least 1. For 2.5, stake 1 is off by 0.5 and stake 2 gives exactly 5, so
// the result is "5-2". For 3.33, stake 3 gives 9.99, within 0.015 of 10, so the result is "10-3".
std::string PrintedOdds(double odds_to_one) {
  // The negated comparison also sends NaN to "".
  if (!(odds_to_one > 0)) return "";
  for (int stake = 1; stake <= kMostStake; ++stake) {
    const double to_win = odds_to_one * stake;
    const double whole = std::round(to_win);
    // whole >= 1 keeps 0.11 from printing as "0-1". At stake 9, 0.99 is within 0.045 of 1, so the
    // result is "1-9".
    if (whole >= 1 && std::fabs(to_win - whole) <= kCentRounding * stake) {
      return DecimalText(whole, 0) + "-" + std::to_string(stake);
    }
  }
  return "";
}

ElementAnswers ElementsOf(const CardHorse& horse) {
  const CardPastRace& last = horse.past[0];
  ElementAnswers answers;
  // Each answer is stored at the position of its Element value, so the array's order follows the
  // enum.
  auto set = [&answers](Element element, const std::string& text) {
    answers[static_cast<int>(element)] = IfTaken(element, text);
  };
  set(Element::kSpeed, last.ran() ? WholeText(last.speed_figure) : "");
  // A class rating is looked for only when the last race was run.
  const std::optional<int> rating = last.ran() ? ClassRatingOf(last.race_class) : std::nullopt;
  set(Element::kClass, rating ? std::to_string(*rating) : "");
  set(Element::kInMoney, InTheMoney(horse));
  set(Element::kJockey, JockeyPercentage(horse));
  set(Element::kFinish, LastFinish(last));
  set(Element::kOdds, horse.morning_line ? PrintedOdds(*horse.morning_line) : "");
  return answers;
}

}  // namespace furlex

// Horse answers: the answers a horse's line gives to the questions of the
// rating program, as the user would type them from the printed past
// performances, each judged by the answer rule of its question. Pure.
//
//   Today's distance  |field 6| / 220, to two decimals ("8.00")
//   Weight this race  field 51
//   Past race k       Winner Speed: field 1036 in the time form, minutes
//                     and hundredths of seconds (106.30 s is "1.4630");
//                     Post Position 356; Distance |316| / 220 to two
//                     decimals; Weight 506
//   Last race calls   1st "0" (no lengths are given at the start, and the
//                     entry counts it nowhere); 2nd the file's 1st call
//                     (666); 3rd its 2nd call (686); Stretch 726; Finish
//                     746; each through the call rule (CallAnswer)
//   Races 2 and 3     lengths finished behind the winner 746, behind the
//                     leader in the stretch 726
// An empty lengths field (the horse led) is 0.
#ifndef FURLEX_CARDLOAD_HORSE_ANSWERS_H_
#define FURLEX_CARDLOAD_HORSE_ANSWERS_H_

#include <array>
#include <optional>
#include <string>

#include "cardload/card.h"

namespace furlex {

// The four answers of one past race, under their labels.
struct RaceAnswers {
  std::string winner_speed;
  std::string post_position;
  std::string distance;
  std::string weight;
  bool operator==(const RaceAnswers&) const = default;
};

// A 2nd or 3rd race from last: the two lengths, then its four answers.
struct EarlierRaceAnswers {
  std::string lengths_behind_winner;
  std::string lengths_behind_leader_in_stretch;
  RaceAnswers race;
  bool operator==(const EarlierRaceAnswers&) const = default;
};

inline constexpr int kCalls = 5;  // 1st, 2nd, 3rd, stretch, finish

struct PastperfAnswers {
  std::string weight_today;
  RaceAnswers last_race;
  std::array<std::string, kCalls> calls;
  // Nothing when the line lacks them: then only the horse database can
  // stand for them.
  std::optional<std::array<EarlierRaceAnswers, 2>> earlier;
  bool operator==(const PastperfAnswers&) const = default;
};

// What a horse's line gives: its answers, or why it gives none. When the
// earlier races are missing, `earlier_missing` says why.
struct HorseAnswers {
  std::optional<PastperfAnswers> answers;
  std::string why_not;          // when there are no answers
  std::string earlier_missing;  // when answers->earlier is empty
};

HorseAnswers AnswersOf(const CardHorse& horse);

// Today's distance, or nothing (with the reason in *why_not) when the
// rating program would not take it (1 to 13 furlongs).
std::optional<std::string> TodaysDistanceAnswer(const CardRace& race, std::string* why_not);

// The call rule: "0" for no lengths or under 0.5; "1" from 0.5 to 1; the
// lengths as printed up to 50; "50" above.
std::string CallAnswer(std::optional<double> lengths);

// Seconds in the time form: minutes, a point, then seconds and hundredths
// as four digits: 106.30 is "1.4630", 71 is "1.1100", 59.8 is "0.5980".
// No time (0 or less) is "0"; 100 minutes or more, whole minutes ("120").
std::string TimeFormAnswer(double seconds);

// Yards as furlongs to two decimals: 1760 is "8.00", 1650 is "7.50".
std::string FurlongsAnswer(double yards);

// The shortest text of `value` to `decimals` places: 2.5 is "2.5", 3 is
// "3", 12.765 to 2 places is "12.77".
std::string DecimalText(double value, int decimals);

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_HORSE_ANSWERS_H_

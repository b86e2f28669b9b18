// Element rules: the six handicapping elements that DARAVIVA asks for each
// horse of the user's own, how a typed answer is judged, and what value it
// gives in the element's file. Pure: no screen, no file.
//
// An answer is kept as typed (blanks around it dropped); the empty answer
// means "not known" and gives 0, which every chart draws as not rated and
// ODDS holds as no odds.
#ifndef FURLEX_DARAVIVA_ELEMENT_RULES_H_
#define FURLEX_DARAVIVA_ELEMENT_RULES_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace furlex {

// In the order they are asked.
enum class Element {
  kSpeed,    // speed figure of the last race, 0 to 150          -> CHTPACE.DAT
  kClass,    // class rating, 1 (lowest) to 10 (graded stakes)   -> CHTGRADE.DAT
  kInMoney,  // times in the money (1st to 3rd), whole, 0 to 999 -> CHTPURSE.DAT
  kJockey,   // jockey's winning percentage, 0 to 100            -> CHTRIDER.DAT (figure)
  kFinish,   // finishing position in the last race, whole, 1 to 30 -> CHTPRIOR.DAT
  kOdds,     // morning-line odds as printed, 1-9 to 999-1       -> ODDS (odds to one)
};
inline constexpr int kElements = 6;
inline constexpr std::array<Element, kElements> kAllElements = {Element::kSpeed,   Element::kClass,
                                                                Element::kInMoney, Element::kJockey,
                                                                Element::kFinish,  Element::kOdds};

// The longest answer taken; every accepted form is shorter.
inline constexpr std::size_t kMostAnswerCharacters = 9;

// How one element is asked.
struct ElementQuestion {
  const char* question;  // the question on the horse's screen
  const char* guide;     // a line under the question, or nullptr
  const char* refusal;   // shown when an answer is refused
};
const ElementQuestion& QuestionOf(Element element);

// An answer judged: its value for the element's file, or nothing when the
// answer is refused. `answer` is taken with blanks around it dropped; the
// empty answer is "not known", 0.
std::optional<float> JudgeAnswer(Element element, std::string_view answer);

// Morning-line odds as printed, as odds to one: "5-2" and "5/2" give 2.5,
// "3-1" and "3" give 3, "1-1" and "EVEN" give 1. Whole numbers only, each
// side at least 1; from 1-9 to 999-1. Nothing for anything else.
std::optional<float> OddsToOne(std::string_view text);

// The jockey figure of a winning percentage: 1 + floor((30 - pct) / 3)
// below 30 percent, 1 from 30 percent on, at most 8; so 1 is the strongest
// rider and 8 the weakest.
float JockeyFigure(float win_percentage);

// The values of the five preset horses (slots 1 to 5), fixed as their
// ratings are.
float PresetValue(Element element, int slot);

// The runners of a race as typed: a whole number from 2 to kMostRunners,
// or "" or "0" (blanks around it dropped) for not known, which gives 0.
// Nothing for anything else.
inline constexpr int kLeastRunners = 2;
inline constexpr int kMostRunners = 30;
std::optional<int> RunnersInRace(std::string_view answer);

// `text` without the blanks around it.
std::string_view TrimBlanks(std::string_view text);

}  // namespace furlex

#endif  // FURLEX_DARAVIVA_ELEMENT_RULES_H_

// Horse elements: the answers a horse's line gives to DARAVIVA's six
// questions, as the user would type them, and the class rule. Pure.
//
//   Speed figure      the last race's speed figure (field 846)
//   Class rating      the class rule (ClassRatingOf) of the last race's
//                     printed class (536)
//   Times in money    lifetime wins + seconds + thirds (98 + 99 + 100)
//   Jockey            the meet's wins / starts x 100 (36 / 35), to two
//                     decimals; not known with no starts
//   Last finish       616; not known when it is a letter
//   Morning line      field 44 as printed odds: 2.50 is "5-2", 0.80 "4-5"
// An answer that DARAVIVA's rule for it would refuse, or a field that is
// empty, is "" (not known).
#ifndef FURLEX_CARDLOAD_HORSE_ELEMENTS_H_
#define FURLEX_CARDLOAD_HORSE_ELEMENTS_H_

#include <optional>
#include <string>
#include <string_view>

#include "cardload/card.h"
#include "daraviva/elements_file.h"

namespace furlex {

ElementAnswers ElementsOf(const CardHorse& horse);

// The class rule, on a printed class with its leading lower-case letters
// (sex, state and restriction marks) set aside: "...-G1" 10; "...-G2",
// "...-G3" 9; "MdSpW...", "Moc..." 2; other "Md..." 1; "Clm..." 3; "OC...",
// "Str...", "Sta..." 4; "Alw...", "AOC..." 5; "Hcp..." and "Handicap" 6;
// any other (a stakes name) 7. Nothing for an empty class.
std::optional<int> ClassRatingOf(std::string_view printed_class);

// Odds to one as printed odds, the smallest stake from 1 to 10 that makes
// them whole within the file's rounding to cents: 2.5 is "5-2", 0.8 "4-5",
// 5 "5-1", 0.11 "1-9"; "" when none does, or for 0 or less.
std::string PrintedOdds(double odds_to_one);

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_HORSE_ELEMENTS_H_

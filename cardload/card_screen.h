// The screen of CARDLOAD: the races of the card, then the horses of the
// race picked (program number, name, morning line, last speed figure, and
// whether it can be rated, or why not), then the pick of up to five of
// them; the race folder written, the ratings shown, then on to TOOLDESK.
// An answer that cannot be taken is asked again with its reason below it.
//
//   races:   row 1 the file, row 2 the day and track; from row 4 a row a
//            race (number, distance in furlongs, surface, class, horses),
//            in two columns for more than 16 races;
//            row 22 "Race number (Q to quit)?"; row 24 the reason
//   horses:  row 1 the race; from row 3 a row a horse (two columns, "yes"
//            or "no" alone, for more than 17); row 22 the pick,
//            Enter the default (the five shortest morning lines among the
//            horses that can be rated), R back to the races; row 24 the reason
//   ratings: a row a loaded horse, then "HIT ANY KEY TO CONTINUE"
#ifndef FURLEX_CARDLOAD_CARD_SCREEN_H_
#define FURLEX_CARDLOAD_CARD_SCREEN_H_

#include "cardload/card.h"
#include "console/program.h"

namespace furlex {

Ending RunCardScreen(Services& services, const Card& card);

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_CARD_SCREEN_H_

// The change-data menu, the last screen of PASTPERF: go on to DARAVIVA,
// enter one horse again, or enter today's distance and the whole race
// again. Answers other than the listed ones are asked again: the first
// question in place, the choice by starting the menu over.
#ifndef FURLEX_PASTPERF_CHANGE_DATA_MENU_H_
#define FURLEX_PASTPERF_CHANGE_DATA_MENU_H_

#include "console/console.h"
#include "rating/rating.h"

namespace furlex {

struct MenuChoice {
  enum Kind {
    kLeave,          // "N", or option 12: on to DARAVIVA
    kReenterSlot,    // options 1 to 10: enter `slot` again
    kWholeRaceAgain  // option 11: today's distance and every horse again
  };
  Kind kind = kLeave;
  int slot = 0;  // kReenterSlot: 1 to 10
};

// Shows the menu on a cleared screen until the user makes a choice.
// Slots 4 to 10 without a name are listed as not in the race and cannot
// be chosen.
MenuChoice RunChangeDataMenu(Console& console, const HorseSlots& slots);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_CHANGE_DATA_MENU_H_

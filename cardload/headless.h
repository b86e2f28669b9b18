// CARDLOAD without a screen: a race of the card loaded into the race
// folder, one line a horse with its rating on `out`; or the history export.
// Exit statuses: 0 done; 1 after a one-line report on `err` (a broken card,
// a race or a horse not on it, a horse that cannot be rated, an unprepared
// folder, which adds `advice`); nothing is written then.
#ifndef FURLEX_CARDLOAD_HEADLESS_H_
#define FURLEX_CARDLOAD_HEADLESS_H_

#include <ostream>
#include <string>
#include <vector>

#include "cardload/card.h"
#include "cardload/command_line.h"
#include "cardload/race_load.h"
#include "console/race_folder.h"

namespace furlex {

// "CARDLOAD: report" as one line on `err`. A report may quote the card's
// text or an argument, so a byte that is not printable shows as "?", as on
// the screens.
void ReportFault(std::ostream& err, const std::string& report);

// The whole file at `path`; a CardError "cannot read PATH: CAUSE".
std::string ReadWholeFile(const std::string& path);

// The card of the file at `path`.
Card LoadCard(const std::string& path);

// Up to five horses that can be rated, those of the shortest morning lines
// (a horse without one last), in card order.
std::vector<const CardHorse*> DefaultPick(const CardRace& race,
                                          const std::vector<Rateability>& judged);

// The horses of `programs` in `race`; a CardError naming the race's lines
// and field 43 for a program number not in it.
std::vector<const CardHorse*> HorsesOf(const Card& card, const CardRace& race,
                                       const std::vector<std::string>& programs);

// The race `number` of `card`; a CardError naming field 3 when the card
// has no such race.
const CardRace& RaceOf(const Card& card, int number);

// The line printed for a loaded horse: program, name, rating.
std::string RatingLine(const RaceLoad& load, const LoadedHorse& horse);

int RunRaceCommand(const CardloadCommand& command, RaceFolder& folder, std::ostream& out,
                   std::ostream& err, const std::string& advice);
int RunHistoryCommand(const CardloadCommand& command, std::ostream& out, std::ostream& err);

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_HEADLESS_H_

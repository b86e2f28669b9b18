// DARAVIVA: the entry of the handicapping elements of the race in NAMES.
//
// For each horse of the user's own (a named slot 6 to 10) the element
// screen (element_screen.h) asks the speed figure and finishing position of
// its last race, its class rating, its times in the money, its jockey's
// winning percentage and its morning-line odds, showing the answers that
// ELEMENTS keeps for the horse of this race. Each confirmed horse's
// answers go to ELEMENTS at once. After the last horse the five element
// chart files (CHTPACE.DAT, CHTGRADE.DAT, CHTPURSE.DAT, CHTRIDER.DAT,
// CHTPRIOR.DAT) and ODDS are written whole in the chart file layout: the
// values of slots 1 to 10 (the presets' fixed values for slots 1 to 5, 0
// for an empty slot or an element not known), the race header and the ten
// names of NAMES. Then it hands over to TOOLDESK. A race without a horse of
// the user's own writes the six files at once. A file that cannot be
// written (a directory, a link into a folder where no file can be made, a
// full disk) ends DARAVIVA with the report before anything is asked. A
// damaged ELEMENTS is set aside as ELEMENTS.BAD, the first screen says so,
// and the entry goes on with no answers kept.
#ifndef FURLEX_DARAVIVA_DARAVIVA_H_
#define FURLEX_DARAVIVA_DARAVIVA_H_

#include "console/chain.h"
#include "console/program.h"
#include "console/race_files.h"
#include "daraviva/elements_file.h"

namespace furlex {

Ending RunDaraviva(Services& services);

// The six files of the race `race` with the answers `elements` (which
// must all pass their rules): CHTPACE.DAT, CHTGRADE.DAT, CHTPURSE.DAT,
// CHTRIDER.DAT, CHTPRIOR.DAT and ODDS, replaced as one change
// (RaceFolder::ReplaceTogether): a failure to write any replaces none.
void WriteElementFiles(RaceFolder& folder, const RaceNames& race, const ElementsFile& elements);

// The file an element's values go to.
const char* FileOf(Element element);

// DARAVIVA's binary runs it alone; every hand-over leaves the process.
ProgramTable DaravivaTable();

}  // namespace furlex

#endif  // FURLEX_DARAVIVA_DARAVIVA_H_

// ElementsFile: ELEMENTS, DARAVIVA's own file in the race folder. It keeps
// the answers as typed for the horses of the user's own (slots 6 to 10),
// with the race they belong to, so that the next run of DARAVIVA for the
// same race shows them again, and how many runners the race has. One line
// of 38 texts:
//
//   1      the race date, as in NAMES
//   2      the track/race/class text, as in NAMES
//   3..37  for slots 6 to 10 in turn: the slot's horse name, then its six
//          answers in the order of the questions (element_rules.h);
//          "" where nothing is known
//   38     the runners in the race, as typed; "" when not known
//
// An ELEMENTS of the earlier layout, without item 38, is read as one whose
// runners are not known.
#ifndef FURLEX_DARAVIVA_ELEMENTS_FILE_H_
#define FURLEX_DARAVIVA_ELEMENTS_FILE_H_

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/line_format.h"
#include "console/race_files.h"
#include "console/race_folder.h"
#include "daraviva/element_rules.h"

namespace furlex {

inline constexpr char kElementsFile[] = "ELEMENTS";
inline constexpr int kUserSlots = kSlots - kPresetSlots;

using ElementAnswers = std::array<std::string, kElements>;

struct HorseElements {
  std::string name;
  ElementAnswers answers;
};

struct ElementsFile {
  RaceHeader header;
  std::array<HorseElements, kUserSlots> horses;  // slots 6 to 10
  std::string runners;                           // the runners answer; "": not known
};

std::vector<Item> ElementsItems(const ElementsFile& elements);

// ELEMENTS as it stands, or nothing when there is none yet (a file that
// cannot be opened keeps nothing). A file that ends early is a
// ServiceError naming ELEMENTS.
std::optional<ElementsFile> ReadElementsFile(RaceFolder& folder);

void WriteElementsFile(RaceFolder& folder, const ElementsFile& elements);

// The answers that `kept` holds for the horse `name` in slot `slot` (6 to
// 10) of the race `header`: those of the same slot when it bears the name,
// else those of the first slot that does; all "" when `kept` is of another
// race or does not hold the horse. An answer that its rule would refuse
// now is not kept.
ElementAnswers KeptAnswers(const std::optional<ElementsFile>& kept, const RaceHeader& header,
                           int slot, const std::string& name);

// The runners answer that `kept` holds for the race `header`: "" when it
// is of another race, or holds none that RunnersInRace takes.
std::string KeptRunners(const std::optional<ElementsFile>& kept, const RaceHeader& header);

}  // namespace furlex

#endif  // FURLEX_DARAVIVA_ELEMENTS_FILE_H_

// The race load: one race of the card made into the files of a race
// folder, as the programs write them had the user typed the race and its
// horses' answers. NAMES and DATA as race setup writes them; every result
// file of the rating program, worked out by its engine from the horses'
// answers (horse_answers.h) in the order it takes them, the horse database
// looked up as it looks it up; the elements (horse_elements.h) to ELEMENTS,
// the five chart files and ODDS as the element entry writes them.
//
// The picked horses go to slots 6 to 10 in card order. Everything is
// worked out before the first file is written, so a horse that cannot be
// rated, or a broken horse database, leaves the folder as it was.
#ifndef FURLEX_CARDLOAD_RACE_LOAD_H_
#define FURLEX_CARDLOAD_RACE_LOAD_H_

#include <string>
#include <vector>

#include "cardload/card.h"
#include "cardload/engine.h"
#include "console/race_files.h"
#include "console/race_folder.h"
#include "daraviva/elements_file.h"

namespace furlex {

inline constexpr int kMostPicked = kSlots - kPresetSlots;

// Whether a horse can be rated in the folder's race: with three past races
// on its line, or with its last one when the horse database knows it.
struct Rateability {
  bool can = false;
  bool from_database = false;
  std::string why_not;
};

// The judgement of each horse of `race`, in card order. Reads the horse
// database of `folder`.
std::vector<Rateability> JudgeHorses(RaceFolder& folder, const CardRace& race);

struct LoadedHorse {
  const CardHorse* horse = nullptr;
  int slot = 0;
  bool from_database = false;
};

struct RaceLoad {
  RaceNames names;
  std::string race_distance_text;
  HorseSlots slots;
  float field_average = 0;
  ElementsFile elements;
  std::vector<LoadedHorse> horses;  // slot order
};

// The race header of `race`: the date as MM/DD/YY and "TRACK/N/class as
// printed" cut to its 20 characters.
RaceHeader HeaderOf(const CardRace& race);

// Works out the load of `picked` (1 to 5 horses of `race`) in `folder`:
// checks that the folder is prepared and its horse database whole, as the
// rating program does at its start, then looks the horses up in it. A horse
// that cannot be rated, or a race whose distance the rating program does
// not take, is a CardError naming the file and the line.
RaceLoad PrepareLoad(RaceFolder& folder, const Card& card, const CardRace& race,
                     std::vector<const CardHorse*> picked);

// Writes the files of `load`: NAMES and DATA, then the result files, then
// ELEMENTS, the five chart files and ODDS.
void WriteLoad(RaceFolder& folder, const RaceLoad& load);

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_RACE_LOAD_H_

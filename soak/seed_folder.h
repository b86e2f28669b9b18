// SeedFolder: the race folder a soak session starts on — DISPLAY, NAMES,
// AVERAGES.TXT, the six chart files and sometimes the result files of an
// earlier race, all drawn at random: colour or not, empty slots, names with
// blanks, commas, quotes and bytes that are not printable, horses that are
// and are not in the database, chart values of every size (0, negative,
// huge, too large for a float), now and then a database of values no race
// gives. One session in ten has one input file damaged (missing, short, or
// a text where a number belongs); the programs may then end with a report
// naming that file.
#ifndef FURLEX_SOAK_SEED_FOLDER_H_
#define FURLEX_SOAK_SEED_FOLDER_H_

#include <map>
#include <random>
#include <string>
#include <vector>

#include "soak/rating_bounds.h"

namespace furlex::soak {

struct SeedFolder {
  std::map<std::string, std::string> files;
  std::string damaged;  // the damaged file's name, or ""
  // AVERAGES.TXT holds values of 1e38 or more, which PASTPERF refuses when
  // it reads them (a report "cannot read AVERAGES.TXT: item N is out of
  // range"): ratings built on them could add up past the largest float.
  bool overflowing_database = false;
  std::vector<std::string> names;  // names the user may type at race setup
  Interval database_values;        // every value AVERAGES.TXT holds, and 0
};

SeedFolder MakeSeedFolder(std::mt19937_64& random);

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_SEED_FOLDER_H_

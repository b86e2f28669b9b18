// HorseAverages: the horse database AVERAGES.TXT, and what its lookup
// remembers from horse to horse for the whole run of the program.
//
// AVERAGES.TXT is a sequence of records of two items, a horse's name and
// its value (on the scale of a race's figure), closed by the end record
// "ZZEND", which carries a value too. Names are compared exactly, letter
// case included; of two records with one name the first counts.
//
// Every lookup opens the file afresh and reads it as a stream from its
// first record, in constant memory whatever its size, and stops at the
// first record bearing the name or at the end record. Before every read,
// the first one included, it compares the name with the remembered name
// (that of the record read last, by this lookup or an earlier one), so the
// horse at which the previous lookup stopped is found again without
// reading, with the value it left.
//
// The file must be whole: a missing file, one that ends before its end
// record, or a value that is no number ends the program with an error
// report naming AVERAGES.TXT (a ServiceError).
#ifndef FURLEX_RATING_HORSE_AVERAGES_H_
#define FURLEX_RATING_HORSE_AVERAGES_H_

#include <string>

#include "console/race_folder.h"
#include "rating/horse_database.h"

namespace furlex {

// Reads AVERAGES.TXT from its first record to its end record, as PASTPERF
// does at its start, so that a broken database is reported before anything
// is asked. The report names the line and the horse, e.g. "cannot read
// AVERAGES.TXT: line 12, horse "IRON GATE": the value is not a number",
// and when the race folder holds AVERAGES.BAK it says that the database as
// it was before the last posting is there. A missing file is a NoSuchFile.
void CheckHorseDatabase(RaceFolder& folder);

class HorseAverages {
 public:
  explicit HorseAverages(RaceFolder& folder) : folder_(folder) {}

  // Searches AVERAGES.TXT for `name`; true when found. The value of every
  // record read goes into *value, which thus also holds the value of the
  // remembered record (a find without a read leaves it as it is).
  bool Search(const std::string& name, float* value);

  const std::string& remembered_name() const { return remembered_name_; }

 private:
  RaceFolder& folder_;
  std::string remembered_name_;
};

}  // namespace furlex

#endif  // FURLEX_RATING_HORSE_AVERAGES_H_

// WriteChecks: what the soak demands of every file a program writes, at
// the moment it is written.
//
// - Only the files of the system are written: DATA and NAMES (race setup),
//   ELEDATA, DATA, CHTLATE.DAT, DATASAV, SPEEDATA, ADATA (the rating), in
//   that order, each group whole: a session never ends between the first
//   and the last file of a group.
// - Each write is one complete line in the line format: the content is
//   exactly what EncodeLine makes of its own items, with texts and numbers
//   where the file's layout has them and every number finite.
// - NAMES holds the five preset horses first, and DATA of race setup is the
//   same line. A result record names the horses, date and track of NAMES;
//   the preset slots hold their presets; a user slot is rated (number k,
//   weight 100 to 140, rating within RatingBounds) exactly when it has a
//   name, and otherwise holds 0s (its rating may be 9 + k); the field
//   average is the one the ratings give; the distance text reads 1 to 13.
//   The four records of a group are the same line. CHTLATE.DAT holds the
//   preset stretch averages and, for the user slots, 0 or a value within
//   bounds. ADATA names the best-rated horse of the group's record.
#ifndef FURLEX_SOAK_WRITE_CHECKS_H_
#define FURLEX_SOAK_WRITE_CHECKS_H_

#include <map>
#include <string>
#include <vector>

#include "soak/rating_bounds.h"

namespace furlex::soak {

class WriteChecks {
 public:
  WriteChecks(RatingBounds bounds, std::vector<std::string>& findings)
      : bounds_(bounds), findings_(findings) {}

  // `files`: the folder as it stands before the write.
  void OnWrite(const std::string& name, const std::string& content,
               const std::map<std::string, std::string>& files);
  // At the end of the session: no group of files left half-written.
  void OnEnd();

 private:
  enum class Next { kAny, kNames, kData, kChartLate, kDataSave, kSpeedData, kAData };

  void Find(const std::string& name, const std::string& what);
  void CheckRecord(const std::string& name, const std::vector<std::string>& items,
                   const std::map<std::string, std::string>& files);
  void CheckStretchAverages(const std::vector<std::string>& items,
                            const std::map<std::string, std::string>& files);
  void CheckBest(const std::vector<std::string>& items);

  RatingBounds bounds_;
  std::vector<std::string>& findings_;
  Next next_ = Next::kAny;
  std::string record_;  // the result record of the group being written
};

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_WRITE_CHECKS_H_

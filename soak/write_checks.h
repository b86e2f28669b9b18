// WriteChecks: what the soak demands of every file a program writes, at
// the moment it is written.
//
// - Only the files of the system are written: DATA and NAMES (race setup),
//   the result files (the rating), each group in its order (for the rating,
//   that of kResultFiles; ELEDATA may be left out) and whole: a session
//   never ends between the first and the last file of a group.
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

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rating/result_record.h"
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
  // The groups of files that one program writes in one go.
  enum class Group { kNone, kRaceSetup, kResults };
  // Where a write stands: its group, and its place in the group.
  struct Place {
    Group group;
    std::size_t index;
  };

  void Find(const std::string& name, const std::string& what);
  void CheckOrder(const std::string& name, const Place& place, bool* starts_group);
  void CheckRecord(const std::string& name, const ResultRecord& record,
                   const std::map<std::string, std::string>& files);
  void CheckStretchAverages(const std::vector<std::string>& items,
                            const std::map<std::string, std::string>& files);
  void CheckBest(const std::vector<std::string>& items);

  RatingBounds bounds_;
  std::vector<std::string>& findings_;
  Group group_ = Group::kNone;  // the group being written, if any
  std::size_t next_ = 0;        // the place in it of the next write
  // The result record of the group being written: its line, and the record
  // when it could be read.
  std::string record_line_;
  std::optional<ResultRecord> record_;
};

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_WRITE_CHECKS_H_

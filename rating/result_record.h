// ResultRecord: the one line PASTPERF leaves in ELEDATA, DATA, DATASAV and
// SPEEDATA after a rating: the field average, each slot's rating, name,
// weight today and number, the race header, and today's distance as typed.
// Its 44 items are laid out here and nowhere else (EncodeResultRecord,
// DecodeResultRecord); so is the order of the result files (kResultFiles).
//
// DATA holds this record only once the race is rated; before that it holds
// its first form, the twelve texts of NAMES, whose first item is a name
// where the record has its field average. ReadRatedData tells the two apart,
// and tells both from a DATA that is neither (DecodeRatedData).
//
// A library of its own, on the console alone, so that a program outside the
// rating program can read the result files.
#ifndef FURLEX_RATING_RESULT_RECORD_H_
#define FURLEX_RATING_RESULT_RECORD_H_

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/line_format.h"
#include "console/race_files.h"
#include "console/race_folder.h"

namespace furlex {

// Index 0 of each array is slot 1.
struct ResultRecord {
  float field_average = 0;
  std::array<float, kSlots> rating{};  // 0: not rated
  std::array<std::string, kSlots> name;
  RaceHeader header;
  std::string race_distance_text;  // as typed, not the number made of it
  std::array<float, kSlots> weight_today{};
  std::array<float, kSlots> number{};  // 0: not rated

  bool operator==(const ResultRecord&) const = default;
};

inline constexpr int kResultRecordItems = 44;

// The items of the record's line, in file order.
std::vector<Item> EncodeResultRecord(const ResultRecord& record);

// The record from the next items of `file`. A file that ends early, or holds
// a text where a number belongs, is a ServiceError naming it:
// "cannot read ELEDATA: it ends after 30 of 44 items",
// "cannot read DATASAV: item 27 is not a number". Items after the record
// are not read.
ResultRecord DecodeResultRecord(ItemFile& file);

// As DecodeResultRecord, for DATA: nothing while DATA still holds its
// first form. DATA holds its first form when its first item is no number
// and it holds exactly twelve items, none with a control character, as
// race setup writes them (a name may be long or not in ASCII: a hand-made
// NAMES may hold one). Anything else that does not begin with a number is
// a broken DATA, a ServiceError naming it, so that a damaged file is never
// taken for a race not yet rated:
//   fewer than twelve items:  "cannot read DATA: it ends after 5 of 12 items"
//   more than twelve:         "cannot read DATA: item 1 is not a number"
//                             (too long for the first form: a record)
//   a control character:      "cannot read DATA: item 6 holds a control
//                             character"
// Items after the twelfth or the record are not read.
std::optional<ResultRecord> DecodeRatedData(ItemFile& file);

// The record in the file `name` of `folder`.
ResultRecord ReadResultRecord(RaceFolder& folder, const std::string& name);
// The record in DATA, or nothing while the race is not rated; a broken DATA
// is a ServiceError naming it (DecodeRatedData).
std::optional<ResultRecord> ReadRatedData(RaceFolder& folder);

// What a result file holds.
enum class ResultContent {
  kRecord,           // one ResultRecord
  kStretchAverages,  // ten numbers: the stretch average of slots 1 to 10
  kBestRatedName,    // one text: the name of the best-rated horse
};

struct ResultFile {
  const char* name;
  ResultContent content;
};

// The result files in the order the rating program writes them.
inline constexpr std::array<ResultFile, 6> kResultFiles = {{
    {"ELEDATA", ResultContent::kRecord},
    {"DATA", ResultContent::kRecord},
    {"CHTLATE.DAT", ResultContent::kStretchAverages},
    {"DATASAV", ResultContent::kRecord},
    {"SPEEDATA", ResultContent::kRecord},
    {"ADATA", ResultContent::kBestRatedName},
}};

}  // namespace furlex

#endif  // FURLEX_RATING_RESULT_RECORD_H_

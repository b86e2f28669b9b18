// HorseDatabase: AVERAGES.TXT read whole, changed and written back, as
// DBPOST posts the horses of a rated race to it. Pure: no file.
//
// The records are those that PASTPERF's lookup reads: pairs of a name and
// a value, from the first up to and including the end record "ZZEND";
// anything after the end record is never read and is not written back.
// Names are compared exactly, and of two records of one name the first
// counts. A posted horse's value replaces the value of the first record of
// its name, in place; a horse not listed is added just before the end
// record. Every other record keeps its value and its place.
#ifndef FURLEX_DBPOST_HORSE_DATABASE_H_
#define FURLEX_DBPOST_HORSE_DATABASE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furlex {

inline constexpr char kDatabaseFile[] = "AVERAGES.TXT";
inline constexpr char kDatabaseBackup[] = "AVERAGES.BAK";
inline constexpr char kEndRecordName[] = "ZZEND";

struct DatabaseRecord {
  std::string name;
  float value = 0;
};

// The records of the text of AVERAGES.TXT, the end record last. A text
// that PASTPERF could not read is a ServiceError naming AVERAGES.TXT, as
// PASTPERF reports it: "cannot read AVERAGES.TXT: it ends before its ZZEND
// record", "... item 4 is not a number", "... item 4 is out of range"
// (a value of 1e38 or more), "... item 3 is too long".
std::vector<DatabaseRecord> DecodeDatabase(std::string_view text);

// The text of AVERAGES.TXT: one record a line, "NAME",value CR LF.
std::string EncodeDatabase(const std::vector<DatabaseRecord>& records);

// Whether a database value may be posted: a number that PASTPERF reads
// back (finite, below 1e38 either way).
bool IsPostableValue(float value);

// Posts `value` for `name` (not the end record's name) into `records`,
// which end with the end record; returns the value it replaced, or nothing
// when the horse is new.
std::optional<float> PostValue(std::vector<DatabaseRecord>& records, const std::string& name,
                               float value);

}  // namespace furlex

#endif  // FURLEX_DBPOST_HORSE_DATABASE_H_

// The horse database AVERAGES.TXT: its layout, defined once for PASTPERF's
// lookup (which streams it, see horse_averages.h) and for DBPOST (which
// reads it whole, changes it and writes it back). Pure: no file.
//
// The records are those that PASTPERF's lookup reads: pairs of a name and
// a value, from the first up to and including the end record "ZZEND";
// anything after the end record is never read, and DBPOST writes it back
// as it found it.
// Names are compared exactly, and of two records of one name the first
// counts. A posted horse's value replaces the value of the first record of
// its name, in place; a horse not listed is added just before the end
// record. Every other record keeps its value and its place.
#ifndef FURLEX_RATING_HORSE_DATABASE_H_
#define FURLEX_RATING_HORSE_DATABASE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furlex {

inline constexpr char kDatabaseFile[] = "AVERAGES.TXT";
inline constexpr char kDatabaseBackup[] = "AVERAGES.BAK";
inline constexpr char kEndRecordName[] = "ZZEND";

// What a value item of the database is worth to the ratings.
enum class DatabaseValue {
  kUsable,
  kNotANumber,
  // 1e38 or more either way: the ratings of five horses built on it could
  // add up past the largest float.
  kOutOfRange,
};
DatabaseValue CheckDatabaseValue(std::string_view text);

// A broken database, reported naming it: "cannot read AVERAGES.TXT: WHAT".
[[noreturn]] void ThrowBrokenDatabase(const std::string& what);
// The report of a file that ends before its end record.
[[noreturn]] void ThrowDatabaseEndsTooSoon();
// The report of a value item that CheckDatabaseValue does not find usable.
[[noreturn]] void ThrowUnusableValue(int item, DatabaseValue check);

struct DatabaseRecord {
  std::string name;
  float value = 0;
};

// The records of the text of AVERAGES.TXT, the end record last. A text
// that PASTPERF could not read is a ServiceError naming AVERAGES.TXT, as
// PASTPERF reports it: "cannot read AVERAGES.TXT: it ends before its ZZEND
// record", "... item 4 is not a number", "... item 4 is out of range"
// (a value of 1e38 or more), "... item 3 is too long".
// `after_end`, when given, receives the bytes after the end record (after
// the separator that ends its value), whatever they are.
std::vector<DatabaseRecord> DecodeDatabase(std::string_view text, std::string* after_end = nullptr);

// The text of AVERAGES.TXT: one record a line, "NAME",value CR LF, then
// `after_end` as it stands.
std::string EncodeDatabase(const std::vector<DatabaseRecord>& records,
                           std::string_view after_end = {});

// Whether a database value may be posted: a number that PASTPERF reads
// back (finite, below 1e38 either way).
bool IsPostableValue(float value);

// Posts `value` for `name` (not the end record's name) into `records`,
// which end with the end record; returns the value it replaced, or nothing
// when the horse is new.
std::optional<float> PostValue(std::vector<DatabaseRecord>& records, const std::string& name,
                               float value);

}  // namespace furlex

#endif  // FURLEX_RATING_HORSE_DATABASE_H_

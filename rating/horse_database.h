// The horse database AVERAGES.TXT: its layout, defined once for PASTPERF's
// lookup (which streams it, see horse_averages.h) and for DBPOST (which
// streams it through a posting, PostToDatabase). Pure: no file; every read
// and write is a stream, in constant memory whatever the file's size.
//
// The records are those that PASTPERF's lookup reads: pairs of a name and
// a value, from the first up to and including the end record "ZZEND";
// anything after the end record is never read, and a posting writes it
// back as it found it.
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

#include "console/line_format.h"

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

// Reads the records of a database one at a time.
class DatabaseReader {
 public:
  explicit DatabaseReader(ByteSource& source) : source_(source), items_(source) {}

  // The next record, the end record last; nullptr after it. A text that
  // PASTPERF could not read is a ServiceError naming AVERAGES.TXT, as
  // PASTPERF reports it: "cannot read AVERAGES.TXT: it ends before its ZZEND
  // record", "... item 4 is not a number", "... item 4 is out of range" (a
  // value of 1e38 or more), "... item 3 is too long". The record stays
  // valid until the next call.
  const DatabaseRecord* Next();

  // Once the end record has been read: the bytes after it (after the
  // separator that ends its value), whatever they are, written to `sink`.
  void CopyRest(ByteSink& sink);

 private:
  ByteSource& source_;
  ItemReader items_;
  DatabaseRecord record_;
  std::string value_text_;
  int item_ = 1;  // the number of the next item, from 1
  bool ended_ = false;
};

// The line of a record: "NAME",value CR LF.
std::string EncodeRecord(const DatabaseRecord& record);

// The records of the whole text of a database, the end record last, read
// by DatabaseReader (and reported as it reports). `after_end`, when given,
// receives the bytes after the end record.
std::vector<DatabaseRecord> DecodeDatabase(std::string_view text, std::string* after_end = nullptr);

// The text of a database: one record a line, then `after_end` as it stands.
std::string EncodeDatabase(const std::vector<DatabaseRecord>& records,
                           std::string_view after_end = {});

// Whether a database value may be posted: a number that PASTPERF reads
// back (finite, below 1e38 either way).
bool IsPostableValue(float value);

// A horse's value to post; its name is not the end record's.
struct DatabasePosting {
  std::string name;
  float value;
};

// Writes to `sink` the database read from `source`, one record a line,
// with `postings` posted in their order: a value replaces that of the first
// record of its name (a second posting of a name replaces the first's), a
// horse not listed is added just before the end record, and what follows
// the end record is carried over as it stands. Returns for each posting
// the value it replaced, or nothing when its horse was new. A broken
// database is reported as DatabaseReader reports it, with `sink` written
// part way.
std::vector<std::optional<float>> PostToDatabase(ByteSource& source, ByteSink& sink,
                                                 const std::vector<DatabasePosting>& postings);

}  // namespace furlex

#endif  // FURLEX_RATING_HORSE_DATABASE_H_

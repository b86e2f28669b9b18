#include "rating/horse_averages.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/service_error.h"
#include "rating/horse_database.h"

namespace furlex {
namespace {

// The most characters a value of the common form (IsShortPlainDecimal)
// may have.
constexpr std::ptrdiff_t kLongestShortPlainDecimal = 37;

// What a character of a value counts in IsShortPlainDecimal: a digit 1, a
// point kPoint, anything else kOther; fields wide enough for 38 characters.
constexpr unsigned kPoint = 64;
constexpr unsigned kOther = 64 * 64;
constexpr std::array<std::uint16_t, 256> kCharacterCounts = [] {
  std::array<std::uint16_t, 256> counts{};
  counts.fill(kOther);
  for (char c = '0'; c <= '9'; ++c) counts[static_cast<unsigned char>(c)] = 1;
  counts['.'] = kPoint;
  return counts;
}();

// The common form of a value, such as "1.234" or "-0.5": a sign, digits
// and one point, no blank, and too short to be out of range (at most 37
// characters, so below 1e37).
// One table sum per character: this runs for every record read.
bool IsShortPlainDecimal(std::string_view text) {
  if (text.empty() || std::ssize(text) > kLongestShortPlainDecimal) return false;
  if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
  unsigned counts = 0;
  for (const char c : text) counts += kCharacterCounts[static_cast<unsigned char>(c)];
  const unsigned digits = counts % kPoint;
  return counts < kOther && counts / kPoint <= 1 && digits > 0;
}

// Whether a value item is a number the ratings can carry. Only an uncommon
// form needs converting to tell.
DatabaseValue CheckValue(std::string_view text) {
  if (IsShortPlainDecimal(text)) return DatabaseValue::kUsable;
  return CheckDatabaseValue(text);
}

// An item longer than the reader takes whole: the file is no horse database.
[[noreturn]] void TooLong(int item) {
  ThrowBrokenDatabase("item " + std::to_string(item) + " is too long");
}

bool IsSeparator(char c) {
  return c == ',' || c == '\r' || c == '\n';
}

// Past the blanks and line ends from `p`, as the item reader skips them
// before an item.
const char* SkipBlanksAndLineEnds(const char* p, const char* end) {
  while (p != end && (*p == ' ' || *p == '\r' || *p == '\n')) ++p;
  return p;
}

// The end of the unquoted value from `p`, when it has the form
// IsShortPlainDecimal takes and its separator lies before `end`; nullptr
// otherwise. The same test in one pass, for the records passed unread.
const char* PlainValueEnd(const char* p, const char* end) {
  const char* const value = p;
  if (p != end && (*p == '-' || *p == '+')) ++p;
  unsigned counts = 0;
  for (; p != end && kCharacterCounts[static_cast<unsigned char>(*p)] < kOther; ++p) {
    counts += kCharacterCounts[static_cast<unsigned char>(*p)];
  }
  if (p == end || !IsSeparator(*p) || p - value > kLongestShortPlainDecimal) return nullptr;
  return counts / kPoint <= 1 && counts % kPoint > 0 ? p : nullptr;
}

// Whether a name read between quotes is `name`; the first letter is
// compared inline, as most names of the same length differ there.
bool IsName(std::string_view read, std::string_view name) {
  return read.size() == name.size() && (name.empty() || read[0] == name[0]) && read == name;
}

// The records at the start of `bytes` (which starts where a record may)
// that reading them item by item would pass by: each a name in quotes with
// no quote inside, neither `name` nor the end record, then a value of the
// plain decimal form, each followed by its separator within `bytes`. Such
// records are nearly all of a large file; they are passed here in one
// tight loop, and the reading item by item takes over at the first record
// of another kind, where anything may have to be reported.
struct PassedRecords {
  std::size_t bytes = 0;  // up to the separator of the last value passed
  int count = 0;
  std::string_view last_name;  // that of the last record passed
};

PassedRecords PassPlainRecords(std::string_view bytes, std::string_view name) {
  PassedRecords passed;
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  for (const char* p = SkipBlanksAndLineEnds(begin, end); p != end && *p == '"';
       p = SkipBlanksAndLineEnds(p, end)) {
    const char* const name_begin = p + 1;
    const char* const name_end =
        static_cast<const char*>(std::memchr(name_begin, '"', end - name_begin));
    if (name_end == nullptr || name_end + 1 == end || !IsSeparator(name_end[1])) break;
    const std::string_view record_name(name_begin, name_end - name_begin);
    if (record_name.size() > ItemReader::kMaxItemLength) break;  // to be reported
    if (IsName(record_name, name) || IsName(record_name, kEndRecordName)) break;
    const char* const value_end = PlainValueEnd(SkipBlanksAndLineEnds(name_end + 2, end), end);
    if (value_end == nullptr) break;
    p = value_end + 1;  // past its separator
    passed.bytes = p - begin;
    ++passed.count;
    passed.last_name = record_name;
  }
  return passed;
}

// The most characters of a horse's name that a report shows.
constexpr std::size_t kLongestNameShown = 30;

std::string Quoted(std::string_view name) {
  if (name.size() <= kLongestNameShown) return "\"" + std::string(name) + "\"";
  return "\"" + std::string(name.substr(0, kLongestNameShown)) + "...\"";
}

// The line of the file (from 1) on which the item stands whose reading
// starts `taken` bytes into it: past those bytes and the blanks and line
// ends after them. When the file ends before such an item, the last line
// that holds anything.
std::uint64_t LineAt(RaceFolder& folder, std::uint64_t taken) {
  const std::unique_ptr<ByteSource> source = folder.OpenInput(kDatabaseFile);
  std::uint64_t line = 1;
  std::uint64_t last_line_held = 1;
  std::uint64_t at = 0;
  char buffer[4096];
  while (const std::size_t n = source->Read(buffer, sizeof buffer)) {
    for (std::size_t i = 0; i < n; ++i, ++at) {
      const char c = buffer[i];
      if (c == '\n') {
        ++line;
      } else if (c != ' ' && c != '\r') {
        if (at >= taken) return line;
        last_line_held = line;
      }
    }
  }
  return last_line_held;
}

// What is broken, at the item whose reading starts `taken` bytes into the
// file, where `where` tells the horse.
[[noreturn]] void ThrowBrokenAt(RaceFolder& folder, std::uint64_t taken, const std::string& where,
                                const std::string& what) {
  std::string report = "line " + std::to_string(LineAt(folder, taken)) + where + ": " + what;
  try {
    folder.OpenInput(kDatabaseBackup);
    report += "; AVERAGES.BAK holds the database as it was before the last posting";
  } catch (const ServiceError&) {
    // No backup to point to.
  }
  ThrowBrokenDatabase(report);
}

}  // namespace

void CheckHorseDatabase(RaceFolder& folder) {
  const std::unique_ptr<ByteSource> source = folder.OpenInput(kDatabaseFile);
  ItemReader reader(*source);
  std::string name;
  std::string last_name;
  std::string value_text;
  for (;;) {
    // The records that need no closer look, in one step (none is named "").
    const PassedRecords passed = PassPlainRecords(reader.Buffered(), "");
    if (passed.count > 0) {
      reader.Skip(passed.bytes);
      last_name.assign(passed.last_name);
    }
    const std::string after =
        last_name.empty() ? std::string() : ", after horse " + Quoted(last_name);
    const std::uint64_t name_at = reader.Taken();
    if (!reader.Next(&name)) {
      ThrowBrokenAt(folder, name_at, after,
                    std::string("it ends before its ") + kEndRecordName + " record");
    }
    if (reader.cut()) ThrowBrokenAt(folder, name_at, after, "the name is too long");
    const std::string horse = ", horse " + Quoted(name);
    const std::uint64_t value_at = reader.Taken();
    if (!reader.Next(&value_text)) {
      ThrowBrokenAt(folder, value_at, horse,
                    std::string("it ends before its ") + kEndRecordName + " record");
    }
    if (reader.cut()) ThrowBrokenAt(folder, value_at, horse, "the value is too long");
    const DatabaseValue check = CheckValue(value_text);
    if (check != DatabaseValue::kUsable) {
      ThrowBrokenAt(folder, value_at, horse,
                    check == DatabaseValue::kNotANumber ? "the value is not a number"
                                                        : "the value is out of range");
    }
    if (name == kEndRecordName) return;
    last_name = std::move(name);
  }
}

bool HorseAverages::Search(const std::string& name, float* value) {
  const std::unique_ptr<ByteSource> source = folder_.OpenInput(kDatabaseFile);
  if (remembered_name_ == name) return true;  // found again without a read
  ItemReader reader(*source);
  std::string value_text;
  for (int records = 1;; ++records) {
    // The records the loop below would pass by, in one step.
    const PassedRecords passed = PassPlainRecords(reader.Buffered(), name);
    if (passed.count > 0) {
      reader.Skip(passed.bytes);
      records += passed.count;
      remembered_name_.assign(passed.last_name);
    }
    // A failed read ends the program, so the name goes straight where it
    // is remembered.
    if (!reader.Next(&remembered_name_)) ThrowDatabaseEndsTooSoon();
    if (reader.cut()) TooLong(2 * records - 1);
    if (!reader.Next(&value_text)) ThrowDatabaseEndsTooSoon();
    if (reader.cut()) TooLong(2 * records);
    const DatabaseValue check = CheckValue(value_text);
    if (check != DatabaseValue::kUsable) ThrowUnusableValue(2 * records, check);
    // The value of every record read stands in *value until the next one
    // replaces it; only the last one is ever seen, so only it is converted.
    // The end record is tested first, so that "ZZEND" is never found.
    const bool at_end = std::string_view(remembered_name_) == kEndRecordName;
    if (at_end || remembered_name_ == name) {
      *value = TextToNumber(value_text);
      return !at_end;
    }
  }
}

}  // namespace furlex

/*
 * Reads and rewrites the horse database as a stream of name and value item pairs. DatabaseReader
 * takes two items per record from an ItemReader over a ByteSource and checks the value. It stops
 * after the end record, and CopyRest then passes the remaining bytes through as they stand.
 * DecodeDatabase and EncodeDatabase wrap the reader and EncodeRecord for whole texts.
 * PostToDatabase streams records from source to sink, replacing posted values in place and writing
 * new horses just before the end record. Every failure goes through ThrowBrokenDatabase, so each
 * report starts with the file's name.
 */
#include "rating/horse_database.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/service_error.h"

namespace furlex {
namespace {

// The largest value PASTPERF takes: ratings built on values below it
// still add up within a float.
constexpr float kLargestValue = 1e38f;

// The next item of `items`, the `item`th of the file, into `text`.
void TakeItem(ItemReader& items, int item, std::string* text) {
  // Next looks for items only until the end record has been read, so running out of items here
  // always means the file ends too soon.
  if (!items.Next(text)) ThrowDatabaseEndsTooSoon();
  // An item the reader had to cut is rejected rather than taken in part; the 70000-character name
  // in the tests is reported this way, by its item number.
  if (items.cut()) ThrowBrokenDatabase("item " + std::to_string(item) + " is too long");
}

}  // namespace

void ThrowBrokenDatabase(const std::string& what) {
  throw ServiceError(std::string("cannot read ") + kDatabaseFile + ": " + what);
}

void ThrowDatabaseEndsTooSoon() {
  ThrowBrokenDatabase(std::string("it ends before its ") + kEndRecordName + " record");
}

void ThrowUnusableValue(int item, DatabaseValue check) {
  ThrowBrokenDatabase(
      "item " + std::to_string(item) +
      (check == DatabaseValue::kNotANumber ? " is not a number" : " is out of range"));
}

DatabaseValue CheckDatabaseValue(std::string_view text) {
  const std::optional<float> number = WholeTextToNumber(text);
  if (!number) return DatabaseValue::kNotANumber;
  // The comparison is strict, so 1e38 itself is out of range while 9.9e37 is usable; a NaN fails
  // the comparison and also lands in kOutOfRange.
  return std::fabs(*number) < kLargestValue ? DatabaseValue::kUsable : DatabaseValue::kOutOfRange;
}

bool IsPostableValue(float value) {
  return std::isfinite(value) && std::fabs(value) < kLargestValue;
}

const DatabaseRecord* DatabaseReader::Next() {
  if (ended_) return nullptr;
  TakeItem(items_, item_, &record_.name);
  TakeItem(items_, item_ + 1, &value_text_);
  const std::optional<float> value = WholeTextToNumber(value_text_);
  if (!value) ThrowUnusableValue(item_ + 1, DatabaseValue::kNotANumber);
  // Written as a negated less-than so that a NaN value is refused as out of range as well.
  if (!(std::fabs(*value) < kLargestValue))
    ThrowUnusableValue(item_ + 1, DatabaseValue::kOutOfRange);
  record_.value = *value;
  // Items are numbered across the whole file from 1, names and values alike, so the second
  // record's value is item 4.
  item_ += 2;
  // The end record itself is still returned once; only the call after it gives nullptr.
  ended_ = record_.name == kEndRecordName;
  return &record_;
}

void DatabaseReader::CopyRest(ByteSink& sink) {
  // Bytes the item reader has already taken from the source belong to the rest too. They are
  // written first and skipped in the reader, and only then is the source read directly.
  const std::string_view buffered = items_.Buffered();
  sink.Write(buffered);
  items_.Skip(buffered.size());
  char buffer[16 * 1024];
  // A Read that returns 0 ends the copy.
  while (const std::size_t n = source_.Read(buffer, sizeof buffer)) {
    sink.Write(std::string_view(buffer, n));
  }
}

std::string EncodeRecord(const DatabaseRecord& record) {
  return EncodeLine({record.name, record.value});
}

std::vector<DatabaseRecord> DecodeDatabase(std::string_view text, std::string* after_end) {
  StringSource source{std::string(text)};
  DatabaseReader reader(source);
  std::vector<DatabaseRecord> records;
  while (const DatabaseRecord* record = reader.Next()) records.push_back(*record);
  StringSink rest;
  reader.CopyRest(rest);
  if (after_end != nullptr) *after_end = rest.Take();
  return records;
}

std::string EncodeDatabase(const std::vector<DatabaseRecord>& records, std::string_view after_end) {
  std::string text;
  for (const DatabaseRecord& record : records) text += EncodeRecord(record);
  return text.append(after_end);
}

std::vector<std::optional<float>> PostToDatabase(ByteSource& source, ByteSink& sink,
                                                 const std::vector<DatabasePosting>& postings) {
  // An entry stays empty for a posting whose horse is new and was not posted before.
  std::vector<std::optional<float>> replaced(postings.size());
  std::vector<bool> found(postings.size(), false);
  DatabaseReader reader(source);
  // Next throws rather than end before the end record.
  const DatabaseRecord* record = reader.Next();
  // The loop is never handed nullptr: the end record stops it, and a file without one throws
  // inside Next.
  for (; record->name != kEndRecordName; record = reader.Next()) {
    DatabaseRecord written{record->name, record->value};
    for (std::size_t i = 0; i < postings.size(); ++i) {
      // found keeps each posting to the first record of its name, so later records of that name
      // are written unchanged. Two postings of one name both hit that record in turn: the second
      // is told it replaced the first's value, and its own value is the one written.
      if (found[i] || postings[i].name != record->name) continue;
      found[i] = true;
      replaced[i] = std::exchange(written.value, postings[i].value);
    }
    sink.Write(EncodeRecord(written));
  }
  // The horses not listed, in the order of their first postings.
  std::vector<DatabaseRecord> added;
  for (std::size_t i = 0; i < postings.size(); ++i) {
    if (found[i]) continue;
    const auto same = std::find_if(added.begin(), added.end(), [&](const DatabaseRecord& horse) {
      return horse.name == postings[i].name;
    });
    if (same == added.end()) {
      added.push_back({postings[i].name, postings[i].value});
    } else {
      // A second posting of a new horse updates the queued record and reports the earlier
      // posting's value as replaced; NEW posted at 1.25 and then 1.5 ends at 1.5 with 1.25
      // returned.
      replaced[i] = std::exchange(same->value, postings[i].value);
    }
  }
  for (const DatabaseRecord& horse : added) sink.Write(EncodeRecord(horse));
  // record still points at the end record, because Next has not been called since the loop
  // stopped.
  sink.Write(EncodeRecord(*record));  // the end record
  reader.CopyRest(sink);
  return replaced;
}

}  // namespace furlex

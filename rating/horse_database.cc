#include "rating/horse_database.h"

#include <cmath>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/service_error.h"

namespace furlex {
namespace {

// The largest value PASTPERF takes: ratings built on values below it
// still add up within a float.
constexpr float kLargestValue = 1e38f;

// The next item of `reader`, the `item`th of the file.
std::string NextItem(ItemReader& reader, int item) {
  std::string text;
  if (!reader.Next(&text)) ThrowDatabaseEndsTooSoon();
  if (reader.cut()) ThrowBrokenDatabase("item " + std::to_string(item) + " is too long");
  return text;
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
  return std::fabs(*number) < kLargestValue ? DatabaseValue::kUsable : DatabaseValue::kOutOfRange;
}

bool IsPostableValue(float value) {
  return std::isfinite(value) && std::fabs(value) < kLargestValue;
}

std::vector<DatabaseRecord> DecodeDatabase(std::string_view text, std::string* after_end) {
  StringSource source{std::string(text)};
  ItemReader reader(source);
  std::vector<DatabaseRecord> records;
  for (int item = 1;; item += 2) {
    DatabaseRecord record;
    record.name = NextItem(reader, item);
    const std::string value_text = NextItem(reader, item + 1);
    const DatabaseValue check = CheckDatabaseValue(value_text);
    if (check != DatabaseValue::kUsable) ThrowUnusableValue(item + 1, check);
    record.value = *WholeTextToNumber(value_text);
    records.push_back(std::move(record));
    if (records.back().name == kEndRecordName) {
      if (after_end != nullptr) after_end->assign(text.substr(reader.Taken()));
      return records;
    }
  }
}

std::string EncodeDatabase(const std::vector<DatabaseRecord>& records, std::string_view after_end) {
  std::string text;
  for (const DatabaseRecord& record : records) {
    text += EncodeLine({record.name, record.value});
  }
  return text.append(after_end);
}

std::optional<float> PostValue(std::vector<DatabaseRecord>& records, const std::string& name,
                               float value) {
  for (DatabaseRecord& record : records) {
    if (record.name == kEndRecordName) break;
    if (record.name == name) {
      const float old_value = record.value;
      record.value = value;
      return old_value;
    }
  }
  records.insert(records.end() - 1, DatabaseRecord{name, value});
  return std::nullopt;
}

}  // namespace furlex

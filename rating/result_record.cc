#include "rating/result_record.h"

#include "console/number_text.h"
#include "console/service_error.h"

namespace furlex {
namespace {

// Items 2 to 44, after the field average.
ResultRecord DecodeRest(ItemFile& file, float field_average) {
  ResultRecord record;
  record.field_average = field_average;
  for (float& rating : record.rating) rating = file.Number();
  for (std::string& name : record.name) name = file.Text();
  record.header.date = file.Text();
  record.header.track_race_class = file.Text();
  record.race_distance_text = file.Text();
  for (float& weight : record.weight_today) weight = file.Number();
  for (float& number : record.number) number = file.Number();
  return record;
}

// Race setup writes only what can be typed; a control character (a byte
// below 32, or DEL) in DATA's first form is a sign of damage, as random
// bytes show one in every eight or so.
bool HoldsControlCharacter(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return true;
  }
  return false;
}

// Checks that DATA, whose first item `first` is no number, is its first
// form, reading no further than one item past it.
void CheckFirstForm(ItemFile& file, const std::string& first) {
  const auto broken = [&file](const std::string& why) {
    return ServiceError("cannot read " + file.name() + ": " + why);
  };
  std::string text = first;
  for (int item = 1; item <= kNamesItems; ++item) {
    if (item > 1 && !file.TryText(&text)) {
      throw broken("it ends after " + std::to_string(item - 1) + " of " +
                   std::to_string(kNamesItems) + " items");
    }
    if (HoldsControlCharacter(text)) {
      throw broken("item " + std::to_string(item) + " holds a control character");
    }
  }
  if (file.TryText(&text)) throw broken("item 1 is not a number");
}

}  // namespace

std::vector<Item> EncodeResultRecord(const ResultRecord& record) {
  std::vector<Item> items;
  items.reserve(kResultRecordItems);
  items.emplace_back(record.field_average);
  for (float rating : record.rating) items.emplace_back(rating);
  for (const std::string& name : record.name) items.emplace_back(name);
  items.emplace_back(record.header.date);
  items.emplace_back(record.header.track_race_class);
  items.emplace_back(record.race_distance_text);
  for (float weight : record.weight_today) items.emplace_back(weight);
  for (float number : record.number) items.emplace_back(number);
  return items;
}

ResultRecord DecodeResultRecord(ItemFile& file) {
  const float field_average = file.Number();
  return DecodeRest(file, field_average);
}

std::optional<ResultRecord> DecodeRatedData(ItemFile& file) {
  const std::string first = file.Text();
  if (const std::optional<float> field_average = WholeTextToNumber(first)) {
    return DecodeRest(file, *field_average);
  }
  CheckFirstForm(file, first);
  return std::nullopt;
}

ResultRecord ReadResultRecord(RaceFolder& folder, const std::string& name) {
  ItemFile file(folder, name, kResultRecordItems);
  return DecodeResultRecord(file);
}

std::optional<ResultRecord> ReadRatedData(RaceFolder& folder) {
  ItemFile file(folder, "DATA", kResultRecordItems);
  return DecodeRatedData(file);
}

}  // namespace furlex

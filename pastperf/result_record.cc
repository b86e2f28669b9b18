/*
 * Turns a result record into its flat item list and reads it back, in this order: the field
 * average, then the ratings, the names, the date, the track/race/class, the distance text, the
 * weights and the slot numbers, one per slot. EncodeResultRecord and DecodeRest must keep the same
 * order. The two decoders differ only in the first item: DecodeResultRecord takes it as a number,
 * while DecodeRatedData reads it as text and gives nothing when that text is not a number.
 */
#include "pastperf/result_record.h"

#include "console/number_text.h"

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
  // Reading the first item as text lets a name there end the decode without a number error.
  const std::optional<float> field_average = WholeTextToNumber(file.Text());
  if (!field_average) return std::nullopt;
  return DecodeRest(file, *field_average);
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

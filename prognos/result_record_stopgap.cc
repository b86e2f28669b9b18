/*
 * Reads the result record in DATA item by item, in the order the fields of ResultRecord are filled
 * below.
 */
#include "prognos/result_record_stopgap.h"

#include "console/number_text.h"

namespace furlex {

std::optional<ResultRecord> ReadRatedData(RaceFolder& folder) {
  ItemFile file(folder, "DATA", 44);
  const std::optional<float> field_average = WholeTextToNumber(file.Text());
  // When WholeTextToNumber rejects the first item, nothing is returned and no other item is read.
  if (!field_average) return std::nullopt;
  ResultRecord record;
  record.field_average = *field_average;
  for (float& rating : record.rating) rating = file.Number();
  for (std::string& name : record.name) name = file.Text();
  record.header.date = file.Text();
  record.header.track_race_class = file.Text();
  record.race_distance_text = file.Text();
  for (float& weight : record.weight_today) weight = file.Number();
  for (float& number : record.number) number = file.Number();
  return record;
}

}  // namespace furlex

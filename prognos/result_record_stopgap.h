// Stopgap until the one result-record type is merged: PASTPERF's result
// record in DATA, as PROGNOS reads it.
#ifndef FURLEX_PROGNOS_RESULT_RECORD_STOPGAP_H_
#define FURLEX_PROGNOS_RESULT_RECORD_STOPGAP_H_

#include <array>
#include <optional>
#include <string>

#include "console/race_files.h"
#include "console/race_folder.h"

namespace furlex {

struct ResultRecord {
  float field_average = 0;
  std::array<float, kSlots> rating{};
  std::array<std::string, kSlots> name;
  RaceHeader header;
  std::string race_distance_text;
  std::array<float, kSlots> weight_today{};
  std::array<float, kSlots> number{};
};

std::optional<ResultRecord> ReadRatedData(RaceFolder& folder);

}  // namespace furlex

#endif  // FURLEX_PROGNOS_RESULT_RECORD_STOPGAP_H_

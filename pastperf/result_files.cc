/*
 * Writes a rating run's results: one result record to ELEDATA, DATA, DATASAV and SPEEDATA, the ten
 * stretch averages to CHTLATE.DAT, and the best-rated horse's name to ADATA.
 */
#include "pastperf/result_files.h"

#include <vector>

namespace furlex {

void WriteResultFiles(RaceFolder& folder, const HorseSlots& slots, const RaceHeader& header,
                      const std::string& race_distance_text, float field_average) {
  const std::vector<Item> record = ResultRecordItems(slots, header, race_distance_text, field_average);
  std::vector<Item> stretch_averages;
  for (const HorseSlot& slot : slots) stretch_averages.emplace_back(slot.stretch_average);
  WriteItems(folder, "ELEDATA", record);
  WriteItems(folder, "DATA", record);
  WriteItems(folder, "CHTLATE.DAT", stretch_averages);
  WriteItems(folder, "DATASAV", record);
  WriteItems(folder, "SPEEDATA", record);
  // BestRatedSlot gives 1 to 10, while the array counts from 0.
  WriteItems(folder, "ADATA", {slots[BestRatedSlot(slots) - 1].name});
}

}  // namespace furlex

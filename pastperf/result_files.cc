#include "pastperf/result_files.h"

#include <vector>

namespace furlex {

void WriteResultFiles(RaceFolder& folder, const HorseSlots& slots, const RaceHeader& header,
                      const std::string& raceDistanceText, float fieldAverage) {
  const std::vector<Item> record = resultRecordItems(slots, header, raceDistanceText, fieldAverage);
  std::vector<Item> stretchAverages;
  for (const HorseSlot& slot : slots) stretchAverages.emplace_back(slot.stretchAverage);
  WriteItems(folder, "ELEDATA", record);
  WriteItems(folder, "DATA", record);
  WriteItems(folder, "CHTLATE.DAT", stretchAverages);
  WriteItems(folder, "DATASAV", record);
  WriteItems(folder, "SPEEDATA", record);
  WriteItems(folder, "ADATA", {slots[bestRatedSlot(slots) - 1].name});
}

}  // namespace furlex

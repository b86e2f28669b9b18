/*
 * Builds the result record once, then writes each kResultFiles entry in table order, choosing the
 * content by its kind. Each WriteItems call stands alone, so a failed write leaves the earlier
 * files written.
 */
#include "rating/result_files.h"

#include <vector>

#include "rating/result_record.h"

namespace furlex {

void WriteResultFiles(RaceFolder& folder, const HorseSlots& slots, const RaceHeader& header,
                      const std::string& race_distance_text, float field_average) {
  const std::vector<Item> record =
      EncodeResultRecord(ResultRecordOf(slots, header, race_distance_text, field_average));
  std::vector<Item> stretch_averages;
  for (const HorseSlot& slot : slots) stretch_averages.emplace_back(slot.stretch_average);
  for (const ResultFile& file : kResultFiles) {
    switch (file.content) {
      case ResultContent::kRecord:
        WriteItems(folder, file.name, record);
        break;
      case ResultContent::kStretchAverages:
        WriteItems(folder, file.name, stretch_averages);
        break;
      case ResultContent::kBestRatedName:
        // BestRatedSlot counts slots from 1, so one is taken off to index the array.
        WriteItems(folder, file.name, {slots[BestRatedSlot(slots) - 1].name});
        break;
    }
  }
}

}  // namespace furlex

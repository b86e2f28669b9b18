// The result step: what PASTPERF leaves for the programs after it. Writes
// the result files in the order of kResultFiles: the result record
// (ResultRecordOf) to ELEDATA, DATA, DATASAV and SPEEDATA, the ten stretch
// averages to CHTLATE.DAT, and the name of the best-rated horse
// (BestRatedSlot) to ADATA. Each file is replaced whole and atomically, one
// line; a failed write ends the program, leaving the files before it as
// written. Shows nothing.
#ifndef FURLEX_RATING_RESULT_FILES_H_
#define FURLEX_RATING_RESULT_FILES_H_

#include <string>

#include "console/race_files.h"
#include "console/race_folder.h"
#include "rating/rating.h"

namespace furlex {

void WriteResultFiles(RaceFolder& folder, const HorseSlots& slots, const RaceHeader& header,
                      const std::string& race_distance_text, float field_average);

}  // namespace furlex

#endif  // FURLEX_RATING_RESULT_FILES_H_

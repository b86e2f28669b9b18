// RatingRun: everything one run of PASTPERF holds, from its start to its
// end: the ten horse slots, the race header, today's distance and its par,
// which slot the change-data menu sent back (reentry_horse), the working
// records of the entry, the database lookup with what it remembers, and
// the field average. Nothing survives the run but the result files.
#ifndef FURLEX_PASTPERF_RATING_RUN_H_
#define FURLEX_PASTPERF_RATING_RUN_H_

#include <string>

#include "console/race_files.h"
#include "pastperf/entry_screens.h"
#include "rating/horse_averages.h"
#include "rating/rating.h"
#include "rating/tables.h"

namespace furlex {

// reentry_horse after the menu's option 11: no slot has this number, so the
// pass runs every slot.
inline constexpr int kWholeRaceAgain = 11;

struct RatingRun {
  explicit RatingRun(RaceFolder& folder) : averages(folder) {}

  HorseSlots slots;
  RaceHeader header;
  TrackVariantTable track_table;
  std::string race_distance_text;  // today's distance as typed
  float race_distance = 0;
  float par_time = 0;
  // 0 in the first pass; the slot (1 to 10) the change-data menu chose to
  // enter again; kWholeRaceAgain after its option 11. Never reset.
  int reentry_horse = 0;
  PastPerformance entry;
  HorseAverages averages;
  float field_average = 0;
};

}  // namespace furlex

#endif  // FURLEX_PASTPERF_RATING_RUN_H_

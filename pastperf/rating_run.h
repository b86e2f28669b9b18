// RatingRun: everything one run of PASTPERF holds, from its start to its
// end: the ten horse slots, the race header, today's distance and its par,
// which slot the change-data menu sent back (reentryHorse), the working
// records of the entry, the database lookup with what it remembers, and
// the field average. Nothing survives the run but the result files.
#ifndef FURLEX_PASTPERF_RATING_RUN_H_
#define FURLEX_PASTPERF_RATING_RUN_H_

#include <string>

#include "console/race_files.h"
#include "pastperf/entry_screens.h"
#include "pastperf/horse_averages.h"
#include "pastperf/rating.h"
#include "pastperf/tables.h"

namespace furlex {

// reentryHorse after the menu's option 11: no slot has this number, so the
// pass runs every slot.
inline constexpr int kWholeRaceAgain = 11;

struct RatingRun {
  explicit RatingRun(RaceFolder& folder) : averages(folder) {}

  HorseSlots slots;
  RaceHeader header;
  TrackVariantTable trackTable;
  std::string raceDistanceText;  // today's distance as typed
  float raceDistance = 0;
  float parTime = 0;
  // 0 in the first pass; the slot (1 to 10) the change-data menu chose to
  // enter again; kWholeRaceAgain after its option 11. Never reset.
  int reentryHorse = 0;
  PastPerformance entry;
  HorseAverages averages;
  float fieldAverage = 0;
};

}  // namespace furlex

#endif  // FURLEX_PASTPERF_RATING_RUN_H_

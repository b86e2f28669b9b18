// The rating: the figure of one past race, the rating of a horse slot, the
// preset slots, the field average and the ranking. Single precision, each
// sum in the order given; built with -ffp-contract=off so no step fuses.
#ifndef FURLEX_PASTPERF_RATING_H_
#define FURLEX_PASTPERF_RATING_H_

#include <array>
#include <string>
#include <vector>

#include "console/line_format.h"
#include "console/race_files.h"

namespace furlex {

// One past race of the horse being entered.
struct PastRace {
  float winnerTime = 0;
  float postPosition = 0;
  float distance = 0;
  float weight = 0;
  float lengthsBehindStretch = 0;
  float lengthsBehindFinish = 0;
  float distanceAdjustment = 0;
  float stretchGain = 0;
  float figure = 0;
};

// One of the ten horse slots, with what the rating program holds for it.
struct HorseSlot {
  std::string name;  // empty: not in the race
  float number = 0;
  float weightToday = 0;
  float figure1 = 0;
  float figure2 = 0;
  float figure3 = 0;
  float parPenalty = 0;
  float stretchAverage = 0;
  float rating = 0;  // 0: not rated
};

// Index 0 is slot 1.
using HorseSlots = std::array<HorseSlot, kSlots>;

// Sets `race.figure` and `race.stretchGain` from its entered fields;
// `trackVariant` is trackVariantFor(race.distance).
void computeFigure(PastRace& race, float trackVariant);

// Rates slot k (1 to 10) from the three past races as they stand after the
// entry and the copy step; sets number, stretchAverage, parPenalty, rating.
void rateSlot(int k, HorseSlot& slot, const PastRace& lastRace, const PastRace& race2,
              const PastRace& race3, float parTime, float runningPenalty);

// Slots 1 to 5 get their preset values.
void setPresetSlots(HorseSlots& slots);

// The ten ratings added in slot order (the no-horses test).
float ratingTotal(const HorseSlots& slots);

// The field average: the mean of the slots before the first of slots 4 to
// 10 whose rating is 0, or of all ten.
float computeFieldAverage(const HorseSlots& slots);

// The slot number (1 to 10) of the best-rated horse: the lowest ranking
// value (a rating of 0 counts as 9 + k), the highest slot of a tie.
int bestRatedSlot(const HorseSlots& slots);

// The 44 items of the result record.
std::vector<Item> resultRecordItems(const HorseSlots& slots, const RaceHeader& header,
                                    const std::string& raceDistanceText, float fieldAverage);

}  // namespace furlex

#endif  // FURLEX_PASTPERF_RATING_H_

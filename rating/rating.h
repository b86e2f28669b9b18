// The rating: the figure of one past race, the rating of a horse slot, the
// preset slots, the field average and the ranking. Single precision, each
// sum in the order given; built with -ffp-contract=off so no step fuses.
#ifndef FURLEX_RATING_RATING_H_
#define FURLEX_RATING_RATING_H_

#include <array>
#include <string>

#include "console/race_files.h"
#include "rating/result_record.h"

namespace furlex {

// One past race of the horse being entered.
struct PastRace {
  float winner_time = 0;
  float post_position = 0;
  float distance = 0;
  float weight = 0;
  float lengths_behind_stretch = 0;
  float lengths_behind_finish = 0;
  float distance_adjustment = 0;
  float stretch_gain = 0;
  float figure = 0;
};

// One of the ten horse slots, with what the rating program holds for it.
struct HorseSlot {
  std::string name;  // empty: not in the race
  float number = 0;
  float weight_today = 0;
  float figure1 = 0;
  float figure2 = 0;
  float figure3 = 0;
  float par_penalty = 0;
  float stretch_average = 0;
  float rating = 0;  // 0: not rated
};

// Index 0 is slot 1.
using HorseSlots = std::array<HorseSlot, kSlots>;

// Sets `race.figure` and `race.stretch_gain` from its entered fields;
// `track_variant` is TrackVariantFor(race.distance).
void ComputeFigure(PastRace& race, float track_variant);

// Rates slot k (1 to 10) from the three past races as they stand after the
// entry and the copy step; sets number, stretch_average, par_penalty, rating.
void RateSlot(int k, HorseSlot& slot, const PastRace& last_race, const PastRace& race2,
              const PastRace& race3, float par_time, float running_penalty);

// Added last to the rating of slot k so that equal horses part, the lower
// slot ahead: 0.003 for slot 6 up to 0.005 for slot 10; 0 for slots 1 to 5.
float TieBreakOf(int k);

// The rating's term for the weight carried today: 12.5 / weight.
float WeightTermOf(float weight_today);

// Slots 1 to 5 get their preset values.
void SetPresetSlots(HorseSlots& slots);

// The ten ratings added in slot order (the no-horses test).
float RatingTotal(const HorseSlots& slots);

// The field average: the mean of the slots before the first of slots 4 to
// 10 whose rating is 0, or of all ten.
float ComputeFieldAverage(const HorseSlots& slots);

// The slot number (1 to 10) of the best-rated horse: the lowest ranking
// value (a rating of 0 counts as 9 + k), the highest slot of a tie.
int BestRatedSlot(const HorseSlots& slots);

// The result record of the rated slots.
ResultRecord ResultRecordOf(const HorseSlots& slots, const RaceHeader& header,
                            const std::string& race_distance_text, float field_average);

}  // namespace furlex

#endif  // FURLEX_RATING_RATING_H_

#include "rating/rating.h"

#include <array>
#include <utility>

#include "rating/tables.h"

namespace furlex {
namespace {

// Weights of the last, second and third race from last.
constexpr float kLastRaceWeight = 0.6f;
constexpr float kEarlierRaceWeight = 0.2f;

// A horse whose average figure plus this margin is within par is penalised.
constexpr float kParMargin = 0.15f;
constexpr float kParPenalty = 0.01f;

struct Preset {
  float rating;
  float weight_today;
  float stretch_average;
};

constexpr Preset kPresets[kPresetSlots] = {{1.542345f, 126.0f, -2.0f},
                                           {1.542507f, 126.0f, -2.0f},
                                           {1.555234f, 126.0f, 1.0f},
                                           {1.541344f, 126.0f, -2.0f},
                                           {1.543333f, 126.0f, -1.0f}};

}  // namespace

float TieBreakOf(int k) {
  // Preset slots get none: their rating is replaced by the preset before
  // anything reads it.
  static constexpr float kTieBreaks[5] = {0.003f, 0.0035f, 0.004f, 0.0045f, 0.005f};
  return k >= 6 && k <= 10 ? kTieBreaks[k - 6] : 0.0f;
}

float WeightTermOf(float weight_today) {
  return 12.5f / weight_today;
}

void ComputeFigure(PastRace& race, float track_variant) {
  const float lengths_time = (race.lengths_behind_finish * 0.01f) / 5.0f;
  const float stretch_loss =
      ((race.lengths_behind_finish - race.lengths_behind_stretch) * 0.01f) / 5.0f;
  const float weight_factor = 12.5f / race.weight;
  const float post = PostAdjustment(race.post_position);
  float figure = lengths_time + race.winner_time;
  figure = figure + stretch_loss;
  figure = figure + post;
  figure = figure + weight_factor;
  race.figure = figure - track_variant;
  race.stretch_gain = race.lengths_behind_stretch - race.lengths_behind_finish;
}

void RateSlot(int k, HorseSlot& slot, const PastRace& last_race, const PastRace& race2,
              const PastRace& race3, float par_time, float running_penalty) {
  slot.number = static_cast<float>(k);
  slot.stretch_average =
      ((last_race.stretch_gain + race2.stretch_gain) + race3.stretch_gain) / 3.0f;
  const float average_figure = ((slot.figure1 + slot.figure2) + slot.figure3) / 3.0f;
  // From the figures and the par at hand alone: a horse entered again, or
  // rated again at another distance, is rated as if entered first.
  slot.par_penalty = average_figure + kParMargin <= par_time ? kParPenalty : 0.0f;

  float rating = (slot.figure1 + last_race.distance_adjustment) * kLastRaceWeight;
  rating = rating + (slot.figure2 + race2.distance_adjustment) * kEarlierRaceWeight;
  rating = rating + (slot.figure3 + race3.distance_adjustment) * kEarlierRaceWeight;
  rating = rating + WeightTermOf(slot.weight_today);
  rating = rating + slot.par_penalty;
  rating = rating + running_penalty;
  slot.rating = rating + TieBreakOf(k);
}

void SetPresetSlots(HorseSlots& slots) {
  for (int i = 0; i < kPresetSlots; ++i) {
    slots[i].rating = kPresets[i].rating;
    slots[i].weight_today = kPresets[i].weight_today;
    slots[i].number = static_cast<float>(i + 1);
    slots[i].stretch_average = kPresets[i].stretch_average;
  }
}

float RatingTotal(const HorseSlots& slots) {
  float total = 0.0f;
  for (const HorseSlot& slot : slots) total = total + slot.rating;
  return total;
}

float ComputeFieldAverage(const HorseSlots& slots) {
  // Slots before the first unrated one from slot 4 on; later ones do not
  // count even when rated.
  int counted = kSlots;
  for (int j = 4; j <= kSlots; ++j) {
    if (slots[j - 1].rating == 0.0f) {
      counted = j - 1;
      break;
    }
  }
  float sum = 0.0f;
  for (int i = 0; i < counted; ++i) sum = sum + slots[i].rating;
  return sum / static_cast<float>(counted);
}

int BestRatedSlot(const HorseSlots& slots) {
  // An unrated slot ranks as 9 + k, behind every rated horse; the value
  // stays in the ranking and never becomes the slot's rating.
  std::array<float, kSlots> ranking;
  for (int k = 1; k <= kSlots; ++k) {
    const float rating = slots[k - 1].rating;
    ranking[k - 1] = rating == 0.0f ? static_cast<float>(9 + k) : rating;
  }
  std::array<float, kSlots> sorted = ranking;
  for (int pass = 1; pass <= kSlots - 1; ++pass) {
    for (int j = 1; j <= kSlots - pass; ++j) {
      if (sorted[j - 1] >= sorted[j]) std::swap(sorted[j - 1], sorted[j]);
    }
  }
  const float smallest = sorted[0];
  int best = 0;
  for (int k = 1; k <= kSlots; ++k) {
    if (ranking[k - 1] == smallest) best = k;  // the highest slot of a tie
  }
  return best;
}

ResultRecord ResultRecordOf(const HorseSlots& slots, const RaceHeader& header,
                            const std::string& race_distance_text, float field_average) {
  ResultRecord record;
  record.field_average = field_average;
  for (int i = 0; i < kSlots; ++i) {
    record.rating[i] = slots[i].rating;
    record.name[i] = slots[i].name;
    record.weight_today[i] = slots[i].weight_today;
    record.number[i] = slots[i].number;
  }
  record.header = header;
  record.race_distance_text = race_distance_text;
  return record;
}

}  // namespace furlex

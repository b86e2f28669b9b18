/*
 * Checks the rating arithmetic bit for bit, redoing each step in single precision in the order the
 * rating code uses. Each past race's figure, a whole horse from three races through the table
 * lookups to its rating, the par penalty and the tie-breaks are covered. So are the preset slots,
 * the rating total, the field average, the choice of best-rated slot and the copy into a result
 * record. Expected floats are compared with EXPECT_EQ, so any change of operation order or
 * precision fails a case.
 */
#include "rating/rating.h"

#include <gtest/gtest.h>

#include "rating/tables.h"

namespace furlex {
namespace {

// Fills only the entered fields; distance adjustment, stretch gain and figure stay 0 until
// ComputeFigure and the adjustment lookups set them.
PastRace Race(float winner_time, float post_position, float distance, float weight,
              float lengths_behind_stretch, float lengths_behind_finish) {
  PastRace race;
  race.winner_time = winner_time;
  race.post_position = post_position;
  race.distance = distance;
  race.weight = weight;
  race.lengths_behind_stretch = lengths_behind_stretch;
  race.lengths_behind_finish = lengths_behind_finish;
  return race;
}

// A horse whose three races are copies of one race with this figure.
void GiveFigures(HorseSlot& slot, float figure, PastRace& race) {
  // RateSlot takes figures from the slot but stretch gains and distance adjustments from the
  // races, so one race passed three times gives all three the same.
  slot.figure1 = slot.figure2 = slot.figure3 = figure;
  race.figure = figure;
}

TEST(Figure, OfOnePastRace) {
  static const struct {
    const char* what;
    // For finish 1, stretch 4: lengths_time 0.002, stretch_loss -0.006, post -0.0005 and weight
    // 0.1 on a winner time of 1.0 make 1.0955. Post 12 leaves 1.095 - 1.1, a post term of -0.005.
    PastRace race;
    float variant;
    float figure;  // worked step by step in single precision
    float stretch_gain;
  } kCases[] = {
      // lengths_time 0.006, stretch_loss 0.004, post -0.0005, weight 0.1
      {"finish 3, stretch 1", Race(1.0f, 1, 8, 125, 1, 3), 0, 1.1095f, -2},
      // closing from 4 behind to 1: stretch_loss is -0.006, the lengths_time of 3 lengths
      {"finish 1, stretch 4", Race(1.0f, 1, 8, 125, 4, 1), 0, 1.0955f, 3},
      {"post 12", Race(1.0f, 12, 8, 125, 0, 0), 0, 1.095f, 0},
      {"post 2.5", Race(1.0f, 2.5f, 8, 125, 0, 0), 0, 3.6f, 0},
      // 1.376 + 0.004 + 0 - 0.002 + 12.5 / 118 - 0.008
      {"variant", Race(1.376f, 4, 7, 118, 2, 2), 0.008f, 1.4759322f, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    PastRace race = c.race;
    // stretch_gain is stretch lengths minus finish lengths, so a horse that closed from 4 behind
    // to 1 gains 3.
    ComputeFigure(race, c.variant);
    EXPECT_EQ(race.figure, c.figure);
    EXPECT_EQ(race.stretch_gain, c.stretch_gain);
  }
}

// One whole horse: the last race at 8.5 furlongs from post 3, the 2nd at
// 6.5 from post 7, the 3rd at 7 from post 11, with these winner times and
// weights.
struct WholeHorse {
  WholeHorse(float winner_time_1, float weight1, float winner_time_2, float weight2,
             float winner_time_3, float weight3, float weight_today, float todays_distance)
      : last_race(Race(winner_time_1, 3, 8.5f, weight1, 4, 2.5f)),
        race2(Race(winner_time_2, 7, 6.5f, weight2, 7, 5)),
        race3(Race(winner_time_3, 11, 7, weight3, 1, 0)),
        weight_today(weight_today),
        par_time(ParFor(todays_distance)) {}

  PastRace last_race;
  PastRace race2;
  PastRace race3;
  float weight_today;
  float par_time;
  // Finish 2.5, stretch 4, 2nd call 2, 3rd call 3: 11.5 rounds to 12.
  float running_penalty = RunningPenaltyFor(2.5f, 4, 2, 3);

  HorseSlot Rate(int k) {
    // Same order as the entry: each figure first, with the variant of that race's own distance,
    // and then the distance adjustments. The last race is looked up as a last race and the two
    // earlier ones as earlier races.
    const TrackVariantTable table = LoadTrackTable();
    for (PastRace* race : {&last_race, &race2, &race3}) {
      ComputeFigure(*race, TrackVariantFor(table, race->distance));
    }
    last_race.distance_adjustment = LastRaceAdjustment(last_race.distance);
    race2.distance_adjustment = EarlierRaceAdjustment(race2.distance);
    race3.distance_adjustment = EarlierRaceAdjustment(race3.distance);
    // The slot is built as the copy step builds it for entered races: the figures come straight
    // from the races.
    HorseSlot slot;
    slot.name = "NATIVE DANCER";
    slot.weight_today = weight_today;
    slot.figure1 = last_race.figure;
    slot.figure2 = race2.figure;
    slot.figure3 = race3.figure;
    RateSlot(k, slot, last_race, race2, race3, par_time, running_penalty);
    return slot;
  }
};

// Today at 8.5 furlongs, par 1.408.
WholeHorse HorseA() {
  return WholeHorse(1.332f, 122, 1.224f, 120, 1.218f, 122, 125, 8.5f);
}

TEST(Rating, WholeHorseWorkedStepByStepInSinglePrecision) {
  WholeHorse horse = HorseA();
  const HorseSlot slot = horse.Rate(7);

  // Last race: 8.5 furlongs is category 6, whose AP variant is 0.
  const float lengths_time_1 = (2.5f * 0.01f) / 5.0f;
  const float stretch_loss_1 = ((2.5f - 4.0f) * 0.01f) / 5.0f;
  const float weight_factor_1 = 12.5f / 122.0f;
  // One addition per statement, so the float is rounded after every step, in ComputeFigure's
  // order: lengths time, winner time, stretch loss, post, weight and then the variant.
  float figure1 = lengths_time_1 + 1.332f;
  figure1 = figure1 + stretch_loss_1;
  // The post terms here are -0.0015 for post 3, -0.0035 for post 7 and -0.005 for post 11.
  figure1 = figure1 + -0.0015f;
  figure1 = figure1 + weight_factor_1;
  figure1 = figure1 - 0.0f;
  // 2nd race: 6.5 furlongs, category 3, variant 0.014.
  const float lengths_time_2 = (5.0f * 0.01f) / 5.0f;
  const float stretch_loss_2 = ((5.0f - 7.0f) * 0.01f) / 5.0f;
  const float weight_factor_2 = 12.5f / 120.0f;
  float figure2 = lengths_time_2 + 1.224f;
  figure2 = figure2 + stretch_loss_2;
  figure2 = figure2 + -0.0035f;
  figure2 = figure2 + weight_factor_2;
  figure2 = figure2 - 0.014f;
  // 3rd race: 7 furlongs, category 4, variant 0.008; post 11 is above 10.
  const float lengths_time_3 = (0.0f * 0.01f) / 5.0f;
  const float stretch_loss_3 = ((0.0f - 1.0f) * 0.01f) / 5.0f;
  const float weight_factor_3 = 12.5f / 122.0f;
  float figure3 = lengths_time_3 + 1.218f;
  figure3 = figure3 + stretch_loss_3;
  figure3 = figure3 + -0.005f;
  figure3 = figure3 + weight_factor_3;
  figure3 = figure3 - 0.008f;
  EXPECT_EQ(slot.figure1, figure1);
  EXPECT_EQ(horse.race2.figure, figure2);
  EXPECT_EQ(horse.race3.figure, figure3);

  // The average of about 1.352 plus 0.15 gives 1.502, above par 1.408, so this horse takes no
  // penalty.
  const float average_figure = ((figure1 + figure2) + figure3) / 3.0f;
  const float par_penalty = average_figure + 0.15f <= 1.408f ? 0.01f : 0.0f;
  // -0.073, 0.262 and 0.116 are the distance adjustments of 8.5 furlongs as a last race and 6.5
  // and 7 furlongs as earlier races.
  float rating = (figure1 + -0.073f) * 0.6f;
  rating = rating + (figure2 + 0.262f) * 0.2f;
  rating = rating + (figure3 + 0.116f) * 0.2f;
  rating = rating + 12.5f / 125.0f;
  rating = rating + par_penalty;
  // 0.006 is this horse's running penalty and 0.0035 the tie-break of slot 7, added last.
  rating = rating + 0.006f;
  rating = rating + 0.0035f;

  EXPECT_EQ(slot.rating, rating);
  EXPECT_EQ(slot.par_penalty, 0.0f);  // average 1.352 + 0.15 is above par 1.408
  EXPECT_EQ(slot.number, 7.0f);
  // Stretch gains 1.5, 2 and 1 lengths.
  EXPECT_EQ(slot.stretch_average, ((1.5f + 2.0f) + 1.0f) / 3.0f);
  // The gains are 4 - 2.5, 7 - 5 and 1 - 0, so the sum 4.5 divided by 3 is exactly 1.5.
  EXPECT_EQ(slot.stretch_average, 1.5f);
}

TEST(Rating, WholeHorsesToTheLastBit) {
  // Worked by hand in single precision. Summing in double, with a double
  // 0.6 and 0.2, or in another order each give another last bit.
  static const struct {
    const char* what;
    WholeHorse horse;
    int k;
    float figure1, figure2, figure3;
    float par_penalty;
    float rating;
  } kCases[] = {
      {"slot 7", HorseA(), 7, 1.4349589f, 1.3166666f, 1.3054591f, 0.0f, 1.5267007f},
      // Today at 9 furlongs, par 1.484: the average 1.321515 is within par.
      {"slot 6, par penalty", WholeHorse(1.33f, 120, 1.1f, 113, 1.238f, 116, 123, 9), 6, 1.4346666f,
       1.1991194f, 1.3307587f, 0.01f, 1.5192019f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Copied per case, because Rate writes figures and adjustments into the horse's races.
    WholeHorse horse = c.horse;
    const HorseSlot slot = horse.Rate(c.k);
    EXPECT_EQ(slot.figure1, c.figure1);
    EXPECT_EQ(slot.figure2, c.figure2);
    EXPECT_EQ(slot.figure3, c.figure3);
    EXPECT_EQ(slot.par_penalty, c.par_penalty);
    EXPECT_EQ(slot.rating, c.rating);
  }
}

TEST(Rating, ParPenaltyAtParFromTheFiguresAndParAtHand) {
  static const struct {
    const char* what;
    float par_time;
    float figure;
    float par_penalty;
  } kCases[] = {
      {"figures 1.2 at 8 furlongs: 1.35 is within 1.376", 1.376f, 1.2f, 0.01f},
      {"average + 0.15 exactly par", 1.376f, 1.22600007f, 0.01f},
      {"one step above par", 1.376f, 1.22600019f, 0.0f},
      {"figures 1.3", 1.376f, 1.3f, 0.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    HorseSlot slot;
    slot.weight_today = 126;
    PastRace race;
    GiveFigures(slot, c.figure, race);
    RateSlot(6, slot, race, race, race, c.par_time, 0);
    EXPECT_EQ(slot.par_penalty, c.par_penalty);
  }

  // The same horse entered again with figures of 1.3, or rated again at a
  // par it is not within, loses the penalty it had: it rates as one rated
  // afresh.
  for (const float figure : {1.3f, 1.2f}) {
    // First rated at par 2.2, where 1.2 + 0.15 earns the penalty. Then it is rated again at par
    // 1.3, where 1.45 and 1.35 are both above par. The rating must equal that of a slot rated only
    // once.
    HorseSlot again;
    again.weight_today = 126;
    PastRace race;
    GiveFigures(again, 1.2f, race);
    RateSlot(8, again, race, race, race, 2.2f, 0);
    ASSERT_EQ(again.par_penalty, 0.01f);
    GiveFigures(again, figure, race);
    RateSlot(8, again, race, race, race, 1.3f, 0);
    HorseSlot fresh;
    fresh.weight_today = 126;
    GiveFigures(fresh, figure, race);
    RateSlot(8, fresh, race, race, race, 1.3f, 0);
    EXPECT_EQ(again.par_penalty, 0.0f);
    EXPECT_EQ(again.rating, fresh.rating);
  }
}

TEST(Rating, TieBreakPartsEqualHorsesLowerSlotAhead) {
  WholeHorse six = HorseA();
  WholeHorse nine = HorseA();
  const HorseSlot slot6 = six.Rate(6);
  const HorseSlot slot9 = nine.Rate(9);
  EXPECT_LT(slot6.rating, slot9.rating);
  // Equal horses differ only by the tie-breaks 0.0045 and 0.003, so slot 9 rates 0.0015 higher.
  EXPECT_NEAR(slot9.rating - slot6.rating, 0.0015f, 1e-6f);

  static const struct {
    int k;
    float tie_break;
  } kCases[] = {{1, 0.0f},    {3, 0.0f},   {5, 0.0f},    {6, 0.003f},
                {7, 0.0035f}, {8, 0.004f}, {9, 0.0045f}, {10, 0.005f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.k);
    HorseSlot slot;
    slot.weight_today = 125;
    PastRace race;
    GiveFigures(slot, 1.5f, race);
    RateSlot(c.k, slot, race, race, race, 1.376f, 0);
    // 1.5 * 0.6 + 1.5 * 0.2 + 1.5 * 0.2 + 0.1, then the tie-break
    float sum = 1.5f * 0.6f;
    sum = sum + 1.5f * 0.2f;
    sum = sum + 1.5f * 0.2f;
    sum = sum + 12.5f / 125.0f;
    sum = sum + 0.0f;
    sum = sum + 0.0f;
    // Slots 1 to 5 get no tie-break, so equal horses there come out equal.
    EXPECT_EQ(slot.rating, sum + c.tie_break);
    EXPECT_EQ(slot.number, static_cast<float>(c.k));
  }
}

TEST(Rating, PresetSlotsWhateverTheyHeld) {
  HorseSlots slots;
  for (int i = 0; i < kSlots; ++i) {
    slots[i].name = "HORSE " + std::to_string(i + 1);
    slots[i].rating = 9;
    slots[i].weight_today = 111;
    slots[i].number = 99;
    slots[i].stretch_average = 7;
    slots[i].figure1 = 1.1f;
    slots[i].par_penalty = 0.01f;
  }
  // Only rating, weight_today, number and stretch_average of slots 1 to 5 may change. Names,
  // figures, penalties and slots 6 to 10 keep what they held.
  SetPresetSlots(slots);
  static const struct {
    float rating, weight_today, number, stretch_average;
  } kPresets[] = {{1.542345f, 126, 1, -2},
                  {1.542507f, 126, 2, -2},
                  {1.555234f, 126, 3, 1},
                  {1.541344f, 126, 4, -2},
                  {1.543333f, 126, 5, -1}};
  for (int i = 0; i < kSlots; ++i) {
    SCOPED_TRACE(i + 1);
    const HorseSlot& slot = slots[i];
    if (i < kPresetSlots) {
      EXPECT_EQ(slot.rating, kPresets[i].rating);
      EXPECT_EQ(slot.weight_today, kPresets[i].weight_today);
      EXPECT_EQ(slot.number, kPresets[i].number);
      EXPECT_EQ(slot.stretch_average, kPresets[i].stretch_average);
    } else {
      EXPECT_EQ(slot.rating, 9.0f);
      EXPECT_EQ(slot.number, 99.0f);
    }
    EXPECT_EQ(slot.name, "HORSE " + std::to_string(i + 1));
    EXPECT_EQ(slot.figure1, 1.1f);
    EXPECT_EQ(slot.par_penalty, 0.01f);
  }
}

HorseSlots WithRatings(const std::array<float, kSlots>& ratings) {
  HorseSlots slots;
  for (int i = 0; i < kSlots; ++i) slots[i].rating = ratings[i];
  return slots;
}

// The five preset ratings that SetPresetSlots gives slots 1 to 5.
constexpr float kP1 = 1.542345f, kP2 = 1.542507f, kP3 = 1.555234f, kP4 = 1.541344f, kP5 = 1.543333f;

TEST(Rating, TotalInSlotOrder) {
  // All ratings 0, as when no horse is entered, total exactly 0.
  EXPECT_EQ(RatingTotal(WithRatings({})), 0.0f);
  const HorseSlots slots = WithRatings({kP1, kP2, kP3, kP4, kP5, 1.52f, 0, 1.61f, 0, 1.55f});
  // Added left to right in slot order, skipping the zeros, which add nothing.
  float total = kP1 + kP2;
  total = total + kP3;
  total = total + kP4;
  total = total + kP5;
  total = total + 1.52f;
  total = total + 1.61f;
  total = total + 1.55f;
  EXPECT_EQ(RatingTotal(slots), total);
}

float MeanOf(const std::array<float, kSlots>& ratings, int count) {
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) sum = sum + ratings[i];
  return sum / static_cast<float>(count);
}

TEST(Rating, FieldAverage) {
  static const struct {
    const char* what;
    std::array<float, kSlots> ratings;
    // The search for a 0 starts at slot 4. With slot 7 empty it stops at 7 and averages six slots,
    // though slot 8 is rated. With slot 4 empty it averages three slots, and a 0 in slot 2 is
    // averaged into all ten.
    int counted;
  } kCases[] = {
      {"user slots empty", {kP1, kP2, kP3, kP4, kP5, 0, 0, 0, 0, 0}, 5},
      {"all ten rated", {kP1, kP2, kP3, kP4, kP5, 1.52f, 1.61f, 1.5f, 1.7f, 1.55f}, 10},
      {"slot 7 empty, slot 8 rated", {kP1, kP2, kP3, kP4, kP5, 1.52f, 0, 1.5f, 1.7f, 0}, 6},
      {"slot 10 empty", {kP1, kP2, kP3, kP4, kP5, 1.52f, 1.61f, 1.5f, 1.7f, 0}, 9},
      {"slot 4 unrated", {kP1, kP2, kP3, 0, kP5, 1.52f, 1.61f, 1.5f, 1.7f, 1.55f}, 3},
      // Slots 1 to 3 are not looked at: a 0 there is averaged in.
      {"slot 2 unrated", {kP1, 0, kP3, kP4, kP5, 1.52f, 1.61f, 1.5f, 1.7f, 1.55f}, 10},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ComputeFieldAverage(WithRatings(c.ratings)), MeanOf(c.ratings, c.counted));
  }
  // Worked by hand in single precision.
  EXPECT_EQ(ComputeFieldAverage(WithRatings(kCases[0].ratings)), 1.5449526f);
  EXPECT_EQ(ComputeFieldAverage(WithRatings(kCases[1].ratings)), 1.5604763f);
}

TEST(Rating, BestRatedSlot) {
  static const struct {
    const char* what;
    std::array<float, kSlots> ratings;
    // Lowest ranking wins. kP4 is the lowest preset, and 1.52 in slot 8 beats it. A tie goes to
    // the highest slot: 9 over 6, and 8 over preset slot 4. Unrated slot 1 ranks 10, ahead of 11
    // but behind 9.5.
    int best;
  } kCases[] = {
      {"user slots empty: EASY GOER", {kP1, kP2, kP3, kP4, kP5, 0, 0, 0, 0, 0}, 4},
      {"a user horse below the presets", {kP1, kP2, kP3, kP4, kP5, 1.6f, 0, 1.52f, 1.7f, 0}, 8},
      {"user horses above the presets", {kP1, kP2, kP3, kP4, kP5, 1.6f, 1.61f, 1.7f, 0, 0}, 4},
      {"tie of slots 6 and 9", {kP1, kP2, kP3, kP4, kP5, 1.5f, 1.6f, 1.7f, 1.5f, 1.55f}, 9},
      {"tie with a preset", {kP1, kP2, kP3, kP4, kP5, 1.6f, 1.6f, kP4, 1.7f, 1.55f}, 8},
      {"three-way tie", {kP1, kP2, kP3, kP4, kP5, 1.5f, 1.5f, 1.7f, 1.5f, 1.55f}, 9},
      // An unrated slot ranks as 9 + k: behind a rating of 9.5 in slot 3,
      // not behind one of 11 in slot 3 (slot 1 counts as 10).
      {"unrated ranks as 9 + k", {0, 0, 9.5f, 0, 0, 0, 0, 0, 0, 0}, 3},
      {"unrated slot 1 ahead of 11", {0, 0, 11, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"a negative rating", {kP1, kP2, kP3, kP4, kP5, 1.6f, -0.2f, 1.52f, 1.7f, 0}, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const HorseSlots slots = WithRatings(c.ratings);
    EXPECT_EQ(BestRatedSlot(slots), c.best);
    // The ranking values given to unrated slots must never be written into the slots.
    for (int i = 0; i < kSlots; ++i) EXPECT_EQ(slots[i].rating, c.ratings[i]);
  }
}

TEST(ResultRecordOf, TakesEachSlotsFiguresAndTheRace) {
  HorseSlots slots;
  const char* const names[kSlots] = {
      "SECRETARIAT", "CITATION", "SEATTLE SLEW", "EASY GOER", "AFFIRMED",
      "SUNNY DAY",   "",         "RAINY DAY",    "",          ""};
  for (int i = 0; i < kSlots; ++i) slots[i].name = names[i];
  // Presets are set after the names, which they leave in place for the result record.
  SetPresetSlots(slots);
  slots[5].rating = 1.52f;
  slots[5].weight_today = 125;
  slots[5].number = 6;
  slots[5].stretch_average = 1.5f;
  slots[7].rating = 1.61f;
  slots[7].weight_today = 119.5f;
  slots[7].number = 8;
  slots[7].stretch_average = -2.5f;
  // Slot 7 holds 0, so only slots 1 to 6 are averaged, and slot 8 is left out.
  const float field_average = ComputeFieldAverage(slots);
  const RaceHeader header{"6/10/89", "AP/7/ALW"};

  const ResultRecord record = ResultRecordOf(slots, header, "8.50", field_average);
  EXPECT_EQ(record.field_average, field_average);
  for (int i = 0; i < kSlots; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(record.rating[i], slots[i].rating);
    EXPECT_EQ(record.name[i], slots[i].name);
    EXPECT_EQ(record.weight_today[i], slots[i].weight_today);
    EXPECT_EQ(record.number[i], slots[i].number);
  }
  EXPECT_EQ(record.rating[7], 1.61f);
  EXPECT_EQ(record.weight_today[7], 119.5f);
  EXPECT_EQ(record.header.date, "6/10/89");
  EXPECT_EQ(record.header.track_race_class, "AP/7/ALW");
  EXPECT_EQ(record.race_distance_text, "8.50");  // as typed, a text
}

}  // namespace
}  // namespace furlex

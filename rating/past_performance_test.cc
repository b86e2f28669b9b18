#include "rating/past_performance.h"

#include <gtest/gtest.h>

namespace furlex {
namespace {

PastPerformance EnteredValues() {
  PastPerformance entry;
  entry.last_race.figure = 1.2f;
  entry.last_race.distance_adjustment = 0.284f;
  entry.last_race.stretch_gain = 3;
  entry.race2.figure = 1.3f;  // entered, or the database's value
  entry.race2.distance_adjustment = -0.073f;
  entry.race2.stretch_gain = -1;
  entry.race3.figure = 1.3f;
  entry.race3.distance_adjustment = 0.5f;  // as an earlier horse left it
  entry.race3.stretch_gain = 7;
  entry.weight_today_entry = 121;
  return entry;
}

TEST(CopyStep, TheEarlierRacesCountAsTheLastOneUnlessEntered) {
  static const struct {
    EarlierRaces earlier;
    float figure2, figure3;
    float adjustment2, adjustment3;
    float gain2, gain3;
  } kCases[] = {
      // Entered: everything as it stands.
      {EarlierRaces::kToBeEntered, 1.3f, 1.3f, -0.073f, 0.5f, -1, 7},
      // Declined: copies of the last race.
      {EarlierRaces::kDeclined, 1.2f, 1.2f, 0.284f, 0.284f, 3, 3},
      // Found: the database value, with the last race's adjustment and gain.
      {EarlierRaces::kFromDatabase, 1.3f, 1.3f, 0.284f, 0.284f, 3, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.earlier));
    PastPerformance entry = EnteredValues();
    HorseSlot slot;
    slot.par_penalty = 0.01f;
    TakeEntryIntoSlot(c.earlier, entry, slot);
    EXPECT_EQ(slot.figure1, 1.2f);
    EXPECT_EQ(slot.figure2, c.figure2);
    EXPECT_EQ(slot.figure3, c.figure3);
    EXPECT_EQ(slot.weight_today, 121);
    EXPECT_EQ(slot.par_penalty, 0.01f);
    EXPECT_EQ(entry.race2.distance_adjustment, c.adjustment2);
    EXPECT_EQ(entry.race3.distance_adjustment, c.adjustment3);
    EXPECT_EQ(entry.race2.stretch_gain, c.gain2);
    EXPECT_EQ(entry.race3.stretch_gain, c.gain3);
    EXPECT_EQ(entry.race2.figure, 1.3f);  // the remembered database value stays
  }
}

}  // namespace
}  // namespace furlex

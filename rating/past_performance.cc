/*
 * Copies the entry's three figures and today's weight into the slot. Unless the earlier races were
 * entered, they also take the last race's distance adjustment and stretch gain. When declined, the
 * slot's earlier figures copy the last race's figure.
 */
#include "rating/past_performance.h"

namespace furlex {

void TakeEntryIntoSlot(EarlierRaces earlier, PastPerformance& entry, HorseSlot& slot) {
  slot.figure1 = entry.last_race.figure;
  slot.figure2 = entry.race2.figure;
  slot.figure3 = entry.race3.figure;
  slot.weight_today = entry.weight_today_entry;
  if (earlier == EarlierRaces::kToBeEntered) return;
  if (earlier == EarlierRaces::kDeclined) {
    slot.figure2 = slot.figure1;
    slot.figure3 = slot.figure1;
  }
  for (PastRace* race : {&entry.race2, &entry.race3}) {
    race->distance_adjustment = entry.last_race.distance_adjustment;
    race->stretch_gain = entry.last_race.stretch_gain;
  }
}

}  // namespace furlex

#include "pastperf/horse_step.h"

#include "pastperf/answer_questions.h"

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

void RunHorseStep(Console& console, RatingRun& run, int k) {
  HorseSlot& slot = run.slots[k - 1];
  for (;;) {
    const EarlierRaces earlier =
        EnterPastPerformance(console, slot.name, run.track_table, run.averages, run.entry);
    TakeEntryIntoSlot(earlier, run.entry, slot);
    RateSlot(k, slot, run.entry.last_race, run.entry.race2, run.entry.race3, run.par_time,
             run.entry.running_penalty);
    if (AskYesOrNo(console, 23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)")) return;
    console.ClearScreen();
  }
}

}  // namespace furlex

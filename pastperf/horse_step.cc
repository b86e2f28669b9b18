#include "pastperf/horse_step.h"

#include "pastperf/answer_rules.h"

namespace furlex {

void TakeEntryIntoSlot(EarlierRaces earlier, PastPerformance& entry, HorseSlot& slot) {
  slot.figure1 = entry.lastRace.figure;
  slot.figure2 = entry.race2.figure;
  slot.figure3 = entry.race3.figure;
  slot.weightToday = entry.weightTodayEntry;
  if (earlier == EarlierRaces::kToBeEntered) return;
  if (earlier == EarlierRaces::kDeclined) {
    slot.figure2 = slot.figure1;
    slot.figure3 = slot.figure1;
  }
  for (PastRace* race : {&entry.race2, &entry.race3}) {
    race->distanceAdjustment = entry.lastRace.distanceAdjustment;
    race->stretchGain = entry.lastRace.stretchGain;
  }
}

void RunHorseStep(Console& console, RatingRun& run, int k) {
  HorseSlot& slot = run.slots[k - 1];
  for (;;) {
    const EarlierRaces earlier =
        EnterPastPerformance(console, slot.name, run.trackTable, run.averages, run.entry);
    TakeEntryIntoSlot(earlier, run.entry, slot);
    rateSlot(k, slot, run.entry.lastRace, run.entry.race2, run.entry.race3, run.parTime,
             run.entry.runningPenalty);
    if (AskYesOrNo(console, 23, 22, "DATA FOR THIS HORSE CORRECT (Y/N)")) return;
    console.ClearScreen();
  }
}

}  // namespace furlex

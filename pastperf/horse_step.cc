/*
 * Runs one slot's horse step, entering, copying and rating the horse in turn. Each "N" at the
 * confirmation clears the screen and repeats all three from a fresh entry, so the rating comes
 * from the entry last confirmed.
 */
#include "pastperf/horse_step.h"

#include "pastperf/answer_questions.h"

namespace furlex {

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

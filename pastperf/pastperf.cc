#include "pastperf/pastperf.h"

#include <optional>

#include "console/number_text.h"
#include "console/race_files.h"
#include "pastperf/change_data_menu.h"
#include "pastperf/horse_step.h"
#include "pastperf/key_wait.h"
#include "pastperf/rating_run.h"
#include "rating/answer_rules.h"
#include "rating/result_files.h"

namespace furlex {
namespace {

constexpr int kFirstUserSlot = kPresetSlots + 1;

// The race folder checked, DISPLAY and NAMES, the colours, the track
// table; a cleared screen.
void StartRun(Services& services, RatingRun& run) {
  CheckRaceFolder(services.folder);
  // A broken database is found before anything is typed, as a missing one.
  CheckHorseDatabase(services.folder);
  const std::string display = ReadDisplay(services.folder);
  const RaceNames names = ReadNames(services.folder);
  if (DisplayAsksForColour(display, ColourRule::kOnlyOne)) {
    services.console.SetColours(kBlack, kCyan);
  }
  for (int k = 1; k <= kSlots; ++k) run.slots[k - 1].name = names.names[k - 1];
  run.header = names.header;
  run.track_table = LoadTrackTable();
  services.console.ClearScreen();
}

void AskTodaysDistance(Console& console, RatingRun& run) {
  for (;;) {
    console.ClearScreen();
    const std::string answer =
        console.AskAt(12, 18, "Enter distance of this race in furlongs ", AskForm::kPlain);
    if (const std::optional<float> distance = ApplyRule(AnswerRule::kTodaysDistance, answer)) {
      run.race_distance_text = answer;
      run.race_distance = *distance;
      break;
    }
  }
  run.par_time = ParFor(run.race_distance);
}

void ShowCapsLockNotice(Console& console) {
  console.ClearScreen();
  console.PrintAt(12, 20, "<<<< BE SURE CAPS LOCK IS ON >>>>>");
  WaitForAnyKey(console);
}

// The horse steps of one pass: the slot the menu chose, or slots 6 to 10,
// passing over those not in the race.
void RunHorseSteps(Console& console, RatingRun& run) {
  const bool one_slot = run.reentry_horse >= 1 && run.reentry_horse <= kSlots;
  for (int k = one_slot ? run.reentry_horse : kFirstUserSlot; k <= kSlots; ++k) {
    console.ClearScreen();
    if (!one_slot && run.slots[k - 1].name.empty()) continue;
    RunHorseStep(console, run, k);
    if (run.reentry_horse == k) return;
  }
}

// Presets, field average and result files; false when no horse is rated.
bool RunPostPass(RaceFolder& folder, RatingRun& run) {
  SetPresetSlots(run.slots);
  if (RatingTotal(run.slots) < 1) return false;
  run.field_average = ComputeFieldAverage(run.slots);
  WriteResultFiles(folder, run.slots, run.header, run.race_distance_text, run.field_average);
  return true;
}

Ending EndWithNoHorses(Console& console) {
  console.ClearScreen();
  console.PrintAt(13, 22, " NO HORSES RATED IN THIS RACE !!!");
  console.Pause(2000);
  console.ClearScreen();
  return Ending::Quit();
}

}  // namespace

Ending RunPastperf(Services& services) {
  Console& console = services.console;
  RatingRun run(services.folder);
  StartRun(services, run);
  for (;;) {
    if (run.reentry_horse == 0 || run.reentry_horse == kWholeRaceAgain) {
      AskTodaysDistance(console, run);
      ShowCapsLockNotice(console);
    }
    RunHorseSteps(console, run);
    // A re-entered slot comes here too, so that its correction reaches the
    // result files before the menu can hand them on.
    if (!RunPostPass(services.folder, run)) return EndWithNoHorses(console);
    const MenuChoice choice = RunChangeDataMenu(console, run.slots);
    switch (choice.kind) {
      case MenuChoice::kLeave:
        return Ending::HandOver("DARAVIVA");
      case MenuChoice::kWholeRaceAgain:
        run.reentry_horse = kWholeRaceAgain;
        break;
      case MenuChoice::kReenterSlot:
        run.reentry_horse = choice.slot;
        break;
    }
  }
}

}  // namespace furlex

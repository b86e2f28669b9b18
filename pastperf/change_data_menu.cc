#include "pastperf/change_data_menu.h"

#include <optional>
#include <string>

#include "console/race_files.h"
#include "pastperf/answer_questions.h"

namespace furlex {
namespace {

// Slots 1 to 3 are always in the race (preset horses).
constexpr int kFirstSlotThatMayBeEmpty = 4;

void ShowSlotList(Console& console, const HorseSlots& slots) {
  for (int k = 1; k <= kSlots; ++k) {
    const std::string& name = slots[k - 1].name;
    const std::string number = std::to_string(k) + ". ";
    console.PrintAt(6 + k, 20, number + ShownName(name));
    if (k >= kFirstSlotThatMayBeEmpty && name.empty()) {
      // "10." is one column wider; its line starts a column to the left.
      console.PrintAt(6 + k, k < kSlots ? 20 : 19, number + "NOT IN RACE!");
    }
  }
  console.PrintAt(17, 19, "11. RACE DISTANCE (REENTER PERFORMANCE & DARAVIVA DATA)");
  console.PrintAt(18, 19, "12. DO NOT CHANGE ANY DATA - CONTINUE TO DARAVIVA");
  console.PrintAt(20, 23, "SELECT");
}

// The choice typed at SELECT, or nothing when the menu is to start over.
std::optional<MenuChoice> ChoiceOf(const std::string& answer, const HorseSlots& slots) {
  for (int k = 1; k <= kSlots; ++k) {
    if (answer != std::to_string(k)) continue;
    if (k >= kFirstSlotThatMayBeEmpty && slots[k - 1].name.empty()) return std::nullopt;
    return MenuChoice{MenuChoice::kReenterSlot, k};
  }
  if (answer == "11") return MenuChoice{MenuChoice::kWholeRaceAgain};
  if (answer == "12") return MenuChoice{MenuChoice::kLeave};
  return std::nullopt;
}

}  // namespace

MenuChoice RunChangeDataMenu(Console& console, const HorseSlots& slots) {
  for (;;) {
    console.ClearScreen();
    console.PrintAt(5, 10, "Change past performance data before proceeding (Y/N)?");
    // The prompt's "?" lands on the question's own.
    if (!AskYesOrNo(console, 5, 62, "")) return MenuChoice{MenuChoice::kLeave};
    ShowSlotList(console, slots);
    const std::string answer = console.AskAt(20, 30, "", AskForm::kQuestion);
    if (const std::optional<MenuChoice> choice = ChoiceOf(answer, slots)) return *choice;
  }
}

}  // namespace furlex

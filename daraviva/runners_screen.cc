/*
 * Asks the runners on one screen and loops until an answer passes. A blank answer falls back to
 * the kept one, RunnersInRace parses it, and 0 or a count from the least allowed upward settles
 * it. After a refusal the whole screen is drawn again, which also clears what was typed, and the
 * reason goes on row 18.
 */
#include "daraviva/runners_screen.h"

#include <algorithm>

#include "daraviva/element_rules.h"

namespace furlex {
namespace {

constexpr int kQuestionRow = 5;
constexpr int kKeptColumn = 52;
constexpr int kAskColumn = 64;
constexpr int kReasonRow = 18;

void DrawScreen(Console& console, const RaceHeader& race, const std::string& kept) {
  console.ClearScreen();
  console.PrintAt(2, 5,
                  race.date.substr(0, kLongestDate) + "  " +
                      race.track_race_class.substr(0, kLongestTrackRaceClass));
  console.PrintAt(2, 42, ">>> RUNNERS IN THE RACE  <<<");
  console.PrintAt(kQuestionRow, 3, "Horses in the race, yours and the others");
  console.PrintAt(kQuestionRow + 1, 5,
                  "Your horses are priced against the whole field; 0 if not known.");
  if (!kept.empty()) console.PrintAt(kQuestionRow, kKeptColumn, "[" + kept + "]");
  console.PrintAt(17, 1, std::string(79, '-'));
  console.PrintAt(20, 3,
                  "Enter alone keeps the answer in [ ]; where there is none, it is not known.");
}

}  // namespace

std::string EnterRunners(Console& console, const RaceHeader& race, int user_horses,
                         const std::string& kept) {
  // The floor is the larger of kLeastRunners and the user's horses, so a field is never smaller
  // than the user's own horses in it.
  const int least = std::max(kLeastRunners, user_horses);
  DrawScreen(console, race, kept);
  for (;;) {
    const std::string typed = console.AskAt(kQuestionRow, kAskColumn, "", AskForm::kQuestion);
    std::string answer(TrimBlanks(typed));
    // Enter alone sends the kept answer through the same check as a typed one, so a kept answer
    // that no longer passes is refused as well.
    if (answer.empty()) answer = kept;
    const std::optional<int> runners = RunnersInRace(answer);
    // 0 settles as "" (not known); any other passing count is returned as the trimmed text, not as
    // the parsed number.
    if (runners && (*runners == 0 || *runners >= least)) return *runners == 0 ? "" : answer;
    DrawScreen(console, race, kept);
    console.PrintAt(kReasonRow, 3,
                    "Runners is a whole number from " + std::to_string(least) + " to " +
                        std::to_string(kMostRunners) + ", or 0 if not known.");
  }
}

}  // namespace furlex

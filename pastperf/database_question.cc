/*
 * Looks a horse up in the averages, filling both earlier races' figures, and asks on row 8 only
 * when the horse is missing.
 */
#include "pastperf/database_question.h"

namespace furlex {

EarlierRaces LookUpEarlierRaces(Console& console, HorseAverages& averages, const std::string& name,
                                PastRace& race2, PastRace& race3) {
  const bool found = averages.Search(name, &race2.figure);
  race3.figure = race2.figure;
  if (found) return EarlierRaces::kFromDatabase;
  console.PrintAt(8, 4, "NO DATA IN DATABASE FOR THIS HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?");
  const std::string answer = console.AskAt(8, 74, "", AskForm::kQuestion);
  // Only an exact "Y" enters the races; "y", "YES" and an empty answer all decline.
  return answer == "Y" ? EarlierRaces::kToBeEntered : EarlierRaces::kDeclined;
}

}  // namespace furlex

#include "pastperf/horse_averages.h"

#include <cmath>
#include <optional>

#include "console/number_text.h"
#include "console/race_files.h"
#include "console/service_error.h"

namespace furlex {
namespace {

[[noreturn]] void EndsTooSoon() {
  throw ServiceError(std::string("cannot read ") + HorseAverages::kFileName +
                     ": it ends before its " + HorseAverages::kEndName + " record");
}

}  // namespace

bool HorseAverages::Search(const std::string& name, float* value) {
  ItemFile file(folder_, kFileName);
  std::string recordName;
  std::string valueText;
  for (;;) {
    if (rememberedName_ == name) return true;
    if (!file.TryText(&recordName) || !file.TryText(&valueText)) EndsTooSoon();
    const std::optional<float> number = WholeTextToNumber(valueText);
    // An infinity is no value a database holds; it would reach the files.
    if (!number || !std::isfinite(*number)) {
      throw ServiceError(std::string("cannot read ") + kFileName + ": item " +
                         std::to_string(file.items_read()) + " is not a number");
    }
    rememberedName_.swap(recordName);
    *value = *number;
    if (rememberedName_ == kEndName) return false;
  }
}

EarlierRaces HorseAverages::LookUp(Console& console, const std::string& name, PastRace& race2,
                                   PastRace& race3) {
  const bool found = Search(name, &race2.figure);
  race3.figure = race2.figure;
  if (found) return EarlierRaces::kFromDatabase;
  console.PrintAt(8, 4, "NO DATA IN DATABASE FOR THIS HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?");
  databaseAnswer_ = console.AskAt(8, 74, "", AskForm::kQuestion);
  return databaseAnswer_ == "Y" ? EarlierRaces::kToBeEntered : EarlierRaces::kDeclined;
}

}  // namespace furlex

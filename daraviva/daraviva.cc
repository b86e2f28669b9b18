#include "daraviva/daraviva.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_file.h"
#include "charts/chart_parameters.h"
#include "charts/odds_file.h"
#include "console/service_error.h"
#include "daraviva/element_screen.h"
#include "daraviva/runners_screen.h"

namespace furlex {

const char* FileOf(Element element) {
  switch (element) {
    case Element::kSpeed:
      return ParametersOf(Chart::kPace).file;
    case Element::kClass:
      return ParametersOf(Chart::kGrade).file;
    case Element::kInMoney:
      return ParametersOf(Chart::kPurse).file;
    case Element::kJockey:
      return ParametersOf(Chart::kRider).file;
    case Element::kFinish:
      return ParametersOf(Chart::kPrior).file;
    case Element::kOdds:
      break;
  }
  return kOddsFile;
}

void WriteElementFiles(RaceFolder& folder, const RaceNames& race, const ElementsFile& elements) {
  std::vector<RaceFolder::NewFile> files;
  for (int e = 0; e < kElements; ++e) {
    const Element element = kAllElements[e];
    ChartFile file;
    file.header = race.header;
    file.names = race.names;
    for (int slot = 1; slot <= kPresetSlots; ++slot) {
      file.values[slot - 1] = PresetValue(element, slot);
    }
    for (int slot = kPresetSlots + 1; slot <= kSlots; ++slot) {
      const HorseElements& horse = elements.horses[slot - kPresetSlots - 1];
      file.values[slot - 1] =
          horse.name.empty() ? 0 : JudgeAnswer(element, horse.answers[e]).value_or(0);
    }
    for (std::size_t i = 0; i < file.values.size(); ++i) {
      // No text of a number that is not finite reads back.
      if (!std::isfinite(file.values[i])) {
        throw ServiceError(std::string("cannot write ") + FileOf(element) + ": item " +
                           std::to_string(i + 1) + " is not a finite number");
      }
    }
    files.push_back({FileOf(element), EncodeLine(ChartFileItems(file))});
  }
  // One change, so that the six files are never some of this race and some
  // of an earlier one.
  folder.ReplaceTogether(files);
}

Ending RunDaraviva(Services& services) {
  Console& console = services.console;
  RaceFolder& folder = services.folder;
  StartUp(services);
  const RaceNames race = ReadNames(folder);
  const int user_horses =
      static_cast<int>(std::count_if(race.names.begin() + kPresetSlots, race.names.end(),
                                     [](const std::string& name) { return !name.empty(); }));
  // Every file to be written is checked before anything is asked, so that
  // no typing is lost to a write that cannot be made.
  std::vector<std::string> written;
  if (user_horses > 0) written.emplace_back(kElementsFile);
  for (const Element element : kAllElements) written.emplace_back(FileOf(element));
  folder.CheckReplaceable(written);
  // ELEMENTS only matters for the horses of the user's own.
  std::string set_aside;
  const std::optional<ElementsFile> kept =
      user_horses > 0 ? TakeElementsFile(folder, &set_aside) : std::nullopt;
  ElementsFile elements;
  elements.header = race.header;
  for (int slot = kPresetSlots + 1; slot <= kSlots; ++slot) {
    HorseElements& horse = elements.horses[slot - kPresetSlots - 1];
    horse.name = race.names[slot - 1];
    horse.answers = KeptAnswers(kept, race.header, slot, horse.name);
  }
  if (user_horses > 0) {
    // A damaged ELEMENTS, now kept under another name, gives way at once.
    if (!set_aside.empty()) WriteElementsFile(folder, elements);
    elements.runners =
        EnterRunners(console, race.header, user_horses, KeptRunners(kept, race.header), set_aside);
    WriteElementsFile(folder, elements);
  }
  for (HorseElements& horse : elements.horses) {
    if (horse.name.empty()) continue;
    horse.answers = EnterElements(console, horse.name, horse.answers);
    WriteElementsFile(folder, elements);
  }
  WriteElementFiles(folder, race, elements);
  return Ending::HandOver("TOOLDESK");
}

ProgramTable DaravivaTable() {
  return {{"DARAVIVA", RunDaraviva}};
}

}  // namespace furlex

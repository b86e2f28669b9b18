#include "daraviva/daraviva.h"

#include <algorithm>
#include <optional>

#include "charts/chart_file.h"
#include "charts/chart_parameters.h"
#include "charts/odds_file.h"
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
    WriteChartFile(folder, FileOf(element), file);
  }
}

Ending RunDaraviva(Services& services) {
  Console& console = services.console;
  RaceFolder& folder = services.folder;
  StartUp(services);
  const RaceNames race = ReadNames(folder);
  const std::optional<ElementsFile> kept = ReadElementsFile(folder);
  ElementsFile elements;
  elements.header = race.header;
  for (int slot = kPresetSlots + 1; slot <= kSlots; ++slot) {
    HorseElements& horse = elements.horses[slot - kPresetSlots - 1];
    horse.name = race.names[slot - 1];
    horse.answers = KeptAnswers(kept, race.header, slot, horse.name);
  }
  const int user_horses = static_cast<int>(
      std::count_if(elements.horses.begin(), elements.horses.end(),
                    [](const HorseElements& horse) { return !horse.name.empty(); }));
  if (user_horses > 0) {
    elements.runners =
        EnterRunners(console, race.header, user_horses, KeptRunners(kept, race.header));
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

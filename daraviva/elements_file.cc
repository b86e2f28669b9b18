/*
 * Reads and writes the elements file: a date, a track, race and class line, then each horse's name
 * followed by its six answers, then the race's runners. ElementsItems lays the items out in this
 * order, WriteElementsFile writes them, and ReadElementsFile reads them back in the same order.
 * KeptRunners and KeptAnswers return stored answers only when the file's date and track, race and
 * class line match the current race.
 */
#include "daraviva/elements_file.h"

#include "console/service_error.h"

namespace furlex {
namespace {

// The earlier layout ended with the horses.
constexpr int kHorseItems = 2 + kUserSlots * (1 + kElements);

}  // namespace

std::vector<Item> ElementsItems(const ElementsFile& elements) {
  std::vector<Item> items;
  // The extra item is the runners, which follow the horses.
  items.reserve(kHorseItems + 1);
  items.emplace_back(elements.header.date);
  items.emplace_back(elements.header.track_race_class);
  for (const HorseElements& horse : elements.horses) {
    items.emplace_back(horse.name);
    items.insert(items.end(), horse.answers.begin(), horse.answers.end());
  }
  items.emplace_back(elements.runners);
  return items;
}

std::optional<ElementsFile> ReadElementsFile(RaceFolder& folder) {
  std::optional<ItemFile> file;
  try {
    file.emplace(folder, kElementsFile, kHorseItems);
  } catch (const ServiceError&) {
    // Any ServiceError while opening is treated as no file yet.
    return std::nullopt;  // none yet
  }
  ElementsFile elements;
  elements.header.date = file->Text();
  elements.header.track_race_class = file->Text();
  for (HorseElements& horse : elements.horses) {
    horse.name = file->Text();
    for (std::string& answer : horse.answers) answer = file->Text();
  }
  // A file in the earlier layout has no runners item; empty means not known.
  if (!file->TryText(&elements.runners)) elements.runners.clear();
  return elements;
}

void WriteElementsFile(RaceFolder& folder, const ElementsFile& elements) {
  WriteItems(folder, kElementsFile, ElementsItems(elements));
}

std::string KeptRunners(const std::optional<ElementsFile>& kept, const RaceHeader& header) {
  if (!kept || kept->header.date != header.date ||
      kept->header.track_race_class != header.track_race_class || !RunnersInRace(kept->runners)) {
    return "";
  }
  return std::string(TrimBlanks(kept->runners));
}

ElementAnswers KeptAnswers(const std::optional<ElementsFile>& kept, const RaceHeader& header,
                           int slot, const std::string& name) {
  ElementAnswers answers;
  if (!kept || kept->header.date != header.date ||
      kept->header.track_race_class != header.track_race_class || name.empty()) {
    return answers;
  }
  const HorseElements* horse = nullptr;
  // User slots follow the preset slots, so the first user slot is index 0; the name is checked
  // there first, then searched in every slot.
  if (kept->horses[slot - kPresetSlots - 1].name == name) {
    horse = &kept->horses[slot - kPresetSlots - 1];
  } else {
    for (const HorseElements& other : kept->horses) {
      if (other.name == name) {
        horse = &other;
        break;
      }
    }
  }
  if (horse == nullptr) return answers;
  for (int i = 0; i < kElements; ++i) {
    // Answers that their rule now refuses stay empty, which means not known.
    if (JudgeAnswer(kAllElements[i], horse->answers[i])) {
      answers[i] = std::string(TrimBlanks(horse->answers[i]));
    }
  }
  return answers;
}

}  // namespace furlex

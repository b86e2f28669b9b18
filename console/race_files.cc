/*
 * Reads data files one item at a time through ItemFile. Each failure is reported as a ServiceError
 * that names the file and the item. The file also builds the shared NAMES and DISPLAY reads on top
 * of ItemFile. It refuses to write a number that could not be read back, and checks that a race
 * folder holds the files it needs from outside the system.
 */
#include "console/race_files.h"

#include <cmath>

#include "console/number_text.h"
#include "console/service_error.h"

namespace furlex {

// name_ must be set before source_, because OpenInput reads name_. reader_ binds to *source_, so
// source_ must be declared before reader_, and the header declares them in that order.
ItemFile::ItemFile(RaceFolder& folder, std::string name, int expected_items)
    : name_(std::move(name)),
      source_(folder.OpenInput(name_)),
      reader_(*source_),
      expected_items_(expected_items) {}

ItemFile::ItemFile(std::string name, std::unique_ptr<ByteSource> source, int expected_items)
    : name_(std::move(name)),
      source_(std::move(source)),
      reader_(*source_),
      expected_items_(expected_items) {}

bool ItemFile::TryText(std::string* text) {
  if (!reader_.Next(text)) return false;
  // The count goes up before the cut check, so an item too long to read whole is reported by its
  // own 1-based number.
  ++items_read_;
  if (reader_.cut()) {
    throw ServiceError("cannot read " + name_ + ": item " + std::to_string(items_read_) +
                       " is too long");
  }
  return true;
}

std::string ItemFile::Text() {
  std::string text;
  if (!TryText(&text)) {
    std::string message = "cannot read " + name_ + ": it ends after " + std::to_string(items_read_);
    if (expected_items_ > 0) message += " of " + std::to_string(expected_items_);
    // With 12 expected and 9 read, the message is "it ends after 9 of 12 items". With no count
    // given and 1 read, it is "it ends after 1 item". With a count given, "items" is always
    // plural, even "0 of 1 items".
    message += items_read_ == 1 && expected_items_ == 0 ? " item" : " items";
    throw ServiceError(message);
  }
  return text;
}

float ItemFile::Number() {
  const std::string text = Text();
  // A file item must be a plain number filling the whole text, so "1/2" or "12abc" is refused here
  // even though a typed answer would take it.
  const auto value = WholeTextToNumber(text);
  if (!value) {
    throw ServiceError("cannot read " + name_ + ": item " + std::to_string(items_read_) +
                       " is not a number");
  }
  return *value;
}

std::vector<std::string> ReadTexts(RaceFolder& folder, const std::string& name, int count) {
  ItemFile file(folder, name, count);
  std::vector<std::string> texts;
  // Only the first `count` items are read; anything after them is never looked at.
  for (int i = 0; i < count; ++i) texts.push_back(file.Text());
  return texts;
}

void WriteItems(RaceFolder& folder, const std::string& name, const std::vector<Item>& items) {
  // An infinity or a NaN has no number text that reads back: refuse it
  // rather than leave a file that no program can read.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float* number = std::get_if<float>(&items[i]);
    if (number != nullptr && !std::isfinite(*number)) {
      throw ServiceError("cannot write " + name + ": item " + std::to_string(i + 1) +
                         " is not a finite number");
    }
  }
  folder.Replace(name, EncodeLine(items));
}

RaceNames ReadNames(RaceFolder& folder) {
  const std::vector<std::string> texts = ReadTexts(folder, "NAMES", kNamesItems);
  RaceNames names;
  // NAMES is laid out as ten slot names, then the date, then the track/race/class text. NamesItems
  // writes the same 12 items in the same order.
  for (int i = 0; i < kSlots; ++i) names.names[i] = texts[i];
  names.header.date = texts[kSlots];
  names.header.track_race_class = texts[kSlots + 1];
  return names;
}

std::vector<Item> NamesItems(const RaceNames& names) {
  std::vector<Item> items(names.names.begin(), names.names.end());
  items.emplace_back(names.header.date);
  items.emplace_back(names.header.track_race_class);
  return items;
}

std::string ShownName(const std::string& name) {
  // substr with a count past the end returns the whole string, so names within the limit come back
  // unchanged.
  return name.substr(0, kLongestName);
}

RaceHeader ShownHeader(const RaceHeader& header) {
  return {header.date.substr(0, kLongestDate),
          header.track_race_class.substr(0, kLongestTrackRaceClass)};
}

std::string ReadDisplay(RaceFolder& folder) {
  // Only the first item of DISPLAY is read; any further items are ignored.
  return ReadTexts(folder, "DISPLAY", 1)[0];
}

void CheckRaceFolder(RaceFolder& folder) {
  static const char* const kNeeded[] = {"DISPLAY", "AVERAGES.TXT"};
  std::vector<std::string> missing;
  for (const char* name : kNeeded) {
    try {
      // The input is opened only to test that the file is there, and the source is dropped at
      // once. Any failure other than NoSuchFile passes straight up to the caller.
      folder.OpenInput(name);
    } catch (const NoSuchFile&) {
      missing.emplace_back(name);
    }
  }
  if (missing.empty()) return;
  std::string report = "cannot start: this folder lacks ";
  for (std::size_t i = 0; i < missing.size(); ++i) {
    // One missing file is named alone. Two are joined as "A and B", and three or more as "A, B and
    // C".
    if (i > 0) report += i + 1 == missing.size() ? " and " : ", ";
    report += missing[i];
  }
  throw RaceFolderLacks(report);
}

}  // namespace furlex

#include "soak/write_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "console/line_format.h"
#include "console/number_text.h"

namespace furlex::soak {
namespace {

constexpr int kSlots = 10;
constexpr float kPresetRatings[5] = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f};
constexpr float kPresetStretch[5] = {-2, -2, 1, -2, -1};
const char* const kPresetNames[5] = {"ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER",
                                     "SUNDAY SILENCE"};

// Result record: field average, ten ratings (numbers); ten names, date,
// track, distance text (texts); ten weights, ten numbers (numbers).
const std::string kRecordLayout =
    std::string(11, 'n') + std::string(13, 't') + std::string(20, 'n');

std::vector<std::string> ReadItems(const std::string& content) {
  StringSource source(content);
  ItemReader reader(source);
  std::vector<std::string> items;
  std::string item;
  while (reader.Next(&item)) items.push_back(item);
  return items;
}

// The items of `content` when it is one line exactly as EncodeLine writes
// `layout` ('t' text, 'n' finite number); otherwise what is wrong.
std::optional<std::string> LineProblem(const std::string& content, const std::string& layout,
                                       std::vector<std::string>* items) {
  *items = ReadItems(content);
  if (items->size() != layout.size()) {
    return std::to_string(items->size()) + " items where " + std::to_string(layout.size()) +
           " belong";
  }
  std::vector<Item> typed;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i] == 't') {
      typed.emplace_back((*items)[i]);
      continue;
    }
    const std::optional<float> value = WholeTextToNumber((*items)[i]);
    if (!value || !std::isfinite(*value)) {
      return "item " + std::to_string(i + 1) + " is no finite number: " + (*items)[i];
    }
    typed.emplace_back(*value);
  }
  if (EncodeLine(typed) != content) return "not one line in the line format";
  return std::nullopt;
}

float NumberAt(const std::vector<std::string>& items, int index) {
  return *WholeTextToNumber(items[index]);
}

// The twelve texts of NAMES as they stand, or nothing.
std::optional<std::vector<std::string>> NamesOf(const std::map<std::string, std::string>& files) {
  const auto it = files.find("NAMES");
  if (it == files.end()) return std::nullopt;
  std::vector<std::string> items = ReadItems(it->second);
  if (items.size() < 12) return std::nullopt;
  items.resize(12);
  return items;
}

// The field average as the rating works it out from the written ratings.
float FieldAverage(const std::vector<float>& ratings) {
  int counted = kSlots;
  for (int j = 4; j <= kSlots; ++j) {
    if (ratings[j - 1] == 0.0f) {
      counted = j - 1;
      break;
    }
  }
  float sum = 0.0f;
  for (int i = 0; i < counted; ++i) sum = sum + ratings[i];
  return sum / static_cast<float>(counted);
}

}  // namespace

void WriteChecks::Find(const std::string& name, const std::string& what) {
  findings_.push_back("wrote " + name + ": " + what);
}

void WriteChecks::OnWrite(const std::string& name, const std::string& content,
                          const std::map<std::string, std::string>& files) {
  std::string layout;
  bool first_form_data = false;
  if (name == "NAMES") {
    layout = std::string(12, 't');
  } else if (name == "DATA") {
    first_form_data = ReadItems(content).size() == 12;
    layout = first_form_data ? std::string(12, 't') : kRecordLayout;
  } else if (name == "ELEDATA" || name == "DATASAV" || name == "SPEEDATA") {
    layout = kRecordLayout;
  } else if (name == "CHTLATE.DAT") {
    layout = std::string(kSlots, 'n');
  } else if (name == "ADATA") {
    layout = "t";
  } else {
    Find(name, "no program of the system writes it");
    return;
  }

  // The order of the writes, and the groups they come in.
  Next expected = Next::kAny;
  if (name == "NAMES") expected = Next::kNames;
  if (name == "DATA" && !first_form_data) expected = Next::kData;
  if (name == "CHTLATE.DAT") expected = Next::kChartLate;
  if (name == "DATASAV") expected = Next::kDataSave;
  if (name == "SPEEDATA") expected = Next::kSpeedData;
  if (name == "ADATA") expected = Next::kAData;
  const bool starts_group =
      name == "ELEDATA" || (name == "DATA" && !first_form_data && next_ == Next::kAny);
  if (expected != next_ && !(next_ == Next::kAny && starts_group) &&
      !(next_ == Next::kAny && first_form_data)) {
    Find(name, "out of order: a group of files left half-written");
  }
  if (first_form_data) next_ = Next::kNames;
  if (name == "NAMES" || name == "ADATA") next_ = Next::kAny;
  if (name == "ELEDATA") next_ = Next::kData;
  if (name == "DATA" && !first_form_data) next_ = Next::kChartLate;
  if (name == "CHTLATE.DAT") next_ = Next::kDataSave;
  if (name == "DATASAV") next_ = Next::kSpeedData;
  if (name == "SPEEDATA") next_ = Next::kAData;

  std::vector<std::string> items;
  if (const std::optional<std::string> problem = LineProblem(content, layout, &items)) {
    Find(name, *problem + " [" + content + "]");
    return;
  }

  if (name == "NAMES") {
    for (int k = 1; k <= 5; ++k) {
      if (items[k - 1] != kPresetNames[k - 1]) Find(name, "slot " + std::to_string(k));
    }
    const auto data = files.find("DATA");
    if (data == files.end() || data->second != content) Find(name, "DATA is not the same line");
  } else if (layout == kRecordLayout) {
    if (starts_group) {
      record_ = content;
    } else if (content != record_) {
      Find(name, "not the record of its group's other files");
    }
    CheckRecord(name, items, files);
  } else if (name == "CHTLATE.DAT") {
    CheckStretchAverages(items, files);
  } else if (name == "ADATA") {
    CheckBest(items);
  }
}

void WriteChecks::OnEnd() {
  if (next_ != Next::kAny)
    findings_.push_back("the session ended with a group of files half-written");
}

void WriteChecks::CheckRecord(const std::string& name, const std::vector<std::string>& items,
                              const std::map<std::string, std::string>& files) {
  std::vector<float> ratings;
  for (int k = 1; k <= kSlots; ++k) ratings.push_back(NumberAt(items, k));
  const float average = NumberAt(items, 0);
  if (average != FieldAverage(ratings)) Find(name, "field average " + items[0]);
  const float distance = TextToNumber(items[23]);
  if (!(distance >= 1 && distance <= 13)) Find(name, "today's distance " + items[23]);

  const std::optional<std::vector<std::string>> names = NamesOf(files);
  if (!names) {
    Find(name, "a result record without a NAMES to rate");
    return;
  }
  for (int i = 0; i < 12; ++i) {
    if (items[11 + i] != (*names)[i])
      Find(name, "item " + std::to_string(12 + i) + " is not NAMES'");
  }
  for (int k = 1; k <= kSlots; ++k) {
    const std::string slot = "slot " + std::to_string(k) + ": ";
    const float rating = ratings[k - 1];
    const float weight = NumberAt(items, 23 + k);
    const float number = NumberAt(items, 33 + k);
    if (k <= 5) {
      if (rating != kPresetRatings[k - 1] || weight != 126 || number != k) {
        Find(name, slot + "not the preset values");
      }
    } else if ((*names)[k - 1].empty()) {
      if (weight != 0 || number != 0 || !(rating == 0 || rating == 9 + k)) {
        Find(name, slot + "not in the race, but holds values");
      }
    } else if (number != k || !(weight >= 100 && weight <= 140) || !bounds_.rating.Holds(rating)) {
      Find(name, slot + "rating " + items[k] + " (bounds " + bounds_.rating.ToString() +
                     "), weight " + items[23 + k] + ", number " + items[33 + k]);
    }
  }
}

void WriteChecks::CheckStretchAverages(const std::vector<std::string>& items,
                                       const std::map<std::string, std::string>& files) {
  const std::optional<std::vector<std::string>> names = NamesOf(files);
  for (int k = 1; k <= kSlots; ++k) {
    const float value = NumberAt(items, k - 1);
    const bool ok = k <= 5                              ? value == kPresetStretch[k - 1]
                    : !names || (*names)[k - 1].empty() ? value == 0
                                                        : bounds_.stretch_average.Holds(value);
    if (!ok) Find("CHTLATE.DAT", "slot " + std::to_string(k) + ": " + items[k - 1]);
  }
}

void WriteChecks::CheckBest(const std::vector<std::string>& items) {
  const std::vector<std::string> record = ReadItems(record_);
  if (record.size() != kRecordLayout.size()) return;  // reported with the record
  // Ranking: a rating of 0 counts as 9 + k; the lowest wins, the highest
  // slot of a tie.
  float best_value = 0;
  int best = 0;
  for (int k = 1; k <= kSlots; ++k) {
    float value = NumberAt(record, k);
    if (value == 0) value = static_cast<float>(9 + k);
    if (best == 0 || value <= best_value) {
      best_value = value;
      best = k;
    }
  }
  if (items[0] != record[10 + best]) Find("ADATA", "not the best-rated horse: " + items[0]);
}

}  // namespace furlex::soak

/*
 * Checks each file a program writes during a soak session, at the moment it is written, adding a
 * text to the shared findings list for each breach. OnWrite classifies the write by name and
 * content and runs CheckOrder to track the group in progress. It then validates the line either as
 * a result record (RecordProblem, CheckRecord) or against a text and number layout (LineProblem)
 * before the file-specific checks. The record line and record of the write that opens a results
 * group are kept, so later record files must match it and CheckBest can rank its ratings. Callers
 * pass the folder as it stands before each write and call OnEnd once at the session's end.
 */
#include "soak/write_checks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/race_files.h"
#include "console/service_error.h"

namespace furlex::soak {
namespace {

// Preset values of slots 1 to 5, compared with == in records and in the stretch averages, so they
// must match bit for bit.
constexpr float kPresetRatings[5] = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f};
constexpr float kPresetStretch[5] = {-2, -2, 1, -2, -1};
const char* const kPresetNames[5] = {"ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER",
                                     "SUNDAY SILENCE"};

// Reads items until the reader has none left; the count is not checked here.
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
  // The count is checked first, so the per-item loop below never indexes past the items.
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
  // Re-encoding the parsed items and comparing byte for byte catches anything EncodeLine would not
  // write, such as a line with its last two characters cut off.
  if (EncodeLine(typed) != content) return "not one line in the line format";
  return std::nullopt;
}

// The record in `content`, written as the file `name`, when it is one line
// exactly as EncodeLine writes the record with every number finite;
// otherwise what is wrong. DATA may hold its first form instead: then
// neither a record nor a problem.
std::optional<std::string> RecordProblem(const std::string& name, const std::string& content,
                                         std::optional<ResultRecord>* record) {
  // Decoding errors come back as ServiceError, and their text becomes the problem with the record
  // cleared.
  ItemFile file(name, std::make_unique<StringSource>(content), kResultRecordItems);
  try {
    *record = name == "DATA" ? DecodeRatedData(file) : DecodeResultRecord(file);
  } catch (const ServiceError& error) {
    record->reset();
    return error.what();
  }
  // DATA in its first form decodes to nothing without error, so the result is neither record nor
  // problem and OnWrite treats it as race setup.
  if (!*record) return std::nullopt;
  const std::vector<Item> items = EncodeResultRecord(**record);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float* number = std::get_if<float>(&items[i]);
    if (number != nullptr && !std::isfinite(*number)) {
      return "item " + std::to_string(i + 1) + " is no finite number";
    }
  }
  if (EncodeLine(items) != content) return "not one line in the line format";
  return std::nullopt;
}

// Dereferences unchecked, so it may only be used on items LineProblem has already accepted as
// numbers.
float NumberAt(const std::vector<std::string>& items, int index) {
  return *WholeTextToNumber(items[index]);
}

// The twelve texts of NAMES as they stand, or nothing.
std::optional<std::vector<std::string>> NamesOf(const std::map<std::string, std::string>& files) {
  const auto it = files.find("NAMES");
  if (it == files.end()) return std::nullopt;
  std::vector<std::string> items = ReadItems(it->second);
  // Fewer than twelve items gives nothing; extra items are dropped.
  if (items.size() < 12) return std::nullopt;
  items.resize(12);
  return items;
}

// The field average as the rating works it out from the written ratings.
float FieldAverage(const std::vector<float>& ratings) {
  // The first zero rating at slot 4 or later ends the count; slots 1 to 3 always count. Example:
  // zeros from slot 7 on give six slots, and no zeros give all ten.
  int counted = kSlots;
  for (int j = 4; j <= kSlots; ++j) {
    if (ratings[j - 1] == 0.0f) {
      counted = j - 1;
      break;
    }
  }
  float sum = 0.0f;
  // Summed left to right in float, the order the checked average depends on for exact equality.
  for (int i = 0; i < counted; ++i) sum = sum + ratings[i];
  return sum / static_cast<float>(counted);
}

}  // namespace

void WriteChecks::Find(const std::string& name, const std::string& what) {
  findings_.push_back("wrote " + name + ": " + what);
}

void WriteChecks::OnWrite(const std::string& name, const std::string& content,
                          const std::map<std::string, std::string>& files) {
  // What the file is, and where it stands among the writes of its group.
  std::optional<ResultRecord> record;
  std::optional<std::string> record_problem;
  const ResultFile* result_file = nullptr;
  // Scans the whole list and keeps the last entry whose name matches.
  for (const ResultFile& file : kResultFiles) {
    if (name == file.name) result_file = &file;
  }
  if (result_file != nullptr && result_file->content == ResultContent::kRecord) {
    record_problem = RecordProblem(name, content, &record);
  }
  // DATA that decoded to neither a record nor a problem is race setup's first form.
  const bool first_form_data = name == "DATA" && !record && !record_problem;
  Place place{Group::kRaceSetup, 0};
  std::string layout;  // 't' text, 'n' number; empty for a result record
  if (first_form_data || name == "NAMES") {
    // DATA takes index 0 and NAMES index 1 of the two-file setup group; both are twelve texts.
    place.index = name == "NAMES" ? 1 : 0;
    layout = std::string(12, 't');
  } else if (result_file != nullptr) {
    // The index is the file's position in kResultFiles. Record files keep an empty layout.
    place = {Group::kResults, static_cast<std::size_t>(result_file - kResultFiles.data())};
    if (result_file->content == ResultContent::kStretchAverages) layout = std::string(kSlots, 'n');
    if (result_file->content == ResultContent::kBestRatedName) layout = "t";
  } else {
    Find(name, "no program of the system writes it");
    return;
  }
  bool starts_group = false;
  // Runs before any content check, so an order finding comes first.
  CheckOrder(name, place, &starts_group);

  if (layout.empty()) {
    // Kept even when the record failed to decode; CheckBest then sees no record and stays silent.
    if (starts_group) {
      record_line_ = content;
      record_ = record;
    }
    if (record_problem) {
      Find(name, *record_problem + " [" + content + "]");
      return;
    }
    // Later record files of a group must be the same text as the first.
    if (!starts_group && content != record_line_) {
      Find(name, "not the record of its group's other files");
    }
    // The record is present here: a decode problem returned above, and DATA's first form took the
    // layout branch.
    CheckRecord(name, *record, files);
    return;
  }
  std::vector<std::string> items;
  if (const std::optional<std::string> problem = LineProblem(content, layout, &items)) {
    Find(name, *problem + " [" + content + "]");
    return;
  }
  if (name == "NAMES") {
    // The first five names must be exactly the presets.
    for (int k = 1; k <= 5; ++k) {
      if (items[k - 1] != kPresetNames[k - 1]) Find(name, "slot " + std::to_string(k));
    }
    const auto data = files.find("DATA");
    // DATA must already hold the same line, so it has to have been written before NAMES.
    if (data == files.end() || data->second != content) Find(name, "DATA is not the same line");
  } else if (result_file != nullptr && result_file->content == ResultContent::kStretchAverages) {
    CheckStretchAverages(items, files);
  } else if (result_file != nullptr && result_file->content == ResultContent::kBestRatedName) {
    CheckBest(items);
  }
}

// Race setup writes DATA in its first form, then NAMES; the rating writes
// the result files in their order, and may leave ELEDATA out.
void WriteChecks::CheckOrder(const std::string& name, const Place& place, bool* starts_group) {
  // The setup group has two places; a results group has one per entry of kResultFiles.
  const std::size_t size = place.group == Group::kResults ? kResultFiles.size() : 2;
  *starts_group = group_ == Group::kNone || place.index == 0;
  // With no group open, a write must be index 0, or DATA opening a results group without its first
  // file. Inside a group, it must be of that group and at next_.
  const bool in_order = group_ == Group::kNone
                            ? place.index == 0 || (place.group == Group::kResults && name == "DATA")
                            : place.group == group_ && place.index == next_;
  if (!in_order) Find(name, "out of order: a group of files left half-written");
  // A group closes after its last index; for a results group opened at DATA, next_ becomes 2.
  group_ = place.index + 1 == size ? Group::kNone : place.group;
  next_ = place.index + 1;
}

void WriteChecks::OnEnd() {
  if (group_ != Group::kNone)
    findings_.push_back("the session ended with a group of files half-written");
}

void WriteChecks::CheckRecord(const std::string& name, const ResultRecord& record,
                              const std::map<std::string, std::string>& files) {
  const std::vector<float> ratings(record.rating.begin(), record.rating.end());
  // Exact float comparison against the recomputed average.
  if (record.field_average != FieldAverage(ratings)) {
    Find(name, "field average " + NumberToText(record.field_average));
  }
  const float distance = TextToNumber(record.race_distance_text);
  // Written negated so that a text that reads as NaN also fails.
  if (!(distance >= 1 && distance <= 13))
    Find(name, "today's distance " + record.race_distance_text);

  const std::optional<std::vector<std::string>> names = NamesOf(files);
  // Without NAMES none of the per-slot checks can run, so they are skipped.
  if (!names) {
    Find(name, "a result record without a NAMES to rate");
    return;
  }
  for (int k = 1; k <= kSlots; ++k) {
    if (record.name[k - 1] != (*names)[k - 1]) {
      Find(name, "the name of slot " + std::to_string(k) + " is not NAMES'");
    }
  }
  // Items 11 and 12 of NAMES are the date and the track, race and class.
  if (record.header.date != (*names)[kSlots]) Find(name, "the date is not NAMES'");
  if (record.header.track_race_class != (*names)[kSlots + 1]) {
    Find(name, "the track, race and class are not NAMES'");
  }
  for (int k = 1; k <= kSlots; ++k) {
    const std::string slot = "slot " + std::to_string(k) + ": ";
    const float rating = record.rating[k - 1];
    const float weight = record.weight_today[k - 1];
    const float number = record.number[k - 1];
    if (k <= 5) {
      if (rating != kPresetRatings[k - 1] || weight != 126 || number != k) {
        Find(name, slot + "not the preset values");
      }
    } else if ((*names)[k - 1].empty()) {
      if (weight != 0 || number != 0 || !(rating == 0 || rating == 9 + k)) {
        Find(name, slot + "not in the race, but holds values");
      }
    } else if (number != k || !(weight >= 100 && weight <= 140) || !bounds_.rating.Holds(rating)) {
      Find(name, slot + "rating " + NumberToText(rating) + " (bounds " + bounds_.rating.ToString() +
                     "), weight " + NumberToText(weight) + ", number " + NumberToText(number));
    }
  }
}

void WriteChecks::CheckStretchAverages(const std::vector<std::string>& items,
                                       const std::map<std::string, std::string>& files) {
  const std::optional<std::vector<std::string>> names = NamesOf(files);
  for (int k = 1; k <= kSlots; ++k) {
    const float value = NumberAt(items, k - 1);
    // Without NAMES, every user slot must hold 0.
    const bool ok = k <= 5                              ? value == kPresetStretch[k - 1]
                    : !names || (*names)[k - 1].empty() ? value == 0
                                                        : bounds_.stretch_average.Holds(value);
    if (!ok) Find("CHTLATE.DAT", "slot " + std::to_string(k) + ": " + items[k - 1]);
  }
}

void WriteChecks::CheckBest(const std::vector<std::string>& items) {
  // The record was reported already, or none was readable.
  if (!record_) return;  // reported with the record
  // Ranking: a rating of 0 counts as 9 + k; the lowest wins, the highest
  // slot of a tie.
  float best_value = 0;
  int best = 0;
  for (int k = 1; k <= kSlots; ++k) {
    float value = record_->rating[k - 1];
    // A zero rating ranks as 9 + k, so a named slot with any rating below that outranks an empty
    // slot.
    if (value == 0) value = static_cast<float>(9 + k);
    // Using <= lets a later slot win a tie.
    if (best == 0 || value <= best_value) {
      best_value = value;
      best = k;
    }
  }
  if (items[0] != record_->name[best - 1]) {
    Find("ADATA", "not the best-rated horse: " + items[0]);
  }
}

}  // namespace furlex::soak

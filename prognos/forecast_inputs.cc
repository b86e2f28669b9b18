#include "prognos/forecast_inputs.h"

#include <array>
#include <cmath>

#include "charts/chart_file.h"
#include "charts/odds_file.h"
#include "console/service_error.h"
#include "daraviva/elements_file.h"

namespace furlex {
namespace {

// A file the forecast reads beside DATA, and what it gives each horse.
struct ElementFile {
  const char* name;
  float FileValues::*value;
  std::optional<Factor> factor;  // nothing: ODDS, the odds on offer
  bool has_header;               // false: CHTLATE.DAT, ten values alone
};

const ElementFile kElementFiles[] = {
    {"CHTLATE.DAT", &FileValues::stretch_average, Factor::kStretch, false},
    {"CHTPACE.DAT", &FileValues::speed_figure, Factor::kSpeed, true},
    {"CHTGRADE.DAT", &FileValues::class_rating, Factor::kClass, true},
    {"CHTPURSE.DAT", &FileValues::times_in_money, Factor::kMoney, true},
    {"CHTRIDER.DAT", &FileValues::jockey_figure, Factor::kJockey, true},
    {"CHTPRIOR.DAT", &FileValues::last_finish, Factor::kLastFinish, true},
    {kOddsFile, &FileValues::odds, std::nullopt, true},
};

// The reason a read of `name` failed, in a few words: the failure's report
// without the file's name where it names it.
std::string WhyUnread(const std::string& name, const std::string& report) {
  if (report == "cannot open " + name + ": no such file") return "not there";
  const std::string read_prefix = "cannot read " + name + ": ";
  if (report.compare(0, read_prefix.size(), read_prefix) == 0) {
    return report.substr(read_prefix.size());
  }
  return report;
}

// What makes `chart` of another race than `race`; empty when it is of this
// one.
std::string OtherRace(const ChartFile& chart, const ResultRecord& race) {
  std::vector<std::string> differ;
  if (chart.header.date != race.header.date) differ.emplace_back("date");
  if (chart.header.track_race_class != race.header.track_race_class) {
    differ.emplace_back("track/race/class");
  }
  if (chart.names != race.name) differ.emplace_back("names");
  if (differ.empty()) return "";
  std::string list = differ[0];
  for (std::size_t i = 1; i < differ.size(); ++i) {
    list += (i + 1 == differ.size() ? " and " : ", ") + differ[i];
  }
  const bool one = differ.size() == 1 && differ[0] != "names";
  return "of another race (its " + list + (one ? " differs)" : " differ)");
}

// The values of `file`, or the reason it is left out.
std::optional<ChartFile> ReadElementFile(RaceFolder& folder, const ElementFile& file,
                                         const ResultRecord& race, std::string* why) {
  ChartFile chart;
  try {
    if (!file.factor) {
      chart = ReadOddsFile(folder);
    } else {
      chart = ReadChartFile(folder, file.name,
                            file.has_header ? ChartItems::kAll : ChartItems::kValues);
    }
  } catch (const ServiceError& error) {
    *why = WhyUnread(file.name, error.what());
    return std::nullopt;
  }
  for (int i = 0; i < kSlots; ++i) {
    // A value too large for a float reads as an infinity, which no scale
    // can hold.
    if (!std::isfinite(chart.values[i])) {
      *why = "item " + std::to_string(i + 1) + " is not a finite number";
      return std::nullopt;
    }
  }
  if (file.has_header) *why = OtherRace(chart, race);
  if (!why->empty()) return std::nullopt;
  return chart;
}

// The runners that ELEMENTS keeps for `race`; 0 when not known.
int RunnersOf(RaceFolder& folder, const ResultRecord& race, std::size_t user_horses) {
  std::optional<ElementsFile> elements;
  try {
    elements = ReadElementsFile(folder);
  } catch (const ServiceError&) {
    return 0;  // DARAVIVA sets a broken one aside and asks again
  }
  const std::optional<int> runners = RunnersInRace(KeptRunners(elements, race.header));
  if (!runners || *runners < static_cast<int>(user_horses)) return 0;
  return *runners;
}

}  // namespace

std::optional<ForecastInputs> ReadForecastInputs(RaceFolder& folder) {
  std::optional<ResultRecord> race = ReadRatedData(folder);
  if (!race) return std::nullopt;
  ForecastInputs inputs;
  inputs.race = std::move(*race);
  std::array<FileValues, kSlots> values{};
  for (int i = 0; i < kSlots; ++i) {
    if (!std::isfinite(inputs.race.rating[i])) {
      throw ServiceError("cannot read DATA: item " + std::to_string(i + 2) +
                         " is not a finite number");
    }
    // A slot without a number was not rated: what DATA holds for it only
    // ranks it last.
    values[i].rating = inputs.race.number[i] != 0 ? inputs.race.rating[i] : 0;
  }
  std::array<bool, kFactorCount> unknown{};  // a left-out file's factor
  for (const ElementFile& file : kElementFiles) {
    std::string why;
    const std::optional<ChartFile> chart = ReadElementFile(folder, file, inputs.race, &why);
    if (!chart) {
      inputs.left_out.push_back({file.name, why});
      if (file.factor) unknown[static_cast<int>(*file.factor)] = true;
      continue;
    }
    for (int i = 0; i < kSlots; ++i) values[i].*file.value = chart->values[i];
  }
  for (int i = kPresetSlots; i < kSlots; ++i) {
    if (inputs.race.name[i].empty()) continue;
    Runner runner = RunnerFromFiles(values[i]);
    for (int f = 0; f < kFactorCount; ++f) {
      if (!unknown[f]) continue;
      runner.known[f] = false;
      runner.values[f] = 0;
    }
    inputs.slots.push_back(i + 1);
    inputs.field.typed.push_back(runner);
  }
  inputs.field.runners = RunnersOf(folder, inputs.race, inputs.slots.size());
  return inputs;
}

}  // namespace furlex

/*
 * Tests ReadForecastInputs on folders in memory: nothing while DATA is unrated, the user's horses
 * of slots 6 to 10 with each file's values in their factors, the runner count taken from ELEMENTS,
 * each unusable chart or ODDS left out with its reason and its factor unknown, and the errors for
 * a broken DATA. WholeRace builds the full folder, and each test changes one piece of it.
 */
#include "prognos/forecast_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/chart_file.h"
#include "console/line_format.h"
#include "console/service_error.h"
#include "daraviva/elements_file.h"
#include "testing/memory_folder.h"

namespace furlex {
namespace {

// Slot 6's comma checks that names survive quoting. The empty slots 7 and 9 are not in the race.
const std::vector<std::string> kNames = {
    "ALYSHEBA",  "BET TWICE", "SHERLUCK", "EASY GOER", "SUNDAY SILENCE",
    "RUN, FAST", "",          "SLOW",     "",          "LAST"};
const char kDate[] = "6/14/26";
const char kTrack[] = "AP/3/ALW 20,000";

// Only the ratings and numbers vary. Every slot gets weight 126, and the header matches the one
// ChartLine uses by default.
std::string DataLine(const std::vector<float>& ratings, const std::vector<float>& numbers) {
  ResultRecord record;
  record.field_average = 1.55f;
  for (int i = 0; i < kSlots; ++i) {
    record.rating[i] = ratings[i];
    record.name[i] = kNames[i];
    record.weight_today[i] = 126;
    record.number[i] = numbers[i];
  }
  record.header = {kDate, kTrack};
  record.race_distance_text = "8.5";
  return EncodeLine(EncodeResultRecord(record));
}

// Slots 7 and 9 are not in the race; slot 10 has a rating (an unrated
// slot's ranking value) but no slot number. Slots 1 to 5 are the preset
// horses, which are no runners.
const std::vector<float> kRatings = {1.54f, 1.55f, 1.56f, 1.53f, 1.57f, 1.52f, 0, 1.6f, 0, 19};
const std::vector<float> kNumbers = {1, 2, 3, 4, 5, 6, 0, 8, 0, 0};
const std::vector<int> kUserSlots = {6, 8, 10};

std::string ChartLine(const std::vector<float>& values, const std::string& date = kDate,
                      const std::string& track = kTrack,
                      const std::vector<std::string>& names = kNames) {
  ChartFile chart;
  std::copy(values.begin(), values.end(), chart.values.begin());
  chart.header = {date, track};
  std::copy(names.begin(), names.end(), chart.names.begin());
  std::vector<Item> items = ChartFileItems(chart);
  // A whole chart is 22 items: ten values, the date, the track/race/class and ten names. With
  // names {} the line stops after the first 12 items; with ten names nothing is cut.
  items.resize(12 + names.size());  // a file that ends early, when fewer names are given
  return EncodeLine(items);
}

// Giving slot k the value k shows which slot each runner's value came from.
const std::vector<float> kSlotValues = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// A folder holding the whole race: DATA, CHTLATE.DAT, the five charts and
// ODDS, each chart's value for slot k being k.
MemoryFolder WholeRace() {
  MemoryFolder folder;
  folder.Put("DATA", DataLine(kRatings, kNumbers));
  std::vector<Item> late;
  for (float value : kSlotValues) late.emplace_back(value);
  // CHTLATE.DAT has no header, so it is ten bare values. The other five charts and ODDS share
  // ChartLine's layout.
  folder.Put("CHTLATE.DAT", EncodeLine(late));
  for (const char* name :
       {"CHTPACE.DAT", "CHTGRADE.DAT", "CHTPURSE.DAT", "CHTRIDER.DAT", "CHTPRIOR.DAT", "ODDS"}) {
    folder.Put(name, ChartLine(kSlotValues));
  }
  return folder;
}

TEST(ForecastInputs, NothingWhileDataIsNotRated) {
  MemoryFolder folder;
  // Ten names plus the date and track: the first item is a name, not a number, so DATA counts as
  // unrated.
  std::vector<Item> names(kNames.begin(), kNames.end());
  names.emplace_back(std::string(kDate));
  names.emplace_back(std::string(kTrack));
  folder.Put("DATA", EncodeLine(names));
  EXPECT_EQ(ReadForecastInputs(folder), std::nullopt);
}

TEST(ForecastInputs, TheUserHorsesWithEachFileInItsFactor) {
  MemoryFolder folder = WholeRace();
  const std::optional<ForecastInputs> inputs = ReadForecastInputs(folder);
  ASSERT_TRUE(inputs);
  EXPECT_EQ(inputs->slots, kUserSlots);
  EXPECT_TRUE(inputs->left_out.empty());
  EXPECT_EQ(inputs->race.header.track_race_class, kTrack);
  ASSERT_EQ(inputs->field.typed.size(), kUserSlots.size());
  // WholeRace has no ELEMENTS, so the runner count is 0.
  EXPECT_EQ(inputs->field.runners, 0);  // no ELEMENTS
  for (std::size_t i = 0; i < kUserSlots.size(); ++i) {
    const int slot = kUserSlots[i];
    const Runner& runner = inputs->field.typed[i];
    SCOPED_TRACE(slot);
    // Slot 10 has number 0, so its rating factor is unknown and 0, despite DATA's 19.
    const bool rated = slot != 10;
    EXPECT_EQ(runner.known[static_cast<int>(Factor::kRating)], rated);
    EXPECT_EQ(runner.values[static_cast<int>(Factor::kRating)], rated ? kRatings[slot - 1] : 0);
    for (Factor factor :
         {Factor::kSpeed, Factor::kClass, Factor::kMoney, Factor::kJockey, Factor::kLastFinish}) {
      EXPECT_EQ(runner.values[static_cast<int>(factor)], static_cast<float>(slot));
      EXPECT_TRUE(runner.known[static_cast<int>(factor)]);
    }
    // ODDS gives no factor, but it fills runner.odds.
    EXPECT_EQ(runner.odds, static_cast<float>(slot));
  }
}

ElementsFile ElementsOf(const std::string& date, const std::string& track,
                        const std::string& runners) {
  ElementsFile elements;
  elements.header = {date, track};
  elements.runners = runners;
  return elements;
}

// ELEMENTS of this race as written before the runners were kept.
std::string EarlierLayout() {
  std::vector<Item> items = ElementsItems(ElementsOf(kDate, kTrack, "12"));
  items.pop_back();
  return EncodeLine(items);
}

// A count is kept only for this race's date and track/race/class, and only when it is at least the
// three user horses. " 3 " shows that spaces around the count are accepted. A broken ELEMENTS
// gives 0 rather than an error. The horses stay three in every case.
TEST(ForecastInputs, TheRunnersThatElementsKeepsForThisRace) {
  const struct {
    std::optional<std::string> elements;  // nothing: no ELEMENTS
    int runners;
  } cases[] = {
      {std::nullopt, 0},
      {EncodeLine(ElementsItems(ElementsOf(kDate, kTrack, "12"))), 12},
      {EncodeLine(ElementsItems(ElementsOf(kDate, kTrack, " 3 "))), 3},
      {EncodeLine(ElementsItems(ElementsOf(kDate, kTrack, ""))), 0},
      // Fewer than the user's three horses.
      {EncodeLine(ElementsItems(ElementsOf(kDate, kTrack, "2"))), 0},
      {EncodeLine(ElementsItems(ElementsOf("6/13/26", kTrack, "12"))), 0},
      {EncodeLine(ElementsItems(ElementsOf(kDate, "AP/4/ALW", "12"))), 0},
      {EncodeLine(ElementsItems(ElementsOf(kDate, kTrack, "31"))), 0},
      // The earlier layout, without the runners.
      {EarlierLayout(), 0},
      {"\"6/14/26\",\"AP", 0},  // broken: the forecast goes on without
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elements.value_or("none"));
    MemoryFolder folder = WholeRace();
    if (c.elements) folder.Put("ELEMENTS", *c.elements);
    const std::optional<ForecastInputs> inputs = ReadForecastInputs(folder);
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->field.runners, c.runners);
    EXPECT_EQ(inputs->field.typed.size(), 3u);
  }
}

// One file of the race changed: why it is left out, and which factor is
// then unknown for every horse.
TEST(ForecastInputs, AFileThatCannotBeUsedIsLeftOutAndItsFactorUnknownForAll) {
  // Slot 8's name differs, giving a chart with the same date and track but other names.
  std::vector<std::string> other_names = kNames;
  other_names[7] = "SLOWER";
  // In the 1e39 case, substr(5) removes "1,2,3" from the chart line, so item 3 becomes 1e39, too
  // large for a float and read as an infinity. With an empty header and ten empty names, all three
  // fields differ and are joined by a comma and a final "and".
  const struct {
    const char* file;
    std::optional<std::string> content;  // nothing: not there
    const char* why;
    std::optional<Factor> factor;  // nothing: ODDS
  } cases[] = {
      {"CHTPACE.DAT", std::nullopt, "not there", Factor::kSpeed},
      {"CHTPACE.DAT", ChartLine(kSlotValues, "6/13/26"), "of another race (its date differs)",
       Factor::kSpeed},
      {"CHTGRADE.DAT", ChartLine(kSlotValues, kDate, "AP/4/ALW 20,000"),
       "of another race (its track/race/class differs)", Factor::kClass},
      {"CHTPURSE.DAT", ChartLine(kSlotValues, kDate, kTrack, other_names),
       "of another race (its names differ)", Factor::kMoney},
      {"CHTRIDER.DAT", ChartLine(kSlotValues, "6/13/26", kTrack, other_names),
       "of another race (its date and names differ)", Factor::kJockey},
      {"CHTPRIOR.DAT", ChartLine(kSlotValues, "", "", {}), "it ends after 12 of 22 items",
       Factor::kLastFinish},
      {"CHTPRIOR.DAT", ChartLine(kSlotValues, "", "", std::vector<std::string>(10, "")),
       "of another race (its date, track/race/class and names differ)", Factor::kLastFinish},
      {"CHTPACE.DAT", "1,2,x,4\r\n", "item 3 is not a number", Factor::kSpeed},
      {"CHTPACE.DAT", "1,2,1e39" + ChartLine(kSlotValues).substr(5),
       "item 3 is not a finite number", Factor::kSpeed},
      {"CHTLATE.DAT", std::nullopt, "not there", Factor::kStretch},
      {"CHTLATE.DAT", "1,2,3\r\n", "it ends after 3 of 10 items", Factor::kStretch},
      {"ODDS", std::nullopt, "not there", std::nullopt},
      {"ODDS", ChartLine(kSlotValues, "6/13/26"), "of another race (its date differs)",
       std::nullopt},
  };
  // Each case starts from the whole race and changes or drops one file, so exactly one file is
  // left out.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.why);
    MemoryFolder folder = WholeRace();
    if (c.content) {
      folder.Put(c.file, *c.content);
    } else {
      // A missing file is made by copying every other file into a fresh folder.
      MemoryFolder without;
      for (const auto& [name, content] : folder.files()) {
        if (name != c.file) without.Put(name, content);
      }
      folder = without;
    }
    const std::optional<ForecastInputs> inputs = ReadForecastInputs(folder);
    ASSERT_TRUE(inputs);
    ASSERT_EQ(inputs->left_out.size(), 1u);
    EXPECT_EQ(inputs->left_out[0].file, c.file);
    EXPECT_EQ(inputs->left_out[0].why, c.why);
    EXPECT_EQ(inputs->slots, kUserSlots);
    for (std::size_t i = 0; i < inputs->field.typed.size(); ++i) {
      const Runner& runner = inputs->field.typed[i];
      const bool rated = kUserSlots[i] != 10;
      // Every element factor except the left-out one stays known, except that slot 10, being
      // unrated, also lacks rating and stretch.
      for (int f = 0; f < kElementFactorCount; ++f) {
        const bool left_out = c.factor && f == static_cast<int>(*c.factor);
        const bool needs_rating =
            f == static_cast<int>(Factor::kRating) || f == static_cast<int>(Factor::kStretch);
        EXPECT_EQ(runner.known[f], !left_out && (rated || !needs_rating)) << f;
        if (left_out) {
          EXPECT_EQ(runner.values[f], 0.0f);
        }
      }
      // The odds are 0 exactly when ODDS is the file left out, since the slot values 6, 8 and 10
      // are never 0.
      EXPECT_EQ(runner.odds == 0, !c.factor);
    }
  }
}

// With only DATA and a CHTGRADE.DAT of another day, every file is left out in the order it is
// read, and only the rating factor can remain known.
TEST(ForecastInputs, EveryFileLeftOutIsNamedInTheOrderRead) {
  MemoryFolder folder;
  folder.Put("DATA", DataLine(kRatings, kNumbers));
  folder.Put("CHTGRADE.DAT", ChartLine(kSlotValues, "6/13/26"));
  const std::optional<ForecastInputs> inputs = ReadForecastInputs(folder);
  ASSERT_TRUE(inputs);
  std::vector<std::string> left_out;
  for (const LeftOutFile& file : inputs->left_out) left_out.push_back(file.file + ": " + file.why);
  EXPECT_EQ(left_out,
            (std::vector<std::string>{"CHTLATE.DAT: not there", "CHTPACE.DAT: not there",
                                      "CHTGRADE.DAT: of another race (its date differs)",
                                      "CHTPURSE.DAT: not there", "CHTRIDER.DAT: not there",
                                      "CHTPRIOR.DAT: not there", "ODDS: not there"}));
  for (std::size_t i = 0; i < inputs->field.typed.size(); ++i) {
    const Runner& runner = inputs->field.typed[i];
    EXPECT_EQ(runner.known[static_cast<int>(Factor::kRating)], kUserSlots[i] != 10);
    for (int f = 1; f < kFactorCount; ++f) EXPECT_FALSE(runner.known[f]) << f;
  }
}

TEST(ForecastInputs, ABrokenDataIsReportedNamingIt) {
  std::string huge = DataLine(kRatings, kNumbers);
  // Slot 4's rating is item 5: item 1 is the field average, so slot k's rating is item k + 1.
  huge.replace(huge.find(",1.53,"), 6, ",1e39,");  // slot 4
  const struct {
    std::string data;
    const char* report;
  } cases[] = {
      {huge, "cannot read DATA: item 5 is not a finite number"},
      {"1.5,1.5,x", "cannot read DATA: item 3 is not a number"},
  };
  // The "x" in item 3, slot 2's rating, is refused by the read of DATA before any finite check.
  for (const auto& c : cases) {
    MemoryFolder folder = WholeRace();
    folder.Put("DATA", c.data);
    try {
      ReadForecastInputs(folder);
      ADD_FAILURE() << "no report for " << c.data;
    } catch (const ServiceError& error) {
      EXPECT_STREQ(error.what(), c.report);
    }
  }
}

}  // namespace
}  // namespace furlex

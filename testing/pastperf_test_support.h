// Test helpers for PASTPERF: the race files a test starts from, answers
// typed in a row, the screens shown while an answer was asked, and result
// files compared item by item with the records expected.
#ifndef FURLEX_TESTING_PASTPERF_TEST_SUPPORT_H_
#define FURLEX_TESTING_PASTPERF_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/race_files.h"
#include "rating/result_record.h"
#include "testing/items_of.h"
#include "testing/program_run.h"

namespace furlex::pastperf_testing {

using UserNames = std::array<std::string, kSlots - kPresetSlots>;

inline RaceNames MakeRaceNames(const UserNames& user) {
  RaceNames race;
  race.names = {"ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER", "SUNDAY SILENCE"};
  for (int i = 0; i < kSlots - kPresetSlots; ++i) race.names[kPresetSlots + i] = user[i];
  race.header = {"5/12/26", "AP/3/ALW"};
  return race;
}

// A folder as RACEGATE leaves it, with the user's horses `user` in slots 6
// to 10, and AVERAGES.TXT holding `averages`.
inline void PutRace(MemoryFolder& folder, const UserNames& user,
                    const std::string& averages = "\"ZZEND\",1.3\r\n") {
  const std::string line = EncodeLine(NamesItems(MakeRaceNames(user)));
  folder.Put("NAMES", line);
  folder.Put("DATA", line);
  folder.Put("AVERAGES.TXT", averages);
}

inline void TypeAll(ScriptedFrontend& keys, std::initializer_list<std::string_view> answers) {
  for (std::string_view answer : answers) keys.Type(answer);
}

// The screens shown when an answer was about to be typed at row, column
// (the cursor there, shown), oldest first.
inline std::vector<Screen> ScreensAskingAt(const ScriptedFrontend& keys, int row, int column) {
  std::vector<Screen> screens;
  for (const Screen& screen : keys.shown()) {
    if (screen.cursor_visible() && screen.cursor_row() == row && screen.cursor_column() == column) {
      screens.push_back(screen);
    }
  }
  return screens;
}

// A past race's figure worked by hand: the lengths and the stretch loss
// turned into time, the post-position value and the weight factor added in
// this order, then the track variant taken off.
inline float HandFigure(float time, float post_value, float weight, float stretch, float finish,
                        float variant) {
  const float lengths_time = finish * 0.01f / 5;
  const float stretch_loss = (finish - stretch) * 0.01f / 5;
  float figure = lengths_time + time;
  figure = figure + stretch_loss;
  figure = figure + post_value;
  figure = figure + 12.5f / weight;
  return figure - variant;
}

// A horse's rating worked by hand: each figure with its race's distance
// adjustment, weighted 0.6, 0.2 and 0.2, then the weight today, the par
// penalty, the running penalty and the tie-break, added in this order.
inline float HandRating(float figure1, float adjustment1, float figure2, float adjustment2,
                        float figure3, float adjustment3, float weight_today, float par_penalty,
                        float running_penalty, float tie_break) {
  float rating = (figure1 + adjustment1) * 0.6f;
  rating = rating + (figure2 + adjustment2) * 0.2f;
  rating = rating + (figure3 + adjustment3) * 0.2f;
  rating = rating + 12.5f / weight_today;
  rating = rating + par_penalty;
  rating = rating + running_penalty;
  return rating + tie_break;
}

// A text placed at row, column of an expected screen.
struct Placed {
  int row;
  int column;
  std::string text;
};

// The screen text (as Screen::ToString gives it) of a screen holding the
// placed texts, later ones over earlier ones.
inline std::string ScreenOf(std::initializer_list<Placed> placed) {
  std::array<std::string, Screen::kRows> rows;
  rows.fill(std::string(Screen::kColumns, ' '));
  for (const Placed& p : placed) rows[p.row - 1].replace(p.column - 1, p.text.size(), p.text);
  std::string text;
  for (std::string& row : rows) {
    row.erase(row.find_last_not_of(' ') + 1);
    text += row + "\n";
  }
  return text;
}

// Row `row` of `screen` from `column` on, `length` characters.
inline std::string TextAt(const Screen& screen, int row, int column, int length) {
  return screen.Row(row).substr(column - 1, length);
}

// A file written by one write of `expected`: one line, each number item
// reading back as the very float expected, each text as written. Item by
// item first, so that a mismatch names the item.
inline void ExpectFileHolds(const MemoryFolder& folder, const std::string& name,
                            const std::vector<Item>& expected) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(folder.Has(name));
  const std::string& content = folder.Get(name);
  const std::vector<std::string> items = ItemsOf(content);
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (const auto* text = std::get_if<std::string>(&expected[i])) {
      EXPECT_EQ(items[i], *text) << "item " << i + 1;
    } else {
      const std::optional<float> value = WholeTextToNumber(items[i]);
      ASSERT_TRUE(value.has_value()) << "item " << i + 1 << ": " << items[i];
      EXPECT_EQ(*value, std::get<float>(expected[i])) << "item " << i + 1 << ": " << items[i];
    }
  }
  // Texts quoted, numbers in their shortest form, one line.
  EXPECT_EQ(content, EncodeLine(expected));
}

// Every result file that holds the result record holds `record`.
inline void ExpectResultRecords(const MemoryFolder& folder, const ResultRecord& record) {
  for (const ResultFile& file : kResultFiles) {
    if (file.content == ResultContent::kRecord) {
      ExpectFileHolds(folder, file.name, EncodeResultRecord(record));
    }
  }
}

// The result record of a race of MakeRaceNames(`user`) whose slots 6 to 10
// hold `ratings`, `weights` and `numbers` (0 for a slot not rated), the
// preset slots their presets.
inline ResultRecord RaceRecord(float field_average, const UserNames& user,
                               const std::string& race_distance_text,
                               const std::array<float, kSlots - kPresetSlots>& ratings,
                               const std::array<float, kSlots - kPresetSlots>& weights,
                               const std::array<float, kSlots - kPresetSlots>& numbers) {
  static constexpr float kPresetRatings[] = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f};
  const RaceNames race = MakeRaceNames(user);
  ResultRecord record;
  record.field_average = field_average;
  record.name = race.names;
  record.header = race.header;
  record.race_distance_text = race_distance_text;
  for (int i = 0; i < kPresetSlots; ++i) {
    record.rating[i] = kPresetRatings[i];
    record.weight_today[i] = 126;
    record.number[i] = static_cast<float>(i + 1);
  }
  for (int i = 0; i < kSlots - kPresetSlots; ++i) {
    record.rating[kPresetSlots + i] = ratings[i];
    record.weight_today[kPresetSlots + i] = weights[i];
    record.number[kPresetSlots + i] = numbers[i];
  }
  return record;
}

}  // namespace furlex::pastperf_testing

#endif  // FURLEX_TESTING_PASTPERF_TEST_SUPPORT_H_

/*
 * Checks the result step against an in-memory folder. The files come out in kResultFiles order
 * with the expected content, and ADATA names the lowest rating, with a tie going to the later
 * slot. A failing write throws and stops the step at that file, leaving the files after it as they
 * were.
 */
#include "rating/result_files.h"

#include <gtest/gtest.h>

#include "console/service_error.h"
#include "rating/result_record.h"
#include "testing/pastperf_test_support.h"

namespace furlex {
namespace {

using pastperf_testing::ExpectResultRecords;
using pastperf_testing::MakeRaceNames;

// A folder in memory that keeps the order of its writes.
class RecordingFolder : public MemoryFolder {
 public:
  // The name is recorded before the base write, so a write that failed would still be listed. Only
  // the first test uses this folder, and there no write fails.
  void Replace(const std::string& name, std::string_view content) override {
    writes.push_back(name);
    MemoryFolder::Replace(name, content);
  }
  std::vector<std::string> writes;
};

// Slots 1 to 5 preset, 6 and 8 rated, 7, 9 and 10 not in the race.
HorseSlots RatedSlots() {
  const RaceNames race = MakeRaceNames({"RUN FAST", "", "BIG \"RED\", JR.", "", ""});
  HorseSlots slots;
  for (int k = 1; k <= kSlots; ++k) slots[k - 1].name = race.names[k - 1];
  // As the first test's expectations show, the presets give slots 1 to 5 ratings near 1.54, weight
  // 126 and numbers 1 to 5.
  SetPresetSlots(slots);
  slots[5].rating = 1.5f;
  slots[5].weight_today = 120;
  slots[5].number = 6;
  // Two thirds as a float comes back as 0.6666667 in CHTLATE.DAT.
  slots[5].stretch_average = 2.0f / 3;
  slots[7].rating = 1.6f;
  slots[7].weight_today = 118.5f;
  slots[7].number = 8;
  slots[7].stretch_average = -1.25f;
  return slots;
}

TEST(ResultFiles, WrittenInOrderEachOneLine) {
  RecordingFolder folder;
  const HorseSlots slots = RatedSlots();
  WriteResultFiles(folder, slots, {"5/12/26", "AP/3/ALW"}, "8.50", 1.55f);
  std::vector<std::string> order;
  for (const ResultFile& file : kResultFiles) order.emplace_back(file.name);
  EXPECT_EQ(folder.writes, order);

  ResultRecord record;
  record.field_average = 1.55f;
  record.rating = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f, 1.5f, 0, 1.6f, 0, 0};
  record.name = MakeRaceNames({"RUN FAST", "", "BIG \"RED\", JR.", "", ""}).names;
  record.header = {"5/12/26", "AP/3/ALW"};
  record.race_distance_text = "8.50";  // today's distance as typed
  record.weight_today = {126, 126, 126, 126, 126, 120, 0, 118.5f, 0, 0};
  record.number = {1, 2, 3, 4, 5, 6, 0, 8, 0, 0};
  ExpectResultRecords(folder, record);
  // Slots 1 to 5 carry their preset stretch averages, and slots 7, 9 and 10 stay 0.
  EXPECT_EQ(folder.Get("CHTLATE.DAT"), "-2,-2,1,-2,-1,0.6666667,0,-1.25,0,0\r\n");
  // The best-rated horse: slot 6, whose 1.5 is below every preset.
  EXPECT_EQ(folder.Get("ADATA"), "\"RUN FAST\"\r\n");
}

TEST(ResultFiles, AdataNamesTheLowestRatingOrTheLaterSlotOfATie) {
  static const struct {
    float rating6;
    float rating8;
    const char* best;
  } kCases[] = {
      {1.6f, 1.7f, "EASY GOER"},      // 1.541344, the lowest preset
      {1.541344f, 1.7f, "RUN FAST"},  // a tie with slot 4: the later slot
      {1.5f, 1.5f, "BIG RED"},        // a tie of two user slots
      {1.5f, 1.4999999f, "BIG RED"}, {-0.5f, 1.6f, "RUN FAST"},  // a negative rating ranks first
  };
  // 1.4999999f is the float just below 1.5, so slot 8 wins by being lower, not by a tie. A rating
  // of -0.5 ranks below every preset.
  for (const auto& c : kCases) {
    MemoryFolder folder;
    HorseSlots slots = RatedSlots();
    // A plain name keeps the expected ADATA line free of quotes and commas.
    slots[7].name = "BIG RED";
    slots[5].rating = c.rating6;
    slots[7].rating = c.rating8;
    WriteResultFiles(folder, slots, {"D", "T"}, "6", 1.5f);
    EXPECT_EQ(folder.Get("ADATA"), std::string("\"") + c.best + "\"\r\n") << c.rating6;
  }
}

TEST(ResultFiles, AFailedWriteEndsTheStepLeavingTheFilesBeforeIt) {
  for (std::size_t failing = 0; failing < kResultFiles.size(); ++failing) {
    const std::string failing_name = kResultFiles[failing].name;
    SCOPED_TRACE(failing_name);
    MemoryFolder folder;
    // Every file starts as OLD, so a file still holding OLD afterwards was not replaced.
    for (const ResultFile& file : kResultFiles) folder.Put(file.name, "OLD\r\n");
    folder.FailWrites(failing_name);
    try {
      WriteResultFiles(folder, RatedSlots(), {"D", "T"}, "6", 1.5f);
      ADD_FAILURE() << "no error";
    } catch (const ServiceError& error) {
      EXPECT_EQ(error.what(), "cannot write " + failing_name + ": No space left on device");
    }
    for (std::size_t i = 0; i < kResultFiles.size(); ++i) {
      const char* name = kResultFiles[i].name;
      // Files before the failing one were replaced; the failing one and every file after it keep
      // OLD.
      if (i < failing) {
        EXPECT_NE(folder.Get(name), "OLD\r\n") << name << " was not written";
      } else {
        EXPECT_EQ(folder.Get(name), "OLD\r\n") << name << " was written";
      }
    }
  }
}

}  // namespace
}  // namespace furlex

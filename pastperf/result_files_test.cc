/*
 * Checks WriteResultFiles against a folder in memory: which six files it writes and in what order,
 * the exact line each one holds, which name ADATA gets when ratings tie or go negative, and that a
 * failed write stops the step with the earlier files already replaced and the later ones left as
 * they were.
 */
#include "pastperf/result_files.h"

#include <gtest/gtest.h>

#include "console/service_error.h"
#include "pastperf/pastperf_test_support.h"

namespace furlex {
namespace {

using pastperf_testing::ExpectFileHolds;
using pastperf_testing::MakeRaceNames;

// A folder in memory that keeps the order of its writes.
class RecordingFolder : public MemoryFolder {
 public:
  // Notes each name before passing the write on, so the test can see the order of the writes,
  // repeats included.
  void Replace(const std::string& name, std::string_view content) override {
    writes.push_back(name);
    MemoryFolder::Replace(name, content);
  }
  std::vector<std::string> writes;
};

// Slots 1 to 5 preset, 6 and 8 rated, 7, 9 and 10 not in the race.
HorseSlots RatedSlots() {
  // Five names for slots 6 to 10. The quote and comma in slot 8's name check that names are
  // written as quoted text.
  const RaceNames race = MakeRaceNames({"RUN FAST", "", "BIG \"RED\", JR.", "", ""});
  HorseSlots slots;
  for (int k = 1; k <= kSlots; ++k) slots[k - 1].name = race.names[k - 1];
  // Fills slots 1 to 5. The record below shows their ratings, a weight of 126 and numbers 1 to 5;
  // CHTLATE.DAT shows their stretch averages -2, -2, 1, -2, -1.
  SetPresetSlots(slots);
  slots[5].rating = 1.5f;
  slots[5].weight_today = 120;
  slots[5].number = 6;
  // This value has no short decimal form, so CHTLATE.DAT shows it as 0.6666667.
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
  // The date and track/race/class come back as items 22 and 23, the typed distance as item 24, and
  // 1.55 as item 1.
  WriteResultFiles(folder, slots, {"5/12/26", "AP/3/ALW"}, "8.50", 1.55f);
  EXPECT_EQ(folder.writes, (std::vector<std::string>{"ELEDATA", "DATA", "CHTLATE.DAT", "DATASAV",
                                                     "SPEEDATA", "ADATA"}));
  const std::vector<Item> record = {1.55f,  // the field average
                                    1.542345f,
                                    1.542507f,
                                    1.555234f,
                                    1.541344f,
                                    1.543333f,
                                    1.5f,
                                    0.0f,
                                    1.6f,
                                    0.0f,
                                    0.0f,
                                    std::string("ALYSHEBA"),
                                    std::string("BET TWICE"),
                                    std::string("SHERLUCK"),
                                    std::string("EASY GOER"),
                                    std::string("SUNDAY SILENCE"),
                                    std::string("RUN FAST"),
                                    std::string(""),
                                    std::string("BIG \"RED\", JR."),
                                    std::string(""),
                                    std::string(""),
                                    std::string("5/12/26"),
                                    std::string("AP/3/ALW"),
                                    std::string("8.50"),  // today's distance as typed
                                    126.0f,
                                    126.0f,
                                    126.0f,
                                    126.0f,
                                    126.0f,
                                    120.0f,
                                    0.0f,
                                    118.5f,
                                    0.0f,
                                    0.0f,
                                    1.0f,
                                    2.0f,
                                    3.0f,
                                    4.0f,
                                    5.0f,
                                    6.0f,
                                    0.0f,
                                    8.0f,
                                    0.0f,
                                    0.0f};
  for (const char* name : {"ELEDATA", "DATA", "DATASAV", "SPEEDATA"}) {
    ExpectFileHolds(folder, name, record);
    EXPECT_EQ(folder.Get(name), folder.Get("ELEDATA"));
  }
  // Numbers are unquoted and comma separated, on one line ended by CR LF. The unrated slots 7, 9
  // and 10 give 0.
  EXPECT_EQ(folder.Get("CHTLATE.DAT"), "-2,-2,1,-2,-1,0.6666667,0,-1.25,0,0\r\n");
  // The best-rated horse: slot 6, whose 1.5 is below every preset.
  EXPECT_EQ(folder.Get("ADATA"), "\"RUN FAST\"\r\n");
}

// Slots 7, 9 and 10 keep a rating of 0, which is below every case here, yet they never win, so a 0
// is not ranked as its value.
TEST(ResultFiles, AdataNamesTheLowestRatingOrTheLaterSlotOfATie) {
  static const struct {
    float rating6;
    float rating8;
    const char* best;
  } cases[] = {
      {1.6f, 1.7f, "EASY GOER"},      // 1.541344, the lowest preset
      {1.541344f, 1.7f, "RUN FAST"},  // a tie with slot 4: the later slot
      {1.5f, 1.5f, "BIG RED"},        // a tie of two user slots
      {1.5f, 1.4999999f, "BIG RED"}, {-0.5f, 1.6f, "RUN FAST"},  // a negative rating ranks first
  };
  for (const auto& c : cases) {
    MemoryFolder folder;
    HorseSlots slots = RatedSlots();
    slots[7].name = "BIG RED";
    slots[5].rating = c.rating6;
    slots[7].rating = c.rating8;
    WriteResultFiles(folder, slots, {"D", "T"}, "6", 1.5f);
    // Naming the case's slot 6 rating on failure tells the cases apart.
    EXPECT_EQ(folder.Get("ADATA"), std::string("\"") + c.best + "\"\r\n") << c.rating6;
  }
}

// FailWrites makes the fourth write fail. The three writes before it stay replaced, and the two
// after it are never made, so nothing is rolled back.
TEST(ResultFiles, AFailedWriteEndsTheStepLeavingTheFilesBeforeIt) {
  MemoryFolder folder;
  for (const char* name : {"ELEDATA", "DATA", "CHTLATE.DAT", "DATASAV", "SPEEDATA", "ADATA"}) {
    folder.Put(name, "OLD\r\n");
  }
  folder.FailWrites("DATASAV");
  try {
    WriteResultFiles(folder, RatedSlots(), {"D", "T"}, "6", 1.5f);
    // Reached only when WriteResultFiles returns without throwing.
    ADD_FAILURE() << "no error";
  } catch (const ServiceError& error) {
    EXPECT_STREQ(error.what(), "cannot write DATASAV: No space left on device");
  }
  EXPECT_NE(folder.Get("ELEDATA"), "OLD\r\n");
  EXPECT_NE(folder.Get("DATA"), "OLD\r\n");
  EXPECT_NE(folder.Get("CHTLATE.DAT"), "OLD\r\n");
  EXPECT_EQ(folder.Get("DATASAV"), "OLD\r\n");
  EXPECT_EQ(folder.Get("SPEEDATA"), "OLD\r\n");
  EXPECT_EQ(folder.Get("ADATA"), "OLD\r\n");
}

}  // namespace
}  // namespace furlex

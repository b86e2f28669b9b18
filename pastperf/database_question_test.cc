/*
 * Tests the lookup against an in-memory AVERAGES.TXT and a scripted keyboard. A found horse fills
 * both figures and draws nothing. A missing horse is asked once on row 8, and only "Y" chooses
 * entry. Each missing horse is asked again rather than reusing an earlier answer.
 */
#include "pastperf/database_question.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/memory_folder.h"
#include "testing/pastperf_test_support.h"
#include "testing/scripted_frontend.h"

namespace furlex {
namespace {

using pastperf_testing::ScreensAskingAt;
using pastperf_testing::TextAt;

// 71 characters, so when printed from column 4 it ends at column 74, where the prompt's own "?"
// falls.
const char* const kQuestion =
    "NO DATA IN DATABASE FOR THIS HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?";

struct Lookup {
  explicit Lookup(const std::string& averages) { folder.Put("AVERAGES.TXT", averages); }
  MemoryFolder folder;
  // Declared after folder so the folder exists when averages is built from it.
  HorseAverages averages{folder};
};

TEST(LookUpEarlierRaces, AFoundHorseGivesBothEarlierFiguresAndAsksNothing) {
  Lookup lookup("\"BIG RED\",1.25,\"ZZEND\",1.3\r\n");
  ScriptedFrontend keys;
  Console console(keys);
  PastRace race2, race3;
  // Set beforehand so the check below shows race3 is overwritten with race2's figure.
  race3.figure = 7;
  EXPECT_EQ(LookUpEarlierRaces(console, lookup.averages, "BIG RED", race2, race3),
            EarlierRaces::kFromDatabase);
  EXPECT_EQ(race2.figure, 1.25f);
  EXPECT_EQ(race3.figure, 1.25f);
  EXPECT_TRUE(keys.shown().empty());
  // All 25 rows are empty: nothing was drawn.
  EXPECT_EQ(console.screen().ToString(), std::string(25, '\n'));
}

TEST(LookUpEarlierRaces, AHorseNotFoundIsAskedAboutOnRowEight) {
  static const struct {
    const char* answer;
    EarlierRaces earlier;
  } kCases[] = {
      {"Y", EarlierRaces::kToBeEntered}, {"N", EarlierRaces::kDeclined},
      {"", EarlierRaces::kDeclined},     {"y", EarlierRaces::kDeclined},
      {"YES", EarlierRaces::kDeclined},  {"n", EarlierRaces::kDeclined},
  };
  for (const auto& c : kCases) {
    Lookup lookup("\"BIG RED\",1.25,\"ZZEND\",1.3\r\n");
    ScriptedFrontend keys;
    keys.Type(c.answer);
    Console console(keys);
    // A separator on row 8 first, so the check below can see which columns the question covers.
    console.PrintAt(8, 1, std::string(79, '-'));
    PastRace race2, race3;
    EXPECT_EQ(LookUpEarlierRaces(console, lookup.averages, "NEW HORSE", race2, race3), c.earlier)
        << c.answer;
    // A missing horse still has a figure written: 1.3, the value of the last record.
    EXPECT_EQ(race2.figure, 1.3f);
    EXPECT_EQ(race3.figure, 1.3f);
    // Asked once, the typed text from column 76; the question covers the
    // separator from column 4, its "?" under the prompt's own.
    const std::vector<Screen> asking = ScreensAskingAt(keys, 8, 76);
    ASSERT_EQ(asking.size(), 1u);
    EXPECT_EQ(asking[0].Row(8), std::string("---") + kQuestion + " ---- ");
    // The prompt's "? " followed by the answer as typed, whether it chose entry or not.
    EXPECT_EQ(TextAt(console.screen(), 8, 74, 2 + std::string(c.answer).size()),
              std::string("? ") + c.answer);
  }
}

TEST(LookUpEarlierRaces, EveryHorseNotFoundIsAskedAboutAfresh) {
  Lookup lookup("\"KNOWN\",1.25,\"ZZEND\",1.3\r\n");
  ScriptedFrontend keys;
  keys.Type("N").Type("Y");
  Console console(keys);
  PastRace race2, race3;
  EXPECT_EQ(LookUpEarlierRaces(console, lookup.averages, "NEW", race2, race3),
            EarlierRaces::kDeclined);
  EXPECT_EQ(ScreensAskingAt(keys, 8, 76).size(), 1u);
  // A horse found in between asks nothing and takes no key.
  EXPECT_EQ(LookUpEarlierRaces(console, lookup.averages, "KNOWN", race2, race3),
            EarlierRaces::kFromDatabase);
  EXPECT_EQ(ScreensAskingAt(keys, 8, 76).size(), 1u);
  // The two keys left belong to the queued "Y" answer, which the found horse did not take.
  EXPECT_EQ(keys.keys_left(), 2u);
  // The earlier "N" does not stand for the next horse not found.
  EXPECT_EQ(LookUpEarlierRaces(console, lookup.averages, "OTHER", race2, race3),
            EarlierRaces::kToBeEntered);
  EXPECT_EQ(ScreensAskingAt(keys, 8, 76).size(), 2u);
  EXPECT_EQ(keys.keys_left(), 0u);
}

}  // namespace
}  // namespace furlex

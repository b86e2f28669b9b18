/*
 * Tests HorseAverages against an in-memory folder: where Search stops and what value it leaves,
 * its remembered name across calls, the reports that end the program, and LookUp's question on row
 * 8 for a missing horse. Each case builds its own folder holding AVERAGES.TXT and compares
 * Search's result and the float it leaves as one pair. Swapping the file's content between calls
 * shows which searches read the file and which are answered from the remembered name alone.
 */
#include "pastperf/horse_averages.h"

#include <gtest/gtest.h>

#include "console/service_error.h"
#include "pastperf/pastperf_test_support.h"

namespace furlex {
namespace {

using pastperf_testing::ScreensAskingAt;
using pastperf_testing::TextAt;

// LookUp prints this at row 8, column 4; the row checks below expect it to overwrite the separator
// from column 4.
const char* const kQuestion =
    "NO DATA IN DATABASE FOR THIS HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?";

// folder is declared before averages, so it is built first and can be handed to the HorseAverages.
struct Lookup {
  explicit Lookup(const std::string& averages) { folder.Put("AVERAGES.TXT", averages); }
  // Searches, starting from `value`; the value afterwards.
  std::pair<bool, float> Search(const std::string& name, float value = -1) {
    // value starts as the caller's figure, so a search answered from the remembered name hands
    // that figure back unchanged.
    const bool found = averages.Search(name, &value);
    return {found, value};
  }
  MemoryFolder folder;
  HorseAverages averages{folder};
};

TEST(HorseAveragesSearch, StopsAtTheFirstRecordOfTheNameOrAtTheEndRecord) {
  // For a name not found, the expected value is that of the ZZEND record, because Search converts
  // the end record's value before returning false.
  static const struct {
    const char* file;
    const char* name;
    bool found;
    float value;
  } kCases[] = {
      {"\"BIG RED\",1.25\r\n\"OTHER\",1.5\r\n\"ZZEND\",1.3\r\n", "BIG RED", true, 1.25f},
      {"\"BIG RED\",1.25\r\n\"OTHER\",1.5\r\n\"ZZEND\",1.3\r\n", "OTHER", true, 1.5f},
      {"\"BIG RED\",1.25\r\n\"OTHER\",1.5\r\n\"ZZEND\",1.3\r\n", "NOBODY", false, 1.3f},
      {"\"BIG RED\",1.25\r\n\"ZZEND\",1.3\r\n", "big red", false, 1.3f},  // letter case counts
      {"\"ZZEND\",1.3\r\n", "BIG RED", false, 1.3f},                      // only the end record
      {"\"ZZEND\",-0.5\r\n", "ZZEND", false, -0.5f},                      // never found by reading
      {"\"A\",1,\"A\",2,\"ZZEND\",0\r\n", "A", true, 1},                  // the first counts
      {"\"A\",1,\"B\",\"NO NUMBER\"\r\n", "A", true, 1},  // nothing after it is read
      {"\"ZZEND\",0\r\n\"A\",1\r\n", "A", false, 0},      // nor after the end
      {"\"ZZEND\",0\r\nRUBBISH,", "A", false, 0},
      {"\"A\"\r\n1.5\r\n\"ZZEND\"\r\n0\r\n", "A", true, 1.5f},  // whatever the lines
      {"A, 2.5 ,ZZEND,0", "A", true, 2.5f},                     // unquoted items
      {"\"A, JR.\",-1.75,\"ZZEND\",0\r\n", "A, JR.", true, -1.75f},
      {"\"A\",\"  1.5  \",\"ZZEND\",0\r\n", "A", true, 1.5f},  // blanks around a number
      {"\"A\",-9.9e37,\"ZZEND\",0\r\n", "A", true, -9.9e37f},  // near the largest taken
      {"\"A\",+.5,\"ZZEND\",0\r\n", "A", true, 0.5f},
      {"\"A\",5.,\"ZZEND\",0\r\n", "A", true, 5.0f},
      {"\"A\",-.25,\"ZZEND\",0\r\n", "A", true, -0.25f},
      {"\"A\",2.5e-1,\"ZZEND\",0\r\n", "A", true, 0.25f},
      {"\"A\",9999999999999999999999999999999999999,\"ZZEND\",0", "A", true, 1e37f},
  };
  // Each case gets a fresh Lookup, so no remembered name from an earlier case can answer the
  // search without a read.
  for (const auto& c : kCases) {
    Lookup lookup(c.file);
    EXPECT_EQ(lookup.Search(c.name), std::make_pair(c.found, c.value)) << c.file << " " << c.name;
  }
}

TEST(HorseAveragesSearch, TheHorseItStoppedAtIsFoundAgainWithoutReading) {
  Lookup lookup("\"A\",1.25,\"B\",2,\"ZZEND\",1.3\r\n");
  EXPECT_EQ(lookup.Search("A"), std::make_pair(true, 1.25f));
  // The remembered name is the name of the last record read, here the record that matched.
  EXPECT_EQ(lookup.averages.remembered_name(), "A");
  // The file no longer holds A; the remembered name is tested before any read.
  lookup.folder.Put("AVERAGES.TXT", "\"ZZEND\",9\r\n");
  // Had the file been read, the result would be false with 9; true with the 1.25 passed in shows
  // that no read took place.
  EXPECT_EQ(lookup.Search("A", 1.25f), std::make_pair(true, 1.25f));
  // Another horse reads the file afresh from its first record.
  EXPECT_EQ(lookup.Search("B"), std::make_pair(false, 9.0f));
  // The search for B read on to the end record, so ZZEND, not B, is now remembered.
  EXPECT_EQ(lookup.averages.remembered_name(), "ZZEND");
  // A horse that was not found is searched for again, and sees the new file.
  lookup.folder.Put("AVERAGES.TXT", "\"B\",2,\"ZZEND\",1.3\r\n");
  // ZZEND is remembered, not B, so the new file is read and B is found at 2.
  EXPECT_EQ(lookup.Search("B"), std::make_pair(true, 2.0f));
  // B is now remembered, so A is read for; the new file lacks it and the end value 1.3 comes back.
  EXPECT_EQ(lookup.Search("A"), std::make_pair(false, 1.3f));
  // After a search that stopped at the end record, a horse named ZZEND is
  // found through the remembered name with the value at hand.
  EXPECT_EQ(lookup.Search("ZZEND", 0.75f), std::make_pair(true, 0.75f));
}

TEST(HorseAveragesSearch, AFaultyFileEndsTheProgramNamingTheFile) {
  // Items are counted across records, names odd and values even, so record n's value is item 2n.
  // Anything of size 1e38 or more is out of range, since the check is strictly below 1e38. Text
  // that converts to no number, such as "1.5X" or an empty quoted item, is not a number; 38 or 39
  // nines are too long for the quick check, so they are converted and then compared with the
  // limit.
  static const struct {
    const char* file;  // nullptr: no file
    const char* report;
  } kCases[] = {
      {nullptr, "cannot open AVERAGES.TXT: no such file"},
      {"", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1,\"B\",2\r\n", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1,\"ZZEND\"\r\n", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1,\"B\",X\r\n", "cannot read AVERAGES.TXT: item 4 is not a number"},
      {"\"A\",\"\",\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",1.5X,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",1e39,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is out of range"},
      // Values whose ratings could add up past the largest float.
      {"\"A\",1e38,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is out of range"},
      {"\"A\",1,\"B\",-3.4e38,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 4 is out of range"},
      {"\"A\",99999999999999999999999999999999999999,\"ZZEND\",0\r\n",
       "cannot read AVERAGES.TXT: item 2 is out of range"},
      {"\"A\",.,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",-,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",--1,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",1.2.3,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",1 5,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",-1e39,\"ZZEND\",0\r\n", "cannot read AVERAGES.TXT: item 2 is out of range"},
      {"\"A\",999999999999999999999999999999999999999,\"ZZEND\",0\r\n",  // 39 digits
       "cannot read AVERAGES.TXT: item 2 is out of range"},
      {"\"A\",1,\"ZZEND\",END\r\n", "cannot read AVERAGES.TXT: item 4 is not a number"},
  };
  for (const auto& c : kCases) {
    MemoryFolder folder;
    // With no file put, the report comes from opening, before any item is read.
    if (c.file != nullptr) folder.Put("AVERAGES.TXT", c.file);
    HorseAverages averages(folder);
    float value = 0;
    try {
      // A return instead of a throw fails the case.
      averages.Search("NOBODY", &value);
      ADD_FAILURE() << "no error for " << (c.file ? c.file : "no file");
    } catch (const ServiceError& error) {
      EXPECT_STREQ(error.what(), c.report);
    }
  }
}

TEST(HorseAveragesSearch, AnItemTooLongToReadWholeEndsTheProgram) {
  // One character past the reader's limit makes the item cut, which Search reports by its item
  // number.
  const std::string long_name(ItemReader::kMaxItemLength + 1, 'B');
  const std::string long_value(ItemReader::kMaxItemLength + 1, '1');
  const struct {
    std::string file;
    const char* report;
  } cases[] = {
      {"\"A\",1,\"" + long_name + "\",2,\"ZZEND\",0",
       "cannot read AVERAGES.TXT: item 3 is too long"},
      {"\"A\"," + long_value + ",\"ZZEND\",0", "cannot read AVERAGES.TXT: item 2 is too long"},
  };
  for (const auto& c : cases) {
    Lookup lookup(c.file);
    try {
      // No record is named "ZZ", so the search reads on until it meets the long item: the second
      // record's name (item 3) or the first record's value (item 2).
      lookup.Search("ZZ");
      ADD_FAILURE() << "no error";
    } catch (const ServiceError& error) {
      EXPECT_STREQ(error.what(), c.report);
    }
  }
}

TEST(HorseAveragesLookUp, AFoundHorseGivesBothEarlierFiguresAndAsksNothing) {
  Lookup lookup("\"BIG RED\",1.25,\"ZZEND\",1.3\r\n");
  ScriptedFrontend keys;
  Console console(keys);
  PastRace race2, race3;
  // A preset 7 shows that race3's figure is overwritten with the found value.
  race3.figure = 7;
  EXPECT_EQ(lookup.averages.LookUp(console, "BIG RED", race2, race3), EarlierRaces::kFromDatabase);
  EXPECT_EQ(race2.figure, 1.25f);
  EXPECT_EQ(race3.figure, 1.25f);
  EXPECT_TRUE(keys.shown().empty());
  // The screen reads the same as a cleared one: the found horse prints nothing.
  EXPECT_EQ(console.screen().ToString(), std::string(25, '\n'));
}

// Only an exact "Y" gives kToBeEntered; lower-case "y", "YES" and an empty answer are all
// declined.
TEST(HorseAveragesLookUp, AHorseNotFoundIsAskedAboutOnRowEight) {
  static const struct {
    const char* answer;
    EarlierRaces earlier;
  } kCases[] = {
      {"Y", EarlierRaces::kToBeEntered}, {"N", EarlierRaces::kDeclined},
      {"", EarlierRaces::kDeclined},     {"y", EarlierRaces::kDeclined},
      {"YES", EarlierRaces::kDeclined},  {"n", EarlierRaces::kDeclined},
  };
  for (const auto& c : kCases) {
    // NEW HORSE is not in this file, so both figures take the end record's 1.3.
    Lookup lookup("\"BIG RED\",1.25,\"ZZEND\",1.3\r\n");
    ScriptedFrontend keys;
    keys.Type(c.answer);
    Console console(keys);
    // The separator drawn first shows which columns the question and the prompt overwrite.
    console.PrintAt(8, 1, std::string(79, '-'));
    PastRace race2, race3;
    EXPECT_EQ(lookup.averages.LookUp(console, "NEW HORSE", race2, race3), c.earlier) << c.answer;
    EXPECT_EQ(race2.figure, 1.3f);
    EXPECT_EQ(race3.figure, 1.3f);
    // Asked once, the typed text from column 76; the question covers the
    // separator from column 4, its "?" under the prompt's own.
    const std::vector<Screen> asking = ScreensAskingAt(keys, 8, 76);
    ASSERT_EQ(asking.size(), 1u);
    // The 71-character question runs from column 4 to 74. On the screen captured as the question
    // is asked, nothing is typed yet, so column 75 is blank and the separator's dashes remain in
    // columns 76 to 79.
    EXPECT_EQ(asking[0].Row(8), std::string("---") + kQuestion + " ---- ");
    // After answering, 2 plus the answer's length characters from column 74 hold "? " and the
    // typed text; an empty answer leaves just "? ".
    EXPECT_EQ(TextAt(console.screen(), 8, 74, 2 + std::string(c.answer).size()),
              std::string("? ") + c.answer);
  }
}

TEST(HorseAveragesLookUp, EveryHorseNotFoundIsAskedAboutAfresh) {
  Lookup lookup("\"KNOWN\",1.25,\"ZZEND\",1.3\r\n");
  ScriptedFrontend keys;
  // Two answers queued: "N" is taken by NEW, and "Y" must wait for OTHER.
  keys.Type("N").Type("Y");
  Console console(keys);
  PastRace race2, race3;
  EXPECT_EQ(lookup.averages.LookUp(console, "NEW", race2, race3), EarlierRaces::kDeclined);
  EXPECT_EQ(ScreensAskingAt(keys, 8, 76).size(), 1u);
  // A horse found in between asks nothing and takes no key.
  EXPECT_EQ(lookup.averages.LookUp(console, "KNOWN", race2, race3), EarlierRaces::kFromDatabase);
  EXPECT_EQ(ScreensAskingAt(keys, 8, 76).size(), 1u);
  // The keys of the unused "Y" answer are still waiting, so KNOWN took none.
  EXPECT_EQ(keys.keys_left(), 2u);
  // The earlier "N" does not stand for the next horse not found.
  EXPECT_EQ(lookup.averages.LookUp(console, "OTHER", race2, race3), EarlierRaces::kToBeEntered);
  EXPECT_EQ(ScreensAskingAt(keys, 8, 76).size(), 2u);
  EXPECT_EQ(keys.keys_left(), 0u);
}

}  // namespace
}  // namespace furlex

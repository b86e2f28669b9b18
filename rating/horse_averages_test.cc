#include "rating/horse_averages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/race_folder.h"
#include "console/service_error.h"
#include "testing/pastperf_test_support.h"
#include "testing/piece_source.h"

namespace furlex {
namespace {

struct Lookup {
  explicit Lookup(const std::string& averages) { folder.Put("AVERAGES.TXT", averages); }
  // Searches, starting from `value`; the value afterwards.
  std::pair<bool, float> Search(const std::string& name, float value = -1) {
    const bool found = averages.Search(name, &value);
    return {found, value};
  }
  MemoryFolder folder;
  HorseAverages averages{folder};
};

TEST(HorseAveragesSearch, StopsAtTheFirstRecordOfTheNameOrAtTheEndRecord) {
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
  for (const auto& c : kCases) {
    Lookup lookup(c.file);
    EXPECT_EQ(lookup.Search(c.name), std::make_pair(c.found, c.value)) << c.file << " " << c.name;
  }
}

TEST(HorseAveragesSearch, TheHorseItStoppedAtIsFoundAgainWithoutReading) {
  Lookup lookup("\"A\",1.25,\"B\",2,\"ZZEND\",1.3\r\n");
  EXPECT_EQ(lookup.Search("A"), std::make_pair(true, 1.25f));
  EXPECT_EQ(lookup.averages.remembered_name(), "A");
  // The file no longer holds A; the remembered name is tested before any read.
  lookup.folder.Put("AVERAGES.TXT", "\"ZZEND\",9\r\n");
  EXPECT_EQ(lookup.Search("A", 1.25f), std::make_pair(true, 1.25f));
  // Another horse reads the file afresh from its first record.
  EXPECT_EQ(lookup.Search("B"), std::make_pair(false, 9.0f));
  EXPECT_EQ(lookup.averages.remembered_name(), "ZZEND");
  // A horse that was not found is searched for again, and sees the new file.
  lookup.folder.Put("AVERAGES.TXT", "\"B\",2,\"ZZEND\",1.3\r\n");
  EXPECT_EQ(lookup.Search("B"), std::make_pair(true, 2.0f));
  EXPECT_EQ(lookup.Search("A"), std::make_pair(false, 1.3f));
  // After a search that stopped at the end record, a horse named ZZEND is
  // found through the remembered name with the value at hand.
  EXPECT_EQ(lookup.Search("ZZEND", 0.75f), std::make_pair(true, 0.75f));
}

TEST(HorseAveragesSearch, AFaultyFileEndsTheProgramNamingTheFile) {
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
    if (c.file != nullptr) folder.Put("AVERAGES.TXT", c.file);
    HorseAverages averages(folder);
    float value = 0;
    try {
      averages.Search("NOBODY", &value);
      ADD_FAILURE() << "no error for " << (c.file ? c.file : "no file");
    } catch (const ServiceError& error) {
      EXPECT_STREQ(error.what(), c.report);
    }
  }
}

// The whole database read at the start: a fault is reported with its line
// and its horse, and with AVERAGES.BAK when the folder holds one.
TEST(CheckHorseDatabase, AFaultNamesTheLineAndTheHorse) {
  const std::string long_name(ItemReader::kMaxItemLength + 1, 'B');
  const std::string long_value(ItemReader::kMaxItemLength + 1, '1');
  const std::string kit = "\"COPPER LANTERN\",1.2\r\n\"RIVER OF SALT\",1.25\r\n";
  const struct {
    std::string file;
    std::string report;  // after "cannot read AVERAGES.TXT: "; "": whole
  } cases[] = {
      {kit + "\"ZZEND\",0\r\n", ""},
      {"\"A\",1,\"B\",2,\"ZZEND\",0", ""},
      {"", "line 1: it ends before its ZZEND record"},
      {kit, "line 2, after horse \"RIVER OF SALT\": it ends before its ZZEND record"},
      {kit + "\"IRON GATE\"\r\n", "line 3, horse \"IRON GATE\": it ends before its ZZEND record"},
      {kit + "\"IRON GATE\",1.5X\r\n\"ZZEND\",0\r\n",
       "line 3, horse \"IRON GATE\": the value is not a number"},
      // The line of the value, after blank lines.
      {kit + "\"IRON GATE\",\r\n\r\n  1e39\r\n\"ZZEND\",0\r\n",
       "line 5, horse \"IRON GATE\": the value is out of range"},
      {kit + "\"ZZEND\",END\r\n", "line 3, horse \"ZZEND\": the value is not a number"},
      {kit + "\"" + long_name + "\",1\r\n\"ZZEND\",0\r\n",
       "line 3, after horse \"RIVER OF SALT\": the name is too long"},
      {kit + "\"A NAME OF FORTY LETTERS, TEN AND TEN MORE\"," + long_value + "\r\n",
       "line 3, horse \"A NAME OF FORTY LETTERS, TEN A...\": the value is too long"},
      // Past the last fault-free record that the fast pass takes.
      {"\"A\",1,\"\",1.5,\"C\",X,\"ZZEND\",0", "line 1, horse \"C\": the value is not a number"},
  };
  for (const auto& c : cases) {
    for (const bool backup : {false, true}) {
      MemoryFolder folder;
      folder.Put("AVERAGES.TXT", c.file);
      if (backup) folder.Put("AVERAGES.BAK", kit + "\"ZZEND\",0\r\n");
      std::string report;
      try {
        CheckHorseDatabase(folder);
      } catch (const ServiceError& error) {
        report = error.what();
      }
      std::string expected;
      if (!c.report.empty()) {
        expected = "cannot read AVERAGES.TXT: " + c.report;
        if (backup)
          expected += "; AVERAGES.BAK holds the database as it was before the last posting";
      }
      EXPECT_EQ(report, expected) << c.file.substr(0, 80);
    }
  }
  MemoryFolder none;
  EXPECT_THROW(CheckHorseDatabase(none), NoSuchFile);
}

TEST(HorseAveragesSearch, AnItemTooLongToReadWholeEndsTheProgram) {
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
      lookup.Search("ZZ");
      ADD_FAILURE() << "no error";
    } catch (const ServiceError& error) {
      EXPECT_STREQ(error.what(), c.report);
    }
  }
}

// The lookup passes most records without reading them item by item; these
// tests hold it to what reading every item says, on files of every shape.

constexpr float kValueBefore = -7.5f;  // *value when the search starts
constexpr std::size_t kWhole = PieceSource::kWhole;

// What a search came to: whether the name was found, the value and the
// remembered name afterwards, and the report of the error that ended it.
struct Outcome {
  bool found = false;
  float value = kValueBefore;
  std::string remembered_name;
  std::string report;  // empty: no error
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << (outcome.found ? "found " : "not found ") << outcome.value << " at \""
             << outcome.remembered_name.substr(0, 40) << "\" [" << outcome.report << "]";
}

class PieceFolder : public RaceFolder {
 public:
  PieceFolder(std::string averages, std::size_t piece, std::size_t readable = kWhole)
      : averages_(std::move(averages)), piece_(piece), readable_(readable) {}
  std::unique_ptr<ByteSource> OpenInput(const std::string& name) override {
    EXPECT_EQ(name, "AVERAGES.TXT");
    // Handed out at most `piece` bytes a read, so that records fall across
    // the reader's buffer anywhere; a read fails once `readable` bytes are out.
    return std::make_unique<PieceSource>(averages_, piece_, readable_,
                                         "cannot read AVERAGES.TXT: Input/output error");
  }
  void Replace(const std::string& name, std::string_view) override {
    ADD_FAILURE() << "wrote " << name;
  }

 private:
  std::string averages_;
  std::size_t piece_;
  std::size_t readable_;
};

// The search as the line format and the database's rules state it: every
// item read in turn, nothing passed by. (A lookup that has read nothing
// yet remembers the empty name.)
Outcome SearchItemByItem(RaceFolder& folder, const std::string& name) {
  Outcome outcome;
  if (name.empty()) {
    outcome.found = true;
    return outcome;
  }
  const auto fail = [](const std::string& what) {
    throw ServiceError("cannot read AVERAGES.TXT: " + what);
  };
  try {
    const std::unique_ptr<ByteSource> source = folder.OpenInput("AVERAGES.TXT");
    ItemReader reader(*source);
    std::string value_text;
    for (int item = 1;; item += 2) {
      if (!reader.Next(&outcome.remembered_name)) fail("it ends before its ZZEND record");
      if (reader.cut()) fail("item " + std::to_string(item) + " is too long");
      if (!reader.Next(&value_text)) fail("it ends before its ZZEND record");
      if (reader.cut()) fail("item " + std::to_string(item + 1) + " is too long");
      const std::optional<float> number = WholeTextToNumber(value_text);
      if (!number) fail("item " + std::to_string(item + 1) + " is not a number");
      if (!(std::fabs(*number) < 1e38f))
        fail("item " + std::to_string(item + 1) + " is out of range");
      if (outcome.remembered_name == "ZZEND" || outcome.remembered_name == name) {
        outcome.found = outcome.remembered_name != "ZZEND";
        outcome.value = *number;
        return outcome;
      }
    }
  } catch (const ServiceError& error) {
    outcome.report = error.what();
  }
  return outcome;
}

Outcome SearchWithTheLookup(RaceFolder& folder, const std::string& name) {
  HorseAverages averages(folder);
  Outcome outcome;
  try {
    outcome.found = averages.Search(name, &outcome.value);
  } catch (const ServiceError& error) {
    outcome.report = error.what();
  }
  outcome.remembered_name = averages.remembered_name();
  return outcome;
}

// The lookup against reading item by item, for `file` and each of `names`,
// with the file read whole and in pieces of many sizes; and once more after
// a first record, since the lookup reads the first record of a file
// always item by item.
void ExpectLookupAsItemByItem(const std::string& file, const std::vector<std::string>& names) {
  static const std::size_t kPieces[] = {kWhole, 1, 2, 3, 5, 8, 13, 17, 64, 1000};
  for (const std::string& whole : {file, "\"FIRST\",1.5\r\n" + file}) {
    for (const std::string& name : names) {
      for (const std::size_t piece : kPieces) {
        PieceFolder folder(whole, piece);
        const Outcome expected = SearchItemByItem(folder, name);
        EXPECT_EQ(SearchWithTheLookup(folder, name), expected)
            << "seeking \"" << name << "\" in pieces of " << piece << " in:\n"
            << whole.substr(0, 300);
      }
    }
  }
}

TEST(HorseAveragesSearch, FindsWhatReadingEveryItemFinds) {
  static const struct {
    const char* file;
    const char* name;
  } kCases[] = {
      // A name inside another name, or another inside it.
      {"\"BIG RED\",1,\"RED\",2,\"BIG REDS\",3,\"BIG RED\",4,\"ZZEND\",0\r\n", "RED"},
      {"\"BIG REDS\",1,\"XBIG RED\",2,\"BIG RED\",3,\"ZZEND\",0\r\n", "BIG RED"},
      {"\"RE\",1,\"R\",2,\"RED\",3,\"ZZEND\",0\r\n", "RED"},
      // A name inside a quoted text with commas and doubled quotes.
      {"\"SAY \"\"RED\"\",1\",5,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A, \"\"RED\"\", B\",5,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"RED,1\",5,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"\"\"RED\"\"\",5,\"RED\",2,\"ZZEND\",0\r\n", "\"RED\""},
      {"\"X\",\"RED\",\"RED\",2,\"ZZEND\",0\r\n", "RED"},   // a name where a value belongs
      {"\"A\r\nRED\",5,\"RED\",2,\"ZZEND\",0\r\n", "RED"},  // a line end inside quotes
      // Unquoted names, alone or among quoted ones.
      {"A,1\r\nRED,2\r\nZZEND,0\r\n", "RED"},
      {"\"A\",1\r\nRED,2\r\n\"RED\",3\r\n\"ZZEND\",0\r\n", "RED"},
      {"  RED  ,2\r\n\"ZZEND\",0\r\n", "RED  "},
      {"\"A\",1\r\nZZEND,0\r\n\"RED\",2\r\n", "RED"},
      // Every line end, and blanks and empty lines between records.
      {"\"A\",1\n\"RED\",2\n\"ZZEND\",0\n", "RED"},
      {"\"A\",1\r\"RED\",2\r\"ZZEND\",0\r", "RED"},
      {"\"A\",1\r\n\r\n  \"RED\" , 2\r\n\n\r\"ZZEND\",0", "RED"},
      {"\"A\"\r\n1\r\n\"RED\"\n2\r\"ZZEND\"\r\n0", "RED"},
      {"\"A\",\r\n1,\"RED\",\n 2,\"ZZEND\",0", "RED"},
      {"\"A\"X,1,\"RED\"Y,2,\"ZZEND\",0", "RED"},  // after the closing quote: dropped
      {"\"A\"12,3.5,\"RED\",2,\"ZZEND\",0", "RED"},
      {"\"A\" 12,3.5,\"RED\",2,\"ZZEND\",0", "RED"},
      // Duplicates: the first counts.
      {"\"RED\",1,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",1,RED,3,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      // Broken values before the match are reported; after it, not read.
      {"\"A\",X,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",1e38,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",-1e39,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",1.2.3,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",-,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",.,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",1,,\"RED\",2,\"ZZEND\",0\r\n", "RED"},  // an empty item shifts the rest
      // The longest values of the common form, and values just longer.
      {"\"A\",99999999999999999999999999999999999999,\"RED\",2,\"ZZEND\",0", "RED"},
      {"\"A\",9999999999999999999999999999999999999,\"RED\",2,\"ZZEND\",0", "RED"},
      {"\"A\",-99999999999999999999999999999999999999,\"RED\",2,\"ZZEND\",0", "RED"},
      {"\"A\",-9999999999999999999999999999999999999,\"RED\",2,\"ZZEND\",0", "RED"},
      {"\"A\",99999999999999999999999999999999999.99,\"RED\",2,\"ZZEND\",0", "RED"},
      {"\"RED\",2,\"A\",X,\"ZZEND\",0\r\n", "RED"},
      {"\"RED\",X,\"ZZEND\",0\r\n", "RED"},
      // Values of other forms that are numbers all the same.
      {"\"A\",1e3,\"B\", 1.5 ,\"C\",\"2\",\"D\",+.5,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",00000000000000000000000000000000000001.5,\"RED\",-2,\"ZZEND\",0", "RED"},
      {"\"A\",0000000000000000000000000000000000001.5,\"RED\",-2,\"ZZEND\",0", "RED"},
      // No ZZEND, or a ZZEND that is not the end record.
      {"\"A\",1,\"B\",2\r\n", "RED"},
      {"\"A\",1,\"B\"\r\n", "RED"},
      {"\"A\",1,\"RED\"", "RED"},
      {"\"XZZEND\",1,\"ZZENDX\",2,\"ZZ END\",3,\"RED\",4,\"ZZEND\",0\r\n", "RED"},
      {"\"ZZEND,\",1,\"ZZEND\"\"\",2,\"RED\",4,\"ZZEND\",0\r\n", "RED"},
      {"\"A\",1,\"ZZEND\",5,\"RED\",4\r\n", "RED"},
      {"\"A\",1,\"ZZEND\",X,\"RED\",4\r\n", "RED"},
      {"\"A\",1,\"ZZEND\",\"RED\",4\r\n", "RED"},
      // An empty name, and the name sought empty.
      {"\"\",1,\"RED\",2,\"ZZEND\",0\r\n", ""},
      {"\"\",1,\"RED\",2,\"ZZEND\",0\r\n", "RED"},
      // An unclosed quote runs to the end.
      {"\"A\",1,\"RED,2,\"ZZEND\",0\r\n", "RED"},
  };
  for (const auto& c : kCases) ExpectLookupAsItemByItem(c.file, {c.name, "NOBODY", "ZZEND"});
}

// Records of every shape, in every order: what the lookup passes by and
// what it must read item by item, side by side.
TEST(HorseAveragesSearch, FindsWhatReadingEveryItemFindsInFilesOfEveryShape) {
  static const char* const kNames[] = {
      "\"A\"",      "\"B\"", "\"AB\"", "\"A B\"", "\"A,B\"", "\"A\"\"B\"", "\"\"",    "\"ZZEND\"",
      "\"ZZENDX\"", "A",     "B",      "ZZEND",   "\"A\"X",  "\"A\"1",     " \"B\" ", "\"A\r\nB\""};
  static const char* const kValues[] = {"1",
                                        "1.5",
                                        "-2.25",
                                        "+.5",
                                        "5.",
                                        "1e3",
                                        " 1.5 ",
                                        "\"2\"",
                                        "X",
                                        "",
                                        "1e38",
                                        "-",
                                        ".",
                                        "1.2.3",
                                        "0000000000000000000000000000000000001.5",
                                        "-0",
                                        "1.5X",
                                        "1 5",
                                        "99999999999999999999999999999999999999",
                                        "9999999999999999999999999999999999999",
                                        "-9999999999999999999999999999999999999"};
  static const char* const kSeparators[] = {",", "\r\n", "\n", "\r", ", ", " ,", "\r\n\r\n"};
  std::uint32_t state = 12345;
  const auto pick = [&state](std::size_t count) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % count;
  };
  const auto some = [&pick](const auto& table) {
    return std::string(table[pick(std::size(table))]);
  };
  for (int file_number = 0; file_number < 300; ++file_number) {
    std::string file;
    const std::size_t records = 1 + pick(10);
    for (std::size_t i = 0; i < records; ++i) {
      // Plain records most of the time, as in a real database.
      const bool plain = pick(3) != 0;
      file += plain ? "\"H" + std::to_string(pick(4)) + "\"" : some(kNames);
      file += plain ? "," : some(kSeparators);
      file += plain ? std::to_string(pick(9)) + "." + std::to_string(pick(999)) : some(kValues);
      file += plain ? "\r\n" : some(kSeparators);
    }
    if (pick(4) != 0) file += "\"ZZEND\",1.3\r\n";
    ExpectLookupAsItemByItem(file, {"A", "B", "AB", "H1", "H3", "ZZEND", "NOBODY"});
  }
}

// Plain records (16 bytes each) up to `offset`, then `tail`.
std::string PlainRecordsThen(std::size_t offset, const std::string& tail) {
  std::string file;
  // Unsigned, so the number has its seven digits and no room for a sign.
  for (unsigned i = 0; file.size() + 16 <= offset; ++i) {
    char record[17];
    std::snprintf(record, sizeof record, "\"F%07u\",1.5\r\n", i % 10000000u);
    file += record;
  }
  // The rest, shorter than a record, in blanks before the next item.
  file.append(offset - file.size(), ' ');
  return file + tail;
}

TEST(HorseAveragesSearch, FindsWhatReadingEveryItemFindsAcrossTheReadersBuffer) {
  static const char* const kTails[] = {
      "\"SILVER HARBOR 0999990\",1.433\r\n\"ZZEND\",1.3\r\n",
      "\"F0000001\",2.5\r\n\"ZZEND\",1.3\r\n",  // a duplicate of the first record
      "\"X\",1.2.3\r\n\"SILVER HARBOR 0999990\",1.433\r\n\"ZZEND\",1.3\r\n",
      "\"X\",12345678901234567890123456789012345678901\r\n\"ZZEND\",1.3\r\n",
      "\"SAY \"\"SILVER HARBOR 0999990\"\"\",1\r\n\"ZZEND\",1.3\r\n",
      "SILVER HARBOR 0999990,1.433\r\n\"ZZEND\",1.3\r\n",
      "\"SILVER HARBOR 0999990\",1.433\r\n",
      "\"SILVER HARBOR\",1.5\r\n",
  };
  // The reader's buffer is 64 KiB: the tail begins a little before its end,
  // so that every part of its records lies across the boundary once.
  for (const char* tail : kTails) {
    for (std::size_t before = 0; before <= 48; ++before) {
      const std::string file = PlainRecordsThen(std::size_t{64} * 1024 - before, tail);
      for (const char* name : {"SILVER HARBOR 0999990", "F0000001", "NOBODY"}) {
        PieceFolder folder(file, kWhole);
        EXPECT_EQ(SearchWithTheLookup(folder, name), SearchItemByItem(folder, name))
            << "seeking " << name << ", " << before << " bytes before the boundary: " << tail;
      }
    }
  }
}

TEST(HorseAveragesSearch, AFailedReadEndsTheSearchAsReadingEveryItemWould) {
  const std::string file = PlainRecordsThen(3000, "\"SILVER HARBOR\",1.5\r\n\"ZZEND\",1.3\r\n");
  for (const std::size_t readable : {0, 1, 15, 16, 17, 100, 1000, 2999, 3001, 3010, 3030}) {
    for (const std::size_t piece : {kWhole, std::size_t{7}, std::size_t{1000}}) {
      PieceFolder folder(file, piece, readable);
      EXPECT_EQ(SearchWithTheLookup(folder, "SILVER HARBOR"),
                SearchItemByItem(folder, "SILVER HARBOR"))
          << readable << " bytes readable, in pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace furlex

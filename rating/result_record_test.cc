/*
 * Tests the 44-item result record: its exact line, a round trip through every record file, and the
 * reports for missing, short and mistyped files. For DATA it also checks that the twelve-text
 * first form reads as nothing. Texts of the wrong count, control characters or random bytes in
 * DATA are reported as a broken file. FirstItems and WithText derive broken lines from RatedRace.
 */
#include "rating/result_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "console/service_error.h"
#include "testing/error_of.h"
#include "testing/memory_folder.h"

namespace furlex {

// A record in a failure message: its line.
void PrintTo(const ResultRecord& record, std::ostream* out) {
  *out << EncodeLine(EncodeResultRecord(record));
}

namespace {

// Slots 1 to 6 rated, 7 to 10 not in the race.
ResultRecord RatedRace() {
  ResultRecord record;
  // Matches, to float precision, the mean of the six ratings: 9.244763 / 6 = 1.5407938.
  record.field_average = 1.5407939f;
  record.rating = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f, 1.52f, 0, 0, 0, 0};
  record.name = {"SECRETARIAT",
                 "CITATION",
                 "SEATTLE SLEW",
                 "EASY GOER",
                 "AFFIRMED",
                 "SUNNY DAY",
                 "",
                 "",
                 "",
                 ""};
  record.header = {"6/10/89", "AP/7/ALW"};
  record.race_distance_text = "8.50";
  record.weight_today = {126, 126, 126, 126, 126, 125, 0, 0, 0, 0};
  record.number = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0};
  return record;
}

// Every slot differs from every other in each field, so that a field read
// into the wrong slot or two fields swapped cannot come back equal.
ResultRecord EveryValueDifferent() {
  ResultRecord record;
  record.field_average = -0.25f;
  for (int i = 0; i < kSlots; ++i) {
    // Ratings run from 1.50 to 1.59 in steps of 0.01.
    record.rating[i] = 1.5f + 0.01f * static_cast<float>(i);
    record.name[i] = "HORSE " + std::to_string(i + 1);
    // Weights from 110.5 to 119.5 check that a fraction survives the line.
    record.weight_today[i] = 110.5f + static_cast<float>(i);
    record.number[i] = static_cast<float>(i + 1);
  }
  record.header = {"12/31/99", "BEL/9/G1"};
  record.race_distance_text = "6";
  return record;
}

// Texts of every shape the line format must carry: commas, quotes, blanks
// at either end, a text that reads as a number; numbers large and small.
ResultRecord AwkwardTexts() {
  ResultRecord record = EveryValueDifferent();
  record.name[0] = "BIG \"RED\", JR.";
  record.name[1] = " SPACED ";
  // A name that reads as a number must come back as the text "1.5", not as a number.
  record.name[2] = "1.5";
  // A lone comma must come back as a one-character text.
  record.name[9] = ",";
  record.header = {"5/12/26", "AP/3/CLM 10,000"};
  record.race_distance_text = "8.5 FURLONGS";
  // 9.9e37 is near the float maximum of about 3.4e38, and -1e-7 is a tiny negative; both must come
  // back exactly.
  record.field_average = 9.9e37f;
  record.rating[3] = -1e-7f;
  record.rating[9] = 19;
  return record;
}

// Numbers appear bare and texts quoted, joined by commas and ended by CR LF; this pins the exact
// line.
TEST(ResultRecord, EncodesToItsLine) {
  EXPECT_EQ(EncodeLine(EncodeResultRecord(RatedRace())),
            "1.5407939,1.542345,1.542507,1.555234,1.541344,1.543333,1.52,0,0,0,0,"
            "\"SECRETARIAT\",\"CITATION\",\"SEATTLE SLEW\",\"EASY GOER\",\"AFFIRMED\","
            "\"SUNNY DAY\",\"\",\"\",\"\",\"\","
            "\"6/10/89\",\"AP/7/ALW\",\"8.50\","
            "126,126,126,126,126,125,0,0,0,0,"
            "1,2,3,4,5,6,0,0,0,0\r\n");
  // Even a default record encodes to 1 + 10 + 10 + 3 + 10 + 10 = 44 items.
  EXPECT_EQ(EncodeResultRecord(ResultRecord()).size(), std::size_t{kResultRecordItems});
}

TEST(ResultRecord, ReadsBackAsWritten) {
  const struct {
    const char* what;
    ResultRecord (*make)();
  } cases[] = {
      {"a rated race", RatedRace},
      {"every value different", EveryValueDifferent},
      {"awkward texts and numbers", AwkwardTexts},
      {"all empty", [] { return ResultRecord(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ResultRecord record = c.make();
    MemoryFolder folder;
    for (const ResultFile& file : kResultFiles) {
      if (file.content != ResultContent::kRecord) continue;
      // Only the four record files are written, and each is read back on its own.
      WriteItems(folder, file.name, EncodeResultRecord(record));
      EXPECT_EQ(ReadResultRecord(folder, file.name), record) << file.name;
    }
    // Even the all-empty record begins with the number 0, so DATA reads as rated, not as its first
    // form.
    EXPECT_EQ(ReadRatedData(folder), record);
  }
}

TEST(ResultRecord, ItemsAfterTheRecordAreNotRead) {
  MemoryFolder folder;
  // A second line follows the record. Only the first 44 items are decoded, so that line never
  // causes a report.
  folder.Put("ELEDATA", EncodeLine(EncodeResultRecord(RatedRace())) + "\"MORE\",X\r\n");
  EXPECT_EQ(ReadResultRecord(folder, "ELEDATA"), RatedRace());
}

TEST(ResultRecord, DataInItsFirstFormIsNoRecordYet) {
  static const char* const kFirstForms[] = {
      "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
      "\"RUN FAST\",\"\",\"\",\"\",\"\",\"6/14/26\",\"AP/3\"\r\n",
      // A name that begins like a number is still a name.
      "\"1 TO WATCH\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\",\"J\",\"K\",\"L\"\r\n",
      // Hand-made: unquoted, over several lines, long and not in ASCII.
      "A,B,C,D,E\nTHE LONGEST NAME THAT NO REGISTRY TAKES\n"
      "CAF\xc3\x89 AU LAIT,,,,6/14/2026 EVENING,AQUEDUCT/RACE 9/MAIDEN SPECIAL WEIGHT\n\n",
  };
  // The hand-made form holds twelve items over three lines, counting the empty ones between
  // commas. Bytes above 127 are not control characters.
  for (const char* content : kFirstForms) {
    SCOPED_TRACE(content);
    MemoryFolder folder;
    folder.Put("DATA", content);
    EXPECT_EQ(ReadRatedData(folder), std::nullopt);
    // Any other result file must hold a record.
    folder.Put("ELEDATA", content);
    // The same content in ELEDATA is a plain type error at item 1, since only DATA may hold a
    // first form.
    EXPECT_EQ(ErrorOf([&] { ReadResultRecord(folder, "ELEDATA"); }),
              "cannot read ELEDATA: item 1 is not a number");
  }
}

// `count` texts "A", "B", ... as race setup writes them.
std::string Texts(int count) {
  std::vector<Item> items;
  for (int i = 0; i < count; ++i) items.emplace_back(std::string(1, static_cast<char>('A' + i)));
  return EncodeLine(items);
}

TEST(ResultRecord, ABrokenDataIsNotTakenForItsFirstForm) {
  // Item 6 is the text "F". Replacing it with a sequence that starts with the escape byte 27 puts
  // a control character there.
  std::string with_escape = Texts(kNamesItems);
  with_escape.replace(with_escape.find('F'), 1, "\033[2J");
  std::vector<Item> record = EncodeResultRecord(RatedRace());
  // With a text first, the record goes to the first-form check. Its 44 items pass the twelve, then
  // a thirteenth is found, so the report is that item 1 is not a number.
  record[0] = std::string("1.5407939X");
  const struct {
    const char* what;
    std::string content;
    const char* report;
  } cases[] = {
      {"one text", "\"ALYSHEBA\"\r\n", "cannot read DATA: it ends after 1 of 12 items"},
      {"eleven texts", Texts(11), "cannot read DATA: it ends after 11 of 12 items"},
      {"thirteen texts", Texts(13), "cannot read DATA: item 1 is not a number"},
      {"a record with a text first", EncodeLine(record),
       "cannot read DATA: item 1 is not a number"},
      {"twelve texts, one with an escape", with_escape,
       "cannot read DATA: item 6 holds a control character"},
      {"a NUL in the last text", Texts(11) + std::string("\"A\0B\"\r\n", 7),
       "cannot read DATA: item 12 holds a control character"},
      {"a tab in the first text", "\"\t\"," + Texts(11),
       "cannot read DATA: item 1 holds a control character"},
  };
  // The NUL case builds its string with an explicit length of 7, so the zero byte inside is kept.
  // A tab is byte 9, below 32.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFolder folder;
    folder.Put("DATA", c.content);
    EXPECT_EQ(ErrorOf([&] { ReadRatedData(folder); }), c.report);
  }
}

TEST(ResultRecord, RandomBytesInDataAreABrokenFile) {
  // A fixed seed makes every run see the same bytes.
  std::mt19937 random(17);
  for (const std::size_t size : {1, 2, 10, 40, 100, 300, 1000, 4096, 65536}) {
    for (int round = 0; round < 20; ++round) {
      std::string bytes(size, '\0');
      for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
      MemoryFolder folder;
      folder.Put("DATA", bytes);
      const std::string report = ErrorOf([&] { ReadRatedData(folder); });
      // The check holds only when the report starts with the DATA prefix; random bytes must never
      // read as a first form or as a record.
      EXPECT_EQ(report.rfind("cannot read DATA: ", 0), 0u) << size << " bytes: " << report;
    }
  }
}

// The record of a rated race cut after its first `count` items.
std::string FirstItems(std::size_t count) {
  std::vector<Item> items = EncodeResultRecord(RatedRace());
  items.resize(count);
  return EncodeLine(items);
}

// The record of a rated race with item `item` (from 1) a text.
std::string WithText(int item, const std::string& text) {
  std::vector<Item> items = EncodeResultRecord(RatedRace());
  // Items count from 1, as in the reports, so the index is one less.
  items[item - 1] = text;
  return EncodeLine(items);
}

TEST(ResultRecord, AShortOrBrokenFileIsReportedNamingIt) {
  const struct {
    const char* file;
    std::optional<std::string> content;  // nothing: the file is missing
    const char* report;
  } cases[] = {
      {"ELEDATA", std::nullopt, "cannot open ELEDATA: no such file"},
      {"DATA", std::nullopt, "cannot open DATA: no such file"},
      {"DATASAV", "", "cannot read DATASAV: it ends after 0 of 44 items"},
      {"DATA", "", "cannot read DATA: it ends after 0 of 44 items"},
      {"SPEEDATA", FirstItems(1), "cannot read SPEEDATA: it ends after 1 of 44 items"},
      {"DATA", FirstItems(1), "cannot read DATA: it ends after 1 of 44 items"},
      {"ELEDATA", FirstItems(21), "cannot read ELEDATA: it ends after 21 of 44 items"},
      {"DATA", FirstItems(43), "cannot read DATA: it ends after 43 of 44 items"},
      // A text where a number belongs.
      {"ELEDATA", WithText(2, "1.5X"), "cannot read ELEDATA: item 2 is not a number"},
      {"DATASAV", WithText(11, ""), "cannot read DATASAV: item 11 is not a number"},
      {"DATA", WithText(7, "N/A"), "cannot read DATA: item 7 is not a number"},
      {"SPEEDATA", WithText(25, "126 LB"), "cannot read SPEEDATA: item 25 is not a number"},
      {"DATA", WithText(34, "ABC"), "cannot read DATA: item 34 is not a number"},
      {"ELEDATA", WithText(35, "ONE"), "cannot read ELEDATA: item 35 is not a number"},
      {"DATA", WithText(44, "-"), "cannot read DATA: item 44 is not a number"},
  };
  // Items 2 to 11 are the ratings, 12 to 24 the texts, 25 to 34 the weights and 35 to 44 the
  // numbers. So item 11 is slot 10's rating and item 25 the first weight.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    MemoryFolder folder;
    // A missing file is never put, so it gives the open error; empty content exists but holds no
    // item.
    if (c.content) folder.Put(c.file, *c.content);
    const std::string report = ErrorOf([&] {
      // An empty DATA or one whose first item is a number is counted against 44 items, not 12.
      if (std::string(c.file) == "DATA") {
        ReadRatedData(folder);
      } else {
        ReadResultRecord(folder, c.file);
      }
    });
    EXPECT_EQ(report, c.report);
  }
}

TEST(ResultRecord, DecodesContentInHand) {
  const std::string line = EncodeLine(EncodeResultRecord(AwkwardTexts()));
  ItemFile file("SPEEDATA", std::make_unique<StringSource>(line), kResultRecordItems);
  EXPECT_EQ(DecodeResultRecord(file), AwkwardTexts());
  // Thirty items that begin with a number commit DATA to the record, so the count is of 44.
  ItemFile data("DATA", std::make_unique<StringSource>(FirstItems(30)), kResultRecordItems);
  EXPECT_EQ(ErrorOf([&] { DecodeRatedData(data); }),
            "cannot read DATA: it ends after 30 of 44 items");
}

TEST(ResultFiles, InTheOrderTheRatingWritesThem) {
  std::string order;
  for (const ResultFile& file : kResultFiles) {
    order += std::string(order.empty() ? "" : " ") + file.name;
    order += file.content == ResultContent::kRecord            ? "(record)"
             : file.content == ResultContent::kStretchAverages ? "(stretch)"
                                                               : "(best)";
  }
  // Pins the order that the result step writes in, and so which files a failed write leaves
  // already written.
  EXPECT_EQ(order,
            "ELEDATA(record) DATA(record) CHTLATE.DAT(stretch) DATASAV(record) SPEEDATA(record) "
            "ADATA(best)");
}

}  // namespace
}  // namespace furlex

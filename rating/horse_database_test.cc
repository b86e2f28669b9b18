/*
 * Checks the database layer against hand-written texts. Decoding is tried on mixed quoting and
 * line endings up to the end record, and every error report is checked on broken files. Encoding
 * must read back. Posting must update, append and carry trailing bytes over. Posting is also run
 * through a source that hands the text over in pieces, and through a generated source that
 * measures how far writing lags reading.
 */
#include "rating/horse_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "console/service_error.h"
#include "testing/error_of.h"
#include "testing/piece_source.h"

namespace furlex {
namespace {

// Flattens records to NAME=value; so that two lists compare in one string equality; values appear
// at std::to_string's six decimals.
std::string Names(const std::vector<DatabaseRecord>& records) {
  std::string names;
  for (const DatabaseRecord& record : records)
    names += record.name + "=" + std::to_string(record.value) + ";";
  return names;
}

TEST(DecodeDatabase, ReadsTheRecordsUpToTheEndRecord) {
  // The text mixes CR LF, bare LF and bare CR line endings. It also has an unquoted name whose
  // trailing space is kept, doubled quotes inside a quoted name, and three records on one line.
  // Everything after ZZEND, including items that are not numbers, must be left unparsed.
  const std::vector<DatabaseRecord> records = DecodeDatabase(
      "\"AMBER WHISTLE\",1.112\r\n"
      "PLAIN NAME , 1.40\n"
      "\"RUN, \"\"FAST\"\"\",-0.5,\"TWO ON\",2\r\"ONE\",1\r\n"
      "\"ZZEND\",1.4\r\n"
      "\"AFTER THE END\",9\r\n"
      "never, read, NOT A NUMBER");
  // The six are AMBER WHISTLE, PLAIN NAME, RUN, TWO ON, ONE and ZZEND; the records after ZZEND are
  // not counted.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0].name, "AMBER WHISTLE");
  EXPECT_EQ(records[0].value, 1.112f);
  EXPECT_EQ(records[1].name, "PLAIN NAME ");
  EXPECT_EQ(records[1].value, 1.4f);
  EXPECT_EQ(records[2].name, "RUN, \"FAST\"");
  EXPECT_EQ(records[2].value, -0.5f);
  EXPECT_EQ(records[5].name, "ZZEND");
  EXPECT_EQ(records[5].value, 1.4f);
}

TEST(DecodeDatabase, ABrokenFileIsReportedAsPastperfReportsIt) {
  // Items count names and values alike, so B's value X is item 4. An empty value is not a number,
  // and 1e38 itself is out of range. A name with no value after it counts as a file that ends too
  // soon.
  const struct {
    std::string text;
    const char* report;
  } cases[] = {
      {"", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1\r\n\"B\",2\r\n", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1\r\n\"ZZEND\"", "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {"\"A\",1\r\n\"B\",X\r\n\"ZZEND\",1", "cannot read AVERAGES.TXT: item 4 is not a number"},
      {"\"A\",\r\n\"ZZEND\",1", "cannot read AVERAGES.TXT: item 2 is not a number"},
      {"\"A\",1e38\r\n\"ZZEND\",1", "cannot read AVERAGES.TXT: item 2 is out of range"},
      {"\"A\",1\r\n\"ZZEND\",-1e39", "cannot read AVERAGES.TXT: item 4 is out of range"},
      {"\"A\",1\r\n\"" + std::string(70000, 'N') + "\",1\r\n\"ZZEND\",1",
       "cannot read AVERAGES.TXT: item 3 is too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    try {
      DecodeDatabase(c.text);
      // Reached only when DecodeDatabase returned instead of throwing.
      ADD_FAILURE() << "read as a database: " << c.text.substr(0, 40);
    } catch (const ServiceError& error) {
      EXPECT_STREQ(error.what(), c.report);
    }
  }
}

TEST(EncodeDatabase, OneRecordALineThatReadsBack) {
  const std::vector<DatabaseRecord> records = {
      {"AMBER WHISTLE", 1.112f}, {"RUN, \"FAST\"", -0.5f}, {"ZZEND", 1.4f}};
  const std::string text = EncodeDatabase(records);
  // On output every name is quoted and an inner quote doubled, whatever the input looked like.
  EXPECT_EQ(text, "\"AMBER WHISTLE\",1.112\r\n\"RUN, \"\"FAST\"\"\",-0.5\r\n\"ZZEND\",1.4\r\n");
  EXPECT_EQ(Names(DecodeDatabase(text)), Names(records));
}

TEST(PostToDatabase, UpdatesTheFirstRecordOfTheNameOrAddsBeforeTheEndRecord) {
  // TWIN appears twice, so only its first record may change. B is unquoted with a bare LF and must
  // come out quoted with CR LF. The notes line after ZZEND must survive byte for byte.
  const std::string database =
      "\"A\",1\r\n\"TWIN\",2\r\nB,3\n\"TWIN\",4\r\n\"ZZEND\",1.4\r\nnotes, \"kept\"\r\n";
  const std::vector<DatabasePosting> postings = {
      {"B", 3.5f}, {"TWIN", 2.5f}, {"NEW", 1.25f}, {"NEW", 1.5f}, {"b", 9}};  // letter case counts
  const std::string posted =
      "\"A\",1\r\n\"TWIN\",2.5\r\n\"B\",3.5\r\n\"TWIN\",4\r\n\"NEW\",1.5\r\n\"b\",9\r\n"
      "\"ZZEND\",1.4\r\nnotes, \"kept\"\r\n";
  // Per posting: B replaced 3, TWIN replaced 2, the first NEW was new, the second NEW replaced the
  // first's 1.25, and lower-case b is a different horse from B.
  const std::vector<std::optional<float>> replaced = {3, 2, std::nullopt, 1.25f, std::nullopt};
  {
    StringSource source(database);
    StringSink sink;
    EXPECT_EQ(PostToDatabase(source, sink, postings), replaced);
    EXPECT_EQ(sink.text(), posted);
  }
  {
    // The same text handed over in pieces, so that records and the notes after ZZEND fall across
    // reads, including the bytes CopyRest takes from the reader's buffer.
    PieceSource source(database, 7);  // records and what follows the end cross buffers
    StringSink sink;
    EXPECT_EQ(PostToDatabase(source, sink, postings), replaced);
    EXPECT_EQ(sink.text(), posted);
  }
  // A database of only the end record, with no line ending, gets the new horse first and the end
  // record rewritten with CR LF.
  StringSource only_end("\"ZZEND\",1.4");
  StringSink sink;
  EXPECT_EQ(PostToDatabase(only_end, sink, {{"FIRST", 1.2f}}),
            (std::vector<std::optional<float>>{std::nullopt}));
  EXPECT_EQ(sink.text(), "\"FIRST\",1.2\r\n\"ZZEND\",1.4\r\n");
}

// Each record is written as soon as it is read: however large the
// database, no more than a buffer of it is held.
TEST(PostToDatabase, WritesEachRecordBeforeReadingFarOn) {
  constexpr int kHorses = 40000;
  // Makes the records one at a time, and notes how far the writing lags.
  class Horses : public ByteSource {
   public:
    explicit Horses(const StringSink& sink) : sink_(sink) {}
    std::size_t Read(char* buffer, std::size_t capacity) override {
      // A record is made only when the previous one is used up. given_ therefore counts the bytes
      // handed out so far, and the lag is that count minus what the sink held at that moment.
      if (pending_.empty() && made_ <= kHorses) {
        pending_ = made_ < kHorses ? "\"H" + std::to_string(made_) + "\",1.5\r\n"
                                   : std::string("\"ZZEND\",1\r\n");
        ++made_;
        given_ += pending_.size();
        // The size_t subtraction stays non-negative as long as the sink never holds more bytes
        // than were handed out.
        largest_lag_ = std::max(largest_lag_, given_ - sink_.text().size());
      }
      const std::size_t n = pending_.copy(buffer, capacity);
      pending_.erase(0, n);
      return n;
    }
    std::size_t largest_lag() const { return largest_lag_; }

   private:
    const StringSink& sink_;
    std::string pending_;
    int made_ = 0;
    std::size_t given_ = 0;
    std::size_t largest_lag_ = 0;
  };
  StringSink sink;
  Horses horses(sink);
  PostToDatabase(horses, sink, {{"H39999", 2.5f}, {"NEW", 3}});
  // H39999 is the last generated horse, so its posting is changed in place and NEW follows it
  // directly, just before ZZEND.
  EXPECT_NE(sink.text().find("\"H39999\",2.5\r\n\"NEW\",3\r\n\"ZZEND\",1\r\n"), std::string::npos);
  // Shows that the whole generated database passed through to the sink.
  EXPECT_GT(sink.text().size(), std::size_t{500000});
  // 80 KiB bounds how far reading may run ahead of writing, for a database of over half a
  // megabyte.
  EXPECT_LT(horses.largest_lag(), std::size_t{80} * 1024) << "a buffer's worth at most";
}

TEST(PostToDatabase, ABrokenDatabaseIsReportedAsPastperfReportsIt) {
  StringSource source("\"A\",1\r\n\"B\",X\r\n\"ZZEND\",1");
  StringSink sink;
  EXPECT_EQ(ErrorOf([&] {
              PostToDatabase(source, sink, {{"A", 2}});
            }),
            "cannot read AVERAGES.TXT: item 4 is not a number");
}

TEST(IsPostableValue, OnlyWhatPastperfReadsBack) {
  EXPECT_TRUE(IsPostableValue(1.4f));
  EXPECT_TRUE(IsPostableValue(-2));
  EXPECT_TRUE(IsPostableValue(9.9e37f));
  // 1e38 is the first value refused, matching CheckDatabaseValue's strict limit either way.
  EXPECT_FALSE(IsPostableValue(1e38f));
  EXPECT_FALSE(IsPostableValue(-1e38f));
  EXPECT_FALSE(IsPostableValue(std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(IsPostableValue(std::nanf("")));
}

}  // namespace
}  // namespace furlex

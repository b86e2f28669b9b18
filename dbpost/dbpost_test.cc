/*
 * Tests DBPOST. PostingsOf is checked on a hand-built record and on ratings made by RateSlot.
 * Whole runs in scratch folders then check the rewritten AVERAGES.TXT, AVERAGES.BAK, the screens,
 * posting through a symbolic link to a shared database, and two race folders posting at once under
 * the hold. Broken databases, and races with nothing to post, must leave the folder unchanged.
 * Each run gets a scripted keyboard with one key, which DBPOST's final key wait takes.
 */
#include "dbpost/dbpost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "console/number_text.h"
#include "rating/horse_database.h"
#include "rating/rating.h"
#include "testing/faulty_folder.h"
#include "testing/program_run.h"
#include "testing/scratch_folder.h"
#include "testing/scripted_frontend.h"

namespace furlex {
namespace {

namespace fs = std::filesystem;

// Three horses, then the ZZEND end record; the expected outputs put new horses just before ZZEND,
// in slot order.
const char* const kDatabase =
    "\"AMBER WHISTLE\",1.112\r\n"
    "\"COPPER LANTERN\",1.392\r\n"
    "\"MIDNIGHT TALLY\",1.415\r\n"
    "\"ZZEND\",1.4\r\n";

// A rated race: slot 6 COPPER LANTERN (listed), slot 7 empty, slot 8 NEW
// HORSE (not listed), slot 9 rated but with no slot number, slot 10 LATE.
ResultRecord RatedRace() {
  ResultRecord record;
  record.field_average = 1.5f;
  // Slot 7's rating is 0, so PostingsOf skips it; slot 9 is rated but gets no number below, so it
  // is skipped too.
  record.rating = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f,
                   1.546859f, 0,         1.6205f,   1.5f,      1.49f};
  record.name = {"ALYSHEBA",       "BET TWICE", "SHERLUCK",  "EASY GOER", "SUNDAY SILENCE",
                 "COPPER LANTERN", "",          "NEW HORSE", "NO NUMBER", "LATE"};
  record.header = {"6/14/26", "SAMPLE/1/ALW"};
  record.race_distance_text = "8";
  record.weight_today = {126, 126, 126, 126, 126, 122, 0, 125, 120, 100};
  record.number = {1, 2, 3, 4, 5, 6, 0, 8, 0, 10};
  return record;
}

// Subtracting in the same order as PostingsOf gives the identical float, which lets the tests
// compare values with EXPECT_EQ.
float ValueOf(const ResultRecord& record, int slot) {
  return (record.rating[slot - 1] - TieBreakOf(slot)) - WeightTermOf(record.weight_today[slot - 1]);
}

std::string DataLine(const ResultRecord& record) {
  return EncodeLine(EncodeResultRecord(record));
}

// A temporary folder with race folders and a shared folder in it; removed
// whole at the end.
class DbpostTest : public ::testing::Test {
 protected:
  // A race folder `race` holding DISPLAY and DATA.
  void MakeRace(const std::string& race, const std::string& data) const {
    // The listings checked below expect both DISPLAY and DATA in a race folder.
    scratch_.Write(race + "/DISPLAY", "\"1\"\r\n");
    scratch_.Write(race + "/DATA", data);
  }
  // The race folder's AVERAGES.TXT as a link to shared/AVERAGES.TXT.
  void LinkDatabase(const std::string& race) const {
    fs::create_directories(scratch_.Path("shared"));
    // The relative target is resolved from the race folder, so it leads to shared/AVERAGES.TXT; it
    // may dangle until that file is written.
    fs::create_symlink("../shared/AVERAGES.TXT", scratch_.Path(race + "/AVERAGES.TXT"));
  }

  // DBPOST in the race folder `race`, a key at its end.
  struct Run {
    Ending ending;
    std::vector<Screen> shown;
  };
  // Each call builds its own folder, console and key script, so runs on separate threads share
  // nothing but the files.
  Run Post(const std::string& race) const {
    ScriptedFrontend keys;
    keys.PressAnyKey();
    DirectoryFolder folder(scratch_.Path(race));
    Console console(keys);
    Services services{console, folder};
    Ending ending = RunProgram(RunDbpost, services);
    return {ending, keys.shown()};
  }

  ScratchFolder scratch_{"furlex-dbpost"};
};

TEST(PostingsOf, TheRatedHorsesOfTheUsersOwnWithTheirRatingLessWeightTermAndTieBreak) {
  const ResultRecord record = RatedRace();
  const std::vector<Posting> postings = PostingsOf(record);
  // Three of the five user slots: 7 has no rating and 9 no number.
  ASSERT_EQ(postings.size(), 3u);
  const struct {
    int slot;
    const char* name;
  } expected[] = {{6, "COPPER LANTERN"}, {8, "NEW HORSE"}, {10, "LATE"}};
  for (std::size_t i = 0; i < postings.size(); ++i) {
    EXPECT_EQ(postings[i].slot, expected[i].slot);
    EXPECT_EQ(postings[i].name, expected[i].name);
    EXPECT_EQ(postings[i].value, ValueOf(record, expected[i].slot));
    EXPECT_TRUE(postings[i].postable);
  }
  // 1.546859 - 0.003 - 12.5/122 on the float scale.
  EXPECT_NEAR(postings[0].value, 1.4413999f, 1e-6);
  // Slot 10 at weight 100: its weight term is 12.5/100 = 0.125 and its tie-break is 0.005.
  EXPECT_NEAR(postings[2].value, 1.49f - 0.005f - 0.125f, 1e-6);
}

// The value posted is the level of the horse's figures that its rating
// weighed: what PASTPERF rated, less what belongs to today's race alone.
TEST(PostingsOf, AValueIsTheWeightedLevelOfTheFiguresTheRatingWasBuiltOn) {
  const struct {
    int slot;
    float figures[3];
    float weight_today;
    float running_penalty;
  } cases[] = {
      {6, {1.2f, 1.3f, 1.4f}, 122, 0},
      {7, {1.372f, 1.40f, 1.39f}, 100, 0.0025f},
      {10, {1.5f, 1.5f, 1.5f}, 140, 0.0085f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    HorseSlot slot;
    slot.figure1 = c.figures[0];
    slot.figure2 = c.figures[1];
    slot.figure3 = c.figures[2];
    slot.weight_today = c.weight_today;
    RateSlot(c.slot, slot, PastRace{}, PastRace{}, PastRace{}, /*par_time=*/0, c.running_penalty);
    ResultRecord record;
    record.rating[c.slot - 1] = slot.rating;
    record.number[c.slot - 1] = slot.number;
    record.weight_today[c.slot - 1] = slot.weight_today;
    record.name[c.slot - 1] = "HORSE";
    const std::vector<Posting> postings = PostingsOf(record);
    ASSERT_EQ(postings.size(), 1u);
    // For slot 6: 0.6·1.2 + 0.2·1.3 + 0.2·1.4 = 1.26. Only the tie-break and weight term are taken
    // back off, so the running penalty stays in the posted value.
    const float level = 0.6f * c.figures[0] + 0.2f * c.figures[1] + 0.2f * c.figures[2];
    EXPECT_NEAR(postings[0].value, level + c.running_penalty, 2e-6);
  }
}

TEST(PostingsOf, AHorseWithoutANameOrAUsableValueOrNamedLikeTheEndRecordIsNotPosted) {
  ResultRecord record = RatedRace();
  // Slot 6 is named like the end record.
  record.name[5] = "ZZEND";
  record.weight_today[7] = 0;  // no weight: no value
  record.rating[8] = 1.5f;
  record.number[8] = 9;
  record.name[8] = "";  // rated, but no name to post under
  const std::vector<Posting> postings = PostingsOf(record);
  // All four rated and numbered horses are listed, but only slot 10 can be posted.
  ASSERT_EQ(postings.size(), 4u);
  EXPECT_FALSE(postings[0].postable);
  EXPECT_FALSE(postings[1].postable);
  EXPECT_FALSE(postings[2].postable);
  EXPECT_TRUE(postings[3].postable);
}

TEST_F(DbpostTest, AddsAndUpdatesInPlaceKeepsTheOrderAndTheBackup) {
  const ResultRecord record = RatedRace();
  MakeRace("race", DataLine(record));
  scratch_.Write("race/AVERAGES.TXT", kDatabase);
  const Run run = Post("race");
  EXPECT_EQ(run.ending, Ending::Quit());
  // COPPER LANTERN is rewritten where it stood; NEW HORSE and LATE go in before ZZEND.
  EXPECT_EQ(scratch_.Content("race/AVERAGES.TXT"),
            "\"AMBER WHISTLE\",1.112\r\n"
            "\"COPPER LANTERN\"," +
                NumberToText(ValueOf(record, 6)) +
                "\r\n"
                "\"MIDNIGHT TALLY\",1.415\r\n"
                "\"NEW HORSE\"," +
                NumberToText(ValueOf(record, 8)) +
                "\r\n"
                "\"LATE\"," +
                NumberToText(ValueOf(record, 10)) +
                "\r\n"
                "\"ZZEND\",1.4\r\n");
  EXPECT_EQ(scratch_.Content("race/AVERAGES.BAK"), kDatabase);
  // The hold's lock file stays beside AVERAGES.TXT after the run.
  EXPECT_EQ(scratch_.Listing("race"),
            (std::vector<std::string>{".AVERAGES.TXT.lock", "AVERAGES.BAK", "AVERAGES.TXT", "DATA",
                                      "DISPLAY"}));

  // One screen comes from the Show while posting, the other from the key wait.
  ASSERT_EQ(run.shown.size(), 2u);  // while posting, and the key wait
  EXPECT_EQ(run.shown[0].Row(6).substr(0, 32), "     Posting to AVERAGES.TXT ...");
  EXPECT_EQ(run.shown[1].ToString(),
            "\n"
            "                              ADD DATA TO DATABASE\n"
            "\n"
            "     6/14/26     SAMPLE/1/ALW\n"
            "\n"
            "     Slot  Horse                           Old value   New value\n"
            "     6     COPPER LANTERN                  1.392       " +
                NumberToText(ValueOf(record, 6)) + "\n" +
                "     8     NEW HORSE                       new         " +
                NumberToText(ValueOf(record, 8)) + "\n" +
                "     10    LATE                            new         " +
                NumberToText(ValueOf(record, 10)) + "\n" +
                "\n"
                "     Posted to AVERAGES.TXT; the file as it was is kept as AVERAGES.BAK.\n"
                "\n\n\n\n\n\n\n\n\n\n\n"
                "                              HIT ANY KEY TO QUIT\n"
                "\n\n");
  EXPECT_EQ(run.shown[1].At(1, 1).colours, (ColourPair{kBlack, kCyan}));

  // Posted again: the same horses are updated in place, nothing added.
  const std::string first_posting = scratch_.Content("race/AVERAGES.TXT");
  ResultRecord again = record;
  // Only slot 6 changes; the backup must now be the first posting's output, since AVERAGES.BAK
  // always holds the file as this run read it.
  again.rating[5] = 1.6f;
  scratch_.Write("race/DATA", DataLine(again));
  EXPECT_EQ(Post("race").ending, Ending::Quit());
  const std::vector<DatabaseRecord> after = DecodeDatabase(scratch_.Content("race/AVERAGES.TXT"));
  // Four from before plus NEW HORSE and LATE: a second posting adds no duplicates.
  ASSERT_EQ(after.size(), 6u);
  EXPECT_EQ(after[1].name, "COPPER LANTERN");
  EXPECT_EQ(after[1].value, ValueOf(again, 6));
  EXPECT_EQ(after[5].name, "ZZEND");
  EXPECT_EQ(scratch_.Content("race/AVERAGES.BAK"), first_posting);
}

// Whatever follows the end record is no program's: a posting keeps it as
// it stands, byte for byte.
TEST_F(DbpostTest, WhatFollowsTheEndRecordIsCarriedOver) {
  const ResultRecord record = RatedRace();
  // Whatever separator follows ZZEND (CRLF, a comma, a bare LF or none at all), the output writes
  // the end record with CRLF and then copies the following bytes unchanged.
  static const struct {
    const char* end_record;  // the end record and its separator
    const char* after;
  } kCases[] = {
      {"\"ZZEND\",1.4\r\n", "\"OLD HORSE\",1.2\r\nnotes, not a number\r\n\x01\xff"},
      {"\"ZZEND\",1.4,", "\"ON THE SAME LINE\",2"},
      {"\"ZZEND\",1.4\n", "\r\n\r\n"},
      {"\"ZZEND\",1.4", ""},
  };
  for (const auto& c : kCases) {
    MakeRace("race", DataLine(record));
    scratch_.Write("race/AVERAGES.TXT",
                   std::string("\"AMBER WHISTLE\",1.112\r\n") + c.end_record + c.after);
    EXPECT_EQ(Post("race").ending, Ending::Quit());
    const std::string posted = scratch_.Content("race/AVERAGES.TXT");
    const std::string end = "\"ZZEND\",1.4\r\n";
    ASSERT_NE(posted.find(end), std::string::npos);
    EXPECT_EQ(posted.substr(posted.find(end) + end.size()), c.after);
    std::string after;
    // AMBER WHISTLE, the three posted horses and ZZEND make 5; DecodeDatabase hands back the
    // trailing bytes through its second argument.
    EXPECT_EQ(DecodeDatabase(posted, &after).size(), 5u);  // three horses posted
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(DbpostTest, ThroughALinkTheSharedDatabaseIsReplacedAndTheLinkKept) {
  const ResultRecord record = RatedRace();
  MakeRace("race", DataLine(record));
  LinkDatabase("race");
  scratch_.Write("shared/AVERAGES.TXT", kDatabase);
  EXPECT_EQ(Post("race").ending, Ending::Quit());
  EXPECT_TRUE(fs::is_symlink(scratch_.Path("race/AVERAGES.TXT")));
  EXPECT_EQ(fs::read_symlink(scratch_.Path("race/AVERAGES.TXT")), "../shared/AVERAGES.TXT");
  EXPECT_EQ(DecodeDatabase(scratch_.Content("shared/AVERAGES.TXT")).size(), 6u);
  EXPECT_EQ(scratch_.Content("race/AVERAGES.BAK"), kDatabase);
  // The lock sits beside the file the link leads to, not in the race folder.
  EXPECT_EQ(scratch_.Listing("shared"),
            (std::vector<std::string>{".AVERAGES.TXT.lock", "AVERAGES.TXT"}));
  EXPECT_EQ(scratch_.Listing("race"),
            (std::vector<std::string>{"AVERAGES.BAK", "AVERAGES.TXT", "DATA", "DISPLAY"}));
}

// A posting that holds the shared database while a second race folder
// posts: the second waits for it and then reads what it wrote, so neither
// posting is lost.
TEST_F(DbpostTest, TwoPostingsAtOnceAreBothKept) {
  ResultRecord second = RatedRace();
  MakeRace("second", DataLine(second));
  LinkDatabase("second");
  scratch_.Write("first/DISPLAY", "\"1\"\r\n");
  // An absolute link here and LinkDatabase's relative one lead to the same file.
  fs::create_symlink(scratch_.Path("shared/AVERAGES.TXT"), scratch_.Path("first/AVERAGES.TXT"));
  scratch_.Write("shared/AVERAGES.TXT", kDatabase);

  // The first posting: read under the hold ...
  DirectoryFolder first(scratch_.Path("first"));
  // The hold is taken before reading, as DBPOST does, so the bytes read here are what this
  // replacement will build on.
  std::unique_ptr<RaceFolder::Hold> hold = first.HoldForChange(kDatabaseFile);
  StringSource read_under_hold(scratch_.Content("first/AVERAGES.TXT"));
  // ... while the second race folder posts ...
  std::atomic<bool> second_done{false};
  Run second_run;
  std::thread other([&] {
    second_run = Post("second");
    second_done = true;
  });
  // After 300 ms the second posting has neither finished nor changed the file: it is waiting on
  // the hold.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(second_done);
  EXPECT_EQ(scratch_.Content("shared/AVERAGES.TXT"), kDatabase);
  // ... then the first replaces the database and gives it up.
  StringSink posted;
  PostToDatabase(read_under_hold, posted, {{"FIRST FOLDER HORSE", 1.25f}});
  first.Replace(kDatabaseFile, posted.text());
  // Releasing after the replacement lets the second posting read a database that already has FIRST
  // FOLDER HORSE in it.
  hold.reset();
  other.join();
  EXPECT_EQ(second_run.ending, Ending::Quit());

  const std::vector<DatabaseRecord> after = DecodeDatabase(scratch_.Content("shared/AVERAGES.TXT"));
  std::vector<std::string> names;
  for (const DatabaseRecord& r : after) names.push_back(r.name);
  // FIRST FOLDER HORSE comes before the second folder's new horses because the second read the
  // first's output and inserted its own before ZZEND.
  EXPECT_EQ(names, (std::vector<std::string>{"AMBER WHISTLE", "COPPER LANTERN", "MIDNIGHT TALLY",
                                             "FIRST FOLDER HORSE", "NEW HORSE", "LATE", "ZZEND"}));
  EXPECT_TRUE(fs::is_symlink(scratch_.Path("first/AVERAGES.TXT")));
  EXPECT_TRUE(fs::is_symlink(scratch_.Path("second/AVERAGES.TXT")));
}

// Two DBPOSTs started at the same moment in two race folders, again and
// again: every horse of both is in the database at the end.
// A posting that waits for another's hold says so while it waits, and the
// notice is gone once it has posted.
TEST_F(DbpostTest, AWaitForAnotherPostingIsShown) {
  MakeRace("race", DataLine(RatedRace()));
  scratch_.Write("race/AVERAGES.TXT", kDatabase);
  ScriptedFrontend keys;
  keys.PressAnyKey();
  FaultyFolder folder(scratch_.Path("race"));
  // The three screens expected below show that DBPOST's wait for this hold lasts long enough for
  // its notice to appear.
  folder.HoldElsewhere(kDatabaseFile);
  Console console(keys);
  Services services{console, folder};
  EXPECT_EQ(RunProgram(RunDbpost, services), Ending::Quit());
  ASSERT_EQ(keys.shown().size(), 3u);  // posting, waiting, and the key wait
  // On an 80-column row the 57-character notice starts at (80 − 57)/2 + 1 = column 12, so 11
  // spaces come before it and 12 after.
  const std::string notice =
      "           Waiting for another posting to AVERAGES.TXT to finish ...            ";
  EXPECT_EQ(keys.shown()[1].Row(23), notice);
  // The shorter key-wait line, (80 − 19)/2 + 1 = column 31, would leave the notice's ends showing
  // had the notice not been blanked first.
  EXPECT_EQ(keys.shown()[2].Row(23),
            "                              HIT ANY KEY TO QUIT" + std::string(31, ' '));
  EXPECT_NE(scratch_.Content("race/AVERAGES.TXT"), kDatabase);  // posted
}

TEST_F(DbpostTest, TwoDbpostsRacingEachOtherLoseNoHorse) {
  scratch_.Write("shared/AVERAGES.TXT", kDatabase);
  constexpr int kRounds = 10;
  for (const char* race : {"a", "b"}) {
    fs::create_directories(scratch_.Path(race));
    LinkDatabase(race);
  }
  for (int round = 0; round < kRounds; ++round) {
    for (const char* race : {"a", "b"}) {
      ResultRecord record = RatedRace();
      // Names like "a5" to "a9" and "b15" to "b19" never repeat across folders or rounds, so every
      // posted horse is a new record.
      for (int i = 5; i < 10; ++i)
        record.name[i] = std::string(race) + std::to_string(round * 10 + i);
      MakeRace(race, DataLine(record));
    }
    Run a_run;
    Run b_run;
    std::thread a([&] { a_run = Post("a"); });
    std::thread b([&] { b_run = Post("b"); });
    a.join();
    b.join();
    ASSERT_EQ(a_run.ending, Ending::Quit());
    ASSERT_EQ(b_run.ending, Ending::Quit());
  }
  // Three rated horses a race folder a round (slots 6, 8 and 10).
  EXPECT_EQ(DecodeDatabase(scratch_.Content("shared/AVERAGES.TXT")).size(), 4u + 2 * 3 * kRounds);
}

TEST_F(DbpostTest, ABrokenDatabaseIsReportedAndNothingIsWritten) {
  const struct {
    const char* database;
    const char* report;
  } cases[] = {
      {"\"AMBER WHISTLE\",1.112\r\n\"COPPER LANTERN\",FAST\r\n\"ZZEND\",1.4\r\n",
       "cannot read AVERAGES.TXT: item 4 is not a number"},
      {"\"AMBER WHISTLE\",1.112\r\n\"COPPER LANTERN\",1.392\r\n",
       "cannot read AVERAGES.TXT: it ends before its ZZEND record"},
      {nullptr, "cannot open AVERAGES.TXT: no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    // Each case starts over without the previous case's AVERAGES.BAK or lock file.
    fs::remove_all(scratch_.Path("race"));
    MakeRace("race", DataLine(RatedRace()));
    if (c.database != nullptr) scratch_.Write("race/AVERAGES.TXT", c.database);
    const Run run = Post("race");
    EXPECT_EQ(run.ending, Ending::Error(c.report));
    if (c.database != nullptr) {
      EXPECT_EQ(scratch_.Content("race/AVERAGES.TXT"), c.database);
    }
    // Even after a failed read there is no AVERAGES.BAK, so a pass that fails writes neither file.
    EXPECT_FALSE(fs::exists(scratch_.Path("race/AVERAGES.BAK")));
  }
}

TEST_F(DbpostTest, NothingToPostIsSaidAndNothingIsWritten) {
  ResultRecord unrated = RatedRace();
  for (int i = 5; i < 10; ++i) unrated.rating[i] = 0;
  const struct {
    const char* what;
    std::string data;
    const char* rows[2];
  } cases[] = {
      {"DATA in its first form",
       "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
       "\"COPPER LANTERN\",\"\",\"\",\"\",\"\",\"6/14/26\",\"SAMPLE/1/ALW\"\r\n",
       {"Nothing is posted: the race in DATA has not been rated.",
        "PASTPERF rates it (utility menu, choice 3)."}},
      {"no horse of the user's own rated",
       DataLine(unrated),
       {"Nothing is posted: no horse of your own (slots 6 to 10) is rated", "in DATA."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(scratch_.Path("race"));
    MakeRace("race", c.data);
    scratch_.Write("race/AVERAGES.TXT", kDatabase);
    const Run run = Post("race");
    EXPECT_EQ(run.ending, Ending::Quit());
    // Only the key-wait screen: both refusals return before the "Posting" screen is shown.
    ASSERT_EQ(run.shown.size(), 1u);
    EXPECT_EQ(run.shown[0].Row(6).substr(5, std::string(c.rows[0]).size()), c.rows[0]);
    EXPECT_EQ(run.shown[0].Row(7).substr(5, std::string(c.rows[1]).size()), c.rows[1]);
    EXPECT_EQ(run.shown[0].Row(23).substr(30, 19), "HIT ANY KEY TO QUIT");
    EXPECT_EQ(scratch_.Content("race/AVERAGES.TXT"), kDatabase);
    // No lock file: DBPOST stops before it takes the hold.
    EXPECT_EQ(scratch_.Listing("race"),
              (std::vector<std::string>{"AVERAGES.TXT", "DATA", "DISPLAY"}));
  }
}

TEST(Dbpost, EndsWithAClearedScreenAfterAKey) {
  ProgramRun run;
  run.folder.Put("DATA", DataLine(RatedRace()));
  run.folder.Put("AVERAGES.TXT", kDatabase);
  run.keys.PressAnyKey();
  EXPECT_EQ(run.Go(RunDbpost), Ending::Quit());
  // A cleared screen prints as kRows empty lines.
  EXPECT_EQ(run.last.ToString(), std::string(Screen::kRows, '\n'));
  EXPECT_TRUE(run.folder.Has("AVERAGES.BAK"));

  ProgramRun no_key;
  no_key.folder.Put("DATA", DataLine(RatedRace()));
  no_key.folder.Put("AVERAGES.TXT", kDatabase);
  // Without a key to press, the run ends at the key wait with the keyboard's end-of-input error.
  EXPECT_EQ(no_key.Go(RunDbpost), Ending::Error("cannot read the keyboard: end of input"));
}

}  // namespace
}  // namespace furlex

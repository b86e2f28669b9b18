#include "siblings/stand_ins.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/line_format.h"
#include "pastperf/result_record.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

const char* const kDaravivaScreen =
    "\n"
    "                          DARAVIVA  (FURLEX stand-in)\n"
    "\n\n\n"
    "     The entry of the horse data of the handicapping elements is not\n"
    "     part of FURLEX. Nothing in the race folder is changed here.\n"
    "\n"
    "     Next: the FURLEX utility menu (TOOLDESK), from which the charts,\n"
    "     the past performances and the predictions are reached.\n"
    "\n\n\n"
    "     This is the stand-in that FURLEX ships for DARAVIVA.\n"
    "     A real DARAVIVA placed beside the ten FURLEX programs, or in a\n"
    "     directory on PATH, is started instead of this stand-in.\n"
    "\n\n\n\n\n\n"
    "                    HIT ANY KEY TO GO ON TO THE UTILITY MENU\n"
    "\n\n";

const char* const kRazavuScreen =
    "\n"
    "                           RAZAVU  (FURLEX stand-in)\n"
    "\n\n\n"
    "     Changing the factor values is not part of FURLEX: the ratings stay\n"
    "     as PASTPERF worked them out. Nothing in the race folder is changed.\n"
    "\n"
    "     Next: the predictions (PROGNOS).\n"
    "\n\n\n\n"
    "     This is the stand-in that FURLEX ships for RAZAVU.\n"
    "     A real RAZAVU placed beside the ten FURLEX programs, or in a\n"
    "     directory on PATH, is started instead of this stand-in.\n"
    "\n\n\n\n\n\n"
    "                       HIT ANY KEY TO SEE THE PREDICTIONS\n"
    "\n\n";

const char* const kDbpostScreen =
    "\n"
    "                           DBPOST  (FURLEX stand-in)\n"
    "\n\n\n"
    "     The horse database is kept outside FURLEX: FURLEX only reads it\n"
    "     (AVERAGES.TXT in the race folder). Nothing has been added to it.\n"
    "\n"
    "     Next: FURLEX ends and the screen is cleared.\n"
    "\n\n\n\n"
    "     This is the stand-in that FURLEX ships for DBPOST.\n"
    "     A real DBPOST placed beside the ten FURLEX programs, or in a\n"
    "     directory on PATH, is started instead of this stand-in.\n"
    "\n\n\n\n\n\n"
    "                              HIT ANY KEY TO QUIT\n"
    "\n\n";

const std::string kBlankScreen(Screen::kRows, '\n');

// The stand-ins that only tell and pass on: one screen, one key, an ending.
TEST(StandIns, ShowTheirScreenWaitForAKeyAndEnd) {
  static const struct {
    const char* name;
    ProgramFunction run;
    const char* screen;
    Ending ending;
    bool cleared_at_end;
  } cases[] = {
      {"DARAVIVA", RunDaraviva, kDaravivaScreen, Ending::HandOver("TOOLDESK"), false},
      {"RAZAVU", RunRazavu, kRazavuScreen, Ending::HandOver("PROGNOS"), false},
      {"DBPOST", RunDbpost, kDbpostScreen, Ending::Quit(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    run.keys.PressAnyKey();
    EXPECT_EQ(run.Go(c.run), c.ending);
    ASSERT_EQ(run.keys.shown().size(), 1u);
    EXPECT_EQ(run.LastShown().ToString(), c.screen);
    EXPECT_EQ(run.LastShown().At(1, 1).colours, (ColourPair{kBlack, kCyan}));
    EXPECT_EQ(run.last.ToString(), c.cleared_at_end ? kBlankScreen : c.screen);
    EXPECT_EQ(run.folder.files().size(), 1u);  // DISPLAY alone: nothing written

    // Without a key the stand-in does not go on.
    ProgramRun no_key("2");
    EXPECT_EQ(no_key.Go(c.run), Ending::Error("cannot read the keyboard: end of input"));
    EXPECT_EQ(no_key.LastShown().At(1, 1).colours, ColourPair{});
  }
}

// A race as PASTPERF leaves it in DATA.
ResultRecord RatedRace() {
  ResultRecord record;
  record.field_average = 1.5436f;
  record.rating = {1.542345f, 1.542507f, 1.555234f, 1.541344f, 1.543333f,
                   1.52f,     0,         1.6f,      1.541344f, 17};
  record.name = {
      "ALYSHEBA",       "BET TWICE", "SHERLUCK", "EASY GOER",
      "SUNDAY SILENCE", "RUN, FAST", "",         "A NAME LONGER THAN THE THIRTY-TWO COLUMNS",
      "TWIN",           ""};
  record.header = {"6/14/26", "AP/3/ALW 20,000"};
  record.race_distance_text = "8.5";
  record.weight_today = {126, 126, 126, 126, 126, 118, 0, 122.5f, 140, 0};
  record.number = {1, 2, 3, 4, 5, 6, 0, 8, 9, 0};
  return record;
}

std::string RecordLine(const ResultRecord& record) {
  return EncodeLine(EncodeResultRecord(record));
}

TEST(Prognos, RanksTheRatedHorsesFromTheBestRating) {
  ProgramRun run;
  run.folder.Put("DATA", RecordLine(RatedRace()));
  run.folder.Put("ADATA", "\"RUN, FAST\"\r\n");
  run.keys.PressAnyKey();
  EXPECT_EQ(run.Go(RunPrognos), Ending::HandOver("TOOLDESK"));
  // Slot 7 (empty) and slot 10 (a rating but no slot number: never rated)
  // are left out; slots 9 and 4 share a rank, the higher slot first.
  EXPECT_EQ(run.LastShown().ToString(),
            "\n"
            "                           PROGNOS  (FURLEX stand-in)\n"
            "\n"
            "     6/14/26     AP/3/ALW 20,000                     Distance: 8.5 furlongs\n"
            "\n"
            "     Rank  Slot  Horse                           Rating      Weight\n"
            "     1.    6     RUN, FAST                       1.52        118\n"
            "     2.    9     TWIN                            1.541344    140\n"
            "     2.    4     EASY GOER                       1.541344    126\n"
            "     4.    1     ALYSHEBA                        1.542345    126\n"
            "     5.    2     BET TWICE                       1.542507    126\n"
            "     6.    5     SUNDAY SILENCE                  1.543333    126\n"
            "     7.    3     SHERLUCK                        1.555234    126\n"
            "     8.    8     A NAME LONGER THAN THE THIRTY-  1.6         122.5\n"
            "\n\n"
            "     Best-rated horse (ADATA): RUN, FAST\n"
            "     Field average:            1.5436\n"
            "\n"
            "     This is the stand-in that FURLEX ships for PROGNOS.\n"
            "     A real PROGNOS placed beside the ten FURLEX programs, or in a\n"
            "     directory on PATH, is started instead of this stand-in.\n"
            "                    HIT ANY KEY TO GO ON TO THE UTILITY MENU\n"
            "\n\n");
  EXPECT_EQ(run.folder.files().size(), 3u);  // nothing written
}

TEST(Prognos, ADataStillInItsFirstFormGivesAPlainMessage) {
  ProgramRun run;
  run.folder.Put("DATA",
                 "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
                 "\"RUN FAST\",\"\",\"\",\"\",\"\",\"6/14/26\",\"AP/3\"\r\n");
  run.keys.PressAnyKey();
  EXPECT_EQ(run.Go(RunPrognos), Ending::HandOver("TOOLDESK"));
  const Screen& shown = run.LastShown();
  EXPECT_EQ(shown.Row(6).substr(5, 56), "No predictions yet: the race in DATA has not been rated.");
  EXPECT_EQ(shown.Row(7).substr(5, 43), "PASTPERF rates it (utility menu, choice 3).");
  EXPECT_EQ(shown.Row(14).substr(5, 51), "This is the stand-in that FURLEX ships for PROGNOS.");
  EXPECT_EQ(shown.Row(23).substr(20, 40), "HIT ANY KEY TO GO ON TO THE UTILITY MENU");
  for (int row : {4, 5, 17, 18}) EXPECT_EQ(shown.Row(row), std::string(80, ' ')) << row;
}

TEST(Prognos, AMissingOrDamagedFileEndsWithAReportNamingIt) {
  const std::string whole = RecordLine(RatedRace());
  const std::string short_record = whole.substr(0, whole.find("\"6/14/26\""));  // 21 items
  std::string bad_weight = whole;
  bad_weight.replace(bad_weight.find(",118,"), 5, ",ABC,");
  const struct {
    const char* what;
    std::optional<std::string> data;
    bool adata;
    const char* report;
  } cases[] = {
      {"no DATA", std::nullopt, true, "cannot open DATA: no such file"},
      {"a short DATA", short_record, true, "cannot read DATA: it ends after 21 of 44 items"},
      {"a weight that is no number", bad_weight, true, "cannot read DATA: item 30 is not a number"},
      {"no ADATA", whole, false, "cannot open ADATA: no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run;
    if (c.data) run.folder.Put("DATA", *c.data);
    if (c.adata) run.folder.Put("ADATA", "\"RUN, FAST\"\r\n");
    run.keys.PressAnyKey();
    EXPECT_EQ(run.Go(RunPrognos), Ending::Error(c.report));
  }
}

TEST(StandInTable, HoldsTheNamedStandInAlone) {
  for (const char* name : {"DARAVIVA", "PROGNOS", "RAZAVU", "DBPOST"}) {
    const ProgramTable table = StandInTable(name);
    ASSERT_EQ(table.size(), 1u) << name;
    EXPECT_STREQ(table[0].name, name);
  }
  EXPECT_TRUE(StandInTable("TOOLDESK").empty());
  EXPECT_TRUE(StandInTable("daraviva").empty());
}

}  // namespace
}  // namespace furlex

/*
 * Runs RunPrognos end to end on a simulated folder and keyboard. Most tests load a known race from
 * prognos/testdata and change one file. They then compare the drawn screen, whole or by row and
 * offset, with the golden screen or another run's. Shown queues one key and checks the hand-over,
 * so those tests expect exactly one key to be read. The broken-input cases instead expect an error
 * ending with its report.
 */
#include "prognos/prognos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "forecast/factors.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

std::string TestData(const std::string& name) {
  // Without FURLEX_SOURCE_DIR the path is taken from the working directory.
  const char* source = std::getenv("FURLEX_SOURCE_DIR");
  const std::string path = std::string(source ? source : ".") + "/prognos/testdata/" + name;
  // Binary mode keeps the CR LF line ends of the files as they are.
  std::ifstream file(path, std::ios::binary);
  // EXPECT rather than ASSERT: a missing file fails the test, but the run goes on with an empty
  // text.
  EXPECT_TRUE(file) << "cannot open " << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The files of the known race in prognos/testdata, with the factor values
// of its golden screen: four horses of the user's own in a race of ten.
const char* const kRaceFiles[] = {"DATA",         "CHTLATE.DAT",  "CHTPACE.DAT",  "CHTGRADE.DAT",
                                  "CHTPURSE.DAT", "CHTRIDER.DAT", "CHTPRIOR.DAT", "ODDS",
                                  "FACTORS",      "ELEMENTS"};

// The known race's files but `missing`.
void PutKnownRace(ProgramRun& run, const std::string& missing = "") {
  for (const char* name : kRaceFiles) {
    // With the default empty `missing`, every file is put.
    if (name != missing) run.folder.Put(name, TestData(name));
  }
}

// The screen PROGNOS shows for `run`'s folder, after which a key hands
// over to TOOLDESK.
Screen Shown(ProgramRun& run) {
  run.keys.PressAnyKey();
  EXPECT_EQ(run.Go(RunPrognos), Ending::HandOver("TOOLDESK"));
  // The program must read the one queued key, no more and no fewer.
  EXPECT_EQ(run.keys.keys_left(), 0u);
  return run.LastShown();
}

TEST(Prognos, TheKnownRaceMatchesItsGoldenScreen) {
  static const struct {
    const char* display;
    ColourPair colours;
  } kDisplays[] = {{"1", {kBlack, kCyan}}, {"2", {}}};
  const std::string golden = TestData("PROGNOS.screen");
  for (const auto& display : kDisplays) {
    ProgramRun run(display.display);
    PutKnownRace(run);
    const Screen shown = Shown(run);
    EXPECT_EQ(shown.ToString(), golden) << "drew:\n" << shown.ToString();
    EXPECT_EQ(shown.At(25, 80).colours, display.colours);
    // One more than the ten race files; the count checks that the run added no file.
    EXPECT_EQ(run.folder.files().size(), 1u + std::size(kRaceFiles)) << "nothing written";
  }
}

// The known race with the factor values of FACTORS, row by row.
std::string HorseRows(const Screen& screen) {
  std::string rows;
  // Rows 5 to 14 cover the horse rows, the others row and the note rows.
  for (int row = 5; row <= 14; ++row) rows += screen.Row(row) + "\n";
  return rows;
}

TEST(Prognos, FactorsChangeTheForecastAndItsOrder) {
  ProgramRun built_in;
  PutKnownRace(built_in, "FACTORS");
  const Screen by_default = Shown(built_in);

  ProgramRun same;
  PutKnownRace(same);
  same.folder.Put("FACTORS", EncodeFactors(DefaultFactorValues()));
  // A FACTORS holding the defaults must draw the same screen as no FACTORS.
  EXPECT_EQ(Shown(same), by_default) << "without FACTORS, the built-in values count";

  // Speed alone: the order of the speed figures of the user's horses (88 63
  // 78 90).
  FactorValues speed_alone;
  speed_alone.weights[static_cast<int>(Factor::kSpeed)] = 10;
  speed_alone.margin_percent = 0;
  ProgramRun speed;
  PutKnownRace(speed);
  speed.folder.Put("FACTORS", EncodeFactors(speed_alone));
  const Screen shown = Shown(speed);
  EXPECT_NE(HorseRows(shown), HorseRows(by_default));
  std::string slots;
  // Offset 5 is the slot column; two characters take the slot and its pad.
  for (int row = 5; row <= 8; ++row) slots += shown.Row(row).substr(5, 2);
  // The speed figures 90 (slot 9), 88 (6), 78 (8) and 63 (7), highest first.
  EXPECT_EQ(slots, "9 6 8 7 ");
  EXPECT_EQ(
      shown.Row(22).substr(0, 78),
      "RATING 0  STRETCH 0  SPEED 10  CLASS 0  MONEY 0  JOCKEY 0  LAST 0" + std::string(13, ' '));
  EXPECT_EQ(shown.Row(23).substr(0, 9), "MARKET 0:");
  EXPECT_EQ(shown.Row(24).substr(0, 60),
            "* overlay: a bet at the odds on offer expects to gain 0% or ");

  // No weight at all: every runner of the ten has the same chance, the six
  // others together six times one's.
  ProgramRun none;
  PutKnownRace(none);
  FactorValues no_weight;
  no_weight.margin_percent = 20;
  none.folder.Put("FACTORS", EncodeFactors(no_weight));
  const Screen even = Shown(none);
  for (int row = 5; row <= 8; ++row) {
    // All four horses tie, so all rank 1.
    EXPECT_EQ(even.Row(row).substr(0, 5), "1.   ") << row;
    // Ten runners of equal chance give 10.0% each, at offset 39.
    EXPECT_EQ(even.Row(row).substr(39, 6), " 10.0%") << row;
    // A 0.1 chance is fair at "9-1", at offset 67.
    EXPECT_EQ(even.Row(row).substr(67, 5), "9-1  ") << row;
  }
  // Six others at 10% each make 60.0%.
  EXPECT_EQ(even.Row(9).substr(0, 45), "          the 6 others                  60.0%");
}

// A race folder of before the runners were asked, or whose ELEMENTS is of
// another race: the chances are among the user's horses, and the screen
// says so.
TEST(Prognos, WithTheRunnersNotKnownTheChancesAreAmongTheUsersHorses) {
  std::string other_race = TestData("ELEMENTS");
  // Changing the race date makes ELEMENTS belong to another race.
  other_race.replace(other_race.find("6/14/26"), 7, "6/13/26");
  for (const std::optional<std::string>& elements :
       {std::optional<std::string>(), std::optional<std::string>(other_race)}) {
    ProgramRun run;
    PutKnownRace(run, "ELEMENTS");
    if (elements) run.folder.Put("ELEMENTS", *elements);
    const Screen shown = Shown(run);
    float sum = 0;
    // The four chances at offset 39 are read back as per cents.
    for (int row = 5; row <= 8; ++row) sum += std::stof(shown.Row(row).substr(39, 5));
    // Four numbers, each rounded to a tenth, can be up to 0.2 off 100, which is within the 0.25
    // allowed.
    EXPECT_NEAR(sum, 100, 0.25f);
    // With the runners unknown, no others row follows the four horses.
    EXPECT_EQ(shown.Row(9), std::string(80, ' ')) << "no others";
    EXPECT_EQ(shown.Row(12).substr(0, 70),
              "Runners in the race not known: the chances are among your horses only.");
    EXPECT_EQ(shown.Row(13).substr(0, 52), "DARAVIVA asks how many run (utility menu, choice 2).");
  }
}

TEST(Prognos, ARaceNotYetRatedGivesAPlainMessage) {
  ProgramRun run;
  run.folder.Put("DATA",
                 "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
                 "\"RUN FAST\",\"\",\"\",\"\",\"\",\"6/14/26\",\"AP/3\"\r\n");
  // The broken FACTORS must not turn the run into an error, since it is not read while the race is
  // unrated.
  run.folder.Put("FACTORS", "broken: not read while the race is not rated");
  // The title is at row 1, column 32, and the message on rows 6 and 7 from column 6. The prompt is
  // on row 25, and every other row is empty.
  EXPECT_EQ(Shown(run).ToString(),
            "                               FURLEX PREDICTIONS\n"
            "\n\n\n\n"
            "     No predictions yet: the race in DATA has not been rated.\n"
            "     PASTPERF rates it (utility menu, choice 3).\n"
            "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
            "                    HIT ANY KEY TO GO ON TO THE UTILITY MENU\n");
}

// A result record in which no slot is rated (as PASTPERF never leaves one,
// but a hand-made DATA may): the user's horses are priced on what else is
// known, their rating not known.
TEST(Prognos, AHorseNotRatedIsPricedOnTheRest) {
  std::string data = TestData("DATA");
  const std::size_t names = data.find("\"ALYSHEBA\"");
  // Replaces every item before the first quoted name with the items given here.
  data.replace(0, names, "1.5,0,0,0,0,0,0,0,0,0,0,");
  ProgramRun run;
  PutKnownRace(run, "DATA");
  run.folder.Put("DATA", data);
  const Screen shown = Shown(run);
  // The race header still shows: the date in 12 columns, then track, race and class.
  EXPECT_EQ(shown.Row(2).substr(0, 22), "6/14/26     SAMPLE/1/A");
  // Offset 29 is the rating column, where a rating of 0 shows "not rated".
  for (int row = 5; row <= 8; ++row) EXPECT_EQ(shown.Row(row).substr(29, 10), "not rated ") << row;
  // The others row still follows, so the runner count is not affected.
  EXPECT_EQ(shown.Row(9).substr(0, 22), "          the 6 others");
}

TEST(Prognos, ARaceWithNoHorseOfTheUsersSaysSo) {
  ProgramRun run;
  PutKnownRace(run);
  std::string data = TestData("DATA");
  for (const char* name : {"\"COPPER LANTERN\"", "\"MIDNIGHT TALLY\"", "\"RIVER OF SALT AND SAND\"",
                           "\"THISTLE CROWN\""}) {
    // Each of the user's four names becomes an empty field, leaving no typed slot.
    data.replace(data.find(name), std::string(name).size(), "\"\"");
  }
  run.folder.Put("DATA", data);
  const Screen shown = Shown(run);
  // With no rows, neither column heads nor horse rows appear.
  EXPECT_EQ(shown.Row(4), std::string(80, ' '));
  EXPECT_EQ(shown.Row(5).substr(0, 38), "No horse of your own is in this race. ");
  EXPECT_EQ(shown.Row(6), std::string(80, ' '));
}

// Files of another race, or that are not there or cannot be read, are left
// out and named; their factor then counts for no horse, as a weight of 0
// would make it.
TEST(Prognos, FilesLeftOutAreNamedAndTheirFactorCountsForNothing) {
  const std::string pace = TestData("CHTPACE.DAT");
  std::string other_date = pace;
  // Changing the date marks CHTPACE.DAT as of another race.
  other_date.replace(other_date.find("6/14/26"), 7, "6/13/26");
  std::string other_names = TestData("CHTGRADE.DAT");
  // Lengthening a 14-character name marks CHTGRADE.DAT as of another race by its names.
  other_names.replace(other_names.find("COPPER LANTERN"), 14, "COPPER LANTERNS");
  ProgramRun run;
  PutKnownRace(run, "ODDS");
  run.folder.Put("FACTORS", EncodeFactors(DefaultFactorValues()));
  run.folder.Put("CHTPACE.DAT", other_date);
  run.folder.Put("CHTGRADE.DAT", other_names);
  // Three items where 22 are expected.
  run.folder.Put("CHTRIDER.DAT", "1,2,3\r\n");
  const Screen shown = Shown(run);
  EXPECT_EQ(shown.Row(15).substr(0, 57),
            "CHTPACE.DAT left out: of another race (its date differs) ");
  EXPECT_EQ(shown.Row(16).substr(0, 58),
            "CHTGRADE.DAT left out: of another race (its names differ) ");
  EXPECT_EQ(shown.Row(17).substr(0, 50), "CHTRIDER.DAT left out: it ends after 3 of 22 items");
  EXPECT_EQ(shown.Row(18).substr(0, 24), "ODDS left out: not there");
  // Four files left out fill rows 15 to 18 only.
  EXPECT_EQ(shown.Row(19), std::string(80, ' '));

  FactorValues without = DefaultFactorValues();
  // The three factors whose files were left out get weight 0, and ODDS offers 0 for every slot.
  // The horse rows must then match the first run's.
  for (Factor factor : {Factor::kSpeed, Factor::kClass, Factor::kJockey}) {
    without.weights[static_cast<int>(factor)] = 0;
  }
  ProgramRun weighed_out;
  PutKnownRace(weighed_out);
  weighed_out.folder.Put("FACTORS", EncodeFactors(without));
  weighed_out.folder.Put("ODDS",
                         "0,0,0,0,0,0,0,0,0,0,\"6/14/26\",\"SAMPLE/1/ALW\",\"ALYSHEBA\","
                         "\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
                         "\"COPPER LANTERN\",\"MIDNIGHT TALLY\",\"RIVER OF SALT AND SAND\","
                         "\"THISTLE CROWN\",\"\"\r\n");
  // HorseRows also compares the others and note rows, 9 to 14.
  EXPECT_EQ(HorseRows(shown), HorseRows(Shown(weighed_out)));
}

TEST(Prognos, WithOnlyDataTheRatingAloneCounts) {
  ProgramRun run;
  run.folder.Put("DATA", TestData("DATA"));
  run.folder.Put("FACTORS", TestData("FACTORS"));
  const Screen shown = Shown(run);
  static const char* const kLeftOut[] = {
      "CHTLATE.DAT left out: not there",  "CHTPACE.DAT left out: not there",
      "CHTGRADE.DAT left out: not there", "CHTPURSE.DAT left out: not there",
      "CHTRIDER.DAT left out: not there", "CHTPRIOR.DAT left out: not there",
      "ODDS left out: not there"};
  for (int i = 0; i < 7; ++i) {
    // Each left-out line is padded to 80 columns.
    EXPECT_EQ(shown.Row(15 + i),
              kLeftOut[i] + std::string(80 - std::string(kLeftOut[i]).size(), ' '));
  }
  // Best rating first: 1.52 (6), 1.53 (9), 1.548 (8), 1.6 (7); the preset
  // horses of slots 1 to 5 are no runners.
  std::string slots;
  for (int row = 5; row <= 8; ++row) slots += shown.Row(row).substr(5, 2);
  EXPECT_EQ(slots, "6 9 8 7 ");
  // Only four horses show, and no others row follows.
  EXPECT_EQ(shown.Row(9), std::string(80, ' ')) << "slot 10 is not in the race";
  EXPECT_EQ(shown.Row(22).substr(0, 10), "RATING 0.5");
}

TEST(Prognos, ABrokenDataOrFactorsEndsWithAReportNamingIt) {
  const std::string whole = TestData("DATA");
  // Cut just before the date item, leaving 21 items.
  const std::string short_record = whole.substr(0, whole.find("\"6/14/26\""));  // 21 items
  std::string bad_weight = whole;
  // The 30th item becomes letters.
  bad_weight.replace(bad_weight.find(",118,"), 5, ",ABC,");
  std::string huge_rating = whole;
  // 1e39 is beyond the largest float, so the 7th item is not finite.
  huge_rating.replace(huge_rating.find(",1.52,"), 6, ",1e39,");
  const struct {
    const char* what;
    std::optional<std::string> data;
    std::optional<std::string> factors;
    const char* report;
  } cases[] = {
      {"no DATA", std::nullopt, std::nullopt, "cannot open DATA: no such file"},
      {"a short DATA", short_record, std::nullopt,
       "cannot read DATA: it ends after 21 of 44 items"},
      {"a weight that is no number", bad_weight, std::nullopt,
       "cannot read DATA: item 30 is not a number"},
      {"a rating too large for a float", huge_rating, std::nullopt,
       "cannot read DATA: item 7 is not a finite number"},
      {"a broken FACTORS", whole, "\"RATING\",0.5\r\n",
       "cannot read FACTORS: no value for STRETCH"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run;
    PutKnownRace(run, "DATA");
    if (c.data) run.folder.Put("DATA", *c.data);
    if (c.factors) run.folder.Put("FACTORS", *c.factors);
    // A key is queued though the error ends the run; this loop does not check that it was read.
    run.keys.PressAnyKey();
    // Each case must end in Ending::Error carrying exactly this report.
    EXPECT_EQ(run.Go(RunPrognos), Ending::Error(c.report));
  }
}

}  // namespace
}  // namespace furlex

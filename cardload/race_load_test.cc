/*
 * Tests PrepareLoad and WriteLoad against a run of the three programs fed the same answers by
 * keystroke: the folders must end up with identical files. Further tests check that a horse that
 * cannot be rated, a broken horse database, or an unprepared folder leaves the folder as it was.
 * Last come JudgeHorses' verdicts and HeaderOf's date and cut.
 */
#include "cardload/race_load.h"

#include <gtest/gtest.h>

#include "cardload/card_fixture.h"
#include "cardload/horse_answers.h"
#include "cardload/horse_elements.h"
#include "daraviva/daraviva.h"
#include "pastperf/pastperf.h"
#include "racegate/racegate.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

// The horse database as AVERAGES.TXT: a quoted name and a value on each CRLF line, ending with a
// "ZZEND" record. "OLD HAND" is the one horse it knows.
constexpr char kDatabase[] = "\"OLD HAND\",1.3911\r\n\"ZZEND\",1.4\r\n";

// Race 2 of a small card: a horse of three races, the database's horse
// with its last race alone, one with two races only (not to be rated), and
// a horse that led all the way (its lengths empty) from an "about" distance.
Card SmallCard() {
  // The race 1 horse must not show up in race 2. Field 6 of 1320 yards is 1320 / 220 = 6.00
  // furlongs, which matches the "6.00" typed later as the distance.
  const std::string bytes =
      HorseLine(1, "1", "OTHER RACE").Line() +
      HorseLine(2, "1", "THREE RACES").Set(6, "1320").Text(11, "Clm 10000b").Line() +
      HorseLine(2, "2", "OLD HAND")
          .Set(6, "1320")
          .NoPastRace(2)
          .NoPastRace(3)
          .Past(1036, 1, "70.41")
          .Past(746, 1, "7.25")
          .Line() +
      HorseLine(2, "3", "TWO RACES").Set(6, "1320").NoPastRace(3).Line() +
      HorseLine(2, "4", "FRONT RUNNER")
          .Set(6, "1320")
          .Set(44, "0.80")
          .Past(316, 1, "-1650")
          .Past(666, 1, "")
          .Past(686, 1, "")
          .Past(726, 1, "")
          .Past(746, 1, "")
          .Past(1036, 2, "110.02")
          .Past(616, 1, "1")
          .Line();
  return ReadCard("card.csv", bytes);
}

// Both files are needed; the unprepared-folder test puts DISPLAY alone and expects
// RaceFolderLacks.
void PreparedFolder(MemoryFolder& folder) {
  folder.Put("DISPLAY", "\"1\"\r\n");
  folder.Put("AVERAGES.TXT", kDatabase);
}

// Types the answers that `horse`'s line gives into PASTPERF's entry.
void TypePastPerformance(ScriptedFrontend& keys, const CardHorse& horse, bool known) {
  // The keys follow the order EnterAnswers reads: weight today, the last race's four answers, then
  // the five calls. For a horse the database does not know, a "Y" comes next, then each earlier
  // race's two lengths and four answers followed by "Y". A final "Y" closes the horse.
  const PastperfAnswers answers = *AnswersOf(horse).answers;
  auto type_race = [&keys](const RaceAnswers& race) {
    keys.Type(race.winner_speed).Type(race.post_position).Type(race.distance).Type(race.weight);
  };
  keys.Type(answers.weight_today);
  type_race(answers.last_race);
  for (const std::string& call : answers.calls) keys.Type(call);
  if (!known) {
    keys.Type("Y");
    for (const EarlierRaceAnswers& earlier : *answers.earlier) {
      keys.Type(earlier.lengths_behind_winner).Type(earlier.lengths_behind_leader_in_stretch);
      type_race(earlier.race);
      keys.Type("Y");
    }
  }
  keys.Type("Y");
}

TEST(RaceLoad, TheFilesAreThoseOfTypingTheSameAnswersThroughTheThreePrograms) {
  const Card card = SmallCard();
  const CardRace& race = *FindRace(card, 2);
  // The picks are given out of card order to show that PrepareLoad sorts them.
  const std::vector<const CardHorse*> picked = {FindHorse(race, "4"), FindHorse(race, "2"),
                                                FindHorse(race, "1")};
  MemoryFolder loaded;
  PreparedFolder(loaded);
  const RaceLoad load = PrepareLoad(loaded, card, race, picked);
  WriteLoad(loaded, load);
  // Card order, the database's horse known as such.
  ASSERT_EQ(load.horses.size(), 3u);
  EXPECT_EQ(load.horses[0].horse->name, "THREE RACES");
  EXPECT_EQ(load.horses[1].slot, 7);
  EXPECT_TRUE(load.horses[1].from_database);
  EXPECT_FALSE(load.horses[2].from_database);
  // Four horses are on the card for race 2, though only three are loaded.
  EXPECT_EQ(load.elements.runners, "4");
  EXPECT_EQ(load.names.header, (RaceHeader{"12/28/25", "AQU/2/Clm 10000b"}));

  // The same race typed: RACEGATE, PASTPERF, DARAVIVA.
  ProgramRun typed;
  typed.folder.Put("AVERAGES.TXT", kDatabase);
  // RACEGATE takes the date, the track/race/class text, then five names with the last two left
  // blank.
  typed.keys.PressAnyKey().Type("12/28/25").Type("AQU/2/Clm 10000b");
  typed.keys.Type("THREE RACES").Type("OLD HAND").Type("FRONT RUNNER").Type("").Type("");
  typed.keys.Type("Y");
  ASSERT_EQ(typed.Go(RunRacegate), Ending::HandOver("PASTPERF"));
  typed.keys.Type("6.00").PressAnyKey();
  // The horses are typed in card order; horse 2 is known to the database, so none of its earlier
  // races are typed.
  TypePastPerformance(typed.keys, *FindHorse(race, "1"), false);
  TypePastPerformance(typed.keys, *FindHorse(race, "2"), true);
  TypePastPerformance(typed.keys, *FindHorse(race, "4"), false);
  typed.keys.Type("N");
  ASSERT_EQ(typed.Go(RunPastperf), Ending::HandOver("DARAVIVA"));
  // DARAVIVA then takes each horse's six element answers, each horse ended by "Y".
  typed.keys.Type("4");  // the runners: the race's four horses on the card
  for (const char* program : {"1", "2", "4"}) {
    for (const std::string& answer : ElementsOf(*FindHorse(race, program))) typed.keys.Type(answer);
    typed.keys.Type("Y");
  }
  ASSERT_EQ(typed.Go(RunDaraviva), Ending::HandOver("TOOLDESK"));
  // No keys left over means the script matched the programs' prompts exactly.
  EXPECT_EQ(typed.keys.keys_left(), 0u);

  // Equal file counts, plus every typed file present and equal, means the load wrote exactly the
  // same set of files.
  EXPECT_EQ(loaded.files().size(), typed.folder.files().size());
  for (const auto& [name, content] : typed.folder.files()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(loaded.Has(name));
    EXPECT_EQ(loaded.Get(name), content);
  }
  // The database horse's earlier races came from the database, not its line.
  EXPECT_NE(loaded.Get("DATA").find("\"OLD HAND\""), std::string::npos);
}

TEST(RaceLoad, AHorseThatCannotBeRatedLeavesTheFolderAsItWas) {
  const Card card = SmallCard();
  const CardRace& race = *FindRace(card, 2);
  MemoryFolder folder;
  PreparedFolder(folder);
  const auto before = folder.files();
  try {
    PrepareLoad(folder, card, race, {FindHorse(race, "1"), FindHorse(race, "3")});
    ADD_FAILURE() << "loaded";
  } catch (const CardError& error) {
    EXPECT_EQ(std::string(error.what()),
              "card.csv: line 4, field 43 (program number): 3 TWO RACES cannot be rated: no race "
              "3, not in the database");
  }
  EXPECT_EQ(folder.files(), before);
}

TEST(RaceLoad, ABrokenHorseDatabaseIsReportedAndNothingIsWritten) {
  const Card card = SmallCard();
  const CardRace& race = *FindRace(card, 2);
  MemoryFolder folder;
  PreparedFolder(folder);
  // "1.2x" is not a number, so the database is refused with its line and horse named.
  folder.Put("AVERAGES.TXT", "\"SOME HORSE\",1.2x\r\n\"ZZEND\",1\r\n");
  const auto before = folder.files();
  try {
    PrepareLoad(folder, card, race, {FindHorse(race, "1")});
    ADD_FAILURE() << "loaded";
  } catch (const ServiceError& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot read AVERAGES.TXT: line 1, horse \"SOME HORSE\": the value is not a number");
  }
  EXPECT_EQ(folder.files(), before);
}

TEST(RaceLoad, JudgeHorsesSaysWhichCanBeRatedAndWhyNot) {
  const Card card = SmallCard();
  MemoryFolder folder;
  PreparedFolder(folder);
  // In card order: THREE RACES; OLD HAND, known to the database; TWO RACES, lacking race 3 and not
  // known; and FRONT RUNNER, with three races.
  const std::vector<Rateability> judged = JudgeHorses(folder, *FindRace(card, 2));
  ASSERT_EQ(judged.size(), 4u);
  EXPECT_TRUE(judged[0].can);
  EXPECT_FALSE(judged[0].from_database);
  EXPECT_TRUE(judged[1].can);
  EXPECT_TRUE(judged[1].from_database);
  EXPECT_FALSE(judged[2].can);
  EXPECT_EQ(judged[2].why_not, "no race 3, not in the database");
  EXPECT_TRUE(judged[3].can);
}

TEST(RaceLoad, AFolderNotPreparedIsReportedAsSuch) {
  const Card card = SmallCard();
  const CardRace& race = *FindRace(card, 2);
  MemoryFolder folder;
  folder.Put("DISPLAY", "\"1\"\r\n");
  EXPECT_THROW(PrepareLoad(folder, card, race, {FindHorse(race, "1")}), RaceFolderLacks);
  // Only the DISPLAY file put above remains.
  EXPECT_TRUE(folder.files().size() == 1);
}

TEST(HeaderOf, DateAsMonthDayYearAndTheTrackTextCutToTwenty) {
  CardRace race;
  race.track = "AQU";
  race.number = 10;
  race.date = "20260107";
  race.race_class = "AmrcnOks-G1 long name";
  // "AQU/10/AmrcnOks-G1 long name" cut to 20 bytes gives "AQU/10/AmrcnOks-G1 l".
  EXPECT_EQ(HeaderOf(race), (RaceHeader{"01/07/26", "AQU/10/AmrcnOks-G1 l"}));
}

}  // namespace
}  // namespace furlex

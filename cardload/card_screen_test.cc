/*
 * Drives RunCardScreen with typed keys through ProgramRun and checks the screens shown and the
 * files written. Go takes a plain function, so the card lives in the global screen_card, which
 * each test sets before running. ScreenRun builds the two-race card and puts AVERAGES.TXT in the
 * folder.
 */
#include "cardload/card_screen.h"

#include <gtest/gtest.h>

#include "cardload/card_fixture.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

// Two races; race 2 has four horses, the third of which cannot be rated.
Card TwoRaces() {
  // Race 1 has a single horse, and race 2 has four with distance -1650, surface T, a class and
  // morning lines. Horse 3 gets weight 98, which is refused.
  std::string bytes = HorseLine(1, "1", "FIRST RACE").Line();
  // Indexed by program number minus one, so "0.80" goes to horse 2 (shown as 4-5) and "1.00" to
  // horse 3 (1-1).
  const char* const odds[] = {"3.00", "0.80", "1.00", "12.00"};
  for (int p = 1; p <= 4; ++p) {
    CardLineBuilder line = HorseLine(2, std::to_string(p), "HORSE " + std::to_string(p));
    line.Set(6, "-1650").Text(7, "T").Text(11, "OC 40k/n1x").Set(44, odds[p - 1]);
    if (p == 3) line.Set(51, "98");
    bytes += line.Line();
  }
  return ReadCard("card.csv", bytes);
}

// Global because RunOnCard cannot capture a card; each test assigns it before Go.
Card screen_card;

std::string Trimmed(std::string row) {
  // On a row that is all spaces, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // whole row is erased.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

Ending RunOnCard(Services& services) {
  return RunCardScreen(services, screen_card);
}

struct ScreenRun : ProgramRun {
  ScreenRun() {
    screen_card = TwoRaces();
    folder.Put("AVERAGES.TXT", "\"ZZEND\",1.4\r\n");
  }
};

TEST(CardScreen, RacesThenHorsesThenTheFilesThenTooldesk) {
  ScreenRun run;
  // Race 7 is refused and 2 is taken. Horse 3 is refused as unrated, six horses are too many, and
  // horse 9 does not exist. Enter then takes the default pick of 1, 2 and 4.
  run.keys.Type("7").Type("2").Type("3").Type("1,2,3,4,5,6").Type("9").Type("");
  run.keys.PressAnyKey();
  EXPECT_EQ(run.Go(RunOnCard), Ending::HandOver("TOOLDESK"));
  const std::vector<Screen>& shown = run.keys.shown();

  // The races, and the reason for a race not on the card.
  auto screen_with = [&shown](const std::string& text) -> const Screen* {
    for (const Screen& screen : shown) {
      if (screen.ToString().find(text) != std::string::npos) return &screen;
    }
    return nullptr;
  };
  const Screen* races = screen_with("There is no race \"7\"");
  ASSERT_NE(races, nullptr);
  EXPECT_EQ(races->Row(4).substr(2, 20), "RACE  DISTANCE      ");
  EXPECT_EQ(Trimmed(races->Row(5)),
            "  1     8.00 f        dirt         Alw 50000                  1");
  EXPECT_EQ(Trimmed(races->Row(6)),
            "  2     abt 7.50 f    turf         OC 40k/n1x                 4");

  // The horses: number, name, morning line, speed figure, can it be rated.
  const Screen* horses = screen_with("3 cannot be rated: weight today 98 is refused.");
  ASSERT_NE(horses, nullptr);
  EXPECT_EQ(horses->Row(1).substr(2, 47), "Race 2:  abt 7.50 f  turf  OC 40k/n1x  4 horses");
  EXPECT_EQ(horses->Row(5).substr(0, 48), " 2    HORSE 2             4-5    85     yes     ");
  EXPECT_EQ(Trimmed(horses->Row(6)),
            " 3    HORSE 3             1-1    85     no: weight today 98 is refused");
  // The default leaves out horse 3, which cannot be rated, and lists the others in program order.
  EXPECT_NE(horses->Row(22).find("(Enter: 1,2,4; R: races)"), std::string::npos);
  EXPECT_NE(screen_with("At most five horses."), nullptr);
  EXPECT_NE(screen_with("There is no horse 9 in this race."), nullptr);

  // Enter took the default: three horses rated, in slots 6 to 8.
  EXPECT_EQ(run.LastShown().Row(20).substr(27, 23), "HIT ANY KEY TO CONTINUE");
  EXPECT_EQ(run.LastShown().Row(4).substr(2, 12), "1   HORSE 1 ");
  const std::string names = run.folder.Get("NAMES");
  EXPECT_NE(names.find("\"SUNDAY SILENCE\",\"HORSE 1\",\"HORSE 2\",\"HORSE 4\",\"\",\"\""),
            std::string::npos)
      << names;
  EXPECT_TRUE(run.folder.Has("CHTPACE.DAT"));
}

TEST(CardScreen, AFieldTooLargeForARowAHorseIsListedInTwoColumns) {
  std::string bytes;
  // Twenty horses are more than the 17 rows. Horse 19 has no past race 1, so it shows no speed and
  // cannot be rated.
  for (int p = 1; p <= 20; ++p) {
    CardLineBuilder line = HorseLine(3, std::to_string(p), "RUNNER " + std::to_string(p));
    if (p == 19) line.NoPastRace(1);
    bytes += line.Line();
  }
  screen_card = ReadCard("card.csv", bytes);
  ProgramRun run;
  run.folder.Put("AVERAGES.TXT", "\"ZZEND\",1.4\r\n");
  // Picking 19 is refused. The script then runs out while the question is asked again, so the last
  // screen still shows the reason on row 24.
  run.keys.Type("3").Type("19");
  // The script ends while the question stands again.
  EXPECT_EQ(run.Go(RunOnCard), Ending::Error("cannot read the keyboard: end of input"));
  const Screen& horses = run.LastShown();
  EXPECT_EQ(Trimmed(horses.Row(3)),
            " PGM HORSE              M/L   SPD RATED PGM HORSE              M/L   SPD RATED");
  EXPECT_EQ(horses.Row(4).substr(0, 40), " 1   RUNNER 1           5-2   85  yes   ");
  EXPECT_EQ(Trimmed(horses.Row(20).substr(0, 40)), " 17  RUNNER 17          5-2   85  yes");
  EXPECT_EQ(Trimmed(horses.Row(5).substr(40)), "19  RUNNER 19          5-2       no");
  EXPECT_EQ(Trimmed(horses.Row(6).substr(40)), "20  RUNNER 20          5-2   85  yes");
  EXPECT_NE(horses.Row(24).find("19 cannot be rated: no past race."), std::string::npos);
}

TEST(CardScreen, ACardOfMoreRacesThanRowsIsListedInTwoColumns) {
  std::string bytes;
  // Eighteen races are more than the 16 rows, so the list uses two columns.
  for (int race = 1; race <= 18; ++race) bytes += HorseLine(race, "1", "ONLY ONE").Line();
  screen_card = ReadCard("card.csv", bytes);
  ProgramRun run;
  run.folder.Put("AVERAGES.TXT", "\"ZZEND\",1.4\r\n");
  run.keys.Type("q");
  EXPECT_EQ(run.Go(RunOnCard), Ending::Quit());
  const Screen& races = run.keys.shown().front();
  EXPECT_EQ(Trimmed(races.Row(4)),
            " RACE DISTANCE     CLASS          HRS   RACE DISTANCE     CLASS          HRS");
  EXPECT_EQ(Trimmed(races.Row(5).substr(0, 40)), " 1    8.00 f     D Alw 50000      1");
  EXPECT_EQ(Trimmed(races.Row(20).substr(0, 40)), " 16   8.00 f     D Alw 50000      1");
  // Race 18 is index 17, which lands on row 5 + 17 % 16 = 6 of the right column.
  EXPECT_EQ(Trimmed(races.Row(6).substr(40)), "18   8.00 f     D Alw 50000      1");
}

TEST(CardScreen, QQuitsAndRGoesBackWithNothingWritten) {
  ScreenRun run;
  run.keys.Type("2").Type("r").Type("q");
  EXPECT_EQ(run.Go(RunOnCard), Ending::Quit());
  // Only the folder's starting files are left, so going back and quitting wrote nothing.
  EXPECT_EQ(run.folder.files().size(), 2u);  // DISPLAY and AVERAGES.TXT
}

}  // namespace
}  // namespace furlex

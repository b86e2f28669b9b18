/*
 * Runs the CARDLOAD screen: it lists the card's races, asks for one, lists that race's horses with
 * whether each can be rated, and asks for up to five. It then writes the race load to the folder,
 * shows the ratings and hands over to TOOLDESK. Every question goes through AskUntilTaken, whose
 * judge lambda records the choice in captured locals such as quit, back and picked. Each list
 * switches to two narrower columns when the rows from its first row to row 20 cannot hold it.
 * Answering R goes back to the race list.
 */
#include "cardload/card_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "cardload/engine.h"
#include "cardload/headless.h"
#include "cardload/horse_answers.h"
#include "cardload/horse_elements.h"
#include "cardload/race_load.h"
#include "console/race_files.h"
#include "console/text_fit.h"

namespace furlex {
namespace {

constexpr int kWidth = 80;
// Races fill rows 5 to 20, so 16 fit in one column.
constexpr int kFirstRaceRow = 5;
// Horses fill rows 4 to 20, so 17 fit in one column.
constexpr int kFirstHorseRow = 4;
constexpr int kLastListRow = 20;
constexpr int kQuestionRow = 22;
constexpr int kReasonRow = 24;

// A negative yardage marks a distance given as about, so -1650 yards is shown as "abt 7.50 f" in
// the tests.
std::string DistanceText(double yards) {
  return (yards < 0 ? "abt " : "") + FurlongsAnswer(yards) + " f";
}

// Only ASCII letters are raised, so Latin-1 bytes pass unchanged; this lets "q" and "r" count as Q
// and R.
std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Asks at the question row until `judge` takes the answer: it returns an
// empty reason then, else the reason shown below the question.
template <typename Judge>
void AskUntilTaken(Console& console, const std::string& question, Judge judge) {
  for (;;) {
    const std::string answer = console.AskAt(kQuestionRow, 3, question, AskForm::kQuestion, 40);
    const std::string reason = judge(answer);
    // The reason row is cleared after every answer, so an old reason disappears as soon as an
    // answer is taken.
    console.PrintAt(kReasonRow, 1, std::string(kWidth - 1, ' '));
    if (reason.empty()) return;
    console.PrintAt(kReasonRow, 3, CutToWidth(reason, kWidth - 4));
    console.EraseAnswer();
  }
}

void ShowRaces(Console& console, const Card& card) {
  console.ClearScreen();
  console.PrintAt(1, 3, CutToWidth("CARDLOAD   " + card.file_name, kWidth - 4));
  if (!card.races.empty()) {
    // The date and track in the heading come from the first race alone.
    const RaceHeader header = HeaderOf(card.races.front());
    console.PrintAt(2, 3, header.date + "   " + card.races.front().track);
  }
  const int rows = kLastListRow - kFirstRaceRow + 1;
  // Up to 16 races use one wide column that shows the surface's name.
  if (std::ssize(card.races) <= rows) {
    console.PrintAt(4, 3, "RACE  DISTANCE      SURFACE      CLASS                      HORSES");
    for (int i = 0; i < std::ssize(card.races); ++i) {
      const CardRace& race = card.races[i];
      console.PrintAt(kFirstRaceRow + i, 3,
                      FitToWidth(std::to_string(race.number), 6) +
                          FitToWidth(DistanceText(race.distance_yards), 14) +
                          FitToWidth(SurfaceName(race.surface), 13) +
                          FitToWidth(race.race_class, 27) + std::to_string(race.horses.size()));
    }
    return;
  }
  // More races than rows: two columns, the surface as its code.
  for (const int column : {2, 41}) {
    console.PrintAt(4, column,
                    FitToWidth("RACE", 5) + FitToWidth("DISTANCE", 11) + FitToWidth("", 2) +
                        FitToWidth("CLASS", 15) + "HRS");
  }
  // At most 32 races are listed. Index i goes to row 5 + i % 16, so the 18th race (i = 17) lands
  // on row 6 of the right column.
  for (int i = 0; i < std::ssize(card.races) && i < 2 * rows; ++i) {
    const CardRace& race = card.races[i];
    console.PrintAt(kFirstRaceRow + i % rows, i < rows ? 2 : 41,
                    FitToWidth(std::to_string(race.number), 5) +
                        FitToWidth(DistanceText(race.distance_yards), 11) +
                        FitToWidth(race.surface, 2) + FitToWidth(race.race_class, 15) +
                        std::to_string(race.horses.size()));
  }
}

// The race picked, or nothing for "Q".
std::optional<const CardRace*> PickRace(Console& console, const Card& card) {
  ShowRaces(console, card);
  // Stays null only when Q was answered, because the judge takes a number only after it has set
  // the pointer.
  const CardRace* picked = nullptr;
  bool quit = false;
  AskUntilTaken(console, "Race number (Q to quit)", [&](const std::string& answer) {
    if (UpperCase(answer) == "Q") {
      quit = true;
      return std::string();
    }
    for (const CardRace& race : card.races) {
      // The answer is compared as text, so "02" does not pick race 2.
      if (answer == std::to_string(race.number)) {
        picked = &race;
        return std::string();
      }
    }
    return "There is no race \"" + answer + "\" on this card: type a race number of the list.";
  });
  if (quit) return std::nullopt;
  return picked;
}

std::string RatedText(const Rateability& judged) {
  // A horse that can be rated is marked "yes (database)" when the judgement came from the
  // database.
  if (!judged.can) return "no: " + judged.why_not;
  return judged.from_database ? "yes (database)" : "yes";
}

std::string SpeedText(const CardHorse& horse) {
  const CardPastRace& last = horse.past[0];
  // Blank when the last race (past[0]) was not run or has no speed figure; otherwise the figure is
  // shown with two decimals.
  return last.ran() && last.speed_figure ? DecimalText(*last.speed_figure, 2) : "";
}

std::string OddsText(const CardHorse& horse) {
  return horse.morning_line ? PrintedOdds(*horse.morning_line) : "";
}

void ShowHorses(Console& console, const CardRace& race, const std::vector<Rateability>& judged) {
  console.ClearScreen();
  console.PrintAt(
      1, 3,
      CutToWidth("Race " + std::to_string(race.number) + ":  " + DistanceText(race.distance_yards) +
                     "  " + SurfaceName(race.surface) + "  " + race.race_class + "  " +
                     std::to_string(race.horses.size()) + " horses",
                 kWidth - 4));
  const int rows = kLastListRow - kFirstHorseRow + 1;
  if (std::ssize(race.horses) <= rows) {
    console.PrintAt(3, 2, "PGM  HORSE               M/L    SPEED  CAN BE RATED");
    // judged runs parallel to race.horses, so entry i judges horse i.
    for (std::size_t i = 0; i < race.horses.size(); ++i) {
      const CardHorse& horse = race.horses[i];
      console.PrintAt(kFirstHorseRow + static_cast<int>(i), 2,
                      CutToWidth(FitToWidth(horse.program, 5) + FitToWidth(horse.name, 20) +
                                     FitToWidth(OddsText(horse), 7) +
                                     FitToWidth(SpeedText(horse), 7) + RatedText(judged[i]),
                                 kWidth - 2));
    }
    return;
  }
  // A field too large for a row a horse: two columns, and the reason a
  // horse cannot be rated shown when it is picked.
  for (const int column : {2, 41}) {
    console.PrintAt(3, column,
                    FitToWidth("PGM", 4) + FitToWidth("HORSE", 19) + FitToWidth("M/L", 6) +
                        FitToWidth("SPD", 4) + "RATED");
  }
  // At most 34 horses are listed. Index i goes to row 4 + i % 17, so horse 19 (i = 18) lands on
  // row 5 of the right column.
  for (int i = 0; i < std::ssize(race.horses) && i < 2 * rows; ++i) {
    const CardHorse& horse = race.horses[i];
    console.PrintAt(kFirstHorseRow + i % rows, i < rows ? 2 : 41,
                    FitToWidth(horse.program, 4) + FitToWidth(horse.name, 19) +
                        FitToWidth(OddsText(horse), 6) + FitToWidth(SpeedText(horse), 4) +
                        (judged[i].can ? "yes" : "no"));
  }
}

std::string ProgramList(const std::vector<const CardHorse*>& horses) {
  std::string list;
  // Joins the program numbers with commas, as in "1,2,4".
  for (const CardHorse* horse : horses) list += (list.empty() ? "" : ",") + horse->program;
  return list;
}

// Commas and spaces both separate program numbers, and empty pieces are dropped. The appended ","
// flushes the last number, so "1, 2,,3" gives {"1","2","3"}.
std::vector<std::string> SplitAnswer(const std::string& answer) {
  std::vector<std::string> programs;
  std::string program;
  for (const char c : answer + ",") {
    if (c == ',' || c == ' ') {
      if (!program.empty()) programs.push_back(program);
      program.clear();
    } else {
      program += c;
    }
  }
  return programs;
}

// The horses picked, or nothing for "R" (back to the races).
std::optional<std::vector<const CardHorse*>> PickHorses(Console& console, const CardRace& race,
                                                        const std::vector<Rateability>& judged) {
  ShowHorses(console, race, judged);
  const std::vector<const CardHorse*> default_pick = DefaultPick(race, judged);
  const std::string question =
      default_pick.empty()
          ? "Up to five program numbers (R: races)"
          : "Up to five program numbers (Enter: " + ProgramList(default_pick) + "; R: races)";
  std::vector<const CardHorse*> picked;
  bool back = false;
  AskUntilTaken(console, question, [&](const std::string& answer) -> std::string {
    // Cleared on each answer, so a refused answer leaves no partial pick behind.
    picked.clear();
    if (UpperCase(answer) == "R") {
      back = true;
      return "";
    }
    const std::vector<std::string> programs = SplitAnswer(answer);
    // An empty answer, or one of separators only, takes the default pick. An empty default is
    // refused, so only R leaves such a race.
    if (programs.empty()) {
      picked = default_pick;
      return picked.empty() ? "No horse of this race can be rated: R goes back to the races." : "";
    }
    // Too many numbers are refused before any is looked up.
    if (std::ssize(programs) > kMostPicked) return "At most five horses.";
    for (const std::string& program : programs) {
      const CardHorse* horse = FindHorse(race, program);
      if (horse == nullptr) return "There is no horse " + program + " in this race.";
      // FindHorse returns a pointer into race.horses, so the pointer difference is the horse's
      // index in judged.
      const Rateability& horse_judged = judged[horse - race.horses.data()];
      // The first program that cannot be rated ends the answer with its reason.
      if (!horse_judged.can) return program + " cannot be rated: " + horse_judged.why_not + ".";
      picked.push_back(horse);
    }
    return "";
  });
  if (back) return std::nullopt;
  return picked;
}

void ShowRatings(Console& console, const RaceLoad& load) {
  console.ClearScreen();
  console.PrintAt(2, 3, "The race is in this folder, rated:");
  int row = 4;
  for (const LoadedHorse& horse : load.horses) {
    console.PrintAt(row++, 3, CutToWidth(RatingLine(load, horse), kWidth - 4));
  }
  console.PrintAt(20, 28, "HIT ANY KEY TO CONTINUE");
}

}  // namespace

// Each pass picks a race, then horses. Q ends with Quit, and R loops back to the races. Rating one
// race writes the load, waits for a key and hands over to TOOLDESK, so one run rates at most one
// race.
Ending RunCardScreen(Services& services, const Card& card) {
  // As the rating program starts: a broken database is reported before
  // anything is picked.
  CheckRaceFolder(services.folder);
  CheckHorseDatabase(services.folder);
  StartUp(services);
  Console& console = services.console;
  for (;;) {
    const std::optional<const CardRace*> race = PickRace(console, card);
    if (!race) {
      console.ClearScreen();
      return Ending::Quit();
    }
    // Judged again each time a race is picked, so the list and the pick use the folder as it
    // stands then.
    const std::vector<Rateability> judged = JudgeHorses(services.folder, **race);
    const std::optional<std::vector<const CardHorse*>> picked = PickHorses(console, **race, judged);
    if (!picked) continue;
    const RaceLoad load = PrepareLoad(services.folder, card, **race, *picked);
    // The load is written before the ratings are shown, so the files exist by the time the key is
    // awaited.
    WriteLoad(services.folder, load);
    ShowRatings(console, load);
    console.WaitForKey();
    console.ClearScreen();
    return Ending::HandOver("TOOLDESK");
  }
}

}  // namespace furlex

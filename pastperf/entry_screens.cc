/*
 * Draws one horse's past-performance entry and fills a PastPerformance from typed answers. The
 * order is weight today, the last race with its points of call, the database lookup, and then the
 * 2nd and 3rd races from last only if the lookup asks for them. Every answer goes through
 * AskByRule at a fixed row and column. Once a race's answers are in, its figure is computed with
 * the track variant for its distance. Each earlier race loops until it is confirmed.
 */
#include "pastperf/entry_screens.h"

#include "console/race_files.h"
#include "pastperf/answer_questions.h"

namespace furlex {
namespace {

const std::string kSeparator(79, '-');

// Where the questions of the 2nd and the 3rd race stand.
struct EarlierRaceScreen {
  int heading_row;
  const char* heading;
  const char* question;
};
// Each earlier race uses six rows from heading_row: heading, lengths, labels, answers, separator
// and confirm question, so race 2 ends on row 15 and race 3 on row 21.
constexpr EarlierRaceScreen kRace2Screen = {10, ">>> 2nd FROM LAST RACE  <<<",
                                            "DATA FOR 2ND RACE CORRECT (Y/N)"};
constexpr EarlierRaceScreen kRace3Screen = {16, ">>> 3rd FROM LAST RACE  <<<",
                                            "DATA FOR 3RD RACE CORRECT (Y/N)"};

// No label and the question form, so "? " is printed at column and typing starts two columns on,
// e.g. 12 gives 14.
float AskNumber(Console& console, int row, int column, AnswerRule rule) {
  return AskByRule(console, row, column, "", AskForm::kQuestion, rule);
}

void ShowRaceLabels(Console& console, int row) {
  console.PrintAt(row, 9, "   Winner Speed");
  console.PrintAt(row, 31, "Post Position");
  console.PrintAt(row, 50, "Distance");
  console.PrintAt(row, 64, "Weight");
}

// The four answers of a race on `row`, under their labels.
void AskRaceAnswers(Console& console, int row, float (*adjustment)(float), PastRace& race) {
  race.winner_time = AskNumber(console, row, 12, AnswerRule::kTime);
  race.post_position = AskNumber(console, row, 35, AnswerRule::kPost);
  race.distance = AskNumber(console, row, 52, AnswerRule::kDistance);
  // Worked out from the distance just answered, before the weight is asked.
  race.distance_adjustment = adjustment(race.distance);
  race.weight = AskNumber(console, row, 64, AnswerRule::kWeight);
}

// A label of the points of call, then its answer under the call rule.
float AskCall(Console& console, int label_column, const char* label, int answer_column) {
  console.PrintAt(7, label_column, label);
  return AskNumber(console, 7, answer_column, AnswerRule::kCall);
}

void EnterLastRace(Console& console, const TrackVariantTable& table, PastPerformance& entry) {
  PastRace& race = entry.last_race;
  AskRaceAnswers(console, 5, LastRaceAdjustment, race);
  console.PrintAt(6, 1, "Points of Call/Lengths behind:");
  AskCall(console, 1, "1st Call", 9);  // asked, but counts nowhere
  const float second_call = AskCall(console, 18, "2nd Call", 26);
  const float third_call = AskCall(console, 35, "3rd Call", 43);
  race.lengths_behind_stretch = AskCall(console, 52, "Stretch", 59);
  race.lengths_behind_finish = AskCall(console, 68, "Finish", 74);
  // Takes finish, stretch, then the 2nd and 3rd calls, in that argument order.
  entry.running_penalty = RunningPenaltyFor(race.lengths_behind_finish, race.lengths_behind_stretch,
                                            second_call, third_call);
  // Computed only after all of the race's answers are in, with the variant for the race's
  // distance.
  ComputeFigure(race, TrackVariantFor(table, race.distance));
  // Drawn last; the database question then writes over it from column 4.
  console.PrintAt(8, 1, kSeparator);
}

// One earlier race, asked again from its first answer until confirmed.
void EnterEarlierRace(Console& console, const TrackVariantTable& table,
                      const EarlierRaceScreen& screen, PastRace& race) {
  const int row = screen.heading_row;
  // A rejected race repeats from its lengths answers. The headings are redrawn, but old answers
  // are not cleared, so shorter new answers leave old characters visible.
  do {
    console.PrintAt(row, 22, screen.heading);
    console.PrintAt(row + 1, 1, "Lengths finished behind winner");
    console.PrintAt(row + 1, 40, "Lengths behind leader in stretch");
    ShowRaceLabels(console, row + 2);
    race.lengths_behind_finish = AskNumber(console, row + 1, 32, AnswerRule::kLengths);
    race.lengths_behind_stretch = AskNumber(console, row + 1, 73, AnswerRule::kLengths);
    AskRaceAnswers(console, row + 3, EarlierRaceAdjustment, race);
    ComputeFigure(race, TrackVariantFor(table, race.distance));
    console.PrintAt(row + 4, 1, kSeparator);
  } while (!AskYesOrNo(console, row + 5, 2, screen.question));
}

}  // namespace

EarlierRaces EnterPastPerformance(Console& console, const std::string& name,
                                  const TrackVariantTable& table, HorseAverages& averages,
                                  PastPerformance& entry) {
  console.PrintAt(2, 5, ShownName(name));
  ShowRaceLabels(console, 4);
  console.PrintAt(2, 26, ">>> LAST RACE  <<<");
  // Plain form: typing starts after the 17-character label, at column 72.
  entry.weight_today_entry =
      AskByRule(console, 1, 55, "Weight this race ", AskForm::kPlain, AnswerRule::kWeight);
  EnterLastRace(console, table, entry);
  const EarlierRaces earlier =
      LookUpEarlierRaces(console, averages, name, entry.race2, entry.race3);
  // A found or declined horse ends here. race2 and race3 keep the lookup's figure, and every other
  // field stays as it was.
  if (earlier != EarlierRaces::kToBeEntered) return earlier;
  EnterEarlierRace(console, table, kRace2Screen, entry.race2);
  EnterEarlierRace(console, table, kRace3Screen, entry.race3);
  return earlier;
}

}  // namespace furlex

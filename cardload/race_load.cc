/*
 * Turns picked horses of one card race into a RaceLoad held in memory, then writes it. PrepareLoad
 * checks the folder and horse database, puts the picks in card order, and takes today's distance.
 * It then enters each horse's AnswersOf answers into one shared PastPerformance in the entry's
 * order, rates the slot, and gathers the element answers. Files are written only by WriteLoad.
 * JudgeHorses uses the same answers and the same database lookup to say beforehand which horses
 * can be rated.
 */
#include "cardload/race_load.h"

#include <algorithm>

#include "cardload/engine.h"
#include "cardload/horse_answers.h"
#include "cardload/horse_elements.h"
#include "daraviva/daraviva.h"
#include "racegate/racegate.h"

namespace furlex {
namespace {

// `text` cut to at most `most` bytes, not inside a character.
std::string CutTo(const std::string& text, std::size_t most) {
  // Text that already fits is returned as it is.
  if (text.size() <= most) return text;
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// Every horse that cannot be rated is reported against its own line and field 43, its program
// number.
[[noreturn]] void CannotRate(const Card& card, const CardHorse& horse, const std::string& why) {
  throw CardError(card.file_name + ": line " + std::to_string(horse.line) + ", field 43 (program " +
                  "number): " + horse.program + " " + horse.name + " cannot be rated: " + why);
}

// The value of an answer already judged by its rule.
float ValueOf(AnswerRule rule, const std::string& answer) {
  // An empty answer, or one the rule does not take, counts as 0.
  return ApplyRule(rule, answer).value_or(0);
}

// The four answers of a race into `race`, as the entry takes them.
void TakeRaceAnswers(const RaceAnswers& answers, float (*adjustment)(float), PastRace& race) {
  // The distance is taken before its adjustment is worked out from it; the adjustment function
  // passed in differs for the last race and the earlier ones.
  race.winner_time = ValueOf(AnswerRule::kTime, answers.winner_speed);
  race.post_position = ValueOf(AnswerRule::kPost, answers.post_position);
  race.distance = ValueOf(AnswerRule::kDistance, answers.distance);
  race.distance_adjustment = adjustment(race.distance);
  race.weight = ValueOf(AnswerRule::kWeight, answers.weight);
}

// The entry of one horse, as the rating program's entry screens take the
// same answers: the weight today, the last race and its calls, the lookup,
// then the earlier races unless the lookup settles them.
EarlierRaces EnterAnswers(const PastperfAnswers& answers, const std::string& name,
                          const TrackVariantTable& table, HorseAverages& averages,
                          PastPerformance& entry) {
  entry.weight_today_entry = ValueOf(AnswerRule::kWeight, answers.weight_today);
  PastRace& last = entry.last_race;
  TakeRaceAnswers(answers.last_race, LastRaceAdjustment, last);
  // calls[0] is not read here; the second and third calls feed only the running penalty.
  const float second_call = ValueOf(AnswerRule::kCall, answers.calls[1]);
  const float third_call = ValueOf(AnswerRule::kCall, answers.calls[2]);
  last.lengths_behind_stretch = ValueOf(AnswerRule::kCall, answers.calls[3]);
  last.lengths_behind_finish = ValueOf(AnswerRule::kCall, answers.calls[4]);
  entry.running_penalty = RunningPenaltyFor(last.lengths_behind_finish, last.lengths_behind_stretch,
                                            second_call, third_call);
  // The figure needs the distance already set, because the track variant is chosen by it.
  ComputeFigure(last, TrackVariantFor(table, last.distance));
  // When the database knows the name, Search writes its value into race2's figure and the line's
  // earlier races are never read. race3 gets the same figure in either case.
  const bool found = averages.Search(name, &entry.race2.figure);
  entry.race3.figure = entry.race2.figure;
  if (found) return EarlierRaces::kFromDatabase;
  PastRace* const earlier_races[] = {&entry.race2, &entry.race3};
  for (int i = 0; i < 2; ++i) {
    // Reached only when the database does not know the horse, so the caller must already have made
    // sure that answers.earlier is present.
    const EarlierRaceAnswers& earlier = (*answers.earlier)[i];
    PastRace& race = *earlier_races[i];
    race.lengths_behind_finish = ValueOf(AnswerRule::kLengths, earlier.lengths_behind_winner);
    race.lengths_behind_stretch =
        ValueOf(AnswerRule::kLengths, earlier.lengths_behind_leader_in_stretch);
    TakeRaceAnswers(earlier.race, EarlierRaceAdjustment, race);
    ComputeFigure(race, TrackVariantFor(table, race.distance));
  }
  return EarlierRaces::kToBeEntered;
}

// A fresh HorseAverages over the folder for each call; only whether the name is found is used.
bool KnownInDatabase(RaceFolder& folder, const std::string& name) {
  HorseAverages averages(folder);
  float value = 0;
  return averages.Search(name, &value);
}

// Without answers, the reason from AnswersOf is kept. Otherwise the horse can be rated if the
// database knows its name (cut as the load stores it) or its line gives both earlier races; if
// neither, the reason reads like "no race 3, not in the database".
Rateability Judge(RaceFolder& folder, const CardHorse& horse) {
  const HorseAnswers answers = AnswersOf(horse);
  Rateability judged;
  if (!answers.answers) {
    judged.why_not = answers.why_not;
    return judged;
  }
  judged.from_database = KnownInDatabase(folder, CutTo(horse.name, kLongestName));
  judged.can = judged.from_database || answers.answers->earlier.has_value();
  if (!judged.can) judged.why_not = answers.earlier_missing + ", not in the database";
  return judged;
}

}  // namespace

std::vector<Rateability> JudgeHorses(RaceFolder& folder, const CardRace& race) {
  std::vector<Rateability> judged;
  for (const CardHorse& horse : race.horses) judged.push_back(Judge(folder, horse));
  return judged;
}

RaceHeader HeaderOf(const CardRace& race) {
  RaceHeader header;
  // The date is read as YYYYMMDD: "20260107" becomes "01/07/26".
  header.date =
      race.date.substr(4, 2) + "/" + race.date.substr(6, 2) + "/" + race.date.substr(2, 2);
  header.track_race_class =
      CutTo(race.track + "/" + std::to_string(race.number) + "/" + race.race_class,
            kLongestTrackRaceClass);
  return header;
}

RaceLoad PrepareLoad(RaceFolder& folder, const Card& card, const CardRace& race,
                     std::vector<const CardHorse*> picked) {
  // Both checks come first, so an unprepared folder or a broken database throws before any horse
  // is worked on.
  CheckRaceFolder(folder);
  CheckHorseDatabase(folder);
  // Sorting by line, then unique, puts the slots in card order whatever order the picks came in,
  // and drops the same horse picked twice. Picks 4, 2, 1 become horses 1, 2, 4 in slots 6, 7, 8.
  std::sort(picked.begin(), picked.end(),
            [](const CardHorse* a, const CardHorse* b) { return a->line < b->line; });
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  RaceLoad load;
  load.names.header = HeaderOf(race);
  // The preset slots take the preset names; picked horses start right after them.
  for (int k = 1; k <= kPresetSlots; ++k) load.names.names[k - 1] = kPresetNames[k - 1];
  std::string why_not;
  // A distance the rule refuses throws here, reported against the first horse's line and field 6.
  const std::optional<std::string> distance = TodaysDistanceAnswer(race, &why_not);
  if (!distance) {
    throw CardError(card.file_name + ": line " + std::to_string(race.horses.front().line) +
                    ", field 6 (distance): " + why_not);
  }
  load.race_distance_text = *distance;
  const float par_time = ParFor(ValueOf(AnswerRule::kTodaysDistance, *distance));
  const TrackVariantTable table = LoadTrackTable();
  HorseAverages averages(folder);
  // Fields that EnterAnswers does not set carry over from the previous horse. This is why the
  // horses go through in card order.
  PastPerformance entry;  // shared by the horses in turn, as in the entry
  load.elements.header = load.names.header;
  // Picks beyond kMostPicked are ignored. Horse i goes to slot kPresetSlots + 1 + i, so the second
  // horse goes to slot 7.
  for (std::size_t i = 0; i < picked.size() && i < kMostPicked; ++i) {
    const CardHorse& horse = *picked[i];
    const int k = kPresetSlots + 1 + static_cast<int>(i);
    const std::string name = CutTo(horse.name, kLongestName);
    const HorseAnswers answers = AnswersOf(horse);
    if (!answers.answers) CannotRate(card, horse, answers.why_not);
    load.names.names[k - 1] = name;
    HorseSlot& slot = load.slots[k - 1];
    slot.name = name;
    // The database check comes before EnterAnswers, because that function reads answers.earlier
    // whenever the horse is not found.
    const EarlierRaces earlier = [&] {
      // A horse not in the database needs its earlier races.
      if (!answers.answers->earlier && !KnownInDatabase(folder, name)) {
        CannotRate(card, horse, answers.earlier_missing + ", not in the database");
      }
      return EnterAnswers(*answers.answers, name, table, averages, entry);
    }();
    TakeEntryIntoSlot(earlier, entry, slot);
    RateSlot(k, slot, entry.last_race, entry.race2, entry.race3, par_time, entry.running_penalty);
    // from_database comes from EnterAnswers' own lookup, not from the earlier check.
    load.horses.push_back({&horse, k, earlier == EarlierRaces::kFromDatabase});
    load.elements.horses[i] = {name, ElementsOf(horse)};
  }
  // The runners in the race: every horse of it on the card, as the answer
  // the element entry takes (not known where it would refuse it).
  const std::string runners = std::to_string(race.horses.size());
  const std::optional<int> runners_taken = RunnersInRace(runners);
  // The count is kept only if the rule takes it and it is not below the number of horses loaded.
  // Four horses on the card with three loaded gives "4".
  if (runners_taken && *runners_taken >= std::ssize(load.horses)) load.elements.runners = runners;
  // The preset slots are named only after the loop, then set, and the field average is taken over
  // every slot.
  for (int k = 1; k <= kPresetSlots; ++k) load.slots[k - 1].name = load.names.names[k - 1];
  SetPresetSlots(load.slots);
  load.field_average = ComputeFieldAverage(load.slots);
  return load;
}

void WriteLoad(RaceFolder& folder, const RaceLoad& load) {
  // The same items are written both as DATA and as NAMES.
  const std::vector<Item> names = NamesItems(load.names);
  WriteItems(folder, "DATA", names);
  WriteItems(folder, "NAMES", names);
  WriteResultFiles(folder, load.slots, load.names.header, load.race_distance_text,
                   load.field_average);
  WriteElementsFile(folder, load.elements);
  WriteElementFiles(folder, load.names, load.elements);
}

}  // namespace furlex

/*
 * Runs CARDLOAD's two commands without a screen. RunRaceCommand reads the first card file, finds
 * the race and checks the race folder and the horse database. It then picks the horses, either
 * those named on the command line or DefaultPick over JudgeHorses, prepares the load, writes it,
 * and prints one RatingLine per loaded horse. RunHistoryCommand loads every card into a
 * HistoryExport and replaces the target file with its text. Faults travel as exceptions to one
 * catch per command, which prints a single ReportFault line and returns 1; all writes come last
 * inside the try, after every check has passed.
 */
#include "cardload/headless.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cardload/engine.h"
#include "cardload/history_export.h"
#include "console/number_text.h"
#include "console/race_files.h"
#include "console/screen.h"

namespace furlex {
namespace {

// Names are shown in a column this wide.
constexpr int kNameColumn = 18;

// Deleter for the unique_ptr in ReadWholeFile, so the file is closed on every way out, a throw
// included.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string LinesOf(const CardRace& race) {
  const int first = race.horses.front().line;
  const int last = race.horses.back().line;
  return first == last ? "line " + std::to_string(first)
                       : "lines " + std::to_string(first) + " to " + std::to_string(last);
}

// Pads but never cuts: a name longer than the column pushes the rating to the right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

void ReportFault(std::ostream& err, const std::string& report) {
  std::string line = "CARDLOAD: " + report;
  // Every character passes through ShownCharacter, so quoted card bytes such as ESC or 0xC9 print
  // as "?" (see the broken-card test).
  for (char& c : line) c = ShownCharacter(c);
  err << line << "\n";
}

std::string ReadWholeFile(const std::string& path) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw CardError("cannot read " + path + ": " + std::strerror(errno));
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
    bytes.append(buffer, n);
    // A short read means end of file or an error; the ferror check below tells them apart. A
    // 70000-byte file reads 65536 bytes, then 4464, then stops.
    if (n < sizeof buffer) break;
  }
  if (std::ferror(file.get()) != 0) throw CardError("cannot read " + path + ": a read failed");
  return bytes;
}

Card LoadCard(const std::string& path) {
  return ReadCard(path, ReadWholeFile(path));
}

std::vector<const CardHorse*> DefaultPick(const CardRace& race,
                                          const std::vector<Rateability>& judged) {
  std::vector<const CardHorse*> ratable;
  for (std::size_t i = 0; i < race.horses.size(); ++i) {
    if (judged[i].can) ratable.push_back(&race.horses[i]);
  }
  std::stable_sort(ratable.begin(), ratable.end(), [](const CardHorse* a, const CardHorse* b) {
    const bool a_has = a->morning_line.has_value() && *a->morning_line > 0;
    const bool b_has = b->morning_line.has_value() && *b->morning_line > 0;
    // A positive morning line beats none; a zero or negative line counts as none.
    if (a_has != b_has) return a_has;
    // Two horses without a line compare equal, so the stable sort keeps their card order.
    return a_has && *a->morning_line < *b->morning_line;
  });
  if (std::ssize(ratable) > kMostPicked) ratable.resize(kMostPicked);
  std::sort(ratable.begin(), ratable.end(),
            [](const CardHorse* a, const CardHorse* b) { return a->line < b->line; });
  return ratable;
}

const CardRace& RaceOf(const Card& card, int number) {
  const CardRace* race = FindRace(card, number);
  if (race != nullptr) return *race;
  // Gathers the card's race numbers so the report can list them, e.g. "(races 4)".
  std::string races;
  for (const CardRace& known : card.races) {
    races += (races.empty() ? "" : ", ") + std::to_string(known.number);
  }
  throw CardError(card.file_name + ": field 3 (race number): no race " + std::to_string(number) +
                  " on this card" +
                  (races.empty() ? " (it has no lines)" : " (races " + races + ")"));
}

// Keeps the order of `programs`; a program number given twice yields the same horse twice.
std::vector<const CardHorse*> HorsesOf(const Card& card, const CardRace& race,
                                       const std::vector<std::string>& programs) {
  std::vector<const CardHorse*> horses;
  for (const std::string& program : programs) {
    const CardHorse* horse = FindHorse(race, program);
    if (horse == nullptr) {
      throw CardError(card.file_name + ": " + LinesOf(race) + ", field 43 (program number): no " +
                      program + " in race " + std::to_string(race.number));
    }
    horses.push_back(horse);
  }
  return horses;
}

std::string RatingLine(const RaceLoad& load, const LoadedHorse& horse) {
  // Slots are numbered from 1, hence the minus one.
  const HorseSlot& slot = load.slots[horse.slot - 1];
  return Padded(horse.horse->program, 4) + Padded(slot.name, kNameColumn) + "  " +
         NumberToText(slot.rating) +
         (horse.from_database ? "   (2nd and 3rd races: the horse database)" : "");
}

// The card is read before the folder is checked, so card faults are reported first. Picking comes
// after the checks because JudgeHorses reads the folder. WriteLoad runs only once PrepareLoad has
// succeeded, so a fault before it leaves the folder as it was.
int RunRaceCommand(const CardloadCommand& command, RaceFolder& folder, std::ostream& out,
                   std::ostream& err, const std::string& advice) {
  try {
    const Card card = LoadCard(command.files.front());
    const CardRace& race = RaceOf(card, command.race);
    CheckRaceFolder(folder);
    CheckHorseDatabase(folder);
    const std::vector<const CardHorse*> picked = command.horses.empty()
                                                     ? DefaultPick(race, JudgeHorses(folder, race))
                                                     : HorsesOf(card, race, command.horses);
    // Only DefaultPick can return empty: HorsesOf either finds every named program or throws.
    if (picked.empty()) {
      throw CardError(card.file_name + ": " + LinesOf(race) + ": no horse of race " +
                      std::to_string(race.number) + " can be rated");
    }
    const RaceLoad load = PrepareLoad(folder, card, race, picked);
    WriteLoad(folder, load);
    for (const LoadedHorse& horse : load.horses) out << RatingLine(load, horse) << "\n";
    return 0;
  } catch (const RaceFolderLacks& error) {
    ReportFault(err, error.what());
    err << advice;
  } catch (const ServiceError& error) {
    ReportFault(err, error.what());
  }
  return 1;
}

// Every card is loaded before anything is written, so one bad card leaves the target untouched.
int RunHistoryCommand(const CardloadCommand& command, std::ostream& out, std::ostream& err) {
  try {
    HistoryExport history;
    for (const std::string& path : command.files) history.Add(LoadCard(path));
    const std::string& target = command.history_file;
    // "out/h.csv" splits into the folder "out/" and the file "h.csv"; a name without a slash goes
    // into ".".
    const std::size_t slash = target.rfind('/');
    DirectoryFolder folder(slash == std::string::npos ? "." : target.substr(0, slash + 1));
    folder.Replace(slash == std::string::npos ? target : target.substr(slash + 1), history.text());
    out << target << ": " << history.rows() << " rows from " << command.files.size()
        << (command.files.size() == 1 ? " file" : " files");
    if (history.passed_over() > 0) {
      out << "; " << history.passed_over() << " past races passed over (a field missing)";
    }
    out << "\n";
    return 0;
  } catch (const ServiceError& error) {
    ReportFault(err, error.what());
  }
  return 1;
}

}  // namespace furlex

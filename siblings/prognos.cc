// PROGNOS stand-in: the forecast as FURLEX itself can give it, from the
// result record that PASTPERF leaves in DATA and the best-rated horse it
// names in ADATA.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/number_text.h"
#include "console/race_files.h"
#include "siblings/stand_in_screen.h"
#include "siblings/stand_ins.h"

namespace furlex {
namespace {

// The 44 items of PASTPERF's result record.
struct ResultRecord {
  float field_average = 0;
  std::array<float, kSlots> rating{};
  std::array<std::string, kSlots> name;
  RaceHeader header;
  std::string race_distance_text;
  std::array<float, kSlots> weight_today{};
  std::array<float, kSlots> number{};
};

constexpr int kResultItems = 44;

// DATA as PASTPERF leaves it, or nothing while DATA still holds its first
// form (the twelve texts of NAMES, whose first item is a name, not the
// field average).
std::optional<ResultRecord> ReadRatedRace(RaceFolder& folder) {
  ItemFile data(folder, "DATA", kResultItems);
  const std::optional<float> field_average = WholeTextToNumber(data.Text());
  if (!field_average) return std::nullopt;
  ResultRecord record;
  record.field_average = *field_average;
  for (float& rating : record.rating) rating = data.Number();
  for (std::string& name : record.name) name = data.Text();
  record.header.date = data.Text();
  record.header.track_race_class = data.Text();
  record.race_distance_text = data.Text();
  for (float& weight : record.weight_today) weight = data.Number();
  for (float& number : record.number) number = data.Number();
  return record;
}

struct RankedHorse {
  int rank;
  int slot;  // 1 to 10
};

// The rated horses (a rating and a slot number that are not 0), best
// rating first. Equal ratings share a rank; among them the higher slot
// comes first, as PASTPERF names the higher slot in ADATA.
std::vector<RankedHorse> RankField(const ResultRecord& record) {
  std::vector<int> slots;
  for (int i = 0; i < kSlots; ++i) {
    if (record.rating[i] != 0 && record.number[i] != 0) slots.push_back(i + 1);
  }
  std::sort(slots.begin(), slots.end(), [&](int a, int b) {
    const float ra = record.rating[a - 1];
    const float rb = record.rating[b - 1];
    return ra != rb ? ra < rb : a > b;
  });
  std::vector<RankedHorse> ranked;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const bool tied = i > 0 && record.rating[slots[i] - 1] == record.rating[slots[i - 1] - 1];
    ranked.push_back({tied ? ranked.back().rank : static_cast<int>(i) + 1, slots[i]});
  }
  return ranked;
}

// `text` cut or padded with blanks to `width` characters.
std::string Fit(const std::string& text, std::size_t width) {
  std::string fitted = text.substr(0, width);
  fitted.resize(width, ' ');
  return fitted;
}

void ShowRanking(Console& console, const ResultRecord& record, const std::string& best) {
  console.PrintAt(4, 6,
                  Fit(record.header.date, 12) + Fit(record.header.track_race_class, 36) +
                      "Distance: " + record.race_distance_text.substr(0, 8) + " furlongs");
  console.PrintAt(6, 6, "Rank  Slot  Horse                           Rating      Weight");
  int row = 7;
  for (const RankedHorse& horse : RankField(record)) {
    const int i = horse.slot - 1;
    console.PrintAt(row++, 6,
                    Fit(std::to_string(horse.rank) + ".", 6) + Fit(std::to_string(horse.slot), 6) +
                        Fit(record.name[i], 30) + "  " + Fit(NumberToText(record.rating[i]), 12) +
                        NumberToText(record.weight_today[i]));
  }
  if (row == 7) console.PrintAt(row, 6, "No horse of this race is rated.");
  console.PrintAt(17, 6, "Best-rated horse (ADATA): " + Fit(best, 40));
  console.PrintAt(18, 6, "Field average:            " + NumberToText(record.field_average));
}

}  // namespace

Ending RunPrognos(Services& services) {
  Console& console = services.console;
  StartUp(services);
  ShowStandInTitle(console, "PROGNOS");
  const std::optional<ResultRecord> record = ReadRatedRace(services.folder);
  if (record) {
    ShowRanking(console, *record, ReadTexts(services.folder, "ADATA", 1)[0]);
    ShowStandInNotice(console, "PROGNOS", 20);
  } else {
    console.PrintAt(6, 6, "No predictions yet: the race in DATA has not been rated.");
    console.PrintAt(7, 6, "PASTPERF rates it (utility menu, choice 3).");
    ShowStandInNotice(console, "PROGNOS", 14);
  }
  WaitForKeyAtBottom(console, "HIT ANY KEY TO GO ON TO THE UTILITY MENU");
  return Ending::HandOver("TOOLDESK");
}

}  // namespace furlex

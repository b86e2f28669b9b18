// PROGNOS stand-in: the forecast as FURLEX itself can give it, from the
// result record that PASTPERF leaves in DATA and the best-rated horse it
// names in ADATA.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "console/number_text.h"
#include "console/race_files.h"
#include "pastperf/result_record.h"
#include "siblings/stand_in_screen.h"
#include "siblings/stand_ins.h"

namespace furlex {
namespace {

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
  const std::optional<ResultRecord> record = ReadRatedData(services.folder);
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

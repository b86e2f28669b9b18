#include "dbpost/dbpost.h"

#include <memory>

#include "console/number_text.h"
#include "console/text_fit.h"
#include "rating/horse_database.h"
#include "rating/rating.h"

namespace furlex {
namespace {

constexpr int kListRow = 7;
constexpr int kNoticeRow = 23;  // where the key wait's line stands at the end

void PrintCentred(Console& console, int row, const std::string& text) {
  console.PrintAt(row, (Screen::kColumns - static_cast<int>(text.size())) / 2 + 1, text);
}

// A posted horse as the screen lists it.
struct Posted {
  Posting posting;
  std::optional<float> old_value;
};

// Posts `postings` to AVERAGES.TXT, held from its read to its
// replacement, and keeps the file as it was read as AVERAGES.BAK: one pass
// through the database writes both, so a database of any size is posted in
// constant memory. Returns what each posting replaced.
std::vector<Posted> PostUnderHold(Console& console, RaceFolder& folder,
                                  const std::vector<Posting>& postings) {
  // Another race folder's posting may hold the database; after a second
  // the user is told what DBPOST waits for, until it has the hold.
  const std::string notice = "Waiting for another posting to AVERAGES.TXT to finish ...";
  bool told = false;
  const std::unique_ptr<RaceFolder::Hold> hold =
      folder.HoldForChange(kDatabaseFile, [&console, &notice, &told] {
        PrintCentred(console, kNoticeRow, notice);
        console.Show();
        told = true;
      });
  if (told) PrintCentred(console, kNoticeRow, std::string(notice.size(), ' '));
  std::vector<DatabasePosting> to_post;
  for (const Posting& posting : postings) {
    if (posting.postable) to_post.push_back({posting.name, posting.value});
  }
  const std::unique_ptr<ByteSource> database = folder.OpenInput(kDatabaseFile);
  std::vector<std::optional<float>> replaced;
  folder.ReplaceStreamed({kDatabaseBackup, kDatabaseFile},
                         [&](const std::vector<ByteSink*>& sinks) {
                           CopyingSource read_and_kept(*database, *sinks[0]);
                           replaced = PostToDatabase(read_and_kept, *sinks[1], to_post);
                         });
  std::vector<Posted> posted;
  auto old_value = replaced.begin();
  for (const Posting& posting : postings) {
    posted.push_back({posting, posting.postable ? *old_value++ : std::nullopt});
  }
  return posted;
}

void ShowPosted(Console& console, const ResultRecord& record, const std::vector<Posted>& posted) {
  console.PrintAt(
      4, 6, FitToWidth(record.header.date, 12) + record.header.track_race_class.substr(0, 60));
  console.PrintAt(6, 6, "Slot  Horse                           Old value   New value");
  int row = kListRow;
  for (const Posted& horse : posted) {
    const Posting& posting = horse.posting;
    std::string line =
        FitToWidth(std::to_string(posting.slot), 6) + FitToWidth(posting.name, 30) + "  ";
    if (!posting.postable) {
      line += "not posted";
    } else {
      line += FitToWidth(horse.old_value ? NumberToText(*horse.old_value) : "new", 12) +
              NumberToText(posting.value);
    }
    console.PrintAt(row++, 6, line);
  }
  console.PrintAt(row + 1, 6,
                  "Posted to AVERAGES.TXT; the file as it was is kept as AVERAGES.BAK.");
}

Ending QuitAfterKey(Console& console) {
  PrintCentred(console, 23, "HIT ANY KEY TO QUIT");
  console.WaitForKey();
  console.ClearScreen();
  return Ending::Quit();
}

}  // namespace

std::vector<Posting> PostingsOf(const ResultRecord& record) {
  std::vector<Posting> postings;
  for (int slot = kPresetSlots + 1; slot <= kSlots; ++slot) {
    const int i = slot - 1;
    if (record.rating[i] == 0 || record.number[i] == 0) continue;
    // The rating's tie-break and weight term taken off, the last added first.
    const float value =
        (record.rating[i] - TieBreakOf(slot)) - WeightTermOf(record.weight_today[i]);
    const bool postable =
        IsPostableValue(value) && !record.name[i].empty() && record.name[i] != kEndRecordName;
    postings.push_back({slot, record.name[i], value, postable});
  }
  return postings;
}

Ending RunDbpost(Services& services) {
  Console& console = services.console;
  StartUp(services);
  PrintCentred(console, 2, "ADD DATA TO DATABASE");
  const std::optional<ResultRecord> record = ReadRatedData(services.folder);
  if (!record) {
    console.PrintAt(6, 6, "Nothing is posted: the race in DATA has not been rated.");
    console.PrintAt(7, 6, "PASTPERF rates it (utility menu, choice 3).");
    return QuitAfterKey(console);
  }
  const std::vector<Posting> postings = PostingsOf(*record);
  if (postings.empty()) {
    console.PrintAt(6, 6, "Nothing is posted: no horse of your own (slots 6 to 10) is rated");
    console.PrintAt(7, 6, "in DATA.");
    return QuitAfterKey(console);
  }
  // A large database takes a moment to pass through: the user sees at once
  // what is under way.
  console.PrintAt(kListRow - 1, 6, "Posting to AVERAGES.TXT ...");
  console.Show();
  ShowPosted(console, *record, PostUnderHold(console, services.folder, postings));
  return QuitAfterKey(console);
}

ProgramTable DbpostTable() {
  return {{"DBPOST", RunDbpost}};
}

}  // namespace furlex

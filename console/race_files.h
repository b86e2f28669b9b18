// Race files: reading and writing the data files item by item, and the
// files every program shares (DISPLAY, NAMES and the first form of DATA).
#ifndef FURLEX_CONSOLE_RACE_FILES_H_
#define FURLEX_CONSOLE_RACE_FILES_H_

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "console/line_format.h"
#include "console/race_folder.h"
#include "console/service_error.h"

namespace furlex {

// One data file opened for reading. Every failure is a ServiceError naming
// the file: "cannot read NAMES: it ends after 9 of 12 items",
// "cannot read CHTPACE.DAT: item 3 is not a number".
class ItemFile {
 public:
  // `expected_items`, when known, is named in the message of a short file.
  ItemFile(RaceFolder& folder, std::string name, int expected_items = 0);
  // The items of `source`, reported as the file `name`: a file's content
  // already in hand, e.g. as it is being written.
  ItemFile(std::string name, std::unique_ptr<ByteSource> source, int expected_items = 0);

  std::string Text();
  float Number();
  // The next item's text, or false at the end of the file.
  bool TryText(std::string* text);
  int items_read() const { return items_read_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::unique_ptr<ByteSource> source_;
  ItemReader reader_;
  int expected_items_;
  int items_read_ = 0;
};

// Reads `count` texts from the start of `name`.
std::vector<std::string> ReadTexts(RaceFolder& folder, const std::string& name, int count);

// Replaces `name` with one line holding `items`. A number that is not
// finite is refused (ServiceError naming the file): no text of it reads back.
void WriteItems(RaceFolder& folder, const std::string& name, const std::vector<Item>& items);

inline constexpr int kSlots = 10;
inline constexpr int kPresetSlots = 5;

// The longest texts race setup takes: what the narrowest place that shows
// each has room for (a name beside ">>> LAST RACE  <<<" on PASTPERF's entry
// screen; the date and the track text in the header of the stretch-run
// chart). A registered racehorse name has at most 18 characters. Texts of
// files are read as they stand, however long, and cut where they are shown
// (ShownName, ShownHeader).
inline constexpr std::size_t kLongestName = 18;
inline constexpr std::size_t kLongestDate = 10;
inline constexpr std::size_t kLongestTrackRaceClass = 20;

// The race being handicapped, as typed at race setup.
struct RaceHeader {
  std::string date;
  std::string track_race_class;

  bool operator==(const RaceHeader&) const = default;
};

// A name or race header from a file (NAMES, a chart file) as a screen shows
// it: cut to the room race setup gives a typed one, its first kLongestName,
// kLongestDate or kLongestTrackRaceClass characters, so that a long one
// cannot run over the screen. Only what is shown is cut: a name is looked
// up, written and posted whole.
std::string ShownName(const std::string& name);
RaceHeader ShownHeader(const RaceHeader& header);

// NAMES: the ten slot names (index 0 is slot 1; empty = not in the race)
// and the race header.
struct RaceNames {
  std::array<std::string, kSlots> names;
  RaceHeader header;
};

RaceNames ReadNames(RaceFolder& folder);
// How many texts NAMES and the first form of DATA hold.
inline constexpr int kNamesItems = kSlots + 2;
// The twelve texts of NAMES and of the first form of DATA, in file order.
std::vector<Item> NamesItems(const RaceNames& names);

// The one text of DISPLAY.
std::string ReadDisplay(RaceFolder& folder);

// A race folder that lacks files the race needs; what() names them:
// "cannot start: this folder lacks DISPLAY and AVERAGES.TXT". The runner
// adds how a race folder is prepared.
class RaceFolderLacks : public ServiceError {
 public:
  using ServiceError::ServiceError;
};

// The files that come from outside the system and that a race needs from
// its start to its ratings: DISPLAY, and the horse database AVERAGES.TXT
// that PASTPERF looks each horse up in. RACEGATE and PASTPERF check them
// before they ask anything, so that no typing is lost to a missing file;
// each file that is not there is named (RaceFolderLacks). A file that is
// there but cannot be opened is reported as its opening fails.
void CheckRaceFolder(RaceFolder& folder);

}  // namespace furlex

#endif  // FURLEX_CONSOLE_RACE_FILES_H_

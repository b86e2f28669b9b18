// DBPOST: "ADD data to DATABASE and QUIT". Posts the horses of the user's
// own that the race in DATA rated to the horse database AVERAGES.TXT, so
// that PASTPERF finds them in the next race.
//
// Each horse of slots 6 to 10 with a rating and a slot number (both not 0)
// is posted with its database value: its rating less its weight term and
// its slot's tie-break, that is the weighted level of its figures with
// their penalties, on the scale of AVERAGES.TXT's values (horse_database.h
// says where the value goes). From the read of AVERAGES.TXT to its
// replacement the file is held (RaceFolder::HoldForChange), so that two
// race folders sharing one database through a link may post at the same
// moment and neither posting is lost; a wait for the other's hold that
// lasts a second shows "Waiting for another posting to AVERAGES.TXT to
// finish ..." on row 23 until the hold is had. The file as it was read is
// kept as AVERAGES.BAK in the race folder; the new one replaces
// AVERAGES.TXT atomically (through a link, the file it leads to, the link
// kept). The database streams through, read once, so a posting's memory
// does not grow with the number of horses.
//
// While it posts, the screen says "Posting to AVERAGES.TXT ...". Then it
// lists each posted horse with its old value (or "new") and its
// new value, waits for a key, is cleared, and DBPOST quits. A DATA not yet
// rated, or one without a rated horse of the user's own, posts nothing and
// says so. A broken AVERAGES.TXT is reported naming it, and nothing is
// written.
#ifndef FURLEX_DBPOST_DBPOST_H_
#define FURLEX_DBPOST_DBPOST_H_

#include <optional>
#include <string>
#include <vector>

#include "console/chain.h"
#include "console/program.h"
#include "rating/result_record.h"

namespace furlex {

Ending RunDbpost(Services& services);

// One horse of the user's own that DATA rated.
struct Posting {
  int slot;  // 6 to 10
  std::string name;
  float value;  // its database value
  // False for a value PASTPERF could not read back, or for a horse without
  // a name or named like the end record: such a horse is listed but not
  // posted.
  bool postable;
};

// The postings of the rated horses of slots 6 to 10 of `record`, in slot
// order.
std::vector<Posting> PostingsOf(const ResultRecord& record);

// DBPOST's binary runs it alone.
ProgramTable DbpostTable();

}  // namespace furlex

#endif  // FURLEX_DBPOST_DBPOST_H_

// DBPOST, the posting of a rated race to the horse database, as FURLEX
// ships it.
#include "console/launch.h"
#include "dbpost/dbpost.h"

namespace {

constexpr char kAbout[] =
    "DBPOST adds the horses of your own that PASTPERF rated (the result\n"
    "record in DATA) to the horse database AVERAGES.TXT, each with its rating\n"
    "less its weight term (12.5 / weight today) and its tie-break, so that\n"
    "PASTPERF finds them in the next race. A horse already listed gets its\n"
    "new value in place; a new one is added before ZZEND. The file as it was\n"
    "is kept as AVERAGES.BAK. When AVERAGES.TXT links to your one database\n"
    "(~/.local/share/furlex/, as the preparing script makes it), that file\n"
    "is replaced and the link kept, under a lock against a posting from\n"
    "another race folder. Then DBPOST quits.\n";

}  // namespace

int main(int argc, char** argv) {
  return furlex::Launch("DBPOST", furlex::DbpostTable(), argc, argv, furlex::LaunchKind::kCompanion,
                        kAbout);
}

// DBPOST, the posting of a rated race to the horse database, as FURLEX
// ships it.
#include "console/launch.h"
#include "dbpost/dbpost.h"

int main(int argc, char** argv) {
  return furlex::Launch("DBPOST", furlex::DbpostTable(), argc, argv, furlex::LaunchKind::kCompanion,
                        "DBPOST adds the horses of your own that PASTPERF rated (the result\n"
                        "record in DATA) to the horse database AVERAGES.TXT, each with its rating\n"
                        "less its weight term and tie-break, so that PASTPERF finds them in the\n"
                        "next race. A horse already listed gets its new value in place; a new one\n"
                        "is added before ZZEND. The file as it was is kept as AVERAGES.BAK. Then\n"
                        "DBPOST quits.\n");
}

// DBPOST, the posting of a rated race to the horse database, as FURLEX
// ships it.
#include "console/launch.h"
#include "dbpost/dbpost.h"

int main(int argc, char** argv) {
  return furlex::Launch("DBPOST", furlex::DbpostTable(), argc, argv,
                        furlex::LaunchKind::kCompanion);
}

// DARAVIVA, the entry of the handicapping elements, as FURLEX ships it.
#include "console/launch.h"
#include "daraviva/daraviva.h"

int main(int argc, char** argv) {
  return furlex::Launch("DARAVIVA", furlex::DaravivaTable(), argc, argv,
                        furlex::LaunchKind::kCompanion);
}

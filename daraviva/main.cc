// DARAVIVA, the entry of the handicapping elements, as FURLEX ships it.
#include "console/launch.h"
#include "daraviva/daraviva.h"

int main(int argc, char** argv) {
  return furlex::Launch(
      "DARAVIVA", furlex::DaravivaTable(), argc, argv, furlex::LaunchKind::kCompanion,
      "DARAVIVA takes the handicapping elements of each horse of your own in the\n"
      "race of NAMES: the speed figure of its last race (0 to 150), its class\n"
      "rating (1 lowest to 10 graded stakes), its times in the money, its\n"
      "jockey's winning percentage, its finishing position in the last race\n"
      "and its morning-line odds. It writes CHTPACE.DAT, CHTGRADE.DAT,\n"
      "CHTPURSE.DAT, CHTRIDER.DAT, CHTPRIOR.DAT and ODDS, keeps the answers in\n"
      "ELEMENTS and goes on to TOOLDESK.\n");
}

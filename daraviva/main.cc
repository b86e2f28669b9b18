// DARAVIVA, the entry of the handicapping elements, as FURLEX ships it.
#include "console/launch.h"
#include "daraviva/daraviva.h"

int main(int argc, char** argv) {
  return furlex::Launch(
      "DARAVIVA", furlex::DaravivaTable(), argc, argv, furlex::LaunchKind::kCompanion,
      "DARAVIVA takes the handicapping elements of each horse of your own in the\n"
      "race of NAMES: the speed figure of its last race (0 to 150), its class\n"
      "rating (1 lowest to 10 graded stakes), its times in the money (0 to 999),\n"
      "its jockey's winning percentage (0 to 100, charted as the jockey figure\n"
      "1 strongest to 8 weakest), its finishing position in the last race\n"
      "(1 to 30) and its morning-line odds (5-2, 5/2, 3-1, 3 or EVEN). Enter\n"
      "alone keeps the answer shown in brackets, or leaves the element not\n"
      "known (0). It writes CHTPACE.DAT, CHTGRADE.DAT, CHTPURSE.DAT,\n"
      "CHTRIDER.DAT, CHTPRIOR.DAT and ODDS (odds to one) for the race, keeps\n"
      "the answers in ELEMENTS and goes on to TOOLDESK.\n");
}

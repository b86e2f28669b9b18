// PROGNOS, the forecast, as FURLEX ships it: alone in its binary, so every
// hand-over leaves the process and is looked for afresh, the ten programs
// in their bin/ and a program of a name of the user's own first.
#include "console/launch.h"
#include "prognos/prognos.h"

int main(int argc, char** argv) {
  const furlex::ProgramTable table = {{"PROGNOS", furlex::RunPrognos}};
  return furlex::Launch("PROGNOS", table, argc, argv, furlex::LaunchKind::kCompanion,
                        "PROGNOS shows the forecast of the race in DATA: each rated horse's\n"
                        "chance to win, with a bar, its fair odds, the odds on offer (ODDS) and\n"
                        "whether they make it an overlay, from the ratings, CHTLATE.DAT, the\n"
                        "five element charts and the factor values in FACTORS (RAZAVU changes\n"
                        "them). A file of another race is left out, and the screen names it.\n");
}

// PROGNOS, the forecast, as FURLEX ships it: alone in its binary, so every
// hand-over leaves the process and is looked for afresh, the ten programs
// in their bin/ and a program of a name of the user's own first.
#include "console/launch.h"
#include "prognos/prognos.h"

int main(int argc, char** argv) {
  const furlex::ProgramTable table = {{"PROGNOS", furlex::RunPrognos}};
  return furlex::Launch("PROGNOS", table, argc, argv, furlex::LaunchKind::kCompanion);
}

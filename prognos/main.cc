// PROGNOS alone: every hand-over leaves the process and is looked for
// afresh, so the ten programs are found in their bin/ and a user's own
// program of a name comes before FURLEX's.
#include "console/launch.h"
#include "prognos/prognos.h"

int main(int argc, char** argv) {
  const furlex::ProgramTable table = {{"PROGNOS", furlex::RunPrognos}};
  return furlex::Launch("PROGNOS", table, argc, argv, furlex::LaunchKind::kStandIn);
}

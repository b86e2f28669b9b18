// RAZAVU, the factor values, as FURLEX ships it: alone in its binary, so its
// hand-over to PROGNOS leaves the process and is looked for afresh, a
// PROGNOS of the user's own first.
#include "console/launch.h"
#include "razavu/razavu.h"

int main(int argc, char** argv) {
  const furlex::ProgramTable table = {{"RAZAVU", furlex::RunRazavu}};
  return furlex::Launch("RAZAVU", table, argc, argv, furlex::LaunchKind::kCompanion);
}

// RAZAVU alone: its hand-over to PROGNOS leaves the process and is looked
// for afresh, so a user's own PROGNOS comes before FURLEX's.
#include "console/launch.h"
#include "razavu/razavu.h"

int main(int argc, char** argv) {
  const furlex::ProgramTable table = {{"RAZAVU", furlex::RunRazavu}};
  return furlex::Launch("RAZAVU", table, argc, argv, furlex::LaunchKind::kStandIn);
}

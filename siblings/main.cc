// A stand-in for a program outside FURLEX; FURLEX_PROGRAM names which.
#include "console/launch.h"
#include "siblings/stand_ins.h"

int main(int argc, char** argv) {
  return furlex::Launch(FURLEX_PROGRAM, furlex::StandInTable(FURLEX_PROGRAM), argc, argv,
                        furlex::LaunchKind::kStandIn);
}

// One of the ten programs; FURLEX_PROGRAM names which one this binary starts.
#include "console/launch.h"
#include "furlex/program_table.h"

int main(int argc, char** argv) {
  return furlex::Launch(FURLEX_PROGRAM, furlex::SystemPrograms(), argc, argv);
}

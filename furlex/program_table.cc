#include "furlex/program_table.h"

#include "racegate/racegate.h"

namespace furlex {

const ProgramTable& SystemPrograms() {
  static const ProgramTable table = {
      {"RACEGATE", RunRacegate},
  };
  return table;
}

}  // namespace furlex

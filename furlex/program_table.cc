/*
 * Maps the ten program names to their run functions in one table built on first use; main passes
 * it to Launch with the name chosen at build time.
 */
#include "furlex/program_table.h"

#include "charts/chart_programs.h"
#include "pastperf/pastperf.h"
#include "racegate/racegate.h"
#include "tooldesk/tooldesk.h"

namespace furlex {

const ProgramTable& SystemPrograms() {
  static const ProgramTable kTable = {
      {"RACEGATE", RunRacegate}, {"PASTPERF", RunPastperf}, {"TOOLDESK", RunTooldesk},
      {"PLOTPICK", RunPlotpick}, {"CHTPACE", RunChtpace},   {"CHTLATE", RunChtlate},
      {"CHTGRADE", RunChtgrade}, {"CHTPURSE", RunChtpurse}, {"CHTRIDER", RunChtrider},
      {"CHTPRIOR", RunChtprior},
  };
  return kTable;
}

}  // namespace furlex

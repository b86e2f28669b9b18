// Stand-ins for two of the four programs outside FURLEX that the system
// hands over to: PROGNOS and RAZAVU (FURLEX ships DARAVIVA and DBPOST as
// real programs, in daraviva/ and dbpost/). Each is a small program on
// the same console services and race files as the ten, so that the whole
// loop of the system runs on a machine that has none of the real ones.
//
// They are built and installed into libexec/furlex/, which a hand-over
// searches last (after the running program's directory and PATH): a real
// program of the same name, beside the ten programs or on PATH, is always
// the one started.
//
//   PROGNOS   the field of the result record in DATA ranked from the best
//             rating, the best-rated horse of ADATA and the field average;
//             a key; hands over to TOOLDESK.
//   RAZAVU    says that changing the factor values is not part of FURLEX;
//             a key; hands over to PROGNOS.
#ifndef FURLEX_SIBLINGS_STAND_INS_H_
#define FURLEX_SIBLINGS_STAND_INS_H_

#include <string_view>

#include "console/chain.h"
#include "console/program.h"

namespace furlex {

Ending RunPrognos(Services& services);
Ending RunRazavu(Services& services);

// The program table of a stand-in's binary: that stand-in alone (empty for
// a name that is no stand-in). Every hand-over then leaves the process and
// is looked for afresh, so the ten programs are found in their bin/, and a
// real PROGNOS comes before the stand-in that RAZAVU would otherwise run.
ProgramTable StandInTable(std::string_view name);

}  // namespace furlex

#endif  // FURLEX_SIBLINGS_STAND_INS_H_

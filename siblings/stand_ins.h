// Stand-ins for two programs outside FURLEX that the system hands over to:
// DARAVIVA and DBPOST (PROGNOS and RAZAVU are programs of their own, in
// prognos/ and razavu/). Each is a small program on the same console
// services and race files as the ten, so that the whole loop of the system
// runs on a machine that has none of the real ones.
//
// They are built and installed into libexec/furlex/, which a hand-over
// searches last (after the running program's directory and PATH): a real
// program of the same name, beside the ten programs or on PATH, is always
// the one started.
//
//   DARAVIVA  says that the entry of the handicapping elements is not part
//             of FURLEX; a key; hands over to TOOLDESK.
//   DBPOST    says that the horse database is kept outside FURLEX; a key;
//             clears the screen and quits to the system.
#ifndef FURLEX_SIBLINGS_STAND_INS_H_
#define FURLEX_SIBLINGS_STAND_INS_H_

#include <string_view>

#include "console/chain.h"
#include "console/program.h"

namespace furlex {

Ending RunDaraviva(Services& services);
Ending RunDbpost(Services& services);

// The program table of a stand-in's binary: that stand-in alone (empty for
// a name that is no stand-in). Every hand-over then leaves the process and
// is looked for afresh, so the ten programs are found in their bin/.
ProgramTable StandInTable(std::string_view name);

}  // namespace furlex

#endif  // FURLEX_SIBLINGS_STAND_INS_H_

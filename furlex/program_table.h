// The ten programs of the system, by the names they hand over to.
#ifndef FURLEX_FURLEX_PROGRAM_TABLE_H_
#define FURLEX_FURLEX_PROGRAM_TABLE_H_

#include "console/chain.h"

namespace furlex {

const ProgramTable& SystemPrograms();

}  // namespace furlex

#endif  // FURLEX_FURLEX_PROGRAM_TABLE_H_

// TOOLDESK: the utility menu. Leads to the chart menu, the rating program
// and the programs outside the system, or back to the operating system.
#ifndef FURLEX_TOOLDESK_TOOLDESK_H_
#define FURLEX_TOOLDESK_TOOLDESK_H_

#include "console/program.h"

namespace furlex {

Ending RunTooldesk(Services& services);

}  // namespace furlex

#endif  // FURLEX_TOOLDESK_TOOLDESK_H_

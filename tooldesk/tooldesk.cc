#include "tooldesk/tooldesk.h"

namespace furlex {

// PLACEHOLDER: replaced by the utility menu.
Ending RunTooldesk(Services&) { return Ending::Error("TOOLDESK is not built yet"); }

}  // namespace furlex

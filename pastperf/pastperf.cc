#include "pastperf/pastperf.h"

namespace furlex {

// PLACEHOLDER: replaced by the rating program.
Ending RunPastperf(Services&) { return Ending::Error("PASTPERF is not built yet"); }

}  // namespace furlex

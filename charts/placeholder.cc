/*
 * Each of the seven program functions here returns the same error ending without using the console
 * or the folder, so a hand-over to any of them ends its run with that report.
 */
#include "charts/chart_programs.h"

namespace furlex {

// PLACEHOLDER: replaced by the chart programs.
Ending RunChtpace(Services&) { return Ending::Error("not built yet"); }
Ending RunChtlate(Services&) { return Ending::Error("not built yet"); }
Ending RunChtgrade(Services&) { return Ending::Error("not built yet"); }
Ending RunChtpurse(Services&) { return Ending::Error("not built yet"); }
Ending RunChtrider(Services&) { return Ending::Error("not built yet"); }
Ending RunChtprior(Services&) { return Ending::Error("not built yet"); }
Ending RunPlotpick(Services&) { return Ending::Error("not built yet"); }

}  // namespace furlex

// The six chart programs and the chart menu PLOTPICK.
#ifndef FURLEX_CHARTS_CHART_PROGRAMS_H_
#define FURLEX_CHARTS_CHART_PROGRAMS_H_

#include "console/program.h"

namespace furlex {

Ending RunChtpace(Services& services);
Ending RunChtlate(Services& services);
Ending RunChtgrade(Services& services);
Ending RunChtpurse(Services& services);
Ending RunChtrider(Services& services);
Ending RunChtprior(Services& services);
Ending RunPlotpick(Services& services);

}  // namespace furlex

#endif  // FURLEX_CHARTS_CHART_PROGRAMS_H_

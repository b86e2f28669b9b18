#include "charts/chart_programs.h"

#include "charts/chart.h"
#include "charts/chart_file.h"
#include "charts/chart_parameters.h"

namespace furlex {
namespace {

// One run of a chart program: start-up, every file read, the chart drawn,
// one key, back to the chart menu. The files are read whole before the
// first text is drawn, so a bad file leaves nothing but the cleared screen.
Ending RunChart(Services& services, Chart chart) {
  const ChartParameters& parameters = ParametersOf(chart);
  StartUp(services);
  const ChartContent content = ReadChartContent(services.folder, parameters);
  DrawChart(services.console, parameters, content);
  services.console.WaitForKey();
  return Ending::HandOver("PLOTPICK");
}

}  // namespace

Ending RunChtpace(Services& services) {
  return RunChart(services, Chart::kPace);
}
Ending RunChtlate(Services& services) {
  return RunChart(services, Chart::kLate);
}
Ending RunChtgrade(Services& services) {
  return RunChart(services, Chart::kGrade);
}
Ending RunChtpurse(Services& services) {
  return RunChart(services, Chart::kPurse);
}
Ending RunChtrider(Services& services) {
  return RunChart(services, Chart::kRider);
}
Ending RunChtprior(Services& services) {
  return RunChart(services, Chart::kPrior);
}

}  // namespace furlex

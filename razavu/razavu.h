// RAZAVU: the factor values of the forecast, changed by the user. One
// screen lists the seven factors and the overlay margin, each with its
// meaning and the value in force (FACTORS, or the built-in values), and asks
// each in turn; Enter keeps a value. After "Correct (Y/N)?" the new values
// replace FACTORS and RAZAVU hands over to PROGNOS, which shows the forecast
// they give. A broken FACTORS ends RAZAVU with the report naming it, and
// nothing is written.
#ifndef FURLEX_RAZAVU_RAZAVU_H_
#define FURLEX_RAZAVU_RAZAVU_H_

#include "console/program.h"

namespace furlex {

Ending RunRazavu(Services& services);

}  // namespace furlex

#endif  // FURLEX_RAZAVU_RAZAVU_H_

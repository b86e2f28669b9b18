// RAZAVU: the factor values of the forecast, changed by the user. One
// screen lists the eight factors and the overlay margin, each with its
// meaning and the value in force (FACTORS, or the built-in values), and asks
// each in turn; Enter keeps a value. After "Correct (Y/N)?" the new values
// replace FACTORS and RAZAVU hands over to PROGNOS, which shows the forecast
// they give. A FACTORS that cannot be read or is broken does not stop it:
// the built-in values are in force, the report stands at the foot of the
// screen (rows 24 and 25), and "Y" writes a good FACTORS over it. A
// FACTORS that cannot be written (a directory, a link into a folder where
// no file can be made, a full disk) ends RAZAVU with the report before
// anything is asked.
#ifndef FURLEX_RAZAVU_RAZAVU_H_
#define FURLEX_RAZAVU_RAZAVU_H_

#include "console/program.h"

namespace furlex {

Ending RunRazavu(Services& services);

}  // namespace furlex

#endif  // FURLEX_RAZAVU_RAZAVU_H_

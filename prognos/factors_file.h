// FactorsFile: the file FACTORS of the race folder, where the user keeps the
// factor values of the forecast (layout and ranges: forecast/factors.h).
// PROGNOS reads it; RAZAVU reads it and writes it back.
#ifndef FURLEX_PROGNOS_FACTORS_FILE_H_
#define FURLEX_PROGNOS_FACTORS_FILE_H_

#include "console/race_folder.h"
#include "forecast/factors.h"

namespace furlex {

inline constexpr char kFactorsFile[] = "FACTORS";

// The values in FACTORS, or the built-in ones while the folder has no
// FACTORS. A FACTORS that cannot be read, or that holds a wrong name, a
// value out of range or too few or too many items, is a ServiceError naming
// it ("cannot read FACTORS: ...").
FactorValues ReadFactorsFile(RaceFolder& folder);

// Replaces FACTORS whole and atomically (a FACTORS that is a link to the
// user's own copy keeps the link; the copy is replaced).
void WriteFactorsFile(RaceFolder& folder, const FactorValues& values);

}  // namespace furlex

#endif  // FURLEX_PROGNOS_FACTORS_FILE_H_

// RACEGATE: race setup, the program the user starts. Welcome screen, the
// race date, the track/race/class text and five horse names beside the five
// preset ones; writes DATA and NAMES and hands over to PASTPERF.
#ifndef FURLEX_RACEGATE_RACEGATE_H_
#define FURLEX_RACEGATE_RACEGATE_H_

#include <array>

#include "console/program.h"
#include "console/race_files.h"

namespace furlex {

// The names of the five preset horses, slots 1 to 5 of every race.
inline constexpr std::array<const char*, kPresetSlots> kPresetNames = {
    "ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER", "SUNDAY SILENCE"};

Ending RunRacegate(Services& services);

}  // namespace furlex

#endif  // FURLEX_RACEGATE_RACEGATE_H_

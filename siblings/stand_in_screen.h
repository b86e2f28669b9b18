// The parts that every stand-in's screen shares: its title, the notice
// that it is a stand-in and where a real program of its name would go, and
// the key wait.
#ifndef FURLEX_SIBLINGS_STAND_IN_SCREEN_H_
#define FURLEX_SIBLINGS_STAND_IN_SCREEN_H_

#include <string>

#include "console/console.h"

namespace furlex {

// "<NAME>  (FURLEX stand-in)" centred on row 2.
void ShowStandInTitle(Console& console, const std::string& program);

// Three lines from `row` on, telling the user that this is a stand-in and
// that a real program of the name, beside the ten FURLEX programs or on
// PATH, is started instead of it.
void ShowStandInNotice(Console& console, const std::string& program, int row);

// `prompt` at row 23, then a wait for any key.
void WaitForKeyAtBottom(Console& console, const std::string& prompt);

}  // namespace furlex

#endif  // FURLEX_SIBLINGS_STAND_IN_SCREEN_H_

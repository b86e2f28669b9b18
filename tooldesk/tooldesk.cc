/*
 * Lays out the utility menu as constant data: each text with its row and column, where the answer
 * is asked, and the program each answer hands over to. RunTooldesk calls StartUp and then passes
 * this table to RunMenu.
 */
#include "tooldesk/tooldesk.h"

#include "console/menu.h"

namespace furlex {
namespace {

constexpr PlacedText kTexts[] = {
    {5, 22, "FURLEX UTILITY MENU"},
    {10, 15, "1. Run DATA CHARTS"},
    {11, 15, "2. Reenter all horse data in DARAVIVA"},
    {12, 15, "3. Reenter all horse past performance data"},
    {13, 15, "4. ADD data to DATABASE and QUIT to DOS"},
    {14, 15, "5. DO NOT ADD data to DATABASE. QUIT to DOS"},
    {15, 15, "6. View PREDICTIONS"},
    {16, 15, "7. Change RAZAVU and show new PREDICTIONS"},
    {18, 15, "Select:"},
};

// Answer 5 alone maps to kQuitToSystem; each other answer names the program to hand over to.
constexpr MenuAnswer kAnswers[] = {
    {"1", "PLOTPICK"},    {"2", "DARAVIVA"}, {"3", "PASTPERF"}, {"4", "DBPOST"},
    {"5", kQuitToSystem}, {"6", "PROGNOS"},  {"7", "RAZAVU"},
};

constexpr Menu kMenu = {
    .texts = kTexts,
    .prompt = std::nullopt,
    .ask_row = 18,
    .ask_column = 22,
    .answers = kAnswers,
};

}  // namespace

Ending RunTooldesk(Services& services) {
  StartUp(services);
  return RunMenu(services.console, kMenu);
}

}  // namespace furlex

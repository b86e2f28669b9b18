// PLOTPICK: the chart menu. Hands over to the chart chosen, or back to the
// utility menu; asks until one of its seven answers is given.
#include "charts/chart_programs.h"
#include "console/maker_notice.h"
#include "console/menu.h"

namespace furlex {
namespace {

// In drawing order.
constexpr PlacedText kTexts[] = {
    {2, 30, "FURLEX"},
    {4, 23, "Chart Utility Program"},
    {23, 40, kMakerNoticeFirst},
    {22, 50, kMakerNoticeSecond},
    {7, 10, "Display one of the following charts...."},
    {9, 20, "1. Speed"},
    {10, 20, "2. Stretch run"},
    {11, 20, "3. Class"},
    {12, 20, "4. Times in Money"},
    {13, 20, "5. Jockey Winning Record"},
    {14, 20, "6. Finish Last Race"},
    {16, 20, "7. Return to UTILITY MENU"},
};

constexpr MenuAnswer kAnswers[] = {
    {"1", "CHTPACE"},  {"2", "CHTLATE"},  {"3", "CHTGRADE"}, {"4", "CHTPURSE"},
    {"5", "CHTRIDER"}, {"6", "CHTPRIOR"}, {"7", "TOOLDESK"},
};

constexpr Menu kMenu = {
    .texts = kTexts,
    .prompt = PlacedText{19, 10, "Please enter 1,2,3,4,5,6 or 7"},
    .ask_row = 19,
    .ask_column = 40,
    .answers = kAnswers,
};

}  // namespace

Ending RunPlotpick(Services& services) {
  StartUp(services);
  return RunMenu(services.console, kMenu);
}

}  // namespace furlex

#include "console/program_help.h"

namespace furlex {
namespace {

const ProgramHelp kPrograms[] = {
    {"RACEGATE",
     "Race setup, where every race begins: a welcome screen, then the race date,\n"
     "the track/race number/class text and up to five horse names beside the\n"
     "five preset ones; \"Correct (Y/N)?\" takes them, N asks them all again.\n",
     "DISPLAY; first checks that AVERAGES.TXT is there for PASTPERF", "NAMES, DATA", "PASTPERF"},
    {"PASTPERF",
     "Past performances and ratings: today's distance, then for each of your\n"
     "horses its weight today and its last three races (the 2nd and 3rd come\n"
     "from the horse database when the horse is listed there). Rates and ranks\n"
     "the field, writes the results, then its change-data menu enters one\n"
     "horse or the whole race again, or goes on. A number answer is read as\n"
     "far as its number goes and the rest is passed over (3RD is 3).\n",
     "DISPLAY, NAMES, AVERAGES.TXT (checked before anything is asked)",
     "ELEDATA, DATA, CHTLATE.DAT, DATASAV, SPEEDATA, ADATA", "DARAVIVA"},
    {"TOOLDESK",
     "The utility menu: the charts, the handicapping elements or the past\n"
     "performances again, adding the race to the horse database, the\n"
     "predictions, the factor values, or the end of FURLEX.\n",
     "DISPLAY", "nothing",
     "PLOTPICK, DARAVIVA, PASTPERF, DBPOST, PROGNOS or RAZAVU, as\n"
     "             chosen; or quits"},
    {"PLOTPICK", "The chart menu: one of the six charts, or back to the utility menu.\n", "DISPLAY",
     "nothing",
     "CHTPACE, CHTLATE, CHTGRADE, CHTPURSE, CHTRIDER, CHTPRIOR or\n"
     "             TOOLDESK, as chosen"},
    {"CHTPACE", "The speed chart: each horse's speed figure, from slower to faster.\n",
     "DISPLAY, CHTPACE.DAT (values, race date and track, names)", "nothing",
     "PLOTPICK, after a key"},
    {"CHTLATE",
     "The stretch-run chart: each horse's average gain in the stretch, as\n"
     "PASTPERF worked it out.\n",
     "DISPLAY, NAMES, CHTLATE.DAT", "nothing", "PLOTPICK, after a key"},
    {"CHTGRADE", "The class chart: each horse's class rating.\n", "DISPLAY, NAMES, CHTGRADE.DAT",
     "nothing", "PLOTPICK, after a key"},
    {"CHTPURSE", "The times-in-the-money chart.\n", "DISPLAY, NAMES, CHTPURSE.DAT", "nothing",
     "PLOTPICK, after a key"},
    {"CHTRIDER", "The jockey chart: each jockey's winning record.\n",
     "DISPLAY, NAMES, CHTRIDER.DAT", "nothing", "PLOTPICK, after a key"},
    {"CHTPRIOR", "The last-race chart: where each horse finished in its last race.\n",
     "DISPLAY, NAMES, CHTPRIOR.DAT", "nothing", "PLOTPICK, after a key"},
    {"DARAVIVA",
     "Entry of the handicapping elements of each horse of your own in the race\n"
     "of NAMES: the speed figure of its last race (0 to 150), its class rating\n"
     "(0 to 10, decimals too: 1 lowest to 10 graded stakes; 0 is none), its\n"
     "times in the money (0 to 999), its jockey's winning percentage (0 to\n"
     "100, charted as the jockey figure 1 strongest to 8 weakest), its\n"
     "finishing position in the last race (1 to 30) and its morning-line odds\n"
     "(5-2, 5/2, 3-1, 3 or EVEN). A number answer is one number and nothing\n"
     "more: 1ST, 18% and 1/2 are refused, with the reason. Enter alone keeps\n"
     "the answer shown in brackets, or leaves the element not known (0).\n",
     "DISPLAY, NAMES, and ELEMENTS when an earlier entry left it",
     "CHTPACE.DAT, CHTGRADE.DAT, CHTPURSE.DAT, CHTRIDER.DAT,\n"
     "             CHTPRIOR.DAT, ODDS (odds to one), ELEMENTS (the answers)",
     "TOOLDESK"},
    {"DBPOST",
     "Adds the horses of your own that PASTPERF rated (the result record in\n"
     "DATA) to the horse database AVERAGES.TXT, each with its rating less its\n"
     "weight term (12.5 / weight today) and its tie-break, so that PASTPERF\n"
     "finds them in the next race. A horse already listed gets its new value\n"
     "in place; a new one is added before ZZEND. When AVERAGES.TXT links to\n"
     "your one database, as the preparing script makes it, that file is\n"
     "replaced and the link kept, under a lock against a posting from another\n"
     "race folder. Then DBPOST quits. Your one database is\n"
     "$XDG_DATA_HOME/furlex/AVERAGES.TXT (~/.local/share/furlex/AVERAGES.TXT\n"
     "when XDG_DATA_HOME is not set to an absolute path).\n",
     "DISPLAY, DATA, AVERAGES.TXT", "AVERAGES.TXT, AVERAGES.BAK (the database as it was)",
     "none: quits to the system"},
    {"PROGNOS",
     "The forecast of the race in DATA: each rated horse's chance to win, with\n"
     "a bar, its fair odds, the odds on offer (ODDS) and whether they make it an\n"
     "overlay, from the ratings, CHTLATE.DAT, the five element charts and the\n"
     "factor values in FACTORS (RAZAVU changes them). A file of another race is\n"
     "left out, and the screen names it.\n",
     "DISPLAY, DATA, CHTLATE.DAT, the five chart files, ODDS, FACTORS", "nothing",
     "TOOLDESK, after a key"},
    {"RAZAVU",
     "Changes the factor values of the forecast, kept in FACTORS: the weight of\n"
     "each of the seven factors and the overlay margin, each asked in turn\n"
     "(Enter keeps the value in force; an answer is one number and nothing\n"
     "more, but for a % after the margin). After \"Correct (Y/N)?\" it writes\n"
     "FACTORS (through its link to your own copy, the link kept).\n",
     "DISPLAY, FACTORS", "FACTORS", "PROGNOS, which shows the forecast the new values give"},
};

constexpr char kRaceBegins[] =
    "A race begins with RACEGATE, started with no arguments in a race folder:\n"
    "a directory holding DISPLAY and AVERAGES.TXT, as the preparing script\n"
    "leaves it; the programs write the other files (furlex(7), THE RACE\n"
    "FOLDER). To go on with a race after Ctrl-C, start TOOLDESK in its race\n"
    "folder. What to type at each question: furlex(7), WHAT TO TYPE.\n";

}  // namespace

const ProgramHelp* FindProgramHelp(std::string_view program) {
  for (const ProgramHelp& help : kPrograms) {
    if (program == help.name) return &help;
  }
  return nullptr;
}

std::optional<std::string> HelpText(std::string_view program) {
  const ProgramHelp* help = FindProgramHelp(program);
  if (help == nullptr) return std::nullopt;
  std::string text =
      "Usage: " + std::string(program) + "   (no arguments; or --help, -h, --version)\n\n";
  text += help->does;
  text += "\nReads:       " + std::string(help->reads) + "\n";
  text += "Writes:      " + std::string(help->writes) + "\n";
  text += "Hands over:  " + std::string(help->hands_over) + "\n\n";
  text += kRaceBegins;
  return text;
}

}  // namespace furlex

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
     "horse or the whole race again, or goes on.\n",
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
     "(1 lowest to 10 graded stakes), its times in the money (0 to 999), its\n"
     "jockey's winning percentage (0 to 100, charted as the jockey figure 1\n"
     "strongest to 8 weakest), its finishing position in the last race (1 to\n"
     "30) and its morning-line odds (5-2, 5/2, 3-1, 3 or EVEN). Enter alone\n"
     "keeps the answer shown in brackets, or leaves the element not known (0).\n",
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
     "your one database (~/.local/share/furlex/, as the preparing script makes\n"
     "it), that file is replaced and the link kept, under a lock against a\n"
     "posting from another race folder. Then DBPOST quits.\n",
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
     "(Enter keeps the value in force). After \"Correct (Y/N)?\" it writes\n"
     "FACTORS (through its link to your own copy, the link kept).\n",
     "DISPLAY, FACTORS", "FACTORS", "PROGNOS, which shows the forecast the new values give"},
    {"CARDLOAD",
     "Loads a race from the day's past-performance file (comma-delimited, one\n"
     "line a horse) into the race folder, with no figure typed: lists the\n"
     "card's races, then the horses of the one picked (program number, name,\n"
     "morning line, last speed figure, whether it can be rated); takes up to\n"
     "five (Enter: the five shortest morning lines among those that can be\n"
     "rated) and writes what RACEGATE, PASTPERF and DARAVIVA write had their\n"
     "answers been typed. With --race it shows no screen and prints each\n"
     "horse's rating; with --history it writes the past races of the files'\n"
     "horses as a race history for furlex-backtest.\n",
     "DISPLAY, AVERAGES.TXT, the past-performance file",
     "NAMES, DATA, ELEDATA, CHTLATE.DAT, DATASAV, SPEEDATA, ADATA, the\n"
     "             five chart files, ODDS, ELEMENTS; with --history only OUT.csv",
     "TOOLDESK (on the screen); none with --race or --history",
     "FILE                               the screen\n"
     "       CARDLOAD FILE --race N [--horses P,P,...]   no screen\n"
     "       CARDLOAD FILE... --history OUT.csv          the race history\n"},
};

constexpr char kRaceBegins[] =
    "A race begins with RACEGATE, started with no arguments in a race folder:\n"
    "a directory holding DISPLAY, AVERAGES.TXT and the five chart files (see\n"
    "furlex(7), THE RACE FOLDER). What to type at each question: furlex(7),\n"
    "WHAT TO TYPE.\n";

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
  std::string text = "Usage: " + std::string(program);
  if (help->usage != nullptr) {
    text += " " + std::string(help->usage) + "       (or --help, -h, --version)\n\n";
  } else {
    text += "   (no arguments; or --help, -h, --version)\n\n";
  }
  text += help->does;
  text += "\nReads:       " + std::string(help->reads) + "\n";
  text += "Writes:      " + std::string(help->writes) + "\n";
  text += "Hands over:  " + std::string(help->hands_over) + "\n\n";
  text += kRaceBegins;
  return text;
}

}  // namespace furlex

/*
 * Keeps one static help entry per program and builds the --help text from it. FindProgramHelp
 * finds an entry by its exact name. HelpText adds a usage line before the entry and the
 * race-folder note after it.
 */
#include "console/program_help.h"

namespace furlex {
namespace {

// The fields are in the order name, does, reads, writes, hands_over, usage. Only CARDLOAD gives
// usage; every other entry leaves it nullptr and so gets the no-arguments line. A continuation
// line starts with 13 spaces, so it lines up under the text after "Reads:       " and "Hands over:
// ", which are both 13 characters wide. Each line of the finished text must stay within 79
// columns.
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
     "First the runners of the race of NAMES, yours and the others (2 to 30,\n"
     "or 0 for not known), which the forecast prices your horses against.\n"
     "Then the handicapping elements of each horse of your own: the speed\n"
     "figure of its last race (0 to 150), its class rating (0 to 10, decimals\n"
     "too: 1 lowest to 10 graded stakes; 0 is none), its times in the money\n"
     "(0 to 999), its jockey's winning percentage (0 to 100, charted as the\n"
     "jockey figure 1 strongest to 8 weakest), its finishing position in the\n"
     "last race (1 to 30) and its morning-line odds (5-2, 5/2, 3-1, 3 or\n"
     "EVEN). A number answer is one number and nothing more: 1ST, 18% and 1/2\n"
     "are refused, with the reason. Enter alone keeps the answer shown in\n"
     "brackets, or leaves the element not known (0).\n",
     "DISPLAY, NAMES, and ELEMENTS when an earlier entry left it",
     "CHTPACE.DAT, CHTGRADE.DAT, CHTPURSE.DAT, CHTRIDER.DAT,\n"
     "             CHTPRIOR.DAT, ODDS (odds to one), ELEMENTS (the answers\n"
     "             and the runners)",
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
     "The forecast of the race in DATA as it is run: each horse of your own\n"
     "(slots 6 to 10) with its chance to win, a bar, its fair odds, the odds\n"
     "on offer (ODDS) and whether they make it an overlay, and the runners you\n"
     "did not type (the runners DARAVIVA asked) in one row; the preset horses\n"
     "are not in the race. From the ratings, CHTLATE.DAT, the five element\n"
     "charts, the market's chance of the odds on offer and the factor values\n"
     "in FACTORS (RAZAVU changes them). A file of another race is left out,\n"
     "and the screen names it. Measured on races it was not fitted on, the\n"
     "forecast's top pick wins as often as the betting favourite; its overlays\n"
     "are rare, and no edge of theirs is shown: at margins below 20 they lost\n"
     "more than betting every favourite. Take \"*\" as a horse worth a second\n"
     "look, not as a proven bet.\n",
     "DISPLAY, DATA, CHTLATE.DAT, the five chart files, ODDS, ELEMENTS\n"
     "             (the runners), FACTORS",
     "nothing", "TOOLDESK, after a key"},
    {"RAZAVU",
     "Changes the factor values of the forecast, kept in FACTORS: the weight of\n"
     "each of the eight factors (seven elements and the market) and the\n"
     "overlay margin, each asked in turn (Enter keeps the value in force; an\n"
     "answer is one number and nothing more, but for a % after the margin).\n"
     "After \"Correct (Y/N)?\" it writes FACTORS (through its link to your own\n"
     "copy, the link kept).\n",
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

// This note is added at the end of every help text. The tests check that each text ends with
// exactly these lines.
constexpr char kRaceBegins[] =
    "A race begins with RACEGATE, started with no arguments in a race folder:\n"
    "a directory holding DISPLAY and AVERAGES.TXT, as the preparing script\n"
    "leaves it; the programs write the other files (furlex(7), THE RACE\n"
    "FOLDER). To go on with a race after Ctrl-C, start TOOLDESK in its race\n"
    "folder. What to type at each question: furlex(7), WHAT TO TYPE.\n";

}  // namespace

// A linear scan with an exact, case-sensitive match, so "racegate" finds nothing. The pointer it
// returns is into the static table and stays valid for the whole run.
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
  // A usage gives its first line after "Usage: NAME ". Its later lines begin with 7 spaces, to
  // line up under the 7 characters of "Usage: ". Its final "\n" puts the --help note on a line of
  // its own, followed by a blank line.
  if (help->usage != nullptr) {
    text += " " + std::string(help->usage) + "       (or --help, -h, --version)\n\n";
  } else {
    // A program without arguments gets one line, e.g. "Usage: RACEGATE   (no arguments; or --help,
    // -h, --version)".
    text += "   (no arguments; or --help, -h, --version)\n\n";
  }
  // "does" already ends in "\n", so the "\n" before "Reads:" leaves one blank line between them.
  text += help->does;
  text += "\nReads:       " + std::string(help->reads) + "\n";
  text += "Writes:      " + std::string(help->writes) + "\n";
  text += "Hands over:  " + std::string(help->hands_over) + "\n\n";
  text += kRaceBegins;
  return text;
}

}  // namespace furlex

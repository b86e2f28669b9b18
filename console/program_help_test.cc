/*
 * Checks the help table through HelpText and FindProgramHelp. It checks the shape every text
 * shares, that each "does" text differs from the others, the 79-column limit, chosen
 * reads/writes/hands-over substrings, CARDLOAD's usage lines, the closing note, and the refusal of
 * unknown names.
 */
#include "console/program_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace furlex {
namespace {

// The fifteen names that must each have an entry. A name missing from the table fails the ASSERT
// in the first test.
const char* const kPrograms[] = {"RACEGATE", "PASTPERF", "TOOLDESK", "PLOTPICK", "CHTPACE",
                                 "CHTLATE",  "CHTGRADE", "CHTPURSE", "CHTRIDER", "CHTPRIOR",
                                 "DARAVIVA", "DBPOST",   "PROGNOS",  "RAZAVU",   "CARDLOAD"};

TEST(HelpText, EveryProgramSaysWhatItDoesReadsWritesAndWhereItGoes) {
  for (const char* program : kPrograms) {
    SCOPED_TRACE(program);
    const std::optional<std::string> help = HelpText(program);
    ASSERT_TRUE(help.has_value());
    // rfind(prefix, 0) can only match at position 0, so it returning 0 means the text starts with
    // the prefix.
    EXPECT_EQ(help->rfind(std::string("Usage: ") + program + " ", 0), 0u);
    EXPECT_NE(help->find("--help, -h, --version"), std::string::npos);
    // The reads list of every entry starts with DISPLAY.
    EXPECT_NE(help->find("\nReads:       DISPLAY"), std::string::npos);
    EXPECT_NE(help->find("\nWrites:      "), std::string::npos);
    EXPECT_NE(help->find("\nHands over:  "), std::string::npos);
    EXPECT_NE(help->find("A race begins with RACEGATE, started with no arguments in a race folder"),
              std::string::npos);
    // Each text is its own: the line of what it does names no other entry's.
    const std::string does = FindProgramHelp(program)->does;
    for (const char* other : kPrograms) {
      // This compares pointers, not texts. Both come from the same array, so it skips only the
      // program itself.
      if (other != program) {
        EXPECT_NE(does, FindProgramHelp(other)->does) << other;
      }
    }
    // It fits a terminal of 80 columns.
    std::istringstream lines(*help);
    // getline drops the "\n", so 79 is the limit on the visible characters.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  }
}

TEST(HelpText, NamesTheFilesAndHandOversOfTheLoop) {
  static const struct {
    const char* program;
    const char* reads;
    const char* writes;
    const char* hands_over;
  } kCases[] = {
      {"RACEGATE", "AVERAGES.TXT", "NAMES, DATA", "PASTPERF"},
      {"PASTPERF", "NAMES, AVERAGES.TXT", "ELEDATA, DATA, CHTLATE.DAT, DATASAV, SPEEDATA, ADATA",
       "DARAVIVA"},
      {"CHTLATE", "CHTLATE.DAT", "nothing", "PLOTPICK"},
      {"CHTPACE", "CHTPACE.DAT", "nothing", "PLOTPICK"},
      {"DARAVIVA", "NAMES", "CHTPRIOR.DAT", "TOOLDESK"},
      {"DBPOST", "AVERAGES.TXT", "AVERAGES.BAK", "quits"},
      {"PROGNOS", "FACTORS", "nothing", "TOOLDESK"},
      {"RAZAVU", "FACTORS", "FACTORS", "PROGNOS"},
      {"CARDLOAD", "AVERAGES.TXT", "ODDS, ELEMENTS", "TOOLDESK"},
  };
  // Each expected text only has to appear somewhere in its field, so the fields may say more
  // around it.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.program);
    const ProgramHelp* help = FindProgramHelp(c.program);
    ASSERT_NE(help, nullptr);
    EXPECT_NE(std::string(help->reads).find(c.reads), std::string::npos);
    EXPECT_NE(std::string(help->writes).find(c.writes), std::string::npos);
    EXPECT_NE(std::string(help->hands_over).find(c.hands_over), std::string::npos);
  }
}

TEST(HelpText, AProgramWithArgumentsGivesItsUsageLines) {
  const std::optional<std::string> help = HelpText("CARDLOAD");
  ASSERT_TRUE(help.has_value());
  EXPECT_EQ(help->rfind("Usage: CARDLOAD FILE ", 0), 0u);
  EXPECT_NE(help->find("\n       CARDLOAD FILE --race N [--horses P,P,...]"), std::string::npos);
  EXPECT_NE(help->find("\n       CARDLOAD FILE... --history OUT.csv"), std::string::npos);
  // A program with usage lines must not also get the no-arguments wording.
  EXPECT_EQ(help->find("no arguments;"), std::string::npos);
  EXPECT_EQ(HelpText("RACEGATE")->rfind("Usage: RACEGATE   (no arguments; or --help", 0), 0u);
}

TEST(HelpText, SaysWhatARaceFolderHoldsAndHowToGoOn) {
  const std::string note =
      "A race begins with RACEGATE, started with no arguments in a race folder:\n"
      "a directory holding DISPLAY and AVERAGES.TXT, as the preparing script\n"
      "leaves it; the programs write the other files (furlex(7), THE RACE\n"
      "FOLDER). To go on with a race after Ctrl-C, start TOOLDESK in its race\n"
      "folder. What to type at each question: furlex(7), WHAT TO TYPE.\n";
  for (const char* program : kPrograms) {
    const std::string help = *HelpText(program);
    // The min keeps substr in range when a help text is shorter than the note. The comparison then
    // fails instead of throwing.
    EXPECT_EQ(help.substr(help.size() - std::min(help.size(), note.size())), note) << program;
  }
  // Where the one database is, as the preparing script finds it.
  EXPECT_NE(std::string(FindProgramHelp("DBPOST")->does)
                .find("$XDG_DATA_HOME/furlex/AVERAGES.TXT (~/.local/share/furlex/AVERAGES.TXT\n"
                      "when XDG_DATA_HOME is not set to an absolute path)"),
            std::string::npos);
}

TEST(HelpText, NothingForANameOutsideTheTable) {
  // Lookup is case-sensitive, so a lower-case program name is not found.
  EXPECT_FALSE(HelpText("BOOM").has_value());
  EXPECT_FALSE(HelpText("racegate").has_value());
  EXPECT_EQ(FindProgramHelp(""), nullptr);
}

}  // namespace
}  // namespace furlex

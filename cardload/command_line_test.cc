/*
 * Table tests of ParseCardloadCommand. Each argument list must give an exact command, compared
 * with the defaulted ==, or the exact refusal text.
 */
#include "cardload/command_line.h"

#include <gtest/gtest.h>

namespace furlex {
namespace {

TEST(ParseCardloadCommand, TheFourForms) {
  using C = CardloadCommand;
  static const struct {
    std::vector<std::string> args;
    CardloadCommand command;
  } kCases[] = {
      {{"--help"}, {C::kHelp, {}, 0, {}, ""}},
      {{"-h"}, {C::kHelp, {}, 0, {}, ""}},
      {{"--version"}, {C::kVersion, {}, 0, {}, ""}},
      {{"card.csv"}, {C::kScreen, {"card.csv"}, 0, {}, ""}},
      {{"card.csv", "--race", "3"}, {C::kRace, {"card.csv"}, 3, {}, ""}},
      {{"--race", "12", "card.csv", "--horses", "1,1A,7"},
       {C::kRace, {"card.csv"}, 12, {"1", "1A", "7"}, ""}},
      {{"a.csv", "b.csv", "--history", "out.csv"},
       {C::kHistory, {"a.csv", "b.csv"}, 0, {}, "out.csv"}},
  };
  for (const auto& c : kCases) {
    const auto parsed = ParseCardloadCommand(c.args);
    ASSERT_TRUE(std::holds_alternative<CardloadCommand>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<CardloadCommand>(parsed), c.command);
  }
}

TEST(ParseCardloadCommand, RefusalsSayWhy) {
  static const struct {
    std::vector<std::string> args;
    const char* refusal;
  } kCases[] = {
      {{}, "no past-performance file given"},
      {{"card.csv", "--race"}, "--race takes a race number, 1 to 99"},
      {{"card.csv", "--race", "0"}, "--race takes a race number, 1 to 99, not \"0\""},
      {{"card.csv", "--race", "3x"}, "--race takes a race number, 1 to 99, not \"3x\""},
      {{"card.csv", "--race", "3", "--horses", "1,,2"},
       "--horses takes program numbers: --horses 1,4,7, not \"1,,2\""},
      {{"card.csv", "--race", "3", "--horses", "1,2,3,4,5,6"},
       "--horses takes at most five horses"},
      {{"card.csv", "--horses", "1"}, "--horses needs --race"},
      {{"a.csv", "b.csv"}, "one past-performance file at a time, but with --history"},
      {{"a.csv", "--history", "o.csv", "--race", "1"}, "--history takes no --race or --horses"},
      {{"a.csv", "--history"}, "--history takes the file to write: --history OUT.csv"},
      {{"a.csv", "--fast"}, "unknown argument \"--fast\""},
      {{"--help", "a.csv"}, "--help takes no argument after it: \"a.csv\""},
      {{"--version", "a.csv", "b"}, "--version takes no argument after it: \"a.csv\""},
  };
  for (const auto& c : kCases) {
    const auto parsed = ParseCardloadCommand(c.args);
    // When a command is parsed instead of a refusal, the failure shows the refusal that was
    // expected.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.refusal;
    EXPECT_EQ(std::get<std::string>(parsed), c.refusal);
  }
}

}  // namespace
}  // namespace furlex

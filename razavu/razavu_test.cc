/*
 * Drives RunRazavu through ProgramRun: a fake folder holds FACTORS, answers are queued on run.keys
 * before Go, and each test checks the Ending, the last screen shown and what FACTORS holds. A run
 * whose keys run out mid-dialogue ends with kEndOfInput, so LastShown is the screen where it
 * stopped. Expected file texts are built with EncodeFactors, so whole files are compared.
 */
#include "razavu/razavu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/number_text.h"
#include "forecast/factors.h"
#include "testing/program_run.h"

namespace furlex {
namespace {

// The Ending of a run whose queued keys are used up before it finishes; every test that stops at a
// question or prompt expects it.
const Ending kEndOfInput = Ending::Error("cannot read the keyboard: end of input");

// The factor values of the golden screen below.
const char kGoldenFactors[] =
    "\"RATING\",0.5\r\n\"STRETCH\",0.1\r\n\"SPEED\",0.4\r\n\"CLASS\",0.2\r\n"
    "\"MONEY\",0.2\r\n\"JOCKEY\",0.3\r\n\"LAST\",0.3\r\n\"MARKET\",1\r\n\"MARGIN\",20\r\n";

// The screen at the first question, with kGoldenFactors in FACTORS; the
// guide's two rows on weights name the range of factors.h and come apart.
const char* const kFirstScreen =
    "\n"
    "                   RAZAVU: THE FACTOR VALUES OF THE FORECAST\n"
    "\n"
    "  Factor    What it weighs                    In force   New value\n"
    "\n"
    "  RATING    PASTPERF rating, lower better     0.5        ?\n"
    "  STRETCH   stretch average, lengths gained   0.1\n"
    "  SPEED     speed figure, higher faster       0.4\n"
    "  CLASS     class rating, 1 to 10             0.2\n"
    "  MONEY     times in the money                0.2\n"
    "  JOCKEY    jockey figure, 1 strongest        0.3\n"
    "  LAST      finish in the last race           0.3\n"
    "  MARKET    market's chance, from the odds    1\n"
    "  MARGIN    overlay margin, per cent          20\n"
    "\n"
    "@\n"
    "  Margin: from 0 to 100 per cent. A horse is an overlay when a bet on it at\n"
    "  the odds on offer expects to gain at least the margin over its stake.\n"
    "\n"
    "  Type a new value, or press Enter to keep the value in force.\n"
    "\n\n\n\n";

// Values that test display and exact round trip: six significant digits, zero, 1e-7, a negative
// weight and a fractional margin.
FactorValues OddValues() {
  FactorValues values;
  values.weights = {0.123457f, 9.99999f, 0.0f, 1e-7f, 7.0f, 0.3f, 4.04f, -2.5f};
  values.margin_percent = 99.5f;
  return values;
}

// Types the nine answers, then each confirmation answer.
void Answer(ProgramRun& run, const std::vector<std::string>& values,
            const std::vector<std::string>& confirmations = {"Y"}) {
  for (const std::string& value : values) run.keys.Type(value);
  // With an empty confirmation list the keys end at "Correct (Y/N)?", which is how a test sees
  // that screen.
  for (const std::string& confirmation : confirmations) run.keys.Type(confirmation);
}

// Nine empty answers, one for each factor plus the margin; each presses Enter and keeps the value
// in force.
const std::vector<std::string> kAllKept(kFactorCount + 1, "");

// kFirstScreen with the two rows on weights for the range of factors.h.
std::string FirstScreen() {
  std::string screen = kFirstScreen;
  // The limits come from kLeastWeight and kMostWeight, so the expected screen follows a change of
  // the range in factors.h.
  std::string guide = "  Weights: from " + NumberToText(kLeastWeight) + " to " +
                      NumberToText(kMostWeight) +
                      ". A larger weight makes its factor count for more\n" +
                      "  in a horse's chance; 0 leaves it out";
  guide += kLeastWeight < 0 ? ", and below 0 it counts the other way." : ".";
  // Replaces the single '@' of kFirstScreen; the guide's own newline makes it fill rows 16 and 17.
  return screen.replace(screen.find('@'), 1, guide);
}

TEST(Razavu, ListsTheFactorsWithTheirMeaningAndValueAndAsksTheFirst) {
  ProgramRun run;
  run.folder.Put("FACTORS", kGoldenFactors);
  EXPECT_EQ(run.Go(RunRazavu), kEndOfInput);
  const Screen& shown = run.LastShown();
  EXPECT_EQ(shown.ToString(), FirstScreen());
  // A blank in the last column of rows 16 and 17 shows that neither guide line runs past column
  // 80.
  for (int row = 16; row <= 17; ++row) EXPECT_EQ(shown.Row(row).back(), ' ') << "fits its row";
  // The cursor waits just after the "? " on RATING's row: the "?" stands at column 58, so the
  // cursor is at column 60.
  EXPECT_EQ(shown.cursor_row(), 6);
  EXPECT_EQ(shown.cursor_column(), 60);
  EXPECT_EQ(shown.At(1, 1).colours, (ColourPair{kBlack, kCyan}));
  EXPECT_EQ(run.folder.Get("FACTORS"), kGoldenFactors);
}

TEST(Razavu, EnterKeepsEachValueAndYWritesThemThenPrognosShowsThem) {
  ProgramRun run;
  Answer(run, kAllKept);
  // With no FACTORS the built-in values are in force, so keeping all nine and answering Y writes
  // EncodeFactors(DefaultFactorValues()).
  EXPECT_EQ(run.Go(RunRazavu), Ending::HandOver("PROGNOS"));
  EXPECT_EQ(run.folder.Get("FACTORS"), EncodeFactors(DefaultFactorValues()));
  // No key stays queued: Y and its Enter were read, and nothing further was asked.
  EXPECT_EQ(run.keys.keys_left(), 0u);
}

// What the user's FACTORS holds comes back unchanged when every value is
// kept, to the last bit of each number.
TEST(Razavu, FactorsReadAndWrittenBackUnchanged) {
  // FactorValues{} is value-initialised, so all-zero weights and margin are covered too.
  for (const FactorValues& values : {OddValues(), DefaultFactorValues(), FactorValues{}}) {
    ProgramRun run;
    run.folder.Put("FACTORS", EncodeFactors(values));
    Answer(run, kAllKept);
    EXPECT_EQ(run.Go(RunRazavu), Ending::HandOver("PROGNOS"));
    EXPECT_EQ(run.folder.Get("FACTORS"), EncodeFactors(values));
  }
}

TEST(Razavu, TheValuesInForceComeFromFactors) {
  ProgramRun run;
  run.folder.Put("FACTORS", EncodeFactors(OddValues()));
  EXPECT_EQ(run.Go(RunRazavu), kEndOfInput);
  const Screen& shown = run.LastShown();
  static const char* const kInForce[] = {"0.123457", "9.99999", "0",    "0.0000001", "7",
                                         "0.3",      "4.04",    "-2.5", "99.5"};
  for (int i = 0; i <= kFactorCount; ++i) {
    const std::string in_force = kInForce[i];
    // The in-force column is 11 wide from column 47 (index 46); 1e-7 shows as "0.0000001", 9
    // characters plus 2 blanks.
    EXPECT_EQ(shown.Row(6 + i).substr(46, 11), in_force + std::string(11 - in_force.size(), ' '));
  }
}

TEST(Razavu, ChangedValuesAreWrittenAndTheOthersKept) {
  ProgramRun run;
  // Order is RATING, STRETCH, SPEED, CLASS, MONEY, JOCKEY, LAST, MARKET, MARGIN; blanks around " 0
  // " and the "%" of "12.5%" are accepted.
  Answer(run, {"", "2", "", "", " 0 ", "", "10", "0.5", "12.5%"});
  EXPECT_EQ(run.Go(RunRazavu), Ending::HandOver("PROGNOS"));
  FactorValues want = DefaultFactorValues();
  want.weights[static_cast<int>(Factor::kMarket)] = 0.5f;
  want.weights[static_cast<int>(Factor::kStretch)] = 2;
  want.weights[static_cast<int>(Factor::kMoney)] = 0;
  want.weights[static_cast<int>(Factor::kLastFinish)] = 10;
  want.margin_percent = 12.5f;
  EXPECT_EQ(run.folder.Get("FACTORS"), EncodeFactors(want));
}

TEST(Razavu, TheScreenShowsEachValueTakenBeforeTheConfirmation) {
  ProgramRun run;
  run.folder.Put("FACTORS", kGoldenFactors);
  Answer(run, {"", "2", "", "", " 0 ", "", "10", "", "12.5%"}, {});
  EXPECT_EQ(run.Go(RunRazavu), kEndOfInput);
  const Screen& shown = run.LastShown();
  static const char* const kTaken[] = {"0.5", "2", "0.4", "0.2", "0", "0.3", "10", "1", "12.5"};
  for (int i = 0; i <= kFactorCount; ++i) {
    // From column 58 each row holds "? ", the value taken and blanks to 23 characters, ending at
    // column 80; a kept value shows the value in force.
    EXPECT_EQ(shown.Row(6 + i).substr(57),
              "? " + std::string(kTaken[i]) + std::string(21 - std::string(kTaken[i]).size(), ' '))
        << i;
  }
  EXPECT_EQ(shown.Row(23).substr(0, 17), "  Correct (Y/N)? ");
  // The cursor stands right after the 17-character prompt, at column 18 of row 23.
  EXPECT_EQ(shown.cursor_row(), 23);
  EXPECT_EQ(shown.cursor_column(), 18);
}

// A refused answer is asked again at the same place, the screen drawn
// afresh: nothing of the refused answer stays, nothing is written.
TEST(Razavu, ARefusedAnswerIsAskedAgainAtTheSamePlace) {
  static const struct {
    int question;  // 0 to 8
    std::string refused;
  } kCases[] = {
      {0, std::to_string(kMostWeight + 1)},
      {0, std::to_string(kLeastWeight - 1)},
      {2, "abc"},
      {6, "5 5"},
      {7, "11"},
      {8, "101"},
      {8, "-5%"},
      {8, "%"},
      {1, std::string(200, '9')},  // runs on over rows below
  };
  // Each case runs twice, once stopping at the question with only Enters before it and once with
  // the refused answer added; both last screens must be equal.
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.question) + " \"" + c.refused + "\"");
    ProgramRun asked_once;
    for (int i = 0; i < c.question; ++i) asked_once.keys.Type("");
    EXPECT_EQ(asked_once.Go(RunRazavu), kEndOfInput);

    ProgramRun run;
    for (int i = 0; i < c.question; ++i) run.keys.Type("");
    run.keys.Type(c.refused);
    EXPECT_EQ(run.Go(RunRazavu), kEndOfInput);
    EXPECT_EQ(run.LastShown(), asked_once.LastShown());
    EXPECT_FALSE(run.folder.Has("FACTORS"));
  }
}

TEST(Razavu, ARefusedAnswerIsFollowedByTheNextOne) {
  ProgramRun run;
  // Trace: "11" and "abc" are refused for RATING, "3" is taken; seven Enters keep STRETCH to
  // MARKET; "200" is refused for MARGIN, "50" is taken; then Y.
  Answer(run, {"11", "abc", "3", "", "", "", "", "", "", "", "200", "50"});
  EXPECT_EQ(run.Go(RunRazavu), Ending::HandOver("PROGNOS"));
  FactorValues want = DefaultFactorValues();
  want.weights[static_cast<int>(Factor::kRating)] = 3;
  want.margin_percent = 50;
  EXPECT_EQ(run.folder.Get("FACTORS"), EncodeFactors(want));
}

TEST(Razavu, NAsksEveryValueAgainFromTheValuesInForce) {
  ProgramRun run;
  // The N throws away the nine 9s; the second round starts again from the built-in values, so only
  // CLASS changes, to 1.
  Answer(run, {"9", "9", "9", "9", "9", "9", "9", "9", "90"}, {"N"});
  Answer(run, {"", "", "", "1", "", "", "", "", ""}, {"Y"});
  EXPECT_EQ(run.Go(RunRazavu), Ending::HandOver("PROGNOS"));
  FactorValues want = DefaultFactorValues();
  want.weights[static_cast<int>(Factor::kClass)] = 1;
  EXPECT_EQ(run.folder.Get("FACTORS"), EncodeFactors(want));
}

TEST(Razavu, AnythingButYOrNAsksTheConfirmationAgain) {
  // Only an exact "Y" or "N" is taken: any other answer leaves the prompt showing, blank to column
  // 80, with the values taken still on screen.
  for (const char* other : {"y", "n", "", "YES", "X"}) {
    SCOPED_TRACE(std::string("\"") + other + "\"");
    ProgramRun run;
    Answer(run, {"1", "", "", "", "", "", "", "", ""}, {other});
    EXPECT_EQ(run.Go(RunRazavu), kEndOfInput);
    EXPECT_FALSE(run.folder.Has("FACTORS"));
    const Screen& shown = run.LastShown();
    EXPECT_EQ(shown.Row(23), "  Correct (Y/N)? " + std::string(63, ' '));
    EXPECT_EQ(shown.Row(6).substr(57, 4), "? 1 ");

    ProgramRun then_yes;
    Answer(then_yes, {"1", "", "", "", "", "", "", "", ""}, {other, "Y"});
    EXPECT_EQ(then_yes.Go(RunRazavu), Ending::HandOver("PROGNOS"));
  }
}

TEST(Razavu, ABrokenFactorsIsReportedAndNothingIsAskedOrWritten) {
  static const struct {
    const char* content;
    const char* report;
  } kCases[] = {
      {"\"RATING\",0.5\r\n", "cannot read FACTORS: no value for STRETCH"},
      {"\"PACE\",1\r\n", "cannot read FACTORS: unknown name \"PACE\""},
      {"", "cannot read FACTORS: no value for RATING"},
  };
  // Each broken FACTORS ends the run with its report before any question, leaving the file as it
  // was.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.content);
    ProgramRun run;
    run.folder.Put("FACTORS", c.content);
    Answer(run, kAllKept);
    EXPECT_EQ(run.Go(RunRazavu), Ending::Error(c.report));
    EXPECT_EQ(run.folder.Get("FACTORS"), c.content);
    // Eleven keys stay queued: kFactorCount + 1 = 9 Enters, then "Y" and its Enter.
    EXPECT_EQ(run.keys.keys_left(), kFactorCount + 3u);  // nine Enters, "Y" and Enter
  }
}

TEST(Razavu, AFailedWriteIsReportedAndTheOldFactorsStays) {
  ProgramRun run;
  run.folder.Put("FACTORS", EncodeFactors(OddValues()));
  // Writes of FACTORS fail in the fake folder; the Ending carries the folder's error text, and the
  // old content remains.
  run.folder.FailWrites("FACTORS");
  Answer(run, {"1", "", "", "", "", "", "", "", ""});
  EXPECT_EQ(run.Go(RunRazavu), Ending::Error("cannot write FACTORS: No space left on device"));
  EXPECT_EQ(run.folder.Get("FACTORS"), EncodeFactors(OddValues()));
}

}  // namespace
}  // namespace furlex

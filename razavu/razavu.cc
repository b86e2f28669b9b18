#include "razavu/razavu.h"

#include <array>
#include <optional>
#include <string>

#include "console/number_text.h"
#include "console/service_error.h"
#include "console/text_fit.h"
#include "forecast/factors.h"
#include "prognos/factors_file.h"
#include "razavu/factor_answers.h"

namespace furlex {
namespace {

// The eight values asked, in order: the seven weights, then the margin.
constexpr int kValueCount = kFactorCount + 1;
constexpr int kMarginIndex = kFactorCount;

constexpr int kFirstValueRow = 6;
constexpr int kNameColumn = 3;
constexpr int kMeaningColumn = 13;
constexpr int kInForceColumn = 47;
constexpr int kAnswerColumn = 58;
constexpr int kConfirmRow = 23;
constexpr int kBrokenRow = 24;  // and the row below it

// The answers taken so far; nothing where a value is still to be asked.
using Answers = std::array<std::optional<float>, kValueCount>;

float ValueOf(const FactorValues& values, int index) {
  return index == kMarginIndex ? values.margin_percent : values.weights[index];
}

void SetValue(FactorValues& values, int index, float value) {
  if (index == kMarginIndex) {
    values.margin_percent = value;
  } else {
    values.weights[index] = value;
  }
}

// What a weight does, in two lines that fit beside the range they name.
std::array<std::string, 2> WeightsGuide() {
  std::string second = "in a horse's chance; 0 leaves it out";
  second += kLeastWeight < 0 ? ", and below 0 it counts the other way." : ".";
  return {"Weights: from " + NumberToText(kLeastWeight) + " to " + NumberToText(kMostWeight) +
              ". A larger weight makes its factor count for more",
          second};
}

// The whole screen: the values in force, the answers taken and the guide;
// under it, when FACTORS is broken (`broken` its report), that the built-in
// values stand in for it.
void Draw(Console& console, const FactorValues& in_force, const std::string& broken,
          const Answers& answers) {
  console.ClearScreen();
  console.PrintAt(2, 20, "RAZAVU: THE FACTOR VALUES OF THE FORECAST");
  console.PrintAt(4, kNameColumn,
                  FitToWidth("Factor", kMeaningColumn - kNameColumn) +
                      FitToWidth("What it weighs", kInForceColumn - kMeaningColumn) +
                      FitToWidth("In force", kAnswerColumn - kInForceColumn) + "New value");
  for (int i = 0; i < kValueCount; ++i) {
    const bool margin = i == kMarginIndex;
    const std::string name = margin ? kMarginName : kFactorInfo[i].name;
    const std::string meaning = margin ? kMarginMeaning : kFactorInfo[i].meaning;
    std::string row = FitToWidth(name, kMeaningColumn - kNameColumn) +
                      FitToWidth(meaning, kInForceColumn - kMeaningColumn) +
                      NumberToText(ValueOf(in_force, i));
    if (answers[i]) {
      row = FitToWidth(row, kAnswerColumn - kNameColumn) + "? " + NumberToText(*answers[i]);
    }
    console.PrintAt(kFirstValueRow + i, kNameColumn, row);
  }
  const std::array<std::string, 2> guide = WeightsGuide();
  console.PrintAt(16, kNameColumn, guide[0]);
  console.PrintAt(17, kNameColumn, guide[1]);
  console.PrintAt(18, kNameColumn,
                  "Margin: from " + NumberToText(kLeastMarginPercent) + " to " +
                      NumberToText(kMostMarginPercent) +
                      " per cent. A horse is an overlay when a bet on it at");
  console.PrintAt(19, kNameColumn,
                  "the odds on offer expects to gain at least the margin over its stake.");
  console.PrintAt(21, kNameColumn, "Type a new value, or press Enter to keep the value in force.");
  if (!broken.empty()) {
    console.PrintAt(kBrokenRow, 1, broken.substr(0, Screen::kColumns));
    console.PrintAt(kBrokenRow + 1, 1,
                    "The built-in values are in force, and \"Y\" writes a good FACTORS.");
  }
}

std::optional<float> Judge(int index, const std::string& answer, float in_force) {
  return index == kMarginIndex ? MarginAnswer(answer, in_force) : WeightAnswer(answer, in_force);
}

// Asks the eight values in turn into `answers`; each refused answer is
// asked again at its place, on a screen drawn afresh.
void AskAll(Console& console, const FactorValues& in_force, const std::string& broken,
            Answers& answers) {
  answers = {};
  for (int i = 0; i < kValueCount; ++i) {
    for (;;) {
      Draw(console, in_force, broken, answers);
      const std::string answer =
          console.AskAt(kFirstValueRow + i, kAnswerColumn, "", AskForm::kQuestion);
      answers[i] = Judge(i, answer, ValueOf(in_force, i));
      if (answers[i]) break;
    }
  }
}

// Asks "Correct (Y/N)?" until it is answered "Y" or "N", on a screen drawn
// afresh each time, so that no refused answer stays.
bool AskCorrect(Console& console, const FactorValues& in_force, const std::string& broken,
                const Answers& answers) {
  for (;;) {
    Draw(console, in_force, broken, answers);
    const std::string answer =
        console.AskAt(kConfirmRow, kNameColumn, "Correct (Y/N)", AskForm::kQuestion);
    switch (ConfirmationOf(answer)) {
      case Confirmation::kWrite:
        return true;
      case Confirmation::kAskAllAgain:
        return false;
      case Confirmation::kAskAgain:
        break;
    }
  }
}

// The values of FACTORS. A broken FACTORS is what RAZAVU is there to mend:
// the built-in values stand in for it, and `broken` tells why.
FactorValues ValuesInForce(RaceFolder& folder, std::string* broken) {
  try {
    return ReadFactorsFile(folder);
  } catch (const ServiceError& error) {
    *broken = error.what();
  }
  return DefaultFactorValues();
}

}  // namespace

Ending RunRazavu(Services& services) {
  Console& console = services.console;
  StartUp(services);
  std::string broken;
  const FactorValues in_force = ValuesInForce(services.folder, &broken);
  // Before anything is asked, so that no typing is lost to a failed write.
  services.folder.CheckReplaceable(kFactorsFile);
  Answers answers;
  do {
    AskAll(console, in_force, broken, answers);
  } while (!AskCorrect(console, in_force, broken, answers));
  FactorValues taken = in_force;
  for (int i = 0; i < kValueCount; ++i) SetValue(taken, i, *answers[i]);
  WriteFactorsFile(services.folder, taken);
  return Ending::HandOver("PROGNOS");
}

}  // namespace furlex

/*
 * Builds the text of the forecast screen from a race's inputs and the factor values in force.
 * DrawForecast computes the forecast with ForecastRace and passes it to RankForecast, which pairs
 * each typed slot with its name, rating, forecast and offered odds and orders the rows by chance.
 * It then prints each line at a fixed screen row. HorseRow lays out a horse's columns from the
 * small formatters for chance, bar and odds. The row constants fix the layout; the left-out lines
 * must stay clear of the weights line.
 */
#include "prognos/forecast_screen.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"
#include "console/race_files.h"
#include "console/text_fit.h"
#include "forecast/odds_line.h"

namespace furlex {
namespace {

constexpr int kTitleRow = 1;
constexpr int kRaceRow = 2;
constexpr int kHeadRow = 4;
constexpr int kFirstHorseRow = 5;
constexpr int kNoteRow = 12;
constexpr int kFirstLeftOutRow = 15;
constexpr int kWeightsRow = 22;
constexpr int kMarketRow = 23;
constexpr int kOverlayKeyRow = 24;
// Seven rows, 15 to 21, so the left-out lines never reach the weights line.
constexpr std::size_t kMostLeftOutRows = kWeightsRow - kFirstLeftOutRow;

constexpr std::size_t kBarWidth = 20;
// 20 marks of 0.025 make 0.5, so a full bar and kFullBarChance agree; change them together.
constexpr float kChancePerBarMark = 0.025f;
constexpr float kFullBarChance = 0.5f;  // kBarWidth marks

// Pads on the left to right-align, so "5.0%" in 6 columns gives "  5.0%". A longer text keeps only
// its first width characters.
std::string FitRight(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(0, width);
  return std::string(width - text.size(), ' ') + text;
}

std::string Cut(const std::string& text) {
  return CutToWidth(text, Screen::kColumns);
}

// The value to two decimals, as a text ("0.5", "12.25", "3").
std::string TwoDecimals(float value) {
  // Scales by 100 before rounding, so 12.345 becomes 1235 and then 12.35. The tests expect no
  // trailing zeros ("0.5", "3").
  return NumberToText(RoundToWhole(value * 100.0f) / 100.0f);
}

void PrintCentred(Console& console, int row, const std::string& text) {
  // Columns count from 1, so an 18-character title gives (80 - 18) / 2 + 1 = 32. The max keeps a
  // text wider than the screen at column 1.
  const int column = (Screen::kColumns - static_cast<int>(text.size())) / 2 + 1;
  console.PrintAt(row, std::max(column, 1), text);
}

}  // namespace

std::vector<ForecastRow> RankForecast(const ForecastInputs& inputs, const RaceForecast& forecast) {
  std::vector<ForecastRow> rows;
  // inputs.slots, inputs.field.typed and forecast.typed are read by the same index i, so they must
  // be parallel and at least as long as slots.
  for (std::size_t i = 0; i < inputs.slots.size(); ++i) {
    const int slot = inputs.slots[i];
    ForecastRow row;
    row.slot = slot;
    // Slots count from 1, so slot - 1 indexes the result record's arrays.
    row.name = inputs.race.name[slot - 1];
    row.rating = inputs.race.rating[slot - 1];
    row.forecast = forecast.typed[i];
    row.offered_odds = inputs.field.typed[i].odds;
    rows.push_back(row);
  }
  // The slots come in order, so a stable sort keeps the lower slot first.
  std::stable_sort(rows.begin(), rows.end(), [](const ForecastRow& a, const ForecastRow& b) {
    return a.forecast.chance > b.forecast.chance;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only exact float equality with the row above counts as a tie. The next distinct chance takes
    // its position as rank, so chances 0.3, 0.3, 0.2 rank 1, 1, 3.
    const bool tied = i > 0 && rows[i].forecast.chance == rows[i - 1].forecast.chance;
    rows[i].rank = tied ? rows[i - 1].rank : static_cast<int>(i) + 1;
  }
  return rows;
}

std::string ChanceText(float chance) {
  // Counts tenths of a per cent, so 0.345 gives 345, shown as "34.5%", and 0.00051 gives 0.51,
  // rounded to 1, "0.1%". A zero, negative or NaN chance gives 0, which also keeps negatives out
  // of the division below.
  const int tenths = chance > 0 ? static_cast<int>(RoundToWhole(chance * 1000.0f)) : 0;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

std::string ChanceBar(float chance) {
  // 19 marks and ">" keep the bar at kBarWidth characters, the same width as the full bar at
  // exactly 0.5.
  if (chance > kFullBarChance) return std::string(kBarWidth - 1, '#') + ">";
  // The negated test sends NaN, like zero and below, to an empty bar.
  if (!(chance > 0)) return "";
  // Rounds to the nearest mark: 0.1 gives 4, 0.012 gives 0.48 and no mark, and 0.013 gives 0.52
  // and one mark.
  return std::string(static_cast<std::size_t>(RoundToWhole(chance / kChancePerBarMark)), '#');
}

std::string OfferedOddsText(float odds) {
  if (!(odds > 0)) return "";
  if (odds > 9999.0f) return "9999+";
  // Equal but for the rounding of a float.
  const auto near = [odds](double value) { return std::fabs(odds - value) <= 1e-5 * value; };
  // The usual steps are tried first, so 1.0 gives "EVEN" and 2.5 gives "5-2" before the whole and
  // half forms are tried.
  for (const OddsStep& step : UsualOddsSteps()) {
    if (near(static_cast<double>(step.to_win) / step.staked)) return step.Text();
  }
  const double whole = std::round(static_cast<double>(odds));
  // For example, 7.0 gives "7-1" and 22.0 gives "22-1".
  if (near(whole)) return std::to_string(static_cast<int>(whole)) + "-1";
  const double halves = std::round(static_cast<double>(odds) * 2);
  // Counts halves over 2, so 6.5 gives 13 and "13-2", and 5.5 gives "11-2".
  if (near(halves / 2)) return std::to_string(static_cast<int>(halves)) + "-2";
  // From 10 up the odds are rounded whole, so 12.4 gives "12-1".
  if (odds >= 10) return NumberToText(RoundToWhole(odds)) + "-1";
  // Below 10 two decimals stay, so 7/3 gives "2.33-1" and 0.45 gives "0.45-1".
  return TwoDecimals(odds) + "-1";
}

std::string HorseRow(const ForecastRow& row) {
  // A rating of 0 is taken as no rating.
  const std::string rating = row.rating != 0 ? NumberToText(row.rating) : "not rated";
  // Widths 4, 4, 18, 9, 6, 20, 5 and 6, each followed by a blank or the overlay mark, make exactly
  // 80 columns. The column heads in DrawForecast depend on these offsets.
  return FitToWidth(std::to_string(row.rank) + ".", 4) + " " +
         FitToWidth(std::to_string(row.slot), 4) + " " + FitToWidth(ShownName(row.name), 18) + " " +
         FitToWidth(rating, 9) + " " + FitRight(ChanceText(row.forecast.chance), 6) + " " +
         FitToWidth(ChanceBar(row.forecast.chance), kBarWidth) + " " +
         FitToWidth(QuoteOdds(row.forecast.fair_odds), 5) + " " +
         FitToWidth(OfferedOddsText(row.offered_odds), 6) + (row.forecast.overlay ? "*" : " ");
}

std::string OthersRow(int others, float chance) {
  const std::string who = others == 1 ? "the 1 other" : "the " + std::to_string(others) + " others";
  // Ten blanks, 18 and 11 put the chance at offset 39, as in HorseRow. The bar is not padded, so
  // this row can be shorter than 80.
  return std::string(10, ' ') + FitToWidth(who, 18) + std::string(11, ' ') +
         FitRight(ChanceText(chance), 6) + " " + ChanceBar(chance);
}

std::string WeightsLine(const FactorValues& values) {
  // "0.25" as ".25" and "-0.25" as "-.25", where the line needs the room.
  const auto short_text = [](float weight) {
    std::string text = TwoDecimals(weight);
    // Skips a leading minus, so "-0.06" becomes "-.06".
    const std::size_t zero = text[0] == '-' ? 1 : 0;
    // Comparing two characters leaves a bare "0" and numbers such as "10" as they are.
    if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    return text;
  };
  // The first of these that fits: two blanks between the pairs, then one,
  // then the same with the short numbers.
  static const struct {
    const char* gap;
    bool short_numbers;
  } kLayouts[] = {{"  ", false}, {" ", false}, {"  ", true}, {" ", true}};
  std::string line;
  // Each layout rebuilds the line from the start. When none fits, the last layout's line is kept
  // and Cut trims it to 80 columns.
  for (const auto& layout : kLayouts) {
    line.clear();
    for (int i = 0; i < kElementFactorCount; ++i) {
      const float weight = values.weights[i];
      if (i > 0) line += layout.gap;
      line += std::string(kFactorInfo[i].name) + " " +
              (layout.short_numbers ? short_text(weight) : TwoDecimals(weight));
    }
    if (line.size() <= Screen::kColumns) break;
  }
  return Cut(line);
}

std::string MarketLine(const FactorValues& values) {
  return Cut(std::string(InfoOf(Factor::kMarket).name) + " " +
             TwoDecimals(values.weight(Factor::kMarket)) +
             ": the weight of the market's chance, from the odds on offer");
}

std::string OverlayKey(const FactorValues& values) {
  return Cut("* overlay: a bet at the odds on offer expects to gain " +
             TwoDecimals(values.margin_percent) + "% or more (" + kMarginName + ")");
}

void DrawForecast(Console& console, const ForecastInputs& inputs, const FactorValues& values) {
  const ResultRecord& race = inputs.race;
  PrintCentred(console, kTitleRow, "FURLEX PREDICTIONS");
  const RaceHeader shown = ShownHeader(race.header);
  console.PrintAt(kRaceRow, 1,
                  FitToWidth(shown.date, 12) + FitToWidth(shown.track_race_class, 38) +
                      "Distance: " + race.race_distance_text.substr(0, 8) + " furlongs");
  const RaceForecast forecast = ForecastRace(inputs.field, values);
  const std::vector<ForecastRow> rows = RankForecast(inputs, forecast);
  // With no rows, the message takes the first horse row and no column heads are printed.
  if (rows.empty()) {
    console.PrintAt(kFirstHorseRow, 1, "No horse of your own is in this race.");
  } else {
    // The head widths 5, 5, 19, 10, 6, 22 and 6 line up with HorseRow's column offsets.
    console.PrintAt(kHeadRow, 1,
                    FitToWidth("Rank", 5) + FitToWidth("Slot", 5) + FitToWidth("Horse", 19) +
                        FitToWidth("Rating", 10) + FitRight("Win %", 6) +
                        std::string(kBarWidth + 2, ' ') + FitToWidth("Fair", 6) + "Offered");
  }
  int row = kFirstHorseRow;
  // Prints one row per horse, and row ends on the line after the last horse, where the others row
  // goes.
  for (const ForecastRow& horse : rows) console.PrintAt(row++, 1, HorseRow(horse));
  if (!rows.empty() && forecast.others > 0) {
    console.PrintAt(row, 1, OthersRow(forecast.others, forecast.others_chance));
  }
  // A runner count of 0 means the runners are not known.
  if (!rows.empty() && inputs.field.runners == 0) {
    console.PrintAt(kNoteRow, 1,
                    "Runners in the race not known: the chances are among your horses only.");
    console.PrintAt(kNoteRow + 1, 1, "DARAVIVA asks how many run (utility menu, choice 2).");
  }
  row = kFirstLeftOutRow;
  // Files beyond the seventh are not shown.
  for (std::size_t i = 0; i < inputs.left_out.size() && i < kMostLeftOutRows; ++i) {
    const LeftOutFile& file = inputs.left_out[i];
    console.PrintAt(row++, 1, Cut(file.file + " left out: " + file.why));
  }
  console.PrintAt(kWeightsRow, 1, WeightsLine(values));
  console.PrintAt(kMarketRow, 1, MarketLine(values));
  console.PrintAt(kOverlayKeyRow, 1, OverlayKey(values));
}

}  // namespace furlex

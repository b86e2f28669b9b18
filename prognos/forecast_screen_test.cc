/*
 * Table-driven checks of the forecast screen's formatters, each giving an input and the exact text
 * expected. RankForecast's order and shared ranks are checked on four hand-made horses.
 */
#include "prognos/forecast_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace furlex {
namespace {

TEST(ForecastScreen, ChanceInPerCentToOneDecimal) {
  static const struct {
    float chance;
    const char* text;
  } kCases[] = {
      {0.0f, "0.0%"},    {0.0004f, "0.0%"},   {0.00051f, "0.1%"}, {0.1111f, "11.1%"},
      {0.345f, "34.5%"}, {0.9999f, "100.0%"}, {1.0f, "100.0%"},   {0.05f, "5.0%"},
  };
  // The chance is streamed on failure to name the case. 0.9999 gives 999.9 tenths, rounded to
  // 1000, "100.0%".
  for (const auto& c : kCases) EXPECT_EQ(ChanceText(c.chance), c.text) << c.chance;
}

TEST(ForecastScreen, ABarMarkForEach2Point5PerCentUpToHalf) {
  static const struct {
    float chance;
    std::string bar;
  } kCases[] = {
      {0.0f, ""},
      {0.012f, ""},
      {0.013f, "#"},
      {0.1f, "####"},
      {0.26f, std::string(10, '#')},
      {0.5f, std::string(20, '#')},
      {0.5001f, std::string(19, '#') + ">"},
      {1.0f, std::string(19, '#') + ">"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ChanceBar(c.chance), c.bar) << c.chance;
}

TEST(ForecastScreen, OddsOnOfferAsAHandicapperWritesThem) {
  static const struct {
    float odds;
    const char* text;
  } kCases[] = {
      {0.0f, ""},           {-2.0f, ""},         {2.5f, "5-2"},       {1.0f, "EVEN"},
      {1.0f / 9, "1-9"},    {0.4f, "2-5"},       {1.2f, "6-5"},       {6.5f, "13-2"},
      {7.0f / 3, "2.33-1"}, {7.0f, "7-1"},       {0.45f, "0.45-1"},   {2.37f, "2.37-1"},
      {12.4f, "12-1"},      {999.0f, "999-1"},   {9999.0f, "9999-1"}, {5.5f, "11-2"},
      {22.0f, "22-1"},      {10000.0f, "9999+"}, {1e30f, "9999+"},
  };
  for (const auto& c : kCases) EXPECT_EQ(OfferedOddsText(c.odds), c.text) << c.odds;
}

// The cases reach each layout in turn. The tenths fit with two blanks and the quarters need one
// (79 columns). The negatives need the short numbers, and -9.99 has no zero to drop, so that line
// is cut.
TEST(ForecastScreen, TheWeightsInOneLineOfTheScreen) {
  FactorValues tenths;
  tenths.weights = {0.5f, 0.1f, 0.4f, 0.2f, 0.2f, 0.3f, 0.3f};
  FactorValues quarters;
  quarters.weights = {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
  FactorValues odd;
  // 9.99999 rounds to 10.00 and shows "10", 1e-7 shows "0", and 0.123457 shows "0.12".
  odd.weights = {0.123457f, 9.99999f, 0.0f, 1e-7f, 7.0f, 0.3f, 4.045f};
  FactorValues negative;
  negative.weights = {0.051f, 0.081f, 0.173f, -0.063f, -0.037f, 0.264f, 0.367f};
  FactorValues longest;
  longest.weights = {-9.99f, -9.99f, -9.99f, -9.99f, -9.99f, -9.99f, -9.99f};
  const struct {
    FactorValues values;
    const char* line;
  } cases[] = {
      {tenths, "RATING 0.5  STRETCH 0.1  SPEED 0.4  CLASS 0.2  MONEY 0.2  JOCKEY 0.3  LAST 0.3"},
      // Too long with two blanks between the pairs: one.
      {quarters, "RATING 0.25 STRETCH 0.25 SPEED 0.25 CLASS 0.25 MONEY 0.25 JOCKEY 0.25 LAST 0.25"},
      {odd, "RATING 0.12  STRETCH 10  SPEED 0  CLASS 0  MONEY 7  JOCKEY 0.3  LAST 4.05"},
      // Too long even so: without the 0 before the point.
      {negative,
       "RATING .05  STRETCH .08  SPEED .17  CLASS -.06  MONEY -.04  JOCKEY .26  LAST .37"},
      // Too long in every layout: cut at the 80th column.
      {longest, "RATING -9.99 STRETCH -9.99 SPEED -9.99 CLASS -9.99 MONEY -9.99 JOCKEY -9.99 LAST"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WeightsLine(c.values), c.line);
    // Every case, cut or not, must stay within 80 columns.
    EXPECT_LE(WeightsLine(c.values).size(), 80u);
  }
}

TEST(ForecastScreen, TheOthersRowSaysHowManyAndTheirChance) {
  // 0.2345 makes 9.38 marks, shown as nine, and 0.05 makes two.
  EXPECT_EQ(OthersRow(7, 0.2345f), "          the 7 others                  23.5% #########");
  EXPECT_EQ(OthersRow(1, 0.05f), "          the 1 other                    5.0% ##");
}

TEST(ForecastScreen, TheMarketWeightOnALineOfItsOwn) {
  FactorValues values;
  values.weights[static_cast<int>(Factor::kMarket)] = 1.071f;
  EXPECT_EQ(MarketLine(values),
            "MARKET 1.07: the weight of the market's chance, from the odds on offer");
}

TEST(ForecastScreen, TheOverlayKeyNamesTheMargin) {
  FactorValues values;
  values.margin_percent = 20;
  EXPECT_EQ(OverlayKey(values),
            "* overlay: a bet at the odds on offer expects to gain 20% or more (MARGIN)");
  // Rounded to two decimals, 12.345 shows as "12.35".
  values.margin_percent = 12.345f;
  EXPECT_EQ(OverlayKey(values),
            "* overlay: a bet at the odds on offer expects to gain 12.35% or more (MARGIN)");
}

TEST(ForecastScreen, AHorseRowFillsTheEightyColumns) {
  ForecastRow row;
  row.rank = 10;
  row.slot = 8;
  row.name = "RIVER OF SALT AND SAND";
  row.rating = 1.5468594f;
  row.forecast.chance = 0.2345f;
  row.forecast.fair_odds = 3.1f;
  row.forecast.overlay = true;
  row.offered_odds = 6.5f;
  // The name is cut to 18 columns and the rating fills its 9 exactly. Fair odds 3.1 show "3-1",
  // offered 6.5 shows "13-2", and the overlay "*" takes the 80th column.
  EXPECT_EQ(HorseRow(row),
            "10.  8    RIVER OF SALT AND  1.5468594  23.5% #########            3-1   13-2  *");
  row.rank = 1;
  row.forecast.overlay = false;
  // No odds on offer leave both the offered column and the mark blank.
  row.offered_odds = 0;
  EXPECT_EQ(HorseRow(row),
            "1.   8    RIVER OF SALT AND  1.5468594  23.5% #########            3-1          ");
}

TEST(ForecastScreen, BestChanceFirstAndEqualChancesShareARank) {
  ForecastInputs inputs;
  inputs.slots = {6, 8, 9, 10};
  inputs.field.typed.resize(4);
  // Index 2 is slot 9, so after sorting these odds must follow slot 9 to the last row.
  inputs.field.typed[2].odds = 4;
  for (int slot : inputs.slots) inputs.race.name[slot - 1] = "HORSE " + std::to_string(slot);
  RaceForecast forecast;
  forecast.typed.resize(4);
  // Slots 8 and 10 share 0.3, so both rank 1, in slot order. Slots 6 and 9 share 0.2 and rank 3,
  // not 2.
  const float chances[] = {0.2f, 0.3f, 0.2f, 0.3f};
  for (int i = 0; i < 4; ++i) forecast.typed[i].chance = chances[i];
  const std::vector<ForecastRow> rows = RankForecast(inputs, forecast);
  ASSERT_EQ(rows.size(), 4u);
  static const struct {
    int rank;
    int slot;
  } kOrder[] = {{1, 8}, {1, 10}, {3, 6}, {3, 9}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].rank, kOrder[i].rank) << i;
    EXPECT_EQ(rows[i].slot, kOrder[i].slot) << i;
    EXPECT_EQ(rows[i].name, "HORSE " + std::to_string(kOrder[i].slot));
  }
  EXPECT_EQ(rows[3].offered_odds, 4.0f);
  EXPECT_EQ(rows[0].offered_odds, 0.0f);
}

}  // namespace
}  // namespace furlex

/*
 * Checks the factor table, that the built-in values lie within the user ranges, and the exact text
 * of FACTORS. It also checks that decoding gives back what was encoded, byte for byte, and the
 * message for each kind of broken file. ItemsOf turns a text into the items DecodeFactors takes.
 */
#include "forecast/factors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/line_format.h"
#include "console/service_error.h"
#include "testing/items_of.h"

namespace furlex {
namespace {

// Returns the ServiceError's text, or "no error" when decoding succeeds, so cases compare messages
// as strings; other exception types escape and fail the test.
std::string DecodeError(const std::string& text) {
  try {
    DecodeFactors(ItemsOf(text));
  } catch (const ServiceError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Factors, NamesAreDistinctCapitalsAndDirectionsAsTheChartsGiveThem) {
  // Seeding the set with the margin's name means a clash between it and a factor name drops the
  // count below nine.
  std::set<std::string> names = {kMarginName};
  for (const FactorInfo& info : kFactorInfo) names.insert(info.name);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kFactorCount + 1));
  EXPECT_TRUE(InfoOf(Factor::kRating).lower_is_better);
  EXPECT_FALSE(InfoOf(Factor::kStretch).lower_is_better);
  EXPECT_FALSE(InfoOf(Factor::kSpeed).lower_is_better);
  EXPECT_FALSE(InfoOf(Factor::kClass).lower_is_better);
  EXPECT_FALSE(InfoOf(Factor::kMoney).lower_is_better);
  EXPECT_TRUE(InfoOf(Factor::kJockey).lower_is_better);
  EXPECT_TRUE(InfoOf(Factor::kLastFinish).lower_is_better);
}

TEST(Factors, DefaultsLieWithinWhatAUserMayGive) {
  const FactorValues values = DefaultFactorValues();
  for (float weight : values.weights) {
    EXPECT_GE(weight, kLeastWeight);
    EXPECT_LE(weight, kMostWeight);
  }
  EXPECT_GE(values.margin_percent, kLeastMarginPercent);
  EXPECT_LE(values.margin_percent, kMostMarginPercent);
}

TEST(FactorsFile, OneNameAndValuePerLine) {
  FactorValues values;
  values.weights = {1.5f, 0.0f, 0.25f, 3.0f, 0.125f, 10.0f, 2.0f, 1.07f};
  values.margin_percent = 12.5f;
  // Whole numbers print with no decimal point, and each value needs only a few digits.
  EXPECT_EQ(EncodeFactors(values),
            "\"RATING\",1.5\r\n\"STRETCH\",0\r\n\"SPEED\",0.25\r\n\"CLASS\",3\r\n"
            "\"MONEY\",0.125\r\n\"JOCKEY\",10\r\n\"LAST\",2\r\n\"MARKET\",1.07\r\n"
            "\"MARGIN\",12.5\r\n");
}

TEST(FactorsFile, ReadAndWrittenBackUnchanged) {
  FactorValues odd;
  odd.weights = {0.123457f, 9.99999f, 0.0f, 1e-7f, -7.0f, -0.045f, 4.04f, -0.5f};
  odd.margin_percent = 99.5f;
  FactorValues top;
  top.weights = {kMostWeight, kMostWeight, kMostWeight, kMostWeight,
                 kMostWeight, kMostWeight, kMostWeight, kMostWeight};
  top.margin_percent = kMostMarginPercent;
  // The built-ins, values needing many digits, negatives, 1e-7, every upper end and all zeros must
  // each decode to equal floats and encode again to the same text.
  for (const FactorValues& values : {DefaultFactorValues(), odd, top, FactorValues{}}) {
    const std::string text = EncodeFactors(values);
    const FactorValues read = DecodeFactors(ItemsOf(text));
    EXPECT_EQ(read, values) << text;
    EXPECT_EQ(EncodeFactors(read), text);
  }
}

TEST(FactorsFile, FoundByNameInAnyOrderOnAnyLines) {
  const FactorValues values =
      DecodeFactors(ItemsOf("\"MARGIN\",5,\"LAST\",6\r\n\"JOCKEY\",5\n\"MONEY\",4,\"CLASS\",3\r\n"
                            "\"SPEED\",2\r\n\"MARKET\",1.5\r\n\"STRETCH\",1\r\n\"RATING\",0.5"));
  const std::array<float, kFactorCount> weights = {0.5f, 1, 2, 3, 4, 5, 6, 1.5f};
  EXPECT_EQ(values.weights, weights);
  EXPECT_EQ(values.margin_percent, 5.0f);
}

TEST(FactorsFile, AFileWithoutMarketTakesItsBuiltInValue) {
  const FactorValues values =
      DecodeFactors(ItemsOf("\"RATING\",0.5,\"STRETCH\",1,\"SPEED\",2,\"CLASS\",3,\"MONEY\",4,"
                            "\"JOCKEY\",5,\"LAST\",6,\"MARGIN\",5\r\n"));
  const std::array<float, kFactorCount> weights = {
      0.5f, 1, 2, 3, 4, 5, 6, DefaultFactorValues().weight(Factor::kMarket)};
  EXPECT_EQ(values.weights, weights);
}

TEST(FactorsFile, BrokenFileIsReportedNamingIt) {
  const std::string good = EncodeFactors(DefaultFactorValues());
  // The empty file reports RATING, the first name in table order. The second lacks SPEED and
  // MARKET but names SPEED, because MARKET is filled in. Appending to a good file tests an unknown
  // name and a repeated name after a full set. Two commas make an empty value, which is not a
  // number. 1e39 reads as a number but fails the range.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "cannot read FACTORS: no value for RATING"},
      {"\"RATING\",1\r\n\"STRETCH\",1\r\n\"CLASS\",1\r\n\"MONEY\",1\r\n\"JOCKEY\",1\r\n"
       "\"LAST\",1\r\n\"MARGIN\",1\r\n",
       "cannot read FACTORS: no value for SPEED"},
      {good + "\"PACE\",1\r\n", "cannot read FACTORS: unknown name \"PACE\""},
      {"\"rating\",1\r\n", "cannot read FACTORS: unknown name \"rating\""},
      {good + "\"SPEED\",1\r\n", "cannot read FACTORS: SPEED given twice"},
      {"\"SPEED\",fast\r\n", "cannot read FACTORS: SPEED is not a number"},
      {"\"SPEED\",,\"CLASS\",1\r\n", "cannot read FACTORS: SPEED is not a number"},
      {"\"SPEED\",1.5x\r\n", "cannot read FACTORS: SPEED is not a number"},
      {"\"SPEED\",-10.5\r\n", "cannot read FACTORS: SPEED -10.5 is outside -10 to 10"},
      {"\"SPEED\",10.5\r\n", "cannot read FACTORS: SPEED 10.5 is outside -10 to 10"},
      {"\"MARGIN\",101\r\n", "cannot read FACTORS: MARGIN 101 is outside 0 to 100"},
      {"\"MARGIN\",-1\r\n", "cannot read FACTORS: MARGIN -1 is outside 0 to 100"},
      {"\"SPEED\",1e39\r\n", "cannot read FACTORS: SPEED 1e39 is outside -10 to 10"},
      {"\"RATING\",1\r\n\"SPEED\"", "cannot read FACTORS: it ends after the name SPEED"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeError(c.text), c.message) << c.text;
}

TEST(FactorsFile, RangeEndsAreAccepted) {
  std::string text;
  // All weights at -10 and the margin at 100 test the inclusive ends; the last check does the same
  // for a margin of 0.
  for (const FactorInfo& info : kFactorInfo) text += "\"" + std::string(info.name) + "\",-10\r\n";
  text += "\"MARGIN\",100\r\n";
  const FactorValues values = DecodeFactors(ItemsOf(text));
  for (float weight : values.weights) EXPECT_EQ(weight, kLeastWeight);
  EXPECT_EQ(values.margin_percent, kMostMarginPercent);
  EXPECT_EQ(DecodeFactors(ItemsOf(EncodeFactors(FactorValues{}))).margin_percent, 0.0f);
}

}  // namespace
}  // namespace furlex

/*
 * Checks the step list and the quoting of odds. The steps must rise strictly and read as
 * handicappers write them, exact step values must quote themselves, values just either side of a
 * geometric-mean boundary must go to the shorter and the longer step, and values off either end
 * must be held to the end steps.
 */
#include "forecast/odds_line.h"

#include <gtest/gtest.h>

#include <cmath>

namespace furlex {
namespace {

TEST(OddsLine, StepsRunShortestFirstAndReadAsQuoted) {
  const std::vector<OddsStep>& steps = UsualOddsSteps();
  for (std::size_t i = 1; i < steps.size(); ++i) {
    // The search stops at the first boundary the odds fall below, so a step out of order would
    // hide its neighbours.
    EXPECT_LT(steps[i - 1].Value(), steps[i].Value()) << steps[i].Text();
  }
  EXPECT_EQ(steps.front().Text(), "1-9");
  EXPECT_EQ(steps.back().Text(), "999-1");
}

TEST(OddsLine, ExactStepsQuoteThemselves) {
  const struct {
    float odds;
    const char* text;
  } cases[] = {
      {1.0f / 9.0f, "1-9"}, {0.2f, "1-5"},   {0.5f, "1-2"},   {0.8f, "4-5"},   {1.0f, "EVEN"},
      {1.2f, "6-5"},        {1.8f, "9-5"},   {2.0f, "2-1"},   {2.5f, "5-2"},   {3.5f, "7-2"},
      {4.5f, "9-2"},        {12.0f, "12-1"}, {20.0f, "20-1"}, {99.0f, "99-1"}, {999.0f, "999-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteOdds(c.odds), c.text) << c.odds;
}

TEST(OddsLine, NearestByRatioEitherSideOfTheBoundary) {
  // Between two neighbouring steps the boundary is their geometric mean.
  const struct {
    const char* shorter;
    const char* longer;
    double boundary;
  } cases[] = {
      {"5-2", "3-1", std::sqrt(2.5 * 3.0)},    {"EVEN", "6-5", std::sqrt(1.2)},
      {"4-5", "EVEN", std::sqrt(0.8)},         {"9-5", "2-1", std::sqrt(1.8 * 2.0)},
      {"5-1", "6-1", std::sqrt(30.0)},         {"20-1", "25-1", std::sqrt(500.0)},
      {"500-1", "999-1", std::sqrt(499500.0)},
  };
  for (const auto& c : cases) {
    // A relative nudge of 1e-5 is far wider than float rounding, so each value lands clearly on
    // its side of the boundary.
    const float below = static_cast<float>(c.boundary * (1 - 1e-5));
    const float above = static_cast<float>(c.boundary * (1 + 1e-5));
    EXPECT_EQ(QuoteOdds(below), c.shorter) << below;
    EXPECT_EQ(QuoteOdds(above), c.longer) << above;
  }
  // Not the nearest by difference: 2.7 is 0.2 from 5-2 and 0.3 from 3-1,
  // but 2.75 lies beyond their geometric mean 2.7386.
  EXPECT_EQ(QuoteOdds(2.7f), "5-2");
  EXPECT_EQ(QuoteOdds(2.75f), "3-1");
}

TEST(OddsLine, BeyondTheEndsTheEndSteps) {
  EXPECT_EQ(QuoteOdds(0.01f), "1-9");
  // Zero is not above the shortest step, so it is quoted 1-9 rather than refused.
  EXPECT_EQ(QuoteOdds(0.0f), "1-9");
  EXPECT_EQ(QuoteOdds(5000.0f), "999-1");
  // Infinity is never below any boundary and ends on the last step.
  EXPECT_EQ(QuoteOdds(INFINITY), "999-1");
}

}  // namespace
}  // namespace furlex

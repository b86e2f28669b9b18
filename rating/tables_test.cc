/*
 * Checks the rating tables against fixed cases: the loaded track table, the distance categories
 * and how they pick a variant from the AP row, the par and distance-adjustment lookups with their
 * fallbacks, post positions and the running penalty. Expected floats are compared exactly with
 * EXPECT_EQ, so each case relies on the code returning the very constant of its table, not a value
 * worked out from it.
 */
#include "rating/tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/number_text.h"

namespace furlex {
namespace {

// Rows from the start, middle and end are sampled, so a slip in copying the flat table into rows
// would shift a whole row and fail.
TEST(TrackTable, RowsAndAbbreviationsInTrackOrder) {
  const TrackVariantTable table = LoadTrackTable();
  static const struct {
    int track;
    const char* abbreviation;
    std::array<float, kDistanceCategories> variants;
  } kCases[] = {
      {1, "AKS", {0.006f, 0.004f, 0.0f, 0.0f, 0.056f, 0.024f, 0.022f, 0.04f, 0.0f}},
      {4, "AP", {0.016f, 0.016f, 0.014f, 0.008f, 0.002f, 0.0f, 0.036f, 0.038f, 0.026f}},
      {14, "CW", {0.03f, 0.0f, 0.046f, 0.05f, 0.068f, 0.088f, 0.098f, 0.0f, 0.098f}},
      {29, "HOL", {0.008f, 0.008f, 0.004f, 0.002f, 0.012f, 0.002f, 0.012f, 0.0f, 0.002f}},
      {41, "PLA", {0.036f, 0.034f, 0.042f, 0.0f, 0.046f, 0.05f, 0.038f, 0.0f, 0.096f}},
      {54, "WO", {0.02f, 0.016f, 0.01f, 0.022f, 0.0f, 0.034f, 0.032f, 0.036f, 0.032f}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.track);
    // Tracks are numbered from 1 and rows from 0, so track 4 (AP) is row 3.
    EXPECT_EQ(table.abbreviations[c.track - 1], c.abbreviation);
    EXPECT_EQ(table.variants[c.track - 1], c.variants);
  }
  // Distinct, non-empty abbreviations mean the key search of TrackVariantFor can meet its key in
  // one row only.
  const std::set<std::string> distinct(table.abbreviations.begin(), table.abbreviations.end());
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kTracks));
  EXPECT_EQ(distinct.count(""), 0u);
  // Every variant is 0 or a whole multiple of 0.002, at most 0.098.
  for (const auto& row : table.variants) {
    for (float variant : row) {
      EXPECT_GE(variant, 0.0f);
      EXPECT_LE(variant, 0.098f);
      // Float division seldom lands on a whole number, so steps is checked within 1e-3 of its
      // rounding; 0.098 / 0.002, for example, gives about 49.
      const float steps = variant / 0.002f;
      EXPECT_NEAR(steps, RoundToWhole(steps), 1e-3f) << variant;
    }
  }
}

// Listed distances map to their category, and any other distance up to 9.5 is rounded: 5.75 and
// 6.25 give 6, and 8.04 and 8.4 give 8. 9.6 and 9.99 fall under the above-9.5 rule and give 9, not
// 10.
TEST(TrackTable, DistanceCategories) {
  static const struct {
    float distance;
    int category;
  } kCases[] = {
      {1.0f, 1},  {4.5f, 1}, {5.5f, 1},  {5.75f, 6}, {6.0f, 2},  {6.25f, 6},  {6.5f, 3},
      {6.75f, 7}, {7.0f, 4}, {7.25f, 7}, {7.5f, 4},  {7.75f, 8}, {8.0f, 5},   {8.04f, 8},
      {8.25f, 8}, {8.4f, 8}, {8.5f, 6},  {8.75f, 9}, {9.0f, 7},  {9.25f, 9},  {9.4f, 9},
      {9.5f, 8},  {9.6f, 9}, {9.75f, 9}, {9.99f, 9}, {10.0f, 9}, {10.25f, 9}, {14.0f, 9},
  };
  for (const auto& c : kCases) EXPECT_EQ(DistanceCategory(c.distance), c.category) << c.distance;
}

// The category picks a column of row 3 whatever the distance: 6.75 rounds to category 7, column 6,
// giving 0.036, and 8.04 rounds to category 8, giving 0.038.
TEST(TrackTable, VariantAlwaysFromTheApRow) {
  const TrackVariantTable table = LoadTrackTable();
  static const struct {
    float distance;
    float variant;
  } kCases[] = {
      {4.5f, 0.016f}, {6.0f, 0.016f},  {6.5f, 0.014f},  {7.0f, 0.008f},  {7.5f, 0.008f},
      {8.0f, 0.002f}, {8.5f, 0.0f},    {9.0f, 0.036f},  {6.75f, 0.036f}, {8.04f, 0.038f},
      {9.5f, 0.038f}, {9.75f, 0.026f}, {10.0f, 0.026f}, {14.0f, 0.026f},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(TrackVariantFor(table, c.distance), c.variant) << c.distance;
}

TEST(TrackTable, TrackKeyIsTheFirstExactMatch) {
  TrackVariantTable table = LoadTrackTable();
  // 7 furlongs is category 4, so column 3 is the cell read.
  table.variants[3][3] = 0.5f;  // AP, 7 furlongs
  table.variants[19][3] = 0.7f;
  table.abbreviations[19] = "AP";  // a later duplicate is never reached
  EXPECT_EQ(TrackVariantFor(table, 7.0f), 0.5f);

  // With row 3 no longer matching, the first exact match is row 19, whose planted 0.7 is returned.
  table.abbreviations[3] = "ap";  // letter case counts
  EXPECT_EQ(TrackVariantFor(table, 7.0f), 0.7f);

  table.abbreviations[19] = "FP";  // no row at all: no correction, and the search ends
  EXPECT_EQ(TrackVariantFor(table, 7.0f), 0.0f);
}

TEST(TrackTable, ParTimes) {
  static const struct {
    float distance;
    float par;
  } kCases[] = {
      {5.5f, 1.042f},
      {6.0f, 1.092f},
      {6.5f, 1.114f},
      {7.0f, 1.26f},
      {7.5f, 1.282f},
      {8.0f, 1.376f},
      {8.04f, 1.414f},
      {8.5f, 1.408f},
      {9.0f, 1.484f},
      {9.5f, 1.536f},
      {10.0f, 2.03f},
      {10.5f, 2.097f},
      {11.0f, 2.164f},
      {11.5f, 2.229f},
      {12.0f, 2.294f},
      {12.5f, 2.363f},
      {13.0f, 2.432f},
      // Distances the table lacks take the par of 8 furlongs.
      {1.0f, 1.376f},
      {5.0f, 1.376f},
      {8.25f, 1.376f},
      {8.4f, 1.376f},
      {12.75f, 1.376f},
  };
  for (const auto& c : kCases) EXPECT_EQ(ParFor(c.distance), c.par) << c.distance;
  // Text typed with a trailing zero must convert to the same float as the key, or the exact match
  // would miss and the fallback par would come back.
  EXPECT_EQ(ParFor(TextToNumber("8.50")), 1.408f);
  EXPECT_EQ(ParFor(TextToNumber("8.04")), 1.414f);
}

// The adjustment table has no 8-furlong row, although the par table has one, so 8.0 gives 0 here.
TEST(TrackTable, DistanceAdjustmentsOfAllThreeRaces) {
  static const struct {
    float distance;
    float adjustment;
  } kCases[] = {
      {5.5f, 0.334f},
      {6.0f, 0.284f},
      {6.5f, 0.262f},
      {7.0f, 0.116f},
      {7.5f, 0.094f},
      {8.04f, -0.038f},
      {8.5f, -0.073f},
      {9.0f, -0.108f},
      {9.5f, -0.16f},
      {10.0f, -0.654f},
      {10.5f, -0.721f},
      {11.0f, -0.788f},
      {11.5f, -0.853f},
      {12.0f, -0.918f},
      {12.5f, -0.987f},
      {13.0f, -1.056f},
      // Any other distance, 8 furlongs among them.
      {1.0f, 0.0f},
      {4.5f, 0.0f},
      {8.0f, 0.0f},
      {8.25f, 0.0f},
      {8.4f, 0.0f},
      {9.25f, 0.0f},
      {9.75f, 0.0f},
      {13.5f, 0.0f},
      {14.0f, 0.0f},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LastRaceAdjustment(c.distance), c.adjustment) << c.distance;
    EXPECT_EQ(EarlierRaceAdjustment(c.distance), c.adjustment) << c.distance;
  }
  EXPECT_EQ(LastRaceAdjustment(TextToNumber("8.50")), -0.073f);
  EXPECT_EQ(EarlierRaceAdjustment(TextToNumber("8.04")), -0.038f);
}

// Positions below 1 take the post-1 value and positions above 10 the post-10 value; only the whole
// positions 1 to 10 index the table.
TEST(TrackTable, PostPositions) {
  static const struct {
    float post;
    float adjustment;
  } kCases[] = {
      {0.5f, -0.0005f},
      {1.0f, -0.0005f},
      {2.0f, -0.001f},
      {3.0f, -0.0015f},
      {4.0f, -0.002f},
      {5.0f, -0.0025f},
      {6.0f, -0.003f},
      {7.0f, -0.0035f},
      {8.0f, -0.004f},
      {9.0f, -0.0045f},
      {10.0f, -0.005f},
      {10.5f, -0.005f},
      {12.0f, -0.005f},
      // Between whole posts the position itself is added to the figure.
      {2.5f, 2.5f},
      {9.9f, 9.9f},
      {1.25f, 1.25f},
  };
  for (const auto& c : kCases) EXPECT_EQ(PostAdjustment(c.post), c.adjustment) << c.post;
}

// The four calls are summed and rounded, halves away from zero. Sums up to 16 index the table, and
// from 17 on the top constant applies: 6.5 + 4 + 3 + 3 = 16.5 rounds to 17.
TEST(TrackTable, RunningPenalty) {
  static const struct {
    float finish, stretch, second_call, third_call;
    float penalty;
  } kCases[] = {
      {0, 0, 0, 0, 0.0f},        {1, 0, 0, 0, 0.0005f},
      {1, 1, 0, 0, 0.001f},      {1, 1, 1, 0, 0.0015f},
      {2, 1, 1, 1, 0.0025f},     {4, 6, 3, 3, 0.008f},      // n = 16, the last step
      {4, 6, 3, 4, 0.0085f},                                // n = 17
      {50, 50, 50, 50, 0.0085f}, {2.5f, 4, 2, 3, 0.006f},   // 11.5: halves go up, to 12
      {0.5f, 0, 0, 0, 0.0005f},  {1.25f, 1, 0, 0, 0.001f},  // 2.25 rounds down to 2
      {6.5f, 4, 3, 3, 0.0085f},                             // 16.5 rounds to 17
      {-3, 0, 0, 0, 0.0f},  // cannot be entered; no penalty, no stray read
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RunningPenaltyFor(c.finish, c.stretch, c.second_call, c.third_call), c.penalty)
        << c.finish << " " << c.stretch << " " << c.second_call << " " << c.third_call;
  }
  // Each step is the float of its own decimal, not a product worked in float.
  static const float kSteps[] = {0.0f,   0.0005f, 0.001f, 0.0015f, 0.002f, 0.0025f,
                                 0.003f, 0.0035f, 0.004f, 0.0045f, 0.005f, 0.0055f,
                                 0.006f, 0.0065f, 0.007f, 0.0075f, 0.008f};
  // Passing each n through the finish alone reads every table entry once, against its own decimal
  // constant.
  for (int n = 0; n <= 16; ++n) {
    EXPECT_EQ(RunningPenaltyFor(static_cast<float>(n), 0, 0, 0), kSteps[n]) << n;
  }
}

}  // namespace
}  // namespace furlex

#include "rating/tables.h"

#include <cstddef>

#include "console/number_text.h"

namespace furlex {
namespace {

// The variants as the program carries them: track 1 to 54, within a track
// distance category 1 to 9.
constexpr float kVariants[kTracks * kDistanceCategories] = {
    0.006f, 0.004f, 0.0f,   0.0f,   0.056f, 0.024f, 0.022f, 0.04f,  0.0f,    // 1 AKS
    0.012f, 0.006f, 0.014f, 0.008f, 0.012f, 0.0f,   0.018f, 0.002f, 0.012f,  // 2 AQU
    0.0f,   0.024f, 0.0f,   0.0f,   0.0f,   0.042f, 0.05f,  0.0f,   0.0f,    // 3 AQUI
    0.016f, 0.016f, 0.014f, 0.008f, 0.002f, 0.0f,   0.036f, 0.038f, 0.026f,  // 4 AP
    0.024f, 0.014f, 0.0f,   0.008f, 0.0f,   0.022f, 0.024f, 0.02f,  0.038f,  // 5 ATL
    0.01f,  0.01f,  0.0f,   0.0f,   0.018f, 0.01f,  0.012f, 0.024f, 0.024f,  // 6 BM
    0.016f, 0.014f, 0.016f, 0.008f, 0.016f, 0.016f, 0.002f, 0.028f, 0.018f,  // 7 BEL
    0.026f, 0.022f, 0.0f,   0.0f,   0.042f, 0.032f, 0.038f, 0.0f,   0.056f,  // 8 BEU
    0.024f, 0.01f,  0.0f,   0.014f, 0.07f,  0.024f, 0.038f, 0.052f, 0.066f,  // 9 BOW
    0.046f, 0.036f, 0.046f, 0.036f, 0.058f, 0.056f, 0.068f, 0.0f,   0.09f,   // 10 CRC
    0.006f, 0.008f, 0.0f,   0.04f,  0.026f, 0.022f, 0.03f,  0.044f, 0.04f,   // 11 CAL
    0.0f,   0.048f, 0.042f, 0.044f, 0.0f,   0.052f, 0.05f,  0.072f, 0.076f,  // 12 CT
    0.032f, 0.022f, 0.024f, 0.018f, 0.018f, 0.028f, 0.032f, 0.0f,   0.014f,  // 13 CD
    0.03f,  0.0f,   0.046f, 0.05f,  0.068f, 0.088f, 0.098f, 0.0f,   0.098f,  // 14 CW
    0.008f, 0.006f, 0.0f,   0.0f,   0.016f, 0.012f, 0.01f,  0.042f, 0.054f,  // 15 DMR
    0.022f, 0.02f,  0.0f,   0.0f,   0.032f, 0.03f,  0.022f, 0.046f, 0.024f,  // 16 DEL
    0.016f, 0.01f,  0.0f,   0.0f,   0.038f, 0.018f, 0.022f, 0.024f, 0.046f,  // 17 DET
    0.026f, 0.03f,  0.034f, 0.04f,  0.044f, 0.062f, 0.05f,  0.056f, 0.062f,  // 18 ELP
    0.022f, 0.02f,  0.0f,   0.048f, 0.058f, 0.042f, 0.036f, 0.042f, 0.066f,  // 19 FG
    0.036f, 0.026f, 0.0f,   0.0f,   0.032f, 0.034f, 0.016f, 0.024f, 0.05f,   // 20 FP
    0.03f,  0.038f, 0.0f,   0.0f,   0.05f,  0.072f, 0.074f, 0.09f,  0.094f,  // 21 FL
    0.006f, 0.024f, 0.022f, 0.0f,   0.0f,   0.036f, 0.028f, 0.038f, 0.054f,  // 22 FE
    0.008f, 0.008f, 0.0f,   0.0f,   0.016f, 0.02f,  0.014f, 0.004f, 0.002f,  // 23 GG
    0.0f,   0.0f,   0.036f, 0.034f, 0.04f,  0.032f, 0.0f,   0.048f, 0.05f,   // 24 GRD
    0.02f,  0.008f, 0.014f, 0.012f, 0.0f,   0.014f, 0.016f, 0.038f, 0.014f,  // 25 GP
    0.01f,  0.014f, 0.01f,  0.052f, 0.052f, 0.024f, 0.014f, 0.0f,   0.008f,  // 26 HAW
    0.048f, 0.034f, 0.026f, 0.0f,   0.046f, 0.04f,  0.048f, 0.0f,   0.0f,    // 27 HP
    0.04f,  0.016f, 0.022f, 0.014f, 0.046f, 0.018f, 0.012f, 0.038f, 0.016f,  // 28 HIA
    0.008f, 0.008f, 0.004f, 0.002f, 0.012f, 0.002f, 0.012f, 0.0f,   0.002f,  // 29 HOL
    0.044f, 0.014f, 0.018f, 0.026f, 0.0f,   0.024f, 0.022f, 0.024f, 0.054f,  // 30 KEE
    0.026f, 0.014f, 0.018f, 0.022f, 0.0f,   0.02f,  0.018f, 0.0f,   0.04f,   // 31 KEY
    0.012f, 0.026f, 0.026f, 0.0f,   0.038f, 0.032f, 0.038f, 0.064f, 0.062f,  // 32 LAT
    0.0f,   0.022f, 0.0f,   0.026f, 0.026f, 0.038f, 0.04f,  0.048f, 0.05f,   // 33 LRL
    0.01f,  0.002f, 0.002f, 0.0f,   0.02f,  0.022f, 0.014f, 0.0f,   0.026f,  // 34 LGA
    0.0f,   0.034f, 0.036f, 0.046f, 0.0f,   0.064f, 0.076f, 0.0f,   0.094f,  // 35 LAD
    0.016f, 0.004f, 0.0f,   0.0f,   0.016f, 0.022f, 0.026f, 0.038f, 0.04f,   // 36 MED
    0.02f,  0.01f,  0.0f,   0.0f,   0.026f, 0.022f, 0.018f, 0.0f,   0.024f,  // 37 MTH
    0.022f, 0.02f,  0.0f,   0.0f,   0.0f,   0.028f, 0.034f, 0.052f, 0.06f,   // 38 OP
    0.024f, 0.022f, 0.0f,   0.0f,   0.048f, 0.032f, 0.052f, 0.032f, 0.056f,  // 39 PEN
    0.028f, 0.022f, 0.0f,   0.064f, 0.056f, 0.022f, 0.036f, 0.018f, 0.062f,  // 40 PIM
    0.036f, 0.034f, 0.042f, 0.0f,   0.046f, 0.05f,  0.038f, 0.0f,   0.096f,  // 41 PLA
    0.026f, 0.022f, 0.0f,   0.0f,   0.0f,   0.036f, 0.036f, 0.0f,   0.056f,  // 42 POM
    0.016f, 0.016f, 0.0f,   0.0f,   0.048f, 0.03f,  0.038f, 0.054f, 0.04f,   // 43 RD
    0.028f, 0.018f, 0.0f,   0.054f, 0.034f, 0.032f, 0.03f,  0.036f, 0.018f,  // 44 RKM
    0.014f, 0.008f, 0.01f,  0.01f,  0.018f, 0.016f, 0.012f, 0.0f,   0.016f,  // 45 SA
    0.02f,  0.01f,  0.014f, 0.014f, 0.028f, 0.0f,   0.018f, 0.032f, 0.022f,  // 46 SAR
    0.0f,   0.032f, 0.018f, 0.0f,   0.04f,  0.04f,  0.04f,  0.0f,   0.0f,    // 47 SPT
    0.032f, 0.012f, 0.0f,   0.0f,   0.034f, 0.03f,  0.03f,  0.032f, 0.03f,   // 48 SUF
    0.028f, 0.02f,  0.0f,   0.0f,   0.09f,  0.05f,  0.068f, 0.08f,  0.094f,  // 49 TAM
    0.034f, 0.028f, 0.0f,   0.0f,   0.046f, 0.038f, 0.028f, 0.034f, 0.054f,  // 50 TDN
    0.0f,   0.0f,   0.0f,   0.0f,   0.062f, 0.054f, 0.064f, 0.0f,   0.0f,    // 51 TIM
    0.002f, 0.004f, 0.006f, 0.0f,   0.022f, 0.02f,  0.03f,  0.034f, 0.04f,   // 52 TUP
    0.02f,  0.024f, 0.0f,   0.0f,   0.04f,  0.032f, 0.022f, 0.0f,   0.068f,  // 53 WAT
    0.02f,  0.016f, 0.01f,  0.022f, 0.0f,   0.034f, 0.032f, 0.036f, 0.032f,  // 54 WO
};

constexpr const char* kAbbreviations[kTracks] = {
    "AKS", "AQU", "AQUI", "AP",  "ATL", "BM",  "BEL", "BEU", "BOW", "CRC", "CAL",
    "CT",  "CD",  "CW",   "DMR", "DEL", "DET", "ELP", "FG",  "FP",  "FL",  "FE",
    "GG",  "GRD", "GP",   "HAW", "HP",  "HIA", "HOL", "KEE", "KEY", "LAT", "LRL",
    "LGA", "LAD", "MED",  "MTH", "OP",  "PEN", "PIM", "PLA", "POM", "RD",  "RKM",
    "SA",  "SAR", "SPT",  "SUF", "TAM", "TDN", "TIM", "TUP", "WAT", "WO"};

// The track whose variants the program uses, whatever the race's track.
constexpr const char* kTrackKey = "AP";

// One row of a distance-keyed table. Keys are matched exactly against the
// typed distance, so 8.50 finds 8.5 and 8.4 finds nothing.
struct DistanceRow {
  float distance;
  float value;
};

template <std::size_t N>
float LookUp(const DistanceRow (&rows)[N], float distance, float otherwise) {
  for (const DistanceRow& row : rows) {
    if (row.distance == distance) return row.value;
  }
  return otherwise;
}

constexpr DistanceRow kPars[] = {{5.5f, 1.042f},  {6.0f, 1.092f},  {6.5f, 1.114f},  {7.0f, 1.26f},
                                 {7.5f, 1.282f},  {8.0f, 1.376f},  {8.04f, 1.414f}, {8.5f, 1.408f},
                                 {9.0f, 1.484f},  {9.5f, 1.536f},  {10.0f, 2.03f},  {10.5f, 2.097f},
                                 {11.0f, 2.164f}, {11.5f, 2.229f}, {12.0f, 2.294f}, {12.5f, 2.363f},
                                 {13.0f, 2.432f}};
constexpr float kOtherPar = 1.376f;

// Used for all three past races: a distance carries the same adjustment in
// the earlier races as in the last one, as it does when the earlier races
// are taken as copies of the last.
constexpr DistanceRow kDistanceAdjustments[] = {
    {5.5f, 0.334f},   {6.0f, 0.284f},   {6.5f, 0.262f},   {7.0f, 0.116f},
    {7.5f, 0.094f},   {8.04f, -0.038f}, {8.5f, -0.073f},  {9.0f, -0.108f},
    {9.5f, -0.16f},   {10.0f, -0.654f}, {10.5f, -0.721f}, {11.0f, -0.788f},
    {11.5f, -0.853f}, {12.0f, -0.918f}, {12.5f, -0.987f}, {13.0f, -1.056f}};

// Post positions 1 to 10.
constexpr float kPostAdjustments[10] = {-0.0005f, -0.001f,  -0.0015f, -0.002f,  -0.0025f,
                                        -0.003f,  -0.0035f, -0.004f,  -0.0045f, -0.005f};

// Running penalty for n = 0 to 16; 17 and more take kMostRunningPenalty.
constexpr float kRunningPenalties[17] = {0.0f,   0.0005f, 0.001f, 0.0015f, 0.002f, 0.0025f,
                                         0.003f, 0.0035f, 0.004f, 0.0045f, 0.005f, 0.0055f,
                                         0.006f, 0.0065f, 0.007f, 0.0075f, 0.008f};
constexpr float kMostRunningPenalty = 0.0085f;

}  // namespace

TrackVariantTable LoadTrackTable() {
  TrackVariantTable table;
  const float* variant = kVariants;
  for (auto& row : table.variants) {
    for (float& value : row) value = *variant++;
  }
  for (int track = 0; track < kTracks; ++track) table.abbreviations[track] = kAbbreviations[track];
  return table;
}

int DistanceCategory(float d) {
  if (!(d > 5.5f)) return 1;  // at most 5.5 (and never a stray index for a non-number)
  if (d == 6.0f) return 2;
  if (d == 6.5f) return 3;
  if (d == 7.0f) return 4;
  if (d == 7.5f) return 4;
  if (d == 8.0f) return 5;
  if (d == 8.5f) return 6;
  if (d == 9.0f) return 7;
  if (d == 9.5f) return 8;
  if (d == 10.0f) return 9;
  if (d > 10.0f) return 9;
  // Rounding would give 10 here, beyond the last category.
  if (d > 9.5f) return 9;
  return static_cast<int>(RoundToWhole(d));
}

float TrackVariantFor(const TrackVariantTable& table, float distance) {
  for (int track = 0; track < kTracks; ++track) {
    if (table.abbreviations[track] == kTrackKey) {
      return table.variants[track][DistanceCategory(distance) - 1];
    }
  }
  return 0.0f;  // a table without the key: no correction
}

float ParFor(float race_distance) {
  return LookUp(kPars, race_distance, kOtherPar);
}

float LastRaceAdjustment(float distance) {
  return LookUp(kDistanceAdjustments, distance, 0.0f);
}

float EarlierRaceAdjustment(float distance) {
  return LookUp(kDistanceAdjustments, distance, 0.0f);
}

float PostAdjustment(float post_position) {
  if (post_position < 1.0f) return -0.0005f;
  if (post_position > 10.0f) return -0.005f;
  for (int post = 1; post <= 10; ++post) {
    if (post_position == static_cast<float>(post)) return kPostAdjustments[post - 1];
  }
  return post_position;  // between whole posts: added to the figure as it is
}

float RunningPenaltyFor(float lengths_behind_finish, float lengths_behind_stretch,
                        float second_call, float third_call) {
  const float sum = ((lengths_behind_finish + lengths_behind_stretch) + second_call) + third_call;
  const float n = RoundToWhole(sum);
  // Calls are 0 or 1 to 50, so n is never negative; should one be, it
  // counts as no penalty rather than reading outside the table.
  if (!(n >= 0.0f)) return kRunningPenalties[0];
  if (n >= 17.0f) return kMostRunningPenalty;
  return kRunningPenalties[static_cast<int>(n)];
}

}  // namespace furlex

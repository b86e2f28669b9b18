// The tables of the rating: the track-variant table, the distance
// categories, the par table, the two distance tables, the post-position
// table and the running penalty. Pure functions of their inputs; every
// constant is the float of its decimal text.
#ifndef FURLEX_RATING_TABLES_H_
#define FURLEX_RATING_TABLES_H_

#include <array>
#include <string>

namespace furlex {

inline constexpr int kTracks = 54;
inline constexpr int kDistanceCategories = 9;

// 54 tracks by nine distance categories. Variants are on the time scale
// (0.01 per second); row i (from 0) is track i + 1.
struct TrackVariantTable {
  std::array<std::string, kTracks> abbreviations;
  std::array<std::array<float, kDistanceCategories>, kTracks> variants;
};

// The table as the program carries it.
TrackVariantTable LoadTrackTable();

// The distance category (1 to 9) of a past race's distance in furlongs.
int DistanceCategory(float distance);

// The variant of the track key "AP" for a race of `distance` furlongs.
float TrackVariantFor(const TrackVariantTable& table, float distance);

// Par time of today's distance (1.376 for a distance the table lacks).
float ParFor(float race_distance);

// Distance adjustment of the last race, and of the 2nd and 3rd races.
float LastRaceAdjustment(float distance);
float EarlierRaceAdjustment(float distance);

// The post-position table.
float PostAdjustment(float post_position);

// The running penalty of the points of call of the last race: n is the sum
// ((finish + stretch) + 2nd call) + 3rd call rounded to a whole number
// (halves away from zero); the penalty is the constant 0, 0.0005, 0.001 ...
// 0.008 for n from 0 to 16 (a table, not 0.0005 * n in float, which differs
// in the last bit for some n) and 0.0085 from 17 on.
float RunningPenaltyFor(float lengths_behind_finish, float lengths_behind_stretch,
                        float second_call, float third_call);

}  // namespace furlex

#endif  // FURLEX_RATING_TABLES_H_

// A horse database of any size for the lookup benchmark: AVERAGES.TXT with
// `records` horses of made-up, distinct names and values, then the end
// record. The same `records` always gives the same file.
#ifndef FURLEX_BENCH_AVERAGES_LOOKUP_AVERAGES_GENERATOR_H_
#define FURLEX_BENCH_AVERAGES_LOOKUP_AVERAGES_GENERATOR_H_

#include <string>

namespace furlex {

// The name of horse `index` (0 to records - 1), in file order.
std::string GeneratedHorseName(long index);

// Writes `directory`/AVERAGES.TXT; throws std::runtime_error on failure.
void WriteGeneratedAverages(const std::string& directory, long records);

}  // namespace furlex

#endif  // FURLEX_BENCH_AVERAGES_LOOKUP_AVERAGES_GENERATOR_H_

// make_averages DIR [RECORDS]: writes DIR/AVERAGES.TXT with RECORDS horses
// (2,000,000 unless given) and the end record.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/averages_lookup/averages_generator.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "Usage: %s DIR [RECORDS]\n", argv[0]);
    return 2;
  }
  const long records = argc == 3 ? std::atol(argv[2]) : 2000000;
  try {
    furlex::WriteGeneratedAverages(argv[1], records);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}

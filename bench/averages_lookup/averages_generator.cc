/*
 * Writes a made-up AVERAGES.TXT in which record i holds GeneratedHorseName(i) and a value from a
 * fixed-seed generator, so a given count always yields the same bytes. Each name joins two words,
 * chosen by the last two digits of the index, with the index itself, and that index keeps every
 * name distinct.
 */
#include "bench/averages_lookup/averages_generator.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace furlex {
namespace {

constexpr const char* kFirstWords[] = {"SILVER", "GOLDEN", "NORTHERN", "LUCKY", "RED",
                                       "QUIET",  "STORMY", "ROYAL",    "DUSTY", "MIDNIGHT"};
constexpr const char* kSecondWords[] = {"ARROW", "DANCER", "LANTERN", "RIVER", "PROMISE",
                                        "BARON", "SPIRIT", "COMET",   "GALE",  "HARBOR"};

}  // namespace

std::string GeneratedHorseName(long index) {
  char serial[16];
  std::snprintf(serial, sizeof serial, " %07ld", index);
  // Index 23 gives "LUCKY LANTERN 0000023". The word pair repeats every 100 horses, and only the
  // serial tells those names apart.
  return std::string(kFirstWords[index % 10]) + " " + kSecondWords[(index / 10) % 10] + serial;
}

void WriteGeneratedAverages(const std::string& directory, long records) {
  const std::string path = directory + "/AVERAGES.TXT";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot create " + path);
  unsigned long state = 12345;
  for (long i = 0; i < records; ++i) {
    state = state * 6364136223846793005UL + 1442695040888963407UL;
    // Values run from 1.000 to 2.499, so thousandths of 1234 print as "1.234".
    const unsigned thousandths = 1000 + static_cast<unsigned>((state >> 33) % 1500);
    std::fprintf(file.get(), "\"%s\",%u.%03u\r\n", GeneratedHorseName(i).c_str(),
                 thousandths / 1000, thousandths % 1000);
  }
  std::fprintf(file.get(), "\"ZZEND\",1.3\r\n");
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace furlex

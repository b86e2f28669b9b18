/*
 * Runs programs from a name table one after another, each on a fresh Console over the same
 * frontend and folder, until one ends otherwise than by a hand-over to a name in the table. The
 * loop keeps its state in the ChainEnd it returns, so the caller sees the last program, its ending
 * and the run count. The outside search builds an ordered list of candidate directories and
 * returns the first executable regular file found there outside the current directory.
 */
#include "console/chain.h"

#include <sys/stat.h>
#include <unistd.h>

namespace furlex {

// A linear scan by exact name; if a name appears twice, the first entry wins.
std::optional<ProgramFunction> FindInTable(const ProgramTable& table, const std::string& name) {
  for (const ProgramEntry& entry : table) {
    if (name == entry.name) return entry.run;
  }
  return std::nullopt;
}

ChainEnd RunChain(const std::string& first, const ProgramTable& table, Frontend& frontend,
                  RaceFolder& folder, int max_runs, std::string* running) {
  // The start is treated like a hand-over to `first`, so an unknown starting name ends with "no
  // such program" and zero runs.
  ChainEnd end{first, Ending::HandOver(first), 0};
  for (;;) {
    const std::optional<ProgramFunction> program = FindInTable(table, end.program);
    if (!program) {
      end.ending = Ending::Error("no such program: " + end.program);
      return end;
    }
    Console console(frontend);
    Services services{console, folder};
    if (running != nullptr) *running = end.program;
    end.ending = RunProgram(*program, services);
    ++end.runs;
    // The loop goes on only for a hand-over to a name in the table; a hand-over elsewhere is
    // returned for the caller to start.
    if (end.ending.kind != Ending::kHandOver || !FindInTable(table, end.ending.detail)) return end;
    // A negative max_runs means no limit; with max_runs 2 the chain stops after the second run,
    // keeping that run's hand-over as its ending.
    if (max_runs >= 0 && end.runs >= max_runs) return end;
    end.program = end.ending.detail;
  }
}

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// Whether `directory` is the race folder (the current directory) under any
// name: its files come from outside and must never be run.
bool IsRaceFolder(const std::string& directory) {
  struct stat race {};
  struct stat info {};
  return ::stat(".", &race) == 0 && ::stat(directory.c_str(), &info) == 0 &&
         race.st_dev == info.st_dev && race.st_ino == info.st_ino;
}

}  // namespace

std::optional<std::string> FindOutsideProgram(const std::string& name,
                                              const std::string& own_directory,
                                              const std::string& path_variable,
                                              const std::string& companion_directory) {
  std::vector<std::string> directories;
  if (!own_directory.empty()) directories.push_back(own_directory);
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = path_variable.find(':', start);
    // On the last entry colon is npos, so colon - start wraps to a huge count and substr takes the
    // rest of the string: "a::/b" yields "a", "" and "/b", and only "/b" is kept.
    const std::string entry = path_variable.substr(start, colon - start);
    if (!entry.empty() && entry[0] == '/') directories.push_back(entry);
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (!companion_directory.empty()) directories.push_back(companion_directory);
  for (const std::string& directory : directories) {
    const std::string path = directory + "/" + name;
    // The race-folder test compares device and inode, so a path naming the current directory
    // through ".." or a trailing slash is still passed over.
    if (IsExecutableFile(path) && !IsRaceFolder(directory)) return path;
  }
  return std::nullopt;
}

}  // namespace furlex

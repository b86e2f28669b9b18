// The horse-average lookup on a database of 2,000,000 horses (or
// --records=N), beside grep -F -m1 finding the same record in the same
// file. The lookup of a horse near the end reads almost the whole file; the
// goal is to stay within 1.2 times the time grep takes. Prints the ratio of
// the least times of several runs at the end, and of the medians beside it.
//
// The file is made afresh in a temporary directory and removed afterwards.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/averages_lookup/averages_generator.h"
#include "console/race_folder.h"
#include "rating/horse_averages.h"

extern char** environ;

namespace furlex {
namespace {

constexpr long kDefaultRecords = 2000000;
constexpr long kFromTheEnd = 10;  // the sought horse's distance from the end
constexpr int kRepetitions = 9;   // the machine may be busy
constexpr double kGoal = 1.2;     // lookup / grep

struct Database {
  std::string directory;
  std::string sought_name;
};

void LookUpNearTheEnd(benchmark::State& state, const Database& database) {
  DirectoryFolder folder(database.directory);
  const std::string& name = database.sought_name;
  for (auto _ : state) {
    HorseAverages averages(folder);  // nothing remembered: every run reads
    float value = 0;
    if (!averages.Search(name, &value)) state.SkipWithError("the horse was not found");
    benchmark::DoNotOptimize(value);
  }
}

void GrepFirstMatch(benchmark::State& state, const Database& database) {
  const std::string pattern = "\"" + database.sought_name + "\",";
  const std::string file = database.directory + "/AVERAGES.TXT";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    const char* argv[] = {"grep", "-F", "-m1", "--", pattern.c_str(), file.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "grep", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("cannot start grep");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("grep did not find the record");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

double Least(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

// Keeps the least and the median real time of each benchmark for the
// ratios. Other work on the machine only ever adds time, so the least
// time of several repetitions is the steadiest measure of each.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate) {
        times_ms[run.aggregate_name][run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Aggregate ("least", "median") -> benchmark -> time.
  std::map<std::string, std::map<std::string, double>> times_ms;
};

// The value of --records=N among the arguments, which it leaves; the
// default without it, 0 when it is no count.
long TakeRecordsArgument(std::vector<char*>& arguments) {
  constexpr std::string_view kFlag = "--records=";
  long records = kDefaultRecords;
  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    const std::string_view argument = *it;
    if (argument.substr(0, kFlag.size()) == kFlag) {
      char* end = nullptr;
      records = std::strtol(*it + kFlag.size(), &end, 10);
      if (*end != '\0' || records <= kFromTheEnd) records = 0;
      arguments.erase(it);
      break;
    }
  }
  return records;
}

}  // namespace
}  // namespace furlex

int main(int argc, char** argv) {
  using namespace furlex;
  std::vector<char*> arguments(argv, argv + argc);
  const long records = TakeRecordsArgument(arguments);
  if (records == 0) {
    std::fprintf(stderr, "%s: --records wants a count above %ld\n", argv[0], kFromTheEnd);
    return 2;
  }
  char pattern[] = "/tmp/furlex-averages-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const Database database{pattern, GeneratedHorseName(records - kFromTheEnd)};
  const std::string& directory = database.directory;
  try {
    WriteGeneratedAverages(directory, records);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::filesystem::remove_all(directory);
    return 1;
  }
  std::printf("AVERAGES.TXT: %ld records, %ju bytes, in %s\n", records,
              static_cast<std::uintmax_t>(std::filesystem::file_size(directory + "/AVERAGES.TXT")),
              directory.c_str());

  const std::pair<const char*, void (*)(benchmark::State&, const Database&)> benchmarks[] = {
      {"LookUpNearTheEnd", LookUpNearTheEnd}, {"GrepFirstMatch", GrepFirstMatch}};
  for (const auto& [name, function] : benchmarks) {
    benchmark::RegisterBenchmark(name, function, database)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions)
        ->ComputeStatistics("least", Least)
        ->ReportAggregatesOnly(true);
  }
  // Repetitions of the two interleaved, so that both meet the same load.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(directory);

  for (const char* aggregate : {"least", "median"}) {
    std::map<std::string, double>& times = reporter.times_ms[aggregate];
    if (times.count("LookUpNearTheEnd") == 0 || times.count("GrepFirstMatch") == 0) return 1;
    const double lookup = times["LookUpNearTheEnd"];
    const double grep = times["GrepFirstMatch"];
    std::printf("%s of %d: lookup %.2f ms, grep -F -m1 %.2f ms: lookup / grep = %.2f\n", aggregate,
                kRepetitions, lookup, grep, lookup / grep);
  }
  std::printf("goal: lookup / grep at most %.1f\n", kGoal);
  return 0;
}

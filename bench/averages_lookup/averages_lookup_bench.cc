// The horse-average lookup on a database of 1,000,000 horses, beside
// grep -F -m1 finding the same record in the same file. The lookup of a
// horse near the end reads almost the whole file, item by item; the goal
// is to stay within twice the time grep takes. Prints the ratio at the end.
//
// The file is made afresh in a temporary directory and removed afterwards.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/averages_lookup/averages_generator.h"
#include "console/race_folder.h"
#include "pastperf/horse_averages.h"

extern char** environ;

namespace furlex {
namespace {

constexpr long kRecords = 1000000;
constexpr long kSoughtIndex = kRecords - 10;  // near the end
constexpr int kRepetitions = 7;               // the machine may be busy

void LookUpNearTheEnd(benchmark::State& state, const std::string& directory) {
  DirectoryFolder folder(directory);
  const std::string name = GeneratedHorseName(kSoughtIndex);
  for (auto _ : state) {
    HorseAverages averages(folder);  // nothing remembered: every run reads
    float value = 0;
    if (!averages.Search(name, &value)) state.SkipWithError("the horse was not found");
    benchmark::DoNotOptimize(value);
  }
}

void GrepFirstMatch(benchmark::State& state, const std::string& directory) {
  const std::string pattern = "\"" + GeneratedHorseName(kSoughtIndex) + "\",";
  const std::string file = directory + "/AVERAGES.TXT";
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

}  // namespace
}  // namespace furlex

int main(int argc, char** argv) {
  using namespace furlex;
  char pattern[] = "/tmp/furlex-averages-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string directory = pattern;
  try {
    WriteGeneratedAverages(directory, kRecords);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::filesystem::remove_all(directory);
    return 1;
  }
  std::printf("AVERAGES.TXT: %ld records, %ju bytes, in %s\n", kRecords,
              static_cast<std::uintmax_t>(std::filesystem::file_size(directory + "/AVERAGES.TXT")),
              directory.c_str());

  const std::pair<const char*, void (*)(benchmark::State&, const std::string&)> benchmarks[] = {
      {"LookUpNearTheEnd", LookUpNearTheEnd}, {"GrepFirstMatch", GrepFirstMatch}};
  for (const auto& [name, function] : benchmarks) {
    benchmark::RegisterBenchmark(name, function, directory)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions)
        ->ComputeStatistics("least", Least)
        ->ReportAggregatesOnly(true);
  }
  // Repetitions of the two interleaved, so that both meet the same load.
  std::vector<char*> arguments(argv, argv + argc);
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
  std::printf("goal: lookup / grep at most 2\n");
  return 0;
}

// furlex_soak: the random-keystroke soak of the ten programs.
//
//   furlex_soak [--sessions N] [--seconds S] [--seed X] [--first I]
//               [--keys K] [--runs R] [--verbose]
//
// Runs sessions I, I+1, ... (at most N of them, and no new one after S
// seconds); session i is drawn from the seed X and its number i alone, so
// `--first i --sessions 1 --verbose` replays it. Prints the number of
// sessions, keys (steps) and findings, how the sessions ended and how often
// each kind of question was answered; the exit status is 1 when anything
// was found. A session that runs longer than a minute is a hang: it is
// reported and the soak ends at once with status 2.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "soak/session.h"

namespace {

using furlex::soak::kQuestionKinds;
using furlex::soak::kSessionEnds;
using furlex::soak::Question;
using furlex::soak::SessionEnd;
using Clock = std::chrono::steady_clock;

constexpr auto kHang = std::chrono::seconds(60);
constexpr int kFindingsShown = 20;

struct Options {
  long sessions = 1000;
  double seconds = 60;
  std::uint64_t seed = 1;
  long first = 0;
  furlex::soak::SessionLimits limits;
  bool verbose = false;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "Usage: furlex_soak [--sessions N] [--seconds S] [--seed X] [--first I]\n"
               "                   [--keys K] [--runs R] [--verbose]\n");
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (i + 1 >= argc) Usage();
    char* end = nullptr;
    const char* value = argv[++i];
    const double number = std::strtod(value, &end);
    if (end == value || *end != '\0' || number < 0) Usage();
    if (flag == "--sessions") {
      options.sessions = static_cast<long>(number);
    } else if (flag == "--seconds") {
      options.seconds = number;
    } else if (flag == "--seed") {
      options.seed = std::strtoull(value, nullptr, 10);
    } else if (flag == "--first") {
      options.first = static_cast<long>(number);
    } else if (flag == "--keys") {
      options.limits.most_keys = static_cast<long>(number);
    } else if (flag == "--runs") {
      options.limits.most_runs = std::max(1, static_cast<int>(number));
    } else {
      Usage();
    }
  }
  return options;
}

// The seed of session `index`: splitmix64 of the two.
std::uint64_t SessionSeed(std::uint64_t seed, long index) {
  std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Ends the process when one session runs past kHang: an endless loop that
// neither shows nor reads cannot be stopped from inside the session.
class HangWatch {
 public:
  HangWatch() : thread_([this] { Watch(); }) {}
  ~HangWatch() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void Start(long session) {
    std::lock_guard<std::mutex> lock(mutex_);
    session_ = session;
    started_ = Clock::now();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      wake_.wait_for(lock, std::chrono::seconds(1));
      if (session_ >= 0 && Clock::now() - started_ > kHang) {
        std::fprintf(stderr, "FINDING: session %ld ran over %lld s: a hang\n", session_,
                     static_cast<long long>(kHang.count()));
        std::fflush(stderr);
        std::_Exit(2);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  long session_ = -1;
  Clock::time_point started_;
  std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const Clock::time_point start = Clock::now();
  const auto deadline = start + std::chrono::duration<double>(options.seconds);
  HangWatch watch;

  long sessions = 0;
  long keys = 0;
  long runs = 0;
  long writes = 0;
  long findings = 0;
  long ends[kSessionEnds] = {};
  long asked[kQuestionKinds] = {};
  for (long i = options.first; sessions < options.sessions && Clock::now() < deadline; ++i) {
    watch.Start(i);
    const furlex::soak::SessionResult result =
        furlex::soak::RunSession(SessionSeed(options.seed, i), options.limits);
    ++sessions;
    keys += result.keys;
    runs += result.runs;
    writes += result.writes;
    ++ends[static_cast<int>(result.end)];
    for (int q = 0; q < kQuestionKinds; ++q) asked[q] += result.asked[q];
    if (options.verbose) {
      std::printf("session %ld: %s, %ld keys, %d programs run, %s ended with %s\n", i,
                  result.first.c_str(), result.keys, result.runs, result.last.c_str(),
                  result.ending.c_str());
    }
    for (const std::string& finding : result.findings) {
      if (++findings <= kFindingsShown) {
        std::printf(
            "FINDING: session %ld (replay: --seed %llu --first %ld --sessions 1 "
            "--verbose): %s\n",
            i, static_cast<unsigned long long>(options.seed), i, finding.c_str());
      }
    }
  }

  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "soak: %ld sessions, %ld steps (keys), %ld findings in %.1f s "
      "(%ld programs run, %ld files written)\n",
      sessions, keys, findings, elapsed, runs, writes);
  std::printf("sessions ended by:");
  for (int e = 0; e < kSessionEnds; ++e) {
    std::printf(" %s %ld%s", furlex::soak::SessionEndName(static_cast<SessionEnd>(e)), ends[e],
                e + 1 < kSessionEnds ? "," : "\n");
  }
  std::printf("questions answered:");
  for (int q = 0; q < kQuestionKinds; ++q) {
    std::printf(" %s %ld%s", furlex::soak::QuestionName(static_cast<Question>(q)), asked[q],
                q + 1 < kQuestionKinds ? "," : "\n");
  }
  return findings == 0 ? 0 : 1;
}

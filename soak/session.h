// Session: one run of the soak — a random race folder, a random first
// program, a random user with a budget of keys, the chain of programs run
// in-process until it ends, and the checks of its ending and its files.
#ifndef FURLEX_SOAK_SESSION_H_
#define FURLEX_SOAK_SESSION_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "soak/question.h"

namespace furlex::soak {

// How a session ended, for the summary.
enum class SessionEnd {
  kEndOfInput,  // the report "cannot read the keyboard: end of input"
  kFileReport,  // a report naming the file the session damaged
  kUnwritable,  // a database value of 1e38 or more, refused by PASTPERF
  kQuit,        // TOOLDESK's quit
  kOutside,     // a hand-over to a program outside the system
  kRunBound,    // the chain's bound on programs run
  kFinding,     // anything else
};
inline constexpr int kSessionEnds = static_cast<int>(SessionEnd::kFinding) + 1;
const char* SessionEndName(SessionEnd end);

struct SessionLimits {
  long most_keys = 3000;  // the key budget is drawn from 0 to this
  int most_runs = 40;     // programs per chain, drawn from 1 to this
};

struct SessionResult {
  SessionEnd end = SessionEnd::kFinding;
  std::vector<std::string> findings;
  long keys = 0;
  int runs = 0;
  int writes = 0;
  std::string first;   // the program the session started
  std::string last;    // the program that ended it
  std::string ending;  // what it ended with
  std::array<long, kQuestionKinds> asked{};
};

SessionResult RunSession(std::uint64_t seed, const SessionLimits& limits);

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_SESSION_H_

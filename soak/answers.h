// Answers: what the soak's random user types at each question — mostly an
// answer that makes sense there (so that sessions reach deep into the
// flows), otherwise anything a user can type: digits, letters, blanks,
// commas, quotes, long lines up to 300 characters, empty lines, "Y", "N",
// "y", menu numbers, huge and tiny numbers; now and then a Backspace or a
// key that is not printable among the characters.
#ifndef FURLEX_SOAK_ANSWERS_H_
#define FURLEX_SOAK_ANSWERS_H_

#include <random>
#include <string>
#include <vector>

#include "console/frontend.h"
#include "soak/question.h"

namespace furlex::soak {

class Answers {
 public:
  // `names` are the horse names a user types at race setup.
  Answers(std::mt19937_64& random, std::vector<std::string> names)
      : random_(random), names_(std::move(names)) {}

  // The keys of one answer to `question`, Enter included; one key for a
  // key wait.
  std::vector<Key> For(Question question);
  // One key of any kind.
  Key AnyKey();

 private:
  std::string Sensible(Question question);
  std::string Junk();
  std::string Pick(const std::vector<std::string>& choices);
  int Between(int low, int high);
  bool Chance(double probability);
  // A number from `low` to `high` with up to `decimals` decimals, as text.
  std::string Decimal(int low, int high, int decimals);

  std::mt19937_64& random_;
  std::vector<std::string> names_;
};

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_ANSWERS_H_

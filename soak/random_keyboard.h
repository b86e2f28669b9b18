// RandomKeyboard: the soak's Frontend. It plays a random user: at each
// question it reads the screen, types a whole answer (Answers), and after a
// budget of keys its input ends, as a closed terminal's does: the next wait
// for a key is the report "cannot read the keyboard: end of input".
//
// It also watches for a program that goes on without input. Every Show,
// Sleep and empty poll is an idle step; a key handed out resets the count.
// Too many idle steps in a row — a loop that ignores the keyboard, or keeps
// asking after the input has ended — throw IgnoredInput, which no program
// catches, so the session ends there and the soak reports it.
#ifndef FURLEX_SOAK_RANDOM_KEYBOARD_H_
#define FURLEX_SOAK_RANDOM_KEYBOARD_H_

#include <array>
#include <deque>
#include <random>
#include <stdexcept>

#include "console/frontend.h"
#include "soak/answers.h"
#include "soak/question.h"

namespace furlex::soak {

class IgnoredInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RandomKeyboard : public Frontend {
 public:
  // Idle steps in a row that count as a loop. A screen shows itself once
  // per wait, so a sound program takes a handful between two keys.
  static constexpr long kMostIdleSteps = 10000;

  RandomKeyboard(std::mt19937_64& random, Answers& answers, long key_budget)
      : random_(random), answers_(answers), key_budget_(key_budget) {}

  void Show(const Screen& screen) override;
  std::optional<Key> ReadKey(int timeout_ms) override;
  void Sleep(int milliseconds) override;
  void SetKeyboardLocks() override {}

  long keys() const { return keys_; }
  bool input_ended() const { return input_ended_; }
  // How often each kind of question was answered.
  const std::array<long, kQuestionKinds>& asked() const { return asked_; }

 private:
  void Idle(const char* what);
  Key Hand(Key key);

  std::mt19937_64& random_;
  Answers& answers_;
  long key_budget_;
  long keys_ = 0;
  long idle_steps_ = 0;
  bool input_ended_ = false;
  const Screen* screen_ = nullptr;  // the screen shown last
  std::deque<Key> typed_;           // the rest of the answer being typed
  std::array<long, kQuestionKinds> asked_{};
};

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_RANDOM_KEYBOARD_H_

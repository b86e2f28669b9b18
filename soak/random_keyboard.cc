/*
 * Hands the programs one key per ReadKey from whole typed answers, and counts every call that
 * yields no key as an idle step.
 */
#include "soak/random_keyboard.h"

#include <string>

#include "console/service_error.h"

namespace furlex::soak {

void RandomKeyboard::Idle(const char* what) {
  if (++idle_steps_ > kMostIdleSteps) {
    throw IgnoredInput(std::string(input_ended_ ? "after the end of input, " : "") +
                       std::to_string(kMostIdleSteps) + " steps (" + what +
                       ") without taking a key: a loop that ignores the input");
  }
}

void RandomKeyboard::Show(const Screen& screen) {
  screen_ = &screen;
  Idle("Show");
}

void RandomKeyboard::Sleep(int) {
  Idle("Sleep");
}

Key RandomKeyboard::Hand(Key key) {
  ++keys_;
  idle_steps_ = 0;
  return key;
}

std::optional<Key> RandomKeyboard::ReadKey(int timeout_ms) {
  // Once the budget is spent, input stays ended. A poll gets no key and a wait gets the
  // end-of-input report, but each call is still an idle step, so a program that keeps asking trips
  // IgnoredInput.
  if (keys_ >= key_budget_) input_ended_ = true;
  if (input_ended_) {
    typed_.clear();
    Idle("ReadKey");
    if (timeout_ms == 0) return std::nullopt;
    throw ServiceError("cannot read the keyboard: end of input");
  }
  if (typed_.empty()) {
    // Half the empty polls find nothing; a poll never reads the screen and gets a single any-key
    // answer.
    if (timeout_ms == 0 && std::bernoulli_distribution(0.5)(random_)) {
      Idle("PollKey");
      return std::nullopt;
    }
    const Question question =
        timeout_ms == 0 || screen_ == nullptr ? Question::kAnyKey : ClassifyQuestion(*screen_);
    ++asked_[static_cast<int>(question)];
    for (const Key& key : answers_.For(question)) typed_.push_back(key);
  }
  const Key key = typed_.front();
  typed_.pop_front();
  return Hand(key);
}

}  // namespace furlex::soak

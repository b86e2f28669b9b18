/*
 * Produces the keys a soak run types for each kind of question. For chooses a plausible answer
 * from Sensible (8 in 10) or Junk, then turns the text into Key values with rare stray keys,
 * typed-and-erased slips and a closing Enter. Every choice draws from the one engine random_
 * through Between and Chance, so each call advances that shared state.
 */
#include "soak/answers.h"

namespace furlex::soak {
namespace {

// Characters a user types into an answer.
constexpr char kTyped[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz  ,,\"\"..--+eE/";

}  // namespace

// Both ends are included: Between(0, 9) gives ten values.
int Answers::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

bool Answers::Chance(double probability) {
  return std::bernoulli_distribution(probability)(random_);
}

// choices must not be empty, since that would ask Between for the range 0 to -1.
std::string Answers::Pick(const std::vector<std::string>& choices) {
  return choices[Between(0, static_cast<int>(choices.size()) - 1)];
}

// A fraction is added only when the whole part is below high, so the result never exceeds high:
// Decimal(1, 13, 1) gives "13" or values such as "12.7", never "13.4".
std::string Answers::Decimal(int low, int high, int decimals) {
  std::string text = std::to_string(Between(low, high));
  const int places = Between(0, decimals);
  if (places > 0 && text != std::to_string(high)) {
    text += '.';
    for (int i = 0; i < places; ++i) text += static_cast<char>('0' + Between(0, 9));
  }
  return text;
}

Key Answers::AnyKey() {
  // Enter, Backspace and an unmapped key each come 1 time in 10; the other 7 give a typed
  // character.
  switch (Between(0, 9)) {
    case 0:
      return Key{Key::kEnter, 0};
    case 1:
      return Key{Key::kBackspace, 0};
    case 2:
      return Key{Key::kOther, 0};
    default:
      // sizeof kTyped - 2 is the index of the last character before the terminating NUL;
      // characters listed twice in kTyped come twice as often.
      return Key{Key::kCharacter, kTyped[Between(0, sizeof kTyped - 2)]};
  }
}

std::string Answers::Sensible(Question question) {
  switch (question) {
    case Question::kAnyKey:
    case Question::kText:
      return Chance(0.8) ? Pick(names_) : "";
    case Question::kYesNo:
      return Chance(0.7) ? "Y" : "N";
    case Question::kRaceDistance:
      return Chance(0.5) ? Pick({"1", "13", "5.5", "6", "6.5", "7", "7.5", "8", "8.04", "8.25",
                                 "8.5", "8.50", "9", "9.5", "10", "11.5", "12.5", " 7"})
                         : Decimal(1, 13, 1);
    case Question::kWeight:
      return Decimal(100, 140, 1);
    case Question::kWinnerTime:
      if (Chance(0.9)) {  // minutes, then seconds at 0.01 each: 1.092 is 1:09.2
        // Adding 1000 to 0..599 keeps three digits after substr(1): a draw of 92 gives "1092",
        // then "092", and the answer "1.092".
        const std::string seconds = std::to_string(1000 + Between(0, 599)).substr(1);
        return std::to_string(Between(1, 2)) + "." + seconds;
      }
      return Pick({"2.5", "3", "0.5", "-2", "1", "1.092"});
    case Question::kPostPosition:
      return Chance(0.9) ? std::to_string(Between(1, 12)) : Pick({"1.5", "2.5", "9.99", "15"});
    case Question::kRaceDistanceAgo:
      return Chance(0.6)
                 ? Pick({"4.5", "5.5",  "6",   "6.5",  "7",  "7.5",  "8",  "8.04", "8.25", "8.5",
                         "9",   "9.25", "9.5", "9.75", "10", "10.5", "11", "12",   "13",   "14"})
                 : Decimal(1, 14, 2);
    case Question::kCall:
      // Nested chances: "0" comes 3 in 10, a whole 1 to 12 comes 0.7 × 0.8 = 56 in 100, and
      // otherwise a decimal up to 50.
      return Chance(0.3) ? "0" : Chance(0.8) ? std::to_string(Between(1, 12)) : Decimal(1, 50, 1);
    case Question::kLengths:
      return Chance(0.9) ? Decimal(-5, 30, 1) : Pick({"ABC", "-1000", "1000", "999.9", "-3"});
    case Question::kChangeDataMenu: {
      const int choice = Between(1, 20);
      // Of the twenty draws, 1 to 10 stand for themselves, 11 to 14 give "11" and 15 to 20 give
      // "12".
      return choice <= 10 ? std::to_string(choice) : choice <= 14 ? "11" : "12";
    }
    case Question::kChartMenu:
      return std::to_string(Chance(0.85) ? Between(1, 6) : 7);
    case Question::kUtilityMenu:
      return Chance(0.85) ? Pick({"1", "1", "3", "3", "3", "5"}) : Pick({"2", "4", "6", "7"});
  }
  return "";
}

std::string Answers::Junk() {
  // Draws 5 to 7 fall to the default, so short random text comes 3 times in 8.
  switch (Between(0, 7)) {
    case 0:
      return "";
    case 1:
      return Pick({"Y", "N", "y", "n", "YES", "no", " Y", "Y "});
    case 2:
      return Pick({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "01",
                   " 1", "1 ", "-1"});
    case 3:
      return Pick({"1e39", "-1e39", "1e-45", "99999999999", "3.4e38", ".", "-.5", "+", "1e", "0.0",
                   "00", "50.5", "14.5", "99.9", "141", "3.01", "0.0001", "nan", "inf"});
    case 4: {  // a long line
      std::string text(Between(100, 300), ' ');
      for (char& c : text) c = kTyped[Between(0, sizeof kTyped - 2)];
      return text;
    }
    default: {
      std::string text(Between(1, 20), ' ');
      for (char& c : text) c = kTyped[Between(0, sizeof kTyped - 2)];
      return text;
    }
  }
}

std::vector<Key> Answers::For(Question question) {
  if (question == Question::kAnyKey) return {AnyKey()};
  // Each character becomes one key; 1 time in 100 a stray unmapped key, or a slip typed and then
  // erased, comes before it.
  const std::string text = Chance(0.8) ? Sensible(question) : Junk();
  std::vector<Key> keys;
  for (char c : text) {
    if (Chance(0.01)) keys.push_back(Key{Key::kOther, 0});
    if (Chance(0.01)) {  // a slip, taken back
      keys.push_back(Key{Key::kCharacter, kTyped[Between(0, sizeof kTyped - 2)]});
      keys.push_back(Key{Key::kBackspace, 0});
    }
    const auto byte = static_cast<unsigned char>(c);
    // Bytes outside printable ASCII go out as an unmapped key instead of a character.
    keys.push_back(byte >= 32 && byte <= 126 ? Key{Key::kCharacter, c} : Key{Key::kOther, 0});
  }
  // 1 time in 100 a stray Backspace comes before the closing Enter.
  if (Chance(0.01)) keys.push_back(Key{Key::kBackspace, 0});
  keys.push_back(Key{Key::kEnter, 0});
  return keys;
}

}  // namespace furlex::soak

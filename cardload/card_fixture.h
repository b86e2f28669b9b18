// Test support: lines of a past-performance file written by the tests
// themselves, in the file's layout. A horse line starts with sound values
// for every field CARDLOAD reads; a test changes the fields it is about.
#ifndef FURLEX_CARDLOAD_CARD_FIXTURE_H_
#define FURLEX_CARDLOAD_CARD_FIXTURE_H_

#include <string>
#include <vector>

#include "cardload/card_reader.h"

namespace furlex {

class CardLineBuilder {
 public:
  CardLineBuilder() : fields_(kCardFields) {}

  // Field `field` (from 1) as a bare number text.
  CardLineBuilder& Set(int field, const std::string& value) {
    fields_[field - 1] = value;
    return *this;
  }
  // Field `field` as a text in quotes.
  CardLineBuilder& Text(int field, const std::string& text) {
    return Set(field, "\"" + text + "\"");
  }
  // Field `block` + k - 1 of past race k.
  CardLineBuilder& Past(int block, int k, const std::string& value) {
    return Set(block + k - 1, value);
  }
  CardLineBuilder& PastText(int block, int k, const std::string& text) {
    return Text(block + k - 1, text);
  }
  // Past race k left out: every past-race field of it empty.
  CardLineBuilder& NoPastRace(int k) {
    for (int block = 256; block <= 1066; block += 10) Set(block + k - 1, "");
    return *this;
  }

  // The line, CR LF ended.
  std::string Line() const {
    std::string line;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (i > 0) line += ',';
      line += fields_[i];
    }
    return line + "\r\n";
  }

 private:
  std::vector<std::string> fields_;
};

// A horse of race `race` with three past races at a mile, the last run
// 1:37.23 (97.23 s), the horse 2nd, 1/2 length behind at the finish.
inline CardLineBuilder HorseLine(int race, const std::string& program, const std::string& name) {
  CardLineBuilder line;
  line.Text(1, "AQU").Set(2, "20251228").Set(3, std::to_string(race)).Set(4, program);
  line.Set(6, "1760").Text(7, "D").Text(9, "A").Text(11, "Alw 50000").Set(12, "80000");
  line.Set(35, "40").Set(36, "8").Text(43, program).Set(44, "2.50").Text(45, name);
  line.Set(51, "121").Set(97, "10").Set(98, "2").Set(99, "3").Set(100, "1");
  for (int k = 1; k <= 3; ++k) {
    line.Past(256, k, "202511" + std::to_string(20 - k)).PastText(276, k, "AQU");
    line.Past(296, k, "5").PastText(306, k, "FT").Past(316, k, "1760").PastText(326, k, "D");
    line.Past(346, k, "8").Past(356, k, std::to_string(k + 1)).Past(506, k, "120");
    line.Past(516, k, "3.40").PastText(536, k, "Alw50000n1x").Past(616, k, "2");
    line.Past(666, k, "1.5").Past(686, k, "2").Past(726, k, "1").Past(746, k, "0.5");
    line.Past(846, k, "85").Past(1036, k, "97.23").PastText(1066, k, "SMITH JOHN");
  }
  return line;
}

}  // namespace furlex

#endif  // FURLEX_CARDLOAD_CARD_FIXTURE_H_

#include "pastperf/horse_averages.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/service_error.h"

namespace furlex {
namespace {

[[noreturn]] void EndsTooSoon() {
  throw ServiceError(std::string("cannot read ") + HorseAverages::kFileName +
                     ": it ends before its " + HorseAverages::kEndName + " record");
}

// What a character of a value counts in IsShortPlainDecimal: a digit 1, a
// point kPoint, anything else kOther; fields wide enough for 38 characters.
constexpr unsigned kPoint = 64;
constexpr unsigned kOther = 64 * 64;
constexpr std::array<std::uint16_t, 256> kCharacterCounts = [] {
  std::array<std::uint16_t, 256> counts{};
  counts.fill(kOther);
  for (char c = '0'; c <= '9'; ++c) counts[static_cast<unsigned char>(c)] = 1;
  counts['.'] = kPoint;
  return counts;
}();

// The common form of a value, such as "1.234" or "-0.5": a sign, digits
// and one point, no blank, and too short to reach kLargestValue (at most
// 37 characters, so below 1e37).
// One table sum per character: this runs for every record read.
bool IsShortPlainDecimal(std::string_view text) {
  if (text.empty() || text.size() > 37) return false;
  if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
  unsigned counts = 0;
  for (const char c : text) counts += kCharacterCounts[static_cast<unsigned char>(c)];
  const unsigned digits = counts % kPoint;
  return counts < kOther && counts / kPoint <= 1 && digits > 0;
}

// The largest database value taken: the ratings of five horses built on
// values below it still add up within a float, so no infinity can reach the
// field average or the result files.
constexpr float kLargestValue = 1e38f;

enum class ValueCheck { kUsable, kNotANumber, kOutOfRange };

// Whether a value item is a number the ratings can carry. Only an uncommon
// form needs converting to tell.
ValueCheck CheckValue(std::string_view text) {
  if (IsShortPlainDecimal(text)) return ValueCheck::kUsable;
  const std::optional<float> number = WholeTextToNumber(text);
  if (!number) return ValueCheck::kNotANumber;
  return std::fabs(*number) < kLargestValue ? ValueCheck::kUsable : ValueCheck::kOutOfRange;
}

// An item longer than the reader takes whole: the file is no horse database.
[[noreturn]] void TooLong(int item) {
  throw ServiceError(std::string("cannot read ") + HorseAverages::kFileName + ": item " +
                     std::to_string(item) + " is too long");
}

}  // namespace

bool HorseAverages::Search(const std::string& name, float* value) {
  const std::unique_ptr<ByteSource> source = folder_.OpenInput(kFileName);
  if (rememberedName_ == name) return true;  // found again without a read
  ItemReader reader(*source);
  std::string value_text;
  for (int records = 1;; ++records) {
    // A failed read ends the program, so the name goes straight where it
    // is remembered.
    if (!reader.Next(&rememberedName_)) EndsTooSoon();
    if (reader.cut()) TooLong(2 * records - 1);
    if (!reader.Next(&value_text)) EndsTooSoon();
    if (reader.cut()) TooLong(2 * records);
    const ValueCheck check = CheckValue(value_text);
    if (check != ValueCheck::kUsable) {
      throw ServiceError(
          std::string("cannot read ") + kFileName + ": item " + std::to_string(2 * records) +
          (check == ValueCheck::kNotANumber ? " is not a number" : " is out of range"));
    }
    // The value of every record read stands in *value until the next one
    // replaces it; only the last one is ever seen, so only it is converted.
    // The end record is tested first, so that "ZZEND" is never found.
    const bool at_end = std::string_view(rememberedName_) == kEndName;
    if (at_end || rememberedName_ == name) {
      *value = TextToNumber(value_text);
      return !at_end;
    }
  }
}

EarlierRaces HorseAverages::LookUp(Console& console, const std::string& name, PastRace& race2,
                                   PastRace& race3) {
  const bool found = Search(name, &race2.figure);
  race3.figure = race2.figure;
  if (found) return EarlierRaces::kFromDatabase;
  console.PrintAt(8, 4, "NO DATA IN DATABASE FOR THIS HORSE. ENTER DATA FOR 2nd & 3rd LAST RACE?");
  const std::string answer = console.AskAt(8, 74, "", AskForm::kQuestion);
  return answer == "Y" ? EarlierRaces::kToBeEntered : EarlierRaces::kDeclined;
}

}  // namespace furlex

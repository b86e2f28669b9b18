// Fuzz target: the data-file reader on any bytes at all.
//
// The reader must never crash, hang or read out of bounds, and whatever it
// returns must survive a write: the items, written again with EncodeLine
// (as texts, and with their finite numbers as numbers) and read a second
// time, come back the same. Item by item, ItemFile::Number must agree with
// WholeTextToNumber and name the file when it refuses an item. (Inputs are
// kept under 4 KiB for speed; items past the reader's 64 KiB limit are the
// line format tests' part.)
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/line_format.h"
#include "console/number_text.h"
#include "console/race_files.h"
#include "console/service_error.h"
#include "testing/memory_folder.h"

namespace {

using furlex::Item;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "line_format_fuzzer: %s: [%s]\n", what, detail.c_str());
  std::abort();
}

std::vector<std::string> ReadAll(const std::string& bytes) {
  furlex::StringSource source(bytes);
  furlex::ItemReader reader(source);
  std::vector<std::string> items;
  std::string item;
  while (reader.Next(&item)) {
    // Every item takes at least one byte of the input.
    if (items.size() > bytes.size()) Fail("more items than bytes", bytes);
    items.push_back(item);
  }
  return items;
}

bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The items written again, all as texts in one line, then with every item
// that is a finite number written as a number: each reads back the same.
void CheckWrittenItemsReadBack(const std::vector<std::string>& items) {
  const std::vector<Item> texts(items.begin(), items.end());
  if (ReadAll(furlex::EncodeLine(texts)) != items) Fail("the texts do not read back", "");

  std::vector<Item> typed;
  for (const std::string& text : items) {
    const std::optional<float> number = furlex::WholeTextToNumber(text);
    if (number && std::isfinite(*number)) {
      typed.emplace_back(*number);
    } else {
      typed.emplace_back(text);
    }
  }
  const std::vector<std::string> again = ReadAll(furlex::EncodeLine(typed));
  if (again.size() != typed.size()) Fail("the numbers shift the items", "");
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (const float* number = std::get_if<float>(&typed[i])) {
      const std::optional<float> back = furlex::WholeTextToNumber(again[i]);
      // Negative zero is written "0".
      if (!back || !(SameBits(*back, *number) || (*number == 0 && *back == 0))) {
        Fail("a number does not read back", items[i]);
      }
    } else if (again[i] != items[i]) {
      Fail("a text does not read back", items[i]);
    }
  }
}

// What ItemFile makes of each item, against WholeTextToNumber.
void CheckNumbers(const std::string& bytes, const std::vector<std::string>& items) {
  furlex::MemoryFolder folder;
  folder.Put("CHTPACE.DAT", bytes);
  furlex::ItemFile file(folder, "CHTPACE.DAT");
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::optional<float> expected = furlex::WholeTextToNumber(items[i]);
    try {
      const float value = file.Number();
      if (!expected || !SameBits(value, *expected)) Fail("Number() took a non-number", items[i]);
    } catch (const furlex::ServiceError& error) {
      if (expected) Fail("Number() refused a number", items[i]);
      const std::string want =
          "cannot read CHTPACE.DAT: item " + std::to_string(i + 1) + " is not a number";
      if (error.what() != want) Fail("unexpected report", error.what());
    }
  }
  try {
    file.Text();
    Fail("Text() read past the end", bytes);
  } catch (const furlex::ServiceError& error) {
    const std::size_t n = items.size();
    const std::string want = "cannot read CHTPACE.DAT: it ends after " + std::to_string(n) +
                             (n == 1 ? " item" : " items");
    if (error.what() != want) Fail("unexpected report at the end", error.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> items = ReadAll(bytes);
  CheckWrittenItemsReadBack(items);
  CheckNumbers(bytes, items);
  return 0;
}

// Fuzz target: a posting streamed through a horse database of any bytes.
//
// PostToDatabase reads the database a piece at a time and writes the new
// one as it goes. Whatever the bytes, it must never crash or hang, and it
// must do what reading the whole text and posting into the list of its
// records does: refuse the same texts with the same report, and otherwise
// write the same bytes, return the same replaced values, and carry what
// follows the end record over unchanged; also when the source gives its
// bytes a few at a time. The postings are taken from the input's first
// bytes: horses of the database (the first of a name, a later one, the end
// record's neighbour) and new ones, some posted twice.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/line_format.h"
#include "console/service_error.h"
#include "rating/horse_database.h"

namespace {

using furlex::DatabasePosting;
using furlex::DatabaseRecord;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "horse_database_fuzzer: %s: [%s]\n", what, detail.c_str());
  std::abort();
}

// Gives its text in pieces whose sizes run through `sizes` again and again.
class PieceSource : public furlex::ByteSource {
 public:
  PieceSource(std::string text, std::vector<std::size_t> sizes)
      : text_(std::move(text)), sizes_(std::move(sizes)) {}
  std::size_t Read(char* buffer, std::size_t capacity) override {
    const std::size_t size = std::min(capacity, sizes_[next_++ % sizes_.size()]);
    return text_.Read(buffer, size);
  }

 private:
  furlex::StringSource text_;
  std::vector<std::size_t> sizes_;
  std::size_t next_ = 0;
};

struct Posted {
  std::string written;
  std::vector<std::optional<float>> replaced;
  std::string report;  // of a refusal; "" when posted
};

Posted Stream(furlex::ByteSource& source, const std::vector<DatabasePosting>& postings) {
  Posted posted;
  furlex::StringSink sink;
  try {
    posted.replaced = furlex::PostToDatabase(source, sink, postings);
    posted.written = sink.Take();
  } catch (const furlex::ServiceError& error) {
    posted.report = error.what();
  }
  return posted;
}

// The posting done on the whole text: its records decoded into a list,
// each posting put in its place one after another, the list encoded.
Posted WholeText(const std::string& text, const std::vector<DatabasePosting>& postings) {
  Posted posted;
  std::string after_end;
  std::vector<DatabaseRecord> records;
  try {
    records = furlex::DecodeDatabase(text, &after_end);
  } catch (const furlex::ServiceError& error) {
    posted.report = error.what();
    return posted;
  }
  for (const DatabasePosting& posting : postings) {
    const auto end = records.end() - 1;  // the end record
    const auto same = std::find_if(records.begin(), end, [&](const DatabaseRecord& record) {
      return record.name == posting.name;
    });
    if (same == end) {
      records.insert(end, DatabaseRecord{posting.name, posting.value});
      posted.replaced.emplace_back();
    } else {
      posted.replaced.emplace_back(same->value);
      same->value = posting.value;
    }
  }
  posted.written = furlex::EncodeDatabase(records, after_end);
  return posted;
}

// Up to four postings chosen by the input's first bytes, named after
// records of the database where it has any.
std::vector<DatabasePosting> PostingsOf(const std::string& bytes) {
  std::vector<std::string> names;
  try {
    for (const DatabaseRecord& record : furlex::DecodeDatabase(bytes)) {
      if (record.name != furlex::kEndRecordName) names.push_back(record.name);
    }
  } catch (const furlex::ServiceError&) {
    // A broken database: new names only.
  }
  std::vector<DatabasePosting> postings;
  for (std::size_t i = 0; i < std::min<std::size_t>(4, bytes.size()); ++i) {
    const auto choice = static_cast<unsigned char>(bytes[i]);
    const float value = static_cast<float>(choice) / 8 - 16;
    if (choice % 3 != 0 && !names.empty()) {
      postings.push_back({names[choice % names.size()], value});
    } else {
      postings.push_back({"NEW " + std::to_string(choice % 2), value});
    }
  }
  return postings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<DatabasePosting> postings = PostingsOf(bytes);
  const Posted expected = WholeText(bytes, postings);

  furlex::StringSource whole(bytes);
  const Posted streamed = Stream(whole, postings);
  std::vector<std::size_t> sizes;
  for (std::size_t i = 0; i < std::min<std::size_t>(8, size); ++i)
    sizes.push_back(1 + data[i] % 13);
  if (sizes.empty()) sizes.push_back(1);
  PieceSource pieces(bytes, sizes);
  const Posted trickled = Stream(pieces, postings);

  for (const Posted* posted : {&streamed, &trickled}) {
    if (posted->report != expected.report) Fail("another report", posted->report);
    if (!expected.report.empty()) continue;
    if (posted->written != expected.written) Fail("other bytes written", posted->written);
    if (posted->replaced != expected.replaced) Fail("other values replaced", bytes);
  }
  return 0;
}

#include "console/line_format.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "console/number_text.h"

namespace furlex {
namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

void AppendQuoted(std::string* line, const std::string& text) {
  line->push_back('"');
  for (char c : text) {
    if (c == '"') line->push_back('"');
    line->push_back(c);
  }
  line->push_back('"');
}

}  // namespace

std::string EncodeLine(const std::vector<Item>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line.push_back(',');
    if (const auto* text = std::get_if<std::string>(&items[i])) {
      AppendQuoted(&line, *text);
    } else {
      line += NumberToText(std::get<float>(items[i]));
    }
  }
  line += "\r\n";
  return line;
}

std::size_t StringSource::Read(char* buffer, std::size_t capacity) {
  const std::size_t n = std::min(capacity, text_.size() - position_);
  std::memcpy(buffer, text_.data() + position_, n);
  position_ += n;
  return n;
}

ItemReader::ItemReader(ByteSource& source) : source_(source), buffer_(new char[kBufferSize]) {}

bool ItemReader::Refill() {
  if (ended_) return false;
  size_ = source_.Read(buffer_.get(), kBufferSize);
  position_ = 0;
  if (size_ == 0) {
    ended_ = true;
    return false;
  }
  return true;
}

void ItemReader::SkipToSeparator() {
  for (int c = Peek(); c != -1; c = Peek()) {
    Advance();
    if (c == ',' || c == '\n') return;
    if (c == '\r') {
      if (Peek() == '\n') Advance();
      return;
    }
  }
}

namespace {

// The length of the separator (a comma or a line end) that starts at `p`
// and lies wholly before `end`; 0 for anything else.
std::size_t SeparatorLength(const char* p, const char* end) {
  if (p == end) return 0;
  if (*p == ',' || *p == '\n') return 1;
  if (*p == '\r' && p + 1 != end && p[1] == '\n') return 2;
  return 0;
}

// The first `byte` in [p, end), or nullptr. Eight bytes at a time: most
// runs are short, and a library call costs more than the search.
const char* FindByte(const char* p, const char* end, char byte) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(byte);
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      const std::uint64_t x = word ^ pattern;  // a zero byte where `byte` is
      // The lowest flagged byte is the first zero byte of x.
      const std::uint64_t zeros = (x - kOnes) & ~x & (kOnes << 7);
      if (zeros != 0) return p + std::countr_zero(zeros) / 8;
      p += 8;
    }
  }
  return static_cast<const char*>(std::memchr(p, byte, end - p));
}

// Where an unquoted item's run from `p` ends: at its separator, or at `end`.
const char* UnquotedRunEnd(const char* p, const char* end) {
  while (p != end && *p != ',' && *p != '\r' && *p != '\n') ++p;
  return p;
}

}  // namespace

bool ItemReader::Next(std::string* text) {
  cut_ = false;
  int c = Peek();
  while (c == ' ' || c == '\r' || c == '\n') {
    Advance();
    c = Peek();
  }
  if (c == -1) {
    text->clear();
    return false;
  }
  const char* const data = buffer_.get();
  const char* const end = data + size_;
  if (c == '"') {
    Advance();
    // Most items lie in the buffer whole, their separator right after the
    // closing quote: take those in one step.
    const char* begin = data + position_;
    if (const char* quote = FindByte(begin, end, '"')) {
      if (const std::size_t separator = SeparatorLength(quote + 1, end)) {
        text->clear();
        text->append(begin, quote - begin);
        position_ = quote + 1 + separator - data;
        return true;
      }
    }
    text->clear();
    for (;;) {
      // Copy the run up to the next quote in one step.
      if (Peek() == -1) return true;  // an unclosed quote runs to the end
      begin = buffer_.get() + position_;
      const char* quote = static_cast<const char*>(std::memchr(begin, '"', size_ - position_));
      if (quote == nullptr) {
        text->append(begin, size_ - position_);
        position_ = size_;
        if (text->size() > kMaxItemLength) break;
        continue;
      }
      text->append(begin, quote - begin);
      position_ += quote - begin + 1;  // past the closing quote
      if (Peek() == '"') {             // a doubled quote stands for one
        text->push_back('"');
        Advance();
        continue;
      }
      break;
    }
    if (text->size() > kMaxItemLength) {
      text->resize(kMaxItemLength);
      cut_ = true;
      return true;
    }
    SkipToSeparator();
    return true;
  }
  const char* begin = data + position_;
  const char* run_end = UnquotedRunEnd(begin, end);
  if (const std::size_t separator = SeparatorLength(run_end, end)) {
    text->clear();
    text->append(begin, run_end - begin);
    position_ = run_end + separator - data;
    return true;
  }
  text->clear();
  // Copy the run up to the next separator in one step per buffer.
  while (Peek() != -1) {
    begin = buffer_.get() + position_;
    run_end = UnquotedRunEnd(begin, buffer_.get() + size_);
    text->append(begin, run_end - begin);
    position_ += run_end - begin;
    if (run_end != buffer_.get() + size_ || text->size() > kMaxItemLength) break;
  }
  if (text->size() > kMaxItemLength) {
    text->resize(kMaxItemLength);
    cut_ = true;
    return true;
  }
  SkipToSeparator();
  return true;
}

}  // namespace furlex

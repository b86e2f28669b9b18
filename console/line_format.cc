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

std::size_t CopyingSource::Read(char* buffer, std::size_t capacity) {
  const std::size_t n = source_.Read(buffer, capacity);
  copy_.Write(std::string_view(buffer, n));
  return n;
}

ItemReader::ItemReader(ByteSource& source) : source_(source), buffer_(new char[kBufferSize]) {}

bool ItemReader::Refill() {
  if (ended_) return false;
  earlier_buffers_ += size_;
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

int ItemReader::SkipToItem() {
  int c = Peek();
  while (c == ' ' || c == '\r' || c == '\n') {
    Advance();
    c = Peek();
  }
  return c;
}

bool ItemReader::TakeBufferedQuoted(std::string* text) {
  const char* const data = buffer_.get();
  const char* const end = data + size_;
  const char* const begin = data + position_;
  const char* const quote = FindByte(begin, end, '"');
  if (quote == nullptr) return false;
  const std::size_t separator = SeparatorLength(quote + 1, end);
  if (separator == 0) return false;
  text->assign(begin, quote - begin);
  position_ = quote + 1 + separator - data;
  return true;
}

void ItemReader::ReadQuoted(std::string* text) {
  text->clear();
  // Copy the run up to the next quote in one step; an unclosed quote runs
  // to the end of the data.
  while (text->size() <= kMaxItemLength && Peek() != -1) {
    const char* const begin = buffer_.get() + position_;
    const std::size_t left = size_ - position_;
    const char* const quote = static_cast<const char*>(std::memchr(begin, '"', left));
    if (quote == nullptr) {
      text->append(begin, left);
      position_ = size_;
      continue;
    }
    text->append(begin, quote - begin);
    position_ += quote - begin + 1;  // past the closing quote
    if (Peek() != '"') return;
    text->push_back('"');  // a doubled quote stands for one
    Advance();
  }
}

bool ItemReader::TakeBufferedUnquoted(std::string* text) {
  const char* const data = buffer_.get();
  const char* const end = data + size_;
  const char* const begin = data + position_;
  const char* const run_end = UnquotedRunEnd(begin, end);
  const std::size_t separator = SeparatorLength(run_end, end);
  if (separator == 0) return false;
  text->assign(begin, run_end - begin);
  position_ = run_end + separator - data;
  return true;
}

void ItemReader::ReadUnquoted(std::string* text) {
  text->clear();
  // Copy the run up to the next separator in one step per buffer.
  while (text->size() <= kMaxItemLength && Peek() != -1) {
    const char* const begin = buffer_.get() + position_;
    const char* const end = buffer_.get() + size_;
    const char* const run_end = UnquotedRunEnd(begin, end);
    text->append(begin, run_end - begin);
    position_ += run_end - begin;
    if (run_end != end) return;
  }
}

void ItemReader::EndItem(std::string* text) {
  if (text->size() > kMaxItemLength) {
    text->resize(kMaxItemLength);
    cut_ = true;
    return;
  }
  SkipToSeparator();
}

bool ItemReader::Next(std::string* text) {
  cut_ = false;
  const int c = SkipToItem();
  if (c == -1) {
    text->clear();
    return false;
  }
  // Most items lie in the buffer whole, their separator right after them:
  // those are taken in one step.
  if (c == '"') {
    Advance();
    if (TakeBufferedQuoted(text)) return true;
    ReadQuoted(text);
  } else {
    if (TakeBufferedUnquoted(text)) return true;
    ReadUnquoted(text);
  }
  EndItem(text);
  return true;
}

}  // namespace furlex

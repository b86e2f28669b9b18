#include "console/line_format.h"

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

ItemReader::ItemReader(ByteSource& source)
    : source_(source), buffer_(new char[kBufferSize]) {}

int ItemReader::Peek() {
  if (position_ == size_) {
    if (ended_) return -1;
    size_ = source_.Read(buffer_.get(), kBufferSize);
    position_ = 0;
    if (size_ == 0) {
      ended_ = true;
      return -1;
    }
  }
  return static_cast<unsigned char>(buffer_[position_]);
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

bool ItemReader::Next(std::string* text) {
  text->clear();
  int c = Peek();
  while (c == ' ' || c == '\r' || c == '\n') {
    Advance();
    c = Peek();
  }
  if (c == -1) return false;
  if (c == '"') {
    Advance();
    for (;;) {
      // Copy the run up to the next quote in one step.
      if (Peek() == -1) return true;  // an unclosed quote runs to the end
      const char* begin = buffer_.get() + position_;
      const char* quote = static_cast<const char*>(std::memchr(begin, '"', size_ - position_));
      if (quote == nullptr) {
        text->append(begin, size_ - position_);
        position_ = size_;
        continue;
      }
      text->append(begin, quote - begin);
      position_ += quote - begin + 1;
      if (Peek() == '"') {  // a doubled quote stands for one
        text->push_back('"');
        Advance();
        continue;
      }
      break;
    }
    SkipToSeparator();
    return true;
  }
  for (c = Peek(); c != -1; c = Peek()) {
    if (c == ',' || c == '\r' || c == '\n') break;
    text->push_back(static_cast<char>(c));
    Advance();
  }
  SkipToSeparator();
  return true;
}

}  // namespace furlex

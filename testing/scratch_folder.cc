/*
 * Makes a uniquely named folder under the temporary root with mkdtemp, keeps its absolute path,
 * and on destruction removes it with all it holds, ignoring any error. Write, Content and Listing
 * resolve names through Path, relative to that folder.
 */
#include "testing/scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace furlex {

namespace fs = std::filesystem;

namespace {

// $TMPDIR when it names an absolute folder, else /tmp.
std::string TemporaryRoot() {
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir != nullptr && tmpdir[0] == '/') return tmpdir;
  return "/tmp";
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& prefix) {
  // mkdtemp replaces the six trailing X's in place, so prefix furlex-faults gives
  // /tmp/furlex-faults-XXXXXX, turned into the name of the folder made.
  std::string pattern = TemporaryRoot() + "/" + prefix + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder like " + pattern);
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // remove_all removes a link itself, never what it leads to.
  std::error_code ignored;
  // The error-code overload keeps a failing removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string ScratchFolder::Path(const std::string& relative) const {
  return relative.empty() ? path_ : path_ + "/" + relative;
}

std::string ScratchFolder::Write(const std::string& relative, const std::string& content) const {
  std::string path = Path(relative);
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string ScratchFolder::Content(const std::string& relative) const {
  std::ifstream in(Path(relative), std::ios::binary);
  std::ostringstream all;
  // A missing or unreadable file leaves the stream failed, so nothing is copied and the result is
  // empty.
  if (in) all << in.rdbuf();
  return all.str();
}

std::vector<std::string> ScratchFolder::Listing(const std::string& relative) const {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(Path(relative), error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace furlex

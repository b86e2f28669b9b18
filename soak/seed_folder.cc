#include "soak/seed_folder.h"

#include <cmath>
#include <optional>

#include "console/line_format.h"
#include "console/number_text.h"
#include "rating/result_record.h"

namespace furlex::soak {
namespace {

const std::vector<std::string> kPresetNames = {"ALYSHEBA", "BET TWICE", "SHERLUCK", "EASY GOER",
                                               "SUNDAY SILENCE"};

// Names as they come from race setup or from files written outside.
const std::vector<std::string> kNamePool = {
    "RUN, FAST",   "BIG RED",
    "SECRETARIAT", "SAY \"HI\"",
    "ZZEND",       "alysheba",
    "ALYSHEBA",    "EASY GOER",
    "  LEADING",   "TRAILING  ",
    "A",           "NORTHERN DANCER AND HIS VERY LONG NAME THAT RUNS ON PAST COLUMN 26",
    "\x1b[31mRED", "CAF\xC3\xA9",
    "TAB\tHORSE",  "SEATTLE SLEW",
    "JOHN HENRY",
};
const std::vector<std::string> kDates = {"5/12/26", "", "12/31/99, LATE", "1/1/00", "\"Q\""};
const std::vector<std::string> kTracks = {"AP/3/ALW 20,000", "", "BEL/9/G1", "x", "CD/1/MCL"};

class Maker {
 public:
  explicit Maker(std::mt19937_64& random) : random_(random) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Between(0, static_cast<int>(choices.size()) - 1)];
  }

  // A chart value: mostly what the charts expect, now and then an extreme.
  float ChartValue() {
    switch (Between(0, 9)) {
      case 0:
        return 0;
      case 1:
        return static_cast<float>(-Between(1, 20));
      case 2:
        return Pick(std::vector<float>{1e30f, -1e30f, 1e-30f, 123.5f, 1.5f, 6.5f});
      default:
        return static_cast<float>(Between(0, 1300)) / 10;
    }
  }

  // The items of one write, in the line format; now and then split over
  // lines, as a file written outside the system may be.
  std::string Line(const std::vector<Item>& items) {
    if (!Chance(0.2)) return EncodeLine(items);
    std::string text;
    for (const Item& item : items) text += EncodeLine({item});
    return text;
  }

 private:
  std::mt19937_64& random_;
};

std::string Names(Maker& make, std::vector<std::string>* user_names) {
  std::vector<Item> items;
  const bool presets = make.Chance(0.9);
  for (int slot = 1; slot <= 5; ++slot) {
    items.emplace_back(presets ? kPresetNames[slot - 1] : make.Pick(kNamePool));
  }
  for (int slot = 6; slot <= 10; ++slot) {
    std::string name = make.Chance(0.3) ? "" : make.Pick(kNamePool);
    user_names->push_back(name);
    items.emplace_back(std::move(name));
  }
  items.emplace_back(make.Pick(kDates));
  items.emplace_back(make.Pick(kTracks));
  return make.Line(items);
}

// Records of names and values, closed by ZZEND (and now and then records
// after it, which are never read).
std::string Averages(Maker& make, const std::vector<std::string>& user_names, Interval* values,
                     bool* overflowing) {
  std::string text;
  auto record = [&](const std::string& name, float value) {
    text += make.Line({name, value});
    values->low = std::min<double>(values->low, value);
    values->high = std::max<double>(values->high, value);
  };
  // Now and then a database of values no race gives, up to the largest a
  // float holds. PASTPERF refuses a value of 1e38 or more, on which the
  // ratings of five horses could add up past the largest float.
  const bool extreme = make.Chance(0.01);
  const float extreme_value =
      make.Pick(std::vector<float>{3e38f, -3e38f, 1e38f, 9.9e37f, -9.9e37f, 1e30f, 5000});
  *overflowing = extreme && std::fabs(extreme_value) >= 1e38f;
  auto value = [&]() -> float {
    if (extreme) return extreme_value;
    if (make.Chance(0.8)) return static_cast<float>(make.Between(800, 3000)) / 1000;
    return make.Pick(std::vector<float>{-1.5f, 0, 12.75f, 250, 0.001f});
  };
  const int records = make.Between(0, 6);
  for (int i = 0; i < records; ++i) {
    record(make.Chance(0.6) && !user_names.empty() ? make.Pick(user_names) : make.Pick(kNamePool),
           value());
  }
  record("ZZEND", value());
  if (make.Chance(0.2)) record(make.Pick(kNamePool), value());
  return text;
}

std::string ChartFile(Maker& make, int texts) {
  std::vector<Item> items;
  for (int i = 0; i < 10; ++i) {
    // Too large for a float: read as an infinity.
    if (make.Chance(0.02)) {
      items.emplace_back(std::string(make.Chance(0.5) ? "1e39" : "-1e39"));
    } else {
      items.emplace_back(make.ChartValue());
    }
  }
  if (texts > 0) {
    items.emplace_back(make.Pick(kDates));
    items.emplace_back(make.Pick(kTracks));
  }
  for (int i = 2; i < texts; ++i) items.emplace_back(make.Chance(0.2) ? "" : make.Pick(kNamePool));
  if (make.Chance(0.1)) items.emplace_back(std::string("MORE"));
  return make.Line(items);
}

// Makes `name` unreadable: gone, cut short, or a text where a number is.
void Damage(Maker& make, SeedFolder& seed) {
  static const std::vector<std::string> kInputs = {"DISPLAY",      "NAMES",        "AVERAGES.TXT",
                                                   "CHTPACE.DAT",  "CHTLATE.DAT",  "CHTGRADE.DAT",
                                                   "CHTPURSE.DAT", "CHTRIDER.DAT", "CHTPRIOR.DAT"};
  seed.damaged = make.Pick(kInputs);
  std::string& content = seed.files[seed.damaged];
  switch (make.Between(0, 2)) {
    case 0:
      seed.files.erase(seed.damaged);
      return;
    case 1: {  // cut after a comma or line end: whole items, but too few
      std::size_t cut = content.find_last_of(",\n", content.size() / 2 + 1);
      content = cut == std::string::npos ? "" : content.substr(0, cut);
      return;
    }
    default:
      content = "ABC," + content;
      return;
  }
}

}  // namespace

SeedFolder MakeSeedFolder(std::mt19937_64& random) {
  Maker make(random);
  SeedFolder seed;
  seed.database_values = {0, 0};
  static const std::vector<std::string> kDisplays = {"1", "1", "1", "2", "", "0", "X Y"};
  seed.files["DISPLAY"] = EncodeLine({make.Pick(kDisplays)});
  std::vector<std::string> user_names;
  seed.files["NAMES"] = Names(make, &user_names);
  seed.files["AVERAGES.TXT"] =
      Averages(make, user_names, &seed.database_values, &seed.overflowing_database);
  seed.files["CHTPACE.DAT"] = ChartFile(make, 12);
  seed.files["CHTLATE.DAT"] = ChartFile(make, 0);
  for (const char* name : {"CHTGRADE.DAT", "CHTPURSE.DAT", "CHTRIDER.DAT", "CHTPRIOR.DAT"}) {
    seed.files[name] = ChartFile(make, 2);
  }
  if (make.Chance(0.3)) {  // results of an earlier race, to be replaced whole
    for (const ResultFile& file : kResultFiles) {
      if (file.content == ResultContent::kStretchAverages) continue;  // a chart file above
      seed.files[file.name] = EncodeLine({std::string("EARLIER RACE"), 1.5f});
    }
  }
  if (make.Chance(0.1)) Damage(make, seed);
  seed.names = kNamePool;
  for (const std::string& name : user_names) seed.names.push_back(name);
  return seed;
}

}  // namespace furlex::soak

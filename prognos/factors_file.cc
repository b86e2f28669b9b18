#include "prognos/factors_file.h"

#include <string>
#include <vector>

#include "console/race_files.h"
#include "console/service_error.h"

namespace furlex {
namespace {

// Whether `name` is in the folder. Only "no such file" means it is not; any
// other failure to open it is reported as it stands.
bool IsThere(RaceFolder& folder, const std::string& name) {
  try {
    folder.OpenInput(name);
  } catch (const ServiceError& error) {
    if (error.what() == "cannot open " + name + ": no such file") return false;
    throw;
  }
  return true;
}

}  // namespace

FactorValues ReadFactorsFile(RaceFolder& folder) {
  if (!IsThere(folder, kFactorsFile)) return DefaultFactorValues();
  ItemFile file(folder, kFactorsFile);
  // One pair more than a whole FACTORS holds is enough to find a file that
  // holds too many: its name repeats one, or is no name.
  std::vector<std::string> items;
  std::string item;
  while (static_cast<int>(items.size()) < kFactorsItems + 2 && file.TryText(&item)) {
    items.push_back(item);
  }
  return DecodeFactors(items);
}

void WriteFactorsFile(RaceFolder& folder, const FactorValues& values) {
  folder.Replace(kFactorsFile, EncodeFactors(values));
}

}  // namespace furlex

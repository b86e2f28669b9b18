#include "siblings/stand_ins.h"

namespace furlex {

ProgramTable StandInTable(std::string_view name) {
  static const ProgramEntry kStandIns[] = {
      {"DARAVIVA", RunDaraviva},
      {"DBPOST", RunDbpost},
  };
  for (const ProgramEntry& entry : kStandIns) {
    if (name == entry.name) return {entry};
  }
  return {};
}

}  // namespace furlex

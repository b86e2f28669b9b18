#include "charts/chart.h"

#include <array>
#include <string>

#include "console/number_text.h"

namespace furlex {
namespace {

constexpr int kAxisColumn = 15;
constexpr int kHorizontalAxisLastColumn = 40;
constexpr int kFirstMarkerColumn = 18;
constexpr int kHorseListColumn = 50;

bool Passes(const ValueRule& rule, float value) {
  switch (rule.test) {
    case ValueRule::kBelow:
      return value < rule.bound;
    case ValueRule::kAtMost:
      return value <= rule.bound;
    case ValueRule::kExactly:
      return value == rule.bound;
    case ValueRule::kAbove:
      break;
  }
  return value > rule.bound;
}

// "1  " to "9  ", then "10 ": the names line up at column 53.
std::string SlotLabel(int slot) {
  std::string label = std::to_string(slot);
  label.resize(3, ' ');
  return label;
}

std::string MarkerText(int slot) {
  return slot < kSlots ? std::to_string(slot) + "," : std::to_string(slot);
}

}  // namespace

float AdjustValue(const ValueAdjustment& adjustment, float value) {
  value = value / adjustment.divisor;
  for (const ValueRule& rule : adjustment.rules) {
    if (Passes(rule, value)) value = rule.replacement;
  }
  return value;
}

int MarkerRow(const ValueAdjustment& adjustment, float adjusted) {
  const float row = RoundToWhole(adjusted + adjustment.row_offset);
  // Tested this way round so that the conversion to int only ever sees a
  // value within the rows.
  if (row > kLastMarkerRow) return kLastMarkerRow;
  if (row >= kFirstMarkerRow) return static_cast<int>(row);
  return kFirstMarkerRow;
}

void DrawChart(Console& console, const ChartParameters& parameters, const ChartContent& content) {
  // Every value is adjusted before the first marker is drawn.
  std::array<int, kSlots> marker_rows;
  for (int i = 0; i < kSlots; ++i) {
    marker_rows[i] =
        MarkerRow(parameters.adjustment, AdjustValue(parameters.adjustment, content.values[i]));
  }

  for (const HeaderPlace& place : parameters.header) {
    console.PrintAt(
        place.row, place.column,
        place.text == HeaderPlace::kDate ? content.header.date : content.header.track_race_class);
  }
  PrintPlaced(console, parameters.title);
  PrintPlaced(console, parameters.top_label);
  for (int slot = 1; slot <= kSlots; ++slot) {
    console.PrintAt(parameters.first_horse_row + slot - 1, kHorseListColumn,
                    SlotLabel(slot) + content.names[slot - 1]);
  }
  for (int row = parameters.axis_top_row; row <= parameters.axis_bottom_row; ++row) {
    console.PrintAt(row, kAxisColumn, "+");
  }
  // Drawn after the "+" marks, so a shared corner shows "-".
  console.PrintAt(parameters.horizontal_axis_row, kAxisColumn,
                  std::string(kHorizontalAxisLastColumn - kAxisColumn + 1, '-'));
  PrintPlaced(console, parameters.bottom_label);
  for (const PlacedText& line : parameters.not_rated) PrintPlaced(console, line);
  // The markers come last but for the prompt, so each covers what stood in
  // its two cells.
  for (int slot = 1; slot <= kSlots; ++slot) {
    console.PrintAt(marker_rows[slot - 1], kFirstMarkerColumn + 2 * (slot - 1), MarkerText(slot));
  }
  console.PrintAt(15, 50, "     Hit any key to");
  console.PrintAt(16, 50, "   Return to Chart Menu");
}

}  // namespace furlex

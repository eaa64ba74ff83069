#pragma once
// What a dialog's OK lets through: every number typed into a field is held against the range
// the program calculates before anything is converted, so a value the design cannot take
// never reaches it (and so never a project file that would not open again). One error box
// names the field as the dialog labels it, the text typed and the limits (line 2110); the
// dialog puts the focus on that field.
#include <optional>
#include <string>
#include <vector>

namespace qev::present {

// A field as typed, and its range.
struct TypedValue {
  std::string edit;    // objectName of the field
  std::string symbol;  // as the dialog labels it ("h", "cy2", "Nz,Ed", "σd")
  std::string text;    // as typed
  double lo = 0, hi = 0;
  std::string unit;  // "mm", "kN", "N/mm²"; may be empty
};

// Whether the text lies within the range; a text that is no number is left to the conversion
// (its own box), so it counts as within.
bool withinBound(const TypedValue& v);
// All of them within: what the fields' exit handlers ask before they write anything.
bool withinBounds(const std::vector<TypedValue>& values);
// The first value beyond its range, after its error box; nothing when every value is within.
std::optional<std::string> firstBeyondBound(const std::vector<TypedValue>& values);

// The bounds of the dialogs' values that are no lengths (lengths take uTest::kMaxLength).
// A mortar stronger than any the program distinguishes (it only asks for 12 and 30 N/mm²).
inline constexpr double kMaxMortarStrength = 1000;

}  // namespace qev::present

#pragma once
// What a dialog takes from its fields: every text typed is held against the range the program
// calculates and the type the value is stored in before anything is converted, so a value the
// design cannot take never reaches it (and so never a project file that would not open again).
// One error box names the field as the dialog labels it, the text typed and the limits; the
// dialog puts the focus on that field. Nothing typed is cut, wrapped or read as another value.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "state/Numbers.h"

namespace qev::present {

// How the conversion stores what is typed.
enum class Stored {
  real,     // a double
  rounded,  // an integer, the number rounded to the nearest (a half to the even neighbour)
  whole,    // an integer typed as one ("240", not "240,5")
};

// A field as typed, and its range.
struct TypedValue {
  std::string edit;    // objectName of the field
  std::string symbol;  // as the dialog labels it ("h", "cy2", "Nz,Ed", "σd")
  std::string text;    // as typed
  double lo = 0, hi = 0;
  std::string unit;  // "mm", "kN", "N/mm²"; may be empty
  Stored stored = Stored::real;
};

// What a typed text is to the conversion.
enum class Reading {
  within,       // a number of the range that its type holds
  notANumber,   // empty, letters, or a number no double holds
  notWhole,     // a whole number was asked for
  beyondType,   // a number the integer it is stored in cannot hold
  beyondRange,  // a number the type holds, outside the range
};
Reading readTyped(const TypedValue& v);

// Whether the text is a number of its range its type holds.
bool withinBound(const TypedValue& v);
// All of them within: what the fields' exit handlers ask before they write anything.
bool withinBounds(const std::vector<TypedValue>& values);
// The first value OK refuses, after its error box; nothing when every value is within.
std::optional<std::string> firstBeyondBound(const std::vector<TypedValue>& values);
// Leaving a field: a text that no conversion can take (no number, not whole, beyond its
// type) gets its error box at once; a number beyond the range waits for OK. True after the box.
bool refusedOnExit(const TypedValue& v);

// How many characters the longest value of [lo, hi] takes with `decimals` decimals and its
// sign.
int longestFixed(double lo, double hi, int decimals);
// The decimals the program keeps of a typed number: its fixed-point values and the rounding of
// its checks hold four.
inline constexpr int kKeptDecimals = kInputDecimals;
// A field's length cap: the longest value of its range with the decimals the program keeps,
// so a cap never cuts a value the program takes.
inline int fieldCap(double lo, double hi) { return longestFixed(lo, hi, kKeptDecimals); }

// The bounds of the dialogs' values that are no lengths (lengths take uTest::kMaxLength).
// Whatever an Integer holds (the temperatures: the type's own range is the type's to judge).
inline constexpr double kIntegerMin = std::numeric_limits<int>::min(), kIntegerMax = std::numeric_limits<int>::max();
// A mortar stronger than any the program distinguishes (it only asks for 12 and 30 N/mm²).
inline constexpr double kMaxMortarStrength = 1000;

}  // namespace qev::present

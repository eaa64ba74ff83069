#pragma once
// The program's own error kinds. The window layer catches them at the event boundary and
// shows one error box; the calculation never swallows them.
#include <stdexcept>
#include <string>

namespace qev {

// An index outside the declared bounds of an array of the design state.
struct RangeError : std::out_of_range {
  using std::out_of_range::out_of_range;
};

// An integer result that does not fit its type.
struct OverflowError : std::overflow_error {
  using std::overflow_error::overflow_error;
};

// A text that does not read as the number or code it should be.
struct ConversionError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

[[noreturn]] void throwRange(long long index, long long lo, long long hi, const char* what = nullptr);

}  // namespace qev

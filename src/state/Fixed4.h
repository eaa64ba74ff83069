#pragma once
// Four-decimal fixed-point number: a 64-bit integer holding ten thousand times the value.
// Partial safety factors and the other four-decimal values of the product data use it.
#include <cstdint>

namespace qev {

class Fixed4 {
 public:
  static constexpr std::int64_t scale = 10000;

  constexpr Fixed4() = default;
  // Assignment from a double rounds to the nearest ten-thousandth, ties to even.
  Fixed4(double v);  // NOLINT(google-explicit-constructor): reads like the Pascal assignment
  static constexpr Fixed4 fromRaw(std::int64_t raw) {
    Fixed4 f;
    f.raw_ = raw;
    return f;
  }

  constexpr std::int64_t raw() const { return raw_; }
  constexpr double toDouble() const { return static_cast<double>(raw_) / scale; }
  constexpr operator double() const { return toDouble(); }  // NOLINT

  Fixed4& operator=(double v) { return *this = Fixed4(v); }

  // Comparisons go through the double value: the conversion is monotonic and exact enough
  // to keep distinct raw values apart; own operators would be ambiguous with it.

 private:
  std::int64_t raw_ = 0;
};

}  // namespace qev

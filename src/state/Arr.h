#pragma once
// Arrays with declared bounds, checked on every access in every build.
#include <algorithm>
#include <array>
#include <cstddef>

#include "state/Errors.h"

namespace qev {

template <class T, int Lo, int Hi>
class Arr {
  static_assert(Hi >= Lo, "empty bounds");

 public:
  using value_type = T;
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
  static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);

  constexpr Arr() : a_{} {}
  constexpr Arr(std::initializer_list<T> init) : a_{} {
    if (init.size() > count) throwRange(Lo + static_cast<long long>(init.size()) - 1, Lo, Hi, "initialiser");
    std::copy(init.begin(), init.end(), a_.begin());
  }

  constexpr T& operator[](long long i) { return a_[offset(i)]; }
  constexpr const T& operator[](long long i) const { return a_[offset(i)]; }

  static constexpr bool inRange(long long i) { return i >= Lo && i <= Hi; }

  // One block assignment; the result resets rely on it being cheap.
  constexpr void fill(const T& v) { a_.fill(v); }
  constexpr void clear() { a_.fill(T{}); }

  constexpr auto begin() { return a_.begin(); }
  constexpr auto end() { return a_.end(); }
  constexpr auto begin() const { return a_.begin(); }
  constexpr auto end() const { return a_.end(); }

  friend constexpr bool operator==(const Arr&, const Arr&) = default;

 private:
  static constexpr std::size_t offset(long long i) {
    if (i < Lo || i > Hi) throwRange(i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, count> a_;
};

template <class A>
struct IsArr : std::false_type {};
template <class T, int Lo, int Hi>
struct IsArr<Arr<T, Lo, Hi>> : std::true_type {};

}  // namespace qev

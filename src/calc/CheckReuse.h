#pragma once
// Reuse of the parts of a check whose inputs have not changed. The embedment searches form
// every check again at each depth, the fatigue search at each load case, a design run for
// every size, while most parts see the same inputs as the time before: the row actions at an
// edge do not depend on the depth, nor a projected area on it once its characteristic
// distance has reached its cap. While a CheckReuse lives, such a part keeps the inputs and
// results of its last call in a slot of its own and, when called with inputs that are bit for
// bit the same, writes the kept results instead of forming them again. The inputs are every
// value the part reads, so a kept result is always the one the part would form.
// testHooks().freshChecks turns the reuse off.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "state/Arr.h"
#include "state/Errors.h"

namespace qev {

class CheckReuse {
 public:
  CheckReuse();
  ~CheckReuse();
  CheckReuse(const CheckReuse&) = delete;
  CheckReuse& operator=(const CheckReuse&) = delete;
};

// F(x, y) of a function of its arguments alone, kept for arguments that repeat (the same x and
// y bit for bit give the same result): the edge and cone formulas raise the same distances and
// depths again and again. Direct-mapped on the arguments' bits; the checks run on one thread.
// 1024 entries: in fewer, the arguments new at each depth or load case push out those that
// repeat.
template <double (*F)(double, double)>
double reused(double x, double y) {
  struct Entry {
    std::uint64_t x = 0, y = 0;
    double r = F(0.0, 0.0);
  };
  constexpr int kBits = 10;
  static std::array<Entry, std::size_t{1} << kBits> table;
  const auto bx = std::bit_cast<std::uint64_t>(x), by = std::bit_cast<std::uint64_t>(y);
  Entry& e = table[((bx * 0x9E3779B97F4A7C15ull) ^ (by * 0xC2B2AE3D27D4EB4Full)) >> (64 - kBits)];
  if (e.x != bx || e.y != by) e = {bx, by, F(x, y)};
  return e.r;
}
inline double powOf(double x, double y) { return std::pow(x, y); }
// std::pow(x, y), kept.
inline double reusedPow(double x, double y) { return reused<&powOf>(x, y); }

namespace detail {
extern unsigned reuseScope;
}
// 0 while no scope lives or the test switch is set (when the outermost scope opened), else the
// number of the outermost scope (so that nothing kept in one scope is taken in the next).
inline unsigned checkReuseScope() { return detail::reuseScope; }

// The inputs of one call as a flat list of numbers, compared bit for bit (so -0 and 0, or two
// NaN payloads, are different inputs). On the stack: parts form it on every call.
// Whether T holds doubles and nothing else (a double or checked arrays of them).
template <class T>
constexpr bool onlyDoubles() {
  if constexpr (IsArr<T>::value)
    return onlyDoubles<typename T::value_type>() && sizeof(T) == T::count * sizeof(typename T::value_type);
  else
    return std::is_same_v<T, double>;
}

template <std::size_t N>
class ReuseKey {
 public:
  ReuseKey() = default;
  // Only the numbers the key holds are copied.
  ReuseKey(const ReuseKey& o) : n_(o.n_) { std::memcpy(v_.data(), o.v_.data(), n_ * sizeof(double)); }
  ReuseKey& operator=(const ReuseKey& o) {
    n_ = o.n_;
    std::memcpy(v_.data(), o.v_.data(), n_ * sizeof(double));
    return *this;
  }
  ReuseKey(std::initializer_list<double> v) {
    for (double x : v) push_back(x);
  }
  void push_back(double x) {
    if (n_ == N) throwRange(static_cast<long long>(n_), 0, static_cast<long long>(N) - 1, "reuse key");
    v_[n_++] = x;
  }
  template <class It>
  void append(It first, It last) {
    for (; first != last; ++first) push_back(*first);
  }
  // The numbers of a checked array of doubles (nested ones included) in one block.
  template <class A>
  void appendAll(const A& a) {
    static_assert(onlyDoubles<A>(), "a block of doubles");
    const std::size_t n = sizeof(A) / sizeof(double);
    if (n > N - n_) throwRange(static_cast<long long>(n_ + n), 0, static_cast<long long>(N) - 1, "reuse key");
    std::memcpy(v_.data() + n_, &a, sizeof(A));
    n_ += n;
  }
  // A hash of the first numbers, to spread keys over slots (equal keys, equal hashes).
  std::size_t hash() const {
    std::uint64_t h = n_;
    for (std::size_t i = 0; i < n_ && i < 32; ++i) {
      const std::uint64_t x = std::bit_cast<std::uint64_t>(v_[i]);
      h = (h ^ x ^ (x >> 32)) * 0x9E3779B97F4A7C15ull;  // round numbers differ in their high bits
      h ^= h >> 29;
    }
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
  // The first numbers differ most often: they are compared before the rest.
  friend bool operator==(const ReuseKey& a, const ReuseKey& b) {
    if (a.n_ != b.n_) return false;
    if (a.n_ > 0 && std::bit_cast<std::uint64_t>(a.v_[0]) != std::bit_cast<std::uint64_t>(b.v_[0])) return false;
    return std::memcmp(a.v_.data(), b.v_.data(), a.n_ * sizeof(double)) == 0;
  }

 private:
  std::array<double, N> v_;  // the first n_ are the key
  std::size_t n_ = 0;
};

// The last call of each of Slots slots: its key and its results.
template <class Key, class Value, std::size_t Slots>
class ReuseSlots {
 public:
  // The kept results of the slot when its last call in this scope had this key, else null.
  const Value* find(std::size_t slot, const Key& k) const {
    const unsigned scope = checkReuseScope();
    if (scope == 0 || slot >= Slots) return nullptr;
    const Entry& e = entries_[slot];
    return e.scope == scope && e.key == k ? &e.value : nullptr;
  }
  // Keeps the results of a call (nothing outside a scope).
  void keep(std::size_t slot, const Key& k, const Value& v) {
    const unsigned scope = checkReuseScope();
    if (scope == 0 || slot >= Slots) return;
    Entry& e = entries_[slot];
    e.scope = scope;
    e.key = k;
    e.value = v;
  }

 private:
  struct Entry {
    unsigned scope = 0;
    Key key;
    Value value;
  };
  std::array<Entry, Slots> entries_{};
};

// The last N calls of one part, whatever slot they came from (for a part that several checks
// call with inputs of their own): the oldest one makes room.
template <class Key, class Value, std::size_t N>
class ReuseRecent {
 public:
  const Value* find(const Key& k) const {
    for (std::size_t i = 0; i < N; ++i)
      if (const Value* v = slots_.find(i, k)) return v;
    return nullptr;
  }
  void keep(const Key& k, const Value& v) {
    if (checkReuseScope() == 0) return;
    slots_.keep(next_, k, v);
    next_ = (next_ + 1) % N;
  }

 private:
  ReuseSlots<Key, Value, N> slots_;
  std::size_t next_ = 0;
};

}  // namespace qev

#pragma once
// A list of at most N values on the stack: the area routines of the checks run for every
// depth of the embedment search and would otherwise allocate on every call.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "state/Errors.h"

namespace qev {

template <class T, std::size_t N>
class FixedList {
 public:
  FixedList() = default;
  // Only the values the list holds are copied (the rest of the storage is never read).
  FixedList(const FixedList& o) : n_(o.n_) { std::copy(o.begin(), o.end(), a_.begin()); }
  FixedList& operator=(const FixedList& o) {
    n_ = o.n_;
    std::copy(o.begin(), o.end(), a_.begin());
    return *this;
  }
  void push_back(const T& v) {
    if (n_ == N) throwRange(static_cast<long long>(n_), 0, static_cast<long long>(N) - 1, "fixed list");
    a_[n_++] = v;
  }
  std::size_t size() const { return n_; }
  // Shortens the list to n values.
  void resize(std::size_t n) {
    if (n > n_) throwRange(static_cast<long long>(n), 0, static_cast<long long>(n_), "fixed list");
    n_ = n;
  }
  bool empty() const { return n_ == 0; }
  T& operator[](std::size_t i) { return a_[i]; }
  const T& operator[](std::size_t i) const { return a_[i]; }
  T* begin() { return a_.data(); }
  T* end() { return a_.data() + n_; }
  const T* begin() const { return a_.data(); }
  const T* end() const { return a_.data() + n_; }

 private:
  std::array<T, N> a_;  // the first n_ are the list
  std::size_t n_ = 0;
};

// Sorts a handful of values in place, by insertion: on so few values the order std::sort
// leaves them in, without its set-up.
template <class List>
void sortSmall(List& v) {
  for (std::size_t i = 1; i < v.size(); ++i)
    for (std::size_t j = i; j > 0 && v[j] < v[j - 1]; --j) std::swap(v[j], v[j - 1]);
}

// Keeps one of each run of equal values of a sorted list.
template <class T, std::size_t N>
void uniqueSorted(FixedList<T, N>& v) {
  v.resize(static_cast<std::size_t>(std::unique(v.begin(), v.end()) - v.begin()));
}

}  // namespace qev

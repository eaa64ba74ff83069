#pragma once
// A dynamic array whose element access is checked like the fixed arrays of the state.
#include <vector>

#include "state/Errors.h"

namespace qev {

template <class T>
class DynArr {
 public:
  DynArr() = default;
  explicit DynArr(std::size_t n) : v_(n) {}
  T& operator[](long long i) {
    if (i < 0 || i >= static_cast<long long>(v_.size())) throwRange(i, 0, static_cast<long long>(v_.size()) - 1);
    return v_[static_cast<std::size_t>(i)];
  }
  const T& operator[](long long i) const {
    if (i < 0 || i >= static_cast<long long>(v_.size())) throwRange(i, 0, static_cast<long long>(v_.size()) - 1);
    return v_[static_cast<std::size_t>(i)];
  }
  std::size_t size() const { return v_.size(); }
  int length() const { return static_cast<int>(v_.size()); }
  bool empty() const { return v_.empty(); }
  void setLength(std::size_t n) { v_.resize(n); }
  void clear() { v_.clear(); }
  void push_back(const T& t) { v_.push_back(t); }
  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  std::vector<T>& raw() { return v_; }
  const std::vector<T>& raw() const { return v_; }
  friend bool operator==(const DynArr&, const DynArr&) = default;

 private:
  std::vector<T> v_;
};

// A list of texts (TStringList of the original).
using StringList = std::vector<std::string>;

}  // namespace qev

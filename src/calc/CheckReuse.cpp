#include "calc/CheckReuse.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/TestHooks.h"

namespace qev {

namespace {
struct Scopes {
  int open = 0;
  unsigned number = 0;  // of the outermost scope opened last
};
Scopes& scopes() {
  static Scopes s;
  return s;
}
}  // namespace

CheckReuse::CheckReuse() {
  Scopes& s = scopes();
  if (s.open++ == 0 && ++s.number == 0) s.number = 1;  // 0 stands for no scope
}

CheckReuse::~CheckReuse() { --scopes().open; }

double reusedPow(double x, double y) {
  struct Entry {
    std::uint64_t x = 0, y = 0;
    double r = 1.0;  // pow(0, 0)
  };
  // Direct-mapped on the arguments' bits; the checks run on one thread.
  static std::array<Entry, 64> table;
  const auto bx = std::bit_cast<std::uint64_t>(x), by = std::bit_cast<std::uint64_t>(y);
  Entry& e = table[((bx * 0x9E3779B97F4A7C15ull) ^ (by * 0xC2B2AE3D27D4EB4Full)) >> 58];
  if (e.x != bx || e.y != by) e = {bx, by, std::pow(x, y)};
  return e.r;
}

unsigned checkReuseScope() {
  const Scopes& s = scopes();
  return s.open > 0 && !testHooks().freshChecks ? s.number : 0;
}

}  // namespace qev

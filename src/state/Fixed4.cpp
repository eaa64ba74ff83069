#include "state/Fixed4.h"

#include <cmath>

#include "state/Errors.h"

namespace qev {

Fixed4::Fixed4(double v) {
  double scaled = v * static_cast<double>(scale);
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) throw OverflowError("fixed-point value out of range");
  raw_ = static_cast<std::int64_t>(std::nearbyint(scaled));  // ties to even
}

}  // namespace qev

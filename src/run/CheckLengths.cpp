// The range of every length of the design: what a dialog cannot let in, a project file must
// not bring back.
#include <cmath>
#include <vector>

#include "run/CheckSupport.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uTest {
using namespace qev;
using namespace detail;

namespace {

struct Bounded {
  const char* name;
  double value, lo, hi;
  const char* unit;
};

// Written lo <= v && v <= hi so that NaN is outside.
bool inside(const Bounded& b) { return b.lo <= b.value && b.value <= b.hi; }

std::vector<Bounded> bounded() {
  const auto& s = state();
  const double M = kMaxLength;
  // Hole distances and the load point may lie either side: the plate and load-point rules
  // judge their sign.
  std::vector<Bounded> v = {
      {"x", s.x, 0, M, "mm"},        {"y", s.y, 0, M, "mm"},        {"t", s.t, 0, M, "mm"},
      {"sx1", s.sx1, 0, M, "mm"},    {"sx2", s.sx2, 0, M, "mm"},    {"sy1", s.sy1, 0, M, "mm"},
      {"sy2", s.sy2, 0, M, "mm"},    {"lx1", s.lx1, -M, M, "mm"},   {"lx2", s.lx2, -M, M, "mm"},
      {"ly1", s.ly1, -M, M, "mm"},   {"ly2", s.ly2, -M, M, "mm"},   {"cx1", s.cx1, 0, M, "mm"},
      {"cx2", s.cx2, 0, M, "mm"},    {"cy1", s.cy1, 0, M, "mm"},    {"cy2", s.cy2, 0, M, "mm"},
      {"h", s.hBauteil, 0, M, "mm"}, {"df", s.user_df, 0, M, "mm"}, {"dfl", s.user_dfl, 0, M, "mm"},
      {"ex", s.dex, -M, M, "mm"},    {"ey", s.dey, -M, M, "mm"},    {"c", s.betondeckung, 0, M, "mm"},
      {"cFuge", s.cFuge, 0, M, "mm"}};
  if (s.moertel >= 1) {
    v.push_back({"e", s.e, 0, M, "mm"});
    v.push_back({"e1", s.e1, 0, M, "mm"});
  }
  return v;
}

std::string number(double v) { return std::isfinite(v) ? FloatToStr(v) : "?"; }

std::string outsideText(const Bounded& b) {
  const std::string unit = *b.unit ? std::string(" ") + b.unit : std::string();
  return uSprache::getText(2110, {b.name, number(b.value) + unit, FloatToStr(b.lo), FloatToStr(b.hi) + unit});
}

// The first value outside its range, or nullptr.
const Bounded* firstOutside(const std::vector<Bounded>& v) {
  for (const auto& b : v)
    if (!inside(b)) return &b;
  return nullptr;
}

}  // namespace

bool lengthsWithinBounds() { return firstOutside(bounded()) == nullptr; }

bool Test_Laengen() {
  const auto v = bounded();
  if (const Bounded* b = firstOutside(v)) {
    errorBox(outsideText(*b));
    return false;
  }
  return true;
}

void checkLaengen() {
  for (const auto& b : bounded())
    if (!inside(b)) note(outsideText(b));
}

}  // namespace uTest

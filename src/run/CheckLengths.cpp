// The range of every length of the design, and of the other values a dialog bounds: what a
// dialog cannot let in, a project file must not bring back.
#include <array>
#include <cmath>
#include <optional>
#include <string>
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
  // Without a stand-off the dialog sets e to 0; a value that is no number is bad input either way.
  v.push_back({"e", s.e, 0, M, "mm"});
  if (s.moertel >= 1) v.push_back({"e1", s.e1, 0, M, "mm"});
  return v;
}

// The values the dialogs bound other than lengths, where the design uses them.
std::vector<Bounded> dialogValues() {
  const auto& s = state();
  std::vector<Bounded> v;
  // The stand-off dialog's slider: the lever arm's bending resistance is multiplied by it.
  if (s.moertel >= 1) v.push_back({"αM", s.AlphaM, 1, 2, ""});
  // The actions dialog's share of sustained load of a bonded anchor: below 0.5 it would raise
  // the bond resistance.
  if (s.propChemie)
    for (int k = 1; k <= 10; ++k)
      if (s.var_kraftRechnen[k]) v.push_back({"αsus", s.var_alphaSus[k], 0.5, 1, ""});
  if (s.selUntergrund == 1) {
    // The masonry dialog's vertical load on the wall, bounded as the dialog bounds it: up to the
    // masonry's characteristic compressive strength fk, beyond which the wall has failed. The
    // friction share of the resistance grows with it. Unit and class indices out of range are
    // the file reader's to refuse, a class without data the masonry checks'; here they fall back to
    // the reader's own bound.
    double fk = 1e6;
    if (s.dbBrick.inRange(s.selMauerwerk) && s.selStrength >= 0 && s.selStrength <= 3 &&
        s.dbBrick[s.selMauerwerk].recfk[s.selStrength] > 0)
      fk = s.dbBrick[s.selMauerwerk].recfk[s.selStrength];
    v.push_back({"σd", s.userAuflast, 0, fk, "N/mm²"});
  } else if (s.but_rueckhaenge == 2) {
    // The base-material dialog's least cover; the edge reinforcement counts from 2.5 covers.
    v.push_back({"c", s.betondeckung, 10, kMaxLength, "mm"});
  }
  return v;
}

// The concrete classes of the base-material dialog: any other strength has no class to look its
// values up by. A strength below the lowest class (C12/15 of older files) is the concrete-class
// rule's, with its own text.
std::optional<std::string> concreteOutside() {
  const auto& s = state();
  if (s.selUntergrund == 1) return std::nullopt;
  const bool cylinder = s.varCalcMeth <= 1;
  static constexpr std::array<int, 7> cyl{20, 25, 30, 35, 40, 45, 50}, cube{25, 30, 37, 45, 50, 55, 60};
  const auto& classes = cylinder ? cyl : cube;
  const int f = cylinder ? s.fckCyl : s.fckCube;
  if (f < classes.front()) return std::nullopt;
  for (int c : classes)
    if (c == f) return std::nullopt;
  return uSprache::getText(2110, {cylinder ? "fck" : "fck,cube", IntToStr(f) + " N/mm²", "C20/25", "C50/60"});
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

bool dialogValuesWithinBounds() { return firstOutside(dialogValues()) == nullptr && !concreteOutside(); }

bool Test_Wertebereiche() {
  const auto v = dialogValues();
  if (const Bounded* b = firstOutside(v)) {
    errorBox(outsideText(*b));
    return false;
  }
  if (const auto text = concreteOutside()) {
    errorBox(*text);
    return false;
  }
  return true;
}

void checkWertebereiche() {
  for (const auto& b : dialogValues())
    if (!inside(b)) note(outsideText(b));
  if (const auto text = concreteOutside()) note(*text);
}

}  // namespace uTest

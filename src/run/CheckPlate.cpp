// The fixture and its clearance holes against the arrangement, the product and the loads.
#include <algorithm>
#include <cmath>
#include <vector>

#include "run/CheckSupport.h"
#include "run/PlateChecks.h"
#include "state/Arrangement.h"

namespace uTest {
using namespace qev;
using namespace detail;

namespace {

const recdub& arr() { return uSteuerung::currentArrangement(); }

// Plate lengths are compared with a tolerance of 0.0001 mm.
constexpr double kTol = 0.0001;
bool shortOf(double p, double q) { return q - p > kTol; }

void setLabel(bool filled) { frontEnd().setText(Window::frmQev, Field::lbl_Ringspalt, ringspaltText(filled)); }

}  // namespace

std::string ringspaltText(bool filled) { return L(794) + ": " + L(filled ? 795 : 796); }

namespace {

bool refuse(const std::string& text, bool vorschau) {
  if (vorschau)
    note(text);
  else
    errorBox(text);
  return false;
}

// Overhang rule of checkStahlplatte for one pair of moments.
bool overhangs(double mx, double my) {
  const auto& s = state();
  mx = r8(mx);
  my = r8(my);
  if ((my < 0 || mx != 0) && s.cx1 != 0 && s.lx1 > s.cx1) return true;
  if ((my > 0 || mx != 0) && s.cx2 != 0 && s.lx2 > s.cx2) return true;
  if ((mx > 0 || my != 0) && s.cy2 != 0 && s.ly2 > s.cy2) return true;
  if ((mx < 0 || my != 0) && s.cy1 != 0 && s.ly1 > s.cy1) return true;
  return false;
}

bool shearIn(const Arr<double, 1, 6>& f) { return r8(f[2]) != 0 || r8(f[3]) != 0 || r8(f[6]) != 0; }

}  // namespace

bool checkLangloch(bool Vorschau) {
  const auto& s = state();
  bool result = true;
  if (s.dyna && arr().reclangloch) {
    result = refuse(L(538), Vorschau);
    if (!Vorschau) return false;
  }
  if (s.selUntergrund == 1 && arr().reclangloch) result = refuse(L(881), Vorschau);
  return result;
}

bool checkRingspalt(bool vorschau) {
  auto& s = state();
  if (s.propRingspalt || !s.boolRingspalt) return true;
  if (vorschau) {
    note(L(923));
    return true;
  }
  const std::string text =
      (s.varCalcMeth < 2 || s.propQuerlastverteilung) ? L(923) + CRLF + L(902) : L(797) + CRLF + L(798) + CRLF + L(902);
  if (!confirmBox(text, L(473))) return false;
  s.boolRingspalt = false;
  setLabel(false);
  return true;
}

bool checkRingspaltDyn(bool vorschau) {
  auto& s = state();
  if (!s.var_ShearLoads[3] || s.boolRingspalt) return true;
  if (vorschau) {
    note(L(940));
    return true;
  }
  if (!confirmBox(L(940) + CRLF + L(941), L(473))) return false;
  s.boolRingspalt = true;
  setLabel(true);
  return true;
}

bool checkStahlplatte(bool vorschau) {
  const auto& s = state();
  if (s.dyna && arr().plattenform == 1068) return refuse(L(1003), vorschau);
  if (s.moertel > 1 || s.matAnbauteil != 0) return true;
  bool fails = false;
  if (!s.dyna) {
    for (int k : {1, 4, 5, 6, 7, 8, 9, 10})
      if (s.var_kraftRechnen[k] && overhangs(s.var_MxSd[k], s.var_MySd[k])) fails = true;
  } else {
    // The static part of the fatigue design (kind 2) and the extreme moments.
    fails = overhangs(s.var_MxSd[2], s.var_MySd[2]) || overhangs(s.var_MxSdmax, s.var_MySdmax) ||
            overhangs(s.var_MxSdmin, s.var_MySdmin) || overhangs(s.var_MxEdmax, s.var_MyEdmax) ||
            overhangs(s.var_MxEdmin, s.var_MyEdmin);
  }
  if (fails) return refuse(L(346), vorschau);
  return true;
}

bool checkAnordnung(bool vorschau) {
  const auto& s = state();
  const recdub& a = arr();
  if (s.varCalcMeth <= 1 || s.propQuerlastverteilung || s.boolRingspalt) return true;
  if (a.recduebanz != 3 && a.recduebanz != 6) return true;
  bool edgeParallel = false;
  if (a.recdir == 1 || a.recdir == 3) edgeParallel = s.RandOben || s.RandUnten;
  if (a.recdir == 2 || a.recdir == 4) edgeParallel = s.RandLinks || s.RandRechts;
  if (!edgeParallel) return true;
  bool shear = false;
  for (int k = 1; k <= 10; ++k) shear = shear || shearIn(s.var_Fd[k]);
  if (s.dyna) shear = shear || shearIn(s.FEdmax) || shearIn(s.FEdmin) || shearIn(s.Fsdmax) || shearIn(s.Fsdmin);
  if (!shear) return true;
  const std::string text = L(924) + " " + L(925);
  if (vorschau) {
    note(text);
    return true;
  }
  plainBox(text, L(473));
  return false;
}

// ---------------------------------------------------------------- plate dimensions

namespace {

enum class Dir { X, Y, Both, None };

// One refused rule of the plate: its text, the direction of the fault and, for the
// message-box twin, the builder code of the round-plate rules (-1: none).
struct PlateFault {
  std::string text;
  Dir dir = Dir::None;
  int builderCode = -1;
  Field field = Field::edtx;  // plate dialog field to focus
};

std::string dirLine(Dir d) {
  switch (d) {
    case Dir::X:
      return L(209);
    case Dir::Y:
      return L(210);
    default:
      return L(208);
  }
}

// The clearance hole the rules use: the user's, else the product's least.
double holeDiameter() {
  const auto& s = state();
  return s.user_df > 0 ? s.user_df : s.min_Df;
}
double slotLength(double df) {
  const auto& s = state();
  if (!s.std_dfl) return s.user_dfl;
  return s.user_df > 0 ? (s.user_df - 2) * 2.5 : std::max(s.min_dfl, df);
}

// Least distance from a hole centre to the plate edge on one side (factor of the
// arrangement on the hole diameter; a fatigue type takes 1.5; a side the slot points to
// takes half the slot plus the diameter).
double sideMin(double factor, double df, double dfl) {
  if (factor > 0) return (state().dyna ? 1.5 : factor) * df;
  return 0.5 * dfl + df;
}

// Spacings the group uses, with their names and dialog fields.
struct Spacing {
  double value;
  Field field;
  Dir dir;
};
std::vector<Spacing> usedSpacings() {
  const auto& s = state();
  const Spacing X1{s.sx1, Field::edtsx1, Dir::X}, X2{s.sx2, Field::edtsx2, Dir::X}, Y1{s.sy1, Field::edtsy1, Dir::Y},
      Y2{s.sy2, Field::edtsy2, Dir::Y};
  switch (s.Gruppe) {
    case 20:
      return {X1};
    case 2:
      return {Y1};
    case 30:
      return {X1, X2};
    case 3:
      return {Y1, Y2};
    case 4:
      return {X1, Y1};
    case 60:
      return {X1, X2, Y1};
    case 6:
      return {X1, Y1, Y2};
    default:
      return {};
  }
}

// Clear distance between the holes at one spacing: both round, both slotted, or one of each.
double clearDistance(double spacing, int slotted, double df, double dfl) {
  if (slotted == 2) return spacing - dfl;
  if (slotted == 1) return spacing - df / 2 - dfl / 2;
  return spacing - df;
}

// How many of the two holes at each spacing are slotted, by arrangement (as the
// admissibility test of the slotted holes counts them).
int slottedAt(Field f) {
  const auto& s = state();
  const recdub& a = arr();
  if (!a.reclangloch) return 0;
  const int p = s.dub_pic;
  if (p == 13 || p == 34) return f == Field::edtsx1 ? 2 : f == Field::edtsx2 ? 1 : 0;
  if (p == 15 || p == 36) return f == Field::edtsx1 ? 1 : f == Field::edtsx2 ? 2 : 0;
  if (p == 17) return (f == Field::edtsx1 || f == Field::edtsx2) ? 1 : 0;
  if (p == 14 || p == 35) return f == Field::edtsy1 ? 2 : f == Field::edtsy2 ? 1 : 0;
  if (p == 16 || p == 37) return f == Field::edtsy1 ? 1 : f == Field::edtsy2 ? 2 : 0;
  if (p == 18) return (f == Field::edtsy1 || f == Field::edtsy2) ? 1 : 0;
  if (a.llsx1 && f == Field::edtsx1) return 1;
  if (a.llsx2 && f == Field::edtsx2) return 1;
  if (a.llsy1 && f == Field::edtsy1) return 1;
  if (a.llsy2 && f == Field::edtsy2) return 1;
  return 0;
}

// The rules after the plate-size and diameter rules, in their order; the first fault of each.
std::vector<PlateFault> furtherFaults() {
  const auto& s = state();
  const recdub& a = arr();
  std::vector<PlateFault> out;
  if (a.plattenform == 1068) return out;  // no plate: nothing of it to check
  const double df = holeDiameter(), dfl = slotLength(df);

  // Spacings at least the least spacing of the type (under fire the fire minimum when larger).
  for (const Spacing& sp : usedSpacings()) {
    if (sp.value < s.min_Achsabstand) {
      out.push_back({L(213) + " " + I(s.min_Achsabstand) + " " + L(216), sp.dir, -1, sp.field});
      break;
    }
    if (s.fws >= 1 && s.min_Achsabstand_fi > s.min_Achsabstand && sp.value < s.min_Achsabstand_fi) {
      out.push_back({L(600) + " " + L(213) + " " + I(s.min_Achsabstand_fi) + " " + L(216), sp.dir, -1, sp.field});
      break;
    }
  }

  if (s.x <= 0 || (a.plattenform != 1168 && s.y <= 0)) return out;  // the size rules speak for these
  const double lx1m = sideMin(a.llx_min1, df, dfl), lx2m = sideMin(a.llx_min2, df, dfl);
  const double ly1m = sideMin(a.lly_min1, df, dfl), ly2m = sideMin(a.lly_min2, df, dfl);

  if (a.plattenform != 1168 || a.reclangloch) {
    // Holes inside the plate at all, then far enough from its edges.
    const bool xOut = shortOf(s.x, s.lx1 + s.sx1 + s.sx2 + s.lx2) || s.lx1 < 0 || s.lx2 < 0;
    const bool yOut = shortOf(s.y, s.ly1 + s.sy1 + s.sy2 + s.ly2) || s.ly1 < 0 || s.ly2 < 0;
    if (xOut || yOut) {
      out.push_back({L(239), xOut && yOut ? Dir::Both : xOut ? Dir::X : Dir::Y, -1, xOut ? Field::edtx : Field::edty});
    } else {
      const bool lx1s = shortOf(s.lx1, lx1m), lx2s = shortOf(s.lx2, lx2m);
      const bool ly1s = shortOf(s.ly1, ly1m), ly2s = shortOf(s.ly2, ly2m);
      const bool xs = lx1s || lx2s, ys = ly1s || ly2s;
      if (xs || ys) {
        std::string t = L(232);
        const auto same = [](double a, double b) { return std::fabs(a - b) <= kTol; };
        if (xs) t += " " + sideMinima("lx", lx1s, lx2s, same(lx1m, lx2m), lx1m, lx2m, F1);
        if (xs && ys) t += ";";
        if (ys) t += " " + sideMinima("ly", ly1s, ly2s, same(ly1m, ly2m), ly1m, ly2m, F1);
        out.push_back({t, xs && ys ? Dir::Both : xs ? Dir::X : Dir::Y, -1, xs ? Field::edtx : Field::edty});
      }
    }
  } else {
    // Round plate with round holes: the pattern with its hole allowance inside the circle.
    const double diag = std::sqrt((s.sx1 + s.sx2) * (s.sx1 + s.sx2) + (s.sy1 + s.sy2) * (s.sy1 + s.sy2));
    bool tooClose = false;
    if (s.loch_sym) {
      double need;
      switch (s.Gruppe) {
        case 2:
        case 3:
          need = s.sy1 + s.sy2 + 2 * std::max(ly1m, ly2m);
          break;
        case 20:
        case 30:
          need = s.sx1 + s.sx2 + 2 * std::max(lx1m, lx2m);
          break;
        default:
          need = diag + 2 * std::max({lx1m, lx2m, ly1m, ly2m});
          break;
      }
      tooClose = shortOf(s.x, need);
    } else {
      const double r0 = s.x / 2;
      const double corners[4][4] = {{s.lx1, s.ly1, lx1m, ly1m},
                                    {s.lx2, s.ly1, lx2m, ly1m},
                                    {s.lx1, s.ly2, lx1m, ly2m},
                                    {s.lx2, s.ly2, lx2m, ly2m}};
      for (const auto& c : corners) {
        const double r = std::hypot(r0 - c[0], s.y / 2 - c[1]);
        if (shortOf(r0, r + std::max(c[2], c[3]))) {
          tooClose = true;
          break;
        }
      }
    }
    if (tooClose) {
      // Smaller than the pattern plus the hole and 10 mm: the plate is too small;
      // otherwise the holes are placed too near its rim.
      if (s.x < diag + s.min_Df + 10.0)
        out.push_back({L(239), Dir::X, 3, Field::edtx});
      else
        out.push_back({L(232) + "  " + L(231), Dir::X, 4, Field::edtx});
    }
  }

  // At least 5 mm of plate between neighbouring holes.
  for (const Spacing& sp : usedSpacings()) {
    if (sp.value <= 0) continue;
    if (clearDistance(sp.value, slottedAt(sp.field), df, dfl) < 5.0) {
      out.push_back({L(739), sp.dir, -1, sp.field});
      break;
    }
  }
  return out;
}

// The clearance hole and the slot must be larger than the smallest anchor.
std::vector<std::string> diameterFaults() {
  const auto& s = state();
  std::vector<std::string> out;
  if (s.user_df != 0 && s.user_df <= s.min_dA) out.push_back(L(653) + " (df \xE2\x89\xA4 \xC3\xB8" + I(s.min_dA) + ")");
  // The slot only where the arrangement has slotted holes (a round-hole plate has no slot length).
  if (arr().reclangloch && !s.std_dfl && s.user_dfl <= s.min_dA)
    out.push_back(L(653) + " (dfL \xE2\x89\xA4 \xC3\xB8" + I(s.min_dA) + ")");
  return out;
}

void focusPlate(Field field) { frontEnd().focus(Window::frmAbmessung, field); }

}  // namespace

void checkAbmessung() {
  auto& s = state();
  const recdub& a = arr();
  p_Get_Min_Max_Werte();  // the edge rules refresh them only later in both orders
  if (s.Gruppe == 1 && ((s.x == 0) != (s.y == 0))) note(L(206) + " " + L(207) + I(s.min_Df) + " mm !");
  if (s.Gruppe == 1 && a.plattenform != 1068 && (s.x == 0 || s.y == 0)) note(L(616));
  for (const auto& t : diameterFaults()) note(t);
  if (s.user_df > 0) {
    s.min_Df = s.user_df;
    if (s.std_dfl) s.min_dfl = (s.user_df - 2) * 2.5;
  }
  for (const auto& f : furtherFaults()) note(f.text);
}

bool Test_Abmessung(bool AufrufvonForm) {
  const auto& s = state();
  const recdub& a = arr();
  p_Get_Min_Max_Werte();
  const auto d = diameterFaults();
  if (!d.empty()) {
    errorBox(d.front());
    return false;
  }
  if (s.Gruppe == 1 && ((s.x == 0) != (s.y == 0))) {
    Fehler_Abmessung(0);
    if (AufrufvonForm) focusPlate(s.x == 0 ? Field::edtx : Field::edty);
    return false;
  }
  if (s.Gruppe == 1 && a.plattenform != 1068 && (s.x == 0 || s.y == 0)) {
    Fehler_Abmessung(5);
    if (AufrufvonForm) focusPlate(Field::edtx);
    return false;
  }
  const auto f = furtherFaults();
  if (f.empty()) return true;
  const PlateFault& p = f.front();
  if (p.builderCode >= 0) {
    Fehler_Abmessung(p.builderCode);
  } else if (p.text == L(739)) {
    errorBox(dirLine(p.dir) + CR + L(739) + " (" + L(134) + " \xE2\x89\xA5 5 mm)");
  } else {
    errorBox(dirLine(p.dir) + CR + p.text);
  }
  if (AufrufvonForm) focusPlate(p.field);
  return false;
}

}  // namespace uTest

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "run/InputChecks.h"
#include "run/PlateChecks.h"
#include "run/SizeTestTexts.h"
#include "run/SizeTests.h"
#include "run/Spacings.h"

namespace uTest {

using namespace qev;
using namespace uTest::texts;

namespace {

// The spacings and edge distances that rule 17 names in its lines.
enum Dist { none, sx1, sx2, sy1, sy2, cx1, cx2, cy1, cy2 };

const char* distName(Dist d) {
  switch (d) {
    case sx1:
      return " sx1= ";
    case sx2:
      return " sx2= ";
    case sy1:
      return " sy1= ";
    case sy2:
      return " sy2= ";
    case cx1:
      return " cx1= ";
    case cx2:
      return " cx2= ";
    case cy1:
      return " cy1= ";
    case cy2:
      return " cy2= ";
    default:
      return "";
  }
}

double distValue(Dist d) {
  const auto& s = state();
  switch (d) {
    case sx1:
      return s.sx1;
    case sx2:
      return s.sx2;
    case sy1:
      return s.sy1;
    case sy2:
      return s.sy2;
    case cx1:
      return s.cx1;
    case cx2:
      return s.cx2;
    case cy1:
      return s.cy1;
    case cy2:
      return s.cy2;
    default:
      return 0;
  }
}

bool isEdge(Dist d) { return d >= cx1; }

// A required value of rule 17 and the partner whose value produced it.
struct Required {
  double value = 0;
  Dist partner = none;
};

bool in(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
// Group codes of a row of rule 17 (0 fills; no arrangement has group code 0 here).
using Groups = std::array<int, 5>;
bool in(int v, const Groups& set) { return v != 0 && std::find(set.begin(), set.end(), v) != set.end(); }

bool edgePresent(Dist c) {
  const auto& s = state();
  switch (c) {
    case cx1:
      return s.RandLinks;
    case cx2:
      return s.RandRechts;
    case cy1:
      return s.RandOben;
    case cy2:
      return s.RandUnten;
    default:
      return false;
  }
}

// Rules 15 to 18 and 20.
void spacingEdgeThickness(int DNR, int& result) {
  auto& s = state();
  auto& l0 = fehlerListe(0, DNR);

  // 15: minimum spacing.
  for (double sp : {s.sy1, s.sy2, s.sx1, s.sx2})
    if (sp > 0 && sp < s.min_a[DNR]) {
      l0.push_back(L(263) + " s_min >= " + F0(s.min_a[DNR]) + "mm");
      s.AchsCheck[DNR] = false;
      break;
    }
  if (s.fws > 0)
    for (double sp : {s.sy1, s.sy2, s.sx1, s.sx2})
      if (sp > 0 && sp < s.s_min_fi[DNR]) {
        l0.push_back(L(263) + " s_min_fi >= " + F0(s.s_min_fi[DNR]) + "mm");
        s.AchsCheck[DNR] = false;
        break;
      }

  // 16: minimum edge distance; the area-rule family may need more than c_min.
  const float Aspreq = static_cast<float>(s.Gerissen ? s.Apr_req_g[DNR] : s.Apr_req_u[DNR]);
  double needed = s.min_ar[DNR];
  bool noEdgeSuffices = false;
  if (s.galter3 && getFlaeche_Aspef(DNR, 0, static_cast<float>(s.min_ar[DNR])) < Aspreq) {
    const float cMinreq = getRandabstand(DNR, 0);
    if (cMinreq == keinAbstand)
      noEdgeSuffices = true;  // every edge that exists is too close
    else
      needed = cMinreq;
  }
  for (double c : {s.cx1, s.cx2, s.cy1, s.cy2})
    if (c > 0 && (noEdgeSuffices || c < needed)) {
      l0.push_back(noEdgeSuffices ? L(262) : L(262) + " c_min >= " + F0(needed) + "mm");
      s.RandCheck[DNR] = false;
      break;
    }
  if (s.fws > 0 && !s.galter3)
    for (double c : {s.cx1, s.cx2, s.cy1, s.cy2})
      if (c > 0 && c < s.c_min_fi[DNR]) {
        l0.push_back(L(262) + " c_min_fi >= " + F0(s.c_min_fi[DNR]) + "mm");
        s.RandCheck[DNR] = false;
        break;
      }

  // 17: spacing and edge distance together.
  if (s.RandCheck[DNR] && s.AchsCheck[DNR]) {
    Required req[9];  // indexed by Dist
    auto setEdge = [&](Dist c, double v, Dist partner, bool compare) {
      if (!compare || v > req[c].value) req[c] = {v, partner};
    };
    struct Row {
      Dist c;
      Groups groups;
      Dist sp;
    };
    if (s.galter3) {
      struct ARow {
        Dist c;
        Groups groups;
        Dist sp;
        bool edgeTaken, spacingTaken;
      };
      const ARow rows[] = {
          {cy1, {20, 30, 4, 60, 6}, sx1, true, true},
          {cy1, {30, 60}, sx2, s.sx1 > s.sx2, true},
          {cy2, {20, 30, 4, 60, 6}, sx1, true, s.cy1 == 0 || s.cy1 > s.cy2},
          {cy2, {30, 60}, sx2, s.sx1 > s.sx2, s.cy1 == 0 || s.cy1 > s.cy2},
          {cx2, {2, 4, 3, 6, 60}, sy1, true, true},
          {cx2, {3, 6}, sy2, s.sy1 > s.sy2, true},
          {cx1, {2, 3, 4, 6, 60}, sy1, true, s.cx2 == 0 || s.cx2 > s.cx1},
          {cx1, {3, 6}, sy2, s.sy1 > s.sy2, s.cx2 == 0 || s.cx2 > s.cx1},
      };
      for (const auto& r : rows) {
        if (!edgePresent(r.c) || !in(s.Gruppe, r.groups)) continue;
        const float sp = static_cast<float>(distValue(r.sp)), c = static_cast<float>(distValue(r.c));
        if (!(getFlaeche_Aspef(DNR, sp, c) < Aspreq)) continue;
        s.RandAchsCheck[DNR] = false;
        if (r.edgeTaken) {
          const float v = getRandabstand(DNR, sp);
          if (v != keinAbstand) setEdge(r.c, v, r.sp, false);
        }
        // No spacing can help at this edge distance: only the edge distance above tells.
        if (r.spacingTaken) {
          const float v = getAchsabstand(DNR, c);
          if (v != keinAbstand) req[r.sp] = {v, r.c};
        }
      }
    } else {
      const Row pRows[] = {
          {cy1, {20, 30, 4, 60, 6}, sx1}, {cy1, {30, 60}, sx2}, {cx2, {2, 4, 3, 6, 60}, sy1}, {cx2, {3, 6}, sy2},
          {cy2, {20, 30, 4, 60, 6}, sx1}, {cy2, {30, 60}, sx2}, {cx1, {2, 3, 4, 6, 60}, sy1}, {cx1, {3, 6}, sy2},
      };
      const Row tRows[] = {
          {cy1, {2, 4, 3, 6, 60}, sy1}, {cx2, {20, 4, 6}, sx1}, {cx2, {30, 60}, sx2},
          {cy2, {2, 4, 60}, sy1},       {cy2, {3, 6}, sy2},     {cx1, {20, 30, 4, 6, 60}, sx1},
      };
      auto test = [&](const Row& r, bool towards) {
        if (!edgePresent(r.c) || !in(s.Gruppe, r.groups)) return;
        const double sp = distValue(r.sp), c = distValue(r.c);
        if (sp < s.a_min_ar[DNR]) {
          const double need = towards ? f_Moeglicher_Abstand(DNR, "Rand", static_cast<float>(sp), static_cast<float>(c))
                                      : f_Moeglicher_Randabstand(DNR, static_cast<float>(sp));
          if (need > c) {
            s.RandAchsCheck[DNR] = false;
            setEdge(r.c, need, r.sp, true);
          }
        }
        if (c < s.ar_min_a[DNR]) {
          const double need = towards ? f_Moeglicher_Abstand(DNR, "Achs", static_cast<float>(sp), static_cast<float>(c))
                                      : f_Moeglicher_Achsabstand(DNR, static_cast<float>(c));
          if (need > sp) {
            s.RandAchsCheck[DNR] = false;
            if (need > req[r.sp].value) req[r.sp] = {need, r.c};
          }
        }
      };
      for (const auto& r : pRows) test(r, false);
      for (const auto& r : tRows) test(r, true);
    }
    for (Dist d : {cx1, cx2, cy1, cy2, sx1, sx2, sy1, sy2}) {
      const Required& q = req[d];
      if (q.partner == none) continue;
      const int partnerLine = isEdge(q.partner) ? 66 : 67, ownLine = isEdge(d) ? 66 : 67;
      l0.push_back(L(356) + " " + L(partnerLine) + distName(q.partner) + F0(distValue(q.partner)) + " " + L(357) + " " +
                   L(ownLine) + distName(d) + F0(q.value) + " " + L(358));
    }
  }

  // 18: member thickness.
  if (s.min_d[DNR] > s.hBauteil) {
    l0.push_back(L(264) + " h_min >= " + F0(s.min_d[DNR]) + "mm");
    s.DickeCheck[DNR] = false;
    if (s.h1[DNR] >= s.hBauteil) {
      result = -1;
      s.Anzeige_Duebelkraefte[DNR] = false;
    }
  } else if (s.min_d_varhef[DNR] > s.hBauteil && s.propVarHef && !s.festhef) {
    s.DickeCheckTR029[DNR] = false;
  }
}

// Rule 20: groups of three or six anchors near an edge under shear.
void groupsNearEdge(int DNR, int& result) {
  auto& s = state();
  auto shearIn = [](const Arr<double, 1, 6>& f) { return f[2] != 0 || f[3] != 0 || f[6] != 0; };
  bool applies = false;
  for (int art = 1; art <= 10; ++art) applies = applies || shearIn(s.var_Fd[art]);
  if (s.dyna) applies = applies || shearIn(s.FEdmax) || shearIn(s.FEdmin) || shearIn(s.Fsdmax) || shearIn(s.Fsdmin);
  if (s.boolRingspalt && (s.varCalcMeth <= 1 || s.propQuerlastverteilung)) applies = false;
  if (!applies || !in(s.Gruppe, {3, 6, 30, 60})) return;

  const int dir = s.dbdub[s.dub_pic].recdir;
  struct Edge {
    double c;
    const char* name;
  };
  Edge edges[2];
  if (dir == 1 || dir == 3) {
    edges[0] = {s.cy1, "cy1 < "};
    edges[1] = {s.cy2, "cy2 < "};
  } else if (dir == 2 || dir == 4) {
    edges[0] = {s.cx1, "cx1 < "};
    edges[1] = {s.cx2, "cx2 < "};
  } else {
    return;
  }
  auto& l0 = fehlerListe(0, DNR);
  bool fails = false;
  if (s.varCalcMeth <= 1) {
    fails = edges[0].c > 0 || edges[1].c > 0;
  } else {
    const double lim = std::max(10 * s.hef[DNR], 60.0 * s.dnom[DNR]);
    for (const auto& e : edges)
      if (e.c > 0 && e.c < lim) {
        l0.push_back(e.name + F0(lim) + "mm");
        fails = true;
      }
  }
  if (!fails) return;
  result = -1;
  l0.push_back(L(504));
  l0.push_back(s.varCalcMeth > 1 && !s.propQuerlastverteilung ? L(505) + "." : L(926));
  s.RandCheck[DNR] = false;
  s.Anzeige_Duebelkraefte[DNR] = false;
}

// Rule 19: clear distance between slotted holes.
void slottedHoles(int DNR, double test_df, int& result) {
  auto& s = state();
  const recdub& r = s.dbdub[s.dub_pic];
  if (!r.reclangloch) return;
  const double dfl = s.DfL[DNR];
  struct Spacing {
    Dist d = none;
    bool ss = false;
  };
  auto minOf = [&](const Spacing& p) {
    return p.ss ? 2.4 * test_df + dfl - test_df : (dfl - test_df) / 2 + 2.4 * test_df;
  };
  auto clearOf = [&](const Spacing& p) { return p.ss ? distValue(p.d) - dfl : distValue(p.d) - test_df / 2 - dfl / 2; };
  Spacing a, b;
  switch (s.dub_pic) {
    case 13:
    case 34:
      a = {sx1, true};
      b = {sx2, false};
      break;
    case 15:
    case 36:
      a = {sx1, false};
      b = {sx2, true};
      break;
    case 17:
      a = {sx1, false};
      b = {sx2, false};
      break;
    case 14:
    case 35:
      a = {sy1, true};
      b = {sy2, false};
      break;
    case 16:
    case 37:
      a = {sy1, false};
      b = {sy2, true};
      break;
    case 18:
      a = {sy1, false};
      b = {sy2, false};
      break;
    default:
      if (r.llsx1)
        a = {sx1, false};
      else if (r.llsx2)
        a = {sx2, false};
      else if (r.llsy1)
        a = {sy1, false};
      else if (r.llsy2)
        a = {sy2, false};
      else
        return;
  }
  auto& l0 = fehlerListe(0, DNR);
  const double minA = s.min_a[DNR];
  auto name = [](Dist d) {
    switch (d) {
      case sx1:
        return "sx1";
      case sx2:
        return "sx2";
      case sy1:
        return "sy1";
      default:
        return "sy2";
    }
  };
  const bool aBelow = distValue(a.d) < minOf(a);
  const bool bBelow = b.d != none && distValue(b.d) < minOf(b);
  if (aBelow || bBelow) {
    l0.push_back(L(739) + "  " + L(771));
    if (aBelow && bBelow)
      l0.push_back(L(772) + " " + L(126) + " min " + name(a.d) + " >= " + Ceil(std::max(minA, minOf(a))) + "mm / min " +
                   name(b.d) + " >= " + Ceil(std::max(minA, minOf(b))) + "mm");
    else if (aBelow)
      l0.push_back(L(772) + " " + L(211) + " min " + name(a.d) + " >= " + Ceil(std::max(minA, minOf(a))) + "mm");
    else
      l0.push_back(L(772) + " " + L(211) + " min " + name(b.d) + " >= " + Ceil(std::max(minA, minOf(b))) + "mm");
    s.StahlplattenCheck[DNR] = false;
  }
  if (clearOf(a) < 5.0 || (b.d != none && clearOf(b) < 5.0)) {
    result = -1;
    s.Anzeige_Duebelkraefte[DNR] = false;
  }
}

}  // namespace

int funcTest(int DNR) {
  auto& s = state();
  int result = 1;
  for (auto* f : {&s.Anzeige_Duebelkraefte, &s.StahlplattenCheck, &s.tfixCheck, &s.RandCheck, &s.AchsCheck,
                  &s.RandAchsCheck, &s.DickeCheck, &s.DickeCheckTR029})
    (*f)[DNR] = true;
  uTest::p_Get_min_Geometrie_Werte(DNR);
  auto& l0 = fehlerListe(0, DNR);
  auto drop = [&] {
    result = -1;
    s.Anzeige_Duebelkraefte[DNR] = false;
  };

  // 1, 2: outside the approval.
  if ((s.dorvet || s.dorvet_rec) && s.Gerissen && s.tau_rkcr[DNR] == 0) {
    result = -1;
    s.boolApproval[DNR] = false;
    l0.push_back(L(506));
  }
  if ((s.einschlaganker || s.bolzenGALT) && !s.boolApproval[DNR]) {
    result = -1;
    if (s.checkMehrfach) {
      l0.push_back(L(384) + " " + s.Zulassung2);
    } else {
      l0.push_back(L(384) + " " + s.Zulassung);
      l0.push_back(L(289));
      l0.push_back(L(290));
    }
  }
  // 3: a size outside the approval gets no further checks.
  if (!s.boolApproval[DNR]) return result;

  // 4: water-filled hole with a large drill.
  if (s.dorvoxplus && s.bohrloch == 2 && s.d0[DNR] > 20) {
    l0.push_back(L(647));
    l0.push_back(L(648));
    drop();
  }
  // 5: embedment depth entered by the user.
  if (s.propVarHef && s.festhef) {
    const double lower = s.var_kraftRechnen[artSeismic] ? s.hefmineq[DNR] : s.hefmin[DNR];
    if (s.user_hef > s.hefmax[DNR] || s.user_hef < lower) {
      l0.push_back(L(493) + " hef_min = " + F0(lower) + "mm / hef_max = " + F0(s.hefmax[DNR]) + "mm");
      result = -1;
    } else {
      s.hef[DNR] = s.user_hef;
    }
  }
  // 6: thread length of the large sizes in stand-off installation.
  if ((s.Anker == 37000 || s.Anker == 38000 || s.Anker == 39000) && in(DNR, {18, 20, 22, 24, 26}) &&
      (s.moertel == 2 || s.moertel == 3)) {
    l0.push_back(L(s.moertel == 2 ? 627 : 628));
    l0.push_back(L(629));
    result = -1;
  }
  // 7: small drill in a water-filled hole.
  if (s.dorvan && s.bohrloch == 2 && s.d0[DNR] < 14) {
    l0.push_back(L(585));
    l0.push_back(L(586));
    drop();
  }
  // 8, 9: drilling methods the small sizes are not approved for.
  if (s.dorvan && DNR <= 2 && (s.bohrer == 1 || s.bohrer == 2)) {
    l0.push_back(L(s.bohrer == 1 ? 679 : 1060));
    drop();
  }
  if (s.betonschraube && s.bohrer == 2 && s.Mgew[DNR] < 8) {
    l0.push_back(L(1060));
    drop();
  }
  // 10: clearance hole of the fixture.
  if (s.dyna) {
    if (s.user_df != 0 && s.user_df != s.Df[DNR]) {
      s.StahlplattenCheck[DNR] = false;
      l0.push_back(L(699));
      l0.push_back(L(1004) + ": df = " + F0(s.Df[DNR]) + "mm");
    }
  } else {
    const double diameter = s.propVorsteck ? s.Mgew[DNR] : s.dA[DNR];
    if (s.user_df != 0 && diameter >= s.user_df) {
      s.StahlplattenCheck[DNR] = false;
      drop();
      l0.push_back(L(1002) + " (df = " + F0(s.Df[DNR]) + "mm)");
    }
    if (s.dbdub[s.dub_pic].reclangloch && !s.std_dfl && diameter >= s.user_dfl) {
      l0.push_back(L(1002));
      s.StahlplattenCheck[DNR] = false;
      drop();
    }
  }
  // 11 to 14: the plate.
  double test_df = s.Df[DNR];
  if (s.user_df > 0)
    test_df = s.user_df;
  else if (s.DfSeis[DNR] > 0 && s.var_kraftRechnen[artSeismic])
    test_df = s.DfSeis[DNR];
  const detail::PlateMinima m = detail::plateMinima(DNR, test_df, s.dyna ? 1.5 : 0);
  detail::plateRules(DNR, m, result);
  // 15 to 18, 19, 20.
  spacingEdgeThickness(DNR, result);
  slottedHoles(DNR, test_df, result);
  groupsNearEdge(DNR, result);
  return result;
}

}  // namespace uTest

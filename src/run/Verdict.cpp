#include "run/Verdict.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "run/InputChecks.h"
#include "run/SizeTestTexts.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uTest {

using namespace qev;
using namespace uTest::texts;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

double r3(double v) { return RoundTo(v, -3); }

bool allFinite(std::initializer_list<double> vs) {
  for (double v : vs)
    if (!std::isfinite(v)) return false;
  return true;
}

// Largest of the values; NaN when any is NaN, so that a broken check never hides behind a
// smaller one in the display.
double largest(std::initializer_list<double> vs) {
  double m = -std::numeric_limits<double>::infinity();
  for (double v : vs) {
    if (std::isnan(v)) return nan;
    if (v > m) m = v;
  }
  return m;
}

double smaller(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return nan;
  return a < b ? a : b;
}

// The unit of a masonry design divides the interaction by 1.2 (recArt 0). A unit index
// outside the table takes the plain interaction, the stricter of the two.
bool unitDividesInteraction() {
  const auto& s = state();
  return decltype(s.dbBrick)::inRange(s.selMauerwerk) && s.dbBrick[s.selMauerwerk].recArt == 0;
}

// The governing utilisation of multiple use is written by method B alone. A method-C type
// takes the ordinary road (its steel checks on F0Rk), so its verdict reads the ordinary
// utilisations: a multiple-use branch there would read a value nobody wrote.
bool multipleUseB() {
  const auto& s = state();
  return s.checkMehrfach && s.CM_B;
}

bool multipleUseC() {
  const auto& s = state();
  return s.checkMehrfach && s.CM_C && !s.CM_B;
}

// The utilisations one test reads, at [DNR][Art].
struct Utils {
  double Zug, Quer, QuerStahl, Int, Int2, IntStahl, NRks, VRks, VRks2, Mehrfach;
  double dynStahl, dynBeton;
};

// -1 marks a check that cannot be met (or an interaction that cannot be formed): it fails
// the size whichever check it is, tension included, whose evaluation now passes it on.
bool anyCannotBeMet(const Utils& u) {
  for (double v : {u.Zug, u.Quer, u.QuerStahl, u.Int, u.Int2, u.IntStahl, u.NRks, u.VRks, u.VRks2, u.Mehrfach})
    if (v < 0) return true;
  return false;
}

Utils utils(int DNR, int Art) {
  const auto& s = state();
  return Utils{
      s.var_SchlechtStatusZug[DNR][Art], s.var_SchlechtStatusQuer[DNR][Art], s.var_SchlechtStatusQuerStahl[DNR][Art],
      s.var_StatusInteraktion[DNR][Art], s.var_StatusInteraktion2[DNR][Art], s.var_StatusInteraktionStahl[DNR][Art],
      s.var_StatusNRks[DNR][Art],        s.var_StatusVRks[DNR][Art],         s.var_StatusVRks2[DNR][Art],
      s.var_SchlechtStatus[DNR][Art],    s.status_dyn_stahl[DNR].toDouble(), s.status_dyn_beton[DNR].toDouble()};
}

// Display values of [DNR][Art] after a pass test (strict or tolerant).
void displayValues(int DNR, int Art, const Utils& u, bool strict) {
  auto& s = state();
  double& maxStatus = s.var_MaxStatus[DNR][Art];
  // A refused check (tension included) marks the size refused; its largest utilisation
  // would read as a per cent otherwise.
  if (anyCannotBeMet(u)) {
    maxStatus = -1;
  } else if (s.dyna && Art == artDynDyn) {
    if (strict && (u.dynStahl < 0 || u.dynBeton < 0))
      maxStatus = -1;
    else
      maxStatus = largest({u.dynStahl, u.dynBeton});
  } else if (multipleUseB()) {
    maxStatus = u.Mehrfach;
  } else if (s.CM_MW) {
    const double inter = unitDividesInteraction() ? u.Int / 1.2 : u.Int;
    s.var_StatusInter[DNR][Art] = inter;
    if (strict) s.var_MaxInteraktion[DNR][Art] = inter;
    maxStatus = largest({u.Zug, u.Quer, inter});
  } else if (s.varCalcMeth <= 1) {
    double inter;
    if (Art == artSeismic)
      inter = strict ? u.Int : largest({u.Int, u.IntStahl});
    else
      inter = largest({smaller(u.Int / 1.2, u.Int2), u.IntStahl});
    s.var_StatusInter[DNR][Art] = inter;
    maxStatus = strict ? largest({u.NRks, u.VRks, u.VRks2, u.Zug, u.Quer, inter})
                       : largest({u.NRks, u.VRks, u.Zug, u.QuerStahl, u.Quer, inter});
  } else {
    const double inter = Art == artSeismic ? u.Int : smaller(u.Int / 1.2, u.Int2);
    s.var_StatusInter[DNR][Art] = inter;
    s.var_MaxInteraktion[DNR][Art] = inter;
    maxStatus = largest({u.Zug, u.Quer, inter});
  }

  // In per cent; a negative (or NaN) value also stands for the size as a whole, and stays
  // there whichever kind of action comes after it. While the embedment depth is still
  // searched a step's values do not reach the size's value: a later step may pass.
  if (maxStatus >= 0) maxStatus *= 100;
  const bool searchGoingOn =
      !s.festhef && s.hef[DNR] != s.hefmax[DNR] && s.DickeCheck[DNR] && s.BiegungCheck[DNR] && s.DickeCheckTR029[DNR];
  if (searchGoingOn) return;
  double& all = s.var_MaxStatus[DNR][0];
  if (!(maxStatus >= 0))
    all = maxStatus;
  else if (all >= 0 && all < maxStatus)
    all = maxStatus;
}

}  // namespace

std::string RoundFormatfloat(Fixed4 MyValue, int Adigit) {
  const char* pattern = "0.00";
  switch (Adigit) {
    case 0:
      pattern = "0";
      break;
    case 1:
      pattern = "0.0";
      break;
    case 2:
      pattern = "0.00";
      break;
    case 3:
      pattern = "0.000";
      break;
    default:
      break;
  }
  return FormatFloat(pattern, MyValue.toDouble());
}

bool funcTestArt(int DNR, int Art) {
  auto& s = state();
  bool result = true;
  s.var_lastCheck[DNR][Art] = true;
  s.var_Abstandsmontage[DNR][Art] = false;
  uTest::p_Get_min_Geometrie_Werte(DNR);

  auto fail = [&] {
    s.var_lastCheck[DNR][Art] = false;
    result = false;
  };

  // Seismic performance category of the size.
  if (Art == artSeismic && ((s.userCatC == 1 && !s.boolSeisC1[DNR]) || (s.userCatC == 2 && !s.boolSeisC2[DNR]))) {
    fail();
    fehlerListe(Art, DNR).push_back(L(704));
  }

  // Stand-off installation: does the lever-arm verification apply?
  const bool shear = !zero8(s.var_Vhsd[DNR][Art]);
  if (s.moertel < 1 || !shear) {
    s.var_Abstandsmontage[DNR][Art] = false;
  } else if (s.moertel != 1 || s.matAnbauteil != 0) {
    s.var_Abstandsmontage[DNR][Art] = true;
  } else if (s.Mgew[DNR] / 2.0 >= s.e) {
    // A mortar levelling layer no thicker than half the thread diameter.
    if (s.e == 0)
      s.var_Abstandsmontage[DNR][Art] = true;
    else if (s.varCalcMeth <= 1)
      s.var_Abstandsmontage[DNR][Art] = !s.boolBed6223;
    else
      s.var_Abstandsmontage[DNR][Art] = !s.boolBed4223;
  } else if (Art == artSeismic && result) {
    fehlerListe(Art, DNR).push_back(L(979));
    fehlerListe(Art, DNR).push_back(L(980));
    fail();
    s.var_Abstandsmontage[DNR][Art] = false;
  } else if (Art > artSeismic && s.Gerissen && s.einschlaganker && result) {
    fehlerListe(Art, DNR).push_back(L(1119));
    fehlerListe(Art, DNR).push_back(L(1120));
    fail();
    s.var_Abstandsmontage[DNR][Art] = false;
  } else {
    s.var_Abstandsmontage[DNR][Art] = true;
  }

  // A lever arm near an edge is outside the newer code alone.
  if (s.var_Abstandsmontage[DNR][Art] && s.varCalcMeth == 0 && s.RandTyp > 0) {
    fail();
    auto& l0 = fehlerListe(0, DNR);
    if (!contains(l0, L(1045))) {
      l0.push_back(L(1045));
      l0.push_back(L(1046));
      l0.push_back(L(1047));
    }
  }

  // A clearance hole larger than the approval's only with a restraint factor of 1.
  if (s.varCalcMeth == 1 && s.moertel >= 1 && shear && s.user_df != 0 && s.user_df > s.Df[DNR] && s.AlphaM > 1) {
    s.StahlplattenCheck[DNR] = false;
    result = false;
    auto& l0 = fehlerListe(0, DNR);
    if (!contains(l0, L(1030))) {
      l0.push_back(L(699));
      l0.push_back(L(1004) + ": df = " + RoundFormatfloat(Fixed4(s.Df[DNR]), 0) + "mm");
      l0.push_back(L(1030));
    }
  }

  // A size without fire values, or without a bending resistance where the lever arm counts,
  // is not designed for it: a zero resistance must never read as a pass.
  if (Art >= artR30 && s.ohneBrandwerte[DNR]) {
    fail();
    fehlerListe(Art, DNR).push_back(L(1250));
  }
  if (s.var_Abstandsmontage[DNR][Art] && s.ohneM0Rks[DNR]) {
    fail();
    fehlerListe(Art, DNR).push_back(L(1251));
  }
  // Method C takes the ordinary road, whose cone check needs the characteristic spacing and
  // edge distance of the cone; a product that gives none (the nail anchors give only those of
  // multiple use) cannot be verified so, and the size says why.
  if (multipleUseC() && !(s.scrN[DNR] > 0 && s.ccrN[DNR] > 0)) {
    fail();
    const std::string size = s.Duebeltyp[DNR].empty() ? uSprache::getText(1201, {IntToStr(DNR)}) : s.Duebeltyp[DNR];
    fehlerListe(Art, DNR).push_back(
        uSprache::getText(1200, {L(1203), size, TKraftArt[Art], L(1222) + " (scr,N, ccr,N)"}));
  }

  // Designed, but its verdict fails: multiple use without a resistance, and sizes of the
  // drop-in family that are approved for cracked concrete only.
  if (s.checkMehrfach && zero8(s.F0Rk[DNR])) s.var_lastCheck[DNR][Art] = false;
  if ((s.Anker == 15500 || s.Anker == 15600 || s.Anker == 15700 || s.Anker == 15800 || s.Anker == 15900) &&
      !s.Gerissen && (DNR == 1 || DNR == 3 || DNR == 6 || DNR == 9))
    s.var_lastCheck[DNR][Art] = false;
  return result;
}

bool funcIstDuebelOK(int DNr, int Art, int prozent) {
  auto& s = state();
  double& red0 = s.tfixminred[DNr][0];
  if (s.tfixminred[DNr][Art] > red0) red0 = s.tfixminred[DNr][Art];
  if (prozent == 100 && s.moertel >= 1 && s.t < s.tfixmin1[DNr] && s.t < red0) s.tfixCheck[DNr] = false;

  bool result = s.StahlplattenCheck[DNr] && s.AchsCheck[DNr] && s.DickeCheck[DNr] && s.RandCheck[DNr] &&
                s.RandAchsCheck[DNr] && s.var_lastCheck[DNr][Art] && s.tfixCheck[DNr];
  // The status test runs even on a failed size: it also writes the display values.
  if (prozent == 100) {
    const bool ok = funcIstStatus100(DNr, Art);
    result = result && ok;
  } else if (prozent == 103) {
    const bool ok = funcIstStatusOK(DNr, Art);
    result = result && ok;
  }
  return result;
}

bool funcIstStatus100(int DNR, int Art) {
  const auto& s = state();
  const Utils u = utils(DNR, Art);
  bool result = true;
  if (anyCannotBeMet(u)) result = false;

  if (s.dyna && Art == artDynDyn) {
    const double a = r3(u.dynStahl), b = r3(u.dynBeton);
    if (a < 0 || a > 1 || b < 0 || b > 1) result = false;
  }

  auto over = [](double v) { return r3(v) > 1; };
  auto within = [](double v) { return r3(v) <= 1; };
  if (multipleUseB()) {
    if (!allFinite({u.Mehrfach}) || over(u.Mehrfach) || u.Mehrfach < 0) result = false;
  } else if (s.CM_MW) {
    if (!allFinite({u.Zug, u.Quer, u.Int}) || over(u.Zug) || over(u.Quer) || u.Quer < 0)
      result = false;
    else if (!(unitDividesInteraction() ? within(u.Int / 1.2) : within(u.Int)))
      result = false;
  } else if (s.varCalcMeth <= 1) {
    if (Art == artSeismic) {
      if (!allFinite({u.Zug, u.Quer, u.QuerStahl, u.Int, u.IntStahl}) || over(u.Zug) || over(u.Quer) ||
          over(u.QuerStahl) || over(u.Int) || u.QuerStahl < 0)
        result = false;
      else if (!within(u.IntStahl))
        result = false;
    } else {
      if (!allFinite({u.Zug, u.Quer, u.QuerStahl, u.IntStahl, u.Int, u.Int2}) || over(u.Zug) || over(u.Quer) ||
          over(u.QuerStahl) || over(u.IntStahl) || u.QuerStahl < 0)
        result = false;
      else if (!(within(u.Int / 1.2) || within(u.Int2)))
        result = false;
    }
  } else {
    if (Art == artSeismic) {
      if (!allFinite({u.Zug, u.Quer, u.Int}) || over(u.Zug) || over(u.Quer) || u.Quer < 0)
        result = false;
      else if (!within(u.Int))
        result = false;
    } else {
      if (!allFinite({u.Zug, u.Quer, u.Int, u.Int2}) || over(u.Zug) || over(u.Quer) || u.Quer < 0)
        result = false;
      else if (!(within(u.Int / 1.2) || within(u.Int2)))
        result = false;
    }
  }

  displayValues(DNR, Art, u, true);
  return result;
}

bool funcIstStatusOK(int DNR, int Art) {
  const auto& s = state();
  const Utils u = utils(DNR, Art);
  bool result = true;
  if (anyCannotBeMet(u)) result = false;

  if (Art == artDynDyn) {
    const double a = r3(u.dynStahl), b = r3(u.dynBeton);
    if (a < 0 || a > 1.03 || b < 0 || b > 1.03) result = false;
  }

  if (s.propVarHef && !s.festhef) {
    // While the embedment depth is searched the limits are the plain ones.
    if (s.varCalcMeth <= 1) {
      if (Art == artSeismic) {
        if (!allFinite({u.Zug, u.Quer, u.QuerStahl, u.Int, u.IntStahl}) || u.Zug > 1 || u.Quer > 1 || u.QuerStahl > 1 ||
            u.Int > 1 || u.IntStahl > 1 || u.QuerStahl < 0)
          result = false;
      } else {
        if (!allFinite({u.Zug, u.Quer, u.QuerStahl, u.IntStahl, u.Int, u.Int2}) || u.Zug > 1 || u.Quer > 1 ||
            u.QuerStahl > 1 || u.IntStahl > 1 || u.QuerStahl < 0)
          result = false;
        else if (!(u.Int <= 1.2 || u.Int2 <= 1))
          result = false;
      }
    } else {
      if (Art == artSeismic) {
        if (!allFinite({u.Zug, u.Quer, u.Int}) || u.Zug > 1 || u.Quer > 1 || u.Int > 1 || u.Quer < 0) result = false;
      } else {
        if (!allFinite({u.Zug, u.Quer, u.Int, u.Int2}) || u.Zug > 1 || u.Quer > 1 || u.Quer < 0)
          result = false;
        else if (!(u.Int <= 1.2 || u.Int2 <= 1))
          result = false;
      }
    }
  } else if (multipleUseB()) {
    if (!allFinite({u.Mehrfach}) || u.Mehrfach > 1.03 || u.Mehrfach < 0) result = false;
  } else if (s.CM_MW) {
    if (!allFinite({u.Zug, u.Quer, u.Int}) || u.Zug > 1.03 || u.Quer > 1.03 || u.Quer < 0)
      result = false;
    else if (!(unitDividesInteraction() ? u.Int <= 1.23 : u.Int <= 1.03))
      result = false;
  } else if (s.varCalcMeth <= 1) {
    if (Art == artSeismic) {
      if (!allFinite({u.Zug, u.Quer, u.QuerStahl, u.Int, u.IntStahl}) || u.Zug > 1.03 || u.Quer > 1.03 ||
          u.QuerStahl > 1.03 || u.Int > 1.03 || u.QuerStahl < 0)
        result = false;
      else if (!(u.IntStahl <= 1.03))
        result = false;
    } else {
      if (!allFinite({u.Zug, u.Quer, u.QuerStahl, u.IntStahl, u.Int, u.Int2}) || u.Zug > 1.03 || u.Quer > 1.03 ||
          u.QuerStahl > 1.03 || u.IntStahl > 1.03 || u.QuerStahl < 0)
        result = false;
      else if (!(u.Int <= 1.23 || u.Int2 <= 1.03))
        result = false;
    }
  } else {
    if (Art == artSeismic) {
      if (!allFinite({u.Zug, u.Quer, u.Int}) || u.Zug > 1.03 || u.Quer > 1.03 || u.Quer < 0)
        result = false;
      else if (!(u.Int <= 1.03))
        result = false;
    } else {
      if (!allFinite({u.Zug, u.Quer, u.Int, u.Int2}) || u.Zug > 1.03 || u.Quer > 1.03 || u.Quer < 0)
        result = false;
      else if (!(u.Int <= 1.23 || u.Int2 <= 1.03))
        result = false;
    }
  }

  displayValues(DNR, Art, u, false);
  return result;
}

void Fehler_tfix(int DNR) {
  const auto& s = state();
  fehlerListe(0, DNR).push_back(s.tfixminred[DNR][0] < s.tfixmin1[DNR] ? L(1008) : L(1007));
}

}  // namespace uTest

// Shear verification in masonry: the driver, brick failure, brick edge failure towards the
// left and the right edge, pushing out of one unit, and the governing check (ETAG 029
// Annex C, 5.2.3; EOTA TR 054, shear).
//
// Directions: the bed joints run along x. A shear component along x is parallel to the
// bed joint (suffix II, table direction 1) and, as the masonry edges cx1 and cx2 are the
// vertical ones, perpendicular to the free edge (group factors "skr"); a component along y
// is across the bed joint (suffix SKR, direction 2) and parallel to the free edge
// (group factors "para"). Each component is checked against the resistance of its
// direction; the two utilisations combine like the components of one vector,
// sqrt(u_II^2 + u_SKR^2), which is the check of the resultant when both resistances are
// equal and the plain check of a load in one direction.
#include <algorithm>
#include <cmath>

#include "calc/Masonry.h"
#include "calc/MasonryResistance.h"
#include "calc/Shear.h"
#include "calc/Tension.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uCalcQuerzug {
using namespace qev;
using uCalcMW::verweigern;
using uSprache::getText;

namespace {
double round8(double v) { return std::round(v * 1e8) / 1e8; }
bool positiv(double v) { return round8(v) > 0; }

void log(const std::string& l) { state().varTestlaufListe.push_back(l); }
void logV(const std::string& name, double v) { log("  " + name + " = " + FloatToStr(v)); }

bool belastet(int DNr, int Art, int i) { return positiv(state().var_DuebelQ_res[DNr][Art][i]); }
double qx(int DNr, int Art, int i) { return std::fabs(state().var_DuebelQi[DNr][Art][i][1]); }
double qy(int DNr, int Art, int i) { return std::fabs(state().var_DuebelQi[DNr][Art][i][2]); }

int strengthValue() {
  const DesignState& S = state();
  return S.dbBrick[S.selMauerwerk].recStrength[S.selStrength];
}

std::string ohneWert(long long line) {
  const DesignState& S = state();
  const recMW& b = S.dbBrick[S.selMauerwerk];
  return getText(line, {b.recKurz, IntToStr(S.selMauerwerk), IntToStr(strengthValue())});
}

// No brick edge resistance within c_cr: from c_cr on the brick failure check alone designs the
// anchor, and where it has a resistance there in each direction of the shear, the refusal says
// so and from which edge distance.
std::string ohneRandwert(int DNr, bool II, bool skr) {
  const DesignState& S = state();
  std::string why = ohneWert(1240);
  const int fb = strengthValue();
  auto besteht = [&](bool belastet, int ri) {
    return !belastet || getVRkb(S.selMauerwerk, fb, DNr, true, ri) * S.factorVrkb > 0;
  };
  if (besteht(II, 1) && besteht(skr, 2)) why += "; " + getText(2310, {FloatToStr(S.MWccr[DNr])});
  return why;
}

// One direction of one check: writes the characteristic and design resistance and the
// utilisation; -1 when there is demand but no resistance value.
struct Richtung {
  double& VRk;
  double& VRd;
  double& status;
};
void pruefe(Richtung r, double action, double V0, double faktor, double gammaMm) {
  if (V0 > 0 && faktor > 0) {
    r.VRk = V0 * faktor;
    r.VRd = r.VRk / gammaMm;
    r.status = action / r.VRd;
  } else {
    r.status = positiv(action) ? -1.0 : 0.0;
  }
}
double kombiniert(double uII, double uSKR) {
  if (uII < 0 || uSKR < 0) return -1.0;
  return std::hypot(uII, uSKR);
}

// Group factors of the group's spread: along x (code 20), along y (code 2) or both (4);
// the direction the group does not spread in has 1.0. False for other codes.
bool gruppenbeiwerte(int DNr, int Art, double c, bool parallelZumRand, double& aII, double& aSkr) {
  const DesignState& S = state();
  const bool alongX = S.Gruppe == 20 || S.Gruppe == 4, alongY = S.Gruppe == 2 || S.Gruppe == 4;
  if (!uCalcMW::istMWGruppe(S.Gruppe) || S.Gruppe == 1) {
    aII = aSkr = 0;
    return false;
  }
  if (parallelZumRand) {
    aII = alongX ? getAlphagVparaII(DNr, Art, c, S.sx1) : 1.0;
    aSkr = alongY ? getAlphagVparaskr(DNr, Art, c, S.sy1) : 1.0;
  } else {
    aII = alongX ? getAlphagVskrII(DNr, Art, c, S.sx1) : 1.0;
    aSkr = alongY ? getAlphagVskrskr(DNr, Art, c, S.sy1) : 1.0;
  }
  return true;
}
}  // namespace

double getAlphajV() { return state().selFugensichtb == 0 ? 1.0 : 0.75; }

void calcQuerzugMW(int DNr, int Art) {
  DesignState& S = state();
  if (S.boolTestlauf) {
    log(" ");
    log("--- calcQuerzugMW(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art) + " ---");
  }
  const recdub& dub = S.dbdub[S.dub_pic];
  querzug_dub = 0;
  for (int i = 1; i <= dub.recduebanz; ++i) {
    if (positiv(S.var_DuebelQ_res[DNr][Art][i])) ++querzug_dub;
    if (S.boolTestlauf)
      log(" var_DuebelQ_Res[DNr,Art," + IntToStr(i) + "] = " + FloatToStr(S.var_DuebelQ_res[DNr][Art][i]));
  }
  S.var_gammaMm[DNr][Art] = S.selMauerwerk == 1 ? 2.0 : 2.5;
  S.var_alphajV = getAlphajV();
  S.alphaH[DNr][Art] = 1.0;  // no stand-off installation in masonry
  if (!uCalcMW::istMWGruppe(S.Gruppe)) verweigern(getText(1216), DNr, Art, getText(1237, {IntToStr(S.Gruppe)}));
  StatusStahlQuerzug(DNr, Art);
  StatusStahlQuerzugHebelarm(DNr, Art);
  StatusSteinversagen(DNr, Art);
  if (S.cx1 > 0 || S.cFuge > 0) StatusKantenbruchMW(DNr, Art, 1);
  if (S.cx2 > 0 || S.cFuge > 0) StatusKantenbruchMW(DNr, Art, 2);
  StatusHerausschiebenStein(DNr, Art);
  AuswertungStatusQuerzugMW(DNr, Art);
}

void AuswertungStatusQuerzugMW(int DNr, int Art) {
  DesignState& S = state();
  auto& schlecht = S.var_SchlechtStatusQuer[DNr][Art];
  if (S.var_StatusVRks2[DNr][Art] < 0) {
    schlecht = -1;
    return;
  }
  schlecht = S.var_StatusVRks[DNr][Art];
  bool stahl = true, refused = false;
  auto nimm = [&](double v, bool istStahl) {
    if (schlecht < v) {
      schlecht = v;
      stahl = istStahl;
    }
    if (!istStahl && (v < 0 || std::isnan(v))) refused = true;
  };
  nimm(S.var_StatusVRks2[DNr][Art], true);
  nimm(S.var_StatusVRkb1[DNr][Art], false);
  nimm(S.var_StatusVRkb2[DNr][Art], false);
  for (int k = 1; k <= 2; ++k) {
    nimm(S.var_StatusVRkc1[DNr][Art][k], false);
    nimm(S.var_StatusVRkc2[DNr][Art][k], false);
  }
  nimm(S.var_StatusVRkpb[DNr][Art], false);
  // A check that cannot be formed governs: the maximum must not hide it.
  if (refused) {
    schlecht = -1;
    stahl = false;
  }
  S.var_Stahlversagen_Quer[DNr][Art] = stahl;
}

double getcminMW(int pos, int ri) {
  const DesignState& S = state();
  double c1 = S.cx1 > 0 ? S.cx1 : 0, c2 = S.cx2 > 0 ? S.cx2 : 0;
  const int spalte = (pos - 1) % 3 + 1;
  if (spalte == 1 && c2 > 0) c2 = S.cx2 + S.sx1;
  if (spalte == 3 && c1 > 0) c1 = S.cx1 + S.sx1;
  // A head joint that is not mortared ends the unit like an edge.
  if (S.selStoFuvermoer == 1 && S.cFuge > 0) {
    c1 = c1 == 0 ? S.cFuge : std::min(c1, S.cFuge);
    c2 = c2 == 0 ? S.cFuge : std::min(c2, S.cFuge);
  }
  return ri == 1 ? c1 : c2;
}

// Local brick failure (ETAG 029 Annex C, 5.2.3.2; TR 054): V_Rk,b = V_Rk,b(table) *
// factorVrkb * alpha_j for the most loaded anchor, with the table's column for the edge
// distance of the anchorage; the group V_Rk,b,g = V_Rk,b(table, c >= c_cr) * factorVrkb *
// alpha_g,V * alpha_j against the sum of the anchors' shear, alpha_g,V from the unit's rows
// at the group's least edge distance and spacings.
void StatusSteinversagen(int DNr, int Art) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  const double g = S.var_gammaMm[DNr][Art], aj = S.var_alphajV, f = S.factorVrkb;

  int hd = 0;
  double c = 0, sumX = 0, sumY = 0;
  for (int i = 1; i <= dub.recduebanz; ++i) {
    if (!belastet(DNr, Art, i)) continue;
    if (hd == 0 || S.var_DuebelQ_res[DNr][Art][i] > S.var_DuebelQ_res[DNr][Art][hd]) hd = i;
    sumX += qx(DNr, Art, i);
    sumY += qy(DNr, Art, i);
    for (int ri = 1; ri <= 2; ++ri) {
      const double ci = getcminMW(dub.recdubpos[i], ri);
      if (ci > 0 && (c == 0 || ci < c)) c = ci;
    }
  }
  S.var_VhDuebNr[DNr][Art] = hd;
  S.var_VSdIIb[DNr][Art] = hd > 0 ? qx(DNr, Art, hd) : 0;
  S.var_VSdSKRb[DNr][Art] = hd > 0 ? qy(DNr, Art, hd) : 0;
  S.var_VhSdb[DNr][Art] = hd > 0 ? S.var_DuebelQ_res[DNr][Art][hd] : 0;
  const bool boolccr = c == 0 || c >= S.MWccr[DNr];
  const int fb = strengthValue();

  // single anchor
  S.var_V0RkbII1[DNr][Art] = getVRkb(S.selMauerwerk, fb, DNr, boolccr, 1) * f;
  S.var_V0Rkbskr1[DNr][Art] = getVRkb(S.selMauerwerk, fb, DNr, boolccr, 2) * f;
  pruefe({S.var_VRkbII1[DNr][Art], S.var_VRdbII1[DNr][Art], S.var_StatusVRkbII1[DNr][Art]}, S.var_VSdIIb[DNr][Art],
         S.var_V0RkbII1[DNr][Art], aj, g);
  pruefe({S.var_VRkbSKR1[DNr][Art], S.var_VRdbSKR1[DNr][Art], S.var_StatusVRkbSKR1[DNr][Art]}, S.var_VSdSKRb[DNr][Art],
         S.var_V0Rkbskr1[DNr][Art], aj, g);
  S.var_StatusVRkb1[DNr][Art] = kombiniert(S.var_StatusVRkbII1[DNr][Art], S.var_StatusVRkbSKR1[DNr][Art]);
  const bool skrMassg = S.var_StatusVRkbSKR1[DNr][Art] > S.var_StatusVRkbII1[DNr][Art];
  S.var_V0Rkb1[DNr][Art] = skrMassg ? S.var_V0Rkbskr1[DNr][Art] : S.var_V0RkbII1[DNr][Art];
  S.var_VRkb1[DNr][Art] = skrMassg ? S.var_VRkbSKR1[DNr][Art] : S.var_VRkbII1[DNr][Art];
  S.var_VRdb1[DNr][Art] = skrMassg ? S.var_VRdbSKR1[DNr][Art] : S.var_VRdbII1[DNr][Art];
  if (S.var_StatusVRkb1[DNr][Art] < 0) verweigern(getText(1217), DNr, Art, f > 0 ? ohneWert(1239) : getText(1241));

  // group
  if (querzug_dub >= 2) {
    S.var_V0RkbII2[DNr][Art] = getVRkb(S.selMauerwerk, fb, DNr, true, 1) * f;
    S.var_V0Rkbskr2[DNr][Art] = getVRkb(S.selMauerwerk, fb, DNr, true, 2) * f;
    double skrII = 0, skrSkr = 0, paraII = 0, paraSkr = 0;
    gruppenbeiwerte(DNr, Art, c, false, skrII, skrSkr);
    gruppenbeiwerte(DNr, Art, c, true, paraII, paraSkr);
    S.alphagVskrII[DNr][Art] = skrII, S.alphagVskrSkr[DNr][Art] = skrSkr;
    S.alphagVparaII[DNr][Art] = paraII, S.alphagVparaSkr[DNr][Art] = paraSkr;
    const double agX = skrII * skrSkr, agY = paraII * paraSkr;
    pruefe({S.var_VRkbII2[DNr][Art], S.var_VRdbII2[DNr][Art], S.var_StatusVRkbII2[DNr][Art]}, sumX,
           S.var_V0RkbII2[DNr][Art], agX * aj, g);
    pruefe({S.var_VRkbSKR2[DNr][Art], S.var_VRdbSKR2[DNr][Art], S.var_StatusVRkbSKR2[DNr][Art]}, sumY,
           S.var_V0Rkbskr2[DNr][Art], agY * aj, g);
    S.var_StatusVRkb2[DNr][Art] = kombiniert(S.var_StatusVRkbII2[DNr][Art], S.var_StatusVRkbSKR2[DNr][Art]);
    if (S.var_StatusVRkb2[DNr][Art] < 0) {
      const bool tabelle =
          (positiv(sumX) && !(S.var_V0RkbII2[DNr][Art] > 0)) || (positiv(sumY) && !(S.var_V0Rkbskr2[DNr][Art] > 0));
      verweigern(getText(1218), DNr, Art, f <= 0 ? getText(1241) : tabelle ? ohneWert(1239) : getText(1242));
    }
  } else {
    S.var_StatusVRkb2[DNr][Art] = 0;
  }

  if (S.boolTestlauf) {
    log("StatusSteinversagen(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art));
    logV("var_StatusVRkbSKR1[DNr,Art]", S.var_StatusVRkbSKR1[DNr][Art]);
    logV("var_StatusVRkbII1[DNr,Art]", S.var_StatusVRkbII1[DNr][Art]);
    logV("var_StatusVRkb1[DNr,Art]", S.var_StatusVRkb1[DNr][Art]);
    logV("var_VRkbSKR2[DNr,Art]", S.var_VRkbSKR2[DNr][Art]);
    logV("var_StatusVRkbII2[DNr,Art]", S.var_StatusVRkbII2[DNr][Art]);
    logV("var_StatusVRkb2[DNr,Art]", S.var_StatusVRkb2[DNr][Art]);
  }
}

// Brick edge failure (ETAG 029 Annex C, 5.2.3.3; TR 054): only anchors closer to the edge
// (or to a head joint that is not mortared) than c_cr = MWccr take part; at c >= c_cr the
// brick failure check covers the anchor. Between c_min and c_cr the table's value for an
// anchorage at the edge holds, V_Rk,c = V_Rk,c(table) * factorVrkb * alpha_j, for the
// single anchor (each anchor within c_cr, the worst governs) and, for a group,
// V_Rk,c,g = V_Rk,c(table) * factorVrkb * alpha_g,V(c_min of the group) * alpha_j against
// the sum of the anchors' shear. An anchor below c_min is not an anchorage the product
// covers: refused.
void StatusKantenbruchMW(int DNr, int Art, int ri) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  const double g = S.var_gammaMm[DNr][Art], aj = S.var_alphajV, f = S.factorVrkb, ccr = S.MWccr[DNr];
  const int fb = strengthValue();
  auto& st1 = S.var_StatusVRkc1[DNr][Art][ri];
  auto& st2 = S.var_StatusVRkc2[DNr][Art][ri];

  const double V0II = getVRkc(S.selMauerwerk, fb, DNr, false, 1) * f;
  const double V0skr = getVRkc(S.selMauerwerk, fb, DNr, false, 2) * f;
  S.var_V0RkcII1[DNr][Art][ri] = V0II;
  S.var_V0Rkcskr1[DNr][Art][ri] = V0skr;

  double cGruppe = 0, sumX = 0, sumY = 0;
  bool unterCmin = false, einzel = false;
  st1 = 0;
  S.var_StatusVRkcII1[DNr][Art][ri] = 0;
  S.var_StatusVRkcSKR1[DNr][Art][ri] = 0;
  for (int i = 1; i <= dub.recduebanz; ++i) {
    if (!belastet(DNr, Art, i)) continue;
    sumX += qx(DNr, Art, i);
    sumY += qy(DNr, Art, i);
    const double c = getcminMW(dub.recdubpos[i], ri);
    if (c <= 0) continue;
    if (cGruppe == 0 || c < cGruppe) cGruppe = c;
    if (c >= ccr) continue;
    if (c < S.cminN[DNr]) unterCmin = true;
    double VRkII = 0, VRdII = 0, uII = 0, VRkS = 0, VRdS = 0, uS = 0;
    pruefe({VRkII, VRdII, uII}, qx(DNr, Art, i), V0II, aj, g);
    pruefe({VRkS, VRdS, uS}, qy(DNr, Art, i), V0skr, aj, g);
    const double u = kombiniert(uII, uS);
    if (!einzel || u < 0 || (st1 >= 0 && u > st1)) {
      st1 = u;
      S.var_VhcDuebNr[DNr][Art][ri] = i;
      S.var_VSdIIc[DNr][Art][ri] = qx(DNr, Art, i);
      S.var_VSdSKRc[DNr][Art][ri] = qy(DNr, Art, i);
      S.var_VRkcII1[DNr][Art][ri] = VRkII, S.var_VRdcII1[DNr][Art][ri] = VRdII;
      S.var_VRkcSKR1[DNr][Art][ri] = VRkS, S.var_VRdcSKR1[DNr][Art][ri] = VRdS;
      S.var_StatusVRkcII1[DNr][Art][ri] = uII, S.var_StatusVRkcSKR1[DNr][Art][ri] = uS;
    }
    einzel = true;
  }
  S.var_cRandmin[DNr][Art][ri] = cGruppe;
  S.var_cRandminGruppe = cGruppe;
  S.flagFormelII1[DNr][Art][ri] = S.flagFormelSkr1[DNr][Art][ri] = einzel;
  if (unterCmin) {
    verweigern(getText(1219), DNr, Art, getText(1245, {FloatToStr(S.cminN[DNr])}));
    st1 = -1.0;
  } else if (st1 < 0) {
    verweigern(getText(1219), DNr, Art, f > 0 ? ohneRandwert(DNr, positiv(sumX), positiv(sumY)) : getText(1241));
  }

  // group
  const bool gruppe = querzug_dub >= 2 && cGruppe > 0 && cGruppe < ccr;
  S.flagFormelII2[DNr][Art][ri] = S.flagFormelSkr2[DNr][Art][ri] = gruppe;
  if (gruppe) {
    S.var_V0RkcII2[DNr][Art][ri] = V0II;
    S.var_V0Rkcskr2[DNr][Art][ri] = V0skr;
    double skrII = 0, skrSkr = 0, paraII = 0, paraSkr = 0;
    gruppenbeiwerte(DNr, Art, cGruppe, false, skrII, skrSkr);
    gruppenbeiwerte(DNr, Art, cGruppe, true, paraII, paraSkr);
    S.alphagVskrIIc[DNr][Art][ri] = skrII, S.alphagVskrSkrc[DNr][Art][ri] = skrSkr;
    S.alphagVparaIIc[DNr][Art][ri] = paraII, S.alphagVparaSkrc[DNr][Art][ri] = paraSkr;
    pruefe({S.var_VRkcII2[DNr][Art][ri], S.var_VRdcII2[DNr][Art][ri], S.var_StatusVRkcII2[DNr][Art][ri]}, sumX, V0II,
           skrII * skrSkr * aj, g);
    pruefe({S.var_VRkcSKR2[DNr][Art][ri], S.var_VRdcSKR2[DNr][Art][ri], S.var_StatusVRkcSKR2[DNr][Art][ri]}, sumY,
           V0skr, paraII * paraSkr * aj, g);
    st2 = kombiniert(S.var_StatusVRkcII2[DNr][Art][ri], S.var_StatusVRkcSKR2[DNr][Art][ri]);
    if (st2 < 0 && !unterCmin) {
      const bool tabelle = (positiv(sumX) && !(V0II > 0)) || (positiv(sumY) && !(V0skr > 0));
      verweigern(getText(1220), DNr, Art,
                 f <= 0    ? getText(1241)
                 : tabelle ? ohneRandwert(DNr, positiv(sumX), positiv(sumY))
                           : getText(1242));
    }
    if (unterCmin) st2 = -1.0;
  } else {
    st2 = 0;
    S.var_StatusVRkcII2[DNr][Art][ri] = 0;
    S.var_StatusVRkcSKR2[DNr][Art][ri] = 0;
  }

  if (S.boolTestlauf) {
    const std::string idx = "[DNr,Art,ri]";
    log("StatusKantenbruchMW(DNr,Art,ri)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art) +
        " ri(chtung) = " + IntToStr(ri));
    logV("var_StatusVRkcSKR1" + idx, S.var_StatusVRkcSKR1[DNr][Art][ri]);
    logV("var_StatusVRkcII1" + idx, S.var_StatusVRkcII1[DNr][Art][ri]);
    logV("var_StatusVRkc1" + idx, st1);
    logV("var_StatusVRkcSKR2" + idx, S.var_StatusVRkcSKR2[DNr][Art][ri]);
    logV("var_StatusVRkcII2" + idx, S.var_StatusVRkcII2[DNr][Art][ri]);
    logV("var_StatusVRkc2" + idx, st2);
  }
}

// Pushing out of one unit (ETAG 029 Annex C, 5.2.3.4): the unit is held by its two bed
// joints, V_Rk,pb = 2 l b (0.5 f_vk0 + 0.4 sigma_d); it applies when the shear pushes
// towards an edge, or along the wall at all when a head joint is near.
void StatusHerausschiebenStein(int DNr, int Art) {
  DesignState& S = state();
  const double Vx = round8(S.var_Fd[Art][2]);
  const bool gilt = (Vx > 0 && S.cx2 > 0) || (Vx < 0 && S.cx1 > 0) || (Vx != 0 && S.cFuge > 0);
  auto& V0 = S.var_V0Rkpb[DNr][Art];
  if (!gilt) {
    V0 = 0;
  } else {
    S.fvk0 = uCalcZug::getfvk0(S.selMauerwerk, S.selMoertel);
    double l = S.selVerband == 1 ? S.userStBreite : S.userStLaenge;
    const double b = S.selVerband == 1 ? S.userStLaenge : S.userStBreite;
    if (S.cx1 > 0 && S.cx2 > 0 && S.cx1 + S.sx1 + S.cx2 < l) l = S.cx1 + S.sx1 + S.cx2;
    V0 = 2 * l * b * (0.5 * S.fvk0 + 0.4 * S.userAuflast) / 1000;
    S.var_VpbSd[DNr][Art] = querzug_dub < 2 ? std::fabs(S.var_Fd[Art][2]) : getVpbSd(DNr, Art);
  }
  if (gilt && !(V0 > 0)) {
    // Only missing unit dimensions (or a tensile stress on the wall) get here.
    verweigern(getText(1221), DNr, Art, getText(1244));
    V0 = 0;
    S.var_StatusVRkpb[DNr][Art] = -1.0;
  } else if (V0 != 0) {
    S.var_VRkpb[DNr][Art] = V0;
    S.var_VRdpb[DNr][Art] = S.var_VRkpb[DNr][Art] / S.var_gammaMm[DNr][Art];
    if (S.var_VRdpb[DNr][Art] != 0) S.var_StatusVRkpb[DNr][Art] = S.var_VpbSd[DNr][Art] / S.var_VRdpb[DNr][Art];
  } else {
    S.var_StatusVRkpb[DNr][Art] = 0;
  }
  if (S.boolTestlauf) {
    log("StatusHerausschiebenStein(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art));
    logV("var_VpbSd[DNr,Art]", S.var_VpbSd[DNr][Art]);
    logV("var_VRkpb[DNr,Art]", S.var_VRkpb[DNr][Art]);
    logV("var_VRdpb[DNr,Art]", S.var_VRdpb[DNr][Art]);
    logV("var_StatusVRkpb[DNr,Art]", S.var_StatusVRkpb[DNr][Art]);
  }
}

double getVpbSd(int DNr, int Art) {
  const DesignState& S = state();
  const double Vx = round8(S.var_Fd[Art][2]);
  const bool gilt = (Vx > 0 && S.cx2 > 0) || (Vx < 0 && S.cx1 > 0) || (Vx != 0 && S.cFuge > 0);
  if (!gilt) return 0;
  const double l = S.selVerband == 1 ? S.userStBreite : S.userStLaenge;
  double V = std::fabs(S.var_Fd[Art][2]);
  // Anchors in different units push each its own unit: at least half the shear, or the
  // largest share of one anchor when the shares are uneven.
  auto eigenerStein = [&] {
    double m = 0;
    for (int i = 1; i <= S.dbdub[S.dub_pic].recduebanz; ++i) m = std::max(m, qx(DNr, Art, i));
    return std::max(V / 2, m);
  };
  switch (S.Gruppe) {
    case 4:
      if (S.sx1 > l) V /= 2;
      if (S.userStHoehe < S.sy1) V /= 2;
      return V;
    case 20:
      return S.sx1 <= l ? V : eigenerStein();
    case 2:
      return S.sy1 <= S.userStHoehe ? V : eigenerStein();
    default:
      return V;  // other arrangements: the whole shear on one unit
  }
}

}  // namespace uCalcQuerzug

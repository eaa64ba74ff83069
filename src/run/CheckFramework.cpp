// The master check before a calculation, the silent collector of the notes panel and the
// helpers they share.
#include <algorithm>

#include "catalogue/TypeLoading.h"
#include "platform/Services.h"
#include "products/Dispatch.h"
#include "run/CheckSupport.h"

namespace uTest {
using namespace qev;
using namespace detail;

void p_Ankertyp() {
  auto& s = state();
  if (s.maxDuebelTyp < 1) return;
  const int last = std::min(s.maxDuebelTyp, 30);
  for (int k = 1; k <= last; ++k) s.Ankertyp[k] = s.Anker + k;
}

void p_Get_min_Geometrie_Werte(int i) {
  auto& s = state();
  if (s.propDruckzone || !s.Gerissen) {
    s.min_a[i] = s.s_min_u[i];
    s.min_ar[i] = s.c_min_u[i];
    s.ar_min_a[i] = s.c_u[i];
    s.a_min_ar[i] = s.s_u[i];
  } else {
    s.min_a[i] = s.s_min_g[i];
    s.min_ar[i] = s.c_min_g[i];
    s.ar_min_a[i] = s.c_g[i];
    s.a_min_ar[i] = s.s_g[i];
  }
}

void p_Get_Min_Max_Werte() {
  auto& s = state();
  s.min_Df = s.min_dA = s.min_Bauteildicke = s.min_Achsabstand = s.min_Randabstand = 0;
  s.min_Achsabstand_fi = s.min_s_g = s.min_s_u = s.min_c_g = s.min_c_u = 0;
  uDaten::p_Daten(0);
  if (s.CM_MW) return;  // masonry keeps what the product data wrote
  if (!s.propDruckzone && s.Gerissen) {
    s.min_Achsabstand = s.min_s_g;
    s.min_Randabstand = s.min_c_g;
  } else {
    s.min_Achsabstand = s.min_s_u;
    s.min_Randabstand = s.min_c_u;
  }
}

bool Test_Anchor() { return true; }
void checkAnchor() {}

bool Test_Eingabe() {
  const auto& s = state();
  if (s.Anker >= 1) {
    p_Ankertyp();
    if (s.Gruppe != 0) return true;
    Fehler_Gruppe();
    return false;
  }
  Fehler_Anker();
  return false;
}

bool funcMessage(int kind, const std::string& text) {
  auto& s = state();
  if (kind == 1) {
    s.titel = L(473);
    s.meldtext = text + "\r\n\n" + L(716);
    return services().messages->show(BoxKind::Question, s.meldtext, s.titel) == BoxAnswer::Yes;
  }
  if (kind == 2) {
    errorBox(text);
    return false;
  }
  return false;
}

namespace {

std::string multipleUseText() {
  const auto& s = state();
  const std::string CR5 = std::string(CR) + "     ";
  std::string t = L(182) + ":" + CR5 + L(289) + CR5 + L(290);
  if (s.QEV)
    t += CR5 + L(471) + CR5 + L(472) + CR + CR;
  else
    t += std::string(CR) + CR;
  t += L(183) + ":" + CR5 + L(368) + CR + CR + L(277) + "   " + L(182);
  return t;
}

// True when the user lets the design go on as a multiple use.
bool confirmMultipleUse() {
  auto& s = state();
  if (s.boolTestlauf) {
    s.checkMehrfach = true;
    return true;
  }
  if (!confirmBox(multipleUseText(), L(320))) return false;
  s.checkMehrfach = true;
  return true;
}

}  // namespace

bool Test_Alles() {
  auto& s = state();
  p_Ankertyp();
  if (!Test_Anchor() || !Test_Lasten()) return false;
  // Before any rule compares a length: NaN or a length beyond the range passes comparisons.
  if (!Test_Laengen() || !Test_Wertebereiche() || !Test_Verschiebung()) return false;
  if (concreteClassTooLow()) {
    Fehler_C1215();
    return false;
  }
  if (s.Gruppe == 0) {
    Fehler_Gruppe();
    return false;
  }
  if (s.selUntergrund != 1) {
    if (!Test_Beton() || !checkRingspalt(false) || !checkStahlplatte(false)) return false;
    if (s.dyna && !checkRingspaltDyn(false)) return false;
    if (!checkAnordnung(false)) return false;
    s.checkMehrfach = false;
    if (!s.CM_B && !s.CM_C) {
      if (s.propDruckzone && s.Gerissen) {
        Fehler_Druckzone();
        return false;
      }
    } else if (s.Gerissen) {
      if (!confirmMultipleUse()) return false;
    } else if (s.nagelanker) {
      // Nail anchors are designed as multiple use only, in uncracked concrete too, as the
      // silent rules decide: without it they would be designed as ordinary anchors on
      // resistances they do not have.
      s.checkMehrfach = true;
    }
  } else {
    if (!Test_Mauerwerk() || !checkAnkeranzahl(false) || !checkFugen(false) || !checkRandabstandMW(1, 1, false) ||
        !checkAchsabstandMW(1, 1, false))
      return false;
    if (s.selStoFuvermoer == 1 && !checkRandFugeMW(1, 1, false)) return false;
  }
  if (!checkLangloch(false) || !Test_Abstandsmontage(2) || !Test_Abmessung(false) || !Test_Exzentrik() ||
      !Test_Randabstand(false) || !Test_temp() || !Test_loch())
    return false;
  if (s.propVarHef && s.selUntergrund == 0 && !Test_hef(false)) return false;
  return checkSpaltbewehrung(false) && Test_BrandSeismicRiss();
}

bool TestVorschau() {
  const auto& s = state();
  p_Ankertyp();
  INotes& panel = *services().notes;
  panel.clear();
  frontEnd().setText(Window::frmQev, Field::TntGroupBox2, L(473));
  hiddenNotes().clear();

  checkLoads();
  checkLaengen();
  checkWertebereiche();
  // Nothing else looks at loads, lengths or other values beyond what the program calculates.
  if (!loadsWithinBounds() || !lengthsWithinBounds() || !dialogValuesWithinBounds()) {
    for (const auto& line : hiddenNotes()) panel.add(line);
    return false;
  }
  checkVerschiebung();
  checkAnchor();
  checkC1215();
  checkUntergrund();
  if (s.selUntergrund == 1) {
    checkAnkeranzahl(true);
    checkFugen(true);
  }
  checkLangloch(true);
  checkBrandSeismicRiss();
  checkSpaltbewehrung(true);
  checkAbstandsmontage();
  checkAbmessung();
  checkExzentrik();
  checkStahlplatte(true);
  if (s.selUntergrund != 0) {
    checkAchsabstandMW(1, 1, true);
    checkRandabstandMW(1, 1, true);
    checkRandFugeMW(1, 1, true);
  } else {
    checkRandabstand();
    checkRingspalt(true);
    checkAnordnung(true);
    if (s.dyna) {
      checkRingspaltDyn(true);
      checkEodA();
    }
  }
  checkTemperatur();
  checkBohrloch();
  if (s.propVarHef && s.selUntergrund == 0) checkHef();

  for (const auto& line : hiddenNotes()) panel.add(line);
  return hiddenNotes().empty();
}

}  // namespace uTest

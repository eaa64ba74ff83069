#include "present/Preview.h"

#include <cmath>

#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "run/DesignRun.h"
#include "run/InputChecks.h"
#include "run/LoadTransfer.h"
#include "state/Arrangement.h"
#include "state/Errors.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uQEV {
using namespace qev;

namespace {
std::string L(int n) { return uSprache::getText(n); }
}  // namespace

int f_getLastart(const ActionButtons& b) {
  const DesignState& s = state();
  if (b.bt_seism) return 5;
  if (b.bt_kkw) return 4;
  if (b.bt_fire && s.propBrand) return s.fws >= 1 ? s.fws + 6 : 7;
  if (b.bt_dyna) return 3;
  return b.bt_static && s.dyna ? 2 : 1;
}

// A load is the user's input: shown with the decimals it holds (its four-decimal value), two at
// the least.
std::string loadText(double v) { return FormatInput("0.00", Fixed4(v).toDouble()); }

ActionSummary actionSummary(int art) {
  DesignState& s = state();
  ActionSummary a;
  s.ansicht_einw_brand = s.ansicht_einw_dyna = s.ansicht_einw_kkw2 = s.ansicht_einw_seismic = false;
  std::string suffix = s.varCalcMeth > 1 ? "Sd" : "Ed";
  auto sus = [&](int k, const char* index) {
    if (s.CM_TR029 && (s.varCalcMeth == 0 || s.varCalcMeth == 1)) {
      a.alphasus = ActionSummary::Sus::show;
      a.lbl_alphasusFeet = index;
      a.lbl_alphasus = loadText(s.var_alphaSus[k]);
    } else {
      a.alphasus = ActionSummary::Sus::hide;
    }
  };
  const std::string statisch = L(189) + " " + L(191);
  switch (art) {
    case 1:
      if (s.kkw) suffix += ",A1";
      a.gbEinwirkung = statisch;
      if (s.kkw) a.lb_einwirkung = " " + L(686) + "(A1)";
      sus(1, "sus");
      break;
    case 2:
      a.gbEinwirkung = statisch;
      a.pn_dynaAnteil = true;
      break;
    case 3:
      a.gbEinwirkung = L(190) + " " + L(191);
      s.ansicht_einw_dyna = true;
      a.pn_dynaAnteil = true;
      break;
    case 4:
      suffix += ",A2/3";
      a.gbEinwirkung = statisch;
      a.lb_einwirkung = " " + L(686) + "(A2 + A3)";
      s.ansicht_einw_kkw2 = true;
      break;
    case 5:
      suffix += s.varCalcMeth > 1 ? ",seis" : ",eq";
      a.gbEinwirkung = L(673);
      a.lb_einwirkung = " " + L(718) + " (C" + IntToStr(s.userCatC) + ")";
      s.ansicht_einw_seismic = true;
      sus(5, "sus,eq");
      break;
    case 7:
    case 8:
    case 9:
    case 10:
      suffix += ",fi";
      a.gbEinwirkung = L(285) + " " + L(372) + ":";
      a.lb_einwirkung = " " + L(553) + " " + s.fws_text;
      s.ansicht_einw_brand = true;
      break;
    default:
      suffix.clear();
      a.gbEinwirkung = L(285) + ":";
      break;
  }
  for (int k = 1; k <= 6; ++k) {
    if (art == 2) {
      a.col1[k] = loadText(s.Fsdmin[k]);
      a.col2[k] = loadText(s.Fsdmax[k]);
    } else if (art == 3) {
      a.col1[k] = loadText(s.FEdmin[k]);
      a.col2[k] = loadText(s.FEdmax[k]);
    } else {
      a.col1[k] = loadText(s.var_Fd[art][k]);
    }
  }
  a.lbl_dex1 = FormatInput("0.0", s.dex);
  a.lbl_dey1 = FormatInput("0.0", s.dey);
  const char* axes[6] = {"z,", "x,", "y,", "x,", "y,", "z,"};
  for (int k = 1; k <= 6; ++k) a.index[k] = axes[k - 1] + suffix;
  return a;
}

bool boolFehler(int Art, int DNr) {
  const auto& f = state().var_FehlerListe;
  if (Art < 0 || Art >= f.length()) return true;
  const auto& row = f[Art];
  if (DNr < 0 || DNr >= row.length()) return true;
  return row[DNr].empty();
}

namespace {
bool withinLimit(double c) { return RoundHalfAway(c * 1000.0) <= 1000; }
Cell dash(TTextColor c) { return {"-", c}; }
}  // namespace

Cell utilCell(double u, double c) {
  // NaN or infinity never reads as a pass.
  const bool ok = std::isfinite(c) && withinLimit(c);
  const std::string t = std::isfinite(u) ? FormatFloat("0.#", u * 100.0) + " %" : "- %";
  return {t, ok ? tGreen : tRed};
}
Cell utilCell(double u) { return utilCell(u, u); }

LoadsTable loadsTable(int DNr) {
  const DesignState& s = state();
  LoadsTable t;
  t.caption = s.Duebelname + " " + s.Dueb_kurz + " " + s.Duebeltyp[DNr];
  if (s.propVarHef || s.patrone) t.caption += " hef = " + FormatFloat("0", s.hef[DNr]) + "mm";
  t.mehrfach = s.checkMehrfach;
  std::string label;
  for (int Art = 1; Art <= 10; ++Art) {
    if (!s.var_kraftRechnen[Art]) continue;
    LoadsRow r;
    r.art = Art;
    switch (Art) {
      case 1:
      case 2:
        r.icon = 4, label = L(734);
        break;
      case 3:
        r.icon = 1, label = L(735);
        break;
      case 4:
        r.icon = 3, label = L(738);
        break;
      case 5:
        r.icon = 2, label = L(737) + " C" + IntToStr(s.userCatC);
        break;
      case 6:
        break;  // no icon; the label of the row before
      default:
        r.icon = 0, label = L(736) + " " + s.fws_text;
        break;
    }
    r.label = label;
    if (s.checkMehrfach) {
      r.v[0] = utilCell(s.var_statusFgSd[DNr][Art]);
      r.v[1] = utilCell(s.var_StatusNRkc[DNr][Art]);
      const double l = s.var_StatusVRks2[DNr][Art];
      r.v[2] = l > 0 ? utilCell(l) : dash(l == 0 ? tGreen : tRed);
    } else if (Art == 3) {
      auto powCell = [](double base, double expo) {
        return base == 0 ? dash(tGreen) : utilCell(std::pow(base, expo), base);
      };
      if (s.status_dyn_beton[DNr] > s.status_dyn_stahl[DNr]) {
        const double dN = s.SchlechtStatusdNRkc[DNr], dV = s.SchlechtStatusdVRkc[DNr];
        r.v[0] = powCell(dN, 1.5);
        r.v[1] = powCell(dV, 1.5);
        r.v[2] = dN > 0 && dV > 0 ? utilCell(s.status_dyn_beton[DNr]) : dash(tGreen);
      } else {
        const double sN = s.var_StatusNRks[DNr][3], sV = s.var_StatusVRks[DNr][3];
        const double a = s.alphaDynStahl[DNr];
        r.v[0] = powCell(sN, a);
        r.v[1] = powCell(sV, a);
        r.v[2] = sN > 0 && sV > 0 ? utilCell(s.status_dyn_stahl[DNr]) : dash(tGreen);
      }
    } else {
      const double zug = s.var_SchlechtStatusZug[DNr][Art], quer = s.var_SchlechtStatusQuer[DNr][Art];
      const double t1 = s.varCalcMeth > 1 ? zug : std::max(zug, s.var_StatusNRks[DNr][Art]);
      r.v[0] = t1 == 0 ? dash(tGreen) : utilCell(t1);
      if (quer < 0) {
        r.v[1] = dash(tRed);
        r.v[2] = dash(tRed);
      } else {
        const double s1 = s.varCalcMeth > 1 ? quer : std::max(quer, s.var_SchlechtStatusQuerStahl[DNr][Art]);
        r.v[1] = s1 == 0 ? dash(tGreen) : utilCell(s1);
        r.v[2] = quer > 0 && zug > 0 ? utilCell(s.var_StatusInter[DNr][Art]) : dash(tGreen);
      }
    }
    r.verdict = boolFehler(0, DNr) && boolFehler(Art, DNr) ? Cell{"OK", tGreen} : Cell{"X", tRed};
    t.rows.push_back(r);
  }
  return t;
}

namespace {
void addNote(const std::string& line) { services().notes->add(line); }
void noResult() {
  addNote(L(347));
  addNote(L(730));
}
}  // namespace

PreviewOutcome refreshVorschau() {
  DesignState& s = state();
  const TestHooks& hooks = testHooks();
  PreviewOutcome out;
  uSteuerung::setDuebelKoordinaten();
  uQEV::calc_Einwirkungen();
  if (!(hooks.TestVorschau ? hooks.TestVorschau() : uTest::TestVorschau())) return out;
  if (s.dyna) {
    addNote(L(922));
    s.paramDuebelliste = 1;
    return out;
  }
  const bool single = s.propVarHef && !s.festhef && !s.propOptHef;
  try {
    if (hooks.Calculation)
      hooks.Calculation(1, true);
    else if (!s.propVarHef || s.festhef)
      uCalculation::Calculation(1, true);
    else if (s.propOptHef)
      uCalculation::Calculation_varhefAlle(1, true);
    else
      uCalculation::Calculation_TR029(1, true);
  } catch (const OverflowError&) {
    // As the result button: no result, the program's own text in the notes.
    uCalculation::failWholeRun();
    addNote(L(2101));
  }
  if (s.fehler_kraefte) {
    out.kind = PreviewOutcome::Kind::stopped;
    return out;
  }
  if (single) {
    const int d = s.user_dia;
    if (d >= 1 && d <= 30 && s.var_ShowDuebel[d] && !s.Duebeltyp[d].empty()) {
      out.kind = PreviewOutcome::Kind::table;
      out.DNr = d;
      s.paramDuebelliste = 3;
    } else {
      noResult();
      s.paramDuebelliste = 2;
    }
    return out;
  }
  const int n = std::min(s.maxDuebelTyp, 30);
  for (int k = 1; k <= n; ++k) {
    if (s.var_ShowDuebel[k] && !s.Duebeltyp[k].empty() && s.lintraSize[k]) {
      out.kind = PreviewOutcome::Kind::table;
      out.DNr = k;
      s.paramDuebelliste = 1;
      return out;
    }
  }
  noResult();
  s.paramDuebelliste = 0;
  return out;
}

}  // namespace uQEV

#include "present/ActionsDialog.h"

#include <cmath>

#include "platform/Services.h"
#include "run/InputChecks.h"
#include "state/Arrangement.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/Resets.h"

namespace UEINWIRKUNG_neu {

using qev::Arr;
using qev::BoxAnswer;
using qev::BoxKind;
using qev::DesignState;
using qev::services;
using qev::state;

namespace {

const std::string CRLF = "\r\n";

std::string L(int n) { return uSprache::getText(n); }

// The "plain box" of the kinds of action: OK only, no icon, titled "Hinweise".
void plainBox(const std::string& text) { services().messages->show(BoxKind::Note, text, L(473)); }

void errorBox(const std::string& text) { services().messages->show(BoxKind::Error, text, L(280)); }

// The dialog's own two-button warning: "Weiter" continues, "Zurück" goes back.
bool weiter(const std::string& text) {
  return services().messages->confirmWith(text, L(473), L(967), L(968)) == BoxAnswer::Ok;
}

// Reads the shown components of one row of edits: N, Vx and Vy always, the moments when shown.
void readRow(const Arr<std::string, 1, 6>& edits, const Arr<bool, 1, 6>& shown, Arr<double, 1, 6>& into) {
  for (int c = 1; c <= 6; ++c)
    if (c <= 3 || shown[c]) into[c] = qev::StrToFloat(edits[c]);
}

double readAlpha(bool rb06, bool rb10, const std::string& user) {
  if (rb06) return 0.5;
  if (rb10) return 1.0;
  return qev::StrToFloat(user);
}

// One row of load edits: its page, what the conversion reads it from, its edits, the labels of
// the symbols' subscripts (none where the page shares them) and the subscripts' suffix.
struct LoadRow {
  Page page;
  Arr<std::string, 1, 6> Fields::*texts;
  Arr<const char*, 1, 6> edits, labels;
  const char *newer, *older;
};
const LoadRow kLoadRows[] = {
    {Page::tb_loads,
     &Fields::loads,
     {"edtNsd1", "edtVxSd1", "edtVySd1", "edtMxSd1", "edtMySd1", "edtMzSd1"},
     {"lblnsd1", "lblvxsd1", "lblvysd1", "lblMxsd1", "lblMysd1", "lblMzsd1"},
     "Ed",
     "Sd"},
    {Page::tb_seismic,
     &Fields::seismic,
     {"edtNSdeq1", "edtVxSdeq1", "edtVySdeq1", "edtMxSdeq1", "edtMySdeq1", "edtMzSdeq1"},
     {"lblNzsd32", "lblVxsd32", "lblVysd32", "lblMxsd32", "lblMysd32", "lblMzsd32"},
     "Ed,eq",
     "Sd,seis"},
    {Page::tb_fire,
     &Fields::fire,
     {"edtNSdfi1", "edtVxSdfi1", "edtVySdfi1", "edtMxSdfi1", "edtMySdfi1", "edtMzSdfi1"},
     {"lblNzSdfi2", "lblVxSdfi2", "lblVySdfi2", "lblMxSdfi2", "lblMySdfi2", "lblMzSdfi2"},
     "Ed,fi",
     "Sd,fi"},
    {Page::tb_dyna1,
     &Fields::staticMin,
     {"edtNSd11", "edtVxSd11", "edtVySd11", "edtMxSd11", "edtMySd11", "edtMzSd11"},
     {"lblNSd11", "lblVxSd11", "lblVySd11", "lblMxSd11", "lblMySd11", "lblMzSd11"},
     "Ed,min",
     "Sd,min"},
    {Page::tb_dyna1,
     &Fields::staticMax,
     {"edtNSd12", "edtVxSd12", "edtVySd12", "edtMxSd12", "edtMySd12", "edtMzSd12"},
     {"lblNSd14", "lblVxSd14", "lblVySd14", "lblMxSd14", "lblMySd14", "lblMzSd14"},
     "Ed,max",
     "Sd,max"},
    {Page::tb_dyna2,
     &Fields::cyclicMin,
     {"edtNsd21", "edtVxSd21", "edtVySd21", "edtMxSd21", "edtMySd21", "edtMzSd21"},
     {"lblNsd21", "lblVxSd21", "lblVySd21", "lblMxSd21", "lblMySd21", "lblMzSd21"},
     "Ed,min",
     "Sd,min"},
    {Page::tb_dyna2,
     &Fields::cyclicMax,
     {"edtNsd22", "edtVxSd22", "edtVySd22", "edtMxSd22", "edtMySd22", "edtMzSd22"},
     {"lblNsd24", "lblVxSd24", "lblVySd24", "lblMxSd24", "lblMySd24", "lblMzSd24"},
     "Ed,max",
     "Sd,max"},
    {Page::tb_kkw2,
     &Fields::kkw,
     {"edtNsdk2", "edtVxSdk2", "edtVySdk2", "edtMxSdk2", "edtMySdk2", "edtMzSdk2"},
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     "Ed",
     "Sd"},
};

// "z,Ed", "x,Sd,min", ...: the subscript of component c in this row for the design method.
std::string subscript(const LoadRow& g, int c, int varCalcMeth) {
  return std::string(componentPrefix(c)) + (varCalcMeth <= 1 ? g.newer : g.older);
}

bool pageRead(const Fields& f, Page p) {
  switch (p) {
    case Page::tb_loads:
      return f.tb_loads;
    case Page::tb_seismic:
      return f.tb_seismic;
    case Page::tb_fire:
      return f.tb_fire;
    case Page::tb_dyna1:
      return f.tb_dyna1;
    case Page::tb_dyna2:
      return f.tb_dyna2;
    case Page::tb_kkw2:
      return f.tb_kkw2;
  }
  return false;
}

}  // namespace

const char* nameOf(Page p) {
  switch (p) {
    case Page::tb_loads:
      return "tb_loads";
    case Page::tb_seismic:
      return "tb_seismic";
    case Page::tb_fire:
      return "tb_fire";
    case Page::tb_dyna1:
      return "tb_dyna1";
    case Page::tb_dyna2:
      return "tb_dyna2";
    case Page::tb_kkw2:
      return "tb_kkw2";
  }
  return "?";
}

int funcGetLastart(Page p, int fws) {
  switch (p) {
    case Page::tb_loads:
      return 1;
    case Page::tb_fire:
      return fws > 0 ? fws + 6 : 7;
    case Page::tb_seismic:
      return 5;
    case Page::tb_dyna1:
      return 2;
    case Page::tb_dyna2:
      return 3;
    case Page::tb_kkw2:
      return 4;
  }
  return 1;
}

const char* componentPrefix(int c) {
  static const Arr<const char*, 1, 6> p = {"z,", "x,", "y,", "x,", "y,", "z,"};
  return p[c];
}

Layout layoutFor(const uQEV::ActionButtons& w) {
  const DesignState& s = state();
  Layout l;
  const bool concrete = s.selUntergrund == 0;
  l.tb_loads = !s.dyna;
  l.tb_dyna1 = l.tb_dyna2 = s.dyna;
  l.bt_dyna = s.dyna;
  l.tb_kkw2 = s.kkw;
  l.bt_kkwVisible = l.bt_kkw = s.kkw;
  l.tb_fire = s.propBrand && concrete;
  // bt_fire and bt_kkw exclude each other: the fire button is pressed after the nuclear one.
  if (l.tb_fire) l.bt_kkw = false;
  l.bt_fire = l.tb_fire;
  l.tb_seismic = s.propSeismic && concrete;
  l.bt_seism = l.tb_seismic;
  l.dauerlastVisible = s.varCalcMeth <= 1;
  if (s.borka || s.lintra || s.brisko) l.bt_dynaVisible = false;

  // The page of the design window's kind; a kind whose page is not offered opens the static one.
  auto startStatic = [&] {
    l.start = s.dyna ? Page::tb_dyna1 : Page::tb_loads;
    l.focus = s.dyna ? "edtNSd11" : "edtNsd1";
  };
  startStatic();
  if (w.bt_static) {
  } else if (w.bt_seism && l.tb_seismic) {
    l.start = Page::tb_seismic, l.focus = "edtNSdeq1";
  } else if (w.bt_dyna && l.tb_dyna2) {
    l.start = Page::tb_dyna2, l.focus = "edtNsd21";
  } else if (w.bt_fire && l.tb_fire) {
    l.start = Page::tb_fire, l.focus = "edtNSdfi1";
  } else if (w.bt_kkw && l.tb_kkw2) {
    l.start = Page::tb_kkw2, l.focus = "edtNsdk2";
  }
  return l;
}

std::vector<Caption> captions(int varCalcMeth, bool kkw) {
  std::vector<Caption> out;
  auto cap = [&](const char* c, std::string t) { out.push_back({c, false, std::move(t)}); };
  auto hint = [&](const char* c, std::string t) { out.push_back({c, true, std::move(t)}); };
  const std::string dauer = L(982) + CRLF + L(983) + CRLF + L(984);
  cap("gbDauerhafteLast", L(981));
  cap("gbDauerhafteLast_eq", L(981));
  for (const char* rb : {"rb_DL_06", "rb_DL_10", "rb_DL_user", "rb_DL_06_eq", "rb_DL_10_eq", "rb_DL_user_eq"})
    hint(rb, dauer);
  cap("tb_design", L(104));
  const std::string statisch = L(189) + " " + L(191);
  hint("bt_static", statisch);
  const std::string fire = L(285) + " " + L(372);
  cap("lb_fire", fire);
  hint("bt_fire", fire);
  cap("lb_loads", kkw ? statisch + " (" + L(634) + " A1)" : statisch);
  cap("lb_dyna1", statisch);
  const std::string dyna = L(190) + " " + L(191);
  cap("lb_dyna2", dyna);
  hint("bt_dyna", dyna);
  cap("lb_kkw2", statisch + " (" + L(634) + " A2 + A3)");
  cap("lb_seis", L(673));
  hint("bt_seism", L(673));
  cap("Label47", L(635) + " " + L(636));
  cap("Label62", L(705));
  cap("Label63", varCalcMeth <= 1 ? L(978) : L(706));
  cap("frmEinwirkung_neu", L(35));
  cap("Label3", L(567));
  cap("Label12", L(567));
  cap("Label4", L(568));
  cap("Label13", L(568));
  cap("TntLabel48", L(587));
  cap("Label73", L(145));
  cap("lbExzAngriff", L(579));
  cap("lbExzRichtX1", L(560));
  cap("lbExzRichtY1", L(561));
  cap("BitBtn1", L(154));
  cap("CancelBtn", L(93));
  for (const char* l : {"Label26", "TntLabel16", "Label130", "Label87"}) cap(l, L(143));
  for (const char* l : {"Label27", "TntLabel17", "Label131", "Label96"}) cap(l, L(144));
  cap("gbSeismicLeistung", L(675));
  cap("TntLabel13", L(553));
  cap("Label15", L(626));
  cap("Label48", L(268));
  cap("rbVerschiebungMax", L(707));
  cap("rbVerschiebungRed", L(708));
  cap("gb_Verschiebung", L(709) + " (DLS)");
  cap("Label77", L(569));

  // Subscripts of the load symbols: direction prefix and the suffix of the page and method.
  for (const LoadRow& g : kLoadRows)
    if (g.labels[1])
      for (int c = 1; c <= 6; ++c) cap(g.labels[c], subscript(g, c, varCalcMeth));
  return out;
}

// The dialog's patterns as the least: a value put back into a field is the value held, so OK
// after a refusal never stores a rounded one.
std::string loadText(double v) { return qev::FormatInput("0.###", v); }
std::string limitText(double v) { return qev::FormatInput("0.0##", v); }
std::string alphaText(double v) { return qev::FormatInput("0.##", v); }

void flagsOfRow(int row) {
  DesignState& s = state();
  const auto& f = s.var_Fd[row];
  const bool tension = f[1] != 0 || f[4] != 0 || f[5] != 0;
  const bool pressure = f[1] < 0 || f[4] != 0 || f[5] != 0;
  const bool shear = f[2] != 0 || f[3] != 0 || f[6] != 0;
  if (tension) s.var_TensionLoads[row] = true;
  if (pressure) s.var_PressureLoads[row] = true;
  if (shear) s.var_ShearLoads[row] = true;
  if (tension || shear) s.var_kraftRechnen[row] = true;
}

void flagsOfStaticPart() {
  DesignState& s = state();
  bool tension = false, pressure = s.Fsdmin[1] < 0 || s.Fsdmax[1] < 0, shear = false;
  for (const auto* v : {&s.Fsdmin, &s.Fsdmax}) {
    for (int c : {1, 4, 5}) tension = tension || (*v)[c] != 0;
    for (int c : {4, 5}) pressure = pressure || (*v)[c] != 0;
    for (int c : {2, 3, 6}) shear = shear || (*v)[c] != 0;
  }
  if (tension) s.var_TensionLoads[2] = true;
  if (pressure) s.var_PressureLoads[2] = true;
  if (shear) s.var_ShearLoads[2] = true;
  if (tension || shear) s.var_kraftRechnen[2] = true;
}

void flagsOfCyclicPart() {
  DesignState& s = state();
  const bool tension = s.dFd[1] != 0 || s.dFd[4] != 0 || s.dFd[5] != 0;
  const bool pressure = s.FEdmin[1] < 0 || s.FEdmax[1] < 0 || s.dFd[4] != 0 || s.dFd[5] != 0;
  const bool shear = s.dFd[2] != 0 || s.dFd[3] != 0 || s.dFd[6] != 0;
  if (tension) s.var_TensionLoads[3] = true;
  if (pressure) s.var_PressureLoads[3] = true;
  if (shear) s.var_ShearLoads[3] = true;
  if (tension || shear) s.var_kraftRechnen[3] = true;
}

void recomputeFatigueRanges() {
  DesignState& s = state();
  for (int c = 1; c <= 6; ++c) {
    s.sFd[c] = std::fabs(s.Fsdmax[c] - s.Fsdmin[c]);
    if (s.Fsdmax[c] == s.Fsdmin[c]) s.var_Fd[2][c] = s.Fsdmin[c];
    s.dFd[c] = std::fabs(s.FEdmax[c] - s.FEdmin[c]);
    if (s.FEdmax[c] == s.FEdmin[c]) s.var_Fd[3][c] = s.FEdmin[c];
  }
}

Conversion WerteUmwandeln(const Fields& f) {
  DesignState& s = state();
  Conversion out;
  uSteuerung::deleteEinwirkung();
  s.dex = qev::StrToFloat(f.edt_dex);
  s.dey = qev::StrToFloat(f.edt_dey);
  s.var_kraftRechnen.clear();
  s.var_TensionLoads.clear();
  s.var_ShearLoads.clear();

  if (f.tb_fire) {
    s.fws = f.cmbFWS;
    s.fws_text = f.cmbFWSText;
    if (s.fws > 0) {
      const int r = s.fws + 6;
      readRow(f.fire, f.shown, s.var_Fd[r]);
      flagsOfRow(r);
    } else {
      // Loads without a fire class belong to no fire row: they would be designed as R120.
      Arr<double, 1, 6> typed;
      readRow(f.fire, f.shown, typed);
      for (double v : typed) out.fireLoadsWithoutClass = out.fireLoadsWithoutClass || v != 0;
    }
  }
  if (f.tb_seismic) {
    readRow(f.seismic, f.shown, s.var_Fd[5]);
    s.userCatC = f.rbC1 ? 1 : 2;
    s.redDisplacement = !f.rbC1 && f.rbVerschiebungRed;
    if (s.redDisplacement) {
      s.deltaNseis = qev::StrToFloat(f.edt_deltaNseis);
      s.deltaVseis = qev::StrToFloat(f.edt_deltaVseis);
    }
    s.var_alphaSus[5] = readAlpha(f.rb_DL_06_eq, f.rb_DL_10_eq, f.edAlpha_sus_eq);
    flagsOfRow(5);
  }
  if (f.tb_dyna1) {
    s.Fsdmin.clear();
    s.Fsdmax.clear();
    readRow(f.staticMin, f.shown, s.Fsdmin);
    readRow(f.staticMax, f.shown, s.Fsdmax);
    for (int c = 1; c <= 6; ++c) {
      s.sFd[c] = std::fabs(s.Fsdmax[c] - s.Fsdmin[c]);
      if (s.Fsdmax[c] == s.Fsdmin[c]) s.var_Fd[2][c] = s.Fsdmin[c];
    }
    flagsOfStaticPart();
  }
  if (f.tb_dyna2) {
    if (!qev::Arr<std::string, 0, 8>::inRange(f.cmb_Zyklen)) qev::throwRange(f.cmb_Zyklen, 0, 8, "nZyklen");
    s.nZyklen = f.cmb_Zyklen;
    s.FEdmin.clear();
    s.FEdmax.clear();
    readRow(f.cyclicMin, f.shown, s.FEdmin);
    readRow(f.cyclicMax, f.shown, s.FEdmax);
    for (int c = 1; c <= 6; ++c) {
      s.dFd[c] = std::fabs(s.FEdmax[c] - s.FEdmin[c]);
      if (s.FEdmax[c] == s.FEdmin[c]) s.var_Fd[3][c] = s.FEdmin[c];
    }
    flagsOfCyclicPart();
  }
  if (f.tb_kkw2) {
    readRow(f.kkw, f.shown, s.var_Fd[4]);
    flagsOfRow(4);
  }
  if (f.tb_loads) {
    readRow(f.loads, f.shown, s.var_Fd[1]);
    flagsOfRow(1);
    s.var_alphaSus[1] = readAlpha(f.rb_DL_06, f.rb_DL_10, f.edAlpha_sus);
  }
  return out;
}

bool loadWithinBound(int c, double v) { return std::fabs(v) <= (c <= 3 ? uTest::kMaxForce : uTest::kMaxMoment); }

std::vector<qev::present::TypedValue> typedLoads(const Fields& f, int varCalcMeth) {
  std::vector<qev::present::TypedValue> out;
  for (const LoadRow& g : kLoadRows) {
    if (!pageRead(f, g.page)) continue;
    const Arr<std::string, 1, 6>& texts = f.*g.texts;
    for (int c = 1; c <= 6; ++c) {
      if (c > 3 && !f.shown[c]) continue;
      const std::string symbol = c == 1 ? "N" : c <= 3 ? "V" : "M";
      const double bound = c <= 3 ? uTest::kMaxForce : uTest::kMaxMoment;
      out.push_back(
          {g.edits[c], symbol + subscript(g, c, varCalcMeth), texts[c], -bound, bound, c <= 3 ? "kN" : "kNm"});
    }
  }
  return out;
}

std::vector<qev::present::TypedValue> typedFields(const Fields& f, int varCalcMeth) {
  std::vector<qev::present::TypedValue> out = typedLoads(f, varCalcMeth);
  auto label = [](int line) {
    std::string t = L(line);
    while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.pop_back();
    return t;
  };
  const double len = uTest::kMaxLength;
  out.push_back({"edt_dex", label(560), f.edt_dex, -len, len, "mm"});
  out.push_back({"edt_dey", label(561), f.edt_dey, -len, len, "mm"});
  // What the conversion reads: a displacement limit only when reduced under C2, a sustained
  // share only when the user gives it.
  if (f.tb_seismic && !f.rbC1 && f.rbVerschiebungRed) {
    out.push_back({"edt_deltaNseis", "δN,seis,req", f.edt_deltaNseis, 0, len, "mm"});
    out.push_back({"edt_deltaVseis", "δV,seis,req", f.edt_deltaVseis, 0, len, "mm"});
  }
  if (f.tb_seismic && !f.rb_DL_06_eq && !f.rb_DL_10_eq)
    out.push_back({"edAlpha_sus_eq", "αsus,eq", f.edAlpha_sus_eq, 0.5, 1.0, ""});
  if (f.tb_loads && !f.rb_DL_06 && !f.rb_DL_10) out.push_back({"edAlpha_sus", "αsus", f.edAlpha_sus, 0.5, 1.0, ""});
  return out;
}

Page pageOfEdit(const std::string& edit) {
  for (const LoadRow& g : kLoadRows)
    for (int c = 1; c <= 6; ++c)
      if (edit == g.edits[c]) return g.page;
  return Page::tb_loads;
}

FireCheck f_feuer(bool btFireDown, const Conversion& c) {
  const DesignState& s = state();
  if (c.fireLoadsWithoutClass) {
    plainBox(L(583));
    return FireCheck::refuse;
  }
  if (!btFireDown) return FireCheck::pass;
  if (s.fws == 0) return FireCheck::switchOff;
  if (!s.var_kraftRechnen[s.fws + 6]) {
    plainBox(L(395) + ":" + CRLF + L(224));
    return FireCheck::refuse;
  }
  return FireCheck::pass;
}

bool f_displacement() {
  const DesignState& s = state();
  if ((s.deltaNseis == 0 && s.var_TensionLoads[5]) || (s.deltaVseis == 0 && s.var_ShearLoads[5])) {
    plainBox(L(758) + CRLF + L(759));
    return false;
  }
  return true;
}

bool f_statisch() {
  const DesignState& s = state();
  const bool fire = s.fws > 0 && s.var_kraftRechnen[s.fws + 6];
  if ((fire || s.var_kraftRechnen[5]) && !s.var_kraftRechnen[1]) {
    const std::string text = L(589) + CRLF + L(779) + CRLF + CRLF + L(781);
    return services().messages->show(BoxKind::Confirm, text, L(473)) == BoxAnswer::Ok;
  }
  return true;
}

DynaCheck f_dyna() {
  DesignState& s = state();
  bool noCyclic = true, noStatic = true;
  for (int c = 1; c <= 6; ++c) {
    noCyclic = noCyclic && s.dFd[c] == 0;
    noStatic = noStatic && s.Fsdmin[c] == 0 && s.Fsdmax[c] == 0;
  }
  s.boolEodA = false;
  for (int c = 1; c <= 6; ++c)
    if (s.FEdmin[c] != 0 && s.FEdmax[c] != 0 && s.FEdmin[c] == s.FEdmax[c]) s.boolEodA = true;
  s.booldynE = true;
  std::string list;
  auto add = [&](const std::string& item) { list += (list.empty() ? "" : ", ") + item; };
  for (int c = 1; c <= 6; ++c) {
    if (s.FEdmin[c] >= 0 && s.Fsdmin[c] < 0) s.booldynE = false, add("-" + qev::TLastRichtung[c]);
    if (s.FEdmax[c] <= 0 && s.Fsdmax[c] > 0) s.booldynE = false, add("+" + qev::TLastRichtung[c]);
  }
  s.boolstatE = !(s.FEdmax[1] > 0 && s.FEdmax[1] > s.Fsdmax[1]);
  for (int c = 2; c <= 6; ++c)
    if ((s.FEdmin[c] < 0 && s.FEdmin[c] < s.Fsdmin[c]) || (s.FEdmax[c] > 0 && s.FEdmax[c] > s.Fsdmax[c]))
      s.boolstatE = false;

  DynaCheck r;
  auto back = [&](Page p, const char* focus) {
    r.ok = false;
    r.page = p;
    r.focus = focus;
  };
  const std::string T = "\r\n\n" + L(942) + " " + L(943) + CRLF + L(944);
  if (noStatic && noCyclic && s.boolEodA) {
    if (!weiter(L(590) + "\r\n\n" + L(589) + T)) back(Page::tb_dyna2, "edtNsd21");
  } else if (noCyclic && !noStatic) {
    if (!weiter(L(590) + (s.boolEodA ? T : ""))) back(Page::tb_dyna2, "edtNsd21");
  } else if (noStatic && !noCyclic) {
    if (!weiter(L(589) + (s.boolEodA ? T : ""))) back(Page::tb_dyna1, "edtNSd11");
  }
  bool third = true;
  if (!noCyclic && !s.booldynE) {
    if (!weiter(L(962) + "\r\n\r" + L(964) + " (" + list + ")")) {
      back(Page::tb_dyna1, "edtNSd11");
      third = false;
    }
  }
  if (third && !noStatic && !s.boolstatE) {
    const std::string text = L(969) + ":     F,max " + L(98) + " F,max,fat  " + L(966) + "  F,min " + L(850) +
                             " F,min,fat     " + L(377) + "\r\n\r" + L(945) + " " + L(946) + CRLF + L(947);
    if (!weiter(text)) back(Page::tb_dyna1, "edtNSd11");
  }
  return r;
}

void rowFieldExit(int row, int c, std::string& text) {
  if (text.empty()) text = "0";
  const double v = qev::StrToFloat(text);
  if (!loadWithinBound(c, v)) return;  // refused on OK, with its box
  auto& cell = state().var_Fd[row][c];
  if (v != cell) cell = v;
}

LimitExit limitFieldExit(Limit which, int c, std::string& text) {
  DesignState& s = state();
  LimitExit out;
  double v = 0;
  if (!qev::TryStrToFloat(text, v)) {
    text = "0";
    v = 0;
  }
  if (!loadWithinBound(c, v)) return out;  // refused on OK, with its box
  const bool cyclic = which == Limit::cyclicLower || which == Limit::cyclicUpper;
  const bool lower = which == Limit::staticLower || which == Limit::cyclicLower;
  auto& lo = cyclic ? s.FEdmin : s.Fsdmin;
  auto& hi = cyclic ? s.FEdmax : s.Fsdmax;
  auto& range = cyclic ? s.dFd : s.sFd;
  auto& constant = s.var_Fd[cyclic ? 3 : 2];
  auto& target = lower ? lo : hi;
  if (v != target[c]) target[c] = v;
  // The constant part as the conversion leaves it: the limit when both are equal, else none.
  auto ranges = [&] {
    range[c] = std::fabs(hi[c] - lo[c]);
    constant[c] = hi[c] == lo[c] ? lo[c] : 0;
  };
  if (lower) {
    if (hi[c] >= lo[c])
      ranges();
    else
      out.upperText = loadText(lo[c]);
    return out;
  }
  ranges();
  if (cyclic && hi[c] < lo[c]) {
    errorBox(L(927));
    out.refused = true;
  }
  return out;
}

EccentricityExit eccentricityExit(bool xDirection, std::string& text) {
  DesignState& s = state();
  if (text.empty()) text = "0";
  const double v = qev::StrToFloat(text);
  if (v != 0 && s.x <= 0) {
    errorBox(L(562));
    text = "0";
    return EccentricityExit::resetToZero;
  }
  const double half = (xDirection ? s.x : s.y) / 2;
  auto outside = [&](int line, double limit) {
    errorBox(L(565) + CRLF + L(line) + " " + qev::FloatToStrFixed(limit, 5, 1) + " mm");
    return EccentricityExit::keepFocus;
  };
  if (std::fabs(v) > half) return outside(xDirection ? 563 : 564, half);
  if (uSteuerung::currentArrangement().plattenform == 1168) {
    const double r = xDirection ? std::sqrt(v * v + s.dey * s.dey) : std::sqrt(s.dex * s.dex + v * v);
    if (r > s.x / 2) return outside(955, s.x / 2);
  }
  (xDirection ? s.dex : s.dey) = v;
  return EccentricityExit::stored;
}

bool alphaSusExit(int kind, std::string& text) {
  const double stored = state().var_alphaSus[kind];
  double v = 0;
  if (!qev::TryStrToFloat(text, v)) {
    text = alphaText(stored);
    return true;
  }
  const double r = qev::RoundTo(v, -4);
  if (r < 0.5 || r > 1.0) {
    errorBox(L(1024));
    text = alphaText(stored);
    return false;
  }
  return true;
}

void displacementExit(bool tension, std::string& text) {
  const double stored = tension ? state().deltaNseis : state().deltaVseis;
  const double fallback = stored > 0 ? stored : 3.0;
  double v = 0;
  // A negative limit stays as typed: OK refuses it with the field named, rather than design
  // silently with another one.
  if (!qev::TryStrToFloat(text, v)) text = qev::FormatInput("0.0", fallback);
}

Copies takeCopies() { return {static_cast<const qev::GrpActions&>(state())}; }

void restoreCopies(const Copies& c) { static_cast<qev::GrpActions&>(state()) = c.actions; }

}  // namespace UEINWIRKUNG_neu

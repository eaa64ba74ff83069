#include "present/ResultsWindow.h"

#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "present/SheetPrimitives.h"
#include "state/DesignState.h"
#include "state/Errors.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uErgebnis {
using qev::DesignState;
using qev::present::SheetCanvas;

namespace {

std::string L(int n) { return uSprache::getText(n); }

struct NamedImage {
  const char* name;
  int w, h;
};

// The images at 100 %: the full sheets, the category panels of masonry, fatigue and the
// anchor forces.
constexpr NamedImage kImages[] = {
    {"img_zug", 604, 407},
    {"img_quer", 604, 407},
    {"img_interaktion", 604, 407},
    {"img_mehrfach", 604, 407},
    {"img_zug_seis", 604, 407},
    {"img_quer_seis", 604, 407},
    {"img_interaktion_seis", 604, 407},
    {"img_zug_fi", 604, 407},
    {"img_quer_fi", 604, 407},
    {"img_interaktion_fi", 604, 407},
    {"img_mehrfach_fi", 604, 407},
    {"img_stahl_dyn", 604, 407},
    {"img_beton_dyn", 604, 91},
    {"img_beton_auslastung_dyn", 604, 300},
    {"img_zug_kkw", 604, 407},
    {"img_quer_kkw", 604, 407},
    {"img_interaktion_kkw", 604, 407},
    {"imgStahlZug", 598, 92},
    {"imgHerausziehen", 598, 92},
    {"imgAusbruchMW1", 598, 122},
    {"imgAusbruchMW2", 598, 122},
    {"imgHerausziehenStein", 598, 92},
    {"imgStahlQuer1", 598, 92},
    {"imgStahlQuer2", 598, 92},
    {"imgSteinversagen1", 581, 150},
    {"imgSteinversagen2", 581, 150},
    {"imgKanteLi1", 581, 150},
    {"imgKanteLi2", 581, 150},
    {"imgKanteRe1", 581, 150},
    {"imgKanteRe2", 581, 150},
    {"imgHinausschiebenStein", 598, 92},
    {"imgInteraktion", 598, 122},
    {"img_schnittkraefte", 502, 255},
};

// The value boxes of the status panels, and with the product text what the reset empties.
constexpr const char* kValueBoxes[] = {"sctZugStatus1",   "sctQuerStatus1",  "sctInterStatus1", "sctZugStatus2",
                                       "sctQuerStatus2",  "sctInterStatus2", "sctZugStatus3",   "sctQuerStatus3",
                                       "sctInterStatus3", "sctStatusStahl",  "sctStatusBeton"};
constexpr const char* kStatusMarks[] = {"img_sctZugStatus1", "img_sctQuerStatus1", "img_sctInterStatus1",
                                        "img_sctZugStatus2", "img_sctQuerStatus2", "img_sctInterStatus2",
                                        "img_sctZugStatus3", "img_sctQuerStatus3", "img_sctInterStatus3",
                                        "img_StatusStahl",   "img_StatusBeton"};

bool requested(int k) { return qev::state().var_kraftRechnen[k]; }

}  // namespace

ImageSize imageSize(const std::string& name) {
  for (const auto& i : kImages)
    if (name == i.name) return {i.w, i.h};
  throw qev::RangeError("results window: no image " + name);
}

std::string relationOf(const std::string& box) { return box + "2"; }
std::string limitOf(const std::string& box) { return box + "3"; }

ResultsWindow::ResultsWindow() {
  const DesignState& s = qev::state();
  frmErgebnis_neu_aufloesung = zoom();
  for (const auto& i : kImages) images[i.name] = SheetCanvas(scaled(i.w), scaled(i.h));
  for (const char* hidden : {"Label86", "cpgZug", "cpgQuer", "cpgInteraktion", "pn2", "pn3", "pn4"})
    ctl(hidden).visible = false;
  ctl("btn_gueltig").down = true;
  for (const std::string b : kValueBoxes) {
    ctl(relationOf(b)).text = kWithin;
    ctl(limitOf(b)).text = qev::DecimalText(b.starts_with("sctInterStatus") ? "1.2" : "1.0");
    ctl(relationOf(b)).visible = ctl(limitOf(b)).visible = false;
  }
  (void)s;
}

const Control& ResultsWindow::ctl(const std::string& name) const {
  static const Control none;
  auto it = controls.find(name);
  return it == controls.end() ? none : it->second;
}

const SheetCanvas& ResultsWindow::img(const std::string& name) const {
  static const SheetCanvas none;
  auto it = images.find(name);
  return it == images.end() ? none : it->second;
}

void ResultsWindow::clearImage(const std::string& name) { img(name).clear(); }

void ResultsWindow::FormShow() {
  const DesignState& s = qev::state();
  frmErgebnis_neu_aufloesung = zoom();
  LabelSetzen();
  ctl("StatusBar1").text.clear();
  ctl("btn_gueltig").down = true;
  ctl("btn_alle").down = false;
  for (const char* t : {"tb1_standard", "tb7_fire", "tb5_seismic", "tb3_dynamic", "tb4_kkw"}) ctl(t).visible = false;
  if (requested(1) || requested(2)) ctl("tb1_standard").visible = true;
  if (requested(3)) ctl("tb3_dynamic").visible = true;
  if (requested(4)) ctl("tb4_kkw").visible = true;
  if (requested(5)) ctl("tb5_seismic").visible = true;
  for (int k = 7; k <= 10; ++k)
    if (requested(k)) ctl("tb7_fire").visible = true;
  ctl("tb0_loads").visible = true;
  ActivePage = "tb0_loads";
  const int mode = s.paramDuebelliste;
  guarded([&] { p_DuebelListe_fuellen(mode); });
  if (mode == 0 || mode == 2) {
    ctl("btn_alle").down = true;
    ctl("btn_gueltig").down = false;
  } else if (mode == 1 || mode == 3) {
    ctl("btn_gueltig").down = true;
    ctl("btn_alle").down = false;
  }
  auto both = [&](int k) { return s.var_TensionLoads[k] && s.var_ShearLoads[k]; };
  if (s.checkMehrfach) {
    for (const char* t : {"TabSheet2", "TabSheet3", "TabSheet4"}) ctl(t).visible = false;
    ctl("TabSheet6").visible = true;
  } else {
    ctl("TabSheet2").visible = ctl("TabSheet3").visible = true;
    ctl("TabSheet4").visible = both(1) || both(2);
    ctl("TabSheet6").visible = false;
  }
  if (s.fws > 0 && s.fws <= 4 && requested(s.fws + 6)) {
    if (s.checkMehrfach) {
      for (const char* t : {"TabSheet7", "TabSheet8", "TabSheet9"}) ctl(t).visible = false;
      ctl("TabSheet10").visible = true;
    } else {
      ctl("TabSheet7").visible = ctl("TabSheet8").visible = true;
      ctl("TabSheet9").visible = both(s.fws + 6);
      ctl("TabSheet10").visible = false;
    }
  }
  if (requested(5)) {
    ctl("TabSheet35").visible = ctl("TabSheet36").visible = true;
    ctl("TabSheet37").visible = both(5);
  }
  if (requested(4)) {
    ctl("TabSheet14").visible = ctl("TabSheet15").visible = true;
    ctl("TabSheet16").visible = both(4);
  }
}

void ResultsWindow::LabelSetzen() {
  Caption = L(57);
  const std::pair<const char*, int> plain[] = {{"rdgDuebelAnzeige", 58}, {"btn_alle", 59},
                                               {"btn_gueltig", 60},      {"lblNachweis", 61},
                                               {"lblRandabstand", 66},   {"lblAchsabstand", 67},
                                               {"lblBauteildicke", 195}, {"gb_schnittkraefte", 249},
                                               {"btDruck", 72},          {"lblStahlversagenDyn", 77},
                                               {"TabSheet11", 77},       {"lblBetonversagenDyn", 78},
                                               {"TabSheet12", 78},       {"TabSheet2", 73},
                                               {"TabSheet7", 73},        {"TabSheet14", 73},
                                               {"TabSheet35", 73},       {"TabSheet3", 74},
                                               {"TabSheet8", 74},        {"TabSheet15", 74},
                                               {"TabSheet36", 74},       {"TabSheet4", 75},
                                               {"TabSheet9", 75},        {"TabSheet16", 75},
                                               {"TabSheet37", 75},       {"TabSheet6", 386},
                                               {"TabSheet10", 386},      {"OKBtn", 154}};
  for (const auto& [name, line] : plain) ctl(name).text = L(line);
  ctl("Label86").text = L(1500);
  const std::pair<const char*, int> colon[] = {
      {"lblAuslastung", 62}, {"StaticText12", 62},   {"StaticText17", 62},   {"StaticText5", 62},     {"lblZug", 63},
      {"lblQuerzug", 64},    {"lblInteraktion", 65}, {"lblAnkerplatte", 33}, {"gb_einwirkungen", 753}};
  for (const auto& [name, line] : colon) ctl(name).text = L(line) + ":";
}

void ResultsWindow::p_DuebelListe_fuellen(int t) {
  const DesignState& s = qev::state();
  p_Werte_zuruecksetzen();
  lsbDuebelListe.clear();
  ItemIndex = -1;
  auto entry = [&](int i) { return s.Dueb_kurz + " " + s.Duebeltyp[i]; };
  const int n = std::min(s.maxDuebelTyp, 30);
  if (t == 0 || t == 1) {
    for (int i = 1; i <= n; ++i)
      if ((t == 0 || s.var_ShowDuebel[i]) && s.lintraSize[i] && !s.Duebeltyp[i].empty())
        lsbDuebelListe.push_back(entry(i));
  } else if (t == 2 || t == 3) {
    const int d = s.user_dia;
    if (d >= 1 && d <= 30 && (t == 2 || s.var_ShowDuebel[d]) && !s.Duebeltyp[d].empty())
      lsbDuebelListe.push_back(entry(d));
  }
  if (!lsbDuebelListe.empty()) {
    ItemIndex = 0;
    ZeigeStatus(0);
    ctl("PageControl1").enabled = true;
  } else {
    ctl("PageControl1").enabled = false;
    Fehler_memo1.clear();
    Fehler_memo1.push_back(L(347));
    Fehler_memo1.push_back(L(348) + " " + L(349));
    Fehler_memo1ScrollBar = false;
  }
}

int ResultsWindow::f_Suche_Ausgewahlten_Duebel(const std::string& s) const {
  const DesignState& S = qev::state();
  const int n = std::min(S.maxDuebelTyp, 30);
  for (int i = 1; i <= n; ++i)
    if (S.Dueb_kurz + " " + S.Duebeltyp[i] == s) return i;
  return 0;
}

int ResultsWindow::selectedSize() const {
  if (ItemIndex < 0 || ItemIndex >= static_cast<int>(lsbDuebelListe.size())) return 0;
  return f_Suche_Ausgewahlten_Duebel(lsbDuebelListe[static_cast<std::size_t>(ItemIndex)]);
}

int ResultsWindow::getLastart() const {
  const DesignState& s = qev::state();
  if (ActivePage == "tb1_standard") return s.dyna ? 2 : 1;
  if (ActivePage == "tb7_fire") return s.fws + 6;
  if (ActivePage == "tb5_seismic") return 5;
  if (ActivePage == "tb3_dynamic") return 3;
  if (ActivePage == "tb4_kkw") return 4;
  for (int k = 1; k <= 10; ++k)
    if (requested(k)) return k;
  return 1;
}

void ResultsWindow::p_Werte_zuruecksetzen() {
  ctl("pn1").visible = true;
  ctl("img1_auslastung").icon = -1;
  ctl("pn2").visible = ctl("pn3").visible = ctl("pn4").visible = false;
  ctl("txtProdukt").text.clear();
  for (const char* b : kValueBoxes) {
    ctl(b).text.clear();
    ctl(relationOf(b)).text = kWithin;
    ctl(relationOf(b)).visible = ctl(limitOf(b)).visible = false;
  }
  for (const char* m : kStatusMarks) ctl(m).image = markNone;
  for (auto& [name, canvas] : images) canvas.clear();
}

void ResultsWindow::zeigeDetailwerte(int DNR, int Art) {
  DesignState& s = qev::state();
  if (ItemIndex < 0) {
    p_Werte_zuruecksetzen();
    return;
  }
  if (Art < 1 || Art > 10) return;
  if (s.var_DuebelRechnen[DNR][Art]) {
    ctl("Label86").visible = s.zulLast;
    s.gamma_lasten = s.zulLast ? 1.4 : 1.0;
    zeigeErgebnis(DNR, Art);
    return;
  }
  p_Werte_zuruecksetzen();
  std::string t = s.Dueb_kurz + " " + s.Duebeltyp[DNR];
  if (s.propVarHef || s.patrone) t += " hef = " + RoundFormatfloat(qev::Fixed4(s.hef[DNR]), 0) + "mm     ";
  ctl("txtProdukt").text = t;
  if (s.Anzeige_Duebelkraefte[DNR]) zeigeDuebelkraefte(DNR, Art);
  if (!s.var_lastCheck[DNR][Art]) ctl("btDruck").enabled = false;
}

void ResultsWindow::btn_gueltigClick() {
  const DesignState& s = qev::state();
  ctl("btn_gueltig").down = true;
  ctl("btn_alle").down = false;
  guarded([&] { p_DuebelListe_fuellen(s.propVarHef && !s.festhef && !s.propOptHef ? 3 : 1); });
}

void ResultsWindow::btn_alleClick() {
  const DesignState& s = qev::state();
  ctl("btn_alle").down = true;
  ctl("btn_gueltig").down = false;
  guarded([&] { p_DuebelListe_fuellen(s.propVarHef && !s.festhef && !s.propOptHef ? 2 : 0); });
}

void ResultsWindow::lsbDuebelListeClick(int index) {
  if (index < 0 || index >= static_cast<int>(lsbDuebelListe.size())) return;
  ItemIndex = index;
  guarded([&] { ZeigeStatus(0); });
}

void ResultsWindow::PageControl1Change(const std::string& page) {
  ActivePage = page;
  guarded([&] { ZeigeStatus(0); });
}

void ResultsWindow::guarded(const std::function<void()>& show) {
  try {
    show();
  } catch (const std::exception&) {
    // What was shown before the error stays; the notes say that the size has a check that
    // could not be shown, so nothing of it can read as a pass.
    Fehler_memo1.push_back(L(347));
    ctl("btDruck").enabled = false;
  }
}

std::string ResultsWindow::lsbDuebelListeHint(int index) const {
  if (index < 0 || index >= static_cast<int>(lsbDuebelListe.size())) return {};
  return lsbDuebelListe[static_cast<std::size_t>(index)];
}

bool ResultsWindow::btDruckClick(bool printerAvailable) {
  DesignState& s = qev::state();
  auto& box = *qev::services().messages;
  if (ItemIndex < 0) {
    box.show(qev::BoxKind::Error, L(141), L(280));
    return false;
  }
  if (!printerAvailable) {
    box.show(qev::BoxKind::Error, L(439) + "\r\n" + L(440), L(280));
    return false;
  }
  s.druckDNr = selectedSize();
  // The front end answers true when the preview was left with "Beenden".
  Beendet = qev::frontEnd().open(qev::Window::frmPreview);
  return true;
}

const char* nameOf(ReportPage p) {
  switch (p) {
    case ReportPage::druckEingabedaten:
      return "druckEingabedaten";
    case ReportPage::druckZug:
      return "druckZug";
    case ReportPage::druckQuerzug:
      return "druckQuerzug";
    case ReportPage::druckQuerzug2:
      return "druckQuerzug2";
    case ReportPage::druckDynamikSeite1:
      return "druckDynamikSeite1";
    case ReportPage::druckDynamikSeite2:
      return "druckDynamikSeite2";
    case ReportPage::druckDynamikSeite3:
      return "druckDynamikSeite3";
    case ReportPage::druckMehrfach:
      return "druckMehrfach";
    case ReportPage::druckLetzteSeite:
      return "druckLetzteSeite";
  }
  return "";
}

bool edgePryoutKnown(int DNr, int Art) {
  const DesignState& s = qev::state();
  const int e = s.var_Schlecht_Rand[DNr][Art];
  if (e < 1 || e > 4) return false;
  const int m = s.var_pryoutMom[DNr][Art][e];
  return m >= 0 && m <= 2;
}

std::vector<PageRef> p_Ausdruck(int DNr, const std::function<void(const PageRef&)>& druck) {
  const DesignState& s = qev::state();
  std::vector<PageRef> pages;
  auto page = [&](ReportPage p, int Art, bool kantePryout = false) {
    pages.push_back({p, DNr, Art, kantePryout});
    if (druck) druck(pages.back());
  };
  for (int Art = 1; Art <= 10; ++Art) {
    if (!s.var_kraftRechnen[Art]) continue;
    page(ReportPage::druckEingabedaten, Art);
    if (!s.druckLang || !s.var_DuebelRechnen[DNr][Art]) continue;
    if (s.checkMehrfach) {
      page(ReportPage::druckMehrfach, Art);
    } else if (Art == 3) {
      page(ReportPage::druckDynamikSeite1, 3);
      // Without a cyclic shear range nothing was deferred: no pages of empty tables.
      if (DNr == 0 || !s.var_ShearLoads[3] || s.var_dVhEd[DNr][3] <= 0) continue;
      // The pagination flags are read as the page before left them; page 2 turns them from
      // "printed on page 1" into "printed on page 2".
      bool edgePryout = s.flagPryout2;
      const bool edgeMissing = s.RandTyp != 0 && (!s.flagBetonkante1 || !s.flagBetonkante2 || !s.flagPryout2);
      if (!s.flagPryout1 || edgeMissing) {
        page(ReportPage::druckDynamikSeite2, 3);
        edgePryout = edgePryout || s.flagPryout2;
      }
      // Page 2 gives the edge's pry-out no second chance when the two edge blocks fill it: it
      // goes to page 3 with the group's, rather than missing from the report.
      const bool edgePryoutMissing = s.RandTyp != 0 && !edgePryout && edgePryoutKnown(DNr, 3);
      if (!s.flagPryout1 || edgePryoutMissing) page(ReportPage::druckDynamikSeite3, 3, edgePryoutMissing);
    } else {
      if (s.var_NhSd[DNr][Art] > 0) page(ReportPage::druckZug, Art);
      if (s.var_Vhsd[DNr][Art] > 0) {
        page(ReportPage::druckQuerzug, Art);
        if (qev::state().flagSeite2 >= 1) page(ReportPage::druckQuerzug2, Art);
      }
    }
  }
  page(ReportPage::druckLetzteSeite, 0);
  return pages;
}

}  // namespace uErgebnis

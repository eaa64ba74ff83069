// The base-material dialog as a whole: creation, captions, import, the page switch, the
// export of the concrete page, the checks of OK, Cancel and the launcher.
#include <QApplication>
#include <memory>

#include "catalogue/BaseSummary.h"
#include "catalogue/SizeLists.h"
#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/frmUntergrund_neu/BaseMaterialDialog.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "present/AnchorInfo.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev {

TfrmUntergrund_neu* frmUntergrund_neu = nullptr;

using gui::L;
using gui::q;

TfrmUntergrund_neu::TfrmUntergrund_neu(QWidget* parent)
    : DialogFrame("frmUntergrund_neu", {.escCancels = true, .mainIcon = false, .helpContext = 0}, parent) {
  frmUntergrund_neu = this;
  buildControls();
  bindButtons(BitBtn1, CancelBtn);
  connectHandlers();
  FormCreate();
}

TfrmUntergrund_neu::~TfrmUntergrund_neu() {
  if (frmUntergrund_neu == this) frmUntergrund_neu = nullptr;
}

void TfrmUntergrund_neu::createSteps() {
  setLabelsFrmUntergrund_neu();
  Import();
  switchLabelUntergrund();
}

void TfrmUntergrund_neu::live(const std::function<void()>& write) {
  if (!importing_) write();
}

bool TfrmUntergrund_neu::focusGoesToCancel() const { return QApplication::focusWidget() == CancelBtn; }

void TfrmUntergrund_neu::setLabelsFrmUntergrund_neu() {
  const DesignState& s = state();
  setWindowTitle(L(487));
  gb_untergrund->setTitle(L(487));
  setButtonCaptions();
  rbBeton->setText(L(181));
  gb_beton->setTitle(L(181));
  rbMauerwerk->setText(L(799));
  cmbBeton->setToolTip(L(99));
  rdbGerissen->setText(L(182));
  rdbUngerissen->setText(L(183));
  gb_montage->setTitle(L(511));
  lb_chemAnker->setText(L(682));
  rdb_dry->setText(L(482));
  rdb_wet->setText(L(483));
  rdb_fill->setText(L(484));
  rdb_fill->setToolTip(L(1123) + " " + L(1124));
  lbl_Bohrverfahren->setText(L(861));
  rdb_hammer->setText(L(1055));
  rdb_hammer->setToolTip(L(1069));
  rdb_saug->setText(L(1057));
  rdb_saug->setToolTip(L(1071));
  rdb_diamant->setText(L(1058));
  rdb_diamant->setToolTip(L(1072));
  rdb_opthef->setText(s.propOptHef ? L(1100) : L(491));
  rdb_festhef->setText(L(492));
  gb_FlBew->setTitle(L(173));
  rdbdichteBew->setText(L(175));
  rdbnormaleBew->setText(L(176));
  rdbnormaleBew->setToolTip(L(55));
  rdbdichteBew->setToolTip(L(56));
  gb_RaBew->setTitle(L(177));
  rdbOhneRueck->setText(L(178));
  rdbMitRueck->setText(L(179));
  rdbMitRandRueck->setText(L(180));
  gb_Temp->setTitle(L(488));
  lb_LTemp->setText(L(330));
  lb_KTemp->setText(L(331));
  gb_RiBew->setTitle(L(721));
  // Two lines: the caption is longer than the group is wide.
  ckb_rissbrand->setText(L(641) + "\n" + L(722));
  ckb_rissbrand->setToolTip(L(500) + "\n" + L(501));
  ckb_Spaltbewehrung->setToolTip(L(500) + "\n" + L(501));
  ckb_Spaltbewehrung->setText(L(499));

  // The edge reinforcement under the newer code: no "with edge reinforcement" alone, but the
  // conditions of the stirrups and the concrete cover.
  if (s.varCalcMeth < 2) {
    rdbMitRueck->setEnabled(false);
    rdbMitRandRueck->setToolTip(L(957) + "\n" + L(958) + "\n" + L(959));
    btn_psi_reV->show();
    pn_Betondeckung->show();
    lbl_Betondeckung->setText(L(1068));
  } else {
    rdbMitRueck->setEnabled(true);
    btn_psi_reV->hide();
    pn_Betondeckung->hide();
    const bool alone = s.Kelva && s.NL_faktor == 80;
    rdbMitRandRueck->setToolTip(alone ? L(180) : L(180) + " a <= 100mm");
  }
  lbl_Panel6->setText(L(957) + "\n" + L(958) + "\n" + L(959));
  const bool masonry = s.QEV || s.borka || s.torvik || s.dastro;
  rbMauerwerk->setVisible(masonry);
  cmbMauerwerk->setVisible(masonry);

  // Masonry page.
  gb_steinart->setTitle(L(800));
  lb_steinfestigkeit->setText(L(801));
  lb_rohdichte->setText(L(802));
  lb_stLaenge->setText(L(803));
  lb_stBreite->setText(L(804));
  lb_stHoehe->setText(L(805));
  gb_Fugen->setTitle(L(821));
  lbl_fugen->setText(L(821));
  lbl_Moertelklasse->setText(L(807));
  cmb_Fugen->clear();
  cmb_Fugen->addItem(L(822));
  cmb_Fugen->addItem(L(823));
  lbl_stofu->setText(L(824));
  cmb_Stofu->clear();
  cmb_Stofu->addItem(L(825));
  cmb_Stofu->addItem(L(826));
  gb_Nutzungskategorie->setTitle(L(831));
  rb_dd->setText(L(832));
  rb_ww->setText(L(833));
  gb_Tempbereich->setTitle(L(322));
  lbl_langzeit->setText(L(330));
  lbl_kurzzeit->setText(L(331));
  gb_Wand->setTitle(L(834));
  lbl_Verband->setText(L(836));
  lbl_wandauflast->setText(L(844));
  lbl_wandauflast2->setText(L(845));
  ckb_FuBreite->setText(L(849) + "\n" + L(850) + " 5 mm");
  lb_sigma->setText(L(102));
  cmbMauerwerk->clear();
  for (int k = 1; k <= 15; ++k) {
    const recMW& u = s.dbBrick[k];
    cmbMauerwerk->addItem(L(u.recName - 1) + " " + q(u.recLang));
  }
}

void TfrmUntergrund_neu::Import() {
  importing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{importing_};
  DesignState& s = state();

  // Copies of what else Cancel puts back: the type flags of the crack choice, the mortar
  // strength of OK, the class caption and the edges that the change to masonry sets.
  c_.alt_Betonklasse = s.Betonklasse;
  c_.alt_MoertelDruckfestigkeit = s.MoertelDruckfestigkeit;
  c_.alt_propBrand = s.propBrand;
  c_.alt_propOhneReinigung = s.propOhneReinigung;
  c_.alt_cx1 = s.cx1;
  c_.alt_cx2 = s.cx2;
  c_.alt_cy1 = s.cy1;
  c_.alt_cy2 = s.cy2;
  c_.alt_RandLinks = s.RandLinks;
  c_.alt_RandRechts = s.RandRechts;
  c_.alt_RandOben = s.RandOben;
  c_.alt_RandUnten = s.RandUnten;
  c_.alt_RandTyp = s.RandTyp;
  c_.alt_tempbereich = s.tempbereich;
  c_.alt_selNuka = s.selNuka;
  c_.alt_titel = s.titel;
  c_.alt_meldtext = s.meldtext;

  // 1. The page.
  c_.alt_Untergrund = s.selUntergrund;
  openedOnConcrete_ = s.selUntergrund == 0;
  if (s.selUntergrund != 0)
    rbMauerwerk->setChecked(true);
  else
    rbBeton->setChecked(true);
  changeUntergrund();

  // 2. Masonry.
  importMasonry();

  // 3. Temperatures: both pages show them, so that a change of page never leaves the
  // temperature fields of the other page empty.
  for (QLineEdit* e : {edt_LTemp, edt_Langzeit}) e->setText(q(IntToStr(s.user_ltemp)));
  for (QLineEdit* e : {edt_KTemp, edt_kurzzeit}) e->setText(q(IntToStr(s.user_ktemp)));
  c_.user_altltemp = s.user_ltemp;
  c_.user_altktemp = s.user_ktemp;
  if (s.selUntergrund == 1) getWanddicke();

  // 4. Cracked or not.
  if (s.Gerissen)
    rdbGerissen->setChecked(true);
  else
    rdbUngerissen->setChecked(true);
  c_.altgerissen = s.Gerissen;

  // 5. Edge reinforcement.
  if (s.varCalcMeth > 1) {
    if (s.but_rueckhaenge == 1)
      rdbMitRueck->setChecked(true);
    else if (s.but_rueckhaenge == 2)
      rdbMitRandRueck->setChecked(true);
    else
      rdbOhneRueck->setChecked(true);
  } else {
    if (s.but_rueckhaenge == 2)
      rdbMitRandRueck->setChecked(true);
    else
      rdbOhneRueck->setChecked(true);
    edt_Betondeckung->setEnabled(s.but_rueckhaenge == 2);
    edt_Betondeckung->setValue(s.betondeckung, q(FormatInput("0.#", s.betondeckung)));
  }
  c_.alt_rueckhaenge = s.but_rueckhaenge;
  c_.alt_Betondeckung = s.betondeckung;

  // 6. Surface reinforcement.
  if (s.but_beweinfluss == 1)
    rdbnormaleBew->setChecked(true);
  else
    rdbdichteBew->setChecked(true);
  c_.alt_beweinfluss = s.but_beweinfluss;

  // 7. Cracked concrete assumed under fire or seismic action.
  if (s.Gerissen) {
    ckb_rissbrand->setEnabled(false);
  } else if (s.propBrand || s.propSeismic) {
    ckb_rissbrand->setEnabled(true);
    ckb_rissbrand->setChecked(s.rissbew == 1);
  } else {
    ckb_rissbrand->setEnabled(false);
  }
  c_.altrissbew = s.rissbew;

  // 8. Splitting reinforcement.
  ckb_Spaltbewehrung->setChecked(true);
  if (s.Gerissen && s.spaltbew == 0) ckb_Spaltbewehrung->setChecked(false);
  ckb_Spaltbewehrung->setEnabled(s.Gerissen);
  c_.altSpaltbew = s.spaltbew;

  // 9. Strength class. A strength outside the classes of the box is shown as the lowest
  // class; the design keeps its value until OK.
  c_.altfckCyl = s.fckCyl;
  c_.altfckCube = s.fckCube;
  int index = -1;
  if (s.varCalcMeth > 1) {
    const int cube = s.fckCube < 25 || s.fckCube > 60 ? 25 : s.fckCube;
    for (int i = 0; i < cmbBeton->count() && index < 0; ++i)
      if (cmbBeton->itemText(i).mid(4, 2) == QString::number(cube)) index = i;
  } else {
    const int cyl = s.fckCyl < 20 || s.fckCyl > 50 ? 20 : s.fckCyl;
    for (int i = 0; i < cmbBeton->count() && index < 0; ++i)
      if (cmbBeton->itemText(i).mid(1, 2) == QString::number(cyl)) index = i;
  }
  cmbBeton->setCurrentIndex(index >= 0 ? index : cmbBeton->count() - 1);

  // 10. Drilling method and drill hole.
  if (s.bohrer == 1)
    rdb_diamant->setChecked(true);
  else if (s.bohrer == 2)
    rdb_saug->setChecked(true);
  else
    rdb_hammer->setChecked(true);
  if (s.bohrloch == 1)
    rdb_wet->setChecked(true);
  else if (s.bohrloch == 2)
    rdb_fill->setChecked(true);
  else
    rdb_dry->setChecked(true);
  c_.altbohrer = s.bohrer;
  c_.altbohrloch = s.bohrloch;

  // 11. Embedment depth (a type without a variable depth shows none; the design keeps its
  // value until OK).
  c_.altfesthef = s.festhef;
  c_.user_althef = s.user_hef;
  cmb_optdia->setCurrentIndex(cmb_optdia->count() > 0 ? 0 : -1);
  if (s.festhef) {
    rdb_festhef->setChecked(true);
    edt_festhef->setText(q(IntToStr(s.propVarHef ? s.user_hef : 0)));
  } else {
    rdb_opthef->setChecked(true);
    if (s.user_dia > 0 && s.user_dia <= cmb_optdia->count()) cmb_optdia->setCurrentIndex(s.user_dia - 1);
  }
  c_.user_altdia = s.user_dia;
}

void TfrmUntergrund_neu::switchLabelUntergrund() {
  const DesignState& s = state();
  for (QWidget* w : {rdb_dry, rdb_wet, rdb_fill}) w->setEnabled(s.propChemie);
  for (QWidget* w :
       std::initializer_list<QWidget*>{rdb_festhef, rdb_opthef, lbl_hef, lbl_hefmm, edt_festhef, cmb_optdia})
    w->setEnabled(s.propVarHef);
  cmb_optdia->setVisible(!s.propOptHef);
  if (cmb_optdia->isEnabled()) {
    // The sizes of the type's family, as the anchor information window lists them.
    if (const char* list = catalogue::optdiaSizeList(s.Anker)) {
      cmb_optdia->clear();
      for (const std::string& item : present::sizeListItems(list)) cmb_optdia->addItem(q(item));
    }
  }
  // A size beyond the list shows the first one.
  const int i = s.user_dia < 1 ? 0 : s.user_dia - 1;
  cmb_optdia->setCurrentIndex(i < cmb_optdia->count() ? i : (cmb_optdia->count() > 0 ? 0 : -1));
}

void TfrmUntergrund_neu::changeUntergrund() {
  const int page = rbBeton->isChecked() ? 0 : 1;
  nbUntergrund->setCurrentIndex(page);
  cmbBeton->setFocusPolicy(page == 0 ? Qt::StrongFocus : Qt::NoFocus);
  cmbMauerwerk->setFocusPolicy(page == 1 ? Qt::StrongFocus : Qt::NoFocus);
  live([page] { state().selUntergrund = page; });
}

void TfrmUntergrund_neu::getFck(int index) {
  static constexpr struct {
    int cyl, cube;
    const char* name;
  } kClasses[7] = {{20, 25, "C20/25"}, {25, 30, "C25/30"}, {30, 37, "C30/37"}, {35, 45, "C35/45"},
                   {40, 50, "C40/50"}, {45, 55, "C45/55"}, {50, 60, "C50/60"}};
  if (index < 0 || index > 6) index = 0;
  DesignState& s = state();
  s.fckCyl = kClasses[index].cyl;
  s.fckCube = kClasses[index].cube;
  s.Betonklasse = kClasses[index].name;
}

void TfrmUntergrund_neu::WExport() {
  if (rbMauerwerk->isChecked())
    exportMasonry();
  else
    exportConcrete();
}

void TfrmUntergrund_neu::exportConcrete() {
  DesignState& s = state();
  // The masonry injection system is designed in masonry only; the checks decide.
  if (s.CM_MW) services().messages->show(BoxKind::Error, (L(847) + " " + L(1088)).toStdString(), L(280).toStdString());
  s.selUntergrund = 0;
  s.Betonklasse = cmbBeton->currentText().toStdString();
  getFck(cmbBeton->currentIndex());
  if (s.varCalcMeth < 2 && s.boolBed6223) s.MoertelDruckfestigkeit = uTest::leastLayerMortar(s.fckCyl);
  s.Gerissen = rdbGerissen->isChecked();
  s.but_rueckhaenge = rdbOhneRueck->isChecked() ? 0 : rdbMitRueck->isChecked() ? 1 : 2;
  s.but_beweinfluss = rdbnormaleBew->isChecked() ? 1 : 0;
  s.rissbew = ckb_rissbrand->isChecked() ? 1 : 0;
  s.spaltbew = s.Gerissen && !ckb_Spaltbewehrung->isChecked() ? 0 : 1;
  if (!rdb_festhef->isChecked()) {
    s.festhef = false;
    s.user_hef = 0;
    s.user_dia = std::max(cmb_optdia->currentIndex(), 0) + 1;
  } else {
    s.festhef = true;
    s.user_hef = RoundToInt(StrToFloat(edt_festhef->text().toStdString()));
    s.user_dia = 1;
  }
  s.bohrloch = rdb_dry->isChecked() ? 0 : rdb_wet->isChecked() ? 1 : 2;
  s.bohrer = rdb_diamant->isChecked() ? 1 : rdb_saug->isChecked() ? 2 : 0;
  s.user_ktemp = RoundToInt(StrToFloat(edt_KTemp->text().toStdString()));
  s.user_ltemp = RoundToInt(StrToFloat(edt_LTemp->text().toStdString()));
}

// The numbers of the page shown that the user can type. The temperatures are whole degrees
// (the conversion rounds them) of any Integer: the type's own range is the type's to judge,
// on OK, with its own message.
std::vector<present::TypedValue> TfrmUntergrund_neu::typedValues() const {
  std::vector<present::TypedValue> v;
  auto add = [&](const QLineEdit* e, const std::string& symbol, double lo, double hi, const std::string& unit,
                 present::Stored stored = present::Stored::real) {
    if (!gui::typable(e)) return;
    present::TypedValue t = gui::typed(e, symbol, lo, hi, unit);
    t.stored = stored;
    v.push_back(t);
  };
  constexpr double intMin = present::kIntegerMin, intMax = present::kIntegerMax;
  using present::Stored;
  if (rbMauerwerk->isChecked()) {
    add(edt_Steinlaenge, gui::T(803), 0, uTest::kMaxLength, "mm", Stored::whole);
    add(edt_Steinbreite, gui::T(804), 0, uTest::kMaxLength, "mm", Stored::whole);
    add(edt_Steinhoehe, gui::T(805), 0, uTest::kMaxLength, "mm", Stored::whole);
    // The stress on the wall cannot exceed the masonry's characteristic compressive strength
    // (the unit's strength class); beyond it the wall has failed, and the push-out resistance,
    // which grows with it, would be one no wall gives.
    const recMW& u = state().dbBrick[unit()];
    const int k = cmb_steinfestigkeit->currentIndex();
    add(edt_Auflast, gui::T(102) + "d", 0, u.recfk[k >= 0 && k <= 3 ? k : 0], gui::T(1020));
    add(edt_Langzeit, gui::T(330), intMin, intMax, "°C", Stored::rounded);
    add(edt_kurzzeit, gui::T(331), intMin, intMax, "°C", Stored::rounded);
  } else {
    add(edt_Betondeckung, gui::T(1068), 0, uTest::kMaxLength, "mm");
    if (rdb_festhef->isChecked()) add(edt_festhef, "hef", 0, uTest::kMaxLength, "mm", Stored::rounded);
    add(edt_LTemp, gui::T(330), intMin, intMax, "°C", Stored::rounded);
    add(edt_KTemp, gui::T(331), intMin, intMax, "°C", Stored::rounded);
  }
  return v;
}

void TfrmUntergrund_neu::convertFields() { WExport(); }

bool TfrmUntergrund_neu::checkInputs() {
  const DesignState& s = state();
  if (!uTest::Test_C1215()) return false;
  if (!uTest::Test_loch()) return false;
  if (!uTest::Test_temp()) return false;
  if (s.propVarHef && s.selUntergrund == 0 && !uTest::Test_hef(true)) return false;
  return uTest::checkSpaltbewehrung(false);
}

void TfrmUntergrund_neu::writeBack() {
  uSteuerung::getTempbereich();
  uSteuerung::setWerteUntergrund();
  frontEnd().run(Step::setGeometrie);
}

void TfrmUntergrund_neu::restoreCopies() {
  DesignState& s = state();
  s.selUntergrund = c_.alt_Untergrund;
  s.Gerissen = c_.altgerissen;
  s.fckCyl = c_.altfckCyl;
  s.fckCube = c_.altfckCube;
  s.rissbew = c_.altrissbew;
  s.spaltbew = c_.altSpaltbew;
  s.but_rueckhaenge = c_.alt_rueckhaenge;
  s.but_beweinfluss = c_.alt_beweinfluss;
  s.betondeckung = c_.alt_Betondeckung;
  s.bohrer = c_.altbohrer;
  s.bohrloch = c_.altbohrloch;
  s.festhef = c_.altfesthef;
  s.user_hef = c_.user_althef;
  s.user_dia = c_.user_altdia;
  s.user_ltemp = c_.user_altltemp;
  s.user_ktemp = c_.user_altktemp;
  s.selMauerwerk = c_.alt_Mauerwerk;
  s.userStein = c_.alt_userStein;
  s.userStLaenge = c_.alt_userStLaenge;
  s.userStBreite = c_.alt_userStBreite;
  s.userStHoehe = c_.alt_userStHoehe;
  s.selStrength = c_.alt_Strength;
  s.selDensity = c_.alt_Density;
  s.selMoertel = c_.alt_selMoertel;
  s.selFugensichtb = c_.alt_FugenSichtb;
  s.selStoFuvermoer = c_.alt_StoFuVermoer;
  s.boolStoFukleiner5 = c_.alt_StoFuBreite;
  s.boolUseKatDry = c_.alt_boolUseKatDry;
  s.selVerband = c_.alt_Verband;
  s.userAuflast = c_.alt_Auflast;
  s.hBauteil = c_.alt_wanddicke;
  s.cFuge = c_.alt_cFuge;
  // Beyond the copies of the base-material values: everything else the dialog may have
  // changed before a check stopped OK.
  s.Betonklasse = c_.alt_Betonklasse;
  s.MoertelDruckfestigkeit = c_.alt_MoertelDruckfestigkeit;
  s.propBrand = c_.alt_propBrand;
  s.propOhneReinigung = c_.alt_propOhneReinigung;
  s.tempbereich = c_.alt_tempbereich;
  s.selNuka = c_.alt_selNuka;
  // The title and text of the last check's box.
  s.titel = c_.alt_titel;
  s.meldtext = c_.alt_meldtext;
  if (edgesChanged_) {
    s.cx1 = c_.alt_cx1;
    s.cx2 = c_.alt_cx2;
    s.cy1 = c_.alt_cy1;
    s.cy2 = c_.alt_cy2;
    s.RandLinks = c_.alt_RandLinks;
    s.RandRechts = c_.alt_RandRechts;
    s.RandOben = c_.alt_RandOben;
    s.RandUnten = c_.alt_RandUnten;
    s.RandTyp = c_.alt_RandTyp;
    FrontEnd& f = frontEnd();
    f.setDown(Window::frmQev, Field::btnRandLinks, c_.alt_RandLinks);
    f.setDown(Window::frmQev, Field::btnRandRechts, c_.alt_RandRechts);
    f.setDown(Window::frmQev, Field::btnRandOben, c_.alt_RandOben);
    f.setDown(Window::frmQev, Field::btnRandUnten, c_.alt_RandUnten);
  }
}

namespace gui {

bool openUntergrund() {
  // Released when it has ended, also when an error ends it.
  const auto d = std::make_unique<TfrmUntergrund_neu>(frmHaupt);
  return d->runModal(Window::frmUntergrund_neu);
}

}  // namespace gui

}  // namespace qev

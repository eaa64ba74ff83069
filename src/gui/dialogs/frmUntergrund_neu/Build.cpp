// The controls of the base-material dialog, placed at their 100 % positions.
#include <algorithm>

#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/frmUntergrund_neu/BaseMaterialDialog.h"
#include "gui/shell/Controls.h"
#include "present/TypedBounds.h"
#include "state/DesignState.h"

namespace qev {

namespace {

using gui::make;
QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text = {}) {
  auto* l = make<QLabel>(parent, name, x, y, w, h);
  l->setText(text);
  return l;
}
// The stress on the wall is bounded by the masonry's strength: its field holds the largest of
// the table with the decimals the program keeps.
int stressCap() {
  double fk = 0;
  for (const recMW& u : state().dbBrick)
    for (double f : u.recfk) fk = std::max(fk, f);
  return present::fieldCap(0, fk);
}

QLineEdit* edit(QWidget* parent, const char* name, int x, int y, int w, int maxLength = 0) {
  auto* e = make<QLineEdit>(parent, name, x, y, w, 21);
  if (maxLength > 0) e->setMaxLength(maxLength);
  return e;
}
// A field of a real number: it gives back the design's exact value while the user leaves its
// text as shown, and its cap limits typing only.
gui::TEdit* realEdit(QWidget* parent, const char* name, int x, int y, int w, int maxTyped) {
  return gui::edit(parent, name, x, y, w, maxTyped, {});
}
QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* f = make<QFrame>(parent, name, x, y, w, h);
  f->setFrameShape(QFrame::NoFrame);
  return f;
}
QButtonGroup* exclusive(QObject* owner, std::initializer_list<QAbstractButton*> buttons) {
  auto* g = new QButtonGroup(owner);
  int id = 0;
  for (QAbstractButton* b : buttons) g->addButton(b, id++);
  return g;
}

}  // namespace

void TfrmUntergrund_neu::buildControls() {
  resize(610, 612);
  gb_untergrund = make<QGroupBox>(this, "gb_untergrund", 8, 4, 594, 80);
  rbBeton = make<QRadioButton>(gb_untergrund, "rbBeton", 10, 22, 80, 20);
  cmbBeton = make<QComboBox>(gb_untergrund, "cmbBeton", 92, 21, 110, 22);
  for (const char* c : {"C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"}) cmbBeton->addItem(c);
  cmbBeton->setMaxVisibleItems(7);
  rbMauerwerk = make<QRadioButton>(gb_untergrund, "rbMauerwerk", 10, 50, 80, 20);
  cmbMauerwerk = make<QComboBox>(gb_untergrund, "cmbMauerwerk", 92, 49, 380, 22);
  cmbMauerwerk->setMaxVisibleItems(15);
  pageGroup_ = exclusive(this, {rbBeton, rbMauerwerk});

  nbUntergrund = make<QStackedWidget>(this, "nbUntergrund", 8, 88, 594, 480);
  pgBeton = new QWidget;
  pgBeton->setObjectName("pgBeton");
  pgMauerwerk = new QWidget;
  pgMauerwerk->setObjectName("pgMauerwerk");
  nbUntergrund->addWidget(pgBeton);
  nbUntergrund->addWidget(pgMauerwerk);
  buildConcretePage();
  buildMasonryPage();

  BitBtn1 = make<QPushButton>(this, "BitBtn1", 420, 576, 86, 28);
  CancelBtn = make<QPushButton>(this, "CancelBtn", 514, 576, 86, 28);

  // Help contexts: the base-material choice and boxes, the reinforcement and depth choices,
  // and the installation conditions with temperatures, cover, unit sizes and wall stress.
  for (QWidget* w :
       {static_cast<QWidget*>(gb_untergrund), static_cast<QWidget*>(gb_beton), static_cast<QWidget*>(cmbBeton),
        static_cast<QWidget*>(cmbMauerwerk), static_cast<QWidget*>(cmb_steinfestigkeit),
        static_cast<QWidget*>(cmb_Rohdichte), static_cast<QWidget*>(cmb_Verband)})
    setHelpContext(w, 100);
  for (QWidget* w : {static_cast<QWidget*>(gb_RiBew), static_cast<QWidget*>(gb_RaBew), static_cast<QWidget*>(gb_FlBew),
                     static_cast<QWidget*>(pn_hef)})
    setHelpContext(w, 110);
  for (QWidget* w : {static_cast<QWidget*>(gb_Temp), static_cast<QWidget*>(gb_montage),
                     static_cast<QWidget*>(pn_Betondeckung), static_cast<QWidget*>(gb_Tempbereich),
                     static_cast<QWidget*>(edt_Steinlaenge), static_cast<QWidget*>(edt_Steinbreite),
                     static_cast<QWidget*>(edt_Steinhoehe), static_cast<QWidget*>(edt_Auflast)})
    setHelpContext(w, 510);
  setHelpContext(btn_psi_reV, 480);
}

void TfrmUntergrund_neu::buildConcretePage() {
  QWidget* p = pgBeton;
  gb_beton = make<QGroupBox>(p, "gb_beton", 0, 0, 594, 118);
  rdbGerissen = make<QRadioButton>(gb_beton, "rdbGerissen", 10, 18, 280, 20);
  rdbUngerissen = make<QRadioButton>(gb_beton, "rdbUngerissen", 300, 18, 280, 20);
  crackGroup_ = exclusive(this, {rdbGerissen, rdbUngerissen});
  gb_RiBew = make<QGroupBox>(gb_beton, "gb_RiBew", 8, 38, 578, 78);
  ckb_rissbrand = make<QCheckBox>(gb_RiBew, "ckb_rissbrand", 8, 16, 564, 30);
  ckb_Spaltbewehrung = make<QCheckBox>(gb_RiBew, "ckb_Spaltbewehrung", 8, 50, 564, 20);
  ckb_Spaltbewehrung->setChecked(true);  // as designed: the import unchecks it where it applies

  gb_RaBew = make<QGroupBox>(p, "gb_RaBew", 0, 122, 292, 130);
  rdbOhneRueck = make<QRadioButton>(gb_RaBew, "rdbOhneRueck", 10, 18, 270, 20);
  rdbMitRueck = make<QRadioButton>(gb_RaBew, "rdbMitRueck", 10, 40, 270, 20);
  rdbMitRandRueck = make<QRadioButton>(gb_RaBew, "rdbMitRandRueck", 10, 62, 240, 20);
  edgeGroup_ = exclusive(this, {rdbOhneRueck, rdbMitRueck, rdbMitRandRueck});
  btn_psi_reV = make<QToolButton>(gb_RaBew, "btn_psi_reV", 258, 60, 24, 24);
  btn_psi_reV->setText("?");
  btn_psi_reV->setFocusPolicy(Qt::NoFocus);
  pn_Betondeckung = panel(gb_RaBew, "pn_Betondeckung", 6, 88, 280, 36);
  lbl_Betondeckung = label(pn_Betondeckung, "lbl_Betondeckung", 4, 8, 190, 20);
  edt_Betondeckung = realEdit(pn_Betondeckung, "edt_Betondeckung", 196, 7, 50, gui::lengthCap());
  lbl_BetondeckungMm = label(pn_Betondeckung, "lbl_BetondeckungMm", 250, 8, 26, 20, "mm");

  gb_FlBew = make<QGroupBox>(p, "gb_FlBew", 302, 122, 292, 130);
  rdbdichteBew = make<QRadioButton>(gb_FlBew, "rdbdichteBew", 10, 18, 276, 20);
  rdbnormaleBew = make<QRadioButton>(gb_FlBew, "rdbnormaleBew", 10, 40, 276, 20);
  surfaceGroup_ = exclusive(this, {rdbdichteBew, rdbnormaleBew});
  // The picture of the conditions of the edge reinforcement, shown while the mouse is on the
  // hint button.
  Panel6 = make<QFrame>(p, "Panel6", 302, 122, 292, 130);
  Panel6->setFrameShape(QFrame::Box);
  // A style sheet on a panel cuts its labels off the dialog's font, so the zoom would pass
  // them by: the label takes the font itself.
  Panel6->setStyleSheet("QFrame#Panel6 { background: white; }");
  lbl_Panel6 = label(Panel6, "lbl_Panel6", 8, 8, 276, 114);
  lbl_Panel6->setFont(font());
  lbl_Panel6->setWordWrap(true);
  lbl_Panel6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Panel6->hide();

  gb_Temp = make<QGroupBox>(p, "gb_Temp", 0, 256, 594, 80);
  lb_LTemp = label(gb_Temp, "lb_LTemp", 10, 22, 220, 20);
  edt_LTemp = edit(gb_Temp, "edt_LTemp", 236, 21, 50);
  lb_LTempC = label(gb_Temp, "lb_LTempC", 290, 22, 30, 20, QString::fromUtf8("°C"));
  lb_KTemp = label(gb_Temp, "lb_KTemp", 10, 50, 220, 20);
  edt_KTemp = edit(gb_Temp, "edt_KTemp", 236, 49, 50);
  lb_KTempC = label(gb_Temp, "lb_KTempC", 290, 50, 30, 20, QString::fromUtf8("°C"));

  gb_montage = make<QGroupBox>(p, "gb_montage", 0, 340, 594, 140);
  lbl_Bohrverfahren = label(gb_montage, "lbl_Bohrverfahren", 10, 16, 280, 18);
  rdb_hammer = make<QRadioButton>(gb_montage, "rdb_hammer", 10, 34, 286, 20);
  rdb_saug = make<QRadioButton>(gb_montage, "rdb_saug", 10, 56, 286, 20);
  rdb_diamant = make<QRadioButton>(gb_montage, "rdb_diamant", 10, 78, 286, 20);
  drillGroup_ = exclusive(this, {rdb_hammer, rdb_saug, rdb_diamant});
  rdb_hammer->setChecked(true);
  lb_chemAnker = label(gb_montage, "lb_chemAnker", 302, 16, 280, 18);
  rdb_dry = make<QRadioButton>(gb_montage, "rdb_dry", 302, 34, 280, 20);
  rdb_wet = make<QRadioButton>(gb_montage, "rdb_wet", 302, 56, 280, 20);
  rdb_fill = make<QRadioButton>(gb_montage, "rdb_fill", 302, 78, 280, 20);
  holeGroup_ = exclusive(this, {rdb_dry, rdb_wet, rdb_fill});
  rdb_dry->setChecked(true);
  pn_hef = panel(gb_montage, "pn_hef", 6, 102, 582, 32);
  rdb_festhef = make<QRadioButton>(pn_hef, "rdb_festhef", 4, 6, 170, 20);
  lbl_hef = label(pn_hef, "lbl_hef", 176, 6, 40, 20, "hef =");
  edt_festhef = edit(pn_hef, "edt_festhef", 216, 5, 46);
  lbl_hefmm = label(pn_hef, "lbl_hefmm", 266, 6, 26, 20, "mm");
  rdb_opthef = make<QRadioButton>(pn_hef, "rdb_opthef", 296, 6, 180, 20);
  cmb_optdia = make<QComboBox>(pn_hef, "cmb_optdia", 478, 4, 100, 22);
  depthGroup_ = exclusive(this, {rdb_festhef, rdb_opthef});
}

void TfrmUntergrund_neu::buildMasonryPage() {
  QWidget* p = pgMauerwerk;
  gb_steinart = make<QGroupBox>(p, "gb_steinart", 0, 0, 594, 150);
  pnImgMW = make<QFrame>(gb_steinart, "pnImgMW", 10, 20, 124, 120);
  pnImgMW->setFrameShape(QFrame::Box);
  imgMW = make<QLabel>(pnImgMW, "imgMW", 2, 2, 120, 116);
  imgMW->setAlignment(Qt::AlignCenter);
  lb_steinfestigkeit = label(gb_steinart, "lb_steinfestigkeit", 146, 22, 110, 20);
  cmb_steinfestigkeit = make<QComboBox>(gb_steinart, "cmb_steinfestigkeit", 258, 21, 112, 22);
  lb_rohdichte = label(gb_steinart, "lb_rohdichte", 146, 52, 110, 20);
  cmb_Rohdichte = make<QComboBox>(gb_steinart, "cmb_Rohdichte", 258, 51, 112, 22);
  lb_stLaenge = label(gb_steinart, "lb_stLaenge", 384, 22, 110, 20);
  edt_Steinlaenge = edit(gb_steinart, "edt_Steinlaenge", 496, 21, 50);
  lb_stLaengeMm = label(gb_steinart, "lb_stLaengeMm", 550, 22, 30, 20, "mm");
  lb_stBreite = label(gb_steinart, "lb_stBreite", 384, 52, 110, 20);
  edt_Steinbreite = edit(gb_steinart, "edt_Steinbreite", 496, 51, 50);
  lb_stBreiteMm = label(gb_steinart, "lb_stBreiteMm", 550, 52, 30, 20, "mm");
  lb_stHoehe = label(gb_steinart, "lb_stHoehe", 384, 82, 110, 20);
  edt_Steinhoehe = edit(gb_steinart, "edt_Steinhoehe", 496, 81, 50);
  lb_stHoeheMm = label(gb_steinart, "lb_stHoeheMm", 550, 82, 30, 20, "mm");

  gb_Fugen = make<QGroupBox>(p, "gb_Fugen", 0, 154, 292, 150);
  lbl_Moertelklasse = label(gb_Fugen, "lbl_Moertelklasse", 10, 22, 108, 20);
  cmbMoertelklasse = make<QComboBox>(gb_Fugen, "cmbMoertelklasse", 120, 21, 162, 22);
  cmbMoertelklasse->addItem("M2,5 - M9");
  cmbMoertelklasse->addItem("M10 - M20");
  lbl_fugen = label(gb_Fugen, "lbl_fugen", 10, 52, 108, 20);
  cmb_Fugen = make<QComboBox>(gb_Fugen, "cmb_Fugen", 120, 51, 162, 22);
  lbl_stofu = label(gb_Fugen, "lbl_stofu", 10, 82, 108, 20);
  cmb_Stofu = make<QComboBox>(gb_Fugen, "cmb_Stofu", 120, 81, 162, 22);
  pn_Fuge = panel(gb_Fugen, "pn_Fuge", 6, 76, 280, 44);
  ckb_FuBreite = make<QCheckBox>(pn_Fuge, "ckb_FuBreite", 4, 2, 272, 40);
  pn_Fuge->hide();

  gb_Wand = make<QGroupBox>(p, "gb_Wand", 302, 154, 292, 150);
  imgVerband = make<QLabel>(gb_Wand, "imgVerband", 10, 20, 90, 56);
  imgVerband->setAlignment(Qt::AlignCenter);
  lbl_Verband = label(gb_Wand, "lbl_Verband", 108, 20, 176, 20);
  cmb_Verband = make<QComboBox>(gb_Wand, "cmb_Verband", 108, 42, 176, 22);
  lbl_wandauflast = label(gb_Wand, "lbl_wandauflast", 10, 82, 276, 18);
  lbl_wandauflast2 = label(gb_Wand, "lbl_wandauflast2", 10, 98, 276, 18);
  lb_sigma = label(gb_Wand, "lb_sigma", 10, 121, 12, 20);
  lb_sigmaD = label(gb_Wand, "lb_sigmaD", 21, 127, 8, 16, "d");
  lb_sigmaEq = label(gb_Wand, "lb_sigmaEq", 31, 121, 12, 20, "=");
  edt_Auflast = realEdit(gb_Wand, "edt_Auflast", 44, 120, 50, stressCap());
  lb_AuflastUnit = label(gb_Wand, "lb_AuflastUnit", 98, 121, 60, 20, QString::fromUtf8("N/mm²"));

  gb_Tempbereich = make<QGroupBox>(p, "gb_Tempbereich", 0, 308, 292, 80);
  lbl_langzeit = label(gb_Tempbereich, "lbl_langzeit", 10, 22, 170, 20);
  edt_Langzeit = edit(gb_Tempbereich, "edt_Langzeit", 200, 21, 50);
  lbl_langzeitC = label(gb_Tempbereich, "lbl_langzeitC", 254, 22, 30, 20, QString::fromUtf8("°C"));
  lbl_kurzzeit = label(gb_Tempbereich, "lbl_kurzzeit", 10, 50, 170, 20);
  edt_kurzzeit = edit(gb_Tempbereich, "edt_kurzzeit", 200, 49, 50);
  lbl_kurzzeitC = label(gb_Tempbereich, "lbl_kurzzeitC", 254, 50, 30, 20, QString::fromUtf8("°C"));

  gb_Nutzungskategorie = make<QGroupBox>(p, "gb_Nutzungskategorie", 302, 308, 292, 80);
  rb_dd = make<QRadioButton>(gb_Nutzungskategorie, "rb_dd", 10, 22, 276, 20);
  rb_ww = make<QRadioButton>(gb_Nutzungskategorie, "rb_ww", 10, 48, 276, 20);
  useGroup_ = exclusive(this, {rb_dd, rb_ww});
  rb_dd->setChecked(true);
}

}  // namespace qev

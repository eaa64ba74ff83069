#pragma once
// The base-material dialog: concrete (cracked or not, strength class, reinforcement, cover,
// drilling, drill hole, temperatures, embedment depth) or masonry (unit, strength, density,
// dimensions, joints, bond and wall thickness, compressive stress, use category).
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <functional>
#include <string>

#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/DialogFrame.h"

namespace qev {

class TfrmUntergrund_neu : public DialogFrame {
  Q_OBJECT
 public:
  explicit TfrmUntergrund_neu(QWidget *parent = nullptr);
  ~TfrmUntergrund_neu() override;

  // Routines of the dialog.
  void setLabelsFrmUntergrund_neu();
  void Import();
  void WExport();
  void switchLabelUntergrund();
  void changeUntergrund();
  static void getFck(int index);
  void setMauerwerk(int k, bool importing);
  void setWanddicke(int k);
  void getWanddicke();
  void setFugen();

  // Handlers (run by the controls as the user acts, and by the routines above).
  void rbBetonClick();
  void cmbBetonChange();
  void cmbMauerwerkChange();
  void rdbGerissenClick();
  void rdbUngerissenClick();
  void rdbMitRandRueckClick();
  void rdb_diamantClick();
  void ckb_SpaltbewehrungClick();
  void edt_BetondeckungExit();
  void edt_festhefClick();
  void cmb_optdiaChange();
  void tempExit(QLineEdit *e);
  void cmb_VerbandChange();
  void steinEnter(QLineEdit *e);
  void steinExit(QLineEdit *e);
  void edt_AuflastClick();
  void edt_AuflastExit();

  // Controls (the names the dialog's controls are known by).
  QGroupBox *gb_untergrund;
  QRadioButton *rbBeton, *rbMauerwerk;
  QComboBox *cmbBeton, *cmbMauerwerk;
  QStackedWidget *nbUntergrund;
  QWidget *pgBeton, *pgMauerwerk;
  // concrete page
  QGroupBox *gb_beton, *gb_RiBew, *gb_RaBew, *gb_FlBew, *gb_Temp, *gb_montage;
  QRadioButton *rdbGerissen, *rdbUngerissen;
  QCheckBox *ckb_rissbrand, *ckb_Spaltbewehrung;
  QRadioButton *rdbOhneRueck, *rdbMitRueck, *rdbMitRandRueck;
  QToolButton *btn_psi_reV;
  QFrame *pn_Betondeckung;
  QLabel *lbl_Betondeckung, *lbl_BetondeckungMm;
  gui::TEdit *edt_Betondeckung;
  QRadioButton *rdbdichteBew, *rdbnormaleBew;
  QLabel *lb_LTemp, *lb_KTemp, *lb_LTempC, *lb_KTempC;
  QLineEdit *edt_LTemp, *edt_KTemp;
  QLabel *lbl_Bohrverfahren, *lb_chemAnker;
  QRadioButton *rdb_hammer, *rdb_saug, *rdb_diamant, *rdb_dry, *rdb_wet, *rdb_fill;
  QFrame *pn_hef;
  QRadioButton *rdb_festhef, *rdb_opthef;
  QLabel *lbl_hef, *lbl_hefmm;
  QLineEdit *edt_festhef;
  QComboBox *cmb_optdia;
  QFrame *Panel6;
  QLabel *lbl_Panel6;
  // masonry page
  QGroupBox *gb_steinart, *gb_Fugen, *gb_Wand, *gb_Tempbereich, *gb_Nutzungskategorie;
  QFrame *pnImgMW;
  QLabel *imgMW;
  QLabel *lb_steinfestigkeit, *lb_rohdichte, *lb_stLaenge, *lb_stBreite, *lb_stHoehe;
  QLabel *lb_stLaengeMm, *lb_stBreiteMm, *lb_stHoeheMm;
  QComboBox *cmb_steinfestigkeit, *cmb_Rohdichte;
  QLineEdit *edt_Steinlaenge, *edt_Steinbreite, *edt_Steinhoehe;
  QLabel *lbl_Moertelklasse, *lbl_fugen, *lbl_stofu;
  QComboBox *cmbMoertelklasse, *cmb_Fugen, *cmb_Stofu;
  QFrame *pn_Fuge;
  QCheckBox *ckb_FuBreite;
  QLabel *imgVerband, *lbl_Verband, *lbl_wandauflast, *lbl_wandauflast2, *lb_sigma, *lb_sigmaD, *lb_sigmaEq,
      *lb_AuflastUnit;
  QComboBox *cmb_Verband;
  gui::TEdit *edt_Auflast;
  QLabel *lbl_langzeit, *lbl_kurzzeit, *lbl_langzeitC, *lbl_kurzzeitC;
  QLineEdit *edt_Langzeit, *edt_kurzzeit;
  QRadioButton *rb_dd, *rb_ww;
  QPushButton *BitBtn1, *CancelBtn;

 protected:
  void createSteps() override;
  std::vector<present::TypedValue> typedValues() const override;
  void convertFields() override;
  bool checkInputs() override;
  void writeBack() override;
  void restoreCopies() override;
  bool eventFilter(QObject *o, QEvent *e) override;

 private:
  void buildControls();
  void buildConcretePage();
  void buildMasonryPage();
  void connectHandlers();
  void crackHandler(bool gerissen);
  void exportConcrete();
  void exportMasonry();
  void importMasonry();
  // Runs a handler that writes the design state; while the dialog imports, nothing is
  // written (opening a dialog never changes the design).
  void live(const std::function<void()> &write);
  // True when the focus is moving to Cancel (the exit checks then do not run).
  bool focusGoesToCancel() const;
  // The type flags the crack state decides for this type (drop-in anchors and 13000/13100).
  bool brandFor(bool gerissen) const;

  // The unit dimensions are the user's, as the dialog shows them (written live to userStein).
  void setUserStein(bool v);
  // The unit of the masonry page, 1..15.
  int unit() const;
  int tableSize(const QLineEdit *e) const;
  int *storedSize(const QLineEdit *e) const;

  bool importing_ = false;
  bool openedOnConcrete_ = false;
  bool edgesChanged_ = false;
  bool userStein_ = false;
  QButtonGroup *crackGroup_, *edgeGroup_, *surfaceGroup_, *drillGroup_, *holeGroup_, *depthGroup_, *pageGroup_,
      *useGroup_;

  // The copies Cancel restores: those of the base-material values, and what else the dialog
  // may change (edges, type flags, mortar strength, class caption, head-joint distance).
  struct Copies {
    int alt_Untergrund = 0;
    bool altgerissen = false;
    int altfckCyl = 0, altfckCube = 0, altrissbew = 0, altSpaltbew = 0, alt_rueckhaenge = 0, alt_beweinfluss = 0;
    double alt_Betondeckung = 0;
    int altbohrer = 0, altbohrloch = 0;
    bool altfesthef = false;
    int user_althef = 0, user_altdia = 0, user_altltemp = 0, user_altktemp = 0;
    int alt_Mauerwerk = 0;
    bool alt_userStein = false;
    int alt_userStLaenge = 0, alt_userStBreite = 0, alt_userStHoehe = 0;
    int alt_Strength = 0, alt_Density = 0, alt_selMoertel = 0, alt_FugenSichtb = 0, alt_StoFuVermoer = 0;
    bool alt_StoFuBreite = false, alt_boolUseKatDry = false;
    int alt_Verband = 0;
    double alt_Auflast = 0, alt_wanddicke = 0, alt_cFuge = 0;
    // beyond the copies of the base-material values
    std::string alt_Betonklasse;
    double alt_MoertelDruckfestigkeit = 0;
    bool alt_propBrand = false, alt_propOhneReinigung = false;
    double alt_cx1 = 0, alt_cx2 = 0, alt_cy1 = 0, alt_cy2 = 0;
    bool alt_RandLinks = false, alt_RandRechts = false, alt_RandOben = false, alt_RandUnten = false;
    int alt_RandTyp = 0, alt_tempbereich = 0, alt_selNuka = 0;
    std::string alt_titel, alt_meldtext;
  } c_;
};

extern TfrmUntergrund_neu *frmUntergrund_neu;

namespace gui {
// The launcher: creates the dialog anew, shows it modally and releases it; true when OK closed
// it.
bool openUntergrund();
}  // namespace gui

}  // namespace qev

#pragma once
// The actions dialog: static, seismic, fire, fatigue and nuclear-guideline loads, the
// eccentricity of the load point and the share of sustained load. The rules live headless in
// present/ActionsDialog.h; this window binds its controls to them.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <vector>

#include "gui/design/DesignWindow.h"
#include "gui/dialogs/DialogFrame.h"
#include "present/ActionsDialog.h"

namespace qev {

class TfrmEinwirkung_neu : public DialogFrame {
  Q_OBJECT
 public:
  explicit TfrmEinwirkung_neu(QWidget* parent = nullptr);

  // Showing: visibility and captions, then the import.
  void LabelSetzen();
  void WerteImport();
  // The fields as the conversion reads them.
  UEINWIRKUNG_neu::Fields fields() const;
  // Kind of action of the active page.
  int funcGetLastart() const;
  UEINWIRKUNG_neu::Page activePage() const;
  void setActivePage(UEINWIRKUNG_neu::Page p);
  QWidget* pageOf(UEINWIRKUNG_neu::Page p) const;
  bool pageShown(UEINWIRKUNG_neu::Page p) const;
  void showPage(UEINWIRKUNG_neu::Page p, bool shown);

  // Handlers.
  void bt_staticClick();
  void bt_seismClick();
  void bt_fireClick();
  void bt_dynaClick();
  void bt_kkwClick();
  void cmbFWSChange();
  void showSeismic();
  void showDauerlast();
  void rbC2Click();
  void rbVerschiebungRedClick();
  void rb_DL_userClick();
  void rb_DL_user_eqClick();
  void edtNSd11Change(QLineEdit* e);
  // Closing presses the design window's button of the kind whose page was last shown (the
  // static one for any other), so the design window shows the loads the user left.
  void FormClose();

  // Controls (names as the form knows them).
  QFrame* pnLeft;
  QTabWidget *pc1, *pc_design;
  QWidget *tb_design, *tb_loads, *tb_seismic, *tb_fire, *tb_dyna1, *tb_dyna2, *tb_kkw2;
  QPushButton *BitBtn1, *CancelBtn;
  QFrame *pnButtons, *pn_exzentrik;
  QLabel *lbExzAngriff, *lbExzRichtX1, *lbExzRichtY1;
  QLineEdit *edt_dex, *edt_dey;
  QFrame* pnToolbar;
  QToolButton *bt_static, *bt_seism, *bt_fire, *bt_dyna, *bt_kkw;
  QFrame* pnSketch;
  TPaintBox* pbEinwirkung;
  QStatusBar* StatusBar1;
  QFrame *pn_hintDesignload, *pnHelpDynamicLoads;
  QLabel *Label47, *imgHelpDynamicLoads;
  // page headings and texts
  QLabel *lb_loads, *Label73, *Label26, *Label27;
  QLabel *lb_seis, *Label62, *Label63, *Label87, *Label96;
  QLabel *lb_fire, *TntLabel13, *TntLabel16, *TntLabel17;
  QComboBox* cmbFWS;
  QLabel *lb_dyna1, *Label15, *TntLabel48, *Label3, *Label4;
  QLabel *lb_dyna2, *Label12, *Label13, *Label77, *Label48;
  QComboBox* cmb_Zyklen;
  QToolButton* btnwindz;
  QLabel *lb_kkw2, *Label130, *Label131;
  // load edits per page in the order N, Vx, Vy, Mx, My, Mz
  Arr<QLineEdit*, 1, 6> edtSd1, edtSdeq1, edtSdfi1, edtSd11, edtSd12, edtSd21, edtSd22, edtSdk2;
  // seismic panels
  QGroupBox *gbSeismicLeistung, *gb_Verschiebung, *gbDauerhafteLast_eq, *gbDauerhafteLast;
  QRadioButton *rbC1, *rbC2, *rbVerschiebungMax, *rbVerschiebungRed;
  QLineEdit *edt_deltaNseis, *edt_deltaVseis;
  QRadioButton *rb_DL_06_eq, *rb_DL_10_eq, *rb_DL_user_eq, *rb_DL_06, *rb_DL_10, *rb_DL_user;
  QLineEdit *edAlpha_sus_eq, *edAlpha_sus;
  // symbol labels of the sustained-load groups (enabled with their group)
  std::vector<QLabel*> dauerLabels, dauerLabels_eq;
  // moment controls of every page, by component 4..6 (edits and their labels)
  Arr<std::vector<QWidget*>, 4, 6> momentControls;

 protected:
  void createSteps() override;
  void showSteps() override;
  std::vector<present::TypedValue> typedValues() const override;
  void focusField(const std::string& objectName) override;
  bool checkInputs() override;
  void refreshAfterOk() override { FormClose(); }
  void restoreCopies() override;
  void refreshAfterCancel() override { FormClose(); }
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void buildControls();
  void buildLoadPage(QWidget* page, const char* heading, const char* text, Arr<QLineEdit*, 1, 6>& edits,
                     const Arr<const char*, 1, 6>& names, const Arr<const char*, 1, 6>& subs, int top);
  void buildLimitColumn(QWidget* page, int x, int top, Arr<QLineEdit*, 1, 6>& edits,
                        const Arr<const char*, 1, 6>& names, const Arr<const char*, 1, 6>& subs);
  void buildSeismicPanels();
  void buildDauerlast(QGroupBox* g, QRadioButton*& r06, QRadioButton*& r10, QRadioButton*& user, QLineEdit*& edit,
                      std::vector<QLabel*>& labels, const char* suffix, const char* sub);
  void connectHandlers();
  void focusChanged(QWidget* old, QWidget* now);
  void leaveCheck(QWidget* edit, QWidget* now);
  void pbEinwirkungPaint(QPainter& p);
  void pressFire(bool down);
  void pressKkw(bool down);
  void enableDauerlast(bool usable, double alpha, QGroupBox* g, QRadioButton* r06, QRadioButton* r10,
                       QRadioButton* user, QLineEdit* edit, const std::vector<QLabel*>& labels);
  void dauerlastClick(QRadioButton* r06, QRadioButton* r10, QRadioButton* user, QLineEdit* edit, int kind,
                      UEINWIRKUNG_neu::Page page);

  UEINWIRKUNG_neu::Copies copies_;
  bool inLeaveCheck_ = false;
  bool limiting_ = false;
};

extern TfrmEinwirkung_neu* frmEinwirkung_neu;

// The sketch of the dialog's kind of action art on its paint box.
void zeichnungEinwirkung(QPainter& p, const QRect& area, int art);

namespace gui {
// Creates the dialog anew and shows it modally; true when OK closed it.
bool showEinwirkung_neu();
}  // namespace gui

}  // namespace qev

#pragma once
// The dialog of the masonry edges and the distance to the head joint.
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "gui/dialogs/EdgeDialog.h"

namespace qev {

class TfrmRandMW : public TEdgeDialog {
  Q_OBJECT
 public:
  explicit TfrmRandMW(QWidget* parent = nullptr);
  ~TfrmRandMW() override;

  void LabelSetzen();
  void WerteImport();
  void WerteUmwandeln() override;
  void WerteExport() override;
  void edtcx1Exit(gui::TEdit* e);
  void edt_randStofuExit();

  QLabel *lbl_verband, *lbl_LBH, *lbl_Steinformat, *lbl_Wanddicke, *Label4;
  QFrame* pn_Stofu;
  QLabel* lb_RandStofu;
  gui::TEdit* edt_randStofu;
  QToolButton* btn_Fuge;
  QFrame* pnImgFuge;
  QLabel* imgFuge;
  std::vector<QPixmap> ImageList1;  // 170 x 170: one anchor, two across, two upright, four
  TPaintBox* pbRandMW;
  QPushButton *btOK, *btCancel;

 protected:
  void createSteps() override;
  void showSteps() override;
  std::vector<present::TypedValue> typedValues() const override;
  bool checkInputs() override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

extern TfrmRandMW* frmRandMW;
extern int frmRandMW_aufloesung;

}  // namespace qev

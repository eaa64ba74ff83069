#pragma once
// The dialog of the masonry edges and the distance to the head joint.
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "gui/design/DesignWindow.h"
#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/DialogFrame.h"

namespace qev {

class TfrmRandMW : public DialogFrame {
  Q_OBJECT
 public:
  explicit TfrmRandMW(QWidget* parent = nullptr);
  ~TfrmRandMW() override;

  void LabelSetzen();
  void WerteImport();
  void WerteUmwandeln();
  void WerteExport();
  void edtcx1Exit(gui::TEdit* e);
  void edt_randStofuExit();

  QLabel *lbl_verband, *lbl_LBH, *lbl_Steinformat, *lbl_Wanddicke, *Label4;
  QLabel *lblcx1, *lblcx2, *lblcy1, *lblcy2;
  gui::TEdit *edtcx1, *edtcx2, *edtcy1, *edtcy2;
  QLabel *lblcx1mm, *lblcx2mm, *lblcy1mm, *lblcy2mm;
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
  void convertFields() override { WerteUmwandeln(); }
  bool checkInputs() override;
  void writeBack() override;
  void refreshAfterOk() override;
  void restoreCopies() override;
  void refreshAfterCancel() override { refreshAfterOk(); }
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  gui::StateCopy alt_;
};

extern TfrmRandMW* frmRandMW;
extern int frmRandMW_aufloesung;

}  // namespace qev

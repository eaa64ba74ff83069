#pragma once
// The dialog of the member thickness and the concrete edges.
#include <QLabel>
#include <QPushButton>

#include "gui/design/DesignWindow.h"
#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/DialogFrame.h"

namespace qev {

class TfrmRandabstand : public DialogFrame {
  Q_OBJECT
 public:
  explicit TfrmRandabstand(QWidget *parent = nullptr);
  ~TfrmRandabstand() override;

  void LabelSetzen();
  void WerteImport();
  void WerteUmwandeln();
  void WerteExport();
  void edtdExit(gui::TEdit *e);

  QLabel *Label3, *Label4;
  QLabel *lbld, *lblcx1, *lblcx2, *lblcy1, *lblcy2;
  gui::TEdit *edtd, *edtcx1, *edtcx2, *edtcy1, *edtcy2;
  QLabel *lbldmm, *lblcx1mm, *lblcx2mm, *lblcy1mm, *lblcy2mm;
  TPaintBox *pbRandabstand;
  QPushButton *BitBtn1, *CancelBtn;

 protected:
  void createSteps() override;
  std::vector<present::TypedValue> typedValues() const override;
  void convertFields() override { WerteUmwandeln(); }
  bool checkInputs() override;
  void writeBack() override;
  void refreshAfterOk() override;
  void restoreCopies() override;
  void refreshAfterCancel() override { refreshAfterOk(); }

 private:
  gui::StateCopy alt_;
};

extern TfrmRandabstand *frmRandabstand;
extern int frmRandabstand_aufloesung;

}  // namespace qev

#pragma once
// The dialog of the member thickness and the concrete edges.
#include <QLabel>
#include <QPushButton>

#include "gui/dialogs/EdgeDialog.h"

namespace qev {

class TfrmRandabstand : public TEdgeDialog {
  Q_OBJECT
 public:
  explicit TfrmRandabstand(QWidget *parent = nullptr);
  ~TfrmRandabstand() override;

  void LabelSetzen();
  void WerteImport();
  void WerteUmwandeln() override;
  void edtdExit(gui::TEdit *e);

  QLabel *Label3, *Label4;
  QLabel *lbld;
  gui::TEdit *edtd;
  QLabel *lbldmm;
  TPaintBox *pbRandabstand;
  QPushButton *BitBtn1, *CancelBtn;

 protected:
  void createSteps() override;
  std::vector<present::TypedValue> typedValues() const override;
  bool checkInputs() override;
};

extern TfrmRandabstand *frmRandabstand;
extern int frmRandabstand_aufloesung;

}  // namespace qev

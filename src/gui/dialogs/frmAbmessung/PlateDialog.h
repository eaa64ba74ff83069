#pragma once
// The anchor plate dialog: plate size, spacings, distances of the outer holes to the plate
// edges, clearance hole, slotted-hole length and the annular-gap filling.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <vector>

#include "gui/design/DesignWindow.h"
#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/DialogFrame.h"

namespace qev {

class TfrmAbmessung : public DialogFrame {
  Q_OBJECT
 public:
  explicit TfrmAbmessung(QWidget* parent = nullptr);
  ~TfrmAbmessung() override;

  void LabelSetzen();
  void Import();
  void WerteUmwandeln();
  void lx_ermitteln();
  void WExport();

  // Handlers.
  void edtxExit(gui::TEdit* e);
  void edtyExit(gui::TEdit* e);
  void edtlx1Exit();
  void edtly1Exit();
  void ckb_Loch_symClick();
  void ckb_ringspaltClick();

  QFrame *Panel1, *Panel2, *Panel3, *Panel4, *StatusBar1;
  QLabel *Label3, *Label4;
  QLabel *lblX, *lblXmm, *lbly, *lblymm, *lblsx1, *lblsx1mm, *lblsx2, *lblsx2mm, *lblsy1, *lblsy1mm, *lblsy2, *lblsy2mm;
  gui::TEdit *edtx, *edty, *edtsx1, *edtsx2, *edtsy1, *edtsy2;
  QCheckBox* ckb_Loch_sym;
  QLabel *lbllx1, *lbllx1mm, *lblly1, *lblly1mm, *lbllx2, *lbllx2mm, *lblly2, *lblly2mm;
  gui::TEdit *edtlx1, *edtly1, *edtlx2, *edtly2;
  QFrame* Panel7;
  QLabel *Label1, *Label2;
  QRadioButton *rb_df1, *rb_df2;
  gui::TEdit* edtdf;
  QToolButton* btn_dfl;
  QFrame* Panel8;
  QCheckBox* ckb_ringspalt;
  QFrame* Panel5;
  QLabel *Label5, *Label6;
  QRadioButton *rb_dfl, *rb_user_dfl;
  gui::TEdit* edtdfl;
  QFrame* Panel6;
  QLabel* Image1;
  TPaintBox* pbAbmessung;
  QPushButton *BitBtn1, *CancelBtn;

 protected:
  void createSteps() override;
  void showSteps() override;
  std::vector<present::TypedValue> typedValues() const override;
  // The conversion is guarded by the dialog's own box, so it runs as the first check.
  bool checkInputs() override;
  void writeBack() override;
  void refreshAfterOk() override;
  void restoreCopies() override;
  void refreshAfterCancel() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void build();
  void connectHandlers();
  bool roundPlate() const;
  void showEdgeBlock(bool on);
  // One direction of the plate: its side, its spacings and its hole distances with their fields.
  struct Direction;
  Direction alongX() const;
  Direction alongY() const;
  // The exits of a side or spacing and of the near hole distance, the same in both directions.
  void sideExit(gui::TEdit* e, const Direction& d);
  void nearExit(const Direction& d);
  // The far hole distance follows from the side, the spacings and the near one.
  void followFar(const Direction& d);
  // The twelve controls of the hole-edge block.
  std::vector<QWidget*> edgeBlock() const;

  gui::StateCopy alt_;
};

extern TfrmAbmessung* frmAbmessung;
extern int frmAbmessung_aufloesung;
// What the dialog found when it was shown (Cancel restores the design from a whole copy).
extern double alt_user_df;
extern bool alt_std_dfl, alt_boolRingspalt, alt_loch_sym;

}  // namespace qev

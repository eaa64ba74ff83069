#pragma once
// The stand-off dialog of the newer code (design methods 0 and 1): with the fixture material
// and the conditions box for the levelling mortar.
#include <QCheckBox>
#include <QComboBox>

#include "gui/dialogs/frmAbstandsmontage/StandoffKinds.h"

namespace qev {

class TfrmAbstandsmontage2 : public TStandoffDialog {
  Q_OBJECT
 public:
  explicit TfrmAbstandsmontage2(QWidget* parent = nullptr);
  ~TfrmAbstandsmontage2() override;

  void setLabels();
  // Pictures, descriptions and conditions box by the material. The conditions of a layer are
  // those of a metal fixture: another material clears them in the design as well.
  void setMaterial();
  void WerteImport();
  void WerteLesen() override;
  void ckb_BedingungenClick();
  void cmb_matAnbauteilClick();

  QFrame* Panel4;
  QLabel* lbl_Anbauteil;
  QComboBox* cmb_matAnbauteil;
  QCheckBox* ckb_Bedingungen;

 protected:
  void createSteps() override;
  void showSteps() override;
  bool mortarEnabledForLayer() const override;
  void restoreCopies() override;
  void kindChanged() override { ckb_Bedingungen->setEnabled(rb_mitZw->isChecked()); }

 private:
  void writeDescriptions(bool metal);
};

extern TfrmAbstandsmontage2* frmAbstandsmontage2;
namespace uAbstandsmontage_neu {
extern int frmAbstandsmontage_aufloesung;
extern int alt_moertel, alt_matAnbauteil;
extern bool alt_bed6223;
extern double alt_MoertelDruckfestigkeit;
}  // namespace uAbstandsmontage_neu

}  // namespace qev

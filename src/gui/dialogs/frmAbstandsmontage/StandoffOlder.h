#pragma once
// The stand-off dialog of the older guideline and of masonry (design methods above 1).
#include "gui/dialogs/frmAbstandsmontage/StandoffKinds.h"

namespace qev {

class TfrmAbstandsmontage : public TStandoffDialog {
  Q_OBJECT
 public:
  explicit TfrmAbstandsmontage(QWidget* parent = nullptr);
  ~TfrmAbstandsmontage() override;

  void LabelSetzen();
  void WerteImport();
  void WerteLesen() override;

 protected:
  void createSteps() override;
  void showSteps() override;
};

extern TfrmAbstandsmontage* frmAbstandsmontage;
extern int frmAbstandsmontage_aufloesung;
// The stand-off values the dialog found when it was shown.
namespace uAbstandsmontage {
extern int alt_moertel;
extern double alt_MoertelDruckfestigkeit;
}  // namespace uAbstandsmontage

}  // namespace qev

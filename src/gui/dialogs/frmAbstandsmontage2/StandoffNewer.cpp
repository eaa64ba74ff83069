/*
 * Extends the shared stand-off dialog by a list for the fixture's material and a conditions box
 * that fixes the mortar strength. Changes to either go into the design state at once and not only
 * on OK, so Cancel has to restore the copy and import again. The mortar edit is open for the layer
 * when the fixture is of the other material or the conditions are unchecked.
 */
#include "gui/dialogs/frmAbstandsmontage2/StandoffNewer.h"

#include "gui/shell/TextBridge.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/Numbers.h"

namespace qev {

TfrmAbstandsmontage2* frmAbstandsmontage2 = nullptr;
namespace uAbstandsmontage_neu {
int frmAbstandsmontage_aufloesung = 100;
int alt_moertel = 0, alt_matAnbauteil = 0;
bool alt_bed6223 = false;
double alt_MoertelDruckfestigkeit = 0;
}  // namespace uAbstandsmontage_neu

using gui::QT;

namespace {
using gui::q;
// The mortar strength the conditions fix.
double fixedMortar() { return uTest::leastLayerMortar(state().fckCyl); }
}  // namespace

TfrmAbstandsmontage2::TfrmAbstandsmontage2(QWidget* parent)
    : TStandoffDialog("frmAbstandsmontage2", true, KindFive::noLayerOfAnotherMaterial, parent) {
  frmAbstandsmontage2 = this;
  Panel4 = new QFrame(this);
  Panel4->setObjectName("Panel4");
  Panel4->setGeometry(0, 0, 893, 42);
  lbl_Anbauteil = gui::label(Panel4, "lbl_Anbauteil", {}, 20, 14, 80);
  cmb_matAnbauteil = new QComboBox(Panel4);
  cmb_matAnbauteil->setObjectName("cmb_matAnbauteil");
  cmb_matAnbauteil->setGeometry(104, 10, 200, 22);
  // Placeholders that setLabels replaces by index; both entries have to exist before setItemText
  // can change them.
  cmb_matAnbauteil->addItems({"0", "1"});
  ckb_Bedingungen = new QCheckBox(Panel1);
  ckb_Bedingungen->setObjectName("ckb_Bedingungen");
  ckb_Bedingungen->setGeometry(197, 256, 420, 18);
  ckb_Bedingungen->setChecked(true);
  connect(ckb_Bedingungen, &QCheckBox::clicked, this, [this] { ckb_BedingungenClick(); });
  connect(cmb_matAnbauteil, &QComboBox::activated, this, [this] { cmb_matAnbauteilClick(); });
  setTabOrder(cmb_matAnbauteil, edt_e);
  // Comes after the list and the box are created, because createSteps and the methods it calls use
  // both.
  FormCreate();
  uAbstandsmontage_neu::frmAbstandsmontage_aufloesung = appliedZoom();
}

TfrmAbstandsmontage2::~TfrmAbstandsmontage2() {
  if (frmAbstandsmontage2 == this) frmAbstandsmontage2 = nullptr;
}

void TfrmAbstandsmontage2::createSteps() {
  setLabels();
  WerteImport();
}

void TfrmAbstandsmontage2::showSteps() {
  const DesignState& s = state();
  uAbstandsmontage_neu::alt_moertel = s.moertel;
  uAbstandsmontage_neu::alt_matAnbauteil = s.matAnbauteil;
  uAbstandsmontage_neu::alt_bed6223 = s.boolBed6223;
  uAbstandsmontage_neu::alt_MoertelDruckfestigkeit = s.MoertelDruckfestigkeit;
}

void TfrmAbstandsmontage2::setLabels() {
  commonCaptions();
  lbl_Anbauteil->setText(QT(911));
  cmb_matAnbauteil->setItemText(0, QT(912));
  cmb_matAnbauteil->setItemText(1, QT(913));
  ckb_Bedingungen->setText(QT(1031));
  ckb_Bedingungen->setToolTip(QT(1032) + "\n" + QT(1033) + "\n" + QT(1034));
  ckb_Bedingungen->setVisible(state().matAnbauteil == 0);
}

void TfrmAbstandsmontage2::writeDescriptions(bool metal) {
  const QString fixture = QT(metal ? 915 : 916);
  mm_ohneZw->setPlainText(fixture + " " + QT(917));
  mm_mitZw->setPlainText(fixture + " " + QT(918) + " " + QT(919));
  standoffDescriptions();
}

bool TfrmAbstandsmontage2::mortarEnabledForLayer() const {
  return cmb_matAnbauteil->currentIndex() == 1 || !ckb_Bedingungen->isChecked();
}

// Brings pictures, descriptions and the conditions box in line with the list. For the other
// material the conditions are also cleared in the state, and the mortar edit is updated last
// because its rule reads the box.
void TfrmAbstandsmontage2::setMaterial() {
  const bool metal = cmb_matAnbauteil->currentIndex() != 1;
  setKindPictures(metal);
  writeDescriptions(metal);
  ckb_Bedingungen->setVisible(metal);
  if (!metal) {
    ckb_Bedingungen->setChecked(false);
    state().boolBed6223 = false;
  }
  if (rb_mitZw->isChecked()) edt_MoertelDruckfestigkeit->setEnabled(mortarEnabledForLayer());
}

void TfrmAbstandsmontage2::cmb_matAnbauteilClick() {
  state().matAnbauteil = cmb_matAnbauteil->currentIndex();
  setMaterial();
}

// The edit takes the fixed strength on checking and on unchecking alike, so typing starts from
// that value once the conditions are off.
void TfrmAbstandsmontage2::ckb_BedingungenClick() {
  state().boolBed6223 = ckb_Bedingungen->isChecked();
  edt_MoertelDruckfestigkeit->setEnabled(!ckb_Bedingungen->isChecked());
  edt_MoertelDruckfestigkeit->setValue(fixedMortar(), q(FormatFloat("0.#", fixedMortar())));
}

// Shows the design as it is. A conditions flag that the fixture's material or the mortar strength
// does not support is cleared in the design as well, so that Cancel keeps it cleared.
void TfrmAbstandsmontage2::WerteImport() {
  DesignState& s = state();
  cmb_matAnbauteil->setCurrentIndex(s.matAnbauteil == 1 ? 1 : 0);
  // setMaterial reads the list, so the index is set before it.
  setMaterial();
  importKind();
  ckb_Bedingungen->setEnabled(rb_mitZw->isChecked());
  // Tested before the box is set from the flag. After Cancel the restored flag passes through here
  // again and is cleared again.
  if (s.MoertelDruckfestigkeit < fixedMortar()) s.boolBed6223 = false;
  ckb_Bedingungen->setChecked(s.boolBed6223);
  edt_MoertelDruckfestigkeit->setValue(s.MoertelDruckfestigkeit, q(FormatInput("0.#", s.MoertelDruckfestigkeit)));
  // Set once more at the end, because importKind decided it while the box did not yet show the
  // design's flag. Only kind 1 counts: kind 5 has no layer in this dialog.
  edt_MoertelDruckfestigkeit->setEnabled(s.moertel == 1 && mortarEnabledForLayer());
}

// Cancel: the design as it was opened, then the import as at opening.
void TfrmAbstandsmontage2::restoreCopies() {
  TStandoffDialog::restoreCopies();
  WerteImport();
}

void TfrmAbstandsmontage2::WerteLesen() {
  DesignState& s = state();
  // Has to precede readKind, which takes no layer as kind 5 or 0 by this value.
  s.matAnbauteil = cmb_matAnbauteil->currentIndex();
  readKind();
  s.boolBed6223 = ckb_Bedingungen->isChecked();
  // With the conditions checked the text of the edit is ignored and the fixed strength is stored;
  // the flag below is then derived from whichever value was taken.
  s.MoertelDruckfestigkeit = s.boolBed6223 ? fixedMortar() : edt_MoertelDruckfestigkeit->value();
  s.boolBed4223 = s.MoertelDruckfestigkeit >= uTest::kLeastLayerMortarOlder;
}

}  // namespace qev

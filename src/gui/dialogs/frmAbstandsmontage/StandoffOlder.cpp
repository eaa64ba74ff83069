/*
 * Adapts the shared stand-off dialog to the older guideline, where kind 5 is a layer of thickness
 * 0. Captions are set first, then WerteImport shows the design, and WerteLesen later takes the
 * fields back into it.
 */
#include "gui/dialogs/frmAbstandsmontage/StandoffOlder.h"

#include "gui/shell/TextBridge.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/Numbers.h"

namespace qev {

TfrmAbstandsmontage* frmAbstandsmontage = nullptr;
int frmAbstandsmontage_aufloesung = 100;
namespace uAbstandsmontage {
int alt_moertel = 0;
double alt_MoertelDruckfestigkeit = 0;
}  // namespace uAbstandsmontage

using gui::q;
using gui::QT;

TfrmAbstandsmontage::TfrmAbstandsmontage(QWidget* parent)
    : TStandoffDialog("frmAbstandsmontage", false, KindFive::layerOfNoThickness, parent) {
  frmAbstandsmontage = this;
  FormCreate();
  frmAbstandsmontage_aufloesung = appliedZoom();
}

TfrmAbstandsmontage::~TfrmAbstandsmontage() {
  // Cleared only while it still points here, so a dialog created later keeps its entry.
  if (frmAbstandsmontage == this) frmAbstandsmontage = nullptr;
}

void TfrmAbstandsmontage::createSteps() {
  LabelSetzen();
  WerteImport();
}

void TfrmAbstandsmontage::showSteps() {
  uAbstandsmontage::alt_moertel = state().moertel;
  uAbstandsmontage::alt_MoertelDruckfestigkeit = state().MoertelDruckfestigkeit;
}

void TfrmAbstandsmontage::LabelSetzen() {
  commonCaptions();
  // There is no material list in this dialog, so the metal pictures are drawn once and stay.
  setKindPictures(true);
  mm_ohneZw->setPlainText(QT(513));
  mm_mitZw->setPlainText(QT(515) + "\n\n" + QT(1107) + ":\n" + QT(1106));
  standoffDescriptions();
}

void TfrmAbstandsmontage::WerteImport() {
  const DesignState& s = state();
  importKind();
  edt_MoertelDruckfestigkeit->setValue(s.MoertelDruckfestigkeit, q(FormatInput("0.#", s.MoertelDruckfestigkeit)));
  // Kind 5 counts as a layer here, so its mortar strength stays open too.
  edt_MoertelDruckfestigkeit->setEnabled(s.moertel == 1 || s.moertel == 5);
}

void TfrmAbstandsmontage::WerteLesen() {
  DesignState& s = state();
  readKind();
  s.MoertelDruckfestigkeit = edt_MoertelDruckfestigkeit->value();
  // Derived from the strength just read, so the order matters.
  s.boolBed4223 = s.MoertelDruckfestigkeit >= uTest::kLeastLayerMortarOlder;
}

}  // namespace qev

#include "gui/dialogs/frmRandabstand/ConcreteEdges.h"

#include "gui/dialogs/SketchBox.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/Numbers.h"

namespace qev {

TfrmRandabstand* frmRandabstand = nullptr;
int frmRandabstand_aufloesung = 100;

using gui::QT;

TfrmRandabstand::TfrmRandabstand(QWidget* parent) : TEdgeDialog("frmRandabstand", {true, true, 140}, parent) {
  frmRandabstand = this;
  resize(560, 336);
  Label3 = gui::label(this, "Label3", {}, 10, 10, 150);
  Label4 = gui::label(this, "Label4", {}, 10, 70, 150);
  gui::lengthRows(this, kRowColumn, {{&lbld, &edtd, &lbldmm, "lbld", "edtd", "lbldmm", "h = ", 34}});
  buildEdgeRows(94);
  pbRandabstand = gui::sketchBox(this, "pbRandabstand", 176, 10, 374, 280);
  BitBtn1 = gui::pushButton(this, "BitBtn1", 370, 300);
  CancelBtn = gui::pushButton(this, "CancelBtn", 465, 300);
  bindButtons(BitBtn1, CancelBtn);
  for (gui::TEdit* e : {edtd, edtcx1, edtcx2, edtcy1, edtcy2}) {
    setHelpContext(e, 140);
    gui::onExit(e, CancelBtn, [this, e] { edtdExit(e); });
  }
  edgeTabOrder(edtd, {BitBtn1, CancelBtn});
  FormCreate();
  frmRandabstand_aufloesung = appliedZoom();
}

TfrmRandabstand::~TfrmRandabstand() {
  if (frmRandabstand == this) frmRandabstand = nullptr;
}

void TfrmRandabstand::createSteps() {
  WerteImport();
  LabelSetzen();
}

void TfrmRandabstand::LabelSetzen() {
  gui::showRows({{lbld, edtd, lbldmm, &TfrmQev::lblD, true}});
  showEdgeRows();
  setWindowTitle(QT(194));
  Label3->setText(QT(195));
  Label4->setText(QT(196));
  setButtonCaptions();
}

// The fields show the design's values as the design window's labels show them; nothing is
// converted here, so opening the dialog changes nothing.
void TfrmRandabstand::WerteImport() {
  const DesignState& s = state();
  edtd->setValue(s.hBauteil, edgeText(s.hBauteil));
  importEdges();
}

void TfrmRandabstand::WerteUmwandeln() {
  DesignState& s = state();
  s.hBauteil = 0;
  if (!edtd->isHidden()) s.hBauteil = edtd->value();
  convertEdges();
}

// The thickness and the edges the conversion reads.
std::vector<present::TypedValue> TfrmRandabstand::typedValues() const {
  std::vector<present::TypedValue> v;
  if (!edtd->isHidden()) v.push_back(gui::typed(edtd, "h"));
  typedEdges(v);
  return v;
}

void TfrmRandabstand::edtdExit(gui::TEdit* e) { gui::exitNonNegative(e); }

bool TfrmRandabstand::checkInputs() { return uTest::Test_Randabstand(true); }

}  // namespace qev

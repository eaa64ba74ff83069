#include "gui/dialogs/frmRandabstand/ConcreteEdges.h"

#include "gui/dialogs/SketchBox.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/Numbers.h"

namespace qev {

TfrmRandabstand* frmRandabstand = nullptr;
int frmRandabstand_aufloesung = 100;

using gui::QT;

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
// The general format of the edge labels: 120 stays 120, 87.5 and 87.125 keep their decimals.
QString g5(double v) { return q(GeneralInput(v, 5)); }
}  // namespace

TfrmRandabstand::TfrmRandabstand(QWidget* parent) : DialogFrame("frmRandabstand", {true, true, 140}, parent) {
  frmRandabstand = this;
  resize(560, 336);
  Label3 = gui::label(this, "Label3", {}, 10, 10, 150);
  Label4 = gui::label(this, "Label4", {}, 10, 70, 150);
  struct Row {
    QLabel** name;
    gui::TEdit** ed;
    QLabel** unit;
    const char *n, *e, *u, *cap;
    int y;
  } rows[] = {{&lbld, &edtd, &lbldmm, "lbld", "edtd", "lbldmm", "h = ", 34},
              {&lblcx1, &edtcx1, &lblcx1mm, "lblcx1", "edtcx1", "lblcx1mm", "cx1 = ", 94},
              {&lblcx2, &edtcx2, &lblcx2mm, "lblcx2", "edtcx2", "lblcx2mm", "cx2 = ", 122},
              {&lblcy1, &edtcy1, &lblcy1mm, "lblcy1", "edtcy1", "lblcy1mm", "cy1 = ", 150},
              {&lblcy2, &edtcy2, &lblcy2mm, "lblcy2", "edtcy2", "lblcy2mm", "cy2 = ", 178}};
  for (Row& r : rows) {
    *r.name = gui::label(this, r.n, r.cap, 18, r.y + 3, 44);
    *r.ed = gui::edit(this, r.e, 64, r.y, 64, gui::lengthCap());
    *r.unit = gui::label(this, r.u, "mm", 134, r.y + 3, 30);
  }
  pbRandabstand = gui::sketchBox(this, "pbRandabstand", 176, 10, 374, 280);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(370, 300, 85, 25);
  CancelBtn = new QPushButton(this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setGeometry(465, 300, 85, 25);
  bindButtons(BitBtn1, CancelBtn);
  for (gui::TEdit* e : {edtd, edtcx1, edtcx2, edtcy1, edtcy2}) {
    setHelpContext(e, 140);
    gui::onExit(e, CancelBtn, [this, e] { edtdExit(e); });
  }
  setTabOrder(edtd, edtcx1);
  setTabOrder(edtcx1, edtcx2);
  setTabOrder(edtcx2, edtcy1);
  setTabOrder(edtcy1, edtcy2);
  setTabOrder(edtcy2, BitBtn1);
  setTabOrder(BitBtn1, CancelBtn);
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
  const DesignState& s = state();
  struct Vis {
    QLabel *n, *u;
    gui::TEdit* e;
    QLabel* design;
    bool fallback;
  } v[] = {{lbld, lbldmm, edtd, frmQev ? frmQev->lblD : nullptr, true},
           {lblcx1, lblcx1mm, edtcx1, frmQev ? frmQev->lblCx1 : nullptr, s.RandLinks},
           {lblcx2, lblcx2mm, edtcx2, frmQev ? frmQev->lblCx2 : nullptr, s.RandRechts},
           {lblcy1, lblcy1mm, edtcy1, frmQev ? frmQev->lblCy1 : nullptr, s.RandOben},
           {lblcy2, lblcy2mm, edtcy2, frmQev ? frmQev->lblCy2 : nullptr, s.RandUnten}};
  for (const Vis& x : v) {
    const bool on = gui::designLabelShown(x.design, x.fallback);
    x.n->setVisible(on);
    x.e->setVisible(on);
    x.u->setVisible(on);
  }
  setWindowTitle(QT(194));
  Label3->setText(QT(195));
  Label4->setText(QT(196));
  setButtonCaptions();
}

// The fields show the design's values as the design window's labels show them; nothing is
// converted here, so opening the dialog changes nothing.
void TfrmRandabstand::WerteImport() {
  const DesignState& s = state();
  edtd->setValue(s.hBauteil, g5(s.hBauteil));
  edtcx1->setValue(s.cx1, g5(s.cx1));
  edtcx2->setValue(s.cx2, g5(s.cx2));
  edtcy1->setValue(s.cy1, g5(s.cy1));
  edtcy2->setValue(s.cy2, g5(s.cy2));
}

void TfrmRandabstand::WerteUmwandeln() {
  DesignState& s = state();
  s.hBauteil = s.cx1 = s.cx2 = s.cy1 = s.cy2 = 0;
  if (!edtd->isHidden()) s.hBauteil = edtd->value();
  if (!edtcx1->isHidden()) s.cx1 = edtcx1->value();
  if (!edtcx2->isHidden()) s.cx2 = edtcx2->value();
  if (!edtcy1->isHidden()) s.cy1 = edtcy1->value();
  if (!edtcy2->isHidden()) s.cy2 = edtcy2->value();
}

// The thickness and the edges the conversion reads.
std::vector<present::TypedValue> TfrmRandabstand::typedValues() const {
  std::vector<present::TypedValue> v;
  const std::pair<gui::TEdit*, const char*> fields[] = {
      {edtd, "h"}, {edtcx1, "cx1"}, {edtcx2, "cx2"}, {edtcy1, "cy1"}, {edtcy2, "cy2"}};
  for (const auto& [e, symbol] : fields)
    if (!e->isHidden()) v.push_back(gui::typed(e, symbol));
  return v;
}

void TfrmRandabstand::edtdExit(gui::TEdit* e) { gui::exitNonNegative(e); }

bool TfrmRandabstand::checkInputs() { return uTest::Test_Randabstand(true); }

void TfrmRandabstand::WerteExport() {
  if (!frmQev) return;
  const DesignState& s = state();
  frmQev->lblD->setText(g5(s.hBauteil));
  frmQev->lblCx1->setText(g5(s.cx1));
  frmQev->lblCx2->setText(g5(s.cx2));
  frmQev->lblCy1->setText(g5(s.cy1));
  frmQev->lblCy2->setText(g5(s.cy2));
}

void TfrmRandabstand::writeBack() {
  WerteExport();
  gui::edgesInStep();
}

void TfrmRandabstand::refreshAfterOk() {
  if (!frmQev) return;
  frmQev->RefreshAnsicht();
  frmQev->pbGeometrie->update();
}

void TfrmRandabstand::restoreCopies() { alt_.restore(); }

}  // namespace qev

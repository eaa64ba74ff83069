#include "gui/dialogs/frmRandMW/MasonryEdges.h"

#include <QEvent>
#include <QPainter>

#include "gui/dialogs/SketchBox.h"
#include "gui/shell/TextBridge.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev {

TfrmRandMW* frmRandMW = nullptr;
int frmRandMW_aufloesung = 100;

using gui::QT;

namespace {
using gui::q;

// A unit of the wall with its head joint (dashed, right) and the anchors of the group type.
QPixmap jointPicture(int kind) {
  QPixmap p(170, 170);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(120, 60, 40), 2));
  g.setBrush(QColor(230, 170, 140));
  g.drawRect(10, 45, 130, 80);
  g.setPen(QPen(Qt::black, 1, Qt::DashLine));
  g.drawLine(150, 20, 150, 150);
  std::vector<QPointF> a;
  switch (kind) {
    case 0:
      a = {{110, 85}};
      break;
    case 1:
      a = {{60, 85}, {110, 85}};
      break;
    case 2:
      a = {{110, 65}, {110, 105}};
      break;
    default:
      a = {{60, 65}, {110, 65}, {60, 105}, {110, 105}};
      break;
  }
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(Qt::darkGray);
  for (const QPointF& c : a) g.drawEllipse(c, 5, 5);
  // The distance to the joint of the anchor nearest to it.
  g.setPen(QPen(Qt::blue, 1));
  g.drawLine(QPointF(115, 145), QPointF(150, 145));
  g.drawText(QRectF(100, 148, 60, 16), Qt::AlignCenter, "cF,min");
  return p;
}
}  // namespace

TfrmRandMW::TfrmRandMW(QWidget* parent) : TEdgeDialog("frmRandMW", {false, true, 140}, parent) {
  frmRandMW = this;
  resize(600, 372);
  lbl_verband = gui::label(this, "lbl_verband", {}, 10, 10, 210);
  lbl_LBH = gui::label(this, "lbl_LBH", {}, 10, 30, 210);
  lbl_Steinformat = gui::label(this, "lbl_Steinformat", {}, 10, 48, 210);
  lbl_Wanddicke = gui::label(this, "lbl_Wanddicke", {}, 10, 70, 210);
  Label4 = gui::label(this, "Label4", {}, 10, 100, 150);
  buildEdgeRows(122);
  pn_Stofu = new QFrame(this);
  pn_Stofu->setObjectName("pn_Stofu");
  pn_Stofu->setGeometry(10, 240, 210, 52);
  lb_RandStofu = gui::label(pn_Stofu, "lb_RandStofu", {}, 0, 0, 180);
  gui::label(pn_Stofu, "lb_cF", "c", 8, 25, 8);
  gui::label(pn_Stofu, "lb_cFInd", "F,min", 16, 30, 30, 14);
  gui::label(pn_Stofu, "lb_cFge", QString::fromUtf8("\xE2\x89\xA5"), 46, 25, 10);
  edt_randStofu = gui::edit(pn_Stofu, "edt_randStofu", 64, 22, 64, gui::lengthCap());
  gui::label(pn_Stofu, "lb_cFmm", "mm", 134, 25, 30);
  btn_Fuge = new QToolButton(pn_Stofu);
  btn_Fuge->setObjectName("btn_Fuge");
  btn_Fuge->setText("?");
  btn_Fuge->setGeometry(170, 22, 22, 22);
  btn_Fuge->installEventFilter(this);
  setHelpContext(pn_Stofu, 510);
  setHelpContext(btn_Fuge, 480);
  pnImgFuge = new QFrame(this);
  pnImgFuge->setObjectName("pnImgFuge");
  pnImgFuge->setFrameShape(QFrame::Box);
  pnImgFuge->setGeometry(226, 100, 174, 174);
  imgFuge = new QLabel(pnImgFuge);
  imgFuge->setObjectName("imgFuge");
  imgFuge->setGeometry(2, 2, 170, 170);
  pnImgFuge->hide();
  for (int k = 0; k < 4; ++k) ImageList1.push_back(jointPicture(k));
  pbRandMW = gui::sketchBox(this, "pbRandMW", 226, 10, 364, 316);
  pnImgFuge->raise();
  btOK = gui::pushButton(this, "btOK", 410, 336);
  btCancel = gui::pushButton(this, "btCancel", 505, 336);
  bindButtons(btOK, btCancel);
  for (gui::TEdit* e : {edtcx1, edtcx2, edtcy1, edtcy2}) gui::onExit(e, btCancel, [this, e] { edtcx1Exit(e); });
  gui::onExit(edt_randStofu, btCancel, [this] { edt_randStofuExit(); });
  edgeTabOrder(nullptr, {edt_randStofu, btOK, btCancel});
  FormCreate();
  frmRandMW_aufloesung = appliedZoom();
}

TfrmRandMW::~TfrmRandMW() {
  if (frmRandMW == this) frmRandMW = nullptr;
}

void TfrmRandMW::createSteps() {
  LabelSetzen();
  WerteImport();
}

void TfrmRandMW::LabelSetzen() {
  const DesignState& s = state();
  showEdgeRows();
  pn_Stofu->setVisible(frmQev ? !frmQev->pn_cfmin->isHidden() : s.selStoFuvermoer == 1);
  setWindowTitle(QT(194));
  Label4->setText(QT(196));
  setButtonCaptions();
  lbl_LBH->setText(QT(803) + " / " + QT(804) + " / " + QT(805) + ":");
  lbl_verband->setText(QT(s.selVerband == 1 ? 838 : 837));
  lb_RandStofu->setText(QT(873));
  std::string hint;
  for (int n : {872, 903})
    if (!gui::Topt(n).empty()) hint += (hint.empty() ? "" : "\n") + gui::Topt(n);
  lb_RandStofu->setToolTip(q(hint));
  edt_randStofu->setToolTip(q(hint));
}

void TfrmRandMW::WerteImport() {
  const DesignState& s = state();
  lbl_Steinformat->setText(
      q(IntToStr(s.userStLaenge) + "mm / " + IntToStr(s.userStBreite) + "mm / " + IntToStr(s.userStHoehe) + "mm"));
  lbl_Wanddicke->setText(QT(836) + " h = " + edgeText(s.hBauteil) + "mm");
  edt_randStofu->setValue(s.cFuge, q(FormatInput("0.#", s.cFuge)));
  importEdges();
}

void TfrmRandMW::WerteUmwandeln() {
  DesignState& s = state();
  convertEdges();
  s.cFuge = 0;
  if (!pn_Stofu->isHidden()) s.cFuge = edt_randStofu->value();
}

void TfrmRandMW::showSteps() {
  const DesignState& s = state();
  pn_Stofu->hide();
  if (s.selStoFuvermoer != 1) return;
  pn_Stofu->show();
  imgFuge->clear();
  const int pic = s.Gruppe == 1 ? 0 : s.Gruppe == 20 ? 1 : s.Gruppe == 2 ? 2 : s.Gruppe == 4 ? 3 : -1;
  if (pic >= 0) imgFuge->setPixmap(ImageList1[static_cast<std::size_t>(pic)]);
}

bool TfrmRandMW::eventFilter(QObject* o, QEvent* e) {
  if (o == btn_Fuge && e->type() == QEvent::Enter) pnImgFuge->show();
  if (o == btn_Fuge && e->type() == QEvent::Leave) pnImgFuge->hide();
  return DialogFrame::eventFilter(o, e);
}

// The edges and the head-joint distance the conversion reads.
std::vector<present::TypedValue> TfrmRandMW::typedValues() const {
  std::vector<present::TypedValue> v;
  typedEdges(v);
  if (!pn_Stofu->isHidden()) v.push_back(gui::typed(edt_randStofu, "cF,min"));
  return v;
}

// An accepted edge takes effect at once, so the sketch follows the typing; a value beyond what
// the program calculates waits for OK, which refuses it.
void TfrmRandMW::edtcx1Exit(gui::TEdit* e) {
  if (!gui::exitNonNegative(e)) return;
  if (!present::withinBounds(typedValues())) return;
  WerteUmwandeln();
  pbRandMW->update();
}

void TfrmRandMW::edt_randStofuExit() { gui::exitNonNegative(edt_randStofu); }

bool TfrmRandMW::checkInputs() {
  if (!uTest::checkRandabstandMW(1, 1, false)) return false;
  if (state().selStoFuvermoer == 1 && !uTest::checkRandFugeMW(1, 1, false)) return false;
  return true;
}

void TfrmRandMW::WerteExport() {
  TEdgeDialog::WerteExport();
  if (!frmQev) return;
  const DesignState& s = state();
  frmQev->pn_cfmin->hide();
  if (s.selStoFuvermoer == 1) {
    frmQev->pn_cfmin->show();
    frmQev->lb_cfmin->setText(q(FormatInput("0.#", s.cFuge)));
  }
}

}  // namespace qev

// The plate dialog's controls, captions and visibility.
#include <QPainter>

#include "gui/dialogs/SketchBox.h"
#include "gui/dialogs/frmAbmessung/PlateDialog.h"
#include "state/DesignState.h"

namespace qev {

TfrmAbmessung* frmAbmessung = nullptr;
int frmAbmessung_aufloesung = 100;
double alt_user_df = 0;
bool alt_std_dfl = false, alt_boolRingspalt = false, alt_loch_sym = false;

using gui::QT;

namespace {
QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* p = new QFrame(parent);
  p->setObjectName(name);
  p->setGeometry(x, y, w, h);
  return p;
}
template <class B>
B* button(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 17) {
  auto* b = new B(text, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, h);
  return b;
}
QLabel* underlined(QWidget* parent, const char* name, int x, int y, int w) {
  QLabel* l = gui::label(parent, name, {}, x, y, w);
  QFont f = l->font();
  f.setUnderline(true);
  l->setFont(f);
  return l;
}

// The round clearance hole of diameter df around the anchor of diameter d, and the slotted
// hole of length dfL.
QPixmap holePicture() {
  QPixmap p(146, 96);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(QColor(220, 220, 220));
  g.drawEllipse(QPointF(36, 40), 22, 22);
  g.drawRoundedRect(QRectF(76, 18, 60, 44), 22, 22);
  g.setBrush(Qt::darkGray);
  g.drawEllipse(QPointF(36, 40), 12, 12);
  g.drawEllipse(QPointF(98, 40), 12, 12);
  g.setPen(QPen(Qt::blue, 1));
  g.drawLine(14, 72, 58, 72);
  g.drawLine(76, 72, 136, 72);
  g.drawText(QRectF(14, 74, 44, 16), Qt::AlignCenter, "df");
  g.drawText(QRectF(76, 74, 60, 16), Qt::AlignCenter, "dfL");
  g.setPen(Qt::white);
  g.drawText(QRectF(24, 32, 24, 16), Qt::AlignCenter, "d");
  g.drawText(QRectF(86, 32, 24, 16), Qt::AlignCenter, "d");
  return p;
}
}  // namespace

TfrmAbmessung::TfrmAbmessung(QWidget* parent) : DialogFrame("frmAbmessung", {true, true, 410}, parent) {
  frmAbmessung = this;
  build();
  connectHandlers();
  FormCreate();
  frmAbmessung_aufloesung = appliedZoom();
}

TfrmAbmessung::~TfrmAbmessung() {
  if (frmAbmessung == this) frmAbmessung = nullptr;
}

void TfrmAbmessung::build() {
  resize(644, 497);
  Panel4 = panel(this, "Panel4", 0, 0, 644, 21);
  Panel1 = panel(this, "Panel1", 0, 21, 221, 455);
  Panel2 = panel(this, "Panel2", 221, 21, 403, 455);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setAutoFillBackground(true);
  Panel2->setStyleSheet("QFrame#Panel2 { background: white; }");
  Panel3 = panel(this, "Panel3", 624, 21, 20, 455);
  StatusBar1 = panel(this, "StatusBar1", 0, 476, 644, 21);
  StatusBar1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  QWidget* L = Panel1;
  Label3 = underlined(L, "Label3", 8, 6, 205);
  gui::lengthRows(L, {16, 40, 60, 60, 126},
                  {{&lblX, &edtx, &lblXmm, "lblX", "edtx", "lblXmm", "x =", 24},
                   {&lbly, &edty, &lblymm, "lbly", "edty", "lblymm", "y =", 48},
                   {&lblsx1, &edtsx1, &lblsx1mm, "lblsx1", "edtsx1", "lblsx1mm", "sx1 =", 94},
                   {&lblsx2, &edtsx2, &lblsx2mm, "lblsx2", "edtsx2", "lblsx2mm", "sx2 =", 118},
                   {&lblsy1, &edtsy1, &lblsy1mm, "lblsy1", "edtsy1", "lblsy1mm", "sy1 =", 142},
                   {&lblsy2, &edtsy2, &lblsy2mm, "lblsy2", "edtsy2", "lblsy2mm", "sy2 =", 166},
                   {&lbllx1, &edtlx1, &lbllx1mm, "lbllx1", "edtlx1", "lbllx1mm", "lx1 =", 214},
                   {&lbllx2, &edtlx2, &lbllx2mm, "lbllx2", "edtlx2", "lbllx2mm", "lx2 =", 238},
                   {&lblly1, &edtly1, &lblly1mm, "lblly1", "edtly1", "lblly1mm", "ly1 =", 262},
                   {&lblly2, &edtly2, &lblly2mm, "lblly2", "edtly2", "lblly2mm", "ly2 =", 286}});
  Label4 = underlined(L, "Label4", 8, 76, 205);
  ckb_Loch_sym = button<QCheckBox>(L, "ckb_Loch_sym", {}, 8, 192, 205);
  for (gui::TEdit* e : {edtlx2, edtly2}) {
    e->setEnabled(false);
    e->setStyleSheet("QLineEdit:disabled { background: palette(window); color: palette(text); }");
    e->setFont(font());  // a style sheet of its own cuts it off the dialog's font and its zoom
  }

  Panel7 = panel(L, "Panel7", 4, 312, 213, 56);
  Label1 = gui::label(Panel7, "Label1", {}, 4, 2, 180);
  rb_df1 = button<QRadioButton>(Panel7, "rb_df1", {}, 4, 18, 170);
  rb_df2 = button<QRadioButton>(Panel7, "rb_df2", "df =", 4, 37, 52);
  edtdf = gui::edit(Panel7, "edtdf", 58, 34, 44, gui::lengthCap(), "7");
  edtdf->setFocusPolicy(Qt::ClickFocus);
  Label2 = gui::label(Panel7, "Label2", "mm", 106, 37, 24);
  btn_dfl = new QToolButton(Panel7);
  btn_dfl->setObjectName("btn_dfl");
  btn_dfl->setText("?");
  btn_dfl->setGeometry(186, 18, 22, 22);
  btn_dfl->installEventFilter(this);
  rb_df1->setChecked(true);

  Panel8 = panel(L, "Panel8", 4, 370, 213, 32);
  ckb_ringspalt = button<QCheckBox>(Panel8, "ckb_ringspalt", {}, 4, 0, 205, 32);

  Panel5 = panel(L, "Panel5", 4, 404, 213, 40);
  Label5 = gui::label(Panel5, "Label5", {}, 4, 0, 180);
  rb_dfl = button<QRadioButton>(Panel5, "rb_dfl", "dfL = 2.5 d", 4, 19, 86);
  rb_user_dfl = button<QRadioButton>(Panel5, "rb_user_dfl", "dfL =", 94, 19, 50);
  edtdfl = gui::edit(Panel5, "edtdfl", 146, 16, 38, gui::lengthCap(), "15");
  edtdfl->setFocusPolicy(Qt::ClickFocus);
  Label6 = gui::label(Panel5, "Label6", "mm", 188, 19, 24);
  rb_dfl->setChecked(true);

  pbAbmessung = gui::sketchBox(Panel2, "pbAbmessung", 4, 4, 395, 410);
  BitBtn1 = gui::pushButton(Panel2, "BitBtn1", 214, 422);
  CancelBtn = gui::pushButton(Panel2, "CancelBtn", 306, 422);
  // Panel2's style sheet cuts its buttons off the dialog's font: they take it themselves.
  for (QPushButton* b : {BitBtn1, CancelBtn}) b->setFont(font());
  bindButtons(BitBtn1, CancelBtn);

  Panel6 = panel(this, "Panel6", 225, 310, 150, 100);
  Panel6->setFrameStyle(QFrame::Box);
  Image1 = new QLabel(Panel6);
  Image1->setObjectName("Image1");
  Image1->setGeometry(2, 2, 146, 96);
  Image1->setPixmap(holePicture());
  Panel6->hide();

  setHelpContext(this, 410);
  setHelpContext(btn_dfl, 480);
  gui::tabOrder({edtx, edty, edtsx1, edtsx2, edtsy1, edtsy2, ckb_Loch_sym, edtlx1, edtly1, rb_df1, rb_df2, edtdf,
                 ckb_ringspalt, rb_dfl, rb_user_dfl, edtdfl, BitBtn1, CancelBtn});
}

std::vector<QWidget*> TfrmAbmessung::edgeBlock() const {
  return {lbllx1, edtlx1, lbllx1mm, lbllx2, edtlx2, lbllx2mm, lblly1, edtly1, lblly1mm, lblly2, edtly2, lblly2mm};
}

bool TfrmAbmessung::roundPlate() const {
  const DesignState& s = state();
  return s.dbdub[s.dub_pic].plattenform == 1168;
}

void TfrmAbmessung::createSteps() {
  LabelSetzen();
  Import();
}

void TfrmAbmessung::LabelSetzen() {
  const DesignState& s = state();
  const recdub& a = s.dbdub[s.dub_pic];
  lblX->setText(a.plattenform == 1168 ? "d =" : "x =");
  Panel5->setVisible(a.reclangloch);
  ckb_ringspalt->setVisible(true);
  ckb_ringspalt->setEnabled(!a.reclangloch);
  Panel7->setVisible(!s.dastro);
  gui::showRows({{lblX, edtx, lblXmm, &TfrmQev::lblX, true},
                 {lbly, edty, lblymm, &TfrmQev::lblY, a.plattenform != 1168},
                 {lblsx1, edtsx1, lblsx1mm, &TfrmQev::lblSx1, s.sx1 > 0},
                 {lblsx2, edtsx2, lblsx2mm, &TfrmQev::lblSx2, s.sx2 > 0},
                 {lblsy1, edtsy1, lblsy1mm, &TfrmQev::lblsy1, s.sy1 > 0},
                 {lblsy2, edtsy2, lblsy2mm, &TfrmQev::lblsy2, s.sy2 > 0}});
  setWindowTitle(QT(124));
  Label3->setText(QT(125));
  Label4->setText(QT(126) + ":");
  ckb_Loch_sym->setText(QT(97));
  setButtonCaptions();
  Label1->setText(QT(298) + QT(299) + ":");
  rb_df1->setText(QT(652));
  Label5->setText(QT(663) + ":");
  ckb_ringspalt->setText(QT(791));
  const std::string more = gui::Topt(1067);
  ckb_ringspalt->setToolTip(QString::fromStdString(gui::T(1066) + (more.empty() ? "" : " " + more)));
}

}  // namespace qev

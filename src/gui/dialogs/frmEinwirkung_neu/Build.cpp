// The controls of the actions dialog, placed at their 100 % positions.
#include <QPainter>
#include <QPainterPath>
#include <QTabBar>

#include "gui/dialogs/frmEinwirkung_neu/ActionsDialog.h"
#include "gui/shell/Controls.h"

namespace qev {

namespace {

using gui::make;

// Base of the label helpers below, which add font or alignment to it. The name has to stay stable:
// buildControls and LabelSetzen find the controls again with findChild under exactly this string.
QLabel* label(QWidget* parent, const QString& name, int x, int y, int w, int h, const QString& text = {}) {
  auto* l = make<QLabel>(parent, name, x, y, w, h);
  l->setText(text);
  return l;
}

QLabel* small(QWidget* parent, const QString& name, int x, int y, int w, int h, const QString& text = {}) {
  QLabel* l = label(parent, name, x, y, w, h, text);
  QFont f = l->font();
  f.setPixelSize(9);
  l->setFont(f);
  return l;
}

QLabel* symbol(QWidget* parent, const QString& name, int x, int y, const QString& text) {
  QLabel* l = label(parent, name, x, y, 12, 18, text);
  QFont f = l->font();
  f.setPixelSize(13);
  l->setFont(f);
  return l;
}

// maxLength must hold the longest text the program itself writes, not just what is typed:
// QLineEdit cuts text given to setText at this limit as well, and fields would then read back a
// shortened value.
QLineEdit* edit(QWidget* parent, const QString& name, int x, int y, int w, int maxLength) {
  auto* e = make<QLineEdit>(parent, name, x, y, w, 21);
  e->setMaxLength(maxLength);
  return e;
}

QLabel* wrapped(QWidget* parent, const QString& name, int x, int y, int w, int h) {
  QLabel* l = label(parent, name, x, y, w, h);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QLabel* heading(QWidget* parent, const QString& name, int x, int y, int w) {
  QLabel* l = wrapped(parent, name, x, y, w, 30);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// The pictures of the kinds of action (image list): 0 fire, 1 fatigue, 2 nuclear guideline,
// 3 seismic, 4 static.
QIcon kindIcon(int i) {
  // Paints on a grid of 24 by 24 pixels; the tabs show the result at 20 and the kind buttons at
  // 22. A new QPixmap holds undefined content, so it is cleared before drawing.
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (i) {
    case 0: {
      QPainterPath flame;
      flame.moveTo(12, 2);
      flame.cubicTo(20, 10, 20, 14, 18, 18);
      flame.cubicTo(16, 23, 8, 23, 6, 18);
      flame.cubicTo(4, 13, 8, 10, 12, 2);
      p.fillPath(flame, QColor(230, 80, 20));
      p.setBrush(QColor(255, 200, 40));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(12, 17), 3.5, 4.5);
      break;
    }
    case 1: {
      p.setPen(QPen(QColor(20, 90, 200), 2));
      QPainterPath wave;
      wave.moveTo(2, 12);
      // A sine with a period of 10 pixels about y = 12, so x = 2 to 22 covers two full waves. The
      // minus sign makes the first half wave rise, since y grows downwards.
      for (int x = 2; x <= 22; ++x) wave.lineTo(x, 12 - 7 * std::sin((x - 2) * 3.14159 / 5));
      p.drawPath(wave);
      break;
    }
    case 2: {
      p.setBrush(QColor(250, 210, 0));
      p.setPen(QPen(Qt::black, 1));
      p.drawEllipse(QPointF(12, 12), 10, 10);
      p.setBrush(Qt::black);
      // drawPie counts in sixteenths of a degree, anticlockwise from three o'clock. The blades
      // start at 60, 180 and 300 degrees and span 60 each, so they are centred at 90, 210 and 330.
      // The small disc has to follow, as it covers the point where they meet.
      for (int k = 0; k < 3; ++k) p.drawPie(QRectF(4, 4, 16, 16), (90 + 120 * k - 30) * 16, 60 * 16);
      p.setBrush(QColor(250, 210, 0));
      p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
      break;
    }
    case 3: {
      p.setPen(QPen(QColor(120, 60, 20), 2));
      const QPointF z[] = {{1, 12}, {5, 12}, {7, 4}, {10, 20}, {13, 6}, {16, 17}, {18, 12}, {23, 12}};
      p.drawPolyline(z, 8);
      break;
    }
    default: {
      p.setPen(QPen(QColor(40, 40, 40), 2));
      p.drawLine(12, 2, 12, 18);
      p.setBrush(QColor(40, 40, 40));
      const QPointF head[] = {{7, 14}, {17, 14}, {12, 21}};
      p.drawPolygon(head, 3);
      p.drawLine(3, 22, 21, 22);
      break;
    }
  }
  return QIcon(pm);
}

// Our own picture of the fatigue load cases: three courses of a load between its lower and
// upper limit.
QPixmap fatiguePicture() {
  // Draws three diagrams one below the other in steps of 160 pixels. buildControls lays the labels
  // max, min and F over the picture with the same step, so a new size or spacing has to be carried
  // over there.
  QPixmap pm(300, 500);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 3; ++k) {
    const double top = 20 + k * 160, mid = top + 70;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(30, static_cast<int>(top), 30, static_cast<int>(top + 140));
    p.drawLine(30, static_cast<int>(mid + (k == 2 ? 0 : 50)), 290, static_cast<int>(mid + (k == 2 ? 0 : 50)));
    // The first wave runs from y = 60 to 100, above its axis at 140, and the second from 210 to
    // 290, above 300. The third has its axis on mid and swings to both sides of it, from 370 to
    // 450 around 410.
    const double amp = k == 0 ? 20 : 40, centre = k == 0 ? mid - 10 : k == 1 ? mid : mid;
    p.setPen(QPen(QColor(20, 90, 200), 2));
    QPainterPath wave;
    for (int x = 30; x <= 290; ++x) {
      const double y = centre - amp * std::sin((x - 30) * 3.14159 / 30);
      if (x == 30)
        wave.moveTo(x, y);
      else
        wave.lineTo(x, y);
    }
    p.drawPath(wave);
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(30, static_cast<int>(centre - amp), 290, static_cast<int>(centre - amp));
    p.drawLine(30, static_cast<int>(centre + amp), 290, static_cast<int>(centre + amp));
  }
  return pm;
}

// Room for every value of the range: loads and moments their sign, digits and the three
// decimals the limiter lets through; the eccentricity (±10 000 mm), the displacement limits
// (up to 10 000 mm) and a sustained share (0,5 to 1) with the decimals the program keeps.
constexpr int kMaxLoad = UEINWIRKUNG_neu::kLoadLength;
int eccentricityCap() { return present::fieldCap(-uTest::kMaxLength, uTest::kMaxLength); }
int displacementCap() { return present::fieldCap(0, uTest::kMaxLength); }
int alphaCap() { return present::fieldCap(0.5, 1.0); }

}  // namespace

// Creates the controls and fills the member pointers. It runs before connectHandlers, so setting a
// check mark or adding list entries here starts no handler. Texts left empty are for LabelSetzen,
// which finds each control by its object name; a renamed control would silently lose its caption.
void TfrmEinwirkung_neu::buildControls() {
  resize(846, 584);
  const Arr<const char*, 1, 6> units = {"kN", "kN", "kN", "kNm", "kNm", "kNm"};
  (void)units;

  pnLeft = make<QFrame>(this, "pnLeft", 0, 0, 377, 584);
  setHelpContext(pnLeft, 290);
  pc1 = make<QTabWidget>(pnLeft, "pc1", 2, 2, 373, 472);
  // Pages are created without a parent; addTab hands them to the tab widget, which owns and
  // deletes them from then on.
  tb_design = new QWidget;
  tb_design->setObjectName("tb_design");
  pc1->addTab(tb_design, " ");
  pc_design = make<QTabWidget>(tb_design, "pc_design", 2, 2, 363, 440);
  pc_design->setDocumentMode(true);
  pc_design->setIconSize(QSize(20, 20));
  // Stores the new page in the member passed by reference and appends its tab. The blank text
  // remains, because LabelSetzen writes a tab text for tb_design alone. The order of the calls is
  // the order of the tabs, while showPage and pageShown look the index up by widget and do not
  // depend on it.
  auto page = [&](QWidget*& w, const char* name, int icon) {
    w = new QWidget;
    w->setObjectName(name);
    pc_design->addTab(w, kindIcon(icon), " ");
  };
  page(tb_loads, "tb_loads", 4);
  page(tb_seismic, "tb_seismic", 3);
  page(tb_fire, "tb_fire", 0);
  page(tb_dyna1, "tb_dyna1", 4);
  page(tb_dyna2, "tb_dyna2", 1);
  page(tb_kkw2, "tb_kkw2", 2);
  setHelpContext(tb_loads, 151);
  setHelpContext(tb_fire, 152);
  setHelpContext(tb_dyna2, 153);

  // Static page.
  buildLoadPage(tb_loads, "lb_loads", "Label73", edtSd1,
                {"edtNsd1", "edtVxSd1", "edtVySd1", "edtMxSd1", "edtMySd1", "edtMzSd1"},
                {"lblnsd1", "lblvxsd1", "lblvysd1", "lblMxsd1", "lblMysd1", "lblMzsd1"}, 56);
  // buildLoadPage derives this name from the heading's. The label has to be fetched before it is
  // renamed, since findChild no longer knows the old name afterwards. The other load pages follow
  // the same pattern.
  Label26 = tb_loads->findChild<QLabel*>("lb_loads_forces");
  Label26->setObjectName("Label26");
  Label27 = tb_loads->findChild<QLabel*>("lb_loads_moments");
  Label27->setObjectName("Label27");
  lb_loads = tb_loads->findChild<QLabel*>("lb_loads");
  Label73 = tb_loads->findChild<QLabel*>("Label73");
  gbDauerhafteLast = make<QGroupBox>(tb_loads, "gbDauerhafteLast", 8, 170, 345, 100);
  buildDauerlast(gbDauerhafteLast, rb_DL_06, rb_DL_10, rb_DL_user, edAlpha_sus, dauerLabels, "", "sus");

  // Seismic page.
  buildLoadPage(tb_seismic, "lb_seis", "Label62", edtSdeq1,
                {"edtNSdeq1", "edtVxSdeq1", "edtVySdeq1", "edtMxSdeq1", "edtMySdeq1", "edtMzSdeq1"},
                {"lblNzsd32", "lblVxsd32", "lblVysd32", "lblMxsd32", "lblMysd32", "lblMzsd32"}, 74);
  lb_seis = tb_seismic->findChild<QLabel*>("lb_seis");
  Label62 = tb_seismic->findChild<QLabel*>("Label62");
  Label62->setGeometry(8, 28, 345, 16);
  Label63 = wrapped(tb_seismic, "Label63", 8, 44, 345, 28);
  Label87 = tb_seismic->findChild<QLabel*>("lb_seis_forces");
  Label87->setObjectName("Label87");
  Label96 = tb_seismic->findChild<QLabel*>("lb_seis_moments");
  Label96->setObjectName("Label96");
  buildSeismicPanels();

  // Fire page.
  buildLoadPage(tb_fire, "lb_fire", "TntLabel13", edtSdfi1,
                {"edtNSdfi1", "edtVxSdfi1", "edtVySdfi1", "edtMxSdfi1", "edtMySdfi1", "edtMzSdfi1"},
                {"lblNzSdfi2", "lblVxSdfi2", "lblVySdfi2", "lblMxSdfi2", "lblMySdfi2", "lblMzSdfi2"}, 64);
  lb_fire = tb_fire->findChild<QLabel*>("lb_fire");
  TntLabel13 = tb_fire->findChild<QLabel*>("TntLabel13");
  TntLabel13->setGeometry(8, 34, 140, 18);
  cmbFWS = make<QComboBox>(tb_fire, "cmbFWS", 150, 32, 90, 22);
  // The position in this list is the stored class fws, and row fws + 6 of var_Fd holds its loads:
  // R 60 is index 2 and row 8. Entries cannot be reordered or inserted without moving those rows.
  cmbFWS->addItems({"R 0", "R 30", "R 60", "R 90", "R 120"});
  setHelpContext(cmbFWS, 100);
  TntLabel16 = tb_fire->findChild<QLabel*>("lb_fire_forces");
  TntLabel16->setObjectName("TntLabel16");
  TntLabel17 = tb_fire->findChild<QLabel*>("lb_fire_moments");
  TntLabel17->setObjectName("TntLabel17");

  // Static part of fatigue.
  lb_dyna1 = heading(tb_dyna1, "lb_dyna1", 8, 6, 345);
  Label15 = wrapped(tb_dyna1, "Label15", 8, 26, 345, 28);
  Label3 = label(tb_dyna1, "Label3", 8, 58, 160, 16);
  Label4 = label(tb_dyna1, "Label4", 186, 58, 160, 16);
  // Lower limits go left and upper ones right, component beside component. A column is 160 wide
  // including its unit, so the left one ends at x = 168 and the right one can begin at 186.
  buildLimitColumn(tb_dyna1, 8, 80, edtSd11,
                   {"edtNSd11", "edtVxSd11", "edtVySd11", "edtMxSd11", "edtMySd11", "edtMzSd11"},
                   {"lblNSd11", "lblVxSd11", "lblVySd11", "lblMxSd11", "lblMySd11", "lblMzSd11"});
  buildLimitColumn(tb_dyna1, 186, 80, edtSd12,
                   {"edtNSd12", "edtVxSd12", "edtVySd12", "edtMxSd12", "edtMySd12", "edtMzSd12"},
                   {"lblNSd14", "lblVxSd14", "lblVySd14", "lblMxSd14", "lblMySd14", "lblMzSd14"});
  TntLabel48 = wrapped(tb_dyna1, "TntLabel48", 8, 250, 345, 30);

  // Cyclic part of fatigue.
  lb_dyna2 = heading(tb_dyna2, "lb_dyna2", 8, 6, 345);
  Label48 = label(tb_dyna2, "Label48", 8, 26, 345, 16);
  Label12 = label(tb_dyna2, "Label12", 8, 58, 160, 16);
  Label13 = label(tb_dyna2, "Label13", 186, 58, 160, 16);
  buildLimitColumn(tb_dyna2, 8, 80, edtSd21,
                   {"edtNsd21", "edtVxSd21", "edtVySd21", "edtMxSd21", "edtMySd21", "edtMzSd21"},
                   {"lblNsd21", "lblVxSd21", "lblVySd21", "lblMxSd21", "lblMySd21", "lblMzSd21"});
  buildLimitColumn(tb_dyna2, 186, 80, edtSd22,
                   {"edtNsd22", "edtVxSd22", "edtVySd22", "edtMxSd22", "edtMySd22", "edtMzSd22"},
                   {"lblNsd24", "lblVxSd24", "lblVySd24", "lblMxSd24", "lblMySd24", "lblMzSd24"});
  Label77 = label(tb_dyna2, "Label77", 8, 252, 80, 18);
  cmb_Zyklen = make<QComboBox>(tb_dyna2, "cmb_Zyklen", 90, 250, 140, 22);
  // Nine entries, the list index being the index in TnZyklen; WerteImport selects by nZyklen on
  // that basis.
  for (int i = 0; i <= 8; ++i) cmb_Zyklen->addItem(QString::fromStdString(TnZyklen[i]));
  setHelpContext(cmb_Zyklen, 100);
  btnwindz = make<QToolButton>(tb_dyna2, "btnwindz", 240, 248, 26, 26);
  btnwindz->setText("?");
  btnwindz->setAutoRaise(true);
  btnwindz->setToolTip("Windzonenkarte");
  setHelpContext(btnwindz, 480);

  // Nuclear guideline: the subscripts are the form's own.
  buildLoadPage(tb_kkw2, "lb_kkw2", "Label_kkw2_text", edtSdk2,
                {"edtNsdk2", "edtVxSdk2", "edtVySdk2", "edtMxSdk2", "edtMySdk2", "edtMzSdk2"},
                {"lblNsdk2i", "lblVxsdk2i", "lblVysdk2i", "lblMxsdk2i", "lblMysdk2i", "lblMzsdk2i"}, 56);
  lb_kkw2 = tb_kkw2->findChild<QLabel*>("lb_kkw2");
  Label130 = tb_kkw2->findChild<QLabel*>("lb_kkw2_forces");
  Label130->setObjectName("Label130");
  Label131 = tb_kkw2->findChild<QLabel*>("lb_kkw2_moments");
  Label131->setObjectName("Label131");
  // The first subscript serves N, the next two V and the last three M, so c = 2 reads V with xSd.
  // The names below must match those given to buildLoadPage, because the label found is written to
  // at once.
  const Arr<const char*, 1, 6> kkwSubs = {"Sd", "xSd", "ySd", "xSd", "ySd", "zSd"};
  for (int c = 1; c <= 6; ++c) {
    const char* names[] = {"lblNsdk2i", "lblVxsdk2i", "lblVysdk2i", "lblMxsdk2i", "lblMysdk2i", "lblMzsdk2i"};
    tb_kkw2->findChild<QLabel*>(names[c - 1])->setText(kkwSubs[c]);
  }

  // Below the pages: OK, Cancel and the eccentricity.
  pnButtons = make<QFrame>(pnLeft, "pnButtons", 2, 476, 373, 36);
  BitBtn1 = make<QPushButton>(pnButtons, "BitBtn1", 196, 5, 82, 26);
  CancelBtn = make<QPushButton>(pnButtons, "CancelBtn", 284, 5, 82, 26);
  pn_exzentrik = make<QFrame>(pnLeft, "pn_exzentrik", 2, 512, 373, 70);
  pn_exzentrik->setFrameShape(QFrame::StyledPanel);
  lbExzAngriff = heading(pn_exzentrik, "lbExzAngriff", 8, 4, 300);
  lbExzRichtX1 = label(pn_exzentrik, "lbExzRichtX1", 8, 24, 170, 18);
  edt_dex = edit(pn_exzentrik, "edt_dex", 184, 22, 70, eccentricityCap());
  label(pn_exzentrik, "lbExzMmX", 260, 24, 30, 18, "mm");
  lbExzRichtY1 = label(pn_exzentrik, "lbExzRichtY1", 8, 46, 170, 18);
  edt_dey = edit(pn_exzentrik, "edt_dey", 184, 44, 70, eccentricityCap());
  label(pn_exzentrik, "lbExzMmY", 260, 46, 30, 18, "mm");

  // Right: kind-of-action buttons and the sketch.
  pnToolbar = make<QFrame>(this, "pnToolbar", 379, 2, 465, 34);
  // The buttons are checkable, so a click flips the mark before the handler runs; the click
  // handlers therefore set the state they want explicitly.
  auto speed = [&](QToolButton*& b, const char* name, int x, int icon) {
    b = make<QToolButton>(pnToolbar, name, x, 3, 28, 28);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setIcon(kindIcon(icon));
    b->setIconSize(QSize(22, 22));
  };
  speed(bt_static, "bt_static", 4, 4);
  speed(bt_seism, "bt_seism", 34, 3);
  speed(bt_fire, "bt_fire", 64, 0);
  speed(bt_dyna, "bt_dyna", 94, 1);
  speed(bt_kkw, "bt_kkw", 124, 2);
  bt_static->setChecked(true);
  bt_kkw->hide();
  pnSketch = make<QFrame>(this, "pnSketch", 381, 38, 461, 522);
  pnSketch->setFrameShape(QFrame::Panel);
  pnSketch->setFrameShadow(QFrame::Sunken);
  pbEinwirkung = make<TPaintBox>(pnSketch, "pbEinwirkung", 2, 2, 457, 518);
  StatusBar1 = make<QStatusBar>(this, "StatusBar1", 377, 564, 469, 20);
  StatusBar1->setSizeGripEnabled(false);

  // Hint panels, hidden at creation. A style sheet on a panel cuts its labels off the dialog's
  // font, so the zoom would pass them by: each label takes the font itself.
  // The design-load hint lies in the free part of the row of kind buttons, beside the page
  // area: over the pages it would hide their headings while the user types.
  pn_hintDesignload = make<QFrame>(this, "pn_hintDesignload", 540, 3, 302, 32);
  // The selector names this one panel because QLabel derives from QFrame: a plain QFrame rule
  // would draw the border round the label inside as well.
  pn_hintDesignload->setStyleSheet("QFrame#pn_hintDesignload { background: #ffffe1; border: 1px solid #808080; }");
  pn_hintDesignload->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label47 = wrapped(pn_hintDesignload, "Label47", 4, 2, 294, 28);
  Label47->setFont(font());
  pn_hintDesignload->hide();
  pnHelpDynamicLoads = make<QFrame>(this, "pnHelpDynamicLoads", 460, 44, 306, 506);
  pnHelpDynamicLoads->setStyleSheet("QFrame#pnHelpDynamicLoads { background: #ffffe1; border: 1px solid #808080; }");
  pnHelpDynamicLoads->setAttribute(Qt::WA_TransparentForMouseEvents);
  imgHelpDynamicLoads = make<QLabel>(pnHelpDynamicLoads, "imgHelpDynamicLoads", 3, 3, 300, 500);
  imgHelpDynamicLoads->setScaledContents(true);
  imgHelpDynamicLoads->setPixmap(fatiguePicture());
  // Created after imgHelpDynamicLoads, because later siblings are stacked on top; made earlier,
  // these texts would lie hidden behind the picture.
  for (int k = 0; k < 3; ++k) {
    label(pnHelpDynamicLoads, QString("lbHelpMax%1").arg(k), 6, 20 + k * 160, 30, 14, "max")->setFont(font());
    label(pnHelpDynamicLoads, QString("lbHelpMin%1").arg(k), 6, 120 + k * 160, 30, 14, "min")->setFont(font());
    label(pnHelpDynamicLoads, QString("lbHelpF%1").arg(k), 20, 4 + k * 160, 12, 14, "F")->setFont(font());
  }
  pnHelpDynamicLoads->hide();
  bindButtons(BitBtn1, CancelBtn);
}

// Lays out six loads, N, Vx and Vy on the left and Mx, My and Mz on the right. The arrays are
// one-based and must keep this order, because the index c alone decides symbol, unit and column.
// edits receives the created fields, through which WerteImport, fields and leaveCheck reach them
// later.
void TfrmEinwirkung_neu::buildLoadPage(QWidget* page, const char* headingName, const char* textName,
                                       Arr<QLineEdit*, 1, 6>& edits, const Arr<const char*, 1, 6>& names,
                                       const Arr<const char*, 1, 6>& subs, int top) {
  const QString h = headingName;
  heading(page, h, 8, 6, 345);
  label(page, textName, 8, 28, 345, 16);
  label(page, h + "_forces", 8, top, 170, 16);
  label(page, h + "_moments", 186, top, 170, 16);
  for (int c = 1; c <= 6; ++c) {
    // For c = 5 and top = 56 this gives x = 186 and y = 56 + 22 + 26 = 104, the second row on the
    // right.
    const int x = c <= 3 ? 8 : 186, y = top + 22 + ((c - 1) % 3) * 26;
    const QString n = names[c];
    QLabel* sym = symbol(page, "sym_" + n, x, y, c == 1 ? "N" : c <= 3 ? "V" : "M");
    QLabel* sub = small(page, subs[c], x + 11, y + 7, 50, 14);
    edits[c] = edit(page, n, x + 62, y, 64, kMaxLoad);
    QLabel* unit = label(page, "unit_" + n, x + 130, y, 30, 18, c <= 3 ? "kN" : "kNm");
    // Moments are collected by component across the pages, so LabelSetzen can hide a moment
    // everywhere, together with its symbol, subscript and unit.
    if (c >= 4) momentControls[c].insert(momentControls[c].end(), {edits[c], sym, sub, unit});
  }
}

// Like buildLoadPage, but with all six components in one column and without titles, which the
// caller adds. With top = 80 the sixth row lies at y = 210.
void TfrmEinwirkung_neu::buildLimitColumn(QWidget* page, int x, int top, Arr<QLineEdit*, 1, 6>& edits,
                                          const Arr<const char*, 1, 6>& names, const Arr<const char*, 1, 6>& subs) {
  for (int c = 1; c <= 6; ++c) {
    const int y = top + (c - 1) * 26;
    const QString n = names[c];
    QLabel* sym = symbol(page, "sym_" + n, x, y, c == 1 ? "N" : c <= 3 ? "V" : "M");
    QLabel* sub = small(page, subs[c], x + 11, y + 7, 50, 14);
    edits[c] = edit(page, n, x + 62, y, 64, kMaxLoad);
    QLabel* unit = label(page, "unit_" + n, x + 130, y, 30, 18, c <= 3 ? "kN" : "kNm");
    if (c >= 4) momentControls[c].insert(momentControls[c].end(), {edits[c], sym, sub, unit});
  }
}

// Builds the choice of the sustained share, once for static and once for seismic loads; suffix
// keeps the object names of the two groups apart. The widgets go back through the references and
// through labels, which enableDauerlast needs to grey them out.
void TfrmEinwirkung_neu::buildDauerlast(QGroupBox* g, QRadioButton*& r06, QRadioButton*& r10, QRadioButton*& user,
                                        QLineEdit*& e, std::vector<QLabel*>& labels, const char* suffix,
                                        const char* sub) {
  const QString s = suffix;
  auto row = [&](QRadioButton*& rb, const QString& name, int y, const QString& tail) {
    rb = make<QRadioButton>(g, name, 10, y, 20, 18);
    labels.push_back(symbol(g, "sym_" + name, 30, y, QString::fromUtf8("α")));
    labels.push_back(small(g, "sub_" + name, 40, y + 7, 40, 14, sub));
    if (!tail.isEmpty()) labels.push_back(label(g, "val_" + name, 84, y, 80, 18, tail));
  };
  row(r06, "rb_DL_06" + s, 20, QString::fromUtf8("≤ 0,5"));
  row(r10, "rb_DL_10" + s, 44, "= 1,0");
  row(user, "rb_DL_user" + s, 68, "=");
  e = edit(g, "edAlpha_sus" + s, 100, 67, 50, alphaCap());
  // Radio buttons with the same parent exclude each other, so the group starts with exactly one
  // choice. No handler is connected yet, and the stored share stays as it is.
  r06->setChecked(true);
}

// Stacks three group boxes under the seismic loads. Each box is the parent of its radio buttons
// and so forms an exclusive set of its own; the link from C1 or C2 to the displacement choice is
// made by rbC2Click.
void TfrmEinwirkung_neu::buildSeismicPanels() {
  gbSeismicLeistung = make<QGroupBox>(tb_seismic, "gbSeismicLeistung", 8, 176, 345, 40);
  rbC1 = make<QRadioButton>(gbSeismicLeistung, "rbC1", 12, 17, 60, 18);
  rbC1->setText("C1");
  rbC2 = make<QRadioButton>(gbSeismicLeistung, "rbC2", 90, 17, 60, 18);
  rbC2->setText("C2");
  rbC1->setChecked(true);
  gb_Verschiebung = make<QGroupBox>(tb_seismic, "gb_Verschiebung", 8, 218, 345, 86);
  rbVerschiebungMax = make<QRadioButton>(gb_Verschiebung, "rbVerschiebungMax", 12, 16, 320, 18);
  rbVerschiebungRed = make<QRadioButton>(gb_Verschiebung, "rbVerschiebungRed", 12, 37, 120, 18);
  rbVerschiebungMax->setChecked(true);
  // One field with symbol, subscript and unit, 158 wide in all, so the two at x = 12 and 176 do
  // not touch. It starts disabled to match rbVerschiebungMax, until rbC2Click or
  // rbVerschiebungRedClick enables it.
  auto delta = [&](QLineEdit*& e, const char* name, int x, const char* sub) {
    symbol(gb_Verschiebung, QString("sym_") + name, x, 60, QString::fromUtf8("δ"));
    small(gb_Verschiebung, QString("sub_") + name, x + 10, 67, 70, 14, sub);
    e = edit(gb_Verschiebung, name, x + 82, 58, 48, displacementCap());
    label(gb_Verschiebung, QString("unit_") + name, x + 134, 60, 24, 18, "mm");
    e->setEnabled(false);
  };
  delta(edt_deltaNseis, "edt_deltaNseis", 12, "N,seis,req");
  delta(edt_deltaVseis, "edt_deltaVseis", 176, "V,seis,req");
  gbDauerhafteLast_eq = make<QGroupBox>(tb_seismic, "gbDauerhafteLast_eq", 8, 306, 345, 96);
  buildDauerlast(gbDauerhafteLast_eq, rb_DL_06_eq, rb_DL_10_eq, rb_DL_user_eq, edAlpha_sus_eq, dauerLabels_eq, "_eq",
                 "sus,eq");
}

}  // namespace qev

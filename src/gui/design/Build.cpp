// The controls of the design window, placed at their 100 % positions.
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "gui/design/DesignWindow.h"
#include "gui/shell/Controls.h"
#include "gui/shell/Help.h"
#include "gui/shell/ToolIcons.h"
#include "gui/sketch/SketchViewer.h"
#include "state/ZoomScale.h"

namespace qev {

// The painter lives only for this call, so onPaint must not keep it. Without a callback nothing is
// drawn.
void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (onPaint) onPaint(p);
}
void TPaintBox::mousePressEvent(QMouseEvent* e) {
  if (onMouseDown) onMouseDown(e->position().toPoint());
}
// onMouseUp runs before onClick. Neither the button nor the position is tested, so onClick follows
// each release that arrives here.
void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  if (onMouseUp) onMouseUp(e->position().toPoint());
  if (onClick) onClick();
}

namespace {
using gui::make;
// Positions are pixels at 100 % relative to the parent, here and in the helpers below. The
// returned pointer may be dropped: the parent owns the label.
QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text = {},
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = make<QLabel>(parent, name, x, y, w, h);
  l->setText(text);
  l->setAlignment(align);
  return l;
}
QGroupBox* group(QWidget* parent, const char* name, int x, int y, int w, int h) {
  return make<QGroupBox>(parent, name, x, y, w, h);
}
// Checkable, so the button stays down to show a choice; without auto-raise its frame is drawn even
// when the mouse is elsewhere.
QToolButton* speed(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text = {}) {
  auto* b = make<QToolButton>(parent, name, x, y, w, h);
  b->setText(text);
  b->setCheckable(true);
  b->setAutoRaise(false);
  return b;
}
// The "..." button beside a group that opens its dialog.
QPushButton* dots(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* b = make<QPushButton>(parent, name, x, y, w, h);
  b->setText("...");
  return b;
}
// The summary of what a dialog holds: read-only, frameless on the window's colour. The base
// material's is rich text (QTextEdit), the stand-off's plain (QPlainTextEdit).
template <class Memo>
Memo* summary(QWidget* parent, const char* name, int x, int y, int w, int h) {
  // Works for both memo classes because each has setReadOnly and setFrameShape. The background is
  // taken from the palette and not from a fixed colour.
  auto* m = make<Memo>(parent, name, x, y, w, h);
  m->setReadOnly(true);
  m->setFrameShape(QFrame::NoFrame);
  m->setStyleSheet("background: palette(window);");
  return m;
}
QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* f = make<QFrame>(parent, name, x, y, w, h);
  f->setFrameShape(QFrame::NoFrame);
  return f;
}
// For the value labels: numbers of different length end at the same edge, just before their unit.
constexpr auto kRight = Qt::AlignRight | Qt::AlignVCenter;
// The system colours of the inactive caption's gradient (28) and of menu text (7), as the
// system sets them by default.
const QColor kTreeSelection(215, 228, 242);
const QColor kTreeSelectionText(0, 0, 0);
}  // namespace

// Builds the window in three columns: x 4 to 294 here, 298 to 678 in buildPlateControls, 682 to
// 1066 in the action and preview parts. It has to run before rememberDesignGeometry, which only
// finds controls that exist, and scaleTo moves only what was remembered there.
void TfrmQev::buildControls() {
  // Product tree and type.
  GroupBox3 = group(this, "GroupBox3", 4, 2, 290, 302);
  TreeView1 = make<QTreeWidget>(GroupBox3, "TreeView1", 8, 20, 274, 274);
  TreeView1->setHeaderHidden(true);
  TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TreeView1->setIndentation(14);
  // A selected node on the inactive caption's gradient colour with menu text, whether or not
  // the tree has the focus (the system's defaults of those two colours).
  QPalette tree = TreeView1->palette();
  // Both groups are needed: with Active alone the selection would change its colour as soon as the
  // window loses the focus. The Disabled group keeps its own colours.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    tree.setColor(g, QPalette::Highlight, kTreeSelection);
    tree.setColor(g, QPalette::HighlightedText, kTreeSelectionText);
  }
  TreeView1->setPalette(tree);
  GroupBox2 = group(this, "GroupBox2", 4, 306, 290, 110);
  imgBild = make<QLabel>(GroupBox2, "imgBild", 8, 20, 120, 84);
  imgBild->setAlignment(Qt::AlignCenter);
  imgBild->setStyleSheet("background: white;");
  imgBild->setMouseTracking(true);  // the hand cursor follows the mouse over the picture
  lblAnkerBezeichnung = label(GroupBox2, "lblAnkerBezeichnung", 134, 20, 150, 50);
  lblAnkerBezeichnung->setWordWrap(true);
  // Replaces the vertical centring that label() sets, so that a wrapped name starts at the top of
  // its 50 pixels.
  lblAnkerBezeichnung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Taken from the label itself, so only the weight changes and the size stays.
  QFont bold = lblAnkerBezeichnung->font();
  bold.setBold(true);
  lblAnkerBezeichnung->setFont(bold);
  lbl_Ankerinfo = make<TClickLabel>(GroupBox2, "lbl_Ankerinfo", 134, 84, 80, 16);
  lbl_Ankerinfo->setStyleSheet("color: #0000c0; text-decoration: underline;");
  lbl_Ankerinfo->setCursor(Qt::PointingHandCursor);
  gbCalcMeth = group(this, "gbCalcMeth", 4, 418, 290, 50);
  cmb_CalcMeth = make<QComboBox>(gbCalcMeth, "cmb_CalcMeth", 8, 20, 274, 24);
  cmb_CalcMeth->setEditable(false);
  gui::setHelpContext(cmb_CalcMeth, 120);
  GroupBox1 = group(this, "GroupBox1", 4, 470, 290, 142);
  mm_Untergrund = summary<QTextEdit>(GroupBox1, "mm_Untergrund", 8, 18, 238, 118);
  btnUntergrund = dots(GroupBox1, "btnUntergrund", 250, 18, 34, 34);

  buildPlateControls();

  gbEinwirkung = group(this, "gbEinwirkung", 682, 2, 384, 252);
  // The group must exist first: it is the parent of the action controls, whose positions count
  // from its corner.
  buildActionControls(gbEinwirkung);
  buildPreviewControls();

  btnBerechnung = make<QPushButton>(this, "btnBerechnung", 682, 512, 180, 44);
  QFont big = btnBerechnung->font();
  big.setBold(true);
  btnBerechnung->setFont(big);
  Panel1 = panel(this, "Panel1", 868, 510, 198, 100);
  // A style sheet without a selector also reaches the children, so Image1 gets the white
  // background too.
  Panel1->setStyleSheet("background: white;");
  Image1 = make<QLabel>(Panel1, "Image1", 8, 8, 182, 60);
  Image1->setAlignment(Qt::AlignCenter);
  // Covers the same place as Image1 (868 + 8 = 876, 510 + 8 = 518) but is a child of the window,
  // so it can be shown or hidden apart from Panel1. Made after the panel, it lies above it.
  Image2 = make<QLabel>(this, "Image2", 876, 518, 182, 60);
  Image2->setAlignment(Qt::AlignCenter);
  Image2->hide();
}

// Fills the middle column: anchor group and edge buttons on top, the dimension groups below them,
// then the sketch. The rows of dimensions come from tables that hold the address of each label
// member, so one loop both makes the labels and sets the members.
void TfrmQev::buildPlateControls() {
  gbAnkergruppe = group(this, "gbAnkergruppe", 298, 2, 120, 74);
  btn_ankerplatte = make<QToolButton>(gbAnkergruppe, "btn_ankerplatte", 8, 20, 48, 48);
  btn_ankerplatte->setIconSize(QSize(32, 32));
  TntSpeedButton1 = make<QToolButton>(gbAnkergruppe, "TntSpeedButton1", 62, 36, 32, 32);
  TntSpeedButton1->setText(QString::fromUtf8("↻"));
  btn_ankeranordnung2 = make<QToolButton>(gbAnkergruppe, "btn_ankeranordnung2", 96, 36, 18, 32);
  btn_ankeranordnung2->setText("...");
  gbRandtyp = group(this, "gbRandtyp", 422, 2, 256, 74);
  // The six edge buttons are put into no button group here, unlike the action buttons, so Qt does
  // not release one when another is pressed.
  btnRandOhne = speed(gbRandtyp, "btnRandOhne", 8, 22, 38, 38);
  btnRandOben = speed(gbRandtyp, "btnRandOben", 48, 22, 38, 38);
  btnRandRechts = speed(gbRandtyp, "btnRandRechts", 88, 22, 38, 38);
  btnRandUnten = speed(gbRandtyp, "btnRandUnten", 128, 22, 38, 38);
  btnRandLinks = speed(gbRandtyp, "btnRandLinks", 168, 22, 38, 38);
  btnRandAlle = speed(gbRandtyp, "btnRandAlle", 208, 22, 38, 38);
  // Each button shows the edge it sets, so that picture and hint agree.
  using gui::ToolIcon;
  // Pairs each button with its picture; a further edge button needs an entry here. The icons must
  // be set before rememberDesignGeometry runs, since it notes the icon size only of buttons that
  // have an icon.
  const std::pair<QToolButton*, ToolIcon> edgeIcons[] = {
      {btnRandOhne, ToolIcon::EdgeNone},    {btnRandOben, ToolIcon::EdgeTop},   {btnRandRechts, ToolIcon::EdgeRight},
      {btnRandUnten, ToolIcon::EdgeBottom}, {btnRandLinks, ToolIcon::EdgeLeft}, {btnRandAlle, ToolIcon::EdgeAll}};
  for (const auto& [b, icon] : edgeIcons) {
    b->setIcon(gui::toolIcon(icon));
    b->setIconSize(QSize(28, 28));
  }

  gbStahl = group(this, "gbStahl", 298, 78, 186, 252);
  btnAbmessung = dots(gbStahl, "btnAbmessung", 148, 18, 32, 32);
  struct Row {
    QLabel **cap, **val, **unit;
    const char *capName, *valName, *unitName, *text;
  };
  // Each entry gives the addresses of three members (caption, value, unit), their object names in
  // the same order and the caption text. A member missing from the table would not be set by the
  // loop.
  const Row plate[] = {{&Labelx, &lblX, &lblxmm, "Labelx", "lblX", "lblxmm", "x ="},
                       {&Labely, &lblY, &lblymm, "Labely", "lblY", "lblymm", "y ="},
                       {&Labelsx1, &lblSx1, &lblsx1mm, "Labelsx1", "lblSx1", "lblsx1mm", "sx1 ="},
                       {&Labelsx2, &lblSx2, &lblsx2mm, "Labelsx2", "lblSx2", "lblsx2mm", "sx2 ="},
                       {&Labelsy1, &lblsy1, &lblsy1mm, "Labelsy1", "lblsy1", "lblsy1mm", "sy1 ="},
                       {&Labelsy2, &lblsy2, &lblsy2mm, "Labelsy2", "lblsy2", "lblsy2mm", "sy2 ="},
                       {&Labellx1, &lbllx1, &lbllx1mm, "Labellx1", "lbllx1", "lbllx1mm", "lx1 ="},
                       {&Labellx2, &lbllx2, &lbllx2mm, "Labellx2", "lbllx2", "lbllx2mm", "lx2 ="},
                       {&Labelly1, &lblly1, &lblly1mm, "Labelly1", "lblly1", "lblly1mm", "ly1 ="},
                       {&Labelly2, &lblly2, &lblly2mm, "Labelly2", "lblly2", "lblly2mm", "ly2 ="},
                       {&Labeldf, &lbldf, &lbldfmm, "Labeldf", "lbldf", "lbldfmm", "df ="},
                       {&Labeldfl, &lbldfl, &lbldflmm, "Labeldfl", "lbldfl", "lbldflmm", "dfL ="}};
  // The value labels hold the longest length of the range with its four decimals ("9999,9999").
  int y = 20;
  for (const Row& r : plate) {
    *r.cap = label(gbStahl, r.capName, 8, y, 40, 17, r.text);
    *r.val = label(gbStahl, r.valName, 48, y, 62, 17, {}, kRight);
    *r.unit = label(gbStahl, r.unitName, 114, y, 30, 17, "mm");
    // Labels are 17 high and the step is 18, which leaves one pixel between rows. The twelve rows
    // start at 20, 38, 56 and so on to 218.
    y += 18;
  }
  lbl_Ringspalt = label(gbStahl, "lbl_Ringspalt", 8, 232, 172, 17);

  gbBeton = group(this, "gbBeton", 488, 78, 190, 132);
  btnRandabstand = dots(gbBeton, "btnRandabstand", 152, 18, 32, 32);
  // Same row type and same columns as the plate's table. The order of the entries is the order on
  // screen, from h at the top to cx1 at the bottom.
  const Row member[] = {{&Labeld, &lblD, &lbldmm, "Labeld", "lblD", "lbldmm", "h ="},
                        {&Labelcy1, &lblCy1, &lblcy1mm, "Labelcy1", "lblCy1", "lblcy1mm", "cy1 ="},
                        {&Labelcx2, &lblCx2, &lblcx2mm, "Labelcx2", "lblCx2", "lblcx2mm", "cx2 ="},
                        {&Labelcy2, &lblCy2, &lblcy2mm, "Labelcy2", "lblCy2", "lblcy2mm", "cy2 ="},
                        {&Labelcx1, &lblCx1, &lblcx1mm, "Labelcx1", "lblCx1", "lblcx1mm", "cx1 ="}};
  // Starts again at the top, since these positions count from gbBeton. The five rows begin at 20,
  // 38, 56, 74 and 92, so the last one ends at 109, just above pn_cfmin at 110.
  y = 20;
  for (const Row& r : member) {
    *r.cap = label(gbBeton, r.capName, 8, y, 40, 17, r.text);
    *r.val = label(gbBeton, r.valName, 48, y, 62, 17, {}, kRight);
    *r.unit = label(gbBeton, r.unitName, 114, y, 30, 17, "mm");
    y += 18;
  }
  // One line put together from several labels, with the index 4 pixels lower than the letter
  // before it. As children of the panel they appear and vanish with it; it starts hidden.
  pn_cfmin = panel(gbBeton, "pn_cfmin", 8, 110, 176, 18);
  label(pn_cfmin, "Label_cfmin", 0, 0, 24, 18, "c = ");
  label(pn_cfmin, "Label_cfminInd", 20, 4, 30, 14, "F,min");
  lb_cfmin = label(pn_cfmin, "lb_cfmin", 50, 0, 62, 18, {}, kRight);
  label(pn_cfmin, "Label_cfminmm", 116, 0, 30, 18, "mm");
  pn_cfmin->hide();

  gbBiegung = group(this, "gbBiegung", 488, 212, 190, 118);
  mm_abstand = summary<QPlainTextEdit>(gbBiegung, "mm_abstand", 8, 18, 146, 94);
  btnAbstandsmontage = dots(gbBiegung, "btnAbstandsmontage", 156, 18, 30, 30);

  pbGeometrie = make<TSketchBox>(this, "pbGeometrie", 298, 334, 380, 250);
  // Out of sight: a click on the sketch gives it the focus, so keys and the wheel zoom.
  TrackBar1 = make<QSlider>(this, "TrackBar1", -1000, 588, 380, 22);
  TrackBar1->setOrientation(Qt::Horizontal);
  // The range must come before the value: a slider starts with a maximum of 99, and setting 100
  // first would be cut to 99.
  TrackBar1->setRange(1, 250);
  TrackBar1->setValue(100);
  TrackBar1->setSingleStep(5);
  TrackBar1->setTickInterval(50);
  pbGeometrie->setCursor(Qt::SizeAllCursor);
  bt_zentrieren = make<QToolButton>(this, "bt_zentrieren", 300, 336, 22, 22);
  bt_zentrieren->setText("+");
  // The button lies inside the sketch's area (300, 336 against 298, 334) but is its sibling, so it
  // has to be above the sketch to be seen and clicked.
  bt_zentrieren->raise();
}

// All positions count from box. The first set of values is in pn_Einwirk_neu; the second set sits
// in pn_dynaAnteil inside it, so hiding the outer panel hides both.
void TfrmQev::buildActionControls(QWidget* box) {
  bt_static = speed(box, "bt_static", 8, 18, 32, 30, "S");
  bt_dyna = speed(box, "bt_dyna", 42, 18, 32, 30, "D");
  bt_seism = speed(box, "bt_seism", 76, 18, 32, 30, "E");
  bt_fire = speed(box, "bt_fire", 110, 18, 32, 30, "F");
  bt_kkw = speed(box, "bt_kkw", 144, 18, 32, 30, "K");
  // Exclusive: pressing one of the five releases the one that was down, and a click on the pressed
  // one does not release it. None is checked here, so the first choice has to be set after
  // building.
  actionGroup = new QButtonGroup(this);
  actionGroup->setExclusive(true);
  for (QToolButton* b : {bt_static, bt_dyna, bt_seism, bt_fire, bt_kkw}) actionGroup->addButton(b);
  TntBitBtn1 = dots(box, "TntBitBtn1", 340, 18, 36, 30);
  lb_einwirkung = label(box, "lb_einwirkung", 8, 52, 368, 16);

  pn_Einwirk_neu = panel(box, "pn_Einwirk_neu", 8, 70, 368, 134);
  lb_Fmin = label(pn_Einwirk_neu, "lb_Fmin", 110, 0, 10, 16, "F");
  lb_FminInd = label(pn_Einwirk_neu, "lb_FminInd", 120, 4, 30, 14, "min");
  struct Row {
    QLabel **cap, **ind, **val, **unit;
    const char *capName, *indName, *valName, *unitName, *sym, *unitText;
  };
  // One entry per component: four member addresses, their object names in the same order, then the
  // symbol and the unit. The index labels have no text in the table and stay empty here.
  const Row rows[] = {
      {&LabelNSd1, &lblNSdInd1, &lblNSd1, &lblNSdkN1, "LabelNSd1", "lblNSdInd1", "lblNSd1", "lblNSdkN1", "N", "kN"},
      {&LabelVxSd1, &lblVxSdInd1, &lblVxsd1, &lblVxSdkN1, "LabelVxSd1", "lblVxSdInd1", "lblVxsd1", "lblVxSdkN1", "V",
       "kN"},
      {&LabelVySd1, &lblVySdInd1, &lblVysd1, &lblVySdkN1, "LabelVySd1", "lblVySdInd1", "lblVysd1", "lblVySdkN1", "V",
       "kN"},
      {&LabelMxSd1, &lblMxSdInd1, &lblMxsd1, &lblMxSdkNm1, "LabelMxSd1", "lblMxSdInd1", "lblMxsd1", "lblMxSdkNm1", "M",
       "kNm"},
      {&LabelMySd1, &lblMySdInd1, &lblMysd1, &lblMySdkNm1, "LabelMySd1", "lblMySdInd1", "lblMysd1", "lblMySdkNm1", "M",
       "kNm"},
      {&LabelMTSd1, &LabelMTSdInd1, &lblMtsd1, &lblMTSdkNm1, "LabelMTSd1", "LabelMTSdInd1", "lblMtsd1", "lblMTSdkNm1",
       "M", "kNm"}};
  int y = 18;
  for (const Row& r : rows) {
    *r.cap = label(pn_Einwirk_neu, r.capName, 0, y, 14, 18, r.sym);
    *r.ind = label(pn_Einwirk_neu, r.indName, 14, y + 4, 60, 15);
    // The smaller font and the offset of 4 pixels make the label look like an index. The size is
    // set in pixels because rememberDesignGeometry notes only pixel sizes for scaling.
    QFont small = (*r.ind)->font();
    small.setPixelSize(9);
    (*r.ind)->setFont(small);
    *r.val = label(pn_Einwirk_neu, r.valName, 74, y, 76, 18, {}, kRight);
    *r.unit = label(pn_Einwirk_neu, r.unitName, 154, y, 30, 18, r.unitText);
    // Six rows at 18, 37, 56, 75, 94 and 113; the last ends at 131, within the panel's 134.
    y += 19;
  }
  pn_dynaAnteil = panel(pn_Einwirk_neu, "pn_dynaAnteil", 190, 0, 176, 134);
  label(pn_dynaAnteil, "lb_Fmax", 30, 0, 10, 16, "F");
  label(pn_dynaAnteil, "lb_FmaxInd", 40, 4, 30, 14, "max");
  // Value and unit labels alternate, and secondNames must keep exactly the same order, as both
  // arrays are read with the same index.
  QLabel** second[12] = {&lblNSd2,  &lblNSdkN2,   &lblVxsd2, &lblVxSdkN2,  &lblVysd2, &lblVySdkN2,
                         &lblMxsd2, &lblMxSdkNm2, &lblMysd2, &lblMySdkNm2, &lblMtsd2, &lblMTSdkNm2};
  const char* secondNames[12] = {"lblNSd2",  "lblNSdkN2",   "lblVxsd2", "lblVxSdkN2",  "lblVysd2", "lblVySdkN2",
                                 "lblMxsd2", "lblMxSdkNm2", "lblMysd2", "lblMySdkNm2", "lblMtsd2", "lblMTSdkNm2"};
  y = 18;
  // Row i uses entries 2i and 2i + 1: for i = 1 these are 2 and 3, lblVxsd2 and lblVxSdkN2. Rows 0
  // to 2 are forces in kN, rows 3 to 5 moments in kNm. Start and step of y must match the loop
  // above, or the two sets would no longer stand side by side.
  for (int i = 0; i < 6; ++i) {
    *second[2 * i] = label(pn_dynaAnteil, secondNames[2 * i], 0, y, 76, 18, {}, kRight);
    *second[2 * i + 1] = label(pn_dynaAnteil, secondNames[2 * i + 1], 80, y, 30, 18, i < 3 ? "kN" : "kNm");
    y += 19;
  }
  pn_dynaAnteil->hide();

  TntLabel7 = label(box, "TntLabel7", 8, 204, 190, 16);
  label(box, "Label_ex", 8, 222, 30, 18, "ex =");
  // Wide enough for the longest eccentricity with its sign and four decimals ("-9999,9999").
  lbl_dex1 = label(box, "lbl_dex1", 36, 222, 68, 18, {}, kRight);
  label(box, "Label_exmm", 108, 222, 26, 18, "mm");
  // Only 14 high, because 238 + 14 = 252 is already the full height of the group.
  label(box, "Label_ey", 8, 238, 30, 14, "ey =");
  lbl_dey1 = label(box, "lbl_dey1", 36, 238, 68, 14, {}, kRight);
  label(box, "Label_eymm", 108, 238, 26, 14, "mm");
  pn_alphasus = panel(box, "pn_alphasus", 200, 204, 176, 46);
  lbl_titleAlphasus = label(pn_alphasus, "lbl_titleAlphasus", 0, 0, 176, 26);
  lbl_titleAlphasus->setWordWrap(true);
  // A copy of the label's font with a size in pixels, used again for the index below, so both are
  // scaled from 9.
  QFont tiny = lbl_titleAlphasus->font();
  tiny.setPixelSize(9);
  lbl_titleAlphasus->setFont(tiny);
  label(pn_alphasus, "Label_alpha", 0, 28, 12, 18, QString::fromUtf8("α"));
  lbl_alphasusFeet = label(pn_alphasus, "lbl_alphasusFeet", 12, 32, 44, 14);
  lbl_alphasusFeet->setFont(tiny);
  label(pn_alphasus, "Label_alphaEq", 56, 28, 12, 18, "=");
  lbl_alphasus = label(pn_alphasus, "lbl_alphasus", 68, 28, 50, 18);
  pn_alphasus->hide();
}

// The text preview and the picture preview take the same rectangle in the group; the picture
// starts hidden, so the text is what shows at first.
void TfrmQev::buildPreviewControls() {
  TntGroupBox2 = group(this, "TntGroupBox2", 682, 256, 384, 252);
  ScrollBox1 = make<QScrollArea>(TntGroupBox2, "ScrollBox1", 6, 18, 372, 228);
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setWidgetResizable(false);
  // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
  mm_vorschau = new QTextEdit();
  mm_vorschau->setObjectName("mm_vorschau");
  mm_vorschau->setReadOnly(true);
  mm_vorschau->setFrameShape(QFrame::NoFrame);
  // The scrolling is left to ScrollBox1, so the text needs its full height and no bars of its own.
  // Its 356 pixels of width leave 16 of the area's 372 for the vertical bar.
  mm_vorschau->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mm_vorschau->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mm_vorschau->setGeometry(0, 0, 356, 40);
  ScrollBox1->setWidget(mm_vorschau);
  img_vorschau = make<QLabel>(TntGroupBox2, "img_vorschau", 6, 18, 372, 228);
  img_vorschau->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  img_vorschau->hide();
}

// Every control keeps its 100 % geometry and font size, from which each scaling starts.
void TfrmQev::rememberDesignGeometry() {
  for (QWidget* c : findChildren<QWidget*>()) {
    // A control already noted is skipped, so a repeated call cannot take a scaled geometry for the
    // 100 % one. Controls added later are picked up, but they must stand at their 100 % positions
    // at that moment.
    if (c->property("qev100").isValid()) continue;
    c->setProperty("qev100", c->geometry());
    const QFont f = c->font();
    // -1 marks a font whose size is not given in pixels; scaleTo leaves such a font alone.
    c->setProperty("qev100font", f.pixelSize() > 0 ? f.pixelSize() : -1);
    if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->icon().isNull())
      c->setProperty("qev100icon", b->iconSize());
  }
}

// Computes each size from the noted 100 % values and not from the current ones, so rounding does
// not add up over several changes of scale. Zero or a negative percentage counts as 100.
void TfrmQev::scaleTo(int percent) {
  if (percent <= 0) percent = 100;
  auto sc = [percent](int v) { return atZoom(v, percent); };
  for (QWidget* c : findChildren<QWidget*>()) {
    const QVariant g = c->property("qev100");
    if (!g.isValid()) continue;
    if (c == mm_vorschau) continue;  // its height follows its text
    const QRect r = g.toRect();
    // Geometry is relative to the parent, and parents and children are scaled alike, so nested
    // controls keep their places within their groups.
    c->setGeometry(sc(r.x()), sc(r.y()), sc(r.width()), sc(r.height()));
    // The cast holds because qev100icon is set only on a QAbstractButton.
    if (const QVariant icon = c->property("qev100icon"); icon.isValid())
      static_cast<QAbstractButton*>(c)->setIconSize(QSize(sc(icon.toSize().width()), sc(icon.toSize().height())));
    const int px = c->property("qev100font").toInt();
    if (px > 0) {
      QFont f = c->font();
      f.setPixelSize(sc(px));
      c->setFont(f);
    }
  }
  // The window's own font is not among the children handled above. It is 12 pixels at 100 % and
  // also reaches controls that have no font size of their own.
  QFont f = font();
  f.setPixelSize(sc(12));
  setFont(f);
  setMinimumSize(sc(808), sc(503));
  scaledPercent_ = percent;
  // Has to follow the loop, since the room for a title depends on the new width of its box.
  fitGroupTitles();
  fitAnkerBild();  // drawn for its frame's size: it is fitted anew, not only its frame moved
}

// Shrinks the title font of each group box until the title fits, starting each time from the box's
// full size, so a title can grow again after the box gets wider or its text shorter.
void TfrmQev::fitGroupTitles() {
  for (QGroupBox* g : findChildren<QGroupBox*>()) {
    // A cleared style sheet leaves the box the font Qt kept when it set one, the application's
    // and not the window's, and the box's contents would take it up: the box goes back to the
    // window's font, and the fit starts from there.
    if (!g->styleSheet().isEmpty()) {
      // Clears whatever style sheet the box has, so a group box must not carry one for another
      // purpose.
      g->setStyleSheet(QString());
      g->setFont(QFont());
    }
    const QString title = g->title();
    if (title.isEmpty()) continue;
    // The style sheet's font is the box's own; its children keep theirs.
    QFont f = g->font();
    // A font given in points reports -1 as its pixel size; QFontInfo then supplies the size really
    // used.
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    // Keeps 12 pixels of the width free of text: a box 120 wide has room for a title of 108.
    const int room = g->width() - 12;
    f.setPixelSize(px);
    if (QFontMetrics(f).horizontalAdvance(title) <= room) continue;
    while (px > 8 && QFontMetrics(f).horizontalAdvance(title) > room) f.setPixelSize(--px);
    // Reached only when the title was too wide. The search stops at 8 pixels, so a very long title
    // may still not fit; titles that fit at once get no style sheet.
    g->setStyleSheet(QString("QGroupBox { font-size: %1px; }").arg(px));
  }
}

}  // namespace qev

/*
 * Builds and runs what the two stand-off dialogs have in common: five installation kinds with
 * picture, radio button and description, and below them the fields for e, t, restraint and mortar
 * strength. importKind fills the fields from the shared design state and readKind writes them
 * back, with kindFive_ deciding where kind 5 belongs. A click on a kind or its picture ends in
 * kindClick, which recolours the panels and opens or locks the edits. checkInputs first has the
 * derived WerteLesen put the fields into the state and then tests that state.
 */
#include "gui/dialogs/frmAbstandsmontage/StandoffKinds.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "gui/design/DesignWindow.h"
#include "gui/design/Display.h"
#include "gui/shell/TextBridge.h"
#include "platform/Services.h"
#include "run/InputChecks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev {

using gui::QT;

namespace {

// The columns are 177 apart. A description starts 18 right of its panel and is 146 wide, so the
// first ends at 184, before the panel at 197, and the last at 892, just within the dialog's 893.
constexpr int kPanelX[5] = {20, 197, 374, 551, 728};

using gui::q;

QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* p = new QFrame(parent);
  p->setObjectName(name);
  p->setGeometry(x, y, w, h);
  return p;
}

// One installation kind: base material below, the fixture (metal or another material), the
// anchor with its nut, and what lies between (levelling layer, free length, clamping nut,
// sleeve); the letters e and t name the stand-off distance and the fixture thickness.
QPixmap kindPicture(int kind, bool metal) {
  QPixmap p(146, 142);
  p.fill(QColor(250, 250, 250));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const int baseTop = 104;
  g.fillRect(0, baseTop, 146, 38, QColor(190, 190, 190));
  g.setPen(QColor(120, 120, 120));
  // The remainder spreads the dots over three depths: x = 6, 20 and 34 give 0, 12 and 6 below the
  // first row.
  for (int x = 6; x < 146; x += 14) g.drawPoint(x, baseTop + 10 + (x % 3) * 6);
  // The other parts are placed from this gap. Kind 0 rests on the base with plateBottom at 104;
  // the others have plateBottom at 78 and plateTop at 64, so the rod starts at 46 and, being 96
  // long, reaches the lower edge at 142.
  const int gap = kind == 0 ? 0 : 26;
  const int plateBottom = baseTop - gap, plateTop = plateBottom - 14;
  const QColor fixture = metal ? QColor(150, 165, 185) : QColor(196, 150, 96);
  g.fillRect(16, plateTop, 114, 14, fixture);
  g.setPen(Qt::black);
  g.drawRect(16, plateTop, 114, 14);
  if (kind == 1) {
    g.fillRect(16, plateBottom, 114, gap, QColor(225, 215, 190));
    g.drawRect(16, plateBottom, 114, gap);
  }
  // The anchor: rod from deep in the base to above the nut.
  g.fillRect(68, plateTop - 18, 10, 142 - plateTop + 18, QColor(90, 90, 90));
  g.fillRect(60, plateTop - 10, 26, 10, QColor(60, 60, 60));
  if (kind == 3) g.fillRect(60, plateBottom, 26, 10, QColor(60, 60, 60));
  if (kind == 4) {
    g.setBrush(QColor(170, 170, 170));
    g.drawRect(62, plateBottom, 22, gap);
  }
  QFont f("Arial");
  f.setPointSize(10);
  f.setBold(true);
  g.setFont(f);
  g.setPen(Qt::black);
  g.drawText(QRect(98, plateTop - 2, 40, 18), Qt::AlignCenter, " t ");
  if (gap > 0) g.drawText(QRect(98, plateBottom + 4, 40, 18), Qt::AlignCenter, " e ");
  return p;
}

// A rod loaded at its head: bent freely (no restraint) or held straight in the fixture.
QPixmap restraintPicture(bool full) {
  QPixmap p(100, 90);
  p.fill(QColor(250, 250, 250));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.fillRect(0, 70, 100, 20, QColor(190, 190, 190));
  g.fillRect(20, 16, 60, 8, QColor(150, 165, 185));
  g.setPen(QPen(QColor(70, 70, 70), 4));
  QPainterPath rod;
  rod.moveTo(50, 70);
  // The ends of the rod, (50, 70) and (64, 20), are the same in both pictures; only the control
  // points of the curve depend on full.
  if (full)
    rod.cubicTo(50, 50, 64, 40, 64, 20);
  else
    rod.cubicTo(50, 45, 64, 45, 64, 20);
  g.drawPath(rod);
  g.setPen(QPen(Qt::red, 2));
  g.drawLine(72, 8, 92, 8);
  g.drawLine(92, 8, 86, 4);
  g.drawLine(92, 8, 86, 12);
  return p;
}

}  // namespace

// Only builds and connects. A virtual call made from here would not reach the derived overrides,
// and WerteLesen is pure, so FormCreate is left to the derived constructors.
TStandoffDialog::TStandoffDialog(const char* name, bool newer, KindFive kindFive, QWidget* parent)
    : DialogFrame(name, {true, true, 160}, parent), newer_(newer), kindFive_(kindFive) {
  // The older dialog's longest description (the layer with its note) needs the taller memos.
  const int off = newer ? 42 : 0, kindsH = newer ? 282 : 302, memoH = newer ? 94 : 140;
  // The newer dialog's memos end at 156 + 94 = 250, which leaves room in Panel1 for the conditions
  // box at 256; the older one's end at 156 + 140 = 296 in a panel of 302. The offset of 42 keeps
  // the top free for the newer dialog's material list.
  resize(893, newer ? 579 : 537);
  Panel1 = panel(this, "Panel1", 0, off, 893, kindsH);
  // Index k means the same kind in all these arrays and in kPanelX, so an entry moved in one has
  // to move in the others as well.
  QFrame** panels[5] = {&TntPanel1, &TntPanel2, &TntPanel3, &TntPanel4, &TntPanel7};
  const char* panelNames[5] = {"TntPanel1", "TntPanel2", "TntPanel3", "TntPanel4", "TntPanel7"};
  QLabel** pictures[5] = {&Image1, &Image2, &thirdPicture, &fourthPicture, &Image5};
  // The object name Image3 belongs to the fourth picture in the older dialog and to the third in
  // the newer one. The members are therefore named by position, and code should use them rather
  // than the object names.
  const char* pictureNames[5] = {"Image1", "Image2", newer ? "Image3" : "img_a3", newer ? "Image4" : "Image3",
                                 "Image5"};
  QRadioButton** radios[5] = {&rb_ohneZw, &rb_mitZw, &rb_ohneVersp, &rb_mitVersp, &rb_mithuelse};
  const char* radioNames[5] = {"rb_ohneZw", "rb_mitZw", "rb_ohneVersp", "rb_mitVersp", "rb_mithuelse"};
  QPlainTextEdit** memos[5] = {&mm_ohneZw, &mm_mitZw, &mm_ohneVersp, &mm_mitVersp, &mm_mitHuelse};
  const char* memoNames[5] = {"mm_ohneZw", "mm_mitZw", "mm_ohneVersp", "mm_mitVersp", "mm_mitHuelse"};
  for (int k = 0; k < 5; ++k) {
    QFrame* pn = panel(Panel1, panelNames[k], kPanelX[k], 10, 146, 142);
    pn->setAutoFillBackground(true);
    *panels[k] = pn;
    auto* img = new QLabel(pn);
    img->setObjectName(pictureNames[k]);
    img->setGeometry(2, 2, 142, 138);
    img->setScaledContents(true);
    img->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the release of the mouse is caught in eventFilter.
    img->installEventFilter(this);
    *pictures[k] = img;
    auto* rb = new QRadioButton(Panel1);
    rb->setObjectName(radioNames[k]);
    rb->setGeometry(kPanelX[k], 160, 15, 15);
    // clicked comes from the user's click and not from setChecked; code that checks a button has
    // to go through checkKind to get the same effects.
    connect(rb, &QRadioButton::clicked, this, [this] { kindClick(); });
    *radios[k] = rb;
    auto* mm = new QPlainTextEdit(Panel1);
    mm->setObjectName(memoNames[k]);
    mm->setGeometry(kPanelX[k] + 18, 156, 146, memoH);
    mm->setReadOnly(true);
    mm->setFrameShape(QFrame::NoFrame);
    mm->setStyleSheet("QPlainTextEdit { background: palette(button); }");
    mm->setFont(font());  // a style sheet of its own cuts it off the dialog's font and its zoom
    mm->setFocusPolicy(Qt::NoFocus);
    mm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    *memos[k] = mm;
  }
  // One kind is checked from the start, and as siblings in Panel1 the radio buttons exclude each
  // other, so the chains of isChecked tests find exactly one.
  rb_ohneZw->setChecked(true);

  // Takes the height left below the kinds: 579 - 42 - 282 = 255 in the newer dialog, 537 - 302 =
  // 235 in the older.
  Panel2 = panel(this, "Panel2", 0, off + kindsH, 893, (newer ? 579 : 537) - off - kindsH);
  QWidget* V = Panel2;
  Label3 = gui::label(V, "Label3", {}, 20, 10, 160);
  lbl_e = gui::label(V, "lbl_e", "e =", 20, 33, 28);
  edt_e = gui::edit(V, "edt_e", 50, 30, 50, gui::lengthCap());
  lbl_emm = gui::label(V, "lbl_emm", "mm", 104, 33, 26);
  Label11 = gui::label(V, "Label11", {}, 20, 66, 160);
  lbl_t = gui::label(V, "lbl_t", "t =", 20, 89, 28);
  edt_t = gui::edit(V, "edt_t", 50, 86, 50, gui::lengthCap());
  lbl_tmm = gui::label(V, "lbl_tmm", "mm", 104, 89, 26);

  Label4 = gui::label(V, "Label4", {}, 200, 10, 160);
  restraintNone = new QLabel(V);
  restraintNone->setObjectName(newer ? "img_AlphaM1" : "Image4");
  restraintNone->setGeometry(200, 30, 100, 90);
  restraintNone->setPixmap(restraintPicture(false));
  restraintFull = new QLabel(V);
  restraintFull->setObjectName(newer ? "img_AlphaM2" : "img_AlphaM");
  restraintFull->setGeometry(500, 30, 100, 90);
  restraintFull->setPixmap(restraintPicture(true));
  Label5 = gui::label(V, "Label5", {}, 200, 124, 130);
  label12 = gui::label(V, "label12", {}, 500, 124, 130);
  // The spaces after the alpha leave room for the small M that Label8 and Label2 lay over it as a
  // subscript, 8 to the right and 6 lower.
  const QString a1 = QString::fromUtf8("\xCE\xB1    = 1"), a2 = QString::fromUtf8("\xCE\xB1    = 2");
  Label7 = gui::label(V, "Label7", a1, 200, 142, 60);
  Label8 = gui::label(V, "Label8", "M", 208, 148, 14, 14);
  Label1 = gui::label(V, "Label1", a2, 500, 142, 60);
  Label2 = gui::label(V, "Label2", "M", 508, 148, 14, 14);
  for (QLabel* sub : {Label8, Label2}) {
    QFont f = sub->font();
    f.setPixelSize(9);
    sub->setFont(f);
  }
  TrackBar1 = new QSlider(Qt::Horizontal, V);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setGeometry(310, 64, 180, 28);
  // Eleven positions stand for AlphaM from 1.0 to 2.0 in steps of 0.1; importTrackBar and
  // alphaFromTrackBar rely on this range.
  TrackBar1->setRange(0, 10);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);

  lblMoertelDruckfestigkeit = gui::label(V, "lblMoertelDruckfestigkeit", {}, 640, 10, 200);
  edt_MoertelDruckfestigkeit =
      gui::edit(V, "edt_MoertelDruckfestigkeit", 640, 30, 50, present::fieldCap(0, present::kMaxMortarStrength), "30");
  edt_MoertelDruckfestigkeit->setEnabled(false);
  lblMoertelDruckfestigkeitEinheit = gui::label(V, "lblMoertelDruckfestigkeitEinheit", {}, 694, 33, 50);
  btnwindz = new QToolButton(V);
  btnwindz->setObjectName("btnwindz");
  btnwindz->setText("?");
  btnwindz->setGeometry(640, 80, 24, 24);
  connect(btnwindz, &QToolButton::clicked, this, [] { services().help->showContext(160); });
  setHelpContext(btnwindz, 480);

  BitBtn1 = gui::pushButton(V, "BitBtn1", 700, Panel2->height() - 38);
  CancelBtn = gui::pushButton(V, "CancelBtn", 795, Panel2->height() - 38);
  bindButtons(BitBtn1, CancelBtn);

  // Connected last because CancelBtn is handed over by value and has to be created before.
  for (gui::TEdit* e : {edt_e, edt_t}) gui::onExit(e, CancelBtn, [this, e] { edt_eExit(e); });
  gui::onExit(edt_MoertelDruckfestigkeit, CancelBtn, [this] { edt_MoertelDruckfestigkeitExit(); });
}

// A plattenform of 1068 counts as no plate. The thickness field is then locked by commonCaptions
// and shows 0 after importKind.
bool TStandoffDialog::hasPlate() const {
  const DesignState& s = state();
  return s.dbdub[s.dub_pic].plattenform != 1068;
}

// Besides the texts this sets whether edt_t is open. importKind only fills that field, so a dialog
// that leaves this call out would not lock t for a design without a plate.
void TStandoffDialog::commonCaptions() {
  const DesignState& s = state();
  setWindowTitle(QT(340));
  Label3->setText(QT(134) + ":");
  Label11->setText(QT(613) + ":");
  Label4->setText(QT(138));
  Label5->setText(QT(139));
  label12->setText(QT(140));
  setButtonCaptions();
  lblMoertelDruckfestigkeit->setText(QT(1035));
  lblMoertelDruckfestigkeitEinheit->setText(QT(1020));
  std::string hint;
  if (s.varCalcMeth > 1) {
    hint = gui::T(1103);
  } else {
    // The second text may be empty; the space is added only with it, so the hint does not end in a
    // blank.
    const std::string more = gui::Topt(1102);
    hint = gui::T(1101) + (more.empty() ? "" : " " + more);
  }
  edt_MoertelDruckfestigkeit->setToolTip(QString::fromStdString(hint));
  edt_t->setEnabled(hasPlate());
}

void TStandoffDialog::standoffDescriptions() {
  mm_ohneVersp->setPlainText(QT(517) + " " + QT(518));
  mm_mitVersp->setPlainText(QT(519) + " " + QT(520) + " " + QT(521));
  mm_mitHuelse->setPlainText(QT(519) + " " + QT(522));
}

// Checks the radio button first, because its click behaviour sets the state of edt_e by the button
// alone; the lines after it then correct that state by moertel, which also knows kind 5.
void TStandoffDialog::importKind() {
  const DesignState& s = state();
  const bool fiveIsLayer = kindFive_ == KindFive::layerOfNoThickness;
  QRadioButton* const five = fiveIsLayer ? rb_mitZw : rb_ohneZw;
  // Indexed by moertel, whose order is not that of the panels: 2 is with clamping and 3 without. A
  // value outside 0 to 5 falls back to the kind without layer.
  QRadioButton* kinds[6] = {rb_ohneZw, rb_mitZw, rb_mitVersp, rb_ohneVersp, rb_mithuelse, five};
  checkKind(s.moertel >= 0 && s.moertel <= 5 ? kinds[s.moertel] : rb_ohneZw);
  // Kind 5 locks e only where it means no layer. In the older dialog it opens as the layer, and e
  // stays open so that a thickness can be typed.
  const bool noE = s.moertel == 0 || (s.moertel == 5 && !fiveIsLayer);
  edt_e->setEnabled(s.moertel > 0 && !noE);
  importTrackBar(s.AlphaM);
  if (noE)
    edt_e->setText("0");
  else
    edt_e->setValue(s.e, q(FormatInput("0.##", s.e)));
  if (hasPlate())
    edt_t->setValue(s.t, q(FormatInput("0.##", s.t)));
  else
    edt_t->setText("0");
}

// e and t are read before the kind is decided, because the layer branch tests s.e and two other
// branches set it back to 0. In the newer dialog s.matAnbauteil has to be up to date before the
// call, since it decides between kinds 0 and 5.
void TStandoffDialog::readKind() {
  DesignState& s = state();
  s.e = edt_e->value();
  s.t = edt_t->value();
  const bool fiveIsLayer = kindFive_ == KindFive::layerOfNoThickness;
  if (rb_mitZw->isChecked()) {
    s.moertel = 1;
    s.a3_Wert = true;
    s.AlphaM = alphaFromTrackBar();
    // In the older dialog a layer with e = 10 stays kind 1 with matAnbauteil 0, while e = 0 turns
    // it into kind 5 with matAnbauteil 1.
    if (fiveIsLayer) {
      // Of no thickness, the layer says: a fixture not of metal.
      s.matAnbauteil = s.e == 0 ? 1 : 0;
      if (s.matAnbauteil == 1) s.moertel = 5;
    }
  } else if (rb_ohneVersp->isChecked()) {
    s.moertel = 3;
    s.a3_Wert = true;
    s.AlphaM = alphaFromTrackBar();
  } else if (rb_mitVersp->isChecked()) {
    s.moertel = 2;
    s.a3_Wert = false;
    s.AlphaM = alphaFromTrackBar();
  } else if (rb_mithuelse->isChecked()) {
    s.moertel = 4;
    s.a3_Wert = true;
    s.AlphaM = alphaFromTrackBar();
  } else if (!fiveIsLayer && s.matAnbauteil == 1) {
    // Reached with rb_ohneZw checked and the other material chosen. Unlike kind 0 it keeps the
    // restraint of the track bar and sets a3_Wert.
    s.moertel = 5;
    s.e = 0;
    s.AlphaM = alphaFromTrackBar();
    s.a3_Wert = true;
  } else {
    s.moertel = 0;
    s.e = 0;
    s.AlphaM = 1.0;
    s.a3_Wert = false;
    if (fiveIsLayer) s.matAnbauteil = 0;
  }
  // Lever arm from the middle of the fixture: t = 20 and e = 30 give 40, and kind 5 with e = 0
  // gives 10. Kind 0 leaves e1 as it was.
  if (s.moertel > 0) s.e1 = s.t / 2 + s.e;
}

// The numbers passed to kindPicture follow the panels and not moertel: picture 3 shows the
// clamping nut, while the design stores that kind as 2.
void TStandoffDialog::setKindPictures(bool metal) {
  QLabel* pics[5] = {Image1, Image2, thirdPicture, fourthPicture, Image5};
  // Left to right: no layer, layer, without clamping, with clamping, with sleeve.
  const int kinds[5] = {0, 1, 2, 3, 4};
  for (int k = 0; k < 5; ++k) pics[k]->setPixmap(kindPicture(kinds[k], metal));
}

// setChecked alone does not emit clicked, so the panel colours and edits would stay those of the
// former kind without the explicit call.
void TStandoffDialog::checkKind(QRadioButton* b) {
  b->setChecked(true);
  kindClick();
}

void TStandoffDialog::kindClick() {
  const std::pair<QRadioButton*, QFrame*> kinds[5] = {{rb_ohneZw, TntPanel1},
                                                      {rb_mitZw, TntPanel2},
                                                      {rb_ohneVersp, TntPanel3},
                                                      {rb_mitVersp, TntPanel4},
                                                      {rb_mithuelse, TntPanel7}};
  for (const auto& [rb, pn] : kinds) {
    QPalette p = pn->palette();
    // The colour shows because the constructor switched on autoFillBackground for these panels.
    // Unchecked ones go back to the dialog's own button colour.
    p.setColor(QPalette::Window, rb->isChecked() ? QColor(153, 180, 209) : palette().color(QPalette::Button));
    pn->setPalette(p);
  }
  const bool layer = rb_mitZw->isChecked();
  edt_e->setEnabled(!rb_ohneZw->isChecked());
  // The mortar strength matters for the layer alone here; the derived dialog may lock it further,
  // as the newer one does while its conditions box is checked.
  edt_MoertelDruckfestigkeit->setEnabled(layer && mortarEnabledForLayer());
  kindChanged();
}

// Serves edt_t as well as edt_e; the constructor connects both to it.
void TStandoffDialog::edt_eExit(gui::TEdit* e) { gui::exitNonNegative(e); }

// Accepts numbers from 12 upwards. An empty field becomes 0 and so fails like text that is no
// number: the message appears and the focus returns to the field.
void TStandoffDialog::edt_MoertelDruckfestigkeitExit() {
  gui::TEdit* e = edt_MoertelDruckfestigkeit;
  if (e->text().trimmed().isEmpty()) e->setText("0");
  double v = 0;
  if (TryStrToFloat(e->text().toStdString(), v) && v >= 12) return;
  gui::dialogError(uSprache::getText(1036));
  e->setFocus(Qt::OtherFocusReason);
}

// Remembers both the rounded position and the exact value. AlphaM = 1.37 puts the bar at 4, which
// by itself would read back as 1.4.
void TStandoffDialog::importTrackBar(double AlphaM) {
  importedPosition_ = static_cast<int>(Round((AlphaM - 1) * 10));
  importedAlpha_ = AlphaM;
  TrackBar1->setValue(importedPosition_);
}

// While the bar stands at the imported position the exact value is returned, so opening the dialog
// and pressing OK does not round 1.37 to 1.4. Moved to 5, the bar gives 1.5.
double TStandoffDialog::alphaFromTrackBar() const {
  if (TrackBar1->value() == importedPosition_) return importedAlpha_;
  return TrackBar1->value() * 0.1 + 1.0;
}

// A release over a picture chooses its kind; the event is still passed on to the base class.
bool TStandoffDialog::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    const std::pair<QObject*, QRadioButton*> pics[5] = {{Image1, rb_ohneZw},
                                                        {Image2, rb_mitZw},
                                                        {thirdPicture, rb_ohneVersp},
                                                        {fourthPicture, rb_mitVersp},
                                                        {Image5, rb_mithuelse}};
    for (const auto& [img, rb] : pics)
      if (o == img) checkKind(rb);
  }
  return DialogFrame::eventFilter(o, e);
}

// The fields the user can type into. The lever arm of the stand-off, e1 = t / 2 + e, is a length
// of the design as well: e is held to what leaves it within the range.
std::vector<present::TypedValue> TStandoffDialog::typedValues() const {
  // Fields that cannot be typed into are left out. The thickness is evaluated even so, since the
  // limit of e depends on it: t = 20 lowers that limit by 10. A thickness that is no number or out
  // of range counts as 0 here, so e is then held to the full length.
  std::vector<present::TypedValue> v;
  const present::TypedValue typedT = gui::typed(edt_t, "t");
  if (gui::typable(edt_t)) v.push_back(typedT);
  double t = 0;
  if (!TryStrToFloat(typedT.text, t) || !present::withinBound(typedT)) t = 0;
  if (gui::typable(edt_e)) v.push_back(gui::typed(edt_e, "e", 0, uTest::kMaxLength - t / 2));
  if (gui::typable(edt_MoertelDruckfestigkeit))
    v.push_back(gui::typed(edt_MoertelDruckfestigkeit, gui::T(1035), 0, present::kMaxMortarStrength, gui::T(1020)));
  return v;
}

// The state is overwritten before the test, so after a failed test it already holds the typed
// values.
bool TStandoffDialog::checkInputs() {
  WerteLesen();
  DesignState& s = state();
  // A thickness without both plate sides brings up a note only; the result depends on the test
  // below alone.
  if (s.t > 0 && (s.x == 0 || s.y == 0)) {
    s.titel = uSprache::getText(473);
    s.meldtext = uSprache::getText(616);
    services().messages->show(BoxKind::Note, s.meldtext, s.titel);
  }
  return uTest::Test_Abstandsmontage(1);
}

// Passes the values on to the display. The state itself was filled by WerteLesen, so without a
// design window there is nothing to do.
void TStandoffDialog::writeBack() {
  if (frmQev) frmQev->display().setWerteAbstandsmontage();
}

void TStandoffDialog::refreshAfterOk() {
  if (frmQev) frmQev->RefreshAnsicht();
}

}  // namespace qev

// The plate dialog's import, conversion, exit handlers, OK and Cancel.
#include <QEvent>

#include "gui/design/Display.h"
#include "gui/dialogs/frmAbmessung/PlateDialog.h"
#include "gui/shell/TextBridge.h"
#include "gui/sketch/SketchViewer.h"
#include "platform/FrontEnd.h"
#include "run/InputChecks.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev {

namespace {
using gui::q;
// As the design window's value labels show a length.
QString f1(double v) { return q(myformatfloat(Fixed4(v))); }
// A distance the dialog works out itself.
QString g5(double v) { return q(GeneralInput(v, 5)); }
using uSprache::getText;
void error208(const std::string& tail = {}) { gui::dialogError(getText(208) + tail); }
}  // namespace

void TfrmAbmessung::connectHandlers() {
  // The exits and the centred box convert the fields into the design: the sketch then shows
  // what the design holds.
  auto redrawn = [this](std::function<void()> handler) {
    return [this, handler] {
      handler();
      pbAbmessung->update();
    };
  };
  for (gui::TEdit* e : {edtx, edtsx1, edtsx2}) gui::onExit(e, CancelBtn, redrawn([this, e] { edtxExit(e); }));
  for (gui::TEdit* e : {edty, edtsy1, edtsy2}) gui::onExit(e, CancelBtn, redrawn([this, e] { edtyExit(e); }));
  gui::onExit(edtlx1, CancelBtn, redrawn([this] { edtlx1Exit(); }));
  gui::onExit(edtly1, CancelBtn, redrawn([this] { edtly1Exit(); }));
  gui::onExit(edtdf, CancelBtn, [this] { rb_df2->setChecked(true); });
  gui::onExit(edtdfl, CancelBtn, [this] { rb_user_dfl->setChecked(true); });
  connect(ckb_Loch_sym, &QCheckBox::clicked, this, redrawn([this] { ckb_Loch_symClick(); }));
  connect(ckb_ringspalt, &QCheckBox::clicked, this, [this] { ckb_ringspaltClick(); });
}

// The fields show the design's values as the design window's labels show them. Nothing is
// converted: opening the dialog leaves the design as it is, and a field the user does not
// touch gives back its exact value on OK.
void TfrmAbmessung::Import() {
  const DesignState& s = state();
  const std::pair<gui::TEdit*, double> fields[] = {{edtx, s.x},     {edty, s.y},     {edtsx1, s.sx1}, {edtsx2, s.sx2},
                                                   {edtsy1, s.sy1}, {edtsy2, s.sy2}, {edtlx1, s.lx1}, {edtlx2, s.lx2},
                                                   {edtly1, s.ly1}, {edtly2, s.ly2}};
  for (const auto& [e, v] : fields) e->setValue(v, f1(v));
  alt_user_df = s.user_df;
  if (s.user_df == 0) {
    rb_df1->setChecked(true);
  } else {
    rb_df2->setChecked(true);
    edtdf->setValue(s.user_df, f1(s.user_df));
  }
  alt_std_dfl = s.std_dfl;
  if (s.std_dfl) {
    rb_dfl->setChecked(true);
  } else {
    rb_user_dfl->setChecked(true);
    edtdfl->setValue(s.user_dfl, f1(s.user_dfl));
  }
  alt_boolRingspalt = s.boolRingspalt;
  ckb_ringspalt->setChecked(s.boolRingspalt);
}

void TfrmAbmessung::showSteps() {
  const DesignState& s = state();
  alt_loch_sym = s.loch_sym;
  // A round plate always has its anchors centred; the design takes that on OK.
  const bool centred = roundPlate() || s.loch_sym;
  ckb_Loch_sym->setVisible(!roundPlate());
  ckb_Loch_sym->setChecked(centred);
  showEdgeBlock(!centred);
}

void TfrmAbmessung::showEdgeBlock(bool on) {
  for (QWidget* w : edgeBlock()) w->setVisible(on);
}

void TfrmAbmessung::WerteUmwandeln() {
  DesignState& s = state();
  s.x = s.y = s.sx1 = s.sx2 = s.sy1 = s.sy2 = 0;
  if (!edtx->isHidden()) s.x = edtx->value();
  if (!edtsx1->isHidden()) s.sx1 = edtsx1->value();
  if (!edtsx2->isHidden()) s.sx2 = edtsx2->value();
  if (!edtsy1->isHidden()) s.sy1 = edtsy1->value();
  if (!edtsy2->isHidden()) s.sy2 = edtsy2->value();
  s.y = edty->isHidden() ? s.x : edty->value();
  s.user_df = rb_df2->isChecked() ? edtdf->value() : 0;
  if (rb_dfl->isChecked()) {
    s.std_dfl = true;
    s.user_dfl = 0;
  } else {
    s.std_dfl = false;
    s.user_dfl = edtdfl->value();
  }
  s.boolRingspalt = ckb_ringspalt->isChecked();
  if (roundPlate()) s.loch_sym = true;
}

struct TfrmAbmessung::Direction {
  double &side, &s1, &s2, &near, &far;
  gui::TEdit *nearEdit, *farEdit;
};

TfrmAbmessung::Direction TfrmAbmessung::alongX() const {
  DesignState& s = state();
  return {s.x, s.sx1, s.sx2, s.lx1, s.lx2, edtlx1, edtlx2};
}

TfrmAbmessung::Direction TfrmAbmessung::alongY() const {
  DesignState& s = state();
  return {s.y, s.sy1, s.sy2, s.ly1, s.ly2, edtly1, edtly2};
}

// lx2 = x - lx1 - sx1 - sx2, and so along y.
void TfrmAbmessung::followFar(const Direction& d) {
  d.far = d.side - d.near - d.s1 - d.s2;
  d.farEdit->setText(g5(d.far));
}

void TfrmAbmessung::lx_ermitteln() {
  DesignState& s = state();
  s.ly1 = (s.y - s.sy1 - s.sy2) / 2;
  s.lx1 = (s.x - s.sx1 - s.sx2) / 2;
  s.ly2 = s.ly1;
  s.lx2 = s.lx1;
  for (const Direction& d : {alongX(), alongY()}) {
    if (!d.nearEdit->isHidden()) d.near = d.nearEdit->value();
    if (!d.farEdit->isHidden()) followFar(d);
  }
}

// The lengths the conversion reads. The hole distances are entered from 0 on (their exit
// refuses less), so the far ones that follow from them stay within the range as well.
std::vector<present::TypedValue> TfrmAbmessung::typedValues() const {
  std::vector<present::TypedValue> v;
  const std::pair<gui::TEdit*, const char*> fields[] = {{edtx, roundPlate() ? "d" : "x"},
                                                        {edty, "y"},
                                                        {edtsx1, "sx1"},
                                                        {edtsx2, "sx2"},
                                                        {edtsy1, "sy1"},
                                                        {edtsy2, "sy2"},
                                                        {edtlx1, "lx1"},
                                                        {edtly1, "ly1"}};
  for (const auto& [e, symbol] : fields)
    if (!e->isHidden()) v.push_back(gui::typed(e, symbol));
  if (rb_df2->isChecked()) v.push_back(gui::typed(edtdf, "df"));
  if (!rb_dfl->isChecked()) v.push_back(gui::typed(edtdfl, "dfL"));
  return v;
}

namespace {
// The typed value of a field that must be above 0; false after the box with the focus back.
bool positiveField(gui::TEdit* e) {
  if (e->text().trimmed().isEmpty()) e->setText("0");
  double v = 0;
  if (TryStrToFloat(e->text().toStdString(), v) && v > 0) return true;
  error208();
  e->setFocus(Qt::OtherFocusReason);
  return false;
}
}  // namespace

// A value beyond what the program calculates waits for OK, which refuses it: nothing is
// converted on the way.
void TfrmAbmessung::sideExit(gui::TEdit* e, const Direction& d) {
  if (!positiveField(e) || !present::withinBounds(typedValues())) return;
  WerteUmwandeln();
  if (d.side - d.s1 - d.s2 <= 0)
    error208();
  else if (!state().loch_sym && d.near != 0)
    followFar(d);
}

void TfrmAbmessung::nearExit(const Direction& d) {
  if (!gui::exitNonNegative(d.nearEdit) || !present::withinBounds(typedValues())) return;
  WerteUmwandeln();
  d.near = d.nearEdit->value();
  followFar(d);
}

void TfrmAbmessung::edtxExit(gui::TEdit* e) { sideExit(e, alongX()); }
void TfrmAbmessung::edtyExit(gui::TEdit* e) { sideExit(e, alongY()); }
void TfrmAbmessung::edtlx1Exit() { nearExit(alongX()); }
void TfrmAbmessung::edtly1Exit() { nearExit(alongY()); }

void TfrmAbmessung::ckb_Loch_symClick() {
  DesignState& s = state();
  const bool now = ckb_Loch_sym->isChecked();
  if (now == s.loch_sym) return;
  s.loch_sym = now;
  if (const auto beyond = present::firstBeyondBound(typedValues())) {
    focusField(*beyond);
    return;
  }
  try {
    WerteUmwandeln();
  } catch (const std::exception&) {
    error208();
    return;
  }
  s.ly1 = (s.y - s.sy1 - s.sy2) / 2;
  s.lx1 = (s.x - s.sx1 - s.sx2) / 2;
  s.ly2 = s.ly1;
  s.lx2 = s.lx1;
  showEdgeBlock(!now);
  if (!now) {
    edtlx1->setValue(s.lx1, g5(s.lx1));
    edtlx2->setText(g5(s.lx2));
    edtly1->setValue(s.ly1, g5(s.ly1));
    edtly2->setText(g5(s.ly2));
  }
}

void TfrmAbmessung::ckb_ringspaltClick() {
  state().boolRingspalt = ckb_ringspalt->isChecked();
  pbAbmessung->update();
}

bool TfrmAbmessung::eventFilter(QObject* o, QEvent* e) {
  if (o == btn_dfl && e->type() == QEvent::Enter) Panel6->show();
  if (o == btn_dfl && e->type() == QEvent::Leave) Panel6->hide();
  return DialogFrame::eventFilter(o, e);
}

bool TfrmAbmessung::checkInputs() {
  DesignState& s = state();
  try {
    WerteUmwandeln();
  } catch (const std::exception&) {
    error208();
    return false;
  }
  if (rb_df2->isChecked() && s.user_df <= 0) {
    error208(" (df > 0)");
    frontEnd().focus(Window::frmAbmessung, Field::edtdf);
    return false;
  }
  if (!s.std_dfl && s.user_dfl <= 0) {
    error208(" (dfL > 0)");
    frontEnd().focus(Window::frmAbmessung, Field::edtdfl);
    return false;
  }
  lx_ermitteln();
  if (!uTest::Test_Abmessung(true)) return false;
  if (s.selUntergrund == 1 && !uTest::checkAchsabstandMW(1, 1, false)) return false;
  return true;
}

void TfrmAbmessung::WExport() {
  if (!frmQev) return;
  const DesignState& s = state();
  const std::pair<QLabel*, double> labels[] = {
      {frmQev->lblX, s.x},     {frmQev->lblY, s.y},     {frmQev->lblSx1, s.sx1},   {frmQev->lblSx2, s.sx2},
      {frmQev->lblsy1, s.sy1}, {frmQev->lblsy2, s.sy2}, {frmQev->lbllx1, s.lx1},   {frmQev->lbllx2, s.lx2},
      {frmQev->lblly1, s.ly1}, {frmQev->lblly2, s.ly2}, {frmQev->lbldf, s.user_df}};
  for (const auto& [l, v] : labels) l->setText(f1(v));
  if (!s.std_dfl) frmQev->lbldfl->setText(f1(s.user_dfl));
  frmQev->lbl_Ringspalt->setText(q(uTest::ringspaltText(s.boolRingspalt)));
}

void TfrmAbmessung::writeBack() {
  WExport();
  uSteuerung::setDuebelKoordinaten();
  if (!frmQev) return;
  frmQev->display().switchLabelGeometrie();
  frmQev->display().switchLabelLast();
}

void TfrmAbmessung::refreshAfterOk() {
  if (!frmQev) return;
  frmQev->RefreshAnsicht();
  frmQev->pbGeometrie->update();
}

void TfrmAbmessung::restoreCopies() { alt_.restore(); }

void TfrmAbmessung::refreshAfterCancel() {
  if (frmQev) frmQev->RefreshAnsicht();
}

}  // namespace qev

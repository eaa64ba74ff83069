// The actions dialog: showing, import, the kinds of action, the panels, the load fields, OK,
// Cancel and closing.
#include <fenv.h>

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "gui/dialogs/frmEinwirkung_neu/ActionsDialog.h"
#include "gui/shell/EventGuard.h"
#include "gui/shell/TextBridge.h"
#include "gui/sketch/SketchViewer.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "run/InputChecks.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev {

// Set by showEinwirkung_neu for one modal run and null again afterwards, so code that uses it has
// to expect null.
TfrmEinwirkung_neu* frmEinwirkung_neu = nullptr;

using gui::guarded;
using UEINWIRKUNG_neu::Page;

namespace {

using gui::q;
using uSprache::getText;

// activePage searches this list, so a new page has to be entered here as well as in pageOf; a page
// missing here would be reported as tb_loads.
constexpr Page kPages[] = {Page::tb_loads, Page::tb_seismic, Page::tb_fire,
                           Page::tb_dyna1, Page::tb_dyna2,   Page::tb_kkw2};

// fmt decides how the numbers read, loadText or limitText. setText does not emit textEdited, so
// the limiter in edtNSd11Change does not touch values the program writes.
void setRow(const Arr<QLineEdit*, 1, 6>& edits, const Arr<double, 1, 6>& v, std::string (*fmt)(double)) {
  for (int c = 1; c <= 6; ++c) edits[c]->setText(q(fmt(v[c])));
}

Arr<std::string, 1, 6> texts(const Arr<QLineEdit*, 1, 6>& edits) {
  Arr<std::string, 1, 6> out;
  for (int c = 1; c <= 6; ++c) out[c] = edits[c]->text().toStdString();
  return out;
}

}  // namespace

// The order is fixed: connectHandlers dereferences the controls that buildControls creates, and
// check marks set while building must not reach a handler yet.
TfrmEinwirkung_neu::TfrmEinwirkung_neu(QWidget* parent)
    : DialogFrame("frmEinwirkung_neu", Options{.escCancels = true, .mainIcon = true, .helpContext = 150}, parent) {
  buildControls();
  connectHandlers();
  FormCreate();
}

void TfrmEinwirkung_neu::createSteps() {
  // From here on a division by zero gives an infinity, an invalid operation a NaN.
  fedisableexcept(FE_ALL_EXCEPT);
  bt_dyna->show();
}

// LabelSetzen has to come first: it decides which tabs are visible and which page is active, and
// WerteImport fills and focuses according to that.
void TfrmEinwirkung_neu::showSteps() {
  LabelSetzen();
  WerteImport();
  pbEinwirkung->update();
}

UEINWIRKUNG_neu::Page TfrmEinwirkung_neu::activePage() const {
  QWidget* w = pc_design->currentWidget();
  for (Page p : kPages)
    if (pageOf(p) == w) return p;
  return Page::tb_loads;
}

QWidget* TfrmEinwirkung_neu::pageOf(Page p) const {
  switch (p) {
    case Page::tb_loads:
      return tb_loads;
    case Page::tb_seismic:
      return tb_seismic;
    case Page::tb_fire:
      return tb_fire;
    case Page::tb_dyna1:
      return tb_dyna1;
    case Page::tb_dyna2:
      return tb_dyna2;
    case Page::tb_kkw2:
      return tb_kkw2;
  }
  return tb_loads;
}

// Asks for the tab, not the page widget: a page that is not in front is invisible as a widget, yet
// counts as shown here.
bool TfrmEinwirkung_neu::pageShown(Page p) const { return pc_design->isTabVisible(pc_design->indexOf(pageOf(p))); }

void TfrmEinwirkung_neu::showPage(Page p, bool shown) {
  pc_design->setTabVisible(pc_design->indexOf(pageOf(p)), shown);
}

// Also makes a hidden tab visible again. That reaches further than the display, because fields
// reports the visible tabs to the conversion.
void TfrmEinwirkung_neu::setActivePage(Page p) {
  showPage(p, true);
  pc_design->setCurrentWidget(pageOf(p));
}

int TfrmEinwirkung_neu::funcGetLastart() const { return UEINWIRKUNG_neu::funcGetLastart(activePage(), state().fws); }

// The pressed action buttons of the design window determine tabs, buttons and start page here;
// without that window the static kind is assumed. The numbers follow in WerteImport.
void TfrmEinwirkung_neu::LabelSetzen() {
  const DesignState& s = state();
  const uQEV::ActionButtons design = frmQev ? frmQev->actionButtons() : uQEV::ActionButtons{.bt_static = true};
  const UEINWIRKUNG_neu::Layout l = UEINWIRKUNG_neu::layoutFor(design);
  showPage(Page::tb_loads, l.tb_loads);
  showPage(Page::tb_dyna1, l.tb_dyna1);
  showPage(Page::tb_dyna2, l.tb_dyna2);
  showPage(Page::tb_kkw2, l.tb_kkw2);
  showPage(Page::tb_fire, l.tb_fire);
  showPage(Page::tb_seismic, l.tb_seismic);
  bt_static->setChecked(l.bt_static);
  bt_dyna->setChecked(l.bt_dyna);
  bt_kkw->setVisible(l.bt_kkwVisible);
  bt_kkw->setChecked(l.bt_kkw);
  bt_fire->setChecked(l.bt_fire);
  bt_seism->setChecked(l.bt_seism);
  bt_dyna->setVisible(l.bt_dynaVisible);
  gbDauerhafteLast->setVisible(l.dauerlastVisible);
  gbDauerhafteLast_eq->setVisible(l.dauerlastVisible);
  // The moment fields follow the design window's moment labels.
  const bool shown[] = {!frmQev || !frmQev->lblMxsd1->isHidden(), !frmQev || !frmQev->lblMysd1->isHidden(),
                        !frmQev || !frmQev->lblMtsd1->isHidden()};
  // Components 4 to 6 take elements 0 to 2 of shown. isHidden tells whether a label was hidden
  // itself; isVisible would also be false if merely its window were not on screen.
  for (int c = 4; c <= 6; ++c)
    for (QWidget* w : momentControls[c]) w->setVisible(shown[c - 4]);

  // A caption whose object name matches no control is skipped. How the text is set depends on the
  // widget, since a tab text, for example, belongs to pc1 and not to the page.
  for (const UEINWIRKUNG_neu::Caption& c : UEINWIRKUNG_neu::captions(s.varCalcMeth, s.kkw)) {
    QWidget* w = c.control == "frmEinwirkung_neu" ? this : findChild<QWidget*>(q(c.control));
    if (!w) continue;
    if (c.hint)
      w->setToolTip(q(c.text));
    else if (w == this)
      setWindowTitle(q(c.text));
    else if (w == tb_design)
      pc1->setTabText(pc1->indexOf(tb_design), q(c.text));
    else if (auto* lbl = qobject_cast<QLabel*>(w))
      lbl->setText(q(c.text));
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      g->setTitle(q(c.text));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      b->setText(q(c.text));
  }
  // Comes after the tabs are switched, because hiding the current tab moves the selection to
  // another one.
  setActivePage(l.start);
  if (auto* e = findChild<QWidget*>(l.focus)) e->setFocus(Qt::OtherFocusReason);
}

void TfrmEinwirkung_neu::WerteImport() {
  const DesignState& s = state();
  // The copies must be taken before anything else: filling the controls below can already change
  // the state, for instance when a radio button is checked and its handler stores a value.
  // restoreCopies goes back to them.
  copies_ = UEINWIRKUNG_neu::takeCopies();
  const Page active = activePage();
  if (pageShown(Page::tb_loads)) {
    // Rows of var_Fd: 1 static, 4 nuclear guideline, 5 seismic, and fws + 6 for fire. leaveCheck
    // uses the same numbers, so both must change together.
    setRow(edtSd1, s.var_Fd[1], UEINWIRKUNG_neu::loadText);
    if (s.varCalcMeth < 2) showDauerlast();
    if (active == Page::tb_loads) edtSd1[1]->setFocus(Qt::OtherFocusReason);
  }
  if (pageShown(Page::tb_seismic)) {
    showSeismic();
    if (active == Page::tb_seismic) edtSdeq1[1]->selectAll();
  }
  if (pageShown(Page::tb_kkw2)) setRow(edtSdk2, s.var_Fd[4], UEINWIRKUNG_neu::loadText);
  if (pageShown(Page::tb_fire)) {
    // A stored class outside 0 to 4 selects R 0. The list is set before the fields, because a
    // change to index 0 runs cmbFWSChange, which would overwrite them with zeros.
    cmbFWS->setCurrentIndex(Arr<int, 0, 4>::inRange(s.fws) ? s.fws : 0);
    // Under "R 0" that is row 6, which this dialog never converts.
    setRow(edtSdfi1, s.var_Fd[s.fws + 6], UEINWIRKUNG_neu::loadText);
    if (active == Page::tb_fire) edtSdfi1[1]->setFocus(Qt::OtherFocusReason);
  }
  if (s.dyna) {
    setRow(edtSd11, s.Fsdmin, UEINWIRKUNG_neu::limitText);
    setRow(edtSd12, s.Fsdmax, UEINWIRKUNG_neu::limitText);
    setRow(edtSd21, s.FEdmin, UEINWIRKUNG_neu::limitText);
    setRow(edtSd22, s.FEdmax, UEINWIRKUNG_neu::limitText);
    UEINWIRKUNG_neu::recomputeFatigueRanges();
    // A value outside 0 to 8 selects the last entry.
    cmb_Zyklen->setCurrentIndex(Arr<int, 0, 8>::inRange(s.nZyklen) ? s.nZyklen : 8);
    if (active == Page::tb_dyna1) edtSd11[1]->setFocus(Qt::OtherFocusReason);
    if (active == Page::tb_dyna2) edtSd21[1]->setFocus(Qt::OtherFocusReason);
  }
  edt_dex->setText(q(UEINWIRKUNG_neu::loadText(s.dex)));
  edt_dey->setText(q(UEINWIRKUNG_neu::loadText(s.dey)));
}

// Collects the texts of all pages, shown or not, with flags for the shown ones; nothing is
// converted here. checkInputs and typedValues both start from it, so they see the same reading of
// the controls.
UEINWIRKUNG_neu::Fields TfrmEinwirkung_neu::fields() const {
  UEINWIRKUNG_neu::Fields f;
  f.tb_loads = pageShown(Page::tb_loads);
  f.tb_seismic = pageShown(Page::tb_seismic);
  f.tb_fire = pageShown(Page::tb_fire);
  f.tb_dyna1 = pageShown(Page::tb_dyna1);
  f.tb_dyna2 = pageShown(Page::tb_dyna2);
  f.tb_kkw2 = pageShown(Page::tb_kkw2);
  // The static page can speak for all pages, because LabelSetzen shows and hides a moment's fields
  // on all of them together.
  for (int c = 4; c <= 6; ++c) f.shown[c] = !edtSd1[c]->isHidden();
  f.loads = texts(edtSd1);
  f.seismic = texts(edtSdeq1);
  f.fire = texts(edtSdfi1);
  f.kkw = texts(edtSdk2);
  f.staticMin = texts(edtSd11);
  f.staticMax = texts(edtSd12);
  f.cyclicMin = texts(edtSd21);
  f.cyclicMax = texts(edtSd22);
  f.cmbFWS = cmbFWS->currentIndex();
  f.cmbFWSText = cmbFWS->currentText().toStdString();
  f.cmb_Zyklen = cmb_Zyklen->currentIndex();
  f.edt_dex = edt_dex->text().toStdString();
  f.edt_dey = edt_dey->text().toStdString();
  f.rbC1 = rbC1->isChecked();
  f.rbVerschiebungRed = rbVerschiebungRed->isChecked();
  f.edt_deltaNseis = edt_deltaNseis->text().toStdString();
  f.edt_deltaVseis = edt_deltaVseis->text().toStdString();
  // Two of the three buttons are enough: if neither is checked, the choice is rb_DL_user.
  f.rb_DL_06 = rb_DL_06->isChecked();
  f.rb_DL_10 = rb_DL_10->isChecked();
  f.edAlpha_sus = edAlpha_sus->text().toStdString();
  f.rb_DL_06_eq = rb_DL_06_eq->isChecked();
  f.rb_DL_10_eq = rb_DL_10_eq->isChecked();
  f.edAlpha_sus_eq = edAlpha_sus_eq->text().toStdString();
  return f;
}

// ---------------------------------------------------------------- OK, Cancel, closing

std::vector<present::TypedValue> TfrmEinwirkung_neu::typedValues() const {
  return UEINWIRKUNG_neu::typedFields(fields(), state().varCalcMeth);
}

// The page is brought to the front first, since a field on a page behind cannot show the focus.
void TfrmEinwirkung_neu::focusField(const std::string& objectName) {
  setActivePage(UEINWIRKUNG_neu::pageOfEdit(objectName));
  DialogFrame::focusField(objectName);
}

// Stops at the first refusal, in the order conversion, fire, displacement, fatigue or static
// loads, eccentricity. The conversion has to lead because f_feuer works on its result.
bool TfrmEinwirkung_neu::checkInputs() {
  const UEINWIRKUNG_neu::Fields typed = fields();
  UEINWIRKUNG_neu::Conversion conv;
  try {
    conv = UEINWIRKUNG_neu::WerteUmwandeln(typed);
  } catch (const std::exception&) {
    services().messages->show(BoxKind::Error, getText(208), getText(280));
    return false;
  }
  // refuse ends the check with the controls unchanged; switchOff takes back the fire button and
  // tab and lets the remaining checks go on.
  switch (UEINWIRKUNG_neu::f_feuer(bt_fire->isChecked(), conv)) {
    case UEINWIRKUNG_neu::FireCheck::refuse:
      return false;
    case UEINWIRKUNG_neu::FireCheck::switchOff:
      bt_fire->setChecked(false);
      showPage(Page::tb_fire, false);
      break;
    case UEINWIRKUNG_neu::FireCheck::pass:
      break;
  }
  if (state().userCatC == 2 && rbVerschiebungRed->isChecked() && !UEINWIRKUNG_neu::f_displacement()) return false;
  // With fatigue loads f_dyna takes the place of f_statisch. It names a page and a field, and the
  // page is brought up before the field gets the focus.
  if (state().dyna) {
    const UEINWIRKUNG_neu::DynaCheck r = UEINWIRKUNG_neu::f_dyna();
    if (!r.ok) {
      setActivePage(r.page);
      if (auto* e = findChild<QWidget*>(r.focus)) e->setFocus(Qt::OtherFocusReason);
      return false;
    }
  } else if (!UEINWIRKUNG_neu::f_statisch()) {
    return false;
  }
  return uTest::Test_Exzentrik();
}

void TfrmEinwirkung_neu::restoreCopies() { UEINWIRKUNG_neu::restoreCopies(copies_); }

// Hands the page the user ended on to the design window. The static button is pressed first as the
// default, and a later line presses another only if that kind is enabled in the design and its
// page is in front.
void TfrmEinwirkung_neu::FormClose() {
  if (!frmQev) return;
  const DesignState& s = state();
  const Page p = activePage();
  frmQev->bt_static->setChecked(true);
  if (s.propBrand && p == Page::tb_fire && pageShown(p)) frmQev->bt_fire->setChecked(true);
  if (s.dyna && p == Page::tb_dyna1) frmQev->bt_static->setChecked(true);
  if (s.dyna && p == Page::tb_dyna2) frmQev->bt_dyna->setChecked(true);
  if (s.kkw && p == Page::tb_kkw2) frmQev->bt_kkw->setChecked(true);
  if (s.propSeismic && p == Page::tb_seismic) frmQev->bt_seism->setChecked(true);
  frmQev->RefreshAnsicht();
}

// ---------------------------------------------------------------- kinds of action

void TfrmEinwirkung_neu::pressFire(bool down) {
  bt_fire->setChecked(down);
  if (down) bt_kkw->setChecked(false);  // one group
}

// Counterpart of pressFire: pressing one button releases the other, while releasing it leaves the
// other alone.
void TfrmEinwirkung_neu::pressKkw(bool down) {
  bt_kkw->setChecked(down);
  if (down) bt_fire->setChecked(false);
}

// The click has already flipped the button, so a second click would leave it released; hence the
// explicit check mark. With fatigue loads the static part has its own page, tb_dyna1.
void TfrmEinwirkung_neu::bt_staticClick() {
  bt_static->setChecked(true);
  setActivePage(state().dyna ? Page::tb_dyna1 : Page::tb_loads);
  pbEinwirkung->update();
}

// Opens the page only if propSeismic is set and selUntergrund is 0. Otherwise a note appears, and
// button and tab are taken back, since the click has already marked the button.
void TfrmEinwirkung_neu::bt_seismClick() {
  const DesignState& s = state();
  if (s.propSeismic && s.selUntergrund == 0) {
    bt_seism->setChecked(true);
    setActivePage(Page::tb_seismic);
    pbEinwirkung->update();
    showSeismic();
    return;
  }
  services().messages->show(BoxKind::Note, s.selUntergrund == 1 ? getText(895) : getText(671) + " " + getText(672),
                            getText(473));
  bt_seism->setChecked(false);
  showPage(Page::tb_seismic, false);
}

void TfrmEinwirkung_neu::bt_fireClick() {
  const DesignState& s = state();
  // The limit depends on the method: cylinder strength from 20 for varCalcMeth up to 1, cube
  // strength from 25 above. With varCalcMeth 1 an fckCyl of 16 fails and 20 passes.
  const bool strong = s.varCalcMeth <= 1 ? s.fckCyl >= 20 : s.fckCube >= 25;
  if (s.propBrand && strong && s.selUntergrund == 0) {
    pressFire(true);
    setActivePage(Page::tb_fire);
    pbEinwirkung->update();
    return;
  }
  // Strength and selUntergrund 1 outrank a missing propBrand: if both apply, the first pair of
  // texts is shown.
  const bool concreteRange = !strong || s.selUntergrund == 1;
  services().messages->show(BoxKind::Note,
                            concreteRange ? getText(606) + " " + getText(607) : getText(539) + " " + getText(540),
                            getText(473));
  bt_fire->setChecked(false);
  showPage(Page::tb_fire, false);
}

void TfrmEinwirkung_neu::bt_dynaClick() {
  if (state().dyna) {
    bt_dyna->setChecked(true);
    setActivePage(Page::tb_dyna2);
    pbEinwirkung->update();
    return;
  }
  services().messages->show(BoxKind::Note, getText(541), getText(473));
  bt_dyna->setChecked(false);
}

void TfrmEinwirkung_neu::bt_kkwClick() {
  if (state().kkw) {
    pressKkw(true);
    // Needs no repaint of its own: a change of page emits currentChanged, which updates the
    // sketch.
    setActivePage(Page::tb_kkw2);
    return;
  }
  services().messages->show(BoxKind::Note, getText(631) + " " + getText(632), getText(473));
  bt_kkw->setChecked(false);
  showPage(Page::tb_kkw2, false);
}

// R 0 sets the six fire fields to zero, while another class leaves them as they are. Just the
// texts change; fws in the state is not written here.
void TfrmEinwirkung_neu::cmbFWSChange() {
  if (cmbFWS->currentIndex() == 0)
    for (QLineEdit* e : edtSdfi1) e->setText("0");
}

// ---------------------------------------------------------------- seismic and sustained-load panels

void TfrmEinwirkung_neu::showSeismic() {
  const DesignState& s = state();
  setRow(edtSdeq1, s.var_Fd[5], UEINWIRKUNG_neu::loadText);
  // catC says which categories can be chosen: 1 is C1 alone, 2 is C2 alone, 3 is both, where
  // userCatC decides and any value but 1 gives C2. With another catC the buttons stay as they are.
  switch (s.catC) {
    case 1:
      rbC1->setEnabled(true);
      rbC1->setChecked(true);
      rbC2->setEnabled(false);
      break;
    case 2:
      rbC2->setEnabled(true);
      rbC2->setChecked(true);
      rbC1->setEnabled(false);
      break;
    case 3:
      rbC1->setEnabled(true);
      rbC2->setEnabled(true);
      (s.userCatC != 1 ? rbC2 : rbC1)->setChecked(true);
      break;
    default:
      break;
  }
  // Called directly because toggled is emitted only on a change: if rbC2 already had the right
  // state, the displacement fields would otherwise keep their old content.
  rbC2Click();
  const bool usable = s.propChemie && !s.dorvan;
  enableDauerlast(usable, s.var_alphaSus[5], gbDauerhafteLast_eq, rb_DL_06_eq, rb_DL_10_eq, rb_DL_user_eq,
                  edAlpha_sus_eq, dauerLabels_eq);
}

void TfrmEinwirkung_neu::showDauerlast() {
  const DesignState& s = state();
  enableDauerlast(s.propChemie && !s.dorvan, s.var_alphaSus[1], gbDauerhafteLast, rb_DL_06, rb_DL_10, rb_DL_user,
                  edAlpha_sus, dauerLabels);
}

// Shows a stored share as one of three choices: up to 0.5 the first button, from 1.0 the second,
// and in between, such as 0.7, the user's own with its number. If not usable, everything is greyed
// out and the choice stays as it stood.
void TfrmEinwirkung_neu::enableDauerlast(bool usable, double alpha, QGroupBox* g, QRadioButton* r06, QRadioButton* r10,
                                         QRadioButton* user, QLineEdit* e, const std::vector<QLabel*>& labels) {
  g->setEnabled(usable);
  for (QWidget* w : std::initializer_list<QWidget*>{r06, r10, user, e}) w->setEnabled(usable);
  for (QLabel* l : labels) l->setEnabled(usable);
  if (!usable) return;
  QRadioButton* rb = alpha <= 0.5 ? r06 : alpha >= 1.0 ? r10 : user;
  rb->setChecked(true);
  // Set here as well, since dauerlastClick runs only if checking the button changed it.
  if (user->isChecked()) {
    e->setEnabled(true);
    e->setText(q(UEINWIRKUNG_neu::alphaText(alpha)));
  } else {
    e->setEnabled(false);
    e->clear();
  }
}

// Displacements belong to C2. With C1 the fields are emptied and locked, but redDisplacement and
// the stored values stay, so going back to C2 brings them back.
void TfrmEinwirkung_neu::rbC2Click() {
  const DesignState& s = state();
  if (rbC2->isChecked()) {
    rbVerschiebungMax->setEnabled(true);
    rbVerschiebungRed->setEnabled(true);
    if (s.redDisplacement) {
      rbVerschiebungRed->setChecked(true);
      edt_deltaNseis->setEnabled(true);
      edt_deltaVseis->setEnabled(true);
      // Must follow the setChecked above: if that switches the button, rbVerschiebungRedClick puts
      // 3.0 into both fields, and the stored values have to replace it.
      edt_deltaNseis->setText(q(UEINWIRKUNG_neu::limitText(s.deltaNseis)));
      edt_deltaVseis->setText(q(UEINWIRKUNG_neu::limitText(s.deltaVseis)));
    } else {
      rbVerschiebungMax->setChecked(true);
      for (QLineEdit* e : {edt_deltaNseis, edt_deltaVseis}) e->clear(), e->setEnabled(false);
    }
  } else {
    rbVerschiebungMax->setEnabled(false);
    rbVerschiebungRed->setEnabled(false);
    for (QLineEdit* e : {edt_deltaNseis, edt_deltaVseis}) e->clear(), e->setEnabled(false);
  }
}

// Runs on toggled, so for both directions. Choosing the reduced displacement offers 3.0 in both
// fields; dropping it empties and locks them. The flag goes to the state at once, while the
// numbers are not stored here.
void TfrmEinwirkung_neu::rbVerschiebungRedClick() {
  DesignState& s = state();
  if (rbVerschiebungRed->isChecked()) {
    s.redDisplacement = true;
    for (QLineEdit* e : {edt_deltaNseis, edt_deltaVseis}) {
      e->setEnabled(true);
      e->setText(q(UEINWIRKUNG_neu::limitText(3.0)));
    }
  } else {
    s.redDisplacement = false;
    for (QLineEdit* e : {edt_deltaNseis, edt_deltaVseis}) e->clear(), e->setEnabled(false);
  }
}

void TfrmEinwirkung_neu::dauerlastClick(QRadioButton* r06, QRadioButton* r10, QRadioButton* user, QLineEdit* e,
                                        int kind, Page page) {
  DesignState& s = state();
  if (user->isChecked()) {
    e->setEnabled(true);
    e->setText(q(UEINWIRKUNG_neu::alphaText(s.var_alphaSus[kind])));
    // Not while the dialog is still being filled or another page is in front, where the field
    // would pull the focus away.
    if (activePage() == page && isVisible()) e->setFocus(Qt::OtherFocusReason);
  } else {
    e->setEnabled(false);
    e->clear();
  }
  if (r06->isChecked()) s.var_alphaSus[kind] = 0.5;
  if (r10->isChecked()) s.var_alphaSus[kind] = 1.0;
}

void TfrmEinwirkung_neu::rb_DL_userClick() {
  dauerlastClick(rb_DL_06, rb_DL_10, rb_DL_user, edAlpha_sus, 1, Page::tb_loads);
}

void TfrmEinwirkung_neu::rb_DL_user_eqClick() {
  dauerlastClick(rb_DL_06_eq, rb_DL_10_eq, rb_DL_user_eq, edAlpha_sus_eq, 5, Page::tb_seismic);
}

// ---------------------------------------------------------------- load fields

void TfrmEinwirkung_neu::edtNSd11Change(QLineEdit* e) {
  if (limiting_) return;
  limiting_ = true;
  QString t = e->text();
  const QChar sep = QLatin1Char(DecimalSeparator());
  // Positions are one-based, so 0 means there is no separator or no minus sign.
  const qsizetype p = t.indexOf(sep) + 1, m = t.indexOf('-') + 1, n = t.size();
  // Three decimals, and as many digits as the largest load the program calculates has (six
  // for 100 000 kN): every load of the range can be typed, and no more. The field's length
  // (set where it is made) holds the longest of them with its sign.
  constexpr qsizetype digits = UEINWIRKUNG_neu::kLoadDigits;
  bool cut = false;
  // Three characters after the separator are kept: for 12,3456 p is 3 and n is 7, so the text is
  // cut to its first 6 characters, 12,345.
  if (p > 0 && p + 3 < n) {
    t.truncate(p + 3);
    cut = true;
  } else if (p == 0 && m == 0 && n > digits) {
    t.truncate(digits);
    cut = true;
  } else if (p == 0 && m > 0 && n > digits + 1) {
    t.truncate(digits + 1);
    cut = true;
  }
  // Written back only if it was cut, because setText moves the cursor to the end, which would
  // disturb typing in the middle of a number.
  if (cut) {
    e->setText(t);
    e->setCursorPosition(static_cast<int>(t.size()));
  }
  limiting_ = false;
}

void TfrmEinwirkung_neu::connectHandlers() {
  // setChecked does not emit clicked, so marks set from code, as in LabelSetzen or pressFire, run
  // none of these handlers.
  auto on = [this](QAbstractButton* b, void (TfrmEinwirkung_neu::*h)()) {
    connect(b, &QAbstractButton::clicked, this, [this, h] { guarded([this, h] { (this->*h)(); }); });
  };
  on(bt_static, &TfrmEinwirkung_neu::bt_staticClick);
  on(bt_seism, &TfrmEinwirkung_neu::bt_seismClick);
  on(bt_fire, &TfrmEinwirkung_neu::bt_fireClick);
  on(bt_dyna, &TfrmEinwirkung_neu::bt_dynaClick);
  on(bt_kkw, &TfrmEinwirkung_neu::bt_kkwClick);
  connect(cmbFWS, &QComboBox::currentIndexChanged, this, [this] {
    guarded([this] { cmbFWSChange(); });
    pbEinwirkung->update();
  });
  connect(pc_design, &QTabWidget::currentChanged, this, [this] { pbEinwirkung->update(); });
  // Checking a radio button in code runs its handler as a click does.
  connect(rbC2, &QRadioButton::toggled, this, [this] { guarded([this] { rbC2Click(); }); });
  connect(rbVerschiebungRed, &QRadioButton::toggled, this, [this] { guarded([this] { rbVerschiebungRedClick(); }); });
  // A change in an exclusive group sends two signals, from the button going off and from the one
  // going on. Only the second is handled, when the new choice is complete.
  for (QRadioButton* r : {rb_DL_06, rb_DL_10, rb_DL_user})
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on) guarded([this] { rb_DL_userClick(); });
    });
  for (QRadioButton* r : {rb_DL_06_eq, rb_DL_10_eq, rb_DL_user_eq})
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on) guarded([this] { rb_DL_user_eqClick(); });
    });
  for (auto* row : {&edtSd1, &edtSdeq1, &edtSdfi1, &edtSd11, &edtSd12, &edtSd21, &edtSd22, &edtSdk2})
    for (QLineEdit* e : *row) {
      e->setText("0");
      // What the user types: a load the program shows (one of a file with four decimals) is
      // shown whole.
      connect(e, &QLineEdit::textEdited, this, [this, e] { edtNSd11Change(e); });
    }
  pbEinwirkung->onPaint = [this](QPainter& p) { pbEinwirkungPaint(p); };
  pc1->installEventFilter(this);
  btnwindz->installEventFilter(this);
  // qApp reports focus changes of the whole application, so focusChanged has to sort out those
  // that concern the dialog.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

// Hovering alone drives the two hint panels. The events are passed on to the base class, not
// swallowed.
bool TfrmEinwirkung_neu::eventFilter(QObject* o, QEvent* e) {
  if (o == pc1 && (e->type() == QEvent::Enter || e->type() == QEvent::Leave))
    pn_hintDesignload->setVisible(e->type() == QEvent::Enter);
  if (o == btnwindz && (e->type() == QEvent::Enter || e->type() == QEvent::Leave))
    pnHelpDynamicLoads->setVisible(e->type() == QEvent::Enter);
  return DialogFrame::eventFilter(o, e);
}

// Turns a move of the focus between two widgets of the dialog into a check of the one that was
// left.
void TfrmEinwirkung_neu::focusChanged(QWidget* old, QWidget* now) {
  if (now == edtSd1[1]) edtSd1[1]->selectAll();
  // A message box on top, Cancel, another application, or the dialog closing (after Cancel has
  // restored the copies) lets the field go without its check.
  // Nor does a field whose text the frame refused as it was left: it has the focus back.
  if (!old || !now || old == now || refocusing() || !isVisible() || inLeaveCheck_ || !isAncestorOf(old) ||
      !isAncestorOf(now) || now == CancelBtn)
    return;
  // The check may itself move the focus, with a setFocus back to the field; the flag keeps that
  // move from starting a second check.
  inLeaveCheck_ = true;
  guarded([&] { leaveCheck(old, now); });
  inLeaveCheck_ = false;
}

// Finds out which kind of field was left and gives its text to the matching rule, which may
// rewrite t; put then shows the result. Widgets other than line edits pass without a check. now
// matters for the sustained share alone.
void TfrmEinwirkung_neu::leaveCheck(QWidget* w, QWidget* now) {
  using UEINWIRKUNG_neu::Limit;
  auto* e = qobject_cast<QLineEdit*>(w);
  if (!e) return;
  // Gives the component 1 to 6, or 0 for a field of another row, which the conditions below read
  // as false.
  auto component = [e](const Arr<QLineEdit*, 1, 6>& row) {
    for (int c = 1; c <= 6; ++c)
      if (row[c] == e) return c;
    return 0;
  };
  std::string t = e->text().toStdString();
  auto put = [&] {
    if (q(t) != e->text()) e->setText(q(t));
  };
  const DesignState& s = state();
  struct RowEdits {
    const Arr<QLineEdit*, 1, 6>* edits;
    int row;
  };
  const RowEdits rows[] = {{&edtSd1, 1}, {&edtSdeq1, 5}, {&edtSdk2, 4}, {&edtSdfi1, s.fws + 6}};
  for (const RowEdits& r : rows)
    if (int c = component(*r.edits)) {
      UEINWIRKUNG_neu::rowFieldExit(r.row, c, t);
      put();
      pbEinwirkung->update();
      return;
    }
  struct LimitEdits {
    const Arr<QLineEdit*, 1, 6>* edits;
    Limit which;
    const Arr<QLineEdit*, 1, 6>* upper;
  };
  // Only a lower limit has a partner: leaving it may also rewrite the upper field of the same
  // component. For the upper limits the pointer is null and that step is skipped.
  const LimitEdits limits[] = {{&edtSd11, Limit::staticLower, &edtSd12},
                               {&edtSd12, Limit::staticUpper, nullptr},
                               {&edtSd21, Limit::cyclicLower, &edtSd22},
                               {&edtSd22, Limit::cyclicUpper, nullptr}};
  for (const LimitEdits& l : limits)
    if (int c = component(*l.edits)) {
      const UEINWIRKUNG_neu::LimitExit r = UEINWIRKUNG_neu::limitFieldExit(l.which, c, t);
      put();
      if (r.upperText && l.upper) (*l.upper)[c]->setText(q(*r.upperText));
      if (r.refused) e->setFocus(Qt::OtherFocusReason);
      pbEinwirkung->update();
      return;
    }
  if (e == edt_dex || e == edt_dey) {
    const auto r = UEINWIRKUNG_neu::eccentricityExit(e == edt_dex, t);
    put();
    // keepFocus sends the user back to the field; a repaint follows only when the value was
    // stored.
    if (r == UEINWIRKUNG_neu::EccentricityExit::keepFocus) e->setFocus(Qt::OtherFocusReason);
    if (r == UEINWIRKUNG_neu::EccentricityExit::stored) pbEinwirkung->update();
    return;
  }
  if (e == edAlpha_sus || e == edAlpha_sus_eq) {
    const bool eq = e == edAlpha_sus_eq;
    // The fixed-value buttons of its own group let the field go unchecked.
    if (eq ? (now == rb_DL_06_eq || now == rb_DL_10_eq) : (now == rb_DL_06 || now == rb_DL_10)) return;
    UEINWIRKUNG_neu::alphaSusExit(eq ? 5 : 1, t);
    put();
    return;
  }
  if (e == edt_deltaNseis || e == edt_deltaVseis) {
    UEINWIRKUNG_neu::displacementExit(e == edt_deltaNseis, t);
    put();
  }
}

// ---------------------------------------------------------------- sketch

void TfrmEinwirkung_neu::pbEinwirkungPaint(QPainter& p) {
  DesignState& s = state();
  // Centred and unzoomed; this also resets the design window's pan and zoom.
  s.KoordMouseStop = {0, 0};
  s.KoordMouseStart = {0, 0};
  s.zfactor = 1.0;
  zeichnungEinwirkung(p, pbEinwirkung->rect(), funcGetLastart());
}

// Only the size of area is used, not its position.
void zeichnungEinwirkung(QPainter& p, const QRect& area, int art) {
  // The sketch of the design's base material (masonry or concrete) for this kind of action.
  paintSketch(p, "pbEinwirkung", area.width(), area.height(), art);
}

namespace gui {

// Returns the result of the modal run. The delete at the start is for an instance left over if an
// earlier run ended by an exception; on a null pointer it does nothing.
bool showEinwirkung_neu() {
  delete frmEinwirkung_neu;
  frmEinwirkung_neu = new TfrmEinwirkung_neu();
  const bool ok = frmEinwirkung_neu->runModal(Window::frmEinwirkung_neu);
  // Not shown again: the next opening creates a fresh instance.
  delete frmEinwirkung_neu;
  frmEinwirkung_neu = nullptr;
  return ok;
}

}  // namespace gui

}  // namespace qev

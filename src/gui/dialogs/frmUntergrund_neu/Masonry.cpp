// The masonry page of the base-material dialog: unit, strength, density, dimensions, bond and
// wall thickness, joints, compressive stress on the wall, use category.
#include <QApplication>

#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/frmUntergrund_neu/BaseMaterialDialog.h"
#include "gui/dialogs/frmUntergrund_neu/MasonryPictures.h"
#include "gui/shell/TextBridge.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev {

namespace {

using gui::L;
using gui::q;
int wholeNumber(const QLineEdit* e) { return StrToInt(e->text().trimmed().toStdString()); }
// A unit dimension as typed: whole millimetres of the lengths' range.
bool wholeLength(const QLineEdit* e) {
  present::TypedValue v = gui::typed(e, {});
  v.stored = present::Stored::whole;
  return present::withinBound(v);
}
void errorBox(const QString& text) {
  services().messages->show(BoxKind::Error, text.toStdString(), uSprache::getText(280));
}

}  // namespace

int TfrmUntergrund_neu::unit() const {
  const int k = cmbMauerwerk->currentIndex() + 1;
  return k >= 1 && k <= 15 ? k : 1;
}

void TfrmUntergrund_neu::setUserStein(bool v) {
  userStein_ = v;
  live([v] { state().userStein = v; });
}

int TfrmUntergrund_neu::tableSize(const QLineEdit* e) const {
  const recMW& u = state().dbBrick[unit()];
  return e == edt_Steinlaenge ? u.recStLaenge : e == edt_Steinbreite ? u.recStBreite : u.recStHoehe;
}

int* TfrmUntergrund_neu::storedSize(const QLineEdit* e) const {
  DesignState& s = state();
  return e == edt_Steinlaenge ? &s.userStLaenge : e == edt_Steinbreite ? &s.userStBreite : &s.userStHoehe;
}

void TfrmUntergrund_neu::setMauerwerk(int k, bool importing) {
  const DesignState& s = state();
  const recMW& u = s.dbBrick[k];
  cmb_steinfestigkeit->clear();
  cmb_steinfestigkeit->addItem(q(IntToStr(u.recStrength[0])) + QString::fromUtf8(" N/mm²"));
  for (int i = 1; i <= 3 && u.recStrength[i] != 0; ++i)
    cmb_steinfestigkeit->addItem(q(IntToStr(u.recStrength[i])) + QString::fromUtf8(" N/mm²"));
  cmb_Rohdichte->clear();
  cmb_Rohdichte->addItem(q(FloatToStr(u.recDensity)) + QString::fromUtf8(" kg/dm³"));
  imgMW->setPixmap(gui::masonryUnitPicture(u, imgMW->size()));
  const bool solid = u.recArt == 0;
  for (QLineEdit* e : {edt_Steinlaenge, edt_Steinbreite, edt_Steinhoehe}) e->setEnabled(solid);
  if (solid && importing && userStein_) {
    edt_Steinlaenge->setText(q(IntToStr(s.userStLaenge)));
    edt_Steinbreite->setText(q(IntToStr(s.userStBreite)));
    edt_Steinhoehe->setText(q(IntToStr(s.userStHoehe)));
  } else {
    edt_Steinlaenge->setText(q(IntToStr(u.recStLaenge)));
    edt_Steinbreite->setText(q(IntToStr(u.recStBreite)));
    edt_Steinhoehe->setText(q(IntToStr(u.recStHoehe)));
    setUserStein(false);
  }
  setWanddicke(k);
}

void TfrmUntergrund_neu::setWanddicke(int k) {
  const recMW& u = state().dbBrick[k];
  if (!userStein_) {
    cmb_Verband->clear();
    for (int bond = 0; bond <= 1 && u.recWanddicke[bond] != 0; ++bond)
      cmb_Verband->addItem(q(IntToStr(u.recWanddicke[bond])) + " mm - " + L(837 + bond));
    cmb_Verband->setCurrentIndex(cmb_Verband->count() > 0 ? 0 : -1);
    return;
  }
  const int laenge = wholeNumber(edt_Steinlaenge), breite = wholeNumber(edt_Steinbreite),
            hoehe = wholeNumber(edt_Steinhoehe);
  live([=] {
    DesignState& s = state();
    s.userStLaenge = laenge;
    s.userStBreite = breite;
    s.userStHoehe = hoehe;
  });
  const int index = cmb_Verband->currentIndex();
  cmb_Verband->clear();
  cmb_Verband->addItem(q(IntToStr(breite)) + " mm - " + L(837));
  cmb_Verband->addItem(q(IntToStr(laenge)) + " mm - " + L(838));
  cmb_Verband->setCurrentIndex(index >= 0 && index <= 1 ? index : 0);
}

void TfrmUntergrund_neu::getWanddicke() {
  const int bond = std::max(cmb_Verband->currentIndex(), 0);
  double h;
  if (!userStein_)
    h = state().dbBrick[unit()].recWanddicke[bond];
  else
    h = bond == 0 ? wholeNumber(edt_Steinbreite) : wholeNumber(edt_Steinlaenge);
  live([h] { state().hBauteil = h; });
}

void TfrmUntergrund_neu::setFugen() {
  if (cmb_Fugen->currentIndex() == 0) {
    lbl_stofu->show();
    cmb_Stofu->show();
    pn_Fuge->hide();
  } else {
    cmb_Stofu->setCurrentIndex(0);
    lbl_stofu->hide();
    cmb_Stofu->hide();
    pn_Fuge->show();
  }
  if (cmb_Stofu->currentIndex() == 0) live([] { state().cFuge = 0; });
}

void TfrmUntergrund_neu::cmbMauerwerkChange() {
  rbMauerwerk->setChecked(true);
  const int k = unit();
  live([k] { state().selMauerwerk = k; });
  setMauerwerk(k, false);
  cmb_steinfestigkeit->setCurrentIndex(0);
  cmb_Rohdichte->setCurrentIndex(0);
}

void TfrmUntergrund_neu::cmb_VerbandChange() {
  imgVerband->setPixmap(gui::bondPicture(cmb_Verband->currentIndex() == 0 ? 0 : 1, imgVerband->size()));
  getWanddicke();
}

// A dimension beyond what the program calculates is written nowhere: OK refuses it.
void TfrmUntergrund_neu::steinEnter(QLineEdit* e) {
  if (!wholeLength(e)) return;
  const int v = wholeNumber(e);
  int* stored = storedSize(e);
  live([stored, v] { *stored = v; });
}

void TfrmUntergrund_neu::steinExit(QLineEdit* e) {
  if (focusGoesToCancel()) return;
  const int t = tableSize(e);
  if (e->text().trimmed().isEmpty()) e->setText(q(IntToStr(t)));
  if (state().dbBrick[unit()].recArt != 0 || !wholeLength(e)) return;
  const int v = wholeNumber(e);
  if (v < t) {
    errorBox(L(808) + "\n" + L(809));
    e->setText(q(IntToStr(t)));
    e->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (v > t) {
    setUserStein(true);
  } else {
    bool othersTable = true;
    for (const QLineEdit* o : {edt_Steinlaenge, edt_Steinbreite, edt_Steinhoehe})
      if (o != e && *storedSize(o) != tableSize(o)) othersTable = false;
    if (othersTable) setUserStein(false);
  }
  // Also when the others stay the user's: the bond box then lists the sizes as they are now.
  setWanddicke(unit());
}

void TfrmUntergrund_neu::edt_AuflastClick() {
  if (edt_Auflast->text().isEmpty()) edt_Auflast->setText("0");
}

void TfrmUntergrund_neu::edt_AuflastExit() {
  if (edt_Auflast->text().trimmed().isEmpty()) edt_Auflast->setText(q(FormatFloat("0.0", 0)));
  if (focusGoesToCancel()) return;
  if (StrToFloat(edt_Auflast->text().toStdString()) < 0) {
    errorBox(L(208));
    edt_Auflast->setFocus(Qt::OtherFocusReason);
  }
}

void TfrmUntergrund_neu::importMasonry() {
  DesignState& s = state();
  c_.alt_cFuge = s.cFuge;
  const int k = s.selMauerwerk >= 1 && s.selMauerwerk <= 15 ? s.selMauerwerk : 1;
  cmbMauerwerk->setCurrentIndex(k - 1);
  c_.alt_Mauerwerk = s.selMauerwerk;
  c_.alt_userStein = s.userStein;
  c_.alt_userStLaenge = s.userStLaenge;
  c_.alt_userStBreite = s.userStBreite;
  c_.alt_userStHoehe = s.userStHoehe;
  userStein_ = s.userStein;
  setMauerwerk(k, true);
  auto pick = [](QComboBox* b, int i) { b->setCurrentIndex(i >= 0 && i < b->count() ? i : 0); };
  pick(cmb_steinfestigkeit, s.selStrength);
  pick(cmb_Rohdichte, s.selDensity);
  c_.alt_Strength = s.selStrength;
  c_.alt_Density = s.selDensity;
  pick(cmbMoertelklasse, s.selMoertel);
  pick(cmb_Fugen, s.selFugensichtb);
  pick(cmb_Stofu, s.selStoFuvermoer);
  ckb_FuBreite->setChecked(s.boolStoFukleiner5);
  c_.alt_selMoertel = s.selMoertel;
  c_.alt_FugenSichtb = s.selFugensichtb;
  c_.alt_StoFuVermoer = s.selStoFuvermoer;
  c_.alt_StoFuBreite = s.boolStoFukleiner5;
  setFugen();
  if (s.boolUseKatDry)
    rb_dd->setChecked(true);
  else
    rb_ww->setChecked(true);
  c_.alt_boolUseKatDry = s.boolUseKatDry;
  c_.alt_Verband = s.selVerband;
  pick(cmb_Verband, s.selVerband);
  imgVerband->setPixmap(gui::bondPicture(cmb_Verband->currentIndex() == 0 ? 0 : 1, imgVerband->size()));
  edt_Auflast->setValue(s.userAuflast, q(FormatInput("0.0#", s.userAuflast)));
  c_.alt_Auflast = s.userAuflast;
  c_.alt_wanddicke = s.hBauteil;
}

void TfrmUntergrund_neu::exportMasonry() {
  DesignState& s = state();
  // Masonry is designed with the masonry system and method only; the checks decide.
  if (!s.CM_MW) errorBox(L(1086) + " " + L(1087));
  s.selUntergrund = 1;
  s.selMauerwerk = unit();
  s.userStLaenge = wholeNumber(edt_Steinlaenge);
  s.userStBreite = wholeNumber(edt_Steinbreite);
  s.userStHoehe = wholeNumber(edt_Steinhoehe);
  s.selStrength = std::max(cmb_steinfestigkeit->currentIndex(), 0);
  s.selDensity = std::max(cmb_Rohdichte->currentIndex(), 0);
  s.selMoertel = std::max(cmbMoertelklasse->currentIndex(), 0);
  s.selFugensichtb = std::max(cmb_Fugen->currentIndex(), 0);
  s.selStoFuvermoer = std::max(cmb_Stofu->currentIndex(), 0);
  s.boolStoFukleiner5 = ckb_FuBreite->isChecked();
  s.boolUseKatDry = rb_dd->isChecked();
  s.user_ktemp = RoundToInt(StrToFloat(edt_kurzzeit->text().toStdString()));
  s.user_ltemp = RoundToInt(StrToFloat(edt_Langzeit->text().toStdString()));
  s.selVerband = std::max(cmb_Verband->currentIndex(), 0);
  getWanddicke();
  s.userAuflast = edt_Auflast->value();
  FrontEnd& f = frontEnd();
  edgesChanged_ = true;
  if (openedOnConcrete_ && s.RandTyp == 0) {
    s.cx1 = 600;
    s.cx2 = 600;
    f.setDown(Window::frmQev, Field::btnRandLinks, true);
    f.setDown(Window::frmQev, Field::btnRandRechts, true);
  }
  f.setDown(Window::frmQev, Field::btnRandOben, false);
  f.setDown(Window::frmQev, Field::btnRandUnten, false);
  s.cy1 = 0;
  s.cy2 = 0;
}

}  // namespace qev

// What the controls of the base-material dialog do as the user acts. Radio buttons and check
// boxes run their handlers also when a routine checks them (as the import does); selection
// boxes only when the user chooses an item.
#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

#include "gui/dialogs/DialogFields.h"
#include "gui/dialogs/frmUntergrund_neu/BaseMaterialDialog.h"
#include "gui/shell/EventGuard.h"
#include "gui/shell/TextBridge.h"
#include "platform/Services.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev {

namespace {

using gui::q;
using uSprache::getText;

// A focus change inside the dialog, not the window losing or regaining the activation (a
// message box on top): only such a change is an enter or an exit.
bool ownFocusChange(QEvent* e) {
  const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
  return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

}  // namespace

void TfrmUntergrund_neu::connectHandlers() {
  auto onChecked = [this](QAbstractButton* b, void (TfrmUntergrund_neu::*handler)()) {
    connect(b, &QAbstractButton::toggled, this, [this, handler](bool on) {
      if (on) gui::guarded([this, handler] { (this->*handler)(); });
    });
  };
  onChecked(rbBeton, &TfrmUntergrund_neu::rbBetonClick);
  onChecked(rbMauerwerk, &TfrmUntergrund_neu::rbBetonClick);
  onChecked(rdbGerissen, &TfrmUntergrund_neu::rdbGerissenClick);
  onChecked(rdbUngerissen, &TfrmUntergrund_neu::rdbUngerissenClick);
  onChecked(rdbOhneRueck, &TfrmUntergrund_neu::rdbMitRandRueckClick);
  onChecked(rdbMitRandRueck, &TfrmUntergrund_neu::rdbMitRandRueckClick);
  onChecked(rdb_diamant, &TfrmUntergrund_neu::rdb_diamantClick);
  connect(ckb_Spaltbewehrung, &QCheckBox::toggled, this,
          [this] { gui::guarded([this] { ckb_SpaltbewehrungClick(); }); });
  auto onChosen = [this](QComboBox* b, void (TfrmUntergrund_neu::*handler)()) {
    connect(b, &QComboBox::activated, this, [this, handler] { gui::guarded([this, handler] { (this->*handler)(); }); });
  };
  onChosen(cmbBeton, &TfrmUntergrund_neu::cmbBetonChange);
  onChosen(cmbMauerwerk, &TfrmUntergrund_neu::cmbMauerwerkChange);
  onChosen(cmb_optdia, &TfrmUntergrund_neu::cmb_optdiaChange);
  onChosen(cmb_Fugen, &TfrmUntergrund_neu::setFugen);
  onChosen(cmb_Stofu, &TfrmUntergrund_neu::setFugen);
  onChosen(cmb_Verband, &TfrmUntergrund_neu::cmb_VerbandChange);
}

bool TfrmUntergrund_neu::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t == QEvent::FocusOut && ownFocusChange(e)) {
    // Once the edit has taken its focus-out (which clears its selection), so that an exit
    // that refuses a value can select it and take the focus back.
    std::function<void()> exit;
    if (o == edt_Betondeckung) exit = [this] { edt_BetondeckungExit(); };
    for (QLineEdit* x : {edt_festhef, edt_LTemp, edt_KTemp, edt_Langzeit, edt_kurzzeit})
      if (o == x) exit = [this, x] { tempExit(x); };
    for (QLineEdit* x : {edt_Steinlaenge, edt_Steinbreite, edt_Steinhoehe})
      if (o == x) exit = [this, x] { steinExit(x); };
    if (o == edt_Auflast) exit = [this] { edt_AuflastExit(); };
    // Whether the focus goes to Cancel is judged now: once press and release of a click on
    // Cancel have come, the dialog is closed when a deferred exit would ask. Nor does an exit
    // run for a dialog that has closed (Cancel has put the copies back).
    if (exit && !focusGoesToCancel())
      QTimer::singleShot(0, this, [this, exit] {
        if (isVisible()) gui::guarded(exit);
      });
  } else if (t == QEvent::FocusIn && ownFocusChange(e)) {
    for (QLineEdit* x : {edt_Steinlaenge, edt_Steinbreite, edt_Steinhoehe})
      if (o == x) gui::guarded([this, x] { steinEnter(x); });
  } else if (t == QEvent::MouseButtonPress) {
    if (o == edt_festhef) edt_festhefClick();
    if (o == edt_Auflast) edt_AuflastClick();
  } else if (o == btn_psi_reV && (t == QEvent::Enter || t == QEvent::Leave)) {
    Panel6->setVisible(t == QEvent::Enter);
    if (t == QEvent::Enter) Panel6->raise();
  }
  return DialogFrame::eventFilter(o, e);
}

void TfrmUntergrund_neu::rbBetonClick() { changeUntergrund(); }

void TfrmUntergrund_neu::cmbBetonChange() { rbBeton->setChecked(true); }

bool TfrmUntergrund_neu::brandFor(bool) const {
  const DesignState& s = state();
  return s.einschlaganker || s.Anker == 13000 || s.Anker == 13100;
}

void TfrmUntergrund_neu::crackHandler(bool gerissen) {
  const DesignState& s = state();
  const bool fireFollowsCrack = brandFor(gerissen);
  const bool cleaning = s.Anker == 13000 || s.Anker == 13100;
  live([=] {
    DesignState& w = state();
    w.Gerissen = gerissen;
    // Fire values of these types hold in cracked concrete only; installation without
    // cleaning in uncracked concrete only.
    if (fireFollowsCrack) w.propBrand = gerissen;
    if (cleaning) w.propOhneReinigung = !gerissen;
  });
  const bool brand = fireFollowsCrack ? gerissen : s.propBrand;
  if (gerissen) {
    ckb_rissbrand->setEnabled(false);
    ckb_Spaltbewehrung->setEnabled(true);
  } else if (!brand && !s.propSeismic) {
    ckb_rissbrand->setEnabled(false);
    ckb_Spaltbewehrung->setEnabled(false);
  } else {
    ckb_rissbrand->setEnabled(true);
    ckb_Spaltbewehrung->setEnabled(false);
  }
}

void TfrmUntergrund_neu::rdbGerissenClick() { crackHandler(true); }
void TfrmUntergrund_neu::rdbUngerissenClick() { crackHandler(false); }

void TfrmUntergrund_neu::rdbMitRandRueckClick() {
  if (rdbMitRandRueck->isChecked()) {
    edt_Betondeckung->setEnabled(true);
    edt_Betondeckung->setValue(state().betondeckung, q(FormatInput("0.#", state().betondeckung)));
  } else {
    edt_Betondeckung->setEnabled(false);
  }
}

void TfrmUntergrund_neu::rdb_diamantClick() {
  // Diamond drilling leaves a wet hole, unless it is filled with water.
  if (!rdb_fill->isChecked() && rdb_wet->isEnabled()) rdb_wet->setChecked(true);
}

void TfrmUntergrund_neu::ckb_SpaltbewehrungClick() {
  if (ckb_Spaltbewehrung->isChecked()) {
    live([] { state().spaltbew = 1; });
    return;
  }
  if (state().spaltbew == 0) return;
  std::string reasons;
  for (int n = 1134; n <= 1140; ++n) reasons += (n > 1134 ? " " : "") + getText(n);
  const std::string text = getText(1132) + " " + getText(1133) + "\n\n" + reasons + "\n\n" + getText(1141) + " " +
                           getText(1142) + "\n\n" + getText(1143);
  if (services().messages->show(BoxKind::Question, text, getText(473)) == BoxAnswer::Yes) {
    live([] { state().spaltbew = 0; });
  } else {
    ckb_Spaltbewehrung->setChecked(true);
  }
}

void TfrmUntergrund_neu::edt_BetondeckungExit() {
  if (focusGoesToCancel()) return;
  double v = 0;
  // Not a number: the field shows the cover again, which keeps its value.
  if (!TryStrToFloat(edt_Betondeckung->text().toStdString(), v)) {
    const double cover = state().betondeckung;
    edt_Betondeckung->setValue(cover, q(FormatInput("0.#", cover)));
    v = cover;
  }
  // Beyond what the program calculates: OK refuses it, nothing is written before.
  if (!present::withinBound(gui::typed(edt_Betondeckung, {}))) return;
  if (RoundTo(v, -4) < 10) {
    edt_Betondeckung->setText("10");
    edt_Betondeckung->selectAll();
    edt_Betondeckung->setFocus(Qt::OtherFocusReason);
  }
  // The field's own value while it shows what it was given: leaving it untouched keeps the
  // cover exactly.
  const double shown = edt_Betondeckung->value();
  live([shown] { state().betondeckung = shown; });
}

void TfrmUntergrund_neu::edt_festhefClick() { rdb_festhef->setChecked(true); }

void TfrmUntergrund_neu::cmb_optdiaChange() { rdb_opthef->setChecked(true); }

void TfrmUntergrund_neu::tempExit(QLineEdit* e) {
  if (e->text().isEmpty()) e->setText("0");
}

}  // namespace qev

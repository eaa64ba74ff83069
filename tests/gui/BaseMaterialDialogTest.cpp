// The base-material dialog, opened from the design window and driven by its control names.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "catalogue/TypeLoading.h"
#include "gui/DialogDriver.h"
#include "gui/GuiFixture.h"
#include "gui/dialogs/frmUntergrund_neu/BaseMaterialDialog.h"
#include "state/Numbers.h"
#include "support/StateSnapshot.h"

namespace qev::test {

namespace {

template <class T = QWidget>
T* ctl(QWidget* d, const char* name) {
  T* c = d->findChild<T*>(QLatin1String(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Chooses item i of a selection box as the user does.
void choose(QComboBox* b, int i) {
  b->setCurrentIndex(i);
  emit b->activated(i);
}

// Types text into an edit and leaves it with Tab (the exit check runs once the focus has
// moved).
void enter(QLineEdit* e, const QString& text) {
  retype(e, text);
  press(e, Qt::Key_Tab);
  QApplication::processEvents();
}

// A mouse event of the left button at `at` (w's own coordinates), sent to w's window as the
// platform sends it: the window finds the control, and a press gives the focus as the control's
// policy says.
void mouse(QWidget* w, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  const QPointF inWindow = QPointF(w->mapTo(w->window(), at));
  QMouseEvent e(type, inWindow, inWindow, w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(w->window()->windowHandle(), &e);
}

}  // namespace

class BaseMaterialDialog : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    start();
    fakes.messages.expectBoxes = true;
    frmQev->RefreshAnsicht();
  }
  // Presses the design window's button; act plays the user of the open dialog.
  void open(const std::function<void(QWidget&)>& act) {
    int opened = 0;
    testHooks().modal = [&](Window w) {
      ASSERT_EQ(w, Window::frmUntergrund_neu);
      ++opened;
      QWidget* d = frmUntergrund_neu;
      ASSERT_NE(d, nullptr);
      d->activateWindow();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      act(*d);
    };
    frmQev->btnUntergrund->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(frmUntergrund_neu, nullptr) << "the dialog is released after it has ended";
  }
  static void ok(QWidget& d) { ctl<QPushButton>(&d, "BitBtn1")->click(); }
  static void cancel(QWidget& d) { ctl<QPushButton>(&d, "CancelBtn")->click(); }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> out;
    for (const Box& b : fakes.messages.boxes) out.push_back(b.text);
    return out;
  }
};

TEST_F(BaseMaterialDialog, OpeningAndCancelLeaveTheDesignAsItWas) {
  // Values the import shows differently from the design: a cube strength below the classes,
  // a fixed depth of a type without variable depth, a unit index, user dimensions of a
  // perforated unit, and a drop-in anchor whose crack choice moves its fire flag.
  DesignState& s = state();
  s.varCalcMeth = 2;
  s.fckCube = 20;
  s.festhef = true;
  s.user_hef = 80;
  s.propVarHef = false;
  s.einschlaganker = true;
  s.propBrand = false;
  s.Gerissen = false;
  s.selMauerwerk = 3;
  s.userStein = true;
  s.userStLaenge = 300;
  frmQev->RefreshAnsicht();  // the design window as it shows this design
  const StateSnapshot before;
  open([&](QWidget& d) {
    EXPECT_EQ(ctl<QComboBox>(&d, "cmbBeton")->currentText(), "C20/25");
    EXPECT_EQ(ctl<QLineEdit>(&d, "edt_festhef")->text(), "0");
    EXPECT_FALSE(ctl<QLineEdit>(&d, "edt_Steinlaenge")->isEnabled());
    EXPECT_EQ(ctl<QLineEdit>(&d, "edt_Steinlaenge")->text(), "240");
    EXPECT_TRUE(before.unchanged()) << "opening changed the design";
    // What the user changes goes back on Cancel: the crack choice, the class, masonry.
    ctl<QRadioButton>(&d, "rdbGerissen")->click();
    EXPECT_TRUE(s.Gerissen);
    EXPECT_TRUE(s.propBrand);
    choose(ctl<QComboBox>(&d, "cmbBeton"), 4);
    choose(ctl<QComboBox>(&d, "cmbMauerwerk"), 1);
    EXPECT_EQ(s.selMauerwerk, 2);
    EXPECT_EQ(s.selUntergrund, 1);
    cancel(d);
  });
  EXPECT_TRUE(before.unchanged());
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(BaseMaterialDialog, OkStoresTheChosenClassWithBothStrengths) {
  struct Case {
    int method, index, cyl, cube;
    const char* name;
  };
  for (const Case c : {Case{0, 0, 20, 25, "C20/25"}, Case{0, 3, 35, 45, "C35/45"}, Case{2, 6, 50, 60, "C50/60"},
                       Case{2, 2, 30, 37, "C30/37"}}) {
    state().varCalcMeth = c.method;
    open([&](QWidget& d) {
      // Choosing a class while masonry is shown switches back to concrete.
      ctl<QRadioButton>(&d, "rbMauerwerk")->setChecked(true);
      choose(ctl<QComboBox>(&d, "cmbBeton"), c.index);
      EXPECT_TRUE(ctl<QRadioButton>(&d, "rbBeton")->isChecked());
      ok(d);
      EXPECT_FALSE(d.isVisible()) << c.name;
    });
    EXPECT_EQ(state().fckCyl, c.cyl) << c.name;
    EXPECT_EQ(state().fckCube, c.cube) << c.name;
    EXPECT_EQ(state().Betonklasse, c.name);
    EXPECT_EQ(state().selUntergrund, 0);
    EXPECT_TRUE(frmQev->mm_Untergrund->toPlainText().contains(c.name)) << "the design window shows the class";
  }
}

TEST_F(BaseMaterialDialog, ACubeStrengthBelowTheClassesIsShownAsC20AndWrittenOnOk) {
  state().varCalcMeth = 2;
  state().fckCube = 20;
  open([](QWidget& d) {
    EXPECT_EQ(ctl<QComboBox>(&d, "cmbBeton")->currentText(), "C20/25");
    EXPECT_EQ(state().fckCube, 20);
    ok(d);
  });
  EXPECT_EQ(state().fckCube, 25);
  EXPECT_EQ(state().fckCyl, 20);
}

TEST_F(BaseMaterialDialog, AFailedCheckKeepsTheDialogOpenAndCancelThenRestoresEverything) {
  // A concrete design without edges changed to masonry (edges 600/600, no top and bottom)
  // with a long-term temperature below -40 degrees C: the temperature check refuses it.
  const StateSnapshot before;
  const bool left = frmQev->btnRandLinks->isChecked(), top = frmQev->btnRandOben->isChecked();
  open([&](QWidget& d) {
    choose(ctl<QComboBox>(&d, "cmbMauerwerk"), 4);
    enter(ctl<QLineEdit>(&d, "edt_Langzeit"), "-50");
    ok(d);
    EXPECT_TRUE(d.isVisible());
    ASSERT_GE(fakes.messages.boxes.size(), 2u);
    // The masonry method box (a concrete type) does not stop OK; the temperature check does.
    EXPECT_EQ(fakes.messages.boxes.front().text, uSprache::getText(1086) + " " + uSprache::getText(1087));
    EXPECT_EQ(state().cx1, 600);
    EXPECT_EQ(state().cx2, 600);
    EXPECT_EQ(state().user_ltemp, -50);
    EXPECT_TRUE(frmQev->btnRandLinks->isChecked());
    cancel(d);
  });
  EXPECT_TRUE(before.unchanged());
  EXPECT_EQ(frmQev->btnRandLinks->isChecked(), left);
  EXPECT_EQ(frmQev->btnRandOben->isChecked(), top);
}

TEST_F(BaseMaterialDialog, MasonrySwitchSetsTheSideEdgesAndTheWallThickness) {
  fakes.messages.answers.clear();
  frmQev->btnRandOben->setChecked(false);
  state().cy1 = 0;
  open([&](QWidget& d) {
    choose(ctl<QComboBox>(&d, "cmbMauerwerk"), 1);  // unit 2: KS, walls 115 and 240 mm
    EXPECT_TRUE(ctl<QRadioButton>(&d, "rbMauerwerk")->isChecked());
    auto* bond = ctl<QComboBox>(&d, "cmb_Verband");
    ASSERT_EQ(bond->count(), 2);
    EXPECT_EQ(bond->itemText(0), QString::fromUtf8("115 mm - Läuferverband"));
    EXPECT_EQ(bond->itemText(1), QString::fromUtf8("240 mm - Binderverband"));
    choose(bond, 1);
    EXPECT_EQ(state().hBauteil, 240);
    ok(d);
  });
  const DesignState& s = state();
  EXPECT_EQ(s.selUntergrund, 1);
  EXPECT_EQ(s.selMauerwerk, 2);
  EXPECT_EQ(s.selVerband, 1);
  EXPECT_EQ(s.hBauteil, 240);
  EXPECT_EQ(s.cx1, 600);
  EXPECT_EQ(s.cx2, 600);
  EXPECT_EQ(s.cy1, 0);
  EXPECT_EQ(s.cy2, 0);
  EXPECT_TRUE(frmQev->btnRandLinks->isChecked());
  EXPECT_TRUE(frmQev->btnRandRechts->isChecked());
  EXPECT_FALSE(frmQev->btnRandOben->isChecked());
  EXPECT_FALSE(frmQev->btnRandUnten->isChecked());
}

TEST_F(BaseMaterialDialog, MasonryForATypeWithoutMasonryApprovalSaysSoAndOkGoesOn) {
  // The box tells which system and method masonry is designed with; it does not stop OK, so the
  // user can go on to choose that system for the wall (the design's checks then decide).
  ASSERT_FALSE(state().CM_MW);
  open([&](QWidget& d) {
    ctl<QRadioButton>(&d, "rbMauerwerk")->click();
    ok(d);
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_FALSE(fakes.messages.boxes.empty());
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(1086) + " " + uSprache::getText(1087));
  EXPECT_EQ(state().selUntergrund, 1);
}

// One mistake, one box: the click on OK leaves the field, whose exit refuses the negative stress
// with its own box; the focus goes back to it and the click does nothing more. Beyond the
// masonry's strength the stress is refused on OK with the field named (the bounds test).
TEST_F(BaseMaterialDialog, ANegativeStressOnTheWallGetsOneBoxAndTheFocusBack) {
  frmQev->cmb_CalcMeth->setCurrentIndex(3);  // masonry
  fakes.messages.boxes.clear();
  const StateSnapshot before;
  open([&](QWidget& d) {
    choose(ctl<QComboBox>(&d, "cmbMauerwerk"), 1);  // unit 2, first class: fk 4.8 N/mm²
    auto* sigma = ctl<QLineEdit>(&d, "edt_Auflast");
    retype(sigma, "-1");
    // A click on OK: it leaves the field, whose exit refuses the stress.
    ok(d);
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(fakes.messages.boxes[0].text, "Bitte Eingabe überprüfen!");
    EXPECT_EQ(d.focusWidget(), sigma);
    EXPECT_EQ(sigma->text(), "-1");
    EXPECT_EQ(state().userAuflast, before.taken().userAuflast);
    // OK once more, the stress unchanged: its box again, and only that.
    ok(d);
    QApplication::processEvents();
    EXPECT_EQ(fakes.messages.boxes.size(), 2u);
    EXPECT_TRUE(d.isVisible());
    cancel(d);
  });
  EXPECT_TRUE(before.unchanged());
}

// Tab and a click on Cancel handled in one go, before the exit the Tab left for later has run
// (as a busy desktop delivers them): the dialog closes with the design as it was, and no box of
// that exit follows it.
TEST_F(BaseMaterialDialog, CancelRightAfterTabLeavesTheDesignAsItWasAndNoBoxAfterIt) {
  frmQev->cmb_CalcMeth->setCurrentIndex(3);  // masonry
  struct Case {
    const char *field, *text;  // a larger unit the exit takes as the user's; a stress it refuses
  };
  for (const Case c : {Case{"edt_Steinlaenge", "300"}, Case{"edt_Auflast", "-1"}}) {
    SCOPED_TRACE(c.field);
    fakes.messages.boxes.clear();
    const StateSnapshot before;
    open([&](QWidget& d) {
      choose(ctl<QComboBox>(&d, "cmbMauerwerk"), 1);  // unit 2: solid, 240/115/71
      auto* e = ctl<QLineEdit>(&d, c.field);
      retype(e, c.text);
      press(e, Qt::Key_Tab);
      cancel(d);
      QApplication::processEvents();
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(fakes.messages.boxes.empty()) << fakes.messages.boxes.front().text;
    EXPECT_TRUE(before.unchanged());
  }
}

// The left button pressed on Cancel takes the focus from the field, and no exit runs for a
// focus that goes to Cancel: an emptied temperature stays empty (its exit would put in "0").
// Let go beside the button, the dialog stays open as the user left it.
TEST_F(BaseMaterialDialog, APressOnCancelLeavesAnEmptiedTemperatureEmpty) {
  const StateSnapshot before;
  open([&](QWidget& d) {
    auto* temp = ctl<QLineEdit>(&d, "edt_LTemp");
    auto* cancelBtn = ctl<QPushButton>(&d, "CancelBtn");
    retype(temp, "");
    mouse(cancelBtn, QEvent::MouseButtonPress, cancelBtn->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(d.focusWidget(), cancelBtn);
    EXPECT_EQ(temp->text().toStdString(), "");
    mouse(cancelBtn, QEvent::MouseButtonRelease, QPoint(-20, -20));
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(temp->text().toStdString(), "");
    cancel(d);
  });
  EXPECT_TRUE(fakes.messages.boxes.empty()) << fakes.messages.boxes.front().text;
  EXPECT_TRUE(before.unchanged());
}

TEST_F(BaseMaterialDialog, LargerUnitDimensionsAreTheUsersAndSmallerOnesAreRefused) {
  open([&](QWidget& d) {
    choose(ctl<QComboBox>(&d, "cmbMauerwerk"), 1);  // KS 240/115/71, solid
    auto* laenge = ctl<QLineEdit>(&d, "edt_Steinlaenge");
    auto* bond = ctl<QComboBox>(&d, "cmb_Verband");
    enter(laenge, "300");
    EXPECT_TRUE(state().userStein);
    EXPECT_EQ(state().userStLaenge, 300);
    EXPECT_EQ(bond->itemText(0), QString::fromUtf8("115 mm - Läuferverband"));
    EXPECT_EQ(bond->itemText(1), QString::fromUtf8("300 mm - Binderverband"));
    // Back to the table's length while width and height are the table's.
    enter(laenge, "240");
    EXPECT_FALSE(state().userStein);
    EXPECT_EQ(bond->itemText(1), QString::fromUtf8("240 mm - Binderverband"));
    // Smaller than the table: refused, reset, the focus stays.
    enter(ctl<QLineEdit>(&d, "edt_Steinhoehe"), "60");
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(808) + "\n" + uSprache::getText(809));
    EXPECT_EQ(fakes.messages.boxes[0].caption, "Fehler");
    EXPECT_EQ(ctl<QLineEdit>(&d, "edt_Steinhoehe")->text(), "71");
    EXPECT_EQ(d.focusWidget(), ctl<QLineEdit>(&d, "edt_Steinhoehe"));
    // A perforated unit: table sizes, not editable.
    choose(ctl<QComboBox>(&d, "cmbMauerwerk"), 2);
    EXPECT_FALSE(laenge->isEnabled());
    EXPECT_EQ(laenge->text(), "240");
    EXPECT_EQ(bond->count(), 1) << "one wall thickness offered, one bond";
    cancel(d);
  });
}

TEST_F(BaseMaterialDialog, InvisibleJointsHideTheHeadJointChoiceAndClearItsDistance) {
  state().selUntergrund = 1;
  state().selStoFuvermoer = 1;
  state().cFuge = 35;
  open([&](QWidget& d) {
    auto* stofu = ctl<QComboBox>(&d, "cmb_Stofu");
    EXPECT_TRUE(stofu->isVisibleTo(&d));
    EXPECT_EQ(stofu->currentIndex(), 1);
    EXPECT_EQ(state().cFuge, 35);
    choose(ctl<QComboBox>(&d, "cmb_Fugen"), 1);
    EXPECT_FALSE(stofu->isVisibleTo(&d));
    EXPECT_EQ(stofu->currentIndex(), 0);
    EXPECT_TRUE(ctl(&d, "pn_Fuge")->isVisibleTo(&d));
    EXPECT_EQ(state().cFuge, 0);
    cancel(d);
  });
  EXPECT_EQ(state().cFuge, 35);
}

TEST_F(BaseMaterialDialog, ConcreteCoverBelowTenBecomesTenAndKeepsTheFocus) {
  state().varCalcMeth = 0;
  state().but_rueckhaenge = 2;
  state().betondeckung = 30;
  open([&](QWidget& d) {
    auto* cover = ctl<QLineEdit>(&d, "edt_Betondeckung");
    EXPECT_TRUE(cover->isEnabled());
    EXPECT_EQ(cover->text(), "30");
    enter(cover, "7");
    EXPECT_EQ(cover->text(), "10");
    EXPECT_EQ(cover->selectedText(), "10");
    EXPECT_EQ(d.focusWidget(), cover);
    EXPECT_EQ(state().betondeckung, 10);
    // Not a number: one box names the field, which keeps the text and the focus; the cover
    // keeps its value.
    fakes.messages.boxes.clear();
    fakes.messages.expectBoxes = true;
    enter(cover, "x");
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].text,
              "Betondeckung zur Randbewehrung: „x“ ist keine Zahl. Das Programm berechnet Betondeckung zur "
              "Randbewehrung von 0 bis 10000 mm. Bitte prüfen Sie die Eingaben.");
    EXPECT_EQ(cover->text(), "x");
    EXPECT_EQ(d.focusWidget(), cover);
    EXPECT_EQ(state().betondeckung, 10);
    // Leaving towards Cancel checks nothing.
    retype(cover, "3");
    ctl<QPushButton>(&d, "CancelBtn")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(cover->text(), "3");
    cancel(d);
  });
  EXPECT_EQ(state().betondeckung, 30);
}

// Tab onto OK and Enter in one go, before the cover's exit that the Tab left for later has run:
// the exit puts in 10 and takes the focus back, and that is all the Enter does. The dialog stays
// open on the 10 for the user to see; nothing closes on a value the user has not seen.
TEST_F(BaseMaterialDialog, TabOntoOkAndEnterStopAtTheTenACoverBelowTenBecomes) {
  state().varCalcMeth = 0;
  state().but_rueckhaenge = 2;
  state().betondeckung = 30;
  const StateSnapshot before;
  open([&](QWidget& d) {
    auto* cover = ctl<QLineEdit>(&d, "edt_Betondeckung");
    auto* okBtn = ctl<QPushButton>(&d, "BitBtn1");
    retype(cover, "7");
    okBtn->setFocus(Qt::TabFocusReason);
    press(okBtn, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(cover->text().toStdString(), "10");
    EXPECT_EQ(d.focusWidget(), cover);
    cancel(d);
  });
  EXPECT_TRUE(fakes.messages.boxes.empty()) << fakes.messages.boxes.front().text;
  EXPECT_EQ(state().betondeckung, 30);
  EXPECT_TRUE(before.unchanged());
}

TEST_F(BaseMaterialDialog, UncheckingTheSplittingReinforcementAsksAndNoKeepsIt) {
  state().Gerissen = true;
  state().spaltbew = 1;
  open([&](QWidget& d) {
    auto* split = ctl<QCheckBox>(&d, "ckb_Spaltbewehrung");
    EXPECT_TRUE(split->isEnabled());
    EXPECT_TRUE(split->isChecked());
    fakes.messages.answers = {BoxAnswer::No};
    split->click();
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Question);
    EXPECT_EQ(fakes.messages.boxes[0].caption, "Hinweise");
    EXPECT_TRUE(fakes.messages.boxes[0].text.ends_with("\n\n" + uSprache::getText(1143)));
    EXPECT_TRUE(split->isChecked());
    EXPECT_EQ(state().spaltbew, 1);
    fakes.messages.answers = {BoxAnswer::Yes};
    split->click();
    EXPECT_FALSE(split->isChecked());
    EXPECT_EQ(state().spaltbew, 0);
    cancel(d);
  });
  EXPECT_EQ(state().spaltbew, 1);
}

TEST_F(BaseMaterialDialog, DiamondDrillingMakesADryHoleWetAndLeavesAWaterFilledOne) {
  state().propChemie = true;
  struct Case {
    const char *hole, *after;
  };
  for (const Case c : {Case{"rdb_dry", "rdb_wet"}, Case{"rdb_fill", "rdb_fill"}}) {
    open([&](QWidget& d) {
      ctl<QRadioButton>(&d, c.hole)->click();
      ctl<QRadioButton>(&d, "rdb_diamant")->click();
      EXPECT_TRUE(ctl<QRadioButton>(&d, c.after)->isChecked()) << c.hole;
      cancel(d);
    });
  }
}

TEST_F(BaseMaterialDialog, BothSeparatorsTypeTheSameDesignInBothLanguages) {
  // Temperatures are rounded to whole degrees, halves to the even neighbour:
  // 40.5 -> 40, 41.5 -> 42; the cover is kept as typed: 12.5.
  state().varCalcMeth = 0;
  state().but_rueckhaenge = 2;
  for (int language : {1, 2})
    for (char separator : {',', '.'})
      for (const char* typed : {".", ","}) {
        state().Sprache = language;
        SetDecimalSeparator(separator);
        open([&](QWidget& d) {
          const QString sep = QString::fromLatin1(typed);
          enter(ctl<QLineEdit>(&d, "edt_LTemp"), "40" + sep + "5");
          enter(ctl<QLineEdit>(&d, "edt_KTemp"), "41" + sep + "5");
          enter(ctl<QLineEdit>(&d, "edt_Betondeckung"), "12" + sep + "5");
          ok(d);
        });
        EXPECT_EQ(state().user_ltemp, 40) << language << separator << typed;
        EXPECT_EQ(state().user_ktemp, 42);
        EXPECT_EQ(state().betondeckung, 12.5);
      }
}

TEST_F(BaseMaterialDialog, TheDialogFollowsTheLanguageAndF1AsksForTheFieldsContext) {
  frmHaupt->languageItemClick(2);
  open([&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Anchorage ground");
    EXPECT_EQ(ctl<QPushButton>(&d, "CancelBtn")->text(), "Cancel");
    EXPECT_EQ(ctl<QRadioButton>(&d, "rdbGerissen")->text(), "cracked concrete");
    auto* t = ctl<QLineEdit>(&d, "edt_LTemp");
    t->setFocus();
    fakes.help.contexts.clear();
    press(t, Qt::Key_F1);
    EXPECT_EQ(fakes.help.contexts, std::vector<int>{510});
    cancel(d);
  });
}

TEST_F(BaseMaterialDialog, TheDepthSearchListsTheSizesOfTheTypesFamily) {
  uDaten::getAnkerdaten(66000);
  open([&](QWidget& d) {
    auto* sizes = ctl<QComboBox>(&d, "cmb_optdia");
    ASSERT_EQ(sizes->count(), 8);
    EXPECT_EQ(sizes->itemText(0), "M8");
    EXPECT_EQ(sizes->itemText(7), "M30");
    cancel(d);
  });
}

TEST_F(BaseMaterialDialog, AtAZoomOf125TheDialogIsScaledOnceAndEscCancels) {
  state().aufloesung = 125;
  const StateSnapshot before;
  open([&](QWidget& d) {
    // 610 x 612 at 100 %: 762.5 -> 763, 765; the cover edit (196, 7, 50, 21) inside its panel.
    EXPECT_EQ(d.size(), QSize(763, 765));
    EXPECT_EQ(ctl(&d, "edt_Betondeckung")->geometry(), QRect(245, 9, 63, 26));
    ctl<QRadioButton>(&d, "rdbUngerissen")->click();
    auto* t = ctl<QLineEdit>(&d, "edt_LTemp");
    t->setFocus();
    press(t, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(before.unchanged());
}

// Pictures for people to look at (nothing is asserted on them): with QEV_SHOT_DIR set, the
// dialog on the concrete and on the masonry page, German and English, as PNG files.
TEST_F(BaseMaterialDialog, ScreenshotsWhenAskedFor) {
  const QString dir = qEnvironmentVariable("QEV_SHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "QEV_SHOT_DIR not set";
  for (int language : {1, 2}) {
    frmHaupt->languageItemClick(language);
    uDaten::getAnkerdaten(66000);  // a bonded anchor with a variable depth
    for (int page : {0, 1}) {
      state().selUntergrund = page;
      state().Gerissen = true;
      open([&](QWidget& d) {
        const QString name =
            QString("%1/untergrund_%2_%3.png").arg(dir, page ? "mauerwerk" : "beton", language == 1 ? "de" : "en");
        EXPECT_TRUE(d.grab().save(name));
        if (page == 1 && language == 1) {
          choose(ctl<QComboBox>(&d, "cmbMauerwerk"), 5);  // a perforated unit
          EXPECT_TRUE(d.grab().save(dir + "/untergrund_mauerwerk_lochziegel_de.png"));
        }
        cancel(d);
      });
    }
  }
}

}  // namespace qev::test

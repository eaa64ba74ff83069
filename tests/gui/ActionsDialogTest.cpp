// The actions dialog, driven through the design window as a user does.
#include <QMessageBox>
#include <QTreeWidgetItemIterator>
#include <filesystem>

#include "gui/DialogDriver.h"
#include "gui/GuiFixture.h"
#include "gui/design/Display.h"
#include "gui/dialogs/frmAnkeranordnung/ArrangementChooser.h"
#include "gui/dialogs/frmEinwirkung_neu/ActionsDialog.h"
#include "gui/shell/QtFrontEnd.h"
#include "present/ResultButton.h"
#include "present/TreeModel.h"
#include "state/Arrangement.h"
#include "state/Numbers.h"
#include "state/Resets.h"
#include "support/StateSnapshot.h"

namespace qev::test {
namespace {

// Type codes of the catalogue used here (method 0). The catalogue holds no fatigue type and no
// type for the nuclear-plant guideline, so those two are a real type marked as one.
constexpr int kMechanical = 22000;     // the program's start type: mechanical, with fire and seismic values
constexpr int kNoSeismic = 15400;      // mechanical, fire values, no seismic values
constexpr int kBonded = 37000;         // bonded, seismic values, no fire values
constexpr int kBondedSeismic = 66100;  // bonded, not of the cone-model family: sustained-load groups usable

struct ActionsDialog : GuiFixture {
  void SetUp() override {
    GuiFixture::SetUp();
    start();
    SetDecimalSeparator(',');
  }
  // Opens the dialog with the design window's load button; drive acts as the user.
  void open(const std::function<void(TfrmEinwirkung_neu&)>& drive, QWidget* opener = nullptr) {
    bool driven = false;
    testHooks().modal = [&](Window w) {
      ASSERT_EQ(w, Window::frmEinwirkung_neu);
      ASSERT_NE(frmEinwirkung_neu, nullptr);
      // As the window system does for a modal window: it becomes the active one.
      frmEinwirkung_neu->activateWindow();
      QApplication::processEvents();
      driven = true;
      drive(*frmEinwirkung_neu);
    };
    if (opener) {
      QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
      QApplication::sendEvent(opener, &dbl);
    } else {
      frmQev->TntBitBtn1->click();
    }
    EXPECT_TRUE(driven);
    EXPECT_EQ(frmEinwirkung_neu, nullptr);  // released after closing
    testHooks().modal = nullptr;
  }
  static QLineEdit* edit(TfrmEinwirkung_neu& d, const char* name) {
    auto* e = d.findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  static void enter(TfrmEinwirkung_neu& d, const char* name, const QString& text) { retype(edit(d, name), text); }
  bool previewShowsAUtilisation() const {
    if (frmQev->lastLoadsSize < 1) return false;
    for (const auto& t : frmQev->vorschauTexts)
      if (t.text.size() > 2 && t.text.ends_with(" %")) return true;
    return false;
  }
  std::string notes() const { return frmQev->mm_vorschau->toPlainText().toStdString(); }
};

TEST_F(ActionsDialog, StaticLoadsTypedAndConfirmedReachTheDesignAndThePreview) {
  open([](TfrmEinwirkung_neu& d) {
    EXPECT_EQ(d.pc_design->currentWidget(), d.tb_loads);
    EXPECT_EQ(d.focusWidget(), d.edtSd1[1]);
    enter(d, "edtNsd1", "5");
    enter(d, "edtVxSd1", "1,5");  // leaving N stores it at once
    EXPECT_EQ(state().var_Fd[1][1], 5);
    d.BitBtn1->click();
    EXPECT_FALSE(d.isVisible());
  });
  const auto& s = state();
  EXPECT_EQ(s.var_Fd[1][1], 5);
  EXPECT_EQ(s.var_Fd[1][2], 1.5);
  EXPECT_TRUE(s.var_kraftRechnen[1] && s.var_TensionLoads[1] && s.var_ShearLoads[1]);
  EXPECT_FALSE(s.var_PressureLoads[1]);
  EXPECT_EQ(frmQev->lblNSd1->text(), "5,00");
  EXPECT_TRUE(frmQev->bt_static->isChecked());
  EXPECT_TRUE(previewShowsAUtilisation()) << notes();
}

// One row per kind of action: the type that offers it, the button that shows its page, the
// edits typed and what the design then holds.
TEST_F(ActionsDialog, EveryKindOfActionIsWrittenAndRequestedAndThePreviewShowsIt) {
  struct Case {
    int type;
    bool dyna, kkw;  // the type marked as a fatigue / nuclear-guideline type
    const char *button, *page;
    std::vector<std::pair<const char*, const char*>> typed;
    int row, component;
    double value;
    const char* designButton;
  };
  const Case cases[] = {
      {kMechanical, false, false, "bt_seism", "tb_seismic", {{"edtNSdeq1", "4"}}, 5, 1, 4, "bt_seism"},
      {kMechanical, false, false, "bt_fire", "tb_fire", {{"edtNSdfi1", "2"}}, 8, 1, 2, "bt_fire"},  // R 60
      {kMechanical, false, true, "bt_kkw", "tb_kkw2", {{"edtNsdk2", "6"}}, 4, 1, 6, "bt_kkw"},
      {kMechanical, true, false, "bt_dyna", "tb_dyna2", {{"edtNSd12", "10"}, {"edtNsd22", "5"}}, 3, 1, 0, "bt_dyna"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    chooseType(c.type);
    state().fckCyl = 25;
    state().dyna = c.dyna;
    state().kkw = c.kkw;
    fakes.messages.expectBoxes = true;
    fakes.messages.answers = {BoxAnswer::Ok};  // go on without static loads
    open([&](TfrmEinwirkung_neu& d) {
      d.findChild<QToolButton*>(c.button)->click();
      EXPECT_EQ(d.pc_design->currentWidget()->objectName(), c.page);
      if (c.row == 8) d.cmbFWS->setCurrentIndex(2);
      for (const auto& [name, text] : c.typed) enter(d, name, text);
      d.BitBtn1->click();
      EXPECT_FALSE(d.isVisible()) << (fakes.messages.boxes.empty() ? "" : fakes.messages.boxes.back().text);
    });
    const auto& s = state();
    EXPECT_TRUE(s.var_kraftRechnen[c.row]);
    if (c.row == 3) {
      EXPECT_EQ(s.Fsdmax[1], 10);
      EXPECT_EQ(s.FEdmax[1], 5);
      EXPECT_EQ(s.dFd[1], 5);
      EXPECT_TRUE(s.var_kraftRechnen[2]);
    } else {
      EXPECT_EQ(s.var_Fd[c.row][c.component], c.value);
    }
    EXPECT_TRUE(frmQev->findChild<QToolButton*>(c.designButton)->isChecked());
    // A mechanical anchor marked as a fatigue type has no fatigue values to design with.
    if (!c.dyna) {
      EXPECT_TRUE(previewShowsAUtilisation()) << notes();
    }
    fakes.messages.boxes.clear();
    fakes.messages.expectBoxes = false;
  }
}

TEST_F(ActionsDialog, KindsTheTypeCannotDesignAreRefusedWithTheirMessages) {
  fakes.messages.expectBoxes = true;
  struct Case {
    int type;
    int fckCyl;
    const char* button;
    std::string text;
  };
  const Case cases[] = {
      {kNoSeismic, 25, "bt_seism", uSprache::getText(671) + " " + uSprache::getText(672)},
      {kBonded, 25, "bt_fire", uSprache::getText(539) + " " + uSprache::getText(540)},
      {kMechanical, 16, "bt_fire",
       "Der Nachweis der Tragfähigkeit unter Brandbeanspruchung kann nur in Beton "
       "C20/25 bis C50/60 geführt werden."},
      {kMechanical, 25, "bt_dyna",
       "Der Nachweis von ermüdungsrelevanten Einwirkungen ist nur mit dem Injektionssystem DORVAN dynamic möglich."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    chooseType(c.type);
    state().fckCyl = c.fckCyl;
    fakes.messages.boxes.clear();
    open([&](TfrmEinwirkung_neu& d) {
      auto* b = d.findChild<QToolButton*>(c.button);
      b->click();
      EXPECT_FALSE(b->isChecked());
      EXPECT_EQ(d.pc_design->currentWidget(), d.tb_loads);
      d.CancelBtn->click();
    });
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].text, c.text);
    EXPECT_EQ(fakes.messages.boxes[0].caption, "Hinweise");
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Note);
  }
}

TEST_F(ActionsDialog, OkRefusesFireLoadsWithoutClassAndAFireClassWithoutLoads) {
  chooseType(kMechanical);
  state().fckCyl = 25;
  fakes.messages.expectBoxes = true;
  open([&](TfrmEinwirkung_neu& d) {
    d.bt_fire->click();
    enter(d, "edtNsd1", "3");
    enter(d, "edtNSdfi1", "2");  // under "R 0"
    d.BitBtn1->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].text, "Es wurde keine Feuerwiderstandsdauer eingegeben.");
    EXPECT_FALSE(state().var_kraftRechnen[10]);
    // The nuclear-less type: pressing static and back keeps the fire page; R 60 without loads.
    d.cmbFWS->setCurrentIndex(2);
    d.cmbFWS->setCurrentIndex(0);  // "R 0" clears the fire edits
    EXPECT_EQ(d.edtSdfi1[1]->text(), "0");
    d.cmbFWS->setCurrentIndex(2);
    d.BitBtn1->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(fakes.messages.boxes.back().text, "Feuerwiderstand:\r\nEs wurde keine Belastung eingegeben!");
    // R 0 and nothing typed: fire is switched off and OK goes on.
    d.cmbFWS->setCurrentIndex(0);
    d.BitBtn1->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(state().fws, 0);
  for (int k = 7; k <= 10; ++k) EXPECT_FALSE(state().var_kraftRechnen[k]) << k;
}

TEST_F(ActionsDialog, FatigueLimitsAreCheckedWhenTheirFieldsAreLeft) {
  state().dyna = true;
  fakes.messages.expectBoxes = true;
  open([&](TfrmEinwirkung_neu& d) {
    EXPECT_FALSE(d.pageShown(UEINWIRKUNG_neu::Page::tb_loads));
    EXPECT_EQ(d.pc_design->currentWidget(), d.tb_dyna1);
    // Static part: lower Vx 5 above the upper 2 puts 5 into the upper field.
    enter(d, "edtVxSd12", "2");
    enter(d, "edtVxSd11", "5");
    enter(d, "edtNSd11", "0");
    EXPECT_EQ(d.edtSd12[2]->text(), "5");
    EXPECT_TRUE(fakes.messages.boxes.empty());
    // Cyclic part: upper N 1 below the lower 3 is refused and the cursor stays.
    d.bt_dyna->click();
    enter(d, "edtNsd21", "3");
    enter(d, "edtNsd22", "1");
    enter(d, "edtVxSd21", "0");
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].text,
              "Die zyklische Oberlast darf nicht kleiner sein, als die zyklische Unterlast.");
    EXPECT_EQ(d.focusWidget(), d.edtSd22[1]);
    EXPECT_EQ(state().FEdmax[1], 1);
    d.CancelBtn->click();
  });
}

// Six digits: the largest load the program calculates, 100 000 kN, has six, and every load of
// the range can be typed with its sign and three decimals.
TEST_F(ActionsDialog, TypingIsLimitedToSixDigitsAndThreeDecimals) {
  open([&](TfrmEinwirkung_neu& d) {
    struct Case {
      const char *typed, *kept;
    } cases[] = {{"12,3456", "12,345"},      {"1234567", "123456"},        {"-1234567", "-123456"},
                 {"-12,345", "-12,345"},     {"100000", "100000"},         {"-100000,000", "-100000,000"},
                 {"99999,999", "99999,999"}, {"-99999,9999", "-99999,999"}};
    for (const Case& c : cases) {
      retype(d.edtSd1[2], c.typed);
      EXPECT_EQ(d.edtSd1[2]->text().toStdString(), c.kept);
    }
    // Leaving N empty puts 0 into it.
    retype(d.edtSd1[1], "");
    d.edtSd1[3]->setFocus();
    EXPECT_EQ(d.edtSd1[1]->text(), "0");
    d.CancelBtn->click();
  });
}

TEST_F(ActionsDialog, SeismicCategoryDisplacementAndSustainedLoadReachTheDesign) {
  chooseType(kBondedSeismic);
  state().fckCyl = 25;
  state().catC = 3;
  ASSERT_TRUE(state().propChemie && !state().dorvan);
  open([&](TfrmEinwirkung_neu& d) {
    d.rb_DL_10->click();
    enter(d, "edtNsd1", "8");
    d.bt_seism->click();
    EXPECT_TRUE(d.rbC1->isChecked());
    EXPECT_FALSE(d.rbVerschiebungRed->isEnabled());
    d.rbC2->click();
    d.rbVerschiebungRed->click();
    EXPECT_EQ(d.edt_deltaNseis->text(), "3,0");
    retype(d.edt_deltaVseis, "-1");
    d.edt_deltaNseis->setFocus();
    EXPECT_EQ(d.edt_deltaVseis->text(), "-1");  // as typed: OK would refuse it by name
    retype(d.edt_deltaVseis, "3");
    retype(d.edt_deltaNseis, "2,5");
    enter(d, "edtNSdeq1", "4");
    enter(d, "edtVxSdeq1", "2");
    d.rb_DL_user_eq->click();
    retype(d.edAlpha_sus_eq, "0,7");
    d.edtSdeq1[1]->setFocus();
    d.BitBtn1->click();
    EXPECT_FALSE(d.isVisible());
  });
  const auto& s = state();
  EXPECT_EQ(s.userCatC, 2);
  EXPECT_TRUE(s.redDisplacement);
  EXPECT_EQ(s.deltaNseis, 2.5);
  EXPECT_EQ(s.deltaVseis, 3.0);
  EXPECT_EQ(s.var_alphaSus[5], 0.7);
  EXPECT_EQ(s.var_alphaSus[1], 1.0);
  EXPECT_EQ(s.var_Fd[5][1], 4);
  EXPECT_EQ(s.var_Fd[5][2], 2);
  EXPECT_TRUE(s.var_kraftRechnen[1] && s.var_kraftRechnen[5]);
  // Shown again, the panels show what was stored.
  open([&](TfrmEinwirkung_neu& d) {
    d.bt_seism->click();
    EXPECT_TRUE(d.rbC2->isChecked());
    EXPECT_TRUE(d.rbVerschiebungRed->isChecked());
    EXPECT_EQ(d.edt_deltaNseis->text(), "2,5");
    EXPECT_TRUE(d.rb_DL_user_eq->isChecked());
    EXPECT_EQ(d.edAlpha_sus_eq->text(), "0,7");
    d.CancelBtn->click();
  });
}

// Each refusal of the seismic, sustained-load and eccentricity fields and the value on its
// boundary that must pass, typed as a user types them into the dialog of a bonded type with
// both seismic categories on a plate of 300 mm: a refused OK keeps the dialog open with one
// box, an accepted one closes it and the design holds the value.
TEST_F(ActionsDialog, EachRefusalAndEachBoundaryOfTheSeismicSustainedLoadAndEccentricityFields) {
  fakes.messages.expectBoxes = true;
  chooseType(kBondedSeismic);
  const std::string displacement = uSprache::getText(758) + "\r\n" + uSprache::getText(759);
  const std::string share = uSprache::getText(1024);
  const std::string outside =
      "Lastangriffspunkt liegt außerhalb der Ankerplatte.\r\nMaximale Exzentrizität in "
      "x-Richtung: 150,0 mm";
  struct Case {
    const char* name;
    std::function<void(TfrmEinwirkung_neu&)> type;  // what the user types before OK
    std::vector<std::string> boxes;                 // the boxes shown, in turn
    bool closes;
    std::function<bool(const DesignState&)> holds;  // what the design holds afterwards
  };
  // Seismic C2 with the reduced displacement, loads N and Vx, displacements typed.
  auto seismic = [](const char* n, const char* v, const char* deltaN, const char* deltaV) {
    return [=](TfrmEinwirkung_neu& d) {
      enter(d, "edtNsd1", "8");
      d.bt_seism->click();
      d.rbC2->click();
      d.rbVerschiebungRed->click();
      enter(d, "edtNSdeq1", n);
      enter(d, "edtVxSdeq1", v);
      retype(d.edt_deltaNseis, deltaN);
      retype(d.edt_deltaVseis, deltaV);
      d.edtSdeq1[1]->setFocus();
    };
  };
  auto share1 = [](const char* typed) {
    return [=](TfrmEinwirkung_neu& d) {
      enter(d, "edtNsd1", "8");
      d.rb_DL_user->click();
      retype(d.edAlpha_sus, typed);
      d.edtSd1[1]->setFocus();
    };
  };
  auto share5 = [](const char* typed) {
    return [=](TfrmEinwirkung_neu& d) {
      enter(d, "edtNsd1", "8");
      d.bt_seism->click();
      enter(d, "edtNSdeq1", "4");
      d.rb_DL_user_eq->click();
      retype(d.edAlpha_sus_eq, typed);
      d.edtSdeq1[1]->setFocus();
    };
  };
  auto eccentric = [](const char* dex) {
    return [=](TfrmEinwirkung_neu& d) {
      enter(d, "edtNsd1", "8");
      retype(d.edt_dex, dex);
      d.edtSd1[1]->setFocus();
    };
  };
  const Case cases[] = {
      {"no displacement in tension with a seismic tension",
       seismic("4", "2", "0", "2"),
       {displacement},
       false,
       [](const DesignState& s) { return s.deltaNseis == 0; }},
      {"no displacement in shear with a seismic shear",
       seismic("4", "2", "2", "0"),
       {displacement},
       false,
       [](const DesignState& s) { return s.deltaVseis == 0; }},
      {"no displacement in shear without a seismic shear",
       seismic("4", "0", "2", "0"),
       {},
       true,
       [](const DesignState& s) { return s.redDisplacement && s.deltaNseis == 2 && s.deltaVseis == 0; }},
      {"the smallest displacements",
       seismic("4", "2", "0,01", "0,01"),
       {},
       true,
       [](const DesignState& s) { return s.deltaNseis == 0.01 && s.deltaVseis == 0.01; }},
      {"a negative displacement is refused with the field named",
       seismic("4", "2", "-1", "2"),
       {"δN,seis,req = -1 mm liegt außerhalb des Bereichs, den das Programm berechnet (0 bis 10000 mm). Bitte "
        "prüfen Sie die Eingaben."},
       false,
       [](const DesignState& s) { return s.deltaNseis == 0; }},
      {"static share below 0.5",
       share1("0,49"),
       {share},
       true,
       [](const DesignState& s) { return s.var_alphaSus[1] == 0.5; }},
      {"static share 0.5", share1("0,5"), {}, true, [](const DesignState& s) { return s.var_alphaSus[1] == 0.5; }},
      {"static share 1", share1("1"), {}, true, [](const DesignState& s) { return s.var_alphaSus[1] == 1.0; }},
      {"static share above 1",
       share1("1,01"),
       {share},
       true,
       [](const DesignState& s) { return s.var_alphaSus[1] == 0.5; }},
      {"seismic share 0.5", share5("0,5"), {}, true, [](const DesignState& s) { return s.var_alphaSus[5] == 0.5; }},
      {"seismic share 1", share5("1"), {}, true, [](const DesignState& s) { return s.var_alphaSus[5] == 1.0; }},
      {"seismic share above 1",
       share5("1,01"),
       {share},
       true,
       [](const DesignState& s) { return s.var_alphaSus[5] == 0.5; }},
      {"eccentricity at the plate's edge",
       eccentric("150"),
       {},
       true,
       [](const DesignState& s) { return s.dex == 150; }},
      {"eccentricity beyond the plate's edge",
       eccentric("150,1"),
       {outside, outside},
       false,
       [](const DesignState& s) { return s.dex == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& s = state();
    uSteuerung::deleteEinwirkung();
    s.fckCyl = 25;
    s.catC = 3;
    s.dub_pic = 19;
    s.x = s.y = 300;
    fakes.messages.boxes.clear();
    bool closed = false;
    open([&](TfrmEinwirkung_neu& d) {
      c.type(d);
      d.BitBtn1->click();
      closed = !d.isVisible();
      if (!closed) d.CancelBtn->click();
    });
    EXPECT_EQ(closed, c.closes);
    std::vector<std::string> shown;
    for (const Box& b : fakes.messages.boxes) shown.push_back(b.text);
    EXPECT_EQ(shown, c.boxes);
    if (closed) {
      EXPECT_TRUE(c.holds(s));
    }
  }
}

TEST_F(ActionsDialog, CancelAfterARefusedOkLeavesTheDesignAsItWas) {
  chooseType(kMechanical);
  auto& s = state();
  s.fckCyl = 25;
  s.var_Fd[1][1] = 7;
  s.var_Fd[8][2] = 1.5;
  s.fws = 2;
  s.fws_text = "R 60";
  s.var_kraftRechnen[1] = s.var_TensionLoads[1] = s.var_kraftRechnen[8] = s.var_ShearLoads[8] = true;
  s.var_alphaSus.fill(0.5);
  // The fire view, as closing on the fire page leaves it, and the results of this design, as
  // the dialog's closing recomputes them.
  frmQev->bt_fire->click();
  frmQev->RefreshAnsicht();
  const StateSnapshot before;
  fakes.messages.expectBoxes = true;
  open([&](TfrmEinwirkung_neu& d) {
    EXPECT_EQ(d.pc_design->currentWidget(), d.tb_fire);
    d.bt_static->click();
    enter(d, "edtNsd1", "12");
    d.bt_seism->click();
    d.rbC2->click();
    d.rbVerschiebungRed->click();
    enter(d, "edtNSdeq1", "9");
    d.bt_fire->click();
    d.cmbFWS->setCurrentIndex(0);
    enter(d, "edtNSdfi1", "4");  // fire loads without a class: OK is refused
    enter(d, "edtMxSdfi1", "1");
    d.BitBtn1->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(state().var_Fd[1][1], 12);
    d.CancelBtn->click();
  });
  EXPECT_TRUE(before.unchanged());
}

TEST_F(ActionsDialog, ALoadBeyondWhatTheProgramCalculatesIsRefusedOnOkAndChangesNothing) {
  // One bound for every load and moment the dialog takes: the one the input checks hold
  // (100 000 kN, 100 000 kNm). The box names the field as the dialog labels it, the value as
  // typed and the limit; the focus goes to the field; nothing reaches the design.
  chooseType(kMechanical);
  state().fckCyl = 25;
  state().var_Fd[1][1] = 20;
  state().var_kraftRechnen[1] = state().var_TensionLoads[1] = true;
  frmQev->RefreshAnsicht();
  fakes.messages.expectBoxes = true;
  struct Case {
    const char *button, *edit, *typed, *field, *unit;
  };
  const Case cases[] = {
      {"bt_static", "edtNsd1", "1e9", "Nz,Ed", "kN"},
      {"bt_static", "edtMxSd1", "-2e5", "Mx,Ed", "kNm"},
      {"bt_seism", "edtVySdeq1", "9e5", "Vy,Ed,eq", "kN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    const StateSnapshot before;
    const GrpActions actions = state();
    fakes.messages.boxes.clear();
    open([&](TfrmEinwirkung_neu& d) {
      d.findChild<QToolButton*>(c.button)->click();
      enter(d, c.edit, c.typed);
      enter(d, "edt_dex", "0");  // leaving the field stores nothing beyond the bound
      d.BitBtn1->click();
      EXPECT_TRUE(d.isVisible());
      ASSERT_EQ(fakes.messages.boxes.size(), 1u);
      EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
      EXPECT_EQ(fakes.messages.boxes[0].caption, "Fehler");
      EXPECT_EQ(fakes.messages.boxes[0].text, std::string(c.field) + " = " + c.typed + " " + c.unit +
                                                  " liegt außerhalb des Bereichs, den das Programm berechnet "
                                                  "(-100000 bis 100000 " +
                                                  c.unit + "). Bitte prüfen Sie die Eingaben.");
      EXPECT_EQ(d.focusWidget(), edit(d, c.edit));
      EXPECT_TRUE(before.unchanged());
      d.CancelBtn->click();
    });
    // Closing shows the kind of action of the page it was on; the loads are those of before.
    EXPECT_TRUE(static_cast<const GrpActions&>(state()) == actions);
    frmQev->bt_static->click();
    EXPECT_EQ(frmQev->lblNSd1->text(), "20,00");
  }
  // At the bound it is taken.
  fakes.messages.boxes.clear();
  open([&](TfrmEinwirkung_neu& d) {
    enter(d, "edtNsd1", "1e5");
    d.BitBtn1->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(state().var_Fd[1][1], 100000);
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(ActionsDialog, TheLoadLabelsOfTheDesignWindowOpenTheDialog) {
  for (QLabel* l : {frmQev->lblNSd1, frmQev->lbl_dex1, frmQev->lbl_alphasus}) {
    bool opened = false;
    open(
        [&](TfrmEinwirkung_neu& d) {
          opened = true;
          d.CancelBtn->click();
        },
        l);
    EXPECT_TRUE(opened) << l->objectName().toStdString();
  }
}

TEST_F(ActionsDialog, CaptionsFollowTheDesignMethod) {
  frmQev->cmb_CalcMeth->setCurrentIndex(2);  // older guideline
  ASSERT_EQ(state().varCalcMeth, 2);
  open([&](TfrmEinwirkung_neu& d) {
    EXPECT_EQ(d.windowTitle(), "Einwirkungen");
    EXPECT_EQ(d.findChild<QLabel*>("lblnsd1")->text(), "z,Sd");
    EXPECT_EQ(d.findChild<QLabel*>("lblNzsd32")->text(), "z,Sd,seis");
    EXPECT_FALSE(d.gbDauerhafteLast->isVisibleTo(&d));
    EXPECT_EQ(d.BitBtn1->text(), "OK");
    d.CancelBtn->click();
  });
}

// Through the windows: a mechanical anchor, four anchors picked in the arrangement chooser, one
// edge by the design window's edge button, N and V typed into the dialog, the result button;
// the same design set directly in the state gives the same utilisations. The plate and edge
// dialogs are not part of this build: their spacings and the edge distance are set in the state
// as those dialogs would write them.
TEST_F(ActionsDialog, ResultsThroughTheWindowsEqualThoseOfTheSameDesignSetInTheState) {
  ASSERT_EQ(state().Anker, kMechanical);
  auto& s = state();
  testHooks().modal = [](Window w) {
    ASSERT_EQ(w, Window::frmAnkeranordnung);
    frmAnkeranordnung->categories[3][0]->click();  // the first arrangement of four anchors
  };
  frmQev->btn_ankerplatte->click();
  testHooks().modal = nullptr;
  ASSERT_EQ(s.dub_pic, 19);
  ASSERT_EQ(uSteuerung::currentArrangement().recduebanz, 4);
  // 200 x 200 mm plate, anchors 100 mm apart, 50 mm from the plate's rims.
  s.sx1 = s.sy1 = 100;
  s.lx1 = s.lx2 = s.ly1 = s.ly2 = 50;
  frmQev->btnRandLinks->click();
  s.cx1 = 150;
  frmQev->RefreshAnsicht();
  ASSERT_EQ(s.RandTyp, 1);

  struct Capture : gui::QtFrontEnd {
    int shown = 0;
    void showResults(bool) override { ++shown; }
  } windows;
  installFrontEnd(&windows);
  open([](TfrmEinwirkung_neu& d) {
    enter(d, "edtNsd1", "10");
    enter(d, "edtVxSd1", "5");
    d.BitBtn1->click();
  });
  frmQev->btnBerechnung->click();
  ASSERT_EQ(windows.shown, 1) << notes();
  const auto throughWindows = std::make_unique<GrpResults>(s);
  bool some = false;
  for (int d = 1; d <= s.maxDuebelTyp; ++d) some = some || s.var_MaxStatus[d][1] > 0;
  EXPECT_TRUE(some);

  uSteuerung::deleteEinwirkung();
  s.var_Fd[1][1] = 10;
  s.var_Fd[1][2] = 5;
  s.var_kraftRechnen[1] = s.var_TensionLoads[1] = s.var_ShearLoads[1] = true;
  static_cast<GrpResults&>(s) = *std::make_unique<GrpResults>();
  uQEV::btnBerechnungClick();
  ASSERT_EQ(windows.shown, 2);
  for (int d = 1; d <= s.maxDuebelTyp; ++d) {
    EXPECT_EQ(s.var_MaxStatus[d][1], throughWindows->var_MaxStatus[d][1]) << d;
    EXPECT_EQ(s.var_SchlechtStatusZug[d][1], throughWindows->var_SchlechtStatusZug[d][1]) << d;
    EXPECT_EQ(s.var_SchlechtStatusQuer[d][1], throughWindows->var_SchlechtStatusQuer[d][1]) << d;
  }
  installFrontEnd(nullptr);
}

// The hint over the page area, shown as the mouse enters it: its whole text inside its label
// (word-wrapped as the label shows it, by the metrics of the label's font) and over no field,
// button, text or heading of any page, in both languages at every zoom a dialog takes (135 % is
// "fit to the screen" on a 1600 x 1000 screen).
struct HintCase {
  int language;  // 1 German, 2 English
  int zoom;
};

class ActionsDialogHint : public ActionsDialog, public ::testing::WithParamInterface<HintCase> {};

TEST_P(ActionsDialogHint, ShowsItsWholeTextAndCoversNothingTheUserNeeds) {
  const HintCase c = GetParam();
  frmHaupt->languageItemClick(c.language);
  state().aufloesung = c.zoom;
  chooseType(kMechanical);
  state().fckCyl = 25;
  open([&](TfrmEinwirkung_neu& d) {
    ASSERT_EQ(d.appliedZoom(), c.zoom);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(d.pc1, &enter);
    ASSERT_TRUE(d.pn_hintDesignload->isVisible());
    const QString text = d.Label47->text();
    EXPECT_EQ(text.toStdString(), uSprache::getText(635) + " " + uSprache::getText(636));
    const QRect room = d.Label47->contentsRect();
    const QRect need =
        d.Label47->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    EXPECT_LE(need.width(), room.width()) << text.toStdString();
    EXPECT_LE(need.height(), room.height()) << text.toStdString() << " at " << c.zoom << " %";
    // The label lies inside its panel, the panel inside the dialog.
    EXPECT_TRUE(d.pn_hintDesignload->rect().contains(d.Label47->geometry()));
    EXPECT_TRUE(d.rect().contains(d.pn_hintDesignload->geometry()));
    const QRect hint = d.pn_hintDesignload->geometry();
    // Every page the design offers: static, seismic and fire.
    for (QToolButton* kind : {d.bt_static, d.bt_seism, d.bt_fire}) {
      kind->click();
      QApplication::processEvents();
      for (QWidget* w : d.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&d) || d.pn_hintDesignload->isAncestorOf(w) || w == d.pn_hintDesignload) continue;
        const auto* l = qobject_cast<QLabel*>(w);
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w) ||
                             qobject_cast<TPaintBox*>(w) || (l && !l->text().trimmed().isEmpty());
        if (!control) continue;
        const QRect at(w->mapTo(&d, QPoint(0, 0)), w->size());
        EXPECT_FALSE(hint.intersects(at))
            << w->objectName().toStdString() << " \"" << (l ? l->text().toStdString() : "") << "\" on "
            << d.pc_design->currentWidget()->objectName().toStdString();
      }
    }
    if (const QString folder = qEnvironmentVariable("QEV_SHOTS"); !folder.isEmpty()) {
      std::filesystem::create_directories(folder.toStdString());
      d.bt_static->click();
      d.pn_hintDesignload->show();
      d.grab().save(folder + QString("/actions-hint-%1-%2.png").arg(c.language == 1 ? "de" : "en").arg(c.zoom));
    }
    d.CancelBtn->click();
  });
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndZooms, ActionsDialogHint,
                         ::testing::Values(HintCase{1, 100}, HintCase{2, 100}, HintCase{1, 125}, HintCase{2, 125},
                                           HintCase{1, 135}, HintCase{2, 135}, HintCase{1, 150}, HintCase{2, 150},
                                           HintCase{1, 85}, HintCase{2, 85}),
                         [](const auto& i) {
                           return std::string(i.param.language == 1 ? "German" : "English") +
                                  std::to_string(i.param.zoom);
                         });

// Pictures of the pages for a person to look at, written only when QEV_SHOTS names a folder:
//   QEV_SHOTS=/tmp/shots test_gui --gtest_also_run_disabled_tests --gtest_filter='*RenderPages'
TEST_F(ActionsDialog, DISABLED_RenderTheRefusalOfALoadBeyondTheBound) {
  const QString folder = qEnvironmentVariable("QEV_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "QEV_SHOTS names no folder";
  std::filesystem::create_directories(folder.toStdString());
  chooseType(kMechanical);
  fakes.messages.expectBoxes = true;
  open([&](TfrmEinwirkung_neu& d) {
    enter(d, "edtNsd1", "1e9");
    d.BitBtn1->click();
    EXPECT_TRUE(d.grab().save(folder + "/actions-refused.png"));
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(fakes.messages.boxes[0].caption),
                    QString::fromStdString(fakes.messages.boxes[0].text), QMessageBox::Ok, &d);
    box.show();
    QApplication::processEvents();
    EXPECT_TRUE(box.grab().save(folder + "/actions-refused-box.png"));
    d.CancelBtn->click();
  });
}

TEST_F(ActionsDialog, DISABLED_RenderPages) {
  const QString folder = qEnvironmentVariable("QEV_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "QEV_SHOTS names no folder";
  std::filesystem::create_directories(folder.toStdString());
  chooseType(kMechanical);
  state().fckCyl = 25;
  open([&](TfrmEinwirkung_neu& d) {
    enter(d, "edtNsd1", "12,5");
    enter(d, "edtVxSd1", "4");
    EXPECT_TRUE(d.grab().save(folder + "/static.png"));
    d.bt_seism->click();
    d.rbC2->click();
    d.rbVerschiebungRed->click();
    enter(d, "edtNSdeq1", "6");
    EXPECT_TRUE(d.grab().save(folder + "/seismic.png"));
    d.bt_fire->click();
    d.cmbFWS->setCurrentIndex(3);
    enter(d, "edtNSdfi1", "3");
    EXPECT_TRUE(d.grab().save(folder + "/fire.png"));
    d.CancelBtn->click();
  });
  state().dyna = true;
  open([&](TfrmEinwirkung_neu& d) {
    d.bt_dyna->click();
    EXPECT_TRUE(d.grab().save(folder + "/fatigue.png"));
    d.CancelBtn->click();
  });
}

}  // namespace
}  // namespace qev::test

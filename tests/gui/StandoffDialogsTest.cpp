// The two stand-off dialogs, opened through the front end and driven by their control names.
#include <QComboBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>

#include "gui/DialogFixture.h"
#include "gui/report/Preview.h"
#include "gui/results/ResultsWindow.h"
#include "report/PageText.h"
#include "state/LanguageTexts.h"

namespace qev::test {

namespace {
std::string L(int n) { return uSprache::getText(n); }
}  // namespace

// The newer dialog (EN 1992-4, the default method); concrete C20/25 (fck,cyl 20).
class NewerStandoff : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    ASSERT_EQ(state().varCalcMeth, 0);
  }
  // A levelling layer of 5 mm under a 10 mm plate, alpha-M 1.5, mortar 40 N/mm² with the
  // conditions met.
  static void layer() {
    DesignState& s = state();
    s.moertel = 1;
    s.e = 5;
    s.t = 10;
    s.AlphaM = 1.5;
    s.MoertelDruckfestigkeit = 40;
    s.boolBed6223 = true;
  }
  static QSlider* trackBar(QDialog& d) { return control<QSlider>(d, "TrackBar1"); }
  static bool checked(QDialog& d, const char* name) { return control<QAbstractButton>(d, name)->isChecked(); }
  // Result, then Print of the first size in the results window: the text of the report the
  // preview shows, a line of the page a line here.
  static std::string printedReport() {
    std::string text;
    testHooks().modal = [&](Window w) {
      if (w == Window::frmErgebnis_neu) {
        auto* r = qobject_cast<QDialog*>(frmErgebnis_neu);
        ASSERT_NE(r, nullptr);
        r->findChild<QAbstractButton*>("btn_alle")->click();
        r->findChild<QListWidget*>("lsbDuebelListe")->setCurrentRow(0);
        r->findChild<QAbstractButton*>("btDruck")->click();
        return;
      }
      ASSERT_EQ(w, Window::frmPreview);
      for (const auto& page : frmPreview->ReportStream())
        for (const auto& line : uDruck_neu::textLines(page)) {
          for (const auto& run : line.runs) text += run.plain();
          text += "\n";
        }
      frmPreview->reject();
    };
    frmQev->findChild<QAbstractButton*>("btnBerechnung")->click();
    testHooks().modal = nullptr;
    return text;
  }
};

TEST_F(NewerStandoff, ShowsTheDesignAndOkFixesTheMortarByTheConditions) {
  layer();
  StateSnapshot before;
  const bool ok = open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    EXPECT_TRUE(before.unchanged());
    EXPECT_TRUE(checked(d, "rb_mitZw"));
    EXPECT_EQ(text(d, "edt_e"), "5");
    EXPECT_EQ(text(d, "edt_t"), "10");
    EXPECT_EQ(trackBar(d)->value(), 5);  // (1.5 - 1) x 10
    EXPECT_TRUE(checked(d, "ckb_Bedingungen"));
    EXPECT_TRUE(control(d, "ckb_Bedingungen")->isEnabled());
    EXPECT_EQ(text(d, "edt_MoertelDruckfestigkeit"), "40");
    EXPECT_FALSE(edit(d, "edt_MoertelDruckfestigkeit")->isEnabled());  // fixed by the conditions
    EXPECT_EQ(control<QComboBox>(d, "cmb_matAnbauteil")->currentIndex(), 0);
    enter(d, "edt_e", "8", "edt_t");
    click(d, "BitBtn1");
  });
  EXPECT_TRUE(ok);
  const DesignState& s = state();
  EXPECT_EQ(s.moertel, 1);
  EXPECT_TRUE(s.a3_Wert);
  EXPECT_EQ(s.AlphaM, 1.5);
  EXPECT_EQ(s.e, 8);
  EXPECT_EQ(s.e1, 13);  // t / 2 + e = 10 / 2 + 8
  EXPECT_TRUE(s.boolBed6223);
  EXPECT_EQ(s.MoertelDruckfestigkeit, 30);  // the larger of fck,cyl 20 and 30
  EXPECT_TRUE(s.boolBed4223);
}

// With the conditions met the mortar counts as strong as the concrete, and at least 30.
class ConditionsMortar : public NewerStandoff, public ::testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(ConditionsMortar, IsTheLargerOfTheConcreteAnd30) {
  layer();
  state().fckCyl = GetParam().first;
  ASSERT_TRUE(open(Window::frmAbstandsmontage2, [&](QDialog& d) { click(d, "BitBtn1"); }));
  EXPECT_EQ(state().MoertelDruckfestigkeit, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionsMortar, ::testing::Values(std::pair{25, 30.0}, std::pair{35, 35.0}));

// The conditions need a mortar of at least the concrete's strength and 30 N/mm²: a flag the
// mortar does not meet is cleared in the design at opening, and Cancel keeps it cleared.
TEST_F(NewerStandoff, AWeakMortarClearsTheConditionsAtOpeningAndCancelKeepsThemCleared) {
  const struct {
    int fckCyl;
    double mortar;
  } cases[] = {{20, 25}, {35, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mortar);
    layer();
    DesignState& s = state();
    s.fckCyl = c.fckCyl, s.MoertelDruckfestigkeit = c.mortar;
    s.boolBed6223 = false;
    StateSnapshot cleared;
    s.boolBed6223 = true;
    open(Window::frmAbstandsmontage2, [&](QDialog& d) {
      EXPECT_FALSE(checked(d, "ckb_Bedingungen"));
      EXPECT_TRUE(edit(d, "edt_MoertelDruckfestigkeit")->isEnabled());
      EXPECT_TRUE(cleared.unchanged());
      click(d, "CancelBtn");
    });
    EXPECT_TRUE(cleared.unchanged());
  }
}

TEST_F(NewerStandoff, AnotherMaterialClearsTheConditionsAtOnceAndCancelRestoresThem) {
  layer();
  StateSnapshot before;
  const bool ok = open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    auto* cmb = control<QComboBox>(d, "cmb_matAnbauteil");
    cmb->setFocus();
    press(cmb, Qt::Key_Down);
    ASSERT_EQ(cmb->currentIndex(), 1);
    EXPECT_EQ(state().matAnbauteil, 1);
    EXPECT_FALSE(state().boolBed6223);
    EXPECT_FALSE(shown(d, "ckb_Bedingungen"));
    EXPECT_TRUE(edit(d, "edt_MoertelDruckfestigkeit")->isEnabled());
    EXPECT_EQ(control<QPlainTextEdit>(d, "mm_ohneZw")->toPlainText().toStdString(), L(916) + " " + L(917));
    click(d, "CancelBtn");
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
}

// The conditions of a levelling layer are those of a metal fixture: for a fixture of another
// material (a file's, or one a refused OK left) opening clears them, and Cancel keeps them
// cleared, so the report claims no such conditions for a design that took the lever arm.
TEST_F(NewerStandoff, AFixtureOfAnotherMaterialOpensWithoutTheConditionsAndCancelKeepsThemSo) {
  const struct {
    int material;
    bool conditions;
  } cases[] = {{1, false}, {0, true}};
  const std::string note = L(1040);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.material);
    layer();
    DesignState& s = state();
    s.matAnbauteil = c.material;
    s.var_Fd[1][1] = 6, s.var_Fd[1][2] = 2;
    s.var_kraftRechnen[1] = s.var_TensionLoads[1] = s.var_ShearLoads[1] = true;
    shows();
    EXPECT_FALSE(open(Window::frmAbstandsmontage2, [&](QDialog& d) {
      EXPECT_EQ(shown(d, "ckb_Bedingungen"), c.material == 0);
      click(d, "CancelBtn");
    }));
    const std::string report = printedReport();
    ASSERT_NE(report.find(L(c.material == 1 ? 916 : 915)), std::string::npos) << report;  // the fixture named
    EXPECT_EQ(report.find(note) != std::string::npos, c.conditions) << report;
    // Opened again, the dialog shows what the design now holds.
    open(Window::frmAbstandsmontage2, [&](QDialog& d) {
      EXPECT_EQ(checked(d, "ckb_Bedingungen"), c.conditions);
      click(d, "CancelBtn");
    });
  }
}

TEST_F(NewerStandoff, NoLayerWithAnotherMaterialIsKindFiveAndReopensSo) {
  ASSERT_TRUE(open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    auto* cmb = control<QComboBox>(d, "cmb_matAnbauteil");
    cmb->setFocus();
    press(cmb, Qt::Key_Down);
    trackBar(d)->setValue(3);
    click(d, "BitBtn1");
  }));
  const DesignState& s = state();
  EXPECT_EQ(s.moertel, 5);
  EXPECT_EQ(s.e, 0);
  EXPECT_TRUE(s.a3_Wert);
  EXPECT_DOUBLE_EQ(s.AlphaM, 1.3);  // 3 x 0.1 + 1
  open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    EXPECT_TRUE(checked(d, "rb_ohneZw"));
    EXPECT_EQ(text(d, "edt_e"), "0");
    EXPECT_FALSE(edit(d, "edt_e")->isEnabled());
    EXPECT_FALSE(shown(d, "ckb_Bedingungen"));
  });
}

TEST_F(NewerStandoff, NoLayerOnMetalForcesNoDistanceAndNoRestraint) {
  DesignState& s = state();
  s.moertel = 2;
  s.e = 5;
  s.AlphaM = 1.5;
  ASSERT_TRUE(open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    EXPECT_TRUE(checked(d, "rb_mitVersp"));
    click(d, "rb_ohneZw");
    EXPECT_FALSE(edit(d, "edt_e")->isEnabled());
    click(d, "BitBtn1");
  }));
  EXPECT_EQ(s.moertel, 0);
  EXPECT_EQ(s.e, 0);
  EXPECT_EQ(s.AlphaM, 1.0);
  EXPECT_FALSE(s.a3_Wert);
}

TEST_F(NewerStandoff, APictureClickChoosesItsKind) {
  open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    QWidget* img = control(d, "Image4");  // the fourth kind: clamped stand-off
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), img->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(img, &up);
    EXPECT_TRUE(checked(d, "rb_mitVersp"));
    EXPECT_TRUE(edit(d, "edt_e")->isEnabled());
    EXPECT_NE(control(d, "TntPanel4")->palette().color(QPalette::Window),
              control(d, "TntPanel1")->palette().color(QPalette::Window));
  });
}

TEST_F(NewerStandoff, TheHelpButtonOpensTheStandoffTopic) {
  open(Window::frmAbstandsmontage2, [&](QDialog& d) { click(d, "btnwindz"); });
  EXPECT_EQ(fakes.help.contexts, std::vector<int>{160});
}

// The track bar's ends are no restraint and full restraint.
class TrackBarEnds : public NewerStandoff, public ::testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(TrackBarEnds, GiveAlphaM) {
  state().moertel = 3;
  ASSERT_TRUE(open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    trackBar(d)->setValue(GetParam().first);
    click(d, "BitBtn1");
  }));
  EXPECT_EQ(state().moertel, 3);
  EXPECT_DOUBLE_EQ(state().AlphaM, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackBarEnds, ::testing::Values(std::pair{0, 1.0}, std::pair{10, 2.0}));

TEST_F(NewerStandoff, PlateThicknessWithoutAPlateGivesTheNoteAndStillCloses) {
  state().x = 0;
  expectBoxes();
  const bool ok = open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    click(d, "rb_ohneVersp");
    enter(d, "edt_t", "10", "BitBtn1");
    click(d, "BitBtn1");
  });
  EXPECT_TRUE(ok);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes().front().kind, BoxKind::Note);
  EXPECT_EQ(boxes().front().caption, L(473));
  EXPECT_EQ(boxes().front().text, L(616));
}

TEST_F(NewerStandoff, WithoutAPlateTheThicknessIsZeroAndLocked) {
  arrangement(48);
  state().t = 12;
  open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    EXPECT_EQ(text(d, "edt_t"), "0");
    EXPECT_FALSE(edit(d, "edt_t")->isEnabled());
  });
}

// The mortar strength on leaving its field: 12 N/mm² is the least.
class MortarExit : public NewerStandoff, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(MortarExit, RefusesBelowTwelveWithTheFocusBack) {
  layer();
  state().boolBed6223 = false;
  expectBoxes();
  open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    enter(d, "edt_MoertelDruckfestigkeit", GetParam().first, "BitBtn1");
    if (GetParam().second) {
      EXPECT_TRUE(boxes().empty());
      EXPECT_EQ(focusName(d), "BitBtn1");
    } else {
      ASSERT_EQ(boxes().size(), 1u);
      EXPECT_EQ(boxes().front().text, L(1036));
      EXPECT_EQ(focusName(d), "edt_MoertelDruckfestigkeit");
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, MortarExit, ::testing::Values(std::pair{"12", true}, std::pair{"11,9", false}));

// OK's own check of the mortar (the user went straight to OK): the focus goes to the field,
// and Cancel afterwards leaves the design as it was.
TEST_F(NewerStandoff, RefusedOkPutsTheFocusOnTheMortarAndCancelRestoresAll) {
  layer();
  state().boolBed6223 = false;
  StateSnapshot before;
  expectBoxes();
  const bool ok = open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    enter(d, "edt_e", "9", "edt_t");
    retype(edit(d, "edt_MoertelDruckfestigkeit"), "11");
    control(d, "CancelBtn")->setFocus();
    click(d, "BitBtn1");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().text, L(1036));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(d), "edt_MoertelDruckfestigkeit");
    EXPECT_EQ(state().e, 9);  // what the refused OK read
    click(d, "CancelBtn");
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
}

// The older dialog (the older guideline, method 2).
class OlderStandoff : public NewerStandoff {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    frmQev->cmb_CalcMeth->setCurrentIndex(2);
    ASSERT_EQ(state().varCalcMeth, 2);
  }
};

TEST_F(OlderStandoff, ALayerOfNoThicknessMarksAFixtureNotOfMetal) {
  ASSERT_TRUE(open(Window::frmAbstandsmontage, [&](QDialog& d) {
    EXPECT_EQ(control(d, "cmb_matAnbauteil", false), nullptr);
    click(d, "rb_mitZw");
    EXPECT_TRUE(edit(d, "edt_MoertelDruckfestigkeit")->isEnabled());
    enter(d, "edt_e", "0", "BitBtn1");
    click(d, "BitBtn1");
  }));
  const DesignState& s = state();
  EXPECT_EQ(s.moertel, 5);
  EXPECT_EQ(s.matAnbauteil, 1);
  EXPECT_TRUE(s.a3_Wert);
  open(Window::frmAbstandsmontage, [&](QDialog& d) {
    EXPECT_TRUE(checked(d, "rb_mitZw"));
    EXPECT_EQ(text(d, "edt_e"), "0");
  });
}

// Here kind 5 is a layer of no thickness: it opens as the layer, its thickness and the mortar
// open to typing (the newer dialog shows it without layer, the thickness locked).
TEST_F(OlderStandoff, KindFiveOpensAsALayerWithItsThicknessAndMortarOpen) {
  DesignState& s = state();
  s.moertel = 5;
  s.e = 0;
  s.matAnbauteil = 1;
  open(Window::frmAbstandsmontage, [&](QDialog& d) {
    EXPECT_TRUE(checked(d, "rb_mitZw"));
    EXPECT_EQ(text(d, "edt_e"), "0");
    EXPECT_TRUE(edit(d, "edt_e")->isEnabled());
    EXPECT_TRUE(edit(d, "edt_MoertelDruckfestigkeit")->isEnabled());
    click(d, "CancelBtn");
  });
}

TEST_F(OlderStandoff, OkTakesTheTypedMortarAndCancelRestoresTheDesign) {
  layer();
  StateSnapshot before;
  EXPECT_FALSE(open(Window::frmAbstandsmontage, [&](QDialog& d) {
    enter(d, "edt_MoertelDruckfestigkeit", "25", "BitBtn1");
    click(d, "CancelBtn");
  }));
  EXPECT_TRUE(before.unchanged());
  ASSERT_TRUE(open(Window::frmAbstandsmontage, [&](QDialog& d) {
    enter(d, "edt_MoertelDruckfestigkeit", "25", "BitBtn1");
    click(d, "BitBtn1");
  }));
  EXPECT_EQ(state().MoertelDruckfestigkeit, 25);
  EXPECT_FALSE(state().boolBed4223);
  EXPECT_EQ(state().moertel, 1);
}

}  // namespace qev::test

// The anchor plate dialog, opened through the front end and driven by its control names.
#include "gui/DialogFixture.h"
#include "gui/dialogs/SketchBox.h"
#include "sketch/Sketch.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::test {

namespace {
std::string L(int n) { return uSprache::getText(n); }
}  // namespace

// Four anchors in two columns and two rows (sx1 and sy1 only); the type's least spacing is 35 mm.
class PlateDialog : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    arrangement(19);
    DesignState& s = state();
    s.x = 300;
    s.y = 250;
    s.sx1 = 150;
    s.sy1 = 120;
    shows();
  }
};

TEST_F(PlateDialog, ShowsTheDesignAndOkWritesPlateSpacingsAndCentredHoles) {
  StateSnapshot before;
  int& runs = previewRuns();
  const bool ok = open(Window::frmAbmessung, [&](QDialog& d) {
    EXPECT_TRUE(before.unchanged());  // opening changes nothing
    EXPECT_EQ(text(d, "edtx"), "300");
    EXPECT_EQ(text(d, "edty"), "250");
    EXPECT_EQ(text(d, "edtsx1"), "150");
    EXPECT_EQ(text(d, "edtsy1"), "120");
    EXPECT_FALSE(shown(d, "edtsx2"));
    EXPECT_FALSE(shown(d, "edtsy2"));
    EXPECT_EQ(control<QLabel>(d, "lblX")->text(), "x =");
    EXPECT_TRUE(control<QCheckBox>(d, "ckb_Loch_sym")->isChecked());
    EXPECT_FALSE(shown(d, "edtlx1"));  // centred anchors: no hole distances to enter
    EXPECT_TRUE(control<QRadioButton>(d, "rb_df1")->isChecked());
    EXPECT_EQ(text(d, "edtdf"), "7");
    EXPECT_FALSE(shown(d, "Panel5"));  // no slotted holes
    enter(d, "edtx", "312,5", "edty");
    click(d, "BitBtn1");
  });
  EXPECT_TRUE(ok);
  const DesignState& s = state();
  EXPECT_EQ(s.x, 312.5);
  EXPECT_EQ(s.y, 250);
  EXPECT_EQ(s.sx2, 0);
  // Centred: lx1 = (312.5 - 150) / 2 = 81.25, ly1 = (250 - 120) / 2 = 65.
  EXPECT_DOUBLE_EQ(s.lx1, 81.25);
  EXPECT_DOUBLE_EQ(s.lx2, 81.25);
  EXPECT_DOUBLE_EQ(s.ly1, 65);
  EXPECT_EQ(frmQev->lblX->text(), "312,5");
  EXPECT_EQ(frmQev->lbllx1->text(), "81,25");  // the decimals it has, also in the design window
  EXPECT_EQ(frmQev->lbl_Ringspalt->text().toStdString(), L(794) + ": " + L(796));
  EXPECT_GT(runs, 0);
}

TEST_F(PlateDialog, HolesOffCentreStartCentredAndTheLastDistanceFollows) {
  const bool ok = open(Window::frmAbmessung, [&](QDialog& d) {
    click(d, "ckb_Loch_sym");
    EXPECT_FALSE(state().loch_sym);
    ASSERT_TRUE(shown(d, "edtlx1"));
    EXPECT_EQ(text(d, "edtlx1"), "75");  // (300 - 150) / 2
    EXPECT_EQ(text(d, "edtly2"), "65");  // (250 - 120) / 2
    EXPECT_FALSE(edit(d, "edtlx2")->isEnabled());
    enter(d, "edtlx1", "20", "edtly1");
    EXPECT_EQ(text(d, "edtlx2"), "130");  // 300 - 20 - 150
    enter(d, "edtly1", "40", "BitBtn1");
    EXPECT_EQ(text(d, "edtly2"), "90");  // 250 - 40 - 120
    click(d, "BitBtn1");
  });
  EXPECT_TRUE(ok);
  const DesignState& s = state();
  EXPECT_FALSE(s.loch_sym);
  EXPECT_EQ(s.lx1, 20);
  EXPECT_EQ(s.lx2, 130);
  EXPECT_EQ(s.ly1, 40);
  EXPECT_EQ(s.ly2, 90);
}

// With the holes off centre, a new side or spacing moves the far hole distance at once, in each
// direction: x 300, sx1 150, lx1 75 (centred), then x 360: lx2 = 360 - 75 - 150 = 135; y 250,
// sy1 120, ly1 65, then sy1 100: ly2 = 250 - 65 - 100 = 85.
TEST_F(PlateDialog, ANewSideOrSpacingMovesTheFarHoleDistance) {
  open(Window::frmAbmessung, [&](QDialog& d) {
    click(d, "ckb_Loch_sym");
    enter(d, "edtx", "360", "edty");
    EXPECT_EQ(text(d, "edtlx2"), "135");
    EXPECT_EQ(text(d, "edtly2"), "65");
    enter(d, "edtsy1", "100", "edtlx1");
    EXPECT_EQ(text(d, "edtly2"), "85");
    EXPECT_EQ(text(d, "edtlx2"), "135");
    click(d, "CancelBtn");
  });
}

// What the sketch box shows after the fields' exits is the sketch of the plate the dialog now
// holds, not the one it opened with: x 200, sx1 160, the anchors off centre and lx1 25,61, each
// left with Tab. By hand: lx2 = 200 - 25.61 - 160 = 14.39; the rows stay centred,
// ly1 = ly2 = (250 - 120) / 2 = 65.
TEST_F(PlateDialog, TheSketchShowsThePlateTheExitsConverted) {
  open(Window::frmAbmessung, [&](QDialog& d) {
    QWidget* box = control(d, "pbAbmessung");
    QApplication::processEvents();
    const uZeichnung::DisplayList* shown = gui::shownSketch(box);
    ASSERT_NE(shown, nullptr);
    ASSERT_FALSE(shown->empty());
    const uZeichnung::DisplayList opened = *shown;
    enter(d, "edtx", "200", "edty");
    enter(d, "edtsx1", "160", "edtsy1");
    click(d, "ckb_Loch_sym");
    enter(d, "edtlx1", "25,61", "edtly1");
    QApplication::processEvents();
    const DesignState& s = state();
    EXPECT_EQ(s.x, 200);
    EXPECT_EQ(s.sx1, 160);
    EXPECT_FALSE(s.loch_sym);
    EXPECT_DOUBLE_EQ(s.lx1, 25.61);
    EXPECT_NEAR(s.lx2, 14.39, 1e-9);
    EXPECT_EQ(s.ly1, 65);
    EXPECT_EQ(text(d, "edtlx2"), "14,39");
    const uZeichnung::DisplayList held =
        uZeichnung::skizze({"pbAbmessung", box->width(), box->height(), -11, 96}, 0).picture;
    EXPECT_NE(held, opened);
    EXPECT_TRUE(*shown == held) << "the sketch still shows the plate of the opening";
    if (const QString folder = qEnvironmentVariable("QEV_SHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      d.grab().save(folder + "/plate-sketch-after-exits.png");
    }
    click(d, "CancelBtn");
  });
}

// A wrong entry: the box and where the focus is afterwards. Cancel then leaves the design as
// it was before the opening, the immediate changes of the exit handlers included.
struct PlateRefusal {
  const char* what;
  const char* field;
  const char* typed;
  bool viaOk;
  const char* box;    // the box's text after line 208, or "" for the check's own text
  const char* focus;  // where the focus is after the box
};

class PlateRefusals : public PlateDialog, public ::testing::WithParamInterface<PlateRefusal> {};

TEST_P(PlateRefusals, ShowTheBoxAndKeepTheDialogOpen) {
  const PlateRefusal& c = GetParam();
  StateSnapshot before;
  expectBoxes();
  const bool ok = open(Window::frmAbmessung, [&](QDialog& d) {
    if (std::string(c.field) == "edtlx1") click(d, "ckb_Loch_sym");
    if (std::string(c.field) == "edtdf") click(d, "rb_df2");
    retype(edit(d, c.field), c.typed);
    if (c.viaOk) {
      control(d, "CancelBtn")->setFocus();  // no exit check on the way to Cancel
      click(d, "BitBtn1");
    } else {
      control(d, "BitBtn1")->setFocus(Qt::TabFocusReason);
    }
    ASSERT_EQ(boxes().size(), 1u);
    if (*c.box != '\0' || !c.viaOk) {
      EXPECT_EQ(boxes().front().text, L(208) + c.box);
    }
    EXPECT_EQ(boxes().front().kind, BoxKind::Error);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(d), c.focus);
    click(d, "CancelBtn");
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlateRefusals,
                         ::testing::Values(PlateRefusal{"PlateZero", "edtx", "0", false, "", "edtx"},
                                           // Smaller than the spacings: the box, and the user goes on where he went.
                                           PlateRefusal{"PlateSmallerThanSpacings", "edtx", "100", false, "",
                                                        "BitBtn1"},
                                           PlateRefusal{"HoleDistanceNegative", "edtlx1", "-1", false, "", "edtlx1"},
                                           PlateRefusal{"ClearanceHoleZero", "edtdf", "0", true, " (df > 0)", "edtdf"},
                                           PlateRefusal{"SpacingBelowTheLeast", "edtsy1", "20", true, "", "edtsy1"}),
                         [](const auto& i) { return std::string(i.param.what); });

TEST_F(PlateDialog, AHoleDistanceOfZeroIsAcceptedOnLeavingTheField) {
  open(Window::frmAbmessung, [&](QDialog& d) {
    click(d, "ckb_Loch_sym");
    enter(d, "edtlx1", "0", "edtly1");
    EXPECT_EQ(focusName(d), "edtly1");
    EXPECT_EQ(text(d, "edtlx2"), "150");  // 300 - 0 - 150
  });
}

// A text that is no number in another field (left towards Cancel, so unchecked): leaving a
// good field converts nothing while another holds no number, and OK names the field that does,
// in one box, with the focus on it.
TEST_F(PlateDialog, AFieldThatHoldsNoNumberIsReportedAndOkStaysOpen) {
  StateSnapshot before;
  expectBoxes();
  const bool ok = open(Window::frmAbmessung, [&](QDialog& d) {
    retype(edit(d, "edty"), "2x0");
    control(d, "CancelBtn")->setFocus();
    enter(d, "edtx", "310", "edtsx1");
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(before.unchanged());
    click(d, "BitBtn1");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().back().kind, BoxKind::Error);
    EXPECT_EQ(boxes().back().text,
              "y: „2x0“ ist keine Zahl. Das Programm berechnet y von 0 bis 10000 mm. Bitte prüfen Sie die Eingaben.");
    EXPECT_EQ(focusName(d), "edty");
    EXPECT_TRUE(d.isVisible());
    click(d, "CancelBtn");
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
}

TEST_F(PlateDialog, TypingAHoleSizeChoosesIt) {
  open(Window::frmAbmessung, [&](QDialog& d) {
    enter(d, "edtdf", "9", "edtx");
    EXPECT_TRUE(control<QRadioButton>(d, "rb_df2")->isChecked());
    click(d, "BitBtn1");
  });
  EXPECT_EQ(state().user_df, 9);
  EXPECT_EQ(frmQev->lbldf->text(), "9");
}

// Tab goes down the plate, the shown spacings and the centred box (centred holes have no distance
// to type), the hole choice, the annular gap, OK and Cancel, and last the hint button; the hole
// size takes the focus from a click only.
TEST_F(PlateDialog, TabGoesThroughWhatCanBeTypedOrChosenToOkAndCancel) {
  open(Window::frmAbmessung, [&](QDialog& d) {
    EXPECT_EQ(tabbing(d, "edtx"),
              (std::vector<std::string>{"edtx", "edty", "edtsx1", "edtsy1", "ckb_Loch_sym", "rb_df1", "ckb_ringspalt",
                                        "BitBtn1", "CancelBtn", "btn_dfl"}));
    click(d, "CancelBtn");
  });
}

TEST_F(PlateDialog, RoundPlateTakesTheDiameterForBothSidesAndCentresTheAnchors) {
  arrangement(38);
  state().loch_sym = false;
  const bool ok = open(Window::frmAbmessung, [&](QDialog& d) {
    EXPECT_EQ(control<QLabel>(d, "lblX")->text(), "d =");
    EXPECT_FALSE(shown(d, "ckb_Loch_sym"));
    EXPECT_FALSE(shown(d, "edtlx1"));
    EXPECT_FALSE(shown(d, "edty"));
    enter(d, "edtx", "180", "BitBtn1");
    click(d, "BitBtn1");
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(state().x, 180);
  EXPECT_EQ(state().y, 180);
  EXPECT_TRUE(state().loch_sym);
}

TEST_F(PlateDialog, SlottedHolesAskForTheirLength) {
  arrangement(3);
  expectBoxes();
  const bool ok = open(Window::frmAbmessung, [&](QDialog& d) {
    EXPECT_TRUE(shown(d, "Panel5"));
    EXPECT_FALSE(control(d, "ckb_ringspalt")->isEnabled());
    EXPECT_EQ(text(d, "edtdfl"), "15");
    enter(d, "edtdfl", "0", "edtx");
    EXPECT_TRUE(control<QRadioButton>(d, "rb_user_dfl")->isChecked());
    click(d, "BitBtn1");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().text, L(208) + " (dfL > 0)");
    EXPECT_EQ(focusName(d), "edtdfl");
    enter(d, "edtdfl", "24", "edtx");
    click(d, "BitBtn1");
  });
  EXPECT_TRUE(ok);
  EXPECT_FALSE(state().std_dfl);
  EXPECT_EQ(state().user_dfl, 24);
  EXPECT_EQ(frmQev->lbldfl->text(), "24");
}

TEST_F(PlateDialog, AnnularGapCountsAtOnceAndCancelTakesItBack) {
  StateSnapshot before;
  const bool ok = open(Window::frmAbmessung, [&](QDialog& d) {
    click(d, "ckb_ringspalt");
    EXPECT_TRUE(state().boolRingspalt);
    click(d, "CancelBtn");
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
}

// The decimal separator of the number format is typed by both keys, whatever the program's
// language: the same keys give the same design.
struct Typing {
  int language;
  char separator;
  const char* keys;
};

class PlateTyping : public PlateDialog, public ::testing::WithParamInterface<Typing> {};

TEST_P(PlateTyping, BothSeparatorKeysGiveTheSameDesign) {
  const Typing& c = GetParam();
  language(c.language);
  SetDecimalSeparator(c.separator);
  const bool ok = open(Window::frmAbmessung, [&](QDialog& d) {
    enter(d, "edtx", c.keys, "edty");
    EXPECT_EQ(text(d, "edtx"), std::string("312") + c.separator + "5");
    click(d, "BitBtn1");
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(state().x, 312.5);
  EXPECT_DOUBLE_EQ(state().lx1, 81.25);  // (312.5 - 150) / 2
}

INSTANTIATE_TEST_SUITE_P(Cases, PlateTyping,
                         ::testing::Values(Typing{1, ',', "312,5"}, Typing{1, ',', "312.5"}, Typing{2, '.', "312,5"},
                                           Typing{2, '.', "312.5"}, Typing{2, ',', "312.5"}, Typing{1, '.', "312,5"}));

}  // namespace qev::test

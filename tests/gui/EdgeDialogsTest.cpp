// The edge dialogs of concrete and masonry, opened through the front end and driven by their
// control names.
#include "gui/DialogFixture.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::test {

namespace {
std::string L(int n) { return uSprache::getText(n); }
}  // namespace

// The type has a least edge distance of 40 mm and a least member thickness of 80 mm.
class ConcreteEdges : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    frmQev->btnRandLinks->click();  // the left edge only
    state().hBauteil = 160;
    state().cx1 = 87.5;
    shows();
  }
};

TEST_F(ConcreteEdges, ShowsTheDesignAndOkWritesTheEdgesThatExist) {
  StateSnapshot before;
  int& runs = previewRuns();
  const bool ok = open(Window::frmRandabstand, [&](QDialog& d) {
    EXPECT_TRUE(before.unchanged());  // opening changes nothing
    EXPECT_EQ(text(d, "edtd"), "160");
    EXPECT_EQ(text(d, "edtcx1"), "87,5");
    EXPECT_TRUE(shown(d, "edtcx1") && shown(d, "lblcx1") && shown(d, "lblcx1mm"));
    for (const char* hidden : {"edtcx2", "edtcy1", "edtcy2", "lblcx2", "lblcy1mm"})
      EXPECT_FALSE(shown(d, hidden)) << hidden;
    EXPECT_EQ(d.windowTitle().toStdString(), "Bauteildicke und Randabstände:");
    enter(d, "edtd", "200", "edtcx1");
    enter(d, "edtcx1", "120,5", "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(ok);
  const DesignState& s = state();
  EXPECT_EQ(s.hBauteil, 200);
  EXPECT_EQ(s.cx1, 120.5);
  EXPECT_EQ(s.cx2 + s.cy1 + s.cy2, 0);
  EXPECT_EQ(s.RandTyp, 1);
  EXPECT_EQ(frmQev->lblD->text(), "200");
  EXPECT_EQ(frmQev->lblCx1->text(), "120,5");
  EXPECT_GT(runs, 0);  // the live preview ran again
}

// What the user does wrong, what the dialog says and where the focus goes. The dialog stays
// open, and Cancel then leaves the design exactly as it was before the opening.
struct EdgeRefusal {
  const char* what;
  const char* field;
  const char* typed;
  bool viaOk;         // refused by OK's check, else on leaving the field
  const char* shows;  // the field's text afterwards
};

class ConcreteRefusals : public ConcreteEdges, public ::testing::WithParamInterface<EdgeRefusal> {};

TEST_P(ConcreteRefusals, KeepTheDialogOpenWithTheFocusOnTheField) {
  const EdgeRefusal& c = GetParam();
  StateSnapshot before;
  expectBoxes();
  const bool ok = open(Window::frmRandabstand, [&](QDialog& d) {
    retype(edit(d, c.field), c.typed);
    control(d, "CancelBtn")->setFocus();  // to Cancel: no exit check
    EXPECT_TRUE(boxes().empty());
    if (c.viaOk) {
      click(d, "BitBtn1");
    } else {
      edit(d, c.field)->setFocus();
      control(d, "BitBtn1")->setFocus(Qt::TabFocusReason);
      if (std::string(c.typed).empty()) click(d, "BitBtn1");  // "0" is below the least edge distance
    }
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().kind, BoxKind::Error);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(d), c.field);
    EXPECT_EQ(text(d, c.field), c.shows);
    click(d, "CancelBtn");
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
  EXPECT_EQ(frmQev->lblCx1->text(), "87,5");
}

INSTANTIATE_TEST_SUITE_P(Cases, ConcreteRefusals,
                         ::testing::Values(EdgeRefusal{"Negative", "edtcx1", "-5", false, "-5"},
                                           EdgeRefusal{"EmptyIsZero", "edtcx1", "", false, "0"},
                                           EdgeRefusal{"ThinMember", "edtd", "50", true, "50"},
                                           EdgeRefusal{"ShortEdge", "edtcx1", "30", true, "30"}),
                         [](const auto& i) { return std::string(i.param.what); });

// An edge the design window does not show is no edge: OK writes 0 for it, whatever the design
// held.
TEST_F(ConcreteEdges, OkWritesNoDistanceForAnEdgeThatIsNotShown) {
  state().cy1 = 120;
  ASSERT_TRUE(open(Window::frmRandabstand, [&](QDialog& d) {
    EXPECT_FALSE(shown(d, "edtcy1"));
    click(d, "BitBtn1");
  }));
  EXPECT_EQ(state().cy1, 0);
  EXPECT_EQ(state().cx1, 87.5);
  EXPECT_EQ(state().RandTyp, 1);
}

// Tab goes down the shown fields, then to OK and Cancel, and round again.
TEST_F(ConcreteEdges, TabGoesThroughTheShownFieldsToOkAndCancel) {
  frmQev->btnRandOben->click();  // the left and the top edge
  shows();
  open(Window::frmRandabstand, [&](QDialog& d) {
    EXPECT_EQ(tabbing(d, "edtd"), (std::vector<std::string>{"edtd", "edtcx1", "edtcy1", "BitBtn1", "CancelBtn"}));
    click(d, "CancelBtn");
  });
}

TEST_F(ConcreteEdges, NegativeValueGivesTheCheckInputBox) {
  expectBoxes();
  open(Window::frmRandabstand, [&](QDialog& d) {
    enter(d, "edtd", "-1", "edtcx1");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().text, L(208));
    EXPECT_EQ(boxes().front().caption, L(280));
  });
}

// Masonry: the type has no least edge distance; the head joints are not mortared.
class MasonryEdges : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    masonry();
    DesignState& s = state();
    s.selStoFuvermoer = 1;
    s.cFuge = 45;
    shows();
    ASSERT_FALSE(frmQev->pn_cfmin->isHidden());
  }
};

TEST_F(MasonryEdges, ShowsUnitWallAndJointAndTakesAnEdgeAtOnce) {
  const DesignState& s = state();
  StateSnapshot before;
  const bool ok = open(Window::frmRandMW, [&](QDialog& d) {
    EXPECT_TRUE(before.unchanged());
    EXPECT_EQ(control<QLabel>(d, "lbl_Steinformat")->text().toStdString(),
              IntToStr(s.userStLaenge) + "mm / " + IntToStr(s.userStBreite) + "mm / " + IntToStr(s.userStHoehe) + "mm");
    EXPECT_EQ(control<QLabel>(d, "lbl_Wanddicke")->text(), "Wanddicke h = 240mm");
    EXPECT_EQ(control<QLabel>(d, "lbl_verband")->text(), "Läuferverband");
    EXPECT_EQ(text(d, "edtcx1"), "600");
    EXPECT_EQ(text(d, "edtcx2"), "600");
    EXPECT_FALSE(shown(d, "edtcy1"));
    EXPECT_TRUE(shown(d, "pn_Stofu"));
    EXPECT_EQ(text(d, "edt_randStofu"), "45");
    EXPECT_FALSE(control<QLabel>(d, "imgFuge")->pixmap().isNull());  // the single anchor's picture
    // An accepted edge goes into the design at once, so the dialog's sketch follows it.
    enter(d, "edtcx1", "250", "edtcx2");
    EXPECT_EQ(s.cx1, 250);
    enter(d, "edt_randStofu", "60,5", "btOK");
    EXPECT_EQ(s.cFuge, 45);  // the joint distance waits for OK
    click(d, "btOK");
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.cx1, 250);
  EXPECT_EQ(s.cx2, 600);
  EXPECT_EQ(s.cFuge, 60.5);
  EXPECT_EQ(frmQev->lblCx1->text(), "250");
  EXPECT_EQ(frmQev->lb_cfmin->text(), "60,5");
  EXPECT_FALSE(frmQev->pn_cfmin->isHidden());
}

TEST_F(MasonryEdges, EscKeepsTheDialogAndCancelUndoesTheEdgeTakenAtOnce) {
  StateSnapshot before;
  const bool ok = open(Window::frmRandMW, [&](QDialog& d) {
    enter(d, "edtcx1", "300", "edtcx2");
    EXPECT_EQ(state().cx1, 300);
    press(edit(d, "edtcx2"), Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());  // this dialog's Cancel has no Esc
    click(d, "btCancel");
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
  EXPECT_EQ(frmQev->lblCx1->text(), "600");
}

TEST_F(MasonryEdges, MortaredJointsHaveNoJointDistance) {
  state().selStoFuvermoer = 0;
  const bool ok = open(Window::frmRandMW, [&](QDialog& d) {
    EXPECT_FALSE(shown(d, "pn_Stofu"));
    click(d, "btOK");
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(state().cFuge, 0);
  EXPECT_TRUE(frmQev->pn_cfmin->isHidden());
}

TEST_F(MasonryEdges, TabGoesThroughTheEdgesAndTheJointToOkAndCancel) {
  open(Window::frmRandMW, [&](QDialog& d) {
    EXPECT_EQ(tabbing(d, "edtcx1"),
              (std::vector<std::string>{"edtcx1", "edtcx2", "edt_randStofu", "btOK", "btCancel", "btn_Fuge"}));
    click(d, "btCancel");
  });
}

TEST_F(MasonryEdges, JointCloserThanTheDrillHoleIsRefusedWithTheFocusOnIt) {
  state().d0[1] = 12;
  StateSnapshot before;
  expectBoxes();
  const bool ok = open(Window::frmRandMW, [&](QDialog& d) {
    enter(d, "edt_randStofu", "10", "btOK");
    click(d, "btOK");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(d), "edt_randStofu");
    click(d, "btCancel");
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
}

}  // namespace qev::test

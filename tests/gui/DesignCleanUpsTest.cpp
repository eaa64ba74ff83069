// What the design window changes in a design on its own: the moments and the torsion an
// arrangement, a base material or a type cannot take are removed from every kind of action and
// from the fatigue limits when the arrangement is chosen; and the note on groups of three or
// six anchors parallel to an edge, shown once per design.
#include <QToolButton>

#include "gui/DialogFixture.h"
#include "gui/dialogs/frmAnkeranordnung/ArrangementChooser.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

class DesignCleanUps : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    SetDecimalSeparator(',');
  }
  // Chooses arrangement k in the arrangement chooser, as the user does with a click.
  void choose(int k) {
    testHooks().modal = [k](Window w) {
      ASSERT_EQ(w, Window::frmAnkeranordnung);
      for (const auto& cat : frmAnkeranordnung->categories)
        for (QToolButton* b : cat)
          if (b->property("ImageIndex").toInt() == k) {
            b->click();
            return;
          }
      FAIL() << "no button for arrangement " << k;
    };
    frmQev->btn_ankerplatte->click();
    testHooks().modal = nullptr;
    ASSERT_EQ(state().dub_pic, k);
  }
  // Moments in every row of actions and in the four fatigue limits: Mx 1.25, My −0.75, Mz 0.5.
  static void moments() {
    DesignState& s = state();
    for (int k = 1; k <= 10; ++k) s.var_Fd[k][4] = 1.25, s.var_Fd[k][5] = -0.75, s.var_Fd[k][6] = 0.5;
    for (auto* f : {&s.Fsdmin, &s.Fsdmax, &s.FEdmin, &s.FEdmax}) (*f)[4] = 1.25, (*f)[5] = -0.75, (*f)[6] = 0.5;
  }
  // Component c in every row and limit: all equal to v.
  static void expectEverywhere(int c, double v, const std::string& what) {
    const DesignState& s = state();
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.var_Fd[k][c], v) << what << ": row " << k << ", component " << c;
    EXPECT_EQ(s.Fsdmin[c], v) << what << ": Fsdmin " << c;
    EXPECT_EQ(s.Fsdmax[c], v) << what << ": Fsdmax " << c;
    EXPECT_EQ(s.FEdmin[c], v) << what << ": FEdmin " << c;
    EXPECT_EQ(s.FEdmax[c], v) << what << ": FEdmax " << c;
  }
};

// Each case of the clean-up: the single anchor without plate (arrangement 48) loses Mx, My and
// Mz; a single anchor on a plate, a group in masonry and a fatigue type lose Mz only; a group
// in concrete keeps all three.
TEST_F(DesignCleanUps, MomentsAndTorsionAreRemovedWhereTheArrangementCannotTakeThem) {
  struct Case {
    const char* name;
    int arrangement;
    bool masonry, fatigue;
    bool keepsBending, keepsTorsion;
  };
  const Case cases[] = {
      {"single anchor without plate", 48, false, false, false, false},
      {"single anchor on a plate", 0, false, false, true, false},
      {"pair in masonry", 1, true, false, true, false},
      {"group of a fatigue type", 19, false, true, true, false},
      {"group in concrete", 19, false, false, true, true},
  };
  for (const Case& c : cases) {
    if (c.masonry) masonry();
    state().dyna = c.fatigue;
    choose(c.arrangement == 1 ? 19 : 1);  // from another arrangement, so that the choice counts
    moments();
    choose(c.arrangement);
    expectEverywhere(4, c.keepsBending ? 1.25 : 0, c.name);
    expectEverywhere(5, c.keepsBending ? -0.75 : 0, c.name);
    expectEverywhere(6, c.keepsTorsion ? 0.5 : 0, c.name);
    // The rows the design no longer has are hidden; their values read 0,00.
    EXPECT_EQ(frmQev->lblMxsd1->isVisibleTo(frmQev), c.keepsBending) << c.name;
    EXPECT_EQ(frmQev->lblMtsd1->isVisibleTo(frmQev), c.keepsTorsion) << c.name;
    if (!c.keepsBending) {
      EXPECT_EQ(frmQev->lblMxsd1->text(), "0,00") << c.name;
    }
    if (!c.keepsTorsion) {
      EXPECT_EQ(frmQev->lblMtsd1->text(), "0,00") << c.name;
    }
    if (c.masonry) frmQev->cmb_CalcMeth->setCurrentIndex(0);
  }
}

// Three anchors in a row along x under the older guideline: choosing the top edge shows the
// note once; the bottom edge afterwards shows nothing; another arrangement starts a new round.
// Under the newer code, and in masonry, there is no note.
TEST_F(DesignCleanUps, TheEdgeNoteOnRowsOfThreeIsShownOncePerArrangement) {
  expectBoxes();
  DesignState& s = state();
  int rowOfThree = -1;
  for (int k = 0; k <= 48 && rowOfThree < 0; ++k) {
    const recdub& r = s.dbdub[k];
    if (r.recduebanz == 3 && r.recdir == 1 && !r.reclangloch && r.plattenform == 1368) rowOfThree = k;
  }
  ASSERT_GE(rowOfThree, 0);
  const std::string note = uSprache::getText(504) + " " + uSprache::getText(505) + ".";
  auto notes = [&] {
    int n = 0;
    for (const Box& b : boxes()) n += b.kind == BoxKind::Note && b.text == note;
    return n;
  };

  frmQev->cmb_CalcMeth->setCurrentIndex(2);  // older guideline
  ASSERT_EQ(s.varCalcMeth, 2);
  choose(rowOfThree);
  EXPECT_EQ(notes(), 0);  // no edge yet
  frmQev->btnRandOben->click();
  EXPECT_EQ(notes(), 1);
  EXPECT_TRUE(s.schon_genervt);
  frmQev->btnRandUnten->click();
  EXPECT_EQ(notes(), 1);
  // Turned to a column, the group is a new arrangement: the left edge runs along it.
  frmQev->TntSpeedButton1->click();
  ASSERT_EQ(s.dbdub[s.dub_pic].recdir, 2);
  EXPECT_EQ(notes(), 1);
  frmQev->btnRandLinks->click();
  EXPECT_EQ(notes(), 2);
  boxes().clear();

  // Under the newer code the note is not due and is still to come.
  frmQev->cmb_CalcMeth->setCurrentIndex(0);
  choose(rowOfThree);
  frmQev->btnRandOhne->click();
  frmQev->btnRandOben->click();
  EXPECT_EQ(notes(), 0);
  EXPECT_FALSE(s.schon_genervt);

  // In masonry neither.
  masonry();
  choose(rowOfThree);
  frmQev->btnRandOhne->click();
  frmQev->btnRandLinks->click();
  EXPECT_EQ(notes(), 0);
}

}  // namespace
}  // namespace qev::test

// Rules that ask the user, and the texts of the error boxes.
#include <set>
#include <string>

#include "run/CheckFixture.h"

namespace qev::test {
namespace {

// Runs the uTest checks on the shared design state and compares their return values, the recorded
// message boxes and notes, and the state left behind. Each test starts from the passing design
// that CheckTest sets up and changes a few inputs. Answers to confirm boxes have to be queued
// before the check is called, because the box is answered during that call. Several checks take a
// flag, and with true checkRingspalt and checkStahlplatte report through hiddenNotes. Boxes and
// notes pile up within a test, so later assertions either clear them first or count on from the
// earlier ones.
const std::string kFatigue =
    "Der Nachweis von ermüdungsrelevanten Einwirkungen ist nur mit dem Injektionssystem DORVAN dynamic möglich.";

TEST_F(CheckTest, FatigueLoadsOfAnotherTypeDeletedOnlyOnOk) {
  auto& s = state();
  // The fixture switches type 1 on with a load of 10. It has to be off here so that type 3 is the
  // only type left to delete.
  s.var_kraftRechnen[1] = false;
  s.var_kraftRechnen[3] = true;
  s.var_Fd[3][1] = 7;
  s.FEdmax[1] = 4;
  messages().answers = {BoxAnswer::Cancel};
  EXPECT_FALSE(uTest::Test_Lasten());
  EXPECT_EQ(s.var_Fd[3][1], 7);  // nothing deleted on Cancel
  EXPECT_EQ(s.FEdmax[1], 4);
  ASSERT_EQ(messages().boxes.size(), 1u);
  EXPECT_EQ(messages().boxes[0].text, kFatigue + "\r\nDie Lasten werden gelöscht.");
  EXPECT_EQ(messages().boxes[0].kind, BoxKind::Confirm);

  // The state still holds the fatigue loads after Cancel, so the same question comes up again.
  // Clearing the boxes makes the indices below start at this second run.
  messages().boxes.clear();
  messages().answers = {BoxAnswer::Ok};
  EXPECT_FALSE(uTest::Test_Lasten());  // nothing left: no loads stated
  EXPECT_EQ(s.var_Fd[3][1], 0);
  EXPECT_EQ(s.FEdmax[1], 0);
  EXPECT_FALSE(s.var_kraftRechnen[3]);
  // The confirmed deletion comes first and the complaint about missing loads second, which shows
  // that the check goes on after deleting and judges the reduced state.
  ASSERT_EQ(messages().boxes.size(), 2u);
  EXPECT_EQ(messages().boxes[1].text, "Es wurde keine Belastung eingegeben!");
}

TEST_F(CheckTest, CancelledFireQuestionStillRunsTheLaterRules) {
  auto& s = state();
  s.var_kraftRechnen[8] = true;
  s.fws = 2;
  s.var_kraftRechnen[5] = true;  // type without seismic values
  // Answers are used in the order of the questions: Cancel goes to the fire box, Ok to the seismic
  // one.
  messages().answers = {BoxAnswer::Cancel, BoxAnswer::Ok};
  EXPECT_FALSE(uTest::Test_Lasten());
  ASSERT_EQ(messages().boxes.size(), 2u);
  EXPECT_EQ(s.fws, 2);  // fire kept
  EXPECT_TRUE(s.var_kraftRechnen[8]);
  EXPECT_FALSE(s.var_kraftRechnen[5]);  // seismic deleted on OK
  EXPECT_EQ(std::count(windows.log.begin(), windows.log.end(), "down frmQev.bt_static 1"), 1);
}

TEST_F(CheckTest, SeismicCategoryAndDiamondCoring) {
  auto& s = state();
  s.propSeismic = true;
  s.var_kraftRechnen[5] = true;
  // Category 2 passes while catC is 3 and is refused once catC drops to 1, so the requested
  // category may not exceed that of the anchor.
  s.userCatC = 2;
  s.catC = 3;
  EXPECT_TRUE(uTest::Test_Lasten());
  EXPECT_TRUE(messages().boxes.empty());
  s.catC = 1;
  s.bohrer = 1;
  // One answer is enough for two boxes, since the second is a Note and asks nothing.
  messages().answers = {BoxAnswer::Ok};
  EXPECT_FALSE(uTest::Test_Lasten());
  ASSERT_EQ(messages().boxes.size(), 2u);
  EXPECT_EQ(messages().boxes[0].text,
            "Der ausgewählte Dübel kann in der gewählten seismischen Leistungskategorie nicht bemessen werden.\r\n"
            "Die Lasten werden gelöscht.");
  EXPECT_EQ(messages().boxes[1].kind, BoxKind::Note);
  EXPECT_EQ(messages().boxes[1].text,
            "Kein Nachweis unter seismischer Einwirkung in diamantgebohrten Bohrlöchern möglich.");
  EXPECT_EQ(s.userCatC, 0);
}

TEST_F(CheckTest, SilentLoadAndClassRulesAddLinesAndDeleteNothing) {
  auto& s = state();
  s.fckCyl = 12;
  s.var_kraftRechnen[7] = true;
  s.propBrand = true;
  uTest::checkC1215();
  // ASSERT rather than EXPECT, because the next statement reads index 1 and must not run on a
  // shorter list.
  ASSERT_EQ(uTest::hiddenNotes().size(), 2u);
  EXPECT_EQ(uTest::hiddenNotes()[1],
            "Der Nachweis der Tragfähigkeit unter Brandbeanspruchung kann nur in Beton "
            "C20/25 bis C50/60 geführt werden.");
  s.dyna = true;  // static loads only with a fatigue type
  // Removes the two class notes so that the equality below sees only what checkLoads adds.
  uTest::hiddenNotes().clear();
  uTest::checkLoads();
  EXPECT_EQ(uTest::hiddenNotes(), StringList{"Es wurde keine Belastung eingegeben!"});
  EXPECT_TRUE(s.var_kraftRechnen[1]);
}

TEST_F(CheckTest, NailAnchorIsMultipleUseEvenUncracked) {
  auto& s = state();
  s.CM_B = true;
  s.Gerissen = false;
  uTest::checkUntergrund();
  // Uncracked concrete leaves the flag off here. Only nagelanker changes before the second call,
  // so that alone must turn it on.
  EXPECT_FALSE(s.checkMehrfach);
  s.nagelanker = true;
  uTest::checkUntergrund();
  EXPECT_TRUE(s.checkMehrfach);
}

TEST_F(CheckTest, FilledGapRemovedOnlyOnOk) {
  auto& s = state();
  s.boolRingspalt = true;
  EXPECT_TRUE(uTest::checkRingspalt(true));  // notes mode: a line, still passes
  EXPECT_EQ(uTest::hiddenNotes(), StringList{"Ein verfüllter Ringspalt ist mit dem gewählten Dübel nicht möglich."});
  messages().answers = {BoxAnswer::Cancel};
  EXPECT_FALSE(uTest::checkRingspalt(false));
  EXPECT_TRUE(s.boolRingspalt);
  messages().answers = {BoxAnswer::Ok};
  EXPECT_TRUE(uTest::checkRingspalt(false));
  EXPECT_FALSE(s.boolRingspalt);
  EXPECT_EQ(windows.texts[std::make_pair(Window::frmQev, Field::lbl_Ringspalt)], "Ringspalt: nicht verfüllt");
  // Box 0 is the cancelled question. The notes call before it raised no box, or that one would
  // stand here.
  EXPECT_EQ(messages().boxes[0].text,
            "Ein verfüllter Ringspalt ist mit dem gewählten Dübel nicht möglich.\r\n"
            "Verfüllung des Ringspalts entfernen?");
}

TEST_F(CheckTest, SlottedHolesRefusedUnderFatigueInBothModes) {
  state().dyna = true;
  state().dub_pic = 3;
  EXPECT_FALSE(uTest::checkLangloch(true));
  EXPECT_FALSE(uTest::checkLangloch(false));
  EXPECT_EQ(firstBox(),
            "Der Nachweis ermüdungsrelevanter Einwirkungen ist für Anbauteile mit Langlöchern nicht möglich.");
}

TEST_F(CheckTest, PlateOverhangingAnEdgeUnderMoment) {
  auto& s = state();
  s.cx1 = 99.99;  // overhang lx1 = 100
  // The moment is needed for a refusal: a negative My presses the plate onto the x1 side. The edge
  // distance is then tried just below the overhang and exactly at it, and equality passes.
  s.var_MySd[1] = -1;
  EXPECT_FALSE(uTest::checkStahlplatte(true));
  s.cx1 = 100;
  EXPECT_TRUE(uTest::checkStahlplatte(true));
  s.cx1 = 0;  // no edge never overhangs
  EXPECT_TRUE(uTest::checkStahlplatte(true));
  s.cx1 = 50;
  s.moertel = 2;  // skipped at a stand-off
  EXPECT_TRUE(uTest::checkStahlplatte(true));
}

// Each side of the plate against the edge on that side, under each moment: the plate
// overhangs a side when its projection beyond the outer anchor exceeds that side's edge
// distance, and the side counts only when a moment presses the plate onto it. Overhangs
// lx1 61, lx2 72, ly1 83, ly2 94 mm; the edge of the side under test lies 1 mm inside,
// at, or 1 mm beyond the plate; the other edges are 500 mm away.
TEST_F(CheckTest, EachPlateSideOverhangsOnlyItsOwnEdgeUnderTheMomentsThatPressOnIt) {
  // Pointers to members pair each overhang with the edge on the same side, so one loop body can
  // set and test all four sides.
  struct Side {
    const char* name;
    double DesignState::*overhang;
    double DesignState::*edge;
  };
  const Side sides[] = {{"x1", &DesignState::lx1, &DesignState::cx1},
                        {"x2", &DesignState::lx2, &DesignState::cx2},
                        {"y1", &DesignState::ly1, &DesignState::cy1},
                        {"y2", &DesignState::ly2, &DesignState::cy2}};
  struct Moment {
    const char* name;
    double Mx, My;
    // My picks one x side by its sign but calls for both y sides, and Mx does the reverse. Without
    // a moment no side counts.
    std::set<std::string> pressed;  // the sides a moment of this sign calls for
  };
  const Moment moments[] = {{"My < 0", 0, -1, {"x1", "y1", "y2"}},
                            {"My > 0", 0, 1, {"x2", "y1", "y2"}},
                            {"Mx > 0", 1, 0, {"x1", "x2", "y2"}},
                            {"Mx < 0", -1, 0, {"x1", "x2", "y1"}},
                            {"no moment", 0, 0, {}}};
  auto& s = state();
  for (const Side& side : sides)
    for (const Moment& m : moments)
      for (const double beyond : {-1.0, 0.0, 1.0}) {
        s.loch_sym = false;
        // Four different overhangs expose a mix-up of sides. With cx1 at 61 the x1 side just fits,
        // but a comparison with lx2 = 72 would refuse it.
        s.lx1 = 61, s.lx2 = 72, s.ly1 = 83, s.ly2 = 94;
        s.cx1 = s.cx2 = s.cy1 = s.cy2 = 500;
        // For x1 this gives edges of 62, 61 and 60 mm, and only 60 lies inside the overhang of 61.
        s.*side.edge = s.*side.overhang - beyond;
        s.var_MxSd[1] = m.Mx;
        s.var_MySd[1] = m.My;
        uTest::hiddenNotes().clear();
        // Both conditions must hold, which makes 12 of the 60 combinations refusals.
        const bool refused = beyond > 0 && m.pressed.count(side.name) > 0;
        EXPECT_EQ(uTest::checkStahlplatte(true), !refused)
            << side.name << " edge " << s.*side.edge << " for overhang " << s.*side.overhang << ", " << m.name;
        EXPECT_EQ(uTest::hiddenNotes(),
                  refused ? StringList{"Die Ankerplatte muss vollflächig auf dem Verankerungsgrund aufliegen."}
                          : StringList{})
            << side.name << ", " << m.name;
      }
}

TEST_F(CheckTest, RoundPlateLoadPointOutsideCircleOnly) {
  auto& s = state();
  s.dub_pic = 38;  // round plate
  s.x = s.y = 200;
  // Each offset alone stays below the radius of 100 mm, so a check per axis would pass. Only the
  // combined distance, √(80² + 80²) ≈ 113, exceeds it.
  s.dex = s.dey = 80;  // inside the square, 113 mm from the centre
  uTest::checkExzentrik();
  EXPECT_EQ(uTest::hiddenNotes(), StringList{"Lastangriffspunkt liegt außerhalb der Ankerplatte.\r\nMaximale "
                                             "Exzentrizität in jede Richtung: 100.0 mm"});
}

// The error boxes with the German texts as given.
TEST_F(CheckTest, ErrorBoxTexts) {
  auto& s = state();
  s.min_Randabstand = 50;
  s.min_Bauteildicke = 120;
  s.min_Df = 12.6;  // shown as 13
  // Starts from another title so that the change to "Fehler" can be seen.
  s.titel = "Hinweise";
  uTest::Fehler_Rand(2);
  EXPECT_EQ(s.titel, "Fehler");
  uTest::Fehler_Rand(7);
  // A whole number for the next texts, which print 12. The 12.6 set again further down must appear
  // rounded, as 13.
  s.min_Df = 12;
  uTest::Fehler_Abmessung(0);
  // Gruppe affects the text for code 3: with 4 it names the diagonal spacing, while the last call,
  // with 1, gives just the minimum plate size.
  s.Gruppe = 4;
  uTest::Fehler_Abmessung(3);
  uTest::Fehler_Abmessung(4);
  uTest::Fehler_Abmessung(5);
  s.QEV = true;
  uTest::Fehler_Druckzone();
  s.min_Df = 12.6;
  s.Gruppe = 1;
  uTest::Fehler_Abmessung(3);
  // The eight calls above raise one box each, so the indices follow the call order.
  const auto& b = messages().boxes;
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b[0].text,
            "Fehler bei der Eingabe eines Bauteilrandes! Ein Bauteilrand von < 50 mm ist bei dieser Dübelauswahl nicht "
            "zulässig.");
  EXPECT_EQ(b[1].text,
            "Fehler bei der Eingabe der Bauteildicke! Eine Bauteildicke von < 120 mm ist bei dieser Dübelauswahl nicht "
            "zulässig.");
  EXPECT_EQ(b[2].text,
            "Fehler bei der Eingabe der Plattenabmessung.\rMindestmass der Ankerplatte = 2,4 x12 mm !\rBitte "
            "Eingabe überprüfen!");
  EXPECT_EQ(b[3].text,
            "Bitte Eingabe überprüfen!\rAnkerplatte zu klein! (Achsabstand [√(sx1² + sy1²)] + 2,4 x 12 mm > "
            "Ankerplatte!)");
  EXPECT_EQ(b[4].text,
            "Bitte Eingabe überprüfen!\rDurchgangsloch zu nah am Rand der Stahlplatte!   lx oder ly korrigieren.");
  EXPECT_EQ(b[5].text, "Es wurde kein Anbauteil eingegeben. (x = 0 und/oder y = 0 oder d = 0)");
  EXPECT_EQ(b[6].text,
            "Der ausgewählte Dübel kann nur in ungerissenem Beton bemessen werden.\r\nFür Verwendung in "
            "gerissenem Beton sind z.B. GALTER plus, KAVRO, GRENTA, DORVAN, DORVIL, DORVOX plus oder DORVET "
            "geeignet.");
  EXPECT_EQ(b[7].text, "Bitte Eingabe überprüfen!\rAnkerplatte zu klein! Mindestmass der Ankerplatte = 2,4 x13 mm !");
  for (const auto& box : b) EXPECT_EQ(box.caption, "Fehler");
}

TEST_F(CheckTest, EdgeDialogGetsFocusOnTheFailingEdge) {
  auto& s = state();
  s.RandRechts = s.RandOben = true;
  // Both distances are below the fixture's minimum of 50. The top edge misses it by more, yet the
  // focus goes to the right one, so order decides and not the size of the shortfall.
  s.cx2 = 40;
  s.cy1 = 10;
  EXPECT_FALSE(uTest::Test_Randabstand(true));
  ASSERT_EQ(windows.focused.size(), 1u);
  EXPECT_EQ(windows.focused[0], std::make_pair(Window::frmRandabstand, Field::edtcx2));  // right before top
}

}  // namespace
}  // namespace qev::test

// Boundary tables of the rules: the boundary value passes, the next one fails with its text.
#include "run/CheckFixture.h"
#include "state/MasonryUnits.h"

namespace qev::test {
namespace {

auto named = [](const auto& i) { return std::string(i.param.name); };

// Member thickness and edges (minima 100 and 50 mm in cracked concrete).
INSTANTIATE_TEST_SUITE_P(
    EdgesAndThickness, RuleTest,
    ::testing::Values(
        RuleCase{"thickness", [] { state().hBauteil = 100; }, [] { state().hBauteil = 99.9; },
                 "Fehler bei der Eingabe der Bauteildicke! Eine Bauteildicke von < 100 mm ist bei dieser Dübelauswahl "
                 "nicht zulässig.",
                 "Dicke des Verankerungsgrundes < 100 mm ist bei dieser Dübelauswahl nicht zulässig."},
        RuleCase{"bottomEdge",
                 [] {
                   state().RandUnten = true;
                   state().cy2 = 50;
                 },
                 [] { state().cy2 = 49.9; },
                 "Fehler bei der Eingabe eines Bauteilrandes! Ein Bauteilrand von < 50 mm ist bei dieser Dübelauswahl "
                 "nicht zulässig.",
                 "Randabstand < 50 mm ist bei dieser Dübelauswahl nicht zulässig."}),
    named);

// Temperatures of type 5000: long term up to 50 °C, short term up to 80 °C, both from -40 °C.
constexpr const char* kTemperatureBox =
    "Die eingegebenen Temperaturen liegen nicht im zugelassenen Temperaturbereich des gewählten Ankers.\r\n"
    "Temperaturbereich -40 °C bis +50 °C";
INSTANTIATE_TEST_SUITE_P(
    Temperature, RuleTest,
    ::testing::Values(RuleCase{"longTerm", [] { state().user_ltemp = 50; }, [] { state().user_ltemp = 51; },
                               kTemperatureBox, "Temperaturbereich -40 °C bis +50 °C"},
                      RuleCase{"lowest", [] { state().user_ktemp = -40; }, [] { state().user_ktemp = -41; },
                               kTemperatureBox, "Temperaturbereich -40 °C bis +50 °C"}),
    named);

// Fixed embedment depth within the approved range.
INSTANTIATE_TEST_SUITE_P(EmbedmentDepth, RuleTest,
                         ::testing::Values(RuleCase{
                             "upper",
                             [] {
                               auto& s = state();
                               s.propVarHef = s.festhef = true;
                               s.min_hef = 60;
                               s.max_hef = 200;
                               s.user_hef = 200;
                             },
                             [] { state().user_hef = 201; },
                             "Zulässiger Bereich der Verankerungstiefe: hef_min = 60mm / hef_max = 200mm\r\nDie "
                             "Verankerungstiefe kann im Dialog \"Verankerungsgrund\" gewählt werden.",
                             "Zulässiger Bereich der Verankerungstiefe: hef_min = 60mm / hef_max = 200mm"}),
                         named);

// Load point on the plate (200 x 200): half the plate passes.
INSTANTIATE_TEST_SUITE_P(
    LoadPoint, RuleTest,
    ::testing::Values(
        RuleCase{
            "x", [] { state().dex = -100; }, [] { state().dex = -100.01; },
            "Lastangriffspunkt liegt außerhalb der Ankerplatte.\r\nMaximale Exzentrizität in x-Richtung: 100.0 mm",
            "Lastangriffspunkt liegt außerhalb der Ankerplatte.\r\nMaximale Exzentrizität in x-Richtung: 100.0 mm"},
        RuleCase{"singleAnchorShear",
                 [] {
                   state().var_Fd[1][2] = 5;
                   state().var_ShearLoads[1] = true;
                 },
                 [] { state().dey = 1; },
                 "Eine exzentrische Querlast kann mit einem Einzeldübel nicht aufgenommen werden.",
                 "Eine exzentrische Querlast kann mit einem Einzeldübel nicht aufgenommen werden."}),
    named);

// One anchor on the 200 x 200 plate with its hole 14.4 mm from the lower edge in y, one far
// side's factor 1.5 (18 mm for the 12 mm hole); then 14.39 mm.
std::function<void()> placedByLy1(double recdub::*farSide) {
  return [farSide] {
    auto& s = state();
    s.dbdub[0].*farSide = 1.5;
    s.loch_sym = false;
    s.lx1 = 100;
    s.ly1 = 14.4;
    uSteuerung::setAchsabstaende();
  };
}
void nearSideInY() {
  state().ly1 = 14.39;
  uSteuerung::setAchsabstaende();
}

// Clearance hole larger than the smallest anchor (10 mm); spacing at least 60 mm.
INSTANTIATE_TEST_SUITE_P(
    Plate, RuleTest,
    ::testing::Values(
        RuleCase{"clearanceHole", [] { state().user_df = 10.01; }, [] { state().user_df = 10; },
                 "Der Durchmesser des Durchgangslochs im Anbauteil ist kleiner oder gleich dem kleinsten Durchmesser "
                 "des gewählten Ankers. (df ≤ ø10)",
                 "Der Durchmesser des Durchgangslochs im Anbauteil ist kleiner oder gleich dem kleinsten Durchmesser "
                 "des gewählten Ankers. (df ≤ ø10)"},
        RuleCase{"spacing",
                 [] {
                   auto& s = state();
                   s.dub_pic = 1;  // two anchors along x
                   uSteuerung::setGruppe();
                   s.sx1 = 60;
                   uSteuerung::setAchsabstaende();
                 },
                 [] {
                   state().sx1 = 59;
                   uSteuerung::setAchsabstaende();
                 },
                 "Fehler! Eingaben in x-Richtung überprüfen.\rAchsabstand < 60 mm ist bei dieser Dübelauswahl nicht "
                 "zulässig.",
                 "Achsabstand < 60 mm ist bei dieser Dübelauswahl nicht zulässig."},
        // Hole 12 mm, factor 1.2: 14.4 mm from the hole centre to the plate edge.
        RuleCase{"holeToEdge",
                 [] {
                   auto& s = state();
                   s.x = 160 + 2 * 14.4;
                   s.dub_pic = 1;
                   uSteuerung::setGruppe();
                   s.sx1 = 160;
                   uSteuerung::setAchsabstaende();
                 },
                 [] {
                   state().x = 160 + 2 * 14.39;
                   uSteuerung::setAchsabstaende();
                 },
                 "Fehler! Eingaben in x-Richtung überprüfen.\rDurchgangsloch zu nah am Rand der Stahlplatte! min lx = "
                 "14.4mm",
                 "Durchgangsloch zu nah am Rand der Stahlplatte! min lx = 14.4mm"},
        // Holes placed by lx1 on a 200 mm plate, 160 mm apart: lx2 = 200 - lx1 - 160. The far
        // side reaches 1.2 x 12 = 14.4 mm at lx1 = 25.6 mm (the near side 25.6 mm is clear of
        // its 14.4 mm); lx1 = 25.61 leaves lx2 = 14.39 mm, and the box names lx2.
        RuleCase{"farSideHoleToEdge",
                 [] {
                   auto& s = state();
                   s.dub_pic = 1;
                   uSteuerung::setGruppe();
                   s.sx1 = 160;
                   s.loch_sym = false;
                   s.lx1 = 25.6;
                   s.ly1 = 100;
                   uSteuerung::setAchsabstaende();
                 },
                 [] {
                   state().lx1 = 25.61;
                   uSteuerung::setAchsabstaende();
                 },
                 "Fehler! Eingaben in x-Richtung überprüfen.\rDurchgangsloch zu nah am Rand der Stahlplatte! min lx2 = "
                 "14.4mm",
                 "Durchgangsloch zu nah am Rand der Stahlplatte! min lx2 = 14.4mm"},
        // The same in y, one anchor on the 200 x 200 plate placed by ly1: ly2 = 200 - ly1 reaches
        // its 14.4 mm at ly1 = 185.6 mm; ly1 = 185.61 leaves ly2 = 14.39 mm, and the box names ly2.
        RuleCase{"farSideHoleToEdgeInY",
                 [] {
                   auto& s = state();
                   s.loch_sym = false;
                   s.lx1 = 100;
                   s.ly1 = 185.6;
                   uSteuerung::setAchsabstaende();
                 },
                 [] {
                   state().ly1 = 185.61;
                   uSteuerung::setAchsabstaende();
                 },
                 "Fehler! Eingaben in y-Richtung überprüfen.\rDurchgangsloch zu nah am Rand der Stahlplatte! min ly2 = "
                 "14.4mm",
                 "Durchgangsloch zu nah am Rand der Stahlplatte! min ly2 = 14.4mm"},
        // The far side's factor 1.5 gives it 1.5 x 12 = 18 mm, the near side keeps 14.4 mm: the
        // box names each side with its own minimum, not the larger one for both.
        RuleCase{"sidesWithMinimaOfTheirOwn",
                 [] {
                   auto& s = state();
                   s.dub_pic = 1;
                   uSteuerung::setGruppe();
                   s.dbdub[1].llx_min2 = 1.5;
                   s.sx1 = 160;
                   s.loch_sym = false;
                   s.lx1 = 14.4;  // lx2 = 200 - 14.4 - 160 = 25.6 mm
                   s.ly1 = 100;
                   uSteuerung::setAchsabstaende();
                 },
                 [] {
                   state().lx1 = 14.39;
                   uSteuerung::setAchsabstaende();
                 },
                 "Fehler! Eingaben in x-Richtung überprüfen.\rDurchgangsloch zu nah am Rand der Stahlplatte! min lx1 = "
                 "14.4mm; min lx2 = 18.0mm",
                 "Durchgangsloch zu nah am Rand der Stahlplatte! min lx1 = 14.4mm; min lx2 = 18.0mm"},
        // The y sides by the y minima alone: one anchor on the 200 x 200 plate placed by ly1
        // (ly2 = 200 - 14.4 = 185.6 mm), the far side in y with 1.5 x 12 = 18 mm, or the far side
        // in x instead, which leaves the y sides one minimum of 14.4 mm.
        RuleCase{"sidesInYWithMinimaOfTheirOwn", placedByLy1(&recdub::lly_min2), nearSideInY,
                 "Fehler! Eingaben in y-Richtung überprüfen.\rDurchgangsloch zu nah am Rand der Stahlplatte! min ly1 = "
                 "14.4mm; min ly2 = 18.0mm",
                 "Durchgangsloch zu nah am Rand der Stahlplatte! min ly1 = 14.4mm; min ly2 = 18.0mm"},
        RuleCase{"sidesInYWithTheMinimaUnlikeInX", placedByLy1(&recdub::llx_min2), nearSideInY,
                 "Fehler! Eingaben in y-Richtung überprüfen.\rDurchgangsloch zu nah am Rand der Stahlplatte! min ly = "
                 "14.4mm",
                 "Durchgangsloch zu nah am Rand der Stahlplatte! min ly = 14.4mm"}),
    named);

// Grout layer strength at least 12 N/mm².
INSTANTIATE_TEST_SUITE_P(Standoff, RuleTest,
                         ::testing::Values(RuleCase{"groutStrength",
                                                    [] {
                                                      state().moertel = 1;
                                                      state().MoertelDruckfestigkeit = 12;
                                                    },
                                                    [] { state().MoertelDruckfestigkeit = 11.9; },
                                                    "Die Mörteldruckfestigkeit muß mindestens 12 N/mm² betragen.",
                                                    "Die Mörteldruckfestigkeit muß mindestens 12 N/mm² betragen."}),
                         named);

// Masonry: side edge at least the type's least edge distance (here 50 mm), spacing at least 60 mm.
void masonry() {
  auto& s = state();
  s.selUntergrund = 1;
  s.CM_MW = true;
  s.varCalcMeth = 3;
  s.fckCube = 25;
  auto& m = minima();
  m.min_Randabstand = 50;
  m.min_Achsabstand = 60;
}
INSTANTIATE_TEST_SUITE_P(
    Masonry, RuleTest,
    ::testing::Values(RuleCase{"sideEdge",
                               [] {
                                 masonry();
                                 state().RandLinks = true;
                                 state().cx1 = 50;
                               },
                               [] { state().cx1 = 49; }, "Randabstand zu klein! c ≥ 50 mm",
                               "Randabstand zu klein! c ≥ 50 mm"},
                      RuleCase{"anchorCount",
                               [] {
                                 masonry();
                                 state().dub_pic = 19;  // four anchors, round holes
                                 uSteuerung::setGruppe();
                                 state().sx1 = state().sy1 = 100;
                                 uSteuerung::setAchsabstaende();
                               },
                               [] {
                                 state().dub_pic = 24;  // six anchors
                                 uSteuerung::setGruppe();
                               },
                               "Im Mauerwerk können nur Einzeldübel oder Zweier- und Vierergruppen bemessen werden.",
                               "Im Mauerwerk können nur Einzeldübel oder Zweier- und Vierergruppen bemessen werden."},
                      // The masonry dialog takes no negative vertical load on the wall; a file held
                      // one, and the design then said the unit's dimensions were missing.
                      RuleCase{"verticalLoad", [] { masonry(); }, [] { state().userAuflast = -0.1; },
                               "σd = -0.1 N/mm² liegt außerhalb des Bereichs, den das Programm berechnet (0 bis "
                               "1000000 N/mm²). Bitte prüfen Sie die Eingaben.",
                               "σd = -0.1 N/mm² liegt außerhalb des Bereichs, den das Programm berechnet (0 bis "
                               "1000000 N/mm²). Bitte prüfen Sie die Eingaben."},
                      // Nor one above the masonry's fk (unit 1, first class: 4.1 N/mm²), which the
                      // friction share of the push-out resistance would grow with.
                      RuleCase{"verticalLoadAboveTheStrength",
                               [] {
                                 masonry();
                                 uSteuerung::setdbMW();
                                 state().selMauerwerk = 1;
                                 state().selStrength = 0;
                                 state().userAuflast = 4.1;
                               },
                               [] { state().userAuflast = 4.2; },
                               "σd = 4.2 N/mm² liegt außerhalb des Bereichs, den das Programm berechnet (0 bis "
                               "4.1 N/mm²). Bitte prüfen Sie die Eingaben.",
                               "σd = 4.2 N/mm² liegt außerhalb des Bereichs, den das Programm berechnet (0 bis "
                               "4.1 N/mm²). Bitte prüfen Sie die Eingaben."}),
    named);

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

// The product minima as the type selection leaves them, so that the first master check
// already compares with them.
void refreshMinima() { uTest::p_Get_Min_Max_Werte(); }

// Fire and seismic proofs need cracked concrete with splitting reinforcement.
const std::string kFireSeismic =
    "Der Nachweis der Tragfähigkeit unter Brandbeanspruchung oder unter seismischer Beanspruchung ist nur unter "
    "der Annahme von gerissenem Beton mit Bewehrung gegen Spalten möglich.";
void fire() {
  auto& s = state();
  s.propBrand = true;
  s.fws = 1;
  s.var_kraftRechnen[8] = true;
  s.var_Fd[8][1] = 5;
}
INSTANTIATE_TEST_SUITE_P(
    CrackState, RuleTest,
    ::testing::Values(
        RuleCase{"fireCrackedWithoutSplitReinforcement",
                 [] {
                   fire();
                   state().spaltbew = 1;
                 },
                 [] { state().spaltbew = 0; }, kFireSeismic, kFireSeismic},
        RuleCase{"fireUncrackedWithoutCrackReinforcement",
                 [] {
                   fire();
                   state().Gerissen = false;
                   state().rissbew = 1;
                 },
                 [] { state().rissbew = 0; }, kFireSeismic, kFireSeismic},
        RuleCase{"seismicUncrackedWithoutCrackReinforcement",
                 [] {
                   auto& s = state();
                   s.propSeismic = true;
                   s.var_kraftRechnen[5] = true;
                   s.var_Fd[5][1] = 5;
                   s.Gerissen = false;
                   s.rissbew = 1;
                 },
                 [] { state().rissbew = 0; }, kFireSeismic, kFireSeismic},
        // The German table has no text for the alternative families yet: the blank stays.
        RuleCase{
            "splitReinforcementAtAnEdge", [] { state().spaltbew = 0; },
            [] {
              auto& s = state();
              s.RandLinks = true;
              s.cx1 = 100;
              s.RandTyp = 1;
            },
            "Der ausgewählte Dübel kann nur bemessen werden, wenn eine Bewehrung zur Begrenzung der Rissbreite auf "
            "wk ≤ 0,3mm vorhanden ist. Alternativ einen Anker wählen, der ohne diese Bewehrung zugelassen ist.",
            "Der ausgewählte Dübel kann nur bemessen werden, wenn eine Bewehrung zur Begrenzung der Rissbreite auf "
            "wk ≤ 0,3mm vorhanden ist. Alternativ einen Anker wählen, der ohne diese Bewehrung zugelassen ist."}),
    named);

// Sizes 1 and 2 of the reinforcing-bar types are approved uncracked only; the
// water-filled hole admits sizes up to 4 of the DORVOX plus rods.
void typeWithSizes(int code) {
  auto& s = state();
  s.Anker = code;
  s.maxDuebelTyp = 8;
  testHooks().procedures[products::procedureNameFor(code)] = &writeMinima;
}
INSTANTIATE_TEST_SUITE_P(
    SizeConditions, RuleTest,
    ::testing::Values(RuleCase{"uncrackedOnlySize",
                               [] {
                                 typeWithSizes(64000);
                                 state().propVarHef = true;
                                 state().user_dia = 3;
                               },
                               [] { state().user_dia = 2; },
                               "Die ausgewählte Dübelgröße kann nur im ungerissenen Beton bemessen werden.",
                               "Die ausgewählte Dübelgröße kann nur im ungerissenen Beton bemessen werden."},
                      RuleCase{"waterFilledHole",
                               [] {
                                 typeWithSizes(66000);
                                 state().bohrloch = 2;
                                 state().user_dia = 4;
                               },
                               [] { state().user_dia = 5; },
                               "Für die gewählte Ankergröße ist ein wassergefülltes Bohrloch nicht zugelassen.",
                               "Für die gewählte Ankergröße ist ein wassergefülltes Bohrloch nicht zugelassen."}),
    named);

// Arrangement k with a plate x by y and symmetric holes (the fixture's plate() for the tables).
void layout(int k, double x, double y, double sx1 = 0, double sy1 = 0) {
  auto& s = state();
  s.dub_pic = k;
  uSteuerung::setGruppe();
  s.x = x;
  s.y = y;
  s.sx1 = sx1;
  s.sy1 = sy1;
  s.loch_sym = true;
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
}

// Shear on three anchors in a row parallel to an edge needs the filled gap (cube-strength
// methods only); a fatigue shear load needs it in any case.
const std::string kRowOfThree =
    "Sind mehr als zwei Dübel parallel zum Rand angeordnet, ist die Verfüllung des Ringspalts erforderlich, damit "
    "die Querlast gleichmäßig auf alle Dübel verteilt wird.";
void rowOfThree() {
  auto& s = state();
  s.varCalcMeth = 2;
  s.var_ShearLoads[1] = true;
  s.var_Fd[1][2] = 5;
  layout(7, 300, 200, 100);  // three anchors along x
  s.sx2 = 100;
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
}
void fatigueShear() {
  auto& s = state();
  s.dyna = true;
  s.var_kraftRechnen[1] = false;
  s.var_kraftRechnen[3] = true;
  s.var_ShearLoads[3] = true;
  s.var_Fd[3][2] = 5;
  s.propRingspalt = true;
}
INSTANTIATE_TEST_SUITE_P(
    AnnularGap, RuleTest,
    ::testing::Values(RuleCase{"rowAlongTopEdge",
                               [] {
                                 rowOfThree();
                                 state().RandLinks = true;  // across the row
                                 state().cx1 = 100;
                               },
                               [] {
                                 state().RandOben = true;
                                 state().cy1 = 100;
                               },
                               kRowOfThree, kRowOfThree},
                      RuleCase{"rowUnderCubeMethod",
                               [] {
                                 rowOfThree();
                                 state().varCalcMeth = 1;
                                 state().RandOben = true;
                                 state().cy1 = 100;
                               },
                               [] { state().varCalcMeth = 2; }, kRowOfThree, kRowOfThree},
                      // Cancel on the question: the design does not go on.
                      RuleCase{
                          "fatigueShearUnfilled",
                          [] {
                            fatigueShear();
                            state().boolRingspalt = true;
                          },
                          [] { state().boolRingspalt = false; },
                          "Bei einer ermüdungsrelevanten Querlast ist die Verfüllung des Ringspalts "
                          "erforderlich.\r\nVerfüllung des Ringspalts vorsehen?",
                          "Bei einer ermüdungsrelevanten Querlast ist die Verfüllung des Ringspalts erforderlich."}),
    named);

// A fatigue design with parts without fatigue relevance needs the static proof as well;
// the rule has no loud twin in the master check.
TEST_F(CheckTest, FatigueDesignWithStaticPartNeedsTheStaticKind) {
  auto& s = state();
  s.dyna = true;
  s.var_kraftRechnen[1] = false;
  s.var_kraftRechnen[2] = s.var_kraftRechnen[3] = true;
  s.var_Fd[3][1] = 5;
  s.boolEodA = true;
  EXPECT_TRUE(uTest::TestVorschau()) << (panel().empty() ? "" : panel().front());
  s.var_kraftRechnen[2] = false;
  EXPECT_FALSE(uTest::TestVorschau());
  EXPECT_TRUE(
      panelHas("Die Bemessung enthält Einwirkungen ohne ermüdungsrelevanten Anteil für die ein zusätzlicher "
               "statischer/quasi-statischer Nachweis erforderlich ist."));
  EXPECT_TRUE(uTest::Test_Alles()) << firstBox();
}

// Round plate with two anchors 100 mm apart, hole 12 mm, factor 1.2: the plate needs
// 100 + 2 x 14.4 = 128.8 mm. Clear distance between holes: 17 - 12 = 5 mm passes.
const std::string kRim = "Durchgangsloch zu nah am Rand der Stahlplatte!";
INSTANTIATE_TEST_SUITE_P(PlateHoles, RuleTest,
                         ::testing::Values(RuleCase{"roundPlateRim",
                                                    [] {
                                                      layout(39, 128.8, 128.8, 100);
                                                      refreshMinima();
                                                    },
                                                    [] { layout(39, 128.79, 128.79, 100); },
                                                    "Bitte Eingabe überprüfen!\r" + kRim + "   lx oder ly korrigieren.",
                                                    kRim + "  lx oder ly korrigieren."},
                                           RuleCase{
                                               "clearDistance",
                                               [] {
                                                 minima().min_s_g = 10;
                                                 layout(1, 200, 200, 17);
                                                 refreshMinima();
                                               },
                                               [] { layout(1, 200, 200, 16.9); },
                                               "Fehler! Eingaben in x-Richtung überprüfen.\rLichter Abstand zwischen "
                                               "Durchgangslöchern zu klein! (Abstand ≥ 5 mm)",
                                               "Lichter Abstand zwischen Durchgangslöchern zu klein!"}),
                         named);

// Below the pattern plus the hole and 10 mm (100 + 12 + 10 = 122 mm) the round plate is too
// small rather than its holes too near the rim.
TEST_F(CheckTest, RoundPlateTooSmallBelowPatternHoleAndAllowance) {
  plate(39, 122, 122, 100);
  uTest::p_Get_Min_Max_Werte();
  EXPECT_FALSE(uTest::Test_Abmessung(false));
  plate(39, 121.99, 121.99, 100);
  EXPECT_FALSE(uTest::Test_Abmessung(false));
  ASSERT_EQ(messages().boxes.size(), 2u);
  EXPECT_EQ(messages().boxes[0].text, "Bitte Eingabe überprüfen!\r" + kRim + "   lx oder ly korrigieren.");
  EXPECT_EQ(messages().boxes[1].text,
            "Bitte Eingabe überprüfen!\rAnkerplatte zu klein! (Achsabstand + 2,4 x 12 mm > Ankerplatte!)");
  uTest::checkAbmessung();
  EXPECT_EQ(uTest::hiddenNotes(), StringList{"Ankerplatte zu klein!"});
}

// Masonry: joints, spacings and the unmortared head joint.
const std::string kJoints =
    "Da die Fugen nicht sichtbar sind, darf die geplante Fugenbreite 5 mm nicht überschreiten. Andernfalls kann "
    "der Mindestabstand zur Stoßfuge nicht eingehalten werden.";
void openHeadJoints() {
  masonry();
  auto& s = state();
  s.selStoFuvermoer = 1;
  s.userStLaenge = 240;
  s.userStBreite = 175;
}
INSTANTIATE_TEST_SUITE_P(
    MasonryJoints, RuleTest,
    ::testing::Values(
        RuleCase{"invisibleJointsUnderShear",
                 [] {
                   masonry();
                   auto& s = state();
                   s.var_ShearLoads[1] = true;
                   s.var_Fd[1][2] = 5;
                   s.selFugensichtb = 1;
                   s.boolStoFukleiner5 = true;
                 },
                 [] { state().boolStoFukleiner5 = false; }, kJoints, kJoints},
        RuleCase{"spacingX",
                 [] {
                   masonry();
                   layout(1, 200, 200, 60);
                 },
                 [] { layout(1, 200, 200, 59); }, "Achsabstand < 60 mm ist nicht zulässig!",
                 "Achsabstand < 60 mm ist nicht zulässig!"},
        RuleCase{"spacingYOfFour",
                 [] {
                   masonry();
                   layout(19, 300, 300, 100, 60);
                 },
                 [] { layout(19, 300, 300, 100, 59); }, "Achsabstand < 60 mm ist nicht zulässig!",
                 "Achsabstand < 60 mm ist nicht zulässig!"},
        RuleCase{"headJointDistance",
                 [] {
                   openHeadJoints();
                   state().d0[1] = 14;
                   state().cFuge = 14;
                 },
                 [] { state().cFuge = 13.9; }, "Ein Abstand zur Stoßfuge < 14 mm ist nicht zulässig!",
                 "Ein Abstand zur Stoßfuge < 14 mm ist nicht zulässig!"},
        // The least edge distance 50 mm against half the unit.
        RuleCase{
            "stretcherBondHalfUnit",
            [] {
              openHeadJoints();
              state().userStLaenge = 100;
            },
            [] { state().userStLaenge = 99; },
            "Der Mindestabstand zur Stoßfuge überschreitet die Hälfte der Steinlänge.\r\nBitte Eingabe überprüfen!",
            "Der Mindestabstand zur Stoßfuge überschreitet die Hälfte der Steinlänge.\r\nBitte Eingabe überprüfen!"},
        RuleCase{
            "headerBondHalfUnit",
            [] {
              openHeadJoints();
              state().selVerband = 1;
              state().userStBreite = 100;
            },
            [] { state().userStBreite = 99; },
            "Der Mindestabstand zur Stoßfuge überschreitet die Hälfte der Steinbreite.\r\nBitte Eingabe überprüfen!",
            "Der Mindestabstand zur Stoßfuge überschreitet die Hälfte der Steinbreite.\r\nBitte Eingabe "
            "überprüfen!"}),
    named);

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

// The plate rules compare with the minima of the type as it stands, also in the first
// master check after a change of type or crack state (no earlier check refreshed them).
TEST_F(CheckTest, FirstMasterCheckUsesTheCurrentMinima) {
  plate(1, 200, 200, 59);
  EXPECT_FALSE(uTest::Test_Alles());
  EXPECT_EQ(firstBox(),
            "Fehler! Eingaben in x-Richtung überprüfen.\rAchsabstand < 60 mm ist bei dieser Dübelauswahl nicht "
            "zulässig.");
  EXPECT_FALSE(uTest::TestVorschau());
  EXPECT_TRUE(panelHas("Achsabstand < 60 mm ist bei dieser Dübelauswahl nicht zulässig."));
}

}  // namespace
}  // namespace qev::test

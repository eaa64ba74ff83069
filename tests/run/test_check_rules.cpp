// Boundary tables of the rules: the boundary value passes, the next one fails with its text.
#include "run/CheckFixture.h"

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
INSTANTIATE_TEST_SUITE_P(
    Temperature, RuleTest,
    ::testing::Values(RuleCase{"longTerm", [] { state().user_ltemp = 50; }, [] { state().user_ltemp = 51; },
                               "Temperaturbereich -40 °C bis +50 °C", "Temperaturbereich -40 °C bis +50 °C"},
                      RuleCase{"lowest", [] { state().user_ktemp = -40; }, [] { state().user_ktemp = -41; },
                               "Temperaturbereich -40 °C bis +50 °C", "Temperaturbereich -40 °C bis +50 °C"}),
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
                 "Durchgangsloch zu nah am Rand der Stahlplatte! min lx = 14.4mm"}),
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
                               "Im Mauerwerk können nur Einzeldübel oder Zweier- und Vierergruppen bemessen werden."}),
    named);

}  // namespace
}  // namespace qev::test

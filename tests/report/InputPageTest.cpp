// The input and summary page: the plate and geometry column, the base-material column, the
// loads column, the design basis, the anchor lines and the verdict, at their places.
#include <cmath>
#include <limits>

#include "platform/TestHooks.h"
#include "present/ResultOutcome.h"
#include "products/Registry.h"
#include "report/InputPage.h"
#include "report/Primitives.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

using uDruck_neu::LineOp;
using uDruck_neu::Page;
using uDruck_neu::TextOp;

// The text piece with exactly this text that starts at (x, y), if any.
std::optional<TextOp> at(const Page& p, const std::string& text, double x, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6) return t;
  return std::nullopt;
}
// A piece that continues the run of its row: on the baseline y, after the run's start x.
std::optional<TextOp> inRun(const Page& p, const std::string& text, double x, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && t.x > x && std::abs(t.y - y) < 1e-6) return t;
  return std::nullopt;
}
bool has(const Page& p, const std::string& text) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text) return true;
  return false;
}

class InputPage : public ReportTest {
 protected:
  // The input page of kind Art alone, on a canvas of its own.
  Page page(int Art, int DNr = D) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    uDruck_neu::druckEingabedaten(DNr, Art);
    uDruck_neu::help_preview = nullptr;
    EXPECT_EQ(c.pages().size(), 2u);  // the page ended its sheet
    return c.pages()[0];
  }
};

TEST_F(InputPage, DefaultDesignPrintsEveryRowAtItsPlace) {
  const std::vector<Page> pages = uDruck_neu::renderReport(D);
  ASSERT_EQ(pages.size(), 4u);  // input, tension, shear and closing page
  const Page& p = pages[0];
  struct Row {
    std::string text;
    double x, y;
    bool bold;
  } rows[] = {
      {"Eingabewerte:", 20, 48, true},
      // Plate column from zeile 140, a row every 4 mm from n = 2.
      {"Ankerplatte:", 20, 148, true},
      {"x", 25, 152, false},
      {" = 300 mm", 30, 152, false},
      {" = 300 mm", 30, 156, false},
      {"Achsabstände:", 20, 176, true},
      {" = 200 mm", 30, 180, false},
      {" = 200 mm", 30, 184, false},
      {"Randabstände:", 20, 188, true},
      {"ohne Randeinfluss", 25, 192, false},
      {"Bauteildicke:", 20, 196, true},
      // 140 + 4 * 15 = 200
      {" = 240 mm", 30, 200, false},
      // Base-material column from zeile 48.
      {"Beton:", 20, 56, true},
      {"gerissener Beton (Zugzone)", 25, 60, false},
      {"Festigkeitsklasse: C20/25", 25, 64, false},
      {"Bewehrung:", 20, 68, true},
      {"Dübelbiegung:", 20, 80, true},
      {"ohne Dübelbiegung", 25, 84, false},
      {"Montagebedingungen:", 20, 88, true},
      {"Bohrverfahren: siehe Hinweise Seite 4", 25, 92, false},  // the closing page
      // Loads column at x 130; zeile grows by 1 before the shear and the moment headings.
      {"Statische / quasi-statische", 130, 56, true},
      {"Einwirkungen", 130, 60, true},
      {"Normalkraft:", 130, 64, true},
      {"N", 135, 68, false},
      {"Querkraft:", 130, 73, true},  // 49 + 4 * 6
      {"V", 135, 77, false},
      {"V", 135, 81, false},
      {"Momente:", 130, 86, true},  // 50 + 4 * 9
      {"M", 135, 98, false},
      {"Exzentrischer Lastangriff", 130, 106, true},
      {"e ", 135, 114, false},
      // After the sketch.
      {"Bemessung nach EN 1992-4", 20, 238, false},
      {"Bolzenanker OV GALTER plus A4 M12 hef 70", 20, 234, true},
      {"Die Verankerung ist nachgewiesen.", 20, 248, true},
  };
  for (const Row& r : rows) {
    const auto t = at(p, r.text, r.x, r.y);
    ASSERT_TRUE(t) << r.text << " at " << r.x << ", " << r.y;
    EXPECT_EQ(t->bold, r.bold) << r.text;
  }
  // The values continue the runs of their rows.
  struct Value {
    const char* text;
    double y;
  } values[] = {{" = 40 kN", 68}, {" = 20 kN", 77}, {" = 0.00 kN", 81}, {" = 0.00 kNm", 98}, {" = 0.0 mm", 114}};
  for (const Value& v : values) EXPECT_TRUE(inRun(p, v.text, 135, v.y)) << v.text;
  // Continued pieces: the subscript of N is lowered by 1 mm and starts after the letter.
  const auto z = findText(p, "z,Ed");
  ASSERT_TRUE(z);
  EXPECT_EQ(z->y, 69);
  EXPECT_GT(z->x, 135);
  // The rule from Tab2 to Tab19 under the approval line.
  bool rule = false;
  for (const LineOp& l : opsOf<LineOp>(p)) rule = rule || (l.x1 == 20 && l.y1 == 243 && l.x2 == 190 && l.y2 == 243);
  EXPECT_TRUE(rule);
}

TEST_F(InputPage, PlateEdgeAndGroupVariants) {
  {
    S->dbdub[S->dub_pic].plattenform = 1068;  // no plate: the spacings follow at once
    const Page p = page(1);
    EXPECT_TRUE(at(p, "ohne Ankerplatte", 25, 152));
    EXPECT_FALSE(has(p, " = 300 mm"));
    EXPECT_TRUE(at(p, "Achsabstände:", 20, 156));
  }
  {
    S->dbdub[S->dub_pic].plattenform = 1168;  // round: one diameter row
    const Page p = page(1);
    EXPECT_TRUE(at(p, "d", 25, 152));
    EXPECT_TRUE(at(p, "l", 25, 156));
    EXPECT_FALSE(at(p, "y", 25, 156));
  }
  {
    S->dbdub[S->dub_pic].plattenform = 0;
    S->Gruppe = 1;  // a single anchor: no spacing heading
    S->RandTyp = 1;
    S->RandLinks = true;
    S->cx1 = 150;
    const Page p = page(1);
    EXPECT_FALSE(has(p, "Achsabstände:"));
    EXPECT_TRUE(at(p, "Randabstände:", 20, 176));
    EXPECT_TRUE(at(p, "c", 25, 180));
    EXPECT_TRUE(at(p, " = 150 mm", 30, 180));
    EXPECT_FALSE(has(p, "ohne Randeinfluss"));
  }
}

TEST_F(InputPage, SeismicKindIsCrackedAndItsSecondHeadingRegular) {
  S->Gerissen = false;
  S->userCatC = 2;
  S->bohrer = 1;
  S->var_TensionLoads[5] = true;
  const Page p = page(5);
  EXPECT_TRUE(at(p, "gerissener Beton (Zugzone)", 25, 60));
  const auto second = at(p, "Leistungskategorie C2", 130, 60);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->bold);
  EXPECT_TRUE(at(p, "Seismische Einwirkungen", 130, 56)->bold);
  EXPECT_TRUE(has(p, "z,Ed,eq"));
  EXPECT_TRUE(has(p, "Diamantbohren"));
  // The displacement rows of performance category C2 follow the mounting rows.
  EXPECT_TRUE(has(p, "Maximale Verschiebung (DLS):"));
  EXPECT_TRUE(has(p, "N,req(DLS)"));
}

TEST_F(InputPage, StaticPartOfFatigueShowsRangesAndTheGoverningCombination) {
  S->Fsdmin[1] = 2;
  S->Fsdmax[1] = 5;
  for (int i = 2; i <= 6; ++i) S->Fsdmin[i] = S->Fsdmax[i] = i == 2 ? 20 : 0;
  S->var_Fd[2][1] = 3.5;
  // Size slot 6 has no governing case of the fatigue search: its loads stay, no range error.
  const Page p = page(2);
  EXPECT_TRUE(inRun(p, " = +2.0 / +5.0 kN", 135, 68));
  EXPECT_TRUE(inRun(p, " = 20.0 kN", 135, 77));
  EXPECT_TRUE(at(p, "(3.50 kN)*", 180, 68));
  EXPECT_TRUE(at(p, "*(maßgebende Kombination)", 130, 103));  // 51 + 4 * 13
  EXPECT_FALSE(has(p, "Exzentrischer Lastangriff"));
  // A slot the search keeps: its governing case becomes the loads of kind 2.
  S->massg_LF[2] = 5;
  S->Nsd_LF[5] = 7;
  page(2, 2);
  EXPECT_EQ(S->var_Fd[2][1], 7);
}

TEST_F(InputPage, MasonryColumnEndsAfterTheInstallationRows) {
  S->selUntergrund = 1;
  S->selMauerwerk = 1;
  S->dbBrick[1].recLang = "Mz 12-1,8-2DF";
  S->dbBrick[1].recStrength[0] = 12;
  S->dbBrick[1].recDensity = 1.8;
  const Page p = page(1);
  EXPECT_TRUE(at(p, "Mauerwerk:", 20, 56));
  EXPECT_TRUE(has(p, "Steinfestigkeit  ≥ 12 N/mm²"));
  EXPECT_TRUE(has(p, "Rohdichte  ≥ 1.8 kg/dm³"));
  EXPECT_TRUE(has(p, "ohne Dübelbiegung"));
  EXPECT_FALSE(has(p, "Montagebedingungen:"));
  EXPECT_TRUE(has(p, "Wanddicke"));
}

// An input prints with every decimal it holds, up to four, the row's pattern as the least: the
// number on the page is the number the checks used (a cover of 12.75 is not "12.8", a stress of
// 0.125 not "0.13").
TEST_F(InputPage, InputsPrintWithTheDecimalsTheyHold) {
  // Concrete, static: the geometry, the cover, a stand-off installation and the loads.
  S->varCalcMeth = 0;
  S->but_rueckhaenge = 2;
  S->betondeckung = 12.75;
  S->x = 300.125;
  S->lx1 = 25.61;
  S->lx2 = 14.39;
  S->hBauteil = 240.125;
  S->moertel = 2;
  S->e = 12.125;
  S->t = 10.0625;
  S->AlphaM = 1.125;
  S->var_Fd[1][1] = 12.125;
  S->var_Fd[1][2] = 2.5;
  S->dex = 2.25;
  S->CM_TR029 = true;
  S->var_alphaSus[1] = 0.555;
  const Page concrete = page(1);
  // A fatigue range whose lower end is no zero at the decimals it prints with.
  S->Fsdmin[1] = 0.0004;
  S->Fsdmax[1] = 5;
  const Page fatigue = page(2);
  // Seismic C2 with the user's displacement limit.
  S->userCatC = 2;
  S->var_TensionLoads[5] = true;
  S->redDisplacement = true;
  S->deltaNseis = 1.2345;
  const Page seismic = page(5);
  // Masonry: the design stress and the distance to the head joint.
  S->selUntergrund = 1;
  S->selMauerwerk = 1;
  S->selFugensichtb = 0;
  S->selStoFuvermoer = 1;
  S->cFuge = 12.75;
  S->userAuflast = 0.125;
  const Page masonry = page(1);
  S->userAuflast = 2;
  const Page masonryWhole = page(1);
  struct Row {
    const Page* page;
    const char* text;
  } rows[] = {
      {&concrete, " = 12.75 mm"},                                   // the cover, "0.#"
      {&concrete, " = 300.125 mm"},                                 // the plate's width x
      {&concrete, " = 25.61 mm"},                                   // lx1
      {&concrete, " = 14.39 mm"},                                   // lx2
      {&concrete, " = 240.125 mm"},                                 // the member thickness
      {&concrete, " = 10.0625 mm"},                                 // the plate thickness, "0.##"
      {&concrete, "e = 12.125 mm"},                                 // the stand-off, "0.##"
      {&concrete, " = 1.125"},                                      // alpha_M, "0.00"
      {&concrete, " = 12.125 kN"},                                  // N, "0.##" at 10 and above
      {&concrete, " = 2.50 kN"},                                    // Vx, "0.00#" as the least below 10
      {&concrete, " = 2.25 mm"},                                    // e_x, "0.0"
      {&concrete, " = 0.555"},                                      // alpha_sus, "0.00"
      {&fatigue, " = +0.0004 / +5.0 kN"},                           // N, "+0.0##;-0.0##;0.0"
      {&seismic, " = 1.2345 mm"},                                   // delta_N,req, "0.0##"
      {&masonry, "≥ 12.75 mm"},                                     // c_F,min, "0.#"
      {&masonry, "Bemessungswert der Druckspannung: 0.125 N/mm²"},  // sigma_d, "0.0#"
      {&masonryWhole, "Bemessungswert der Druckspannung: 2.0 N/mm²"},
  };
  for (const Row& r : rows) EXPECT_TRUE(has(*r.page, r.text)) << r.text;
}

TEST_F(InputPage, DesignBasisByMethodAndKind) {
  struct Case {
    int method, Art;
    bool uniform, mehrfachB, tr029, tr055;
    const char* text;
  } cases[] = {
      {0, 1, false, false, false, false, "Bemessung nach EN 1992-4"},
      {0, 1, true, false, false, false, "Bemessung in Anlehnung an EN 1992-4:2018 (gleichmäßige Querlastverteilung)"},
      {0, 1, false, true, false, false, "Bemessung nach EN 1992-4 - Bemessungsverfahren B"},
      {1, 1, false, false, false, false, "Bemessung nach EN 1992-4: 2018 + Fachpublikationen"},
      {2, 5, false, false, false, false, "Bemessung nach EOTA Technical Report TR 045"},
      {2, 1, false, false, true, true, "Bemessung nach EOTA Technical Report TR 029 + TR 055"},
      {2, 1, false, false, false, false, "Bemessungsverfahren A, ETAG 001, Anhang C"},
  };
  for (const Case& c : cases) {
    S->varCalcMeth = c.method;
    S->propQuerlastverteilung = c.uniform;
    S->checkMehrfach = S->CM_B = c.mehrfachB;
    S->CM_TR029 = c.tr029;
    S->CM_TR055 = c.tr055;
    EXPECT_EQ(uDruck_neu::bemessungsgrundlage(c.Art), c.text) << c.method << " " << c.Art;
  }
}

TEST_F(InputPage, VariableDepthNamesTheDepthAndAFailedSizeTheOtherVerdict) {
  S->propVarHef = true;
  S->var_IstDuebelOK[D][0] = false;
  const Page p = page(1);
  EXPECT_TRUE(at(p, "Bolzenanker OV GALTER plus A4 M12 hef 70 hef = 70mm", 20, 234));
  EXPECT_TRUE(at(p, "Die Verankerung kann nicht unter allen eingegebenen Bedingungen nachgewiesen werden.", 20, 248));
}

// The utilisation table under the verdict: header from zeile 249, the static row at 261.
TEST_F(InputPage, UtilisationTableRowsColoursAndClosingLine) {
  const Page p = page(1);
  EXPECT_TRUE(at(p, "Statische / quasi-statische Einwirkungen", 20, 261));
  const auto tension = findText(
      p, uDruck_neu::RoundFormatfloat(std::max(S->var_SchlechtStatusZug[D][1], S->var_StatusNRks[D][1]) * 100, 1));
  ASSERT_TRUE(tension);
  EXPECT_EQ(tension->y, 261);
  EXPECT_EQ(tension->color, uDruck_neu::darkGreen);
  EXPECT_NEAR(tension->x + tension->width / 2, 110, 0.5);  // centred, to whole mm
  const auto mark = findText(p, "OK");
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->color, uDruck_neu::darkGreen);
  // 261 + 4 + 6
  EXPECT_TRUE(at(p, "Die Bemessung ist nur unter Beachtung der Hinweise auf der letzten Seite gültig.", 20, 271));
}

TEST_F(InputPage, UtilisationCellsRoundToThreeDecimalsBeforeTheColour) {
  struct Case {
    double u;
    const char* text;
    uDruck_neu::Rgb colour;
  } cases[] = {{1.0004, "100.0", uDruck_neu::darkGreen}, {1.0006, "100.1", uDruck_neu::red}};
  for (const Case& c : cases) {
    S->var_SchlechtStatusZug[D][1] = c.u;
    S->var_StatusNRks[D][1] = 0;
    const auto t = findText(page(1), c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->y, 261);
    EXPECT_EQ(t->color, c.colour) << c.text;
  }
}

TEST_F(InputPage, FatigueAboveTenfoldZeroTensionAndFailedConditions) {
  S->var_kraftRechnen[3] = true;
  S->status_dyn_stahl[D] = 0.5;
  S->status_dyn_beton[D] = 0.2;  // steel governs
  S->var_StatusNRks[D][3] = 12;
  S->var_StatusVRks[D][3] = 0.3;
  S->var_SchlechtStatusZug[D][1] = S->var_StatusNRks[D][1] = 0;
  S->var_DuebelRechnen[D][1] = true;
  S->var_FehlerListe[1][D] = {"zu nah am Rand"};
  const Page p = page(1);
  const auto big = findText(p, "> 1000");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->color, uDruck_neu::red);
  EXPECT_EQ(big->y, 265);  // the fatigue row follows the static one
  // The static row: no tension, a black dash with footnote 1).
  const auto marker = findText(p, " 1)");
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->y, 261 - 2);  // raised by 2 mm
  EXPECT_TRUE(has(p, "Keine Einwirkung vorhanden."));
  EXPECT_EQ(findText(p, "X")->color, uDruck_neu::red);
  EXPECT_TRUE(has(p, "Die Randbedingungen sind nicht eingehalten!  (siehe Erläuterungen Seite 0)"));
  // Without a design of the size for that kind the dash has no marker.
  S->var_DuebelRechnen[D][1] = false;
  EXPECT_FALSE(findText(page(1), " 1)"));
}

// The wedge anchor as its product data give it, without the partial factor of pry-out: its
// pry-out check is refused (not a number), the steel checks are made.
void withoutPryOutFactor(int i) {
  products::findProcedure(products::procedureNameFor(22000))(i);
  state().gammaMcpq[i] = Fixed4(0.0);
}
// Without the partial factor of the steel under bending: a lever arm cannot be checked (-1).
void withoutBendingFactor(int i) {
  products::findProcedure(products::procedureNameFor(22000))(i);
  state().gammaMsm[i] = Fixed4(0.0);
}

// The pieces of the footnote run under a table whose last row is at y: the run starts 4 mm
// below it (its markers 2 mm higher), the closing line 10 mm below it.
std::vector<std::string> footnotes(const Page& p, double lastRow) {
  std::vector<std::string> out;
  for (const TextOp& t : textsOf(p))
    if (t.y > lastRow && t.y < lastRow + 10) out.push_back(t.text);
  return out;
}
// The raised markers (2 mm above the row) behind the shear and interaction cells of a row.
std::vector<std::string> shearMarkers(const Page& p, double row) {
  std::vector<std::string> out;
  for (const TextOp& t : textsOf(p))
    if (std::abs(t.y - (row - 2)) < 1e-6 && t.x > 133) out.push_back(t.text);
  return out;
}

// A refused pry-out check makes the shear cells of its row refused dashes; their footnote says
// that no proof is possible, not that the bending of a lever arm this design has not was refused.
TEST_F(InputPage, RefusedPryOutIsFootnotedAsNoProofNotAsBending) {
  testHooks().procedures[products::procedureNameFor(22000)] = &withoutPryOutFactor;
  uCalculation::Calculation(1, false);
  ASSERT_TRUE(S->var_DuebelRechnen[D][1]);
  ASSERT_EQ(uErgebnis::outcomeOf(S->var_StatusVRkp[D][1]), uErgebnis::Outcome::Refused);
  ASSERT_EQ(S->var_StatusVRks2[D][1], 0);  // no stand-off: no lever arm
  const Page p = page(1);
  EXPECT_EQ(shearMarkers(p, 261), (std::vector<std::string>{" 1)", " 1)"}));
  for (const TextOp& t : textsOf(p))
    if (t.text == " 1)" || t.text == "-") {
      EXPECT_EQ(t.color, uDruck_neu::red) << t.x;
    }
  EXPECT_EQ(footnotes(p, 261), (std::vector<std::string>{"1) ", "Kein Nachweis möglich."}));
  EXPECT_FALSE(has(p, "Kein Biegenachweis möglich."));
  // The -1 the masonry evaluation writes for a refused check of the units, beside a lever arm
  // that was checked.
  S->var_SchlechtStatusQuer[D][1] = -1;
  S->var_StatusVRks2[D][1] = 0.4;
  const Page masonry = page(1);
  EXPECT_EQ(shearMarkers(masonry, 261), (std::vector<std::string>{" 1)", " 1)"}));
  EXPECT_EQ(footnotes(masonry, 261), (std::vector<std::string>{"1) ", "Kein Nachweis möglich."}));
}

// The lever arm of a stand-off installation that cannot be checked keeps the bending footnote;
// beside it a refused pry-out of another row gets a footnote of its own.
TEST_F(InputPage, RefusedLeverArmKeepsTheBendingFootnoteAndAnotherRefusalItsOwn) {
  testHooks().procedures[products::procedureNameFor(22000)] = &withoutBendingFactor;
  S->moertel = 2;
  S->e = S->e1 = 20;
  uCalculation::Calculation(1, false);
  ASSERT_TRUE(S->var_DuebelRechnen[D][1]);
  ASSERT_TRUE(S->var_Abstandsmontage[D][1]);
  ASSERT_LT(S->var_StatusVRks2[D][1], 0);
  {
    const Page p = page(1);
    EXPECT_EQ(shearMarkers(p, 261), (std::vector<std::string>{" 1)", " 1)"}));
    EXPECT_EQ(footnotes(p, 261), (std::vector<std::string>{"1) ", "Kein Biegenachweis möglich."}));
    EXPECT_FALSE(has(p, "Kein Nachweis möglich."));
  }
  // A second row (fire, R 60) whose pry-out is refused and whose lever arm is not.
  S->fws = 2;
  S->fws_text = "R 60";
  S->var_kraftRechnen[8] = S->var_DuebelRechnen[D][8] = true;
  S->var_StatusVRks2[D][8] = 0.2;
  S->var_SchlechtStatusQuerStahl[D][8] = 0.2;
  S->var_SchlechtStatusQuer[D][8] = std::numeric_limits<double>::quiet_NaN();
  S->var_SchlechtStatusZug[D][8] = 0.3;
  const Page p = page(1);
  // The static row keeps its marker 1), the fire row (at 265) takes 4), and the run gives each
  // its footnote.
  EXPECT_EQ(shearMarkers(p, 261), (std::vector<std::string>{" 1)", " 1)"}));
  EXPECT_EQ(shearMarkers(p, 265), (std::vector<std::string>{" 4)", " 4)"}));
  EXPECT_EQ(footnotes(p, 265),
            (std::vector<std::string>{"1) ", "Kein Biegenachweis möglich.", "   ", "4) ", "Kein Nachweis möglich."}));
}

}  // namespace
}  // namespace qev::test

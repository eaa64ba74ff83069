// The shear page: its place in the report, titles, the shear-force table with its columns by
// group, the seismic displacement cells, the continuation page, and the steel block.
#include <cmath>
#include <functional>

#include "report/Primitives.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "report/ShearPage.h"

namespace qev::test {
namespace {

using uDruck_neu::Page;
using uDruck_neu::TextOp;

std::optional<TextOp> at(const Page& p, const std::string& text, double x, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6) return t;
  return std::nullopt;
}
bool has(const Page& p, const std::string& text) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text) return true;
  return false;
}
bool sameText(const Page& a, const Page& b) {
  const auto ta = textsOf(a), tb = textsOf(b);
  if (ta.size() != tb.size()) return false;
  for (size_t i = 0; i < ta.size(); ++i)
    if (ta[i].text != tb[i].text || ta[i].x != tb[i].x || ta[i].y != tb[i].y) return false;
  return true;
}

class ShearPage : public ReportTest {
 protected:
  Page page(int Art, int DNr = D) { return pages(uDruck_neu::druckQuerzug, Art, DNr)[0]; }
  std::vector<Page> pages(void (*print)(int, int), int Art, int DNr = D) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    print(DNr, Art);
    uDruck_neu::help_preview = nullptr;
    return c.pages();
  }
  // The steel block alone from y 100; returns the y below it.
  int steel(Page& out, int Art = 1) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int y = uDruck_neu::druckStahlversagenQuerzug(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return y;
  }
};

TEST_F(ShearPage, FollowsTheTensionPageWhenTheSizeTakesShear) {
  std::vector<Page> all = uDruck_neu::renderReport(D);
  ASSERT_EQ(all.size(), 4u);  // input, tension, shear, closing page
  EXPECT_TRUE(has(all[2], "Erforderliche Nachweise bei Querbeanspruchung"));
  // Written twice in one run: the same pages.
  const std::vector<Page> again = uDruck_neu::renderReport(D);
  ASSERT_EQ(again.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(sameText(all[i], again[i])) << i;
  struct Case {
    const char* what;
    std::function<void()> set;
  } without[] = {
      {"short printout", [this] { S->druckLang = false; }},
      {"no shear", [this] { S->var_Vhsd[D][1] = 0; }},
      {"multiple use", [this] { S->checkMehrfach = true; }},
  };
  for (const Case& c : without) {
    const DesignState saved = *S;
    c.set();
    all = uDruck_neu::renderReport(D);
    for (const Page& p : all) EXPECT_FALSE(has(p, "Erforderliche Nachweise bei Querbeanspruchung")) << c.what;
    *S = saved;
  }
}

TEST_F(ShearPage, SlotZeroPrintsNothingAndResetsTheDeferral) {
  S->flagSeite2 = 1;
  S->flag1 = S->flag5 = true;
  const std::vector<Page> p = pages(uDruck_neu::druckQuerzug, 1, 0);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(p[0].ops.empty());
  EXPECT_EQ(S->flagSeite2, 0);
  EXPECT_FALSE(S->flag1 || S->flag5);
  S->flag5 = true;
  const std::vector<Page> q = pages(uDruck_neu::druckQuerzug2, 1, 0);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_TRUE(q[0].ops.empty());
  EXPECT_TRUE(S->flag5);  // the continuation page only reads the flags
}

TEST_F(ShearPage, StaticGroupOfFourPrintsTitlesAndTheShearForces) {
  const std::vector<Page> both = pages(uDruck_neu::druckQuerzug, 1);
  ASSERT_EQ(both.size(), 2u);  // one sheet, ended
  const Page& p = both[0];
  const ReportPage& s = S->druckSeite;
  EXPECT_TRUE(at(p, "Bolzenanker OV GALTER plus A4 M12 hef 70", 20, 47)->bold);
  EXPECT_TRUE(at(p, "Erforderliche Nachweise bei Querbeanspruchung", 20, 59)->bold);
  // The table from Y = 63: rows V, V_x, V_y at 75, 79, 83.
  EXPECT_TRUE(at(p, "Dübelschnittkräfte", 20, 67)->bold);
  EXPECT_TRUE(at(p, "Dübel", 20, 71)->bold);
  for (int y : {75, 79, 83}) {
    EXPECT_TRUE(at(p, "V", 20, y)) << y;
    EXPECT_TRUE(at(p, "[kN]", 30, y)) << y;
  }
  EXPECT_TRUE(has(p, "Ed"));
  EXPECT_TRUE(has(p, "x,Ed"));
  EXPECT_TRUE(has(p, "y,Ed"));
  // V_x,Ed = 20 kN at the centre of four equal anchors, no torsion: 20 / 4 = 5.00 kN each,
  // all in x, none in y.
  const int columns[] = {s.Tab5, s.Tab7, s.Tab9, s.Tab11};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(at(p, " " + IntToStr(i), columns[i - 1], 71)) << i;
    EXPECT_TRUE(at(p, "5.00", columns[i - 1], 75)) << i;
    EXPECT_TRUE(at(p, "5.00", columns[i - 1], 79)) << i;
    EXPECT_TRUE(at(p, "0.00", columns[i - 1], 83)) << i;
  }
  EXPECT_FALSE(has(p, " 5"));
  // The first block 24 mm below the table's start.
  EXPECT_TRUE(at(p, "Nachweis Stahlversagen ohne Hebelarm", 20, 87 + 4));
}

TEST_F(ShearPage, ColumnsByGroup) {
  struct Case {
    int Gruppe, columns;
  } cases[] = {{1, 1}, {2, 2}, {20, 2}, {3, 3}, {30, 3}, {4, 4}, {6, 6}, {60, 6}};
  for (const Case& c : cases) {
    S->Gruppe = c.Gruppe;
    const Page p = page(1);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(has(p, " " + IntToStr(i)), i <= c.columns) << c.Gruppe << " " << i;
  }
}

TEST_F(ShearPage, TitlesAndSubscriptsOfTheKinds) {
  S->varCalcMeth = 2;
  S->userCatC = 1;
  Page p = page(5);
  EXPECT_TRUE(has(p, "Erforderliche Nachweise bei Querbeanspruchung unter seismischer Beanspruchung (C1)"));
  EXPECT_TRUE(has(p, "x,Sd,seis"));
  EXPECT_TRUE(at(p, "[kN]", 35, 79));
  EXPECT_FALSE(has(p, "Verschiebung unter Querbeanspruchung"));
  S->varCalcMeth = 0;
  S->fws_text = "R90";
  p = page(9);
  EXPECT_TRUE(has(p, "Erforderliche Nachweise bei Querbeanspruchung unter Brandbeanspruchung R90"));
  EXPECT_TRUE(has(p, "y,Ed,fi"));
  p = page(4);
  EXPECT_TRUE(has(p, "x,Ed,(A2/A3)"));
}

TEST_F(ShearPage, SeismicC2DisplacementCells) {
  S->userCatC = 2;
  S->delVseis[D] = 1.6;
  S->deltaVseis = 1.2;
  struct Case {
    bool factor, reduced;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    S->CM_TR029 = c.factor;
    S->faktorDelVseis[D] = c.factor ? 1.25 : 0;
    S->redDisplacement = c.reduced;
    const Page p = page(5);
    // Table from 63, + 24 = 87, heading at 87 + 4, cells at 95, values at 99.
    EXPECT_TRUE(at(p, "Verschiebung unter Querbeanspruchung", 20, 91)->bold);
    EXPECT_TRUE(at(p, c.reduced ? "1.2 mm" : "1.6 mm", 20, 99));
    EXPECT_EQ(static_cast<bool>(at(p, "1.25", 45, 99)), c.factor);
    EXPECT_TRUE(at(p, "1.6 mm", c.factor ? 70 : 45, 99));
    EXPECT_TRUE(at(p, "Nachweis Stahlversagen ohne Hebelarm", 20, 103 + 4));
  }
}

TEST_F(ShearPage, ContinuationPageTitleByMethod) {
  std::vector<Page> p = pages(uDruck_neu::druckQuerzug2, 1);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(at(p[0], "Bolzenanker OV GALTER plus A4 M12 hef 70", 20, 47));
  EXPECT_TRUE(at(p[0], "Kombinierte Zug - und Querlasten", 20, 59)->bold);
  EXPECT_FALSE(has(p[0], "Dübelschnittkräfte"));
  S->varCalcMeth = 2;
  p = pages(uDruck_neu::druckQuerzug2, 1);
  EXPECT_TRUE(at(p[0], "Erforderliche Nachweise bei Querbeanspruchung (Fortsetzung)", 20, 59)->bold);
  EXPECT_TRUE(at(p[0], "Dübelschnittkräfte", 20, 67));
  EXPECT_TRUE(has(p[0], "x,Sd"));
}

TEST_F(ShearPage, SteelBlockPrintsTheStoredValues) {
  Page p;
  const int below = steel(p);
  const double vrks = S->var_VRks[D][1], g = S->var_gammaMsq[D][1];
  ASSERT_GT(vrks, 0);
  // Hand: 5.00 kN on the most loaded anchor; V_Rk,s = 30 kN, γ_Ms = 1.25: 30 / 1.25 = 24.00 kN,
  // 5 / 24 = 20.8 %.
  EXPECT_TRUE(at(p, "24.00", 110, 115));
  EXPECT_TRUE(at(p, "20.8%", 160, 115));
  EXPECT_NEAR(S->var_VRds[D][1], vrks / g, 1e-9);
  EXPECT_NEAR(S->var_StatusVRks[D][1], 5.0 / (vrks / g), 1e-9);
  EXPECT_TRUE(at(p, "Nachweis Stahlversagen ohne Hebelarm", 20, 104)->bold);
  EXPECT_TRUE(at(p, "Auslastung:", 160, 110));
  const auto u = at(p, uDruck_neu::RoundFormatfloat(S->var_StatusVRks[D][1] * 100, 1) + "%", 160, 115);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->color, uDruck_neu::darkGreen);
  // The number line on the grid 45, 60, 70, 85, 90, 100, 110.
  EXPECT_TRUE(at(p, "5.00", 45, 115));
  EXPECT_TRUE(at(p, "≤", 60, 115));
  EXPECT_TRUE(at(p, uDruck_neu::RoundFormatfloat(vrks, 2), 70, 115));
  EXPECT_TRUE(at(p, "/", 85, 115));
  EXPECT_TRUE(at(p, uDruck_neu::RoundFormatfloat(g, 2), 90, 115));
  EXPECT_TRUE(at(p, "=", 100, 115));
  EXPECT_TRUE(at(p, uDruck_neu::RoundFormatfloat(S->var_VRds[D][1], 2), 110, 115));
  EXPECT_EQ(opsOf<uDruck_neu::LineOp>(p).size(), 4u);  // the frame
  // Newer code, no bar: V°_Rk,s at 20, k7 at 40; four anchors loaded, so k7 as stored.
  EXPECT_TRUE(at(p, uDruck_neu::RoundFormatfloat(S->var_V0Rks[D][1], 1) + " kN", 20, 124));
  EXPECT_TRUE(at(p, uDruck_neu::RoundFormatfloat(S->k7[D], 1), 40, 124));
  EXPECT_FALSE(has(p, ",h"));
  EXPECT_EQ(below, 128);
}

TEST_F(ShearPage, SteelColourAndSignAtTheirBoundaries) {
  struct Case {
    double status, vh, vrd;
    uDruck_neu::Rgb colour;
    const char* sign;
  } cases[] = {
      {1.0004, 10.004, 10.0, uDruck_neu::darkGreen, "≤"},  // 1.000 and 10.00 ≤ 10.00
      {1.0006, 10.006, 10.0, uDruck_neu::red, ">"},        // 1.001 and 10.01 > 10.00
  };
  for (const Case& c : cases) {
    S->var_StatusVRks[D][1] = c.status;
    S->var_Vhsd[D][1] = c.vh;
    S->var_VRds[D][1] = c.vrd;
    Page p;
    steel(p);
    const auto u = findText(p, "%");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->color, c.colour) << c.status;
    EXPECT_TRUE(at(p, c.sign, 60, 115)) << c.status;
  }
}

TEST_F(ShearPage, SteelParameterCells) {
  Page p;
  // Stand-off: ",h" on both resistances and α_h after k7; one loaded anchor prints k7 = 1.0.
  S->alphaH[D][1] = 0.85;
  S->k7[D] = 0.8;
  for (int i = 2; i <= 4; ++i) S->var_DuebelQ_res[D][1][i] = 0;
  steel(p);
  EXPECT_TRUE(has(p, ",h"));
  EXPECT_TRUE(at(p, "1.0", 40, 124));
  EXPECT_TRUE(at(p, "0.85", 60, 124));
  // A reinforcing bar: k6 at 20, A_s, f_uk, f_yk at 30, 50, 70, then k7 at 90.
  S->alphaH[D][1] = 1;
  S->rebar = true;
  S->k6[D] = 0.6;
  S->FlaecheAs[D] = 84.3;
  S->ftk[D] = 550;
  S->fyk[D] = 500;
  steel(p);
  EXPECT_FALSE(has(p, ",h"));
  EXPECT_TRUE(at(p, "0.6", 20, 124));
  EXPECT_TRUE(at(p, "84.3 mm", 30, 124));
  EXPECT_TRUE(at(p, "550 N/mm", 50, 124));
  EXPECT_TRUE(at(p, "500 N/mm", 70, 124));
  EXPECT_TRUE(at(p, "1.0", 90, 124));
  // The older guideline: static without a bar has no parameter line (24 mm); with a bar the
  // material cells at 20, 40, 60.
  S->varCalcMeth = 2;
  EXPECT_EQ(steel(p), 128);
  EXPECT_TRUE(at(p, "84.3 mm", 20, 124));
  EXPECT_TRUE(at(p, "500 N/mm", 60, 124));
  S->rebar = false;
  EXPECT_EQ(steel(p), 124);
  for (const TextOp& t : textsOf(p)) EXPECT_LT(t.y, 124) << t.text;
  // Seismic, older guideline: V°_Rk,s,seis, α_gap, α_seis, and with C2 the displacement ratio.
  S->V0RksSeis[D] = 12.34;
  S->alphaGapV = 0.5;
  S->alSeisVs[D] = 0.68;
  S->userCatC = 2;
  S->redFactDelVseis[D][5] = 0.75;
  EXPECT_EQ(steel(p, 5), 128);
  EXPECT_TRUE(at(p, "12.3 kN", 20, 124));
  EXPECT_TRUE(at(p, "0.5", 40, 124));
  EXPECT_TRUE(at(p, "0.68", 60, 124));
  EXPECT_TRUE(at(p, "0.75", 80, 124));
  EXPECT_TRUE(has(p, "V,seis(DLS)"));
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

class PryoutBlock : public ReportTest {
 protected:
  // The block alone from y 100; returns the y below it.
  int print(Page& out, int Art = 1) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int y = uDruck_neu::druckPryout(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return y;
  }
};

TEST_F(PryoutBlock, FollowsTheSteelBlockWithTheStoredValues) {
  const Page page = uDruck_neu::renderReport(D)[2];
  // Steel from 87, 28 mm high: pry-out from 115.
  EXPECT_TRUE(at(page, "Nachweis Betonausbruch auf der lastabgewandten Seite", 20, 119)->bold);
  const double vrk = S->var_VRkcp[D][1], g = S->var_gammaMcpq[D][1];
  ASSERT_GT(vrk, 0);
  EXPECT_TRUE(at(page, uDruck_neu::RoundFormatfloat(S->var_VmSd[D][1], 2), 45, 130));
  EXPECT_TRUE(at(page, uDruck_neu::RoundFormatfloat(vrk, 2), 70, 130));
  EXPECT_TRUE(at(page, uDruck_neu::RoundFormatfloat(g, 2), 90, 130));
  EXPECT_TRUE(at(page, uDruck_neu::RoundFormatfloat(vrk / g, 2), 110, 130));
  EXPECT_TRUE(at(page, uDruck_neu::RoundFormatfloat(S->var_StatusVRkp[D][1] * 100, 1) + "%", 160, 130));
  EXPECT_FALSE(S->var_verbund[D][1]);  // a mechanical anchor: the cone variant
  // Hand: the group takes V_Ed = 20.00 kN; V_Rk,cp = k8 · N_Rk,c = 2.4 · 76.87 = 184.5 kN,
  // / 1.5 = 123.00 kN; 20 / 123 = 16.3 %.
  EXPECT_TRUE(at(page, "20.00", 45, 130));
  EXPECT_TRUE(at(page, "184.50", 70, 130));
  EXPECT_TRUE(at(page, "123.00", 110, 130));
  EXPECT_TRUE(at(page, "16.3%", 160, 130));
  EXPECT_TRUE(at(page, "2.40", 110, 139));  // k8, the last cell of line 1
  // Ψ_C = 0: k1 at 20, the areas (in cm², A_c,N = 1681 cm² > 99999 mm²), h_ef, f_ck, c_cr,N.
  EXPECT_TRUE(at(page, "1681 cm", 35, 147));
  EXPECT_TRUE(at(page, "20 N/mm", 80, 147));
  EXPECT_TRUE(at(page, uDruck_neu::RoundFormatfloat(S->var_VccrN[D][1], 1) + " mm", 95, 147));
}

TEST_F(PryoutBlock, HeadNumbersAndTheKindOfAction4) {
  S->var_VmSd[D][1] = S->var_VmSd[D][4] = 12.5;
  S->var_VRkcp[D][1] = S->var_VRkcp[D][4] = 30;
  S->var_gammaMcpq[D][1] = S->var_gammaMcpq[D][4] = 1.5;
  S->var_VDubGruppe[D][1] = false;
  S->var_VhDuebNr[D][1] = 3;
  S->var_VDubGruppe[D][4] = true;
  Page p;
  // 30 / 1.5 = 20.00; 12.50 ≤ 20.00.
  EXPECT_EQ(print(p), 136);
  EXPECT_TRUE(has(p, "3"));  // the governing anchor as the superscript of V
  EXPECT_TRUE(at(p, "12.50", 45, 115));
  EXPECT_TRUE(at(p, "≤", 60, 115));
  EXPECT_TRUE(at(p, "30.00", 70, 115));
  EXPECT_TRUE(at(p, "20.00", 110, 115));
  // Kind 4: 0.75 · (30 / 0.75 = 40.00), the group as "g", the suffix ",(A2/A3)".
  print(p, 4);
  EXPECT_TRUE(at(p, "0.75·", 70, 115));
  EXPECT_TRUE(has(p, "40.00"));
  EXPECT_TRUE(has(p, "g"));
  EXPECT_TRUE(has(p, ",(A2/A3)"));
}

TEST_F(PryoutBlock, ConeRowsByPsiCAndTheAreaUnit) {
  S->var_VN0Rkc[D][1] = 24;
  S->var_VAcN[D][1] = 99999;
  S->var_VA0cN[D][1] = 44100;
  S->var_VccrN[D][1] = 105;
  S->var_k1cp[D][1] = 2;
  struct Case {
    double psiC;
    std::string text;
    int area;        // x of A_c,N on line 2
    const char* n0;  // N°_Rk,c on line 1
  } cases[] = {
      {0, "", 35, "24.00 kN"},     // k1 at 20, h_ef and f_ck after the areas
      {1.2, "'", 50, "20.00 kN"},  // 24 / 1.2 = 20.00; N°·h_ef/h'_ef at 20, the ratio at 35
      {1.2, "", 35, "20.00 kN"},   // column 20 left empty
  };
  for (const Case& c : cases) {
    S->var_PsiCcq[D][1] = c.psiC;
    S->var_Vtext_hef[D][1] = c.text;
    Page p;
    EXPECT_EQ(print(p), 136);
    EXPECT_TRUE(at(p, c.n0, 20, 124)) << c.psiC;
    EXPECT_EQ(static_cast<bool>(at(p, "1.20", 35, 124)), c.psiC > 0) << c.psiC;
    EXPECT_TRUE(at(p, "99999 mm", c.area, 132)) << c.psiC << c.text;
    EXPECT_TRUE(at(p, "44100 mm", c.area + 15, 132)) << c.psiC << c.text;
    EXPECT_EQ(static_cast<bool>(at(p, "2.0", 20, 132)), c.psiC == 0);
    EXPECT_EQ(has(p, "ck"), c.psiC == 0);
  }
  S->var_VAcN[D][1] = 123456;  // 1234.56 cm² prints 1235, and the other area in cm² too: 441
  Page p;
  print(p);
  EXPECT_TRUE(has(p, "1235 cm"));
  EXPECT_TRUE(has(p, "441 cm"));
}

TEST_F(PryoutBlock, BondVariantLinesByMethod) {
  S->var_verbund[D][1] = true;
  S->var_VApN[D][1] = 40000;
  S->var_VA0pN[D][1] = 44100;
  S->dA[D] = 12;
  S->var_k3[D][1] = 7.7;
  S->psi_sus0[D] = 0.6;
  S->Gerissen = false;
  Page p;
  EXPECT_EQ(print(p), 144);
  // Line 2 at 128: A_p,N 20, A°_p,N 36, then ψ°_sus from 52; line 3 at 136: d, h_ef, k3.
  EXPECT_TRUE(at(p, "40000 mm", 20, 132));
  EXPECT_TRUE(at(p, "44100 mm", 36, 132));
  EXPECT_TRUE(at(p, "0.60", 52, 132));
  EXPECT_TRUE(at(p, "12 mm", 20, 140));
  EXPECT_TRUE(at(p, "7.7", 52, 140));
  EXPECT_TRUE(at(p, "-", 116, 132));  // uncracked: no τ_Rk,cr
  // The older guideline: one line 2, d at 52, no ψ°_sus; 36 mm high.
  S->varCalcMeth = 2;
  EXPECT_EQ(print(p), 136);
  EXPECT_TRUE(at(p, "12 mm", 52, 132));
  EXPECT_FALSE(has(p, "0.60"));
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

using Interaction = ShearPage;

TEST_F(Interaction, FollowsThePryoutBlockWithItsAnchorRowsAndTheConcrete) {
  const Page p = page(1);
  // Pry-out from 115, 36 mm, then the edge note (no edge) 33 mm: the heading at 184 + 4,
  // the block from 192.
  EXPECT_TRUE(at(p, "Nachweis Betonkantenbruch (ungünstigster Rand)", 20, 155)->bold);
  EXPECT_TRUE(at(p, "Kombinierte Zug - und Querlasten", 20, 188)->bold);
  EXPECT_TRUE(at(p, "Stahlversagen", 20, 196)->bold);
  for (int i = 1; i <= 4; ++i) {
    const double st = S->var_StatusInteraktionStahli[D][1][i];
    EXPECT_TRUE(at(p, IntToStr(i), 35, 192 + 5 * (i + 2))) << i;
    EXPECT_TRUE(at(p, uDruck_neu::RoundFormatfloat(st, 2), 100, 192 + 5 * (i + 2))) << i;
  }
  // Four rows: the concrete from 192 + 5 · 4 + 15 = 227.
  EXPECT_TRUE(at(p, "Betonversagen", 20, 231)->bold);
  const double lin = S->var_StatusInteraktion[D][1];
  const double bN = S->var_SchlechtStatusZug[D][1], bV = S->var_SchlechtStatusQuer[D][1];
  // Hand: the governing concrete modes: β_N = 10 / 10.67 = 0.9375 (pull-out, 93.8 %), β_V =
  // 20 / 123 = 0.1626 (pry-out, 16.3 %); the sum 1.10 over the limit 1.2 is 91.7 %, the value
  // of the summary table.
  EXPECT_NEAR(bN, 10.0 / (16.0 / 1.5), 1e-3);
  EXPECT_NEAR(bV, 20.0 / 123.0, 1e-3);
  EXPECT_NEAR(lin, bN + bV, 1e-9);
  ASSERT_FALSE(lin / 1.2 > S->var_StatusInteraktion2[D][1]);  // the linear form is shown
  EXPECT_TRUE(at(p, "0.94", 45, 242));
  EXPECT_TRUE(at(p, "0.16", 75, 242));
  EXPECT_TRUE(at(p, "1.10", 100, 242));
  EXPECT_TRUE(at(p, "1.2", 125, 242));
  EXPECT_TRUE(at(p, "91.7%", 160, 242));
  EXPECT_FALSE(S->flag5);
  EXPECT_EQ(S->flagSeite2, 0);
}

TEST_F(Interaction, DeferralOnBothSidesOfTheBoundary) {
  // The rule itself: 280 stays on the page, 281 goes, and after one deferral every later
  // block goes too.
  bool f1 = false, f2 = false;
  S->flagSeite2 = 0;
  EXPECT_TRUE(uDruck_neu::aufDieserSeite(280, f1));
  EXPECT_FALSE(f1);
  EXPECT_FALSE(uDruck_neu::aufDieserSeite(281, f1));
  EXPECT_TRUE(f1);
  EXPECT_FALSE(uDruck_neu::aufDieserSeite(100, f2));
  EXPECT_TRUE(f2);
  EXPECT_EQ(S->flagSeite2, 1);
  // On the page: with a stand-off the interaction is predicted 2 · (44 + 5 · (k − 1)) high
  // from 184 (pry-out to 151, the edge note 33 mm): one anchor 272 (stays), two anchors 282
  // (goes).
  S->var_Abstandsmontage[D][1] = true;
  S->var_MRks[D][1] = 1;
  for (int k : {1, 2}) {
    S->dbdub[S->dub_pic].recduebanz = k;
    const std::vector<Page> shear = pages(uDruck_neu::druckQuerzug, 1);
    EXPECT_EQ(has(shear[0], "Kombinierte Zug - und Querlasten"), k == 1) << k;
    EXPECT_EQ(S->flag5, k == 2);
    EXPECT_EQ(S->flagSeite2, k == 2 ? 1 : 0);
  }
  // The continuation page then shows the head, the product lines, the title and the block.
  const std::vector<Page> next = pages(uDruck_neu::druckQuerzug2, 1);
  EXPECT_TRUE(at(next[0], "Kombinierte Zug - und Querlasten", 20, 59));
  EXPECT_TRUE(at(next[0], "Stahlversagen", 20, 63 + 4));
  EXPECT_TRUE(has(next[0], "Stahlversagen mit Hebelarm"));
  EXPECT_FALSE(has(next[0], "Dübelschnittkräfte"));
  // The whole report carries the continuation page right after the shear page.
  const std::vector<Page> all = uDruck_neu::renderReport(D);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_TRUE(has(all[2], "Erforderliche Nachweise bei Querbeanspruchung"));
  EXPECT_TRUE(at(all[3], "Kombinierte Zug - und Querlasten", 20, 59));
}

TEST_F(Interaction, GuardAndHeights) {
  Page p;
  auto block = [&](int Art = 1) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int y = uDruck_neu::druckInteraktion(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    p = c.pages()[0];
    return y;
  };
  const int m = S->dbdub[S->dub_pic].recduebanz;
  ASSERT_EQ(m, 4);
  EXPECT_EQ(block(), 100 + 5 * m + 31);
  S->var_Abstandsmontage[D][1] = true;
  S->var_MRks[D][1] = 1;
  EXPECT_EQ(block(), 100 + 10 * m + 46);
  S->var_MRks[D][1] = 0;
  S->var_StatusNRks[D][1] = 0.375;
  EXPECT_EQ(block(), 100 + 5 * m + 50);
  EXPECT_TRUE(has(p, "38% Auslastung durch Zuglast. Kein Biegenachweis möglich."));
  S->varCalcMeth = 2;
  EXPECT_EQ(block(), 116);
  EXPECT_TRUE(has(p, "Zug - Querzug Interaktion für den ungünstigsten Fall"));
  struct Case {
    const char* what;
    std::function<void()> set;
  } off[] = {
      {"status -1", [this] { S->var_StatusInteraktion[D][1] = -1; }},
      {"tension rounds to 0", [this] { S->var_NhSd[D][1] = 0.0004; }},
  };
  for (const Case& c : off) {
    const DesignState saved = *S;
    c.set();
    EXPECT_EQ(block(), 116) << c.what;
    EXPECT_TRUE(textsOf(p).empty()) << c.what;
    *S = saved;
  }
  S->var_StatusInteraktion[D][1] = 0;  // a status of 0 is printed
  block();
  EXPECT_FALSE(textsOf(p).empty());
}

// An anchor whose steel interaction could not be formed (−1) prints its refusal in red and
// never stands beside "≤"; the anchors within their limit keep it.
TEST_F(Interaction, ARefusedAnchorRowIsNotShownWithinItsLimit) {
  ASSERT_EQ(S->dbdub[S->dub_pic].recduebanz, 4);
  for (int i = 1; i <= 4; ++i) S->var_StatusInteraktionStahli[D][1][i] = 0.5;
  S->var_StatusInteraktionStahli[D][1][2] = -1;
  uDruck_neu::ReportCanvas c;
  uDruck_neu::help_preview = &c;
  uDruck_neu::druckInteraktion(D, 1, 100);
  uDruck_neu::help_preview = nullptr;
  const Page p = c.pages()[0];
  // Anchor i on the row 100 + 5 · (i + 2).
  EXPECT_TRUE(at(p, "≤", 115, 115));
  EXPECT_TRUE(at(p, ">", 115, 120));
  EXPECT_FALSE(at(p, "≤", 115, 120));
  EXPECT_TRUE(at(p, "≤", 115, 125));
}

// The limits the layout writes itself are numbers of their lines like the values before
// them: in the exponent form (1.08 / 1.2 = 0.90 > 0.85) "≤ 1.0" with the point, "≤ 1,0" with
// the comma.
TEST_F(Interaction, FixedLimitsTakeTheLocaleSeparator) {
  Page p;
  S->varCalcMeth = 2;
  S->var_Vhsd[D][1] = S->var_NhSd[D][1] = 5;
  S->var_StatusInteraktion[D][1] = 1.08;
  S->var_StatusInteraktion2[D][1] = 0.85;
  for (const char sep : {'.', ','}) {
    SetDecimalSeparator(sep);
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    uDruck_neu::druckInteraktion(D, 1, 100);
    uDruck_neu::help_preview = nullptr;
    p = c.pages()[0];
    const std::string one = sep == '.' ? "1.0" : "1,0";
    EXPECT_TRUE(at(p, one, 125, 110)) << sep;
    EXPECT_TRUE(at(p, one, 125, 115)) << sep;
    EXPECT_TRUE(at(p, sep == '.' ? "85.0%" : "85,0%", 160, 115)) << sep;
  }
}

TEST_F(Interaction, LinearLimitByKindAndUnit) {
  Page p;
  auto block = [&](int Art) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    uDruck_neu::druckInteraktion(D, Art, 100);
    uDruck_neu::help_preview = nullptr;
    p = c.pages()[0];
  };
  S->varCalcMeth = 2;
  for (int Art : {1, 5}) {
    S->var_Vhsd[D][Art] = S->var_NhSd[D][Art] = 5;
    S->var_StatusInteraktion[D][Art] = 1.08;
    S->var_StatusInteraktion2[D][Art] = 1.0;  // 1.08 / 1.2 = 0.9 is not above 1.0: linear
  }
  block(1);
  EXPECT_TRUE(at(p, "1.2", 125, 110));
  EXPECT_TRUE(at(p, "90.0%", 160, 115));  // 108 / 1.2
  EXPECT_TRUE(at(p, "≤", 115, 115));
  block(5);  // seismic: the limit 1.0, 108 % in red
  EXPECT_TRUE(at(p, "1.0", 125, 110));
  const auto u = at(p, "108.0%", 160, 115);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->color, uDruck_neu::red);
  EXPECT_TRUE(at(p, ">", 115, 115));
}

}  // namespace
}  // namespace qev::test

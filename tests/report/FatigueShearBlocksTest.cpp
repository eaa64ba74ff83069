// The fatigue blocks of pry-out and concrete edge failure under cyclic shear, printed from
// results set directly on the design state: their variants, heights against the pages'
// predictions, texts, refused quotients, and one page of them written as a PDF.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <variant>

#include "report/FatigueShearBlocks.h"
#include "report/PageHead.h"
#include "report/PageList.h"
#include "report/PdfStandardFonts.h"
#include "report/Primitives.h"
#include "state/DesignState.h"
#include "state/Numbers.h"
#include "support/QevTest.h"

namespace qev::test {
namespace {

using uDruck_neu::LineOp;
using uDruck_neu::Page;
using uDruck_neu::TextOp;

constexpr int D = 4, A = 3, row0 = 100;
constexpr int rand3 = 3;  // the governing edge cx1

struct Printed {
  Page page;
  int end = 0;
};

std::vector<TextOp> texts(const Page& p) {
  std::vector<TextOp> out;
  for (const auto& op : p.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
  return out;
}
std::optional<TextOp> at(const Page& p, const std::string& text, double x, double y) {
  for (const TextOp& t : texts(p))
    if (t.text == text && std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6) return t;
  return std::nullopt;
}
bool has(const Page& p, const std::string& text) {
  for (const TextOp& t : texts(p))
    if (t.text.find(text) != std::string::npos) return true;
  return false;
}
// The text of a run: the pieces printed one behind the other from (x, y), sub- and
// superscripts included.
std::string run(const Page& p, double x, double y) {
  std::string out;
  double next = -1;
  for (const TextOp& t : texts(p)) {
    const bool starts = std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6;
    const bool follows = next >= 0 && std::abs(t.x - next) < 1e-3 && std::abs(t.y - y) <= 2 + 1e-6;
    if (starts || (follows && !out.empty())) {
      out += t.text;
      next = t.x + t.width;
    } else if (!out.empty()) {
      break;
    }
  }
  return out;
}

class FatigueShearBlocks : public QevTest {
 protected:
  DesignState* S = nullptr;

  void SetUp() override {
    S = &state();
    SetDecimalSeparator('.');
    S->Sprache = 1;
    S->nZyklen = 2;
    S->nfatV[D][2] = 0.76;
    S->hef[D] = 70;
    S->dnom[D] = 12;
    S->wlf[D] = 84;
    S->fckCyl = 25;
    S->fckCube = 30;
    S->gammaMcpq[D] = 1.5;
    S->k_Lastab[D] = 2.0;
    S->var_Schlecht_Rand[D][A] = rand3;
    S->var_pryoutMom[D][A][rand3] = 1;
    S->var_massgRichtg[D][A][rand3] = 1;
    pryout(0, 0, 12.0, 30.0);
    pryout(rand3, 1, 8.0, 20.0);
    S->var_VN0Rkc[D][A] = 20.17;
    S->var_VA0cN[D][A] = 44100;
    S->var_VAcN[D][A] = 168100;
    S->var_VPsi_reN[D][A] = 1;
    S->var_k1cp[D][A] = 7.7;
    S->var_Vhef_strich_c[D][A] = 70;
    S->var_VccrN[D][A] = 105;
    // The edge check: rows 1 and 2 of the plus sense, row 2 governs.
    S->var_maxEbeneRandCplus[D][A][rand3][1] = 2;
    S->var_maxEbeneRandCminus[D][A][rand3][1] = 1;
    S->var_gammaMcq[D][A] = 1.5;
    S->var_Psi_reV[D][A] = 1;
    S->var_k1cV[D][A] = 1.7;
    for (int eb = 1; eb <= 3; ++eb) {
      S->Rand_c1[D][rand3][eb] = 60.0 * eb;
      S->var_V0Rkc[D][A][rand3][eb] = 10.0 * eb;
      S->var_AcV[D][A][rand3][eb] = 32400;
      S->var_A0cV[D][A][rand3][eb] = 32400;
      S->var_Psi_sV[D][A][rand3][eb] = 1;
      S->var_Psi_hV[D][A][rand3][eb] = 1;
      S->var_Psi_AlphaV_dyn[D][A][rand3][eb][1] = 1.25;
      S->var_Psi_ecV_dyn[D][A][rand3][eb][1] = 0.9;
      S->var_alphaV_dyn[D][A][rand3][eb][1] = std::numbers::pi / 6;  // 30°
      S->var_ev_dyn[D][A][rand3][eb][1] = 7.5;
      S->var_beteiligteDuebel[D][A][rand3][eb] = eb == 1 ? "1, 2" : "3, 4";
    }
    edgeRow(true, 1, 3.0, 24.27, 12.2968);
    edgeRow(true, 2, 4.5, 24.27, 12.2968);
    edgeRow(false, 1, 2.0, 30.0, 15.2);
  }
  void TearDown() override { uDruck_neu::help_preview = nullptr; }

  void pryout(int snr, int mom, double vEd, double vRd) {
    S->var_VmSdDyn[D][A][snr][mom] = vEd;
    S->var_VrdcpDyn[D][A][snr][mom] = vRd;
    S->var_StatusVRkcpDyn[D][A][snr][mom] = vEd / vRd;
    S->var_VRkcpDyn[D][A][snr][mom] = 45.6;
    S->var_VAcNDyn[D][A][snr][mom] = 168100;
    S->var_VPsi_sNcDYn[D][A][snr][mom] = 0.85;
    S->var_VPsi_ecNDyn[D][A][snr][mom] = 1;
    S->var_VecNDyn[D][A][snr][mom][1] = 12.5;
  }
  void edgeRow(bool plus, int eb, double share, double vRk, double vRd) {
    (plus ? S->var_V_cplus_sd : S->var_V_cminus_sd)[D][A][rand3][eb][1] = share;
    (plus ? S->var_VRkcplus : S->var_VRkcminus)[D][A][rand3][eb][1] = vRk;
    (plus ? S->var_VRdcplus : S->var_VRdcminus)[D][A][rand3][eb][1] = vRd;
  }

  Printed print(const std::function<int(int)>& block) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    Printed out;
    out.end = block(row0);
    uDruck_neu::help_preview = nullptr;
    out.page = c.pages()[0];
    return out;
  }
  Printed pryoutBlock(int fall) {
    return print([&](int y) {
      return fall == 1 ? uDruck_neu::druckAuslastungPryout(D, A, y) : uDruck_neu::druckAuslastungPryout2(D, A, y);
    });
  }
  Printed edgeBlock(int fall) {
    return print([&](int y) { return uDruck_neu::druckAuslastungBetonkantenbruch(D, A, y, fall); });
  }

  // What the fatigue pages plan for the blocks before they start one.
  int plannedPryout(int fall) const {
    const int e = fall == 2 ? S->var_Schlecht_Rand[D][A] : 0;
    const int m = fall == 2 ? S->var_pryoutMom[D][A][e] : 0;
    return row0 + (S->var_VmSdDyn[D][A][e][m] == 0 && S->var_VmSd[D][A] == 0 ? 33 : 41);
  }
  int plannedEdge(int fall) const {
    const int e = S->var_Schlecht_Rand[D][A], r = S->var_massgRichtg[D][A][e];
    const auto& V = fall == 1 ? S->var_V_cplus_sd : S->var_V_cminus_sd;
    const int k = fall == 1 ? S->var_maxEbeneRandCplus[D][A][e][r] : S->var_maxEbeneRandCminus[D][A][e][r];
    if (V[D][A][e][k][r] == 0) return row0 + 33;
    int c = 0;
    for (int i = 1; i <= 3; ++i) c += V[D][A][e][i][r] != 0;
    return row0 + 39 + 12 * c;
  }
};

// Everything a block prints lies between its start and its end, its last line 4 mm above
// the end (a subscript hangs 1 mm lower).
void expectInside(const Printed& b) {
  double lowest = 0;
  for (const TextOp& t : texts(b.page)) {
    EXPECT_GE(t.y, row0 + 4 - 2) << t.text;
    lowest = std::max(lowest, t.y);
  }
  EXPECT_GE(lowest, b.end - 4);
  EXPECT_LE(lowest, b.end - 3);
  for (const auto& op : b.page.ops)
    if (const auto* l = std::get_if<LineOp>(&op)) {
      EXPECT_GE(std::min(l->y1, l->y2), row0);
      EXPECT_LE(std::max(l->y1, l->y2), b.end);
    }
}

TEST_F(FatigueShearBlocks, PryoutVariantsKeepToThePlannedHeight) {
  struct Case {
    const char* what;
    int fall;
    std::function<void()> set;
    int height;
    const char* mark;  // a text only this variant prints
  } cases[] = {
      {"group, full", 1, [] {}, 36, "k,c,V,fat,n"},
      {"edge, full", 2, [] {}, 36, "k,c,V,fat,n"},
      {"group, lower load uses it all", 1, [this] { S->var_StatusVRkcpDyn[D][A][0][0] = -1; }, 28,
       "Die Unterlast nutzt den Bemessungswiderstand vollständig aus."},
      {"edge, lower load uses it all", 2, [this] { S->var_StatusVRkcpDyn[D][A][rand3][1] = -1; }, 28,
       "Die Unterlast nutzt den Bemessungswiderstand vollständig aus."},
      {"group, no shear range", 1,
       [this] {
         S->var_VmSdDyn[D][A][0][0] = 0;
         S->var_StatusVRkcpDyn[D][A][0][0] = 0;
       },
       28, "Nachweis nicht notwendig."},
      {"edge, no shear range", 2, [this] { S->var_VmSdDyn[D][A][rand3][1] = 0; }, 33,
       "Kein Lastanteil wirkt vom Rand weggerichtet."},
      {"edge, no range with a static action", 2,
       [this] {
         S->var_VmSdDyn[D][A][rand3][1] = 0;
         S->var_VmSd[D][A] = 20;
       },
       33, "Kein Lastanteil wirkt vom Rand weggerichtet."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignState saved = *S;
    c.set();
    const Printed b = pryoutBlock(c.fall);
    EXPECT_EQ(b.end - row0, c.height);
    EXPECT_LE(b.end, plannedPryout(c.fall));
    EXPECT_TRUE(has(b.page, c.mark));
    expectInside(b);
    *S = saved;
  }
}

TEST_F(FatigueShearBlocks, PryoutTextsOfTheGroupAndOfTheGoverningEdge) {
  Printed b = pryoutBlock(1);
  const auto head = at(b.page, "Auslastung - Betonausbruch auf der lastabgewandten Seite", 30, 104);
  ASSERT_TRUE(head);
  EXPECT_TRUE(head->bold);
  EXPECT_EQ(run(b.page, 45, 110), "βV,cp");
  EXPECT_EQ(run(b.page, 95, 110), "ΔVRd,cp,0,n");  // no lower cyclic load
  // 12.00 / 30.00 = 0.40, black as every value of the block.
  EXPECT_EQ(at(b.page, "0.40", 45, 115)->color, uDruck_neu::black);
  EXPECT_TRUE(at(b.page, "12.00", 70, 115));
  EXPECT_TRUE(at(b.page, "30.00", 95, 115));
  EXPECT_TRUE(at(b.page, "0.760", 50, 124));
  EXPECT_EQ(run(b.page, 105, 124), "20.17 kN");
  EXPECT_TRUE(at(b.page, "0.85", 140, 124));
  EXPECT_TRUE(at(b.page, "2.00", 185, 124));
  // The static A_c,N 168100 mm² is above 99999: both areas in cm².
  EXPECT_EQ(run(b.page, 50, 132), "1681 cm2");
  EXPECT_EQ(run(b.page, 70, 132), "441 cm2");
  EXPECT_EQ(run(b.page, 105, 128), "fck");
  EXPECT_EQ(run(b.page, 105, 132), "25 N/mm2");
  EXPECT_EQ(run(b.page, 140, 132), "12.5 mm");

  S->var_VgElodcp[D][A][rand3] = 1.5;
  S->var_Vtext_hef[D][A] = "'";
  S->varCalcMeth = 2;
  b = pryoutBlock(2);
  EXPECT_EQ(run(b.page, 30, 104), "Auslastung - Betonkantenbruch - Anteil βV,cp (Rand cx1)");
  EXPECT_EQ(run(b.page, 95, 110), "ΔVRd,cp,E,n");
  EXPECT_TRUE(at(b.page, "0.40", 45, 115));  // 8.00 / 20.00 of edge 3, case 1
  EXPECT_TRUE(at(b.page, "8.00", 70, 115));
  EXPECT_EQ(run(b.page, 30, 124), "1.50 kN");
  EXPECT_EQ(run(b.page, 90, 128), "h'ef");
  EXPECT_EQ(run(b.page, 125, 128), "c'cr,N");
  EXPECT_EQ(run(b.page, 105, 128), "fck,cube");
  EXPECT_EQ(run(b.page, 105, 132), "30 N/mm2");
  // Areas up to 99999 mm² stay in mm².
  S->var_VAcNDyn[D][A][rand3][1] = 99999;
  S->var_VAcN[D][A] = 99999;
  b = pryoutBlock(2);
  EXPECT_EQ(run(b.page, 50, 132), "99999 mm2");
  EXPECT_EQ(run(b.page, 70, 132), "44100 mm2");
  // No governing edge: the heading ends after the share and the group's results show.
  S->var_Schlecht_Rand[D][A] = 0;
  S->var_pryoutMom[D][A][0] = 0;
  b = pryoutBlock(2);
  EXPECT_EQ(run(b.page, 30, 104), "Auslastung - Betonkantenbruch - Anteil βV,cp");
  EXPECT_TRUE(at(b.page, "12.00", 70, 115));
}

TEST_F(FatigueShearBlocks, PryoutWhenTheLowerLoadUsesTheWholeResistance) {
  S->var_StatusVRkcpDyn[D][A][0][0] = -1;
  S->var_VgElodcp[D][A][0] = 31.0;
  // As stored: the resistance reduced by the lower load is below 0.
  S->var_VrdcpDyn[D][A][0][0] = -0.6;
  const Printed b = pryoutBlock(1);
  EXPECT_TRUE(at(b.page, "∞", 45, 115));
  EXPECT_TRUE(at(b.page, "-0.60", 95, 115));
  EXPECT_EQ(run(b.page, 30, 124), "31.00 kN");
  // Hand: V_Rd,cp = V_Rk,cp / γ_Mc,fat = 45.6 / 1.5 = 30.40 kN.
  EXPECT_EQ(run(b.page, 50, 124), "30.40 kN");
  const auto red = at(b.page, "Die Unterlast nutzt den Bemessungswiderstand vollständig aus.", 70, 124);
  ASSERT_TRUE(red);
  EXPECT_EQ(red->color, uDruck_neu::red);
  EXPECT_FALSE(has(b.page, "k,c,V,fat,n"));
}

TEST_F(FatigueShearBlocks, EdgeBlockHeightsByListedRows) {
  struct Case {
    const char* what;
    int fall;
    std::function<void()> set;
    int rows;  // 0: the note
  } cases[] = {
      {"+, two rows", 1, [] {}, 2},
      {"+, one row", 1, [this] { S->var_V_cplus_sd[D][A][rand3][1][1] = 0; }, 1},
      {"+, three rows", 1, [this] { edgeRow(true, 3, 1.0, 30.0, 15.2); }, 3},
      {"-, one row", 2, [] {}, 1},
      {"-, negative shares count", 2,
       [this] {
         edgeRow(false, 2, -1.0, 30.0, 15.2);
         edgeRow(false, 3, -0.5, 30.0, 15.2);
       },
       3},
      {"+, governing row carries nothing", 1, [this] { S->var_V_cplus_sd[D][A][rand3][2][1] = 0; }, 0},
      {"-, governing row carries nothing", 2, [this] { S->var_maxEbeneRandCminus[D][A][rand3][1] = 3; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignState saved = *S;
    c.set();
    const Printed b = edgeBlock(c.fall);
    EXPECT_EQ(b.end - row0, c.rows == 0 ? 33 : 34 + 12 * c.rows);
    EXPECT_LE(b.end, plannedEdge(c.fall));
    EXPECT_EQ(has(b.page, "Kein Lastanteil wirkt in diese Richtung."), c.rows == 0);
    for (int r = 1; r <= 3; ++r)
      EXPECT_EQ(static_cast<bool>(at(b.page, IntToStr(r), 25, 115 + 4 * (r - 1))), r <= c.rows);
    expectInside(b);
    *S = saved;
  }
}

TEST_F(FatigueShearBlocks, EdgeBlockPlusSenseTexts) {
  const Printed b = edgeBlock(1);
  EXPECT_EQ(run(b.page, 30, 104), "Auslastung - Betonkantenbruch - Anteil βV,c+ (Rand cx1)");
  EXPECT_EQ(run(b.page, 95, 110), "ΔVRd,c+,0,n");
  EXPECT_TRUE(at(b.page, "betrachtete Dübel", 120, 110));
  // Row 2 governs and two rows carry a share: it is bold in all three tables.
  // Hand: ΔV_Rd,c,0,n = η · V_Rk,c / γ = 0.76 · 24.27 / 1.5 = 12.2968 kN;
  // β = 4.5 / 12.2968 = 0.366 -> 0.37 (row 1: 3.0 / 12.2968 = 0.244 -> 0.24).
  const auto beta2 = at(b.page, "0.37", 45, 119);
  ASSERT_TRUE(beta2);
  EXPECT_TRUE(beta2->bold);
  EXPECT_FALSE(at(b.page, "0.24", 45, 115)->bold);
  EXPECT_TRUE(at(b.page, "12.30", 95, 119));
  EXPECT_TRUE(at(b.page, "3, 4", 120, 119)->bold);
  // Frame round the formula and its two rows: 106 .. 100 + 12 + 8.
  bool bottom = false;
  for (const auto& op : b.page.ops)
    if (const auto* l = std::get_if<LineOp>(&op)) bottom |= l->y1 == 120 && l->y2 == 120 && l->x1 == 190 && l->x2 == 30;
  EXPECT_TRUE(bottom);
  // Factor table from 100 + 16 + 8 = 124, rows at 128 and 132.
  EXPECT_EQ(run(b.page, 159, 124), "Ψα,V+");
  EXPECT_FALSE(at(b.page, "0.00", 30, 132)->bold);  // the fixed lower load stays regular
  EXPECT_TRUE(at(b.page, "0.760", 48, 132)->bold);
  EXPECT_TRUE(at(b.page, "24.27", 66, 132));
  EXPECT_TRUE(at(b.page, "1.00", 120, 132));  // 32400 / 32400
  EXPECT_TRUE(at(b.page, "1.25", 159, 132));
  EXPECT_TRUE(at(b.page, "0.90", 172, 132));
  // Geometry from 124 + 8 + 5 = 137, rows at 141 and 145.
  EXPECT_TRUE(at(b.page, "120.0 mm", 30, 145));
  EXPECT_EQ(run(b.page, 48, 145), "32400 mm2");
  EXPECT_TRUE(at(b.page, "30°", 84, 145));
  EXPECT_TRUE(at(b.page, "7.50 mm", 102, 145));
  // Anchor and concrete from 137 + 13 = 150.
  EXPECT_EQ(run(b.page, 30, 150), "k1");
  EXPECT_TRUE(at(b.page, "1.7", 30, 154));
  EXPECT_EQ(run(b.page, 48, 154), "12 mm");
  EXPECT_EQ(run(b.page, 66, 154), "84 mm");
  EXPECT_EQ(run(b.page, 84, 154), "25 N/mm2");
  EXPECT_EQ(b.end, 158);
}

TEST_F(FatigueShearBlocks, EdgeBlockDetails) {
  // One listed row is bold when another row carries a share in the other sense only.
  S->var_V_cplus_sd[D][A][rand3][1][1] = 0;
  Printed b = edgeBlock(1);
  EXPECT_TRUE(at(b.page, "1", 25, 115)->bold);
  S->var_V_cplus_sd[D][A][rand3][1][1] = 3.0;
  // The minus sense is checked at 90 degrees without eccentricity: the method's factor there
  // (2.00 after EN 1992-4), not the plus sense's stored 1.25 at 30 degrees.
  b = edgeBlock(2);
  EXPECT_EQ(run(b.page, 30, 104), "Auslastung - Betonkantenbruch - Anteil βV,c- (Rand cx1)");
  // One listed row, bold: rows 1 and 2 carry a share in the plus sense.
  EXPECT_TRUE(at(b.page, "1", 25, 115)->bold);
  EXPECT_TRUE(at(b.page, "30.00", 66, 124));
  ASSERT_LE(S->varCalcMeth, 1);
  EXPECT_TRUE(at(b.page, "2.00", 159, 124));
  EXPECT_TRUE(at(b.page, "1.00", 172, 124));
  EXPECT_FALSE(has(b.page, "1.25"));
  EXPECT_TRUE(at(b.page, "90°", 84, 133));
  EXPECT_FALSE(has(b.page, "30°"));
  // Areas above 99999 mm² in cm², per row; a narrow member marks c'1 in the heading.
  S->var_A0cV[D][A][rand3][2] = 129600;
  S->boolRandcstrich[D][rand3] = true;
  S->varCalcMeth = 2;
  b = edgeBlock(1);
  EXPECT_EQ(run(b.page, 48, 141), "32400 mm2");
  EXPECT_EQ(run(b.page, 66, 141), "32400 mm2");
  EXPECT_EQ(run(b.page, 48, 145), "324 cm2");
  EXPECT_EQ(run(b.page, 66, 145), "1296 cm2");
  EXPECT_EQ(run(b.page, 30, 137), "c1  (c'1)");
  EXPECT_EQ(run(b.page, 84, 150), "fck,cube");
  // The note: h_ef and d_nom to judge the distance by.
  S->var_V_cplus_sd[D][A][rand3][2][1] = 0;
  b = edgeBlock(1);
  EXPECT_TRUE(at(b.page, "Der Nachweis ist nicht notwendig, da eine der folgenden Bedingungen zutrifft:", 35, 110));
  EXPECT_EQ(run(b.page, 40, 115), "a) c ≥ 10hef");
  EXPECT_TRUE(at(b.page, "und", 65, 115));
  EXPECT_TRUE(at(b.page, "c ≥ 60d", 75, 115));
  EXPECT_EQ(run(b.page, 35, 129), "70 mm");
  EXPECT_EQ(run(b.page, 55, 129), "12 mm");
  // No edge number: the name is left out.
  S->var_Schlecht_Rand[D][A] = 0;
  S->var_massgRichtg[D][A][0] = 1;
  b = edgeBlock(1);
  EXPECT_EQ(run(b.page, 30, 104), "Auslastung - Betonkantenbruch - Anteil βV,c+ (Rand )");
}

// l_f as the edge check used it, not the product's wlf = h_ef. M12 with h_ef 165 mm:
// EN 1992-4 7.2.2.5 min(165, 12 · 12) = 144 mm; the older guideline min(165, 8 · 12) = 96 mm;
// a short anchor keeps its own 84 mm under both.
TEST_F(FatigueShearBlocks, EdgeBlockPrintsTheCappedEffectiveLength) {
  struct Case {
    double wlf;
    int meth;
    const char* printed;
  };
  for (const Case& c : {Case{165, 0, "144 mm"}, Case{165, 2, "96 mm"}, Case{84, 0, "84 mm"}, Case{84, 2, "84 mm"}}) {
    SCOPED_TRACE(c.printed);
    S->wlf[D] = S->hef[D] = c.wlf;
    S->varCalcMeth = c.meth;
    EXPECT_EQ(run(edgeBlock(1).page, 66, 154), c.printed);
  }
}

TEST_F(FatigueShearBlocks, ZeroResistanceAndUnprintableValuesAreRefused) {
  // Short variant with a partial factor of 0: no V_Rd,cp.
  S->var_StatusVRkcpDyn[D][A][0][0] = -1;
  S->gammaMcpq[D] = 0;
  Printed b = pryoutBlock(1);
  EXPECT_EQ(run(b.page, 50, 124), "- kN");
  // Full variant with a reference area of 0 and a stored resistance that is no number.
  S->var_StatusVRkcpDyn[D][A][0][0] = 0.4;
  S->var_VA0cN[D][A] = 0;
  S->var_VrdcpDyn[D][A][0][0] = std::numeric_limits<double>::quiet_NaN();
  ASSERT_NO_THROW(b = pryoutBlock(1));
  EXPECT_TRUE(at(b.page, "-", 125, 124));
  EXPECT_TRUE(at(b.page, "-", 95, 115));
  // Edge rows: design resistance 0 and below, reference area 0, an infinite share.
  edgeRow(true, 1, 3.0, 24.27, 0);
  edgeRow(true, 2, std::numeric_limits<double>::infinity(), 24.27, -2);
  S->var_A0cV[D][A][rand3][2] = 0;
  ASSERT_NO_THROW(b = edgeBlock(1));
  EXPECT_TRUE(at(b.page, "-", 45, 115));
  EXPECT_TRUE(at(b.page, "0.00", 95, 115));
  EXPECT_TRUE(at(b.page, "-", 45, 119));
  EXPECT_TRUE(at(b.page, "-", 70, 119));
  EXPECT_TRUE(at(b.page, "-", 120, 132));
  for (const TextOp& t : texts(b.page)) {
    EXPECT_EQ(t.text.find("inf"), std::string::npos) << t.text;
    EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.text;
  }
}

// Two pages of the blocks stacked as the fatigue page stacks them, the second with the notes
// and the short variant; written as a PDF for a look when QEV_FATIGUE_PAGE_PDF names a file.
TEST_F(FatigueShearBlocks, PagesOfTheBlocksStayInsideTheFrame) {
  S->var_VgElodcp[D][A][rand3] = 1.5;
  uDruck_neu::ReportCanvas c;
  uDruck_neu::help_preview = &c;
  auto stack = [&] {
    uDruck_neu::druckKopf(&c);
    int y = 43 + 32 + 16;
    y = uDruck_neu::druckAuslastungBetonkantenbruch(D, A, y, 1);
    y = uDruck_neu::druckAuslastungBetonkantenbruch(D, A, y, 2);
    y = uDruck_neu::druckAuslastungPryout2(D, A, y);
    y = uDruck_neu::druckAuslastungPryout(D, A, y);
    c.NewPage();
    return y;
  };
  EXPECT_EQ(stack(), 91 + 58 + 46 + 36 + 36);
  S->var_V_cplus_sd[D][A][rand3][2][1] = 0;
  S->var_VmSdDyn[D][A][rand3][1] = 0;
  S->var_StatusVRkcpDyn[D][A][0][0] = -1;
  EXPECT_EQ(stack(), 91 + 33 + 46 + 33 + 28);
  uDruck_neu::help_preview = nullptr;
  for (int i = 0; i < 2; ++i)
    for (const TextOp& t : texts(c.pages()[i])) EXPECT_LE(t.x + t.width, 202) << t.text;
  if (const char* file = std::getenv("QEV_FATIGUE_PAGE_PDF")) {
    const std::vector<Page> two(c.pages().begin(), c.pages().begin() + 2);
    std::ofstream(file, std::ios::binary) << uDruck_neu::pdfWithStandardFonts(two);
  }
}

}  // namespace
}  // namespace qev::test

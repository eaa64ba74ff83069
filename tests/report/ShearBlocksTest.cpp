// The shear blocks of the concrete side run through real designs: a pair of anchors at an edge
// loaded towards it, a group at a corner, a single anchor on a stand-off. Their shear page
// holds the blocks in order at the heights they take, each with the utilisation the results
// window's sheet draws for the same check; the edge block's deferral on both sides of its
// boundary; and the two blocks of multiple use.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "calc/Shear.h"
#include "present/ResultsWindow.h"
#include "present/Sheets.h"
#include "report/PdfStandardFonts.h"
#include "report/Primitives.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "report/ShearPage.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

using uDruck_neu::Page;
using uDruck_neu::TextOp;

std::string L(int n) { return uSprache::getText(n); }

std::vector<std::string> percents(const present::SheetCanvas& c) {
  std::vector<std::string> out;
  for (const auto& op : c.ops())
    if (op.kind == present::SheetOp::Kind::Text && !op.text.empty() && op.text.back() == '%') out.push_back(op.text);
  return out;
}
// The texts at x between the lines y0 (inclusive) and y1 (exclusive).
std::vector<std::string> column(const Page& p, double x, double y0, double y1) {
  std::vector<std::string> out;
  for (const TextOp& t : textsOf(p))
    if (std::abs(t.x - x) < 1e-6 && t.y >= y0 - 1e-6 && t.y < y1 - 1e-6) out.push_back(t.text);
  return out;
}
// The first text that starts at (x, y).
std::optional<TextOp> textAt(const Page& p, double x, double y) {
  for (const TextOp& t : textsOf(p))
    if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6) return t;
  return std::nullopt;
}
bool sameText(const Page& a, const Page& b) {
  const auto ta = textsOf(a), tb = textsOf(b);
  if (ta.size() != tb.size()) return false;
  for (size_t i = 0; i < ta.size(); ++i)
    if (ta[i].text != tb[i].text || ta[i].x != tb[i].x || ta[i].y != tb[i].y) return false;
  return true;
}

enum class Layout { edgePair, corner, leverArm };
struct Fixture {
  const char* name;
  Layout layout;
};

class ShearBlocks : public ReportTest {
 protected:
  // The design as a user enters it from a new one, then the calculation the result button
  // starts; DNr the first size that passes (else the first designed).
  void design(Layout layout) {
    freshState();
    S = &state();
    uSprache::reloadLanguageTables();
    SetDecimalSeparator('.');
    S->Sprache = 1;
    S->Datum = 46387;  // 31 December 2026
    S->BauVorH = "Lagerhalle Nord";
    uQEV::getVersion();
    uSteuerung::setdbdub();
    S->varCalcMeth = 0;
    uSteuerung::deleteAlleWerte();
    S->fckCyl = 25, S->fckCube = 30, S->Gerissen = true, S->hBauteil = 250;
    uDaten::getAnkerdaten(22000);
    S->dub_pic = layout == Layout::edgePair ? 1 : layout == Layout::corner ? 19 : 0;
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    S->loch_sym = true;
    S->t = 15;
    std::vector<double> f;
    if (layout == Layout::edgePair) {  // two anchors in x, 80 mm from the edge in -x, pushed towards it
      S->x = 300, S->y = 150, S->sx1 = 150, S->sy1 = 0;
      S->cx1 = 80;
      S->RandLinks = true;
      f = {6, -5, 0, 0, 0, 0};
    } else if (layout == Layout::corner) {  // four anchors, edges in -x and +y
      S->x = S->y = 250, S->sx1 = S->sy1 = 150;
      S->cx1 = 100, S->cy1 = 120;
      S->RandLinks = S->RandOben = true;
      f = {8, -7, 5, 0, 0, 0};
    } else {  // one anchor 10 mm above the concrete, clamped (restraint 2.0) in the plate
      S->x = S->y = 150, S->sx1 = S->sy1 = 0;
      S->moertel = 2, S->a3_Wert = false, S->AlphaM = 2.0, S->e = 10;
      S->e1 = S->t / 2 + S->e;
      f = {0, 3, 0, 0, 0, 0};
    }
    S->RandTyp = S->cx1 > 0 || S->cy1 > 0 ? 1 : 0;
    uSteuerung::setAchsabstaende();
    uSteuerung::setDuebelKoordinaten();
    loads(1, f);
    uSteuerung::setDuebelKoordinaten();
    uQEV::calc_Einwirkungen();
    uCalculation::Calculation(1, false);
    ASSERT_FALSE(S->fehler_kraefte);
    DNr = 0;
    for (int d = 1; d <= S->maxDuebelTyp && !DNr; ++d)
      if (S->var_DuebelRechnen[d][1] && S->var_IstDuebelOK[d][0]) DNr = d;
    for (int d = 1; d <= S->maxDuebelTyp && !DNr; ++d)
      if (S->var_DuebelRechnen[d][1]) DNr = d;
    ASSERT_GT(DNr, 0);
    S->druckDNr = DNr;
  }
  int loadedRows() const {
    const int e = S->var_Schlecht_Rand[DNr][1];
    int n = 0;
    for (int r = 1; r <= 3; ++r) n += S->var_V_rel_sd[DNr][1][e][r] != 0;
    return n;
  }
  int shearPage(const std::vector<Page>& pages) const {
    for (std::size_t i = 0; i < pages.size(); ++i)
      if (findText(pages[i], L(275))) return static_cast<int>(i);
    return -1;
  }
  int DNr = 0;
};

class ShearDesigns : public ShearBlocks, public ::testing::WithParamInterface<Fixture> {};

// A block of the page: the start of its title, the height the block takes and the
// utilisations the results window's sheet draws for it.
struct Expected {
  std::string title;
  int height;
  std::function<std::vector<std::string>(uErgebnis::ResultsWindow&, int)> sheet;
};

TEST_P(ShearDesigns, BlocksInOrderWithTheSheetsUtilisations) {
  const Fixture& f = GetParam();
  design(f.layout);
  if (HasFatalFailure()) return;
  const auto pages = uDruck_neu::renderReport(DNr);
  const int at = shearPage(pages);
  ASSERT_GE(at, 0) << f.name;
  const Page& page = pages[static_cast<std::size_t>(at)];

  using W = uErgebnis::ResultsWindow;
  auto sheet = [](std::function<void(W&, int, present::SheetCanvas&)> draw) {
    return [draw](W& w, int d) {
      present::SheetCanvas c{604, 407};
      draw(w, d, c);
      return percents(c);
    };
  };
  std::vector<Expected> blocks;
  blocks.push_back({L(253) + " " + L(172), 28, sheet([](W& w, int d, present::SheetCanvas& c) {
                      uErgebnis::ErgebnisStahlQuerzug(w, d, 1, 5, c);
                    })});
  if (f.layout == Layout::leverArm) {
    ASSERT_TRUE(S->var_Abstandsmontage[DNr][1]);
    ASSERT_GT(S->var_MRks[DNr][1], 0);
    blocks.push_back({L(253) + " " + L(171), 28, sheet([](W& w, int d, present::SheetCanvas& c) {
                        uErgebnis::ErgebnisStahlQuerzugHebelarm(w, d, 1, 5, c);
                      })});
  }
  blocks.push_back({L(258), S->var_verbund[DNr][1] ? 44 : 36,
                    sheet([](W&, int d, present::SheetCanvas& c) { uErgebnis::ErgebnisPryout(d, 1, 5, c); })});
  // The edge block: 33 mm as a note, else 34 mm and 12 mm a loaded row.
  const int rows = loadedRows();
  if (f.layout != Layout::leverArm) {
    ASSERT_GE(rows, 1) << f.name;
  }
  const int edgeHeight = f.layout == Layout::leverArm ? 33 : 34 + 12 * rows;
  blocks.push_back({L(259), edgeHeight, sheet([](W&, int d, present::SheetCanvas& c) {
                      uErgebnis::ErgebnisBetonkantenbruch(d, 1, 5, c);
                    })});
  const bool interaction = uDruck_neu::interaktionGilt(DNr, 1);
  if (interaction) blocks.push_back({L(920), 0, nullptr});

  std::vector<double> titleY;
  for (const Expected& e : blocks) {
    const auto t = findText(page, e.title);
    ASSERT_TRUE(t) << f.name << ": " << e.title;
    EXPECT_DOUBLE_EQ(t->x, 20) << e.title;
    EXPECT_TRUE(t->bold) << e.title;
    titleY.push_back(t->y);
  }
  for (std::size_t i = 1; i < blocks.size(); ++i)
    EXPECT_DOUBLE_EQ(titleY[i] - titleY[i - 1], blocks[i - 1].height)
        << f.name << ": " << blocks[i - 1].title << " -> " << blocks[i].title;
  // Nothing deferred: the whole page fits above 280 mm.
  EXPECT_EQ(S->flagSeite2, 0) << f.name;
  EXPECT_LE(titleY.back() - 4 + (interaction ? 0 : blocks.back().height), 280);

  // Each check's utilisation at x 160, 11 mm below its title (the edge block one a loaded row,
  // 4 mm apart), as the results window draws it.
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (!blocks[i].sheet) continue;
    uErgebnis::ResultsWindow w;
    const auto shown = blocks[i].sheet(w, DNr);
    const double next = i + 1 < blocks.size() ? titleY[i + 1] : titleY[i] + blocks[i].height;
    std::vector<std::string> printed;
    for (const std::string& t : column(page, 160, titleY[i] + 11, next))
      if (t.back() == '%') printed.push_back(t);
    EXPECT_EQ(printed, shown) << f.name << ": " << blocks[i].title;
    if (blocks[i].title == L(259) && f.layout != Layout::leverArm) {
      EXPECT_EQ(static_cast<int>(printed.size()), rows) << f.name;
    }
  }

  // The closing line of the edge block prints l_f as the check used it.
  if (f.layout != Layout::leverArm) {
    const double lf = uCalcQuerzug::effectiveLength(DNr);
    const double y = titleY[blocks.size() - (interaction ? 2 : 1)] - 4 + edgeHeight - 4;
    EXPECT_EQ(column(page, 60, y, y + 0.5),
              std::vector<std::string>{uDruck_neu::RoundFormatfloat(Fixed4(lf), 0) + " mm"})
        << f.name;
  }

  // Written twice in one run: the same pages.
  const auto again = uDruck_neu::renderReport(DNr);
  ASSERT_EQ(again.size(), pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_TRUE(sameText(pages[i], again[i])) << f.name << " " << i;

  // The shear page as a file for a look.
  if (const char* dir = std::getenv("QEV_SHOT_DIR")) {
    std::ofstream(std::string(dir) + "/" + f.name + ".pdf", std::ios::binary)
        << uDruck_neu::pdfWithStandardFonts({page});
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, ShearDesigns,
                         ::testing::Values(Fixture{"edge_pair", Layout::edgePair}, Fixture{"corner", Layout::corner},
                                           Fixture{"lever_arm", Layout::leverArm}),
                         [](const auto& i) { return std::string(i.param.name); });

// Prints with a canvas of its own and returns its pages.
std::vector<Page> printed(const std::function<void()>& print) {
  uDruck_neu::ReportCanvas c;
  uDruck_neu::help_preview = &c;
  print();
  uDruck_neu::help_preview = nullptr;
  return c.pages();
}

TEST_F(ShearBlocks, EdgeBlockDefersPastTheBottomMarginWithEverythingAfterIt) {
  design(Layout::corner);
  if (HasFatalFailure()) return;
  const int h = uDruck_neu::hoeheBetonkantenbruch(DNr, 1);
  std::string onPage;
  for (const int bottom : {280, 281}) {
    S->flagSeite2 = 0;
    S->flag5 = S->flag6 = false;
    int y = 0;
    const Page page = printed([&] { y = uDruck_neu::kantenbruchAufSeite(DNr, 1, bottom - h); })[0];
    const auto title = findText(page, L(259));
    if (bottom == 280) {
      ASSERT_TRUE(title);
      EXPECT_EQ(title->y, bottom - h + 4);
      EXPECT_EQ(y, 280) << "the predicted height is the printed one";
      EXPECT_FALSE(S->flag6);
      EXPECT_EQ(S->flagSeite2, 0);
      onPage = title->text;
    } else {
      EXPECT_FALSE(title);
      EXPECT_EQ(y, bottom - h);
      EXPECT_TRUE(S->flag6);
      EXPECT_EQ(S->flagSeite2, 1);
    }
  }
  // Once the edge block went, the interaction goes too; the continuation page prints both
  // under the continued title and the force table, the edge block of the same edge.
  bool interactionFlag = false;
  EXPECT_FALSE(uDruck_neu::aufDieserSeite(100, interactionFlag));
  ASSERT_TRUE(interactionFlag && uDruck_neu::interaktionGilt(DNr, 1));
  S->flag5 = true;
  const auto pages = printed([&] { uDruck_neu::druckQuerzug2(DNr, 1); });
  ASSERT_EQ(pages.size(), 2u);  // the page, then the fresh one NewPage opened
  const Page& next = pages[0];
  const auto title = findText(next, L(275) + " (" + L(871) + ")");
  const auto edge = findText(next, L(259));
  const auto combined = findText(next, L(920));
  ASSERT_TRUE(title && edge && combined);
  EXPECT_EQ(edge->text, onPage);
  EXPECT_TRUE(findText(next, L(249))) << "the force table";
  EXPECT_EQ(edge->y, 43 + 20 + 24 + 4);
  EXPECT_EQ(combined->y, edge->y - 4 + h + 4);
  EXPECT_TRUE(findText(next, L(62) + ":"));
  if (const char* dir = std::getenv("QEV_SHOT_DIR"))
    std::ofstream(std::string(dir) + "/continuation.pdf", std::ios::binary) << uDruck_neu::pdfWithStandardFonts({next});

  // l_f as the check caps it: a product length of 200 mm prints 12 d_nom = 12 x 8 = 96 mm
  // for the M8 after the newer code, 8 x 8 = 64 mm after the older guideline.
  ASSERT_EQ(S->dnom[DNr], 8);
  S->wlf[DNr] = 200;
  for (const auto& [meth, lf] : {std::pair{0, "96 mm"}, std::pair{2, "64 mm"}}) {
    S->varCalcMeth = meth;
    const Page p = printed([&] { uDruck_neu::druckBetonkantenbruch(DNr, 1, 100); })[0];
    EXPECT_EQ(column(p, 60, 100 + h - 4, 100 + h - 3.5), std::vector<std::string>{lf}) << meth;
  }
}

TEST_F(ShearBlocks, EdgeBlockRowsNamesAndColumns) {
  design(Layout::corner);
  if (HasFatalFailure()) return;
  const int e = S->var_Schlecht_Rand[DNr][1];
  auto& V = S->var_V_rel_sd[DNr][1][e];
  // Rows 1 and 3 loaded, 3 governing: numbered 1 and 2, the second bold; the box ends 1 mm
  // below the last line; 34 + 2 x 12 = 58 mm.
  V[1] = 2.0, V[2] = 0, V[3] = 3.0;
  S->var_VRkc[DNr][1][e][3] = S->var_VRkc[DNr][1][e][1];
  S->var_maxEbeneRand[DNr][1][e] = 3;
  S->var_alphaV_rel[DNr][1][e][1] = std::numbers::pi / 6;
  Page p = printed([&] { EXPECT_EQ(uDruck_neu::druckBetonkantenbruch(DNr, 1, 100), 158); })[0];
  EXPECT_EQ(column(p, 35, 115, 120), (std::vector<std::string>{"1", "2"}));
  ASSERT_TRUE(textAt(p, 45, 115) && textAt(p, 45, 119));
  EXPECT_EQ(textAt(p, 45, 119)->text, "3.00");
  EXPECT_TRUE(textAt(p, 45, 119)->bold);
  EXPECT_FALSE(textAt(p, 45, 115)->bold);
  double bottom = 0;
  for (const auto& l : opsOf<uDruck_neu::LineOp>(p)) bottom = std::max(bottom, l.y1);
  EXPECT_DOUBLE_EQ(bottom, 100 + 12 + 4 * 2);
  // Factors from 124 (values 128, 132), geometry from 137 (values 141, 145), closing line 150.
  ASSERT_TRUE(textAt(p, 105, 141));
  EXPECT_EQ(textAt(p, 105, 141)->text, "30") << "pi/6 in degrees";
  EXPECT_TRUE(textAt(p, 135, 124)) << "psi_T after the newer code";
  // One loaded row: weight 400; the older guideline has no psi_T column and labels k1.
  V[1] = 0;
  S->varCalcMeth = 2;
  p = printed([&] { EXPECT_EQ(uDruck_neu::druckBetonkantenbruch(DNr, 1, 100), 146); })[0];
  ASSERT_TRUE(textAt(p, 45, 115));
  EXPECT_FALSE(textAt(p, 45, 115)->bold);
  EXPECT_FALSE(textAt(p, 135, 120));
  ASSERT_TRUE(textAt(p, 20, 138) && textAt(p, 80, 142));
  EXPECT_EQ(textAt(p, 20, 138)->text, "k");
  EXPECT_EQ(textAt(p, 80, 142)->text, "30 N/mm");  // f_ck,cube
  // The edge names by their own distance; the note form when the governing row is empty.
  struct Name {
    int edge;
    double cy1;
    const char* title;
  } names[] = {{2, 0, "c'1 (y+)"}, {2, 150, "cy1"}, {3, 100, "cx1"}};
  for (const Name& n : names) {
    S->var_Schlecht_Rand[DNr][1] = n.edge;
    S->var_maxEbeneRand[DNr][1][n.edge] = 1;
    S->var_V_rel_sd[DNr][1][n.edge][1] = 1.0;
    S->cy1 = n.cy1;
    p = printed([&] { uDruck_neu::druckBetonkantenbruch(DNr, 1, 100); })[0];
    EXPECT_TRUE(findText(p, L(259) + " " + L(260) + " " + n.title)) << n.title;
  }
  S->var_V_rel_sd[DNr][1][3][1] = 0;
  p = printed([&] { EXPECT_EQ(uDruck_neu::druckBetonkantenbruch(DNr, 1, 100), 133); })[0];
  EXPECT_TRUE(findText(p, L(507)));
}

TEST_F(ShearBlocks, LeverArmResistanceAsTheFormulaGivesIt) {
  design(Layout::leverArm);
  if (HasFatalFailure()) return;
  // One anchor, no tension: M_Rk,s = M0_Rk,s (1 - 0 / N_Rd,s); the anchor is clamped in the
  // plate (no a3 term), so l = t/2 + e = 15/2 + 10 = 17.5 mm, and
  // V_Rk,s,M = alpha_M M_Rk,s / l = 2.0 x M0_Rk,s / 17.5.
  ASSERT_DOUBLE_EQ(S->Hebelarm[DNr], 17.5);
  const double M0 = S->var_M0Rks[DNr][1];
  ASSERT_DOUBLE_EQ(M0, 52.0);  // M10 of the bolt anchor
  // 2.0 x 52 / 17.5 = 5.943 kN; / 1.25 = 4.754 kN; 3 kN / 4.754 kN = 0.631.
  const Page page = printed([&] { EXPECT_EQ(uDruck_neu::druckStahlversagenQuerzugHebelarm(DNr, 1, 100), 128); })[0];
  EXPECT_EQ(column(page, 70, 115, 116), std::vector<std::string>{"5.94"});
  EXPECT_EQ(column(page, 110, 115, 116), std::vector<std::string>{"4.75"});
  EXPECT_EQ(column(page, 160, 115, 116), std::vector<std::string>{"63.1%"});
  // The quantities 20 mm apart: 1 - beta_N,s with no tension, M0_Rk,s, M_Rk,s, l_a, alpha_M.
  EXPECT_EQ(column(page, 20, 124, 125), std::vector<std::string>{"1.00"});
  EXPECT_EQ(column(page, 40, 124, 125), std::vector<std::string>{"52.00 Nm"});
  EXPECT_EQ(column(page, 80, 124, 125), std::vector<std::string>{"17.5 mm"});
  EXPECT_EQ(column(page, 100, 124, 125), std::vector<std::string>{"2.0"});

  // The not-needed form: 38 mm after the newer code, 33 mm after the older guideline.
  S->var_Abstandsmontage[DNr][1] = false;
  printed([&] { EXPECT_EQ(uDruck_neu::druckStahlversagenQuerzugHebelarm(DNr, 1, 100), 138); });
  S->varCalcMeth = 2;
  printed([&] { EXPECT_EQ(uDruck_neu::druckStahlversagenQuerzugHebelarm(DNr, 1, 100), 133); });
  // No bending resistance left: the tension utilisation in red, 19 mm.
  S->var_Abstandsmontage[DNr][1] = true;
  S->var_MRks[DNr][1] = 0;
  S->var_StatusNRks[DNr][1] = 1.0;
  const Page none = printed([&] { EXPECT_EQ(uDruck_neu::druckStahlversagenQuerzugHebelarm(DNr, 1, 100), 119); })[0];
  const auto red = findText(none, "100% " + L(400) + " " + L(401));
  ASSERT_TRUE(red);
  EXPECT_EQ(red->color, uDruck_neu::red);
}

// The multiple-use blocks with the values the sheets' test uses: 0.8 kN on the most loaded
// fixing point against 6 kN / 1.5 = 4 kN (20.0 %), 1.2 kN on the point against 2 kN (60.0 %).
class CapacityBlocks : public ShearBlocks {
 protected:
  void SetUp() override {
    ShearBlocks::SetUp();
    S->alphaH[D][1] = 1.0;
    S->var_Fgsd[D][1] = 1.2;
    S->var_Fhsd[D][1] = 0.8;
    S->var_statusFgSd[D][1] = 1.2 / 2.0;
    S->var_NRkc[D][1] = 6;
    S->var_gammaMcz[D][1] = 1.5;
    S->var_NRdc[D][1] = 4;
    S->var_StatusNRkc[D][1] = 0.8 / 4;
    S->var_FactMF[D][1] = 0.25;
    S->var_N0Rkc[D][1] = 24;
    S->var_PsiCc[D][1] = 1.2;
    S->var_AcN[D][1] = S->var_A0cN[D][1] = 40000;
    S->var_anzmf[D][1] = 4;
  }
};

TEST_F(CapacityBlocks, HeightsCellsAndTheSheetsUtilisation) {
  Page page = printed([&] { EXPECT_EQ(uDruck_neu::druckTragfaehigkeit(D, 1, 100), 136); })[0];
  uErgebnis::ResultsWindow w;
  present::SheetCanvas sheet{604, 407};
  uErgebnis::ErgebnisMehrfach(D, 1, 85, sheet);
  ASSERT_EQ(percents(sheet).size(), 1u);
  EXPECT_EQ(column(page, 160, 115, 116), std::vector<std::string>{percents(sheet)[0]});
  EXPECT_EQ(column(page, 160, 115, 116), std::vector<std::string>{"20.0%"});
  // F0_Rk printed without the concrete factor: 24 / 1.2 = 20.00 kN; the first row's cells at
  // x 20 to 100, the second's n, A_c, A0_c, h_ef, f_ck, c_cr at x 20 to 120.
  EXPECT_EQ(column(page, 40, 124, 125), std::vector<std::string>{"20.00 kN"});
  EXPECT_EQ(column(page, 60, 124, 125), std::vector<std::string>{"1.20"});
  EXPECT_EQ(column(page, 20, 132, 133), std::vector<std::string>{"4"});
  EXPECT_EQ(column(page, 40, 132, 133).at(0), "40000 mm");
  // Without the factor its cell takes no place; above 99999 mm² both areas in cm².
  S->var_PsiCc[D][1] = 0;
  S->var_AcN[D][1] = 120000;
  S->var_A0cN[D][1] = 90000;
  page = printed([&] { uDruck_neu::druckTragfaehigkeit(D, 1, 100); })[0];
  EXPECT_EQ(column(page, 40, 124, 125), std::vector<std::string>{"24.00 kN"});
  EXPECT_EQ(column(page, 60, 124, 125), std::vector<std::string>{"1.33"});
  EXPECT_EQ(column(page, 40, 132, 133).at(0), "1200 cm");
  EXPECT_EQ(column(page, 60, 132, 133).at(0), "900 cm");

  // Maximum load: 20 mm; 1.2 kN is at most 2 kN, so three points and "2.00".
  page = printed([&] { EXPECT_EQ(uDruck_neu::druckMaximallast(D, 1, 100), 120); })[0];
  present::SheetCanvas max{604, 407};
  uErgebnis::ErgebnisMehrfachMaxLast(D, 1, 0, max);
  EXPECT_EQ(column(page, 160, 115, 116), percents(max));
  EXPECT_EQ(column(page, 160, 115, 116), std::vector<std::string>{"60.0%"});
  EXPECT_TRUE(findText(page, "2.00"));
  EXPECT_TRUE(findText(page, "3)"));
}

// The limit of the maximum-load block is a number of its line like the load before it: it
// takes the locale's separator. Above 2 kN per point the limit is 3 kN with four points.
TEST_F(CapacityBlocks, MaximumLoadLimitTakesTheSeparatorOfTheLoad) {
  struct Case {
    char sep;
    double load;
    const char *value, *limit, *points;
  };
  for (const Case& c : {Case{'.', 1.2, "1.20", "2.00", "3)"}, Case{',', 1.2, "1,20", "2,00", "3)"},
                        Case{'.', 2.5, "2.50", "3.00", "4)"}, Case{',', 2.5, "2,50", "3,00", "4)"}}) {
    SCOPED_TRACE(c.limit);
    SetDecimalSeparator(c.sep);
    S->var_Fgsd[D][1] = c.load;
    S->var_statusFgSd[D][1] = c.load / (c.load > 2 ? 3.0 : 2.0);
    const Page page = printed([&] { uDruck_neu::druckMaximallast(D, 1, 100); })[0];
    EXPECT_EQ(column(page, 45, 115, 116), std::vector<std::string>{c.value});
    EXPECT_EQ(column(page, 70, 115, 116), std::vector<std::string>{c.limit});
    EXPECT_TRUE(findText(page, c.points));
  }
}

}  // namespace
}  // namespace qev::test

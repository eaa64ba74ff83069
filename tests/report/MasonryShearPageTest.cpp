// The masonry part of the shear page: local unit failure, edge failure of the unit, pushing
// out of one unit, their order and heights on a real design and the utilisations the results
// window shows for them, the joint case, and the deferral to the continuation page.
#include <cmath>
#include <functional>

#include "present/ResultsWindow.h"
#include "present/Sheets.h"
#include "report/DesignReport.h"
#include "report/MasonryShearBlocks.h"
#include "report/Primitives.h"
#include "report/ReportRun.h"
#include "report/ShearPage.h"

namespace qev::test {
namespace {

using uDruck_neu::Page;
using uDruck_neu::TextOp;

std::string L(int n) { return uSprache::getText(n); }
std::optional<TextOp> at(const Page& p, const std::string& text, double x, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6) return t;
  return std::nullopt;
}
bool atY(const Page& p, const std::string& text, double y) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text && std::abs(t.y - y) < 1e-6) return true;
  return false;
}
bool has(const Page& p, const std::string& text) {
  for (const TextOp& t : textsOf(p))
    if (t.text == text) return true;
  return false;
}
std::string percentOf(const present::SheetCanvas& c) {
  for (const auto& op : c.ops())
    if (op.kind == present::SheetOp::Kind::Text && !op.text.empty() && op.text.back() == '%') return op.text;
  return {};
}

const std::string kSteel = "Nachweis Stahlversagen ohne Hebelarm";
std::string unitTitle(int which) { return L(855) + " (" + L(which) + ")"; }
std::string edgeTitle(const std::string& where, int which) { return L(856) + " " + L(260) + where + L(which) + ")"; }

// A pair along the bed joint at 250 mm in unit 1 between its two edges, N 1.2 kN, Vx 0.4 kN.
class MasonryShearPage : public DesignReportTest {
 protected:
  void SetUp() override {
    DesignReportTest::SetUp();
    design({69100, 3, 1, 1, 350, 250, 0, 0, false, {1.2, 0.4, 0, 0, 0, 0}});
  }
  // One block (or the masonry part of the page) on its own canvas from y; the y below it.
  int print(const std::function<int()>& f, Page& out) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    const int y = f();
    uDruck_neu::help_preview = nullptr;
    out = c.pages()[0];
    return y;
  }
  std::vector<Page> pages(void (*page)(int, int)) {
    uDruck_neu::ReportCanvas c;
    uDruck_neu::help_preview = &c;
    page(DNr, 1);
    uDruck_neu::help_preview = nullptr;
    return c.takePages();
  }
  // Stored results of edge failure at side Ri: the single anchor (anchor 2) and the group,
  // each with the directions asked for.
  void edge(int Ri, bool perp, bool par) {
    auto& s = *S;
    const double up = perp ? 0.30 : 0, uq = par ? 0.20 : 0;
    s.var_VhcDuebNr[DNr][1][Ri] = 2;
    s.var_VSdSKRc[DNr][1][Ri] = 0.3, s.var_VSdIIc[DNr][1][Ri] = 0.2;
    s.var_VRkcSKR1[DNr][1][Ri] = s.var_VRkcII1[DNr][1][Ri] = 2.0;
    s.var_VRdcSKR1[DNr][1][Ri] = s.var_VRdcII1[DNr][1][Ri] = 1.0;
    s.var_StatusVRkcSKR1[DNr][1][Ri] = s.var_StatusVRkcSKR2[DNr][1][Ri] = up;
    s.var_StatusVRkcII1[DNr][1][Ri] = s.var_StatusVRkcII2[DNr][1][Ri] = uq;
    s.var_StatusVRkc1[DNr][1][Ri] = s.var_StatusVRkc2[DNr][1][Ri] = up + uq;
    s.var_V0Rkcskr2[DNr][1][Ri] = 1.5, s.var_V0RkcII2[DNr][1][Ri] = 1.6;
  }
};

TEST_F(MasonryShearPage, RealDesignPrintsTheUnitBlocksInOrderWithTheWindowsUtilisations) {
  if (HasFatalFailure()) return;
  ASSERT_EQ(S->Gruppe, 20);
  const std::vector<Page> all = uDruck_neu::renderReport(DNr);
  ASSERT_EQ(all.size(), 4u);  // input, tension, shear, closing page: nothing deferred
  EXPECT_EQ(S->flagSeite2, 0);
  const Page& p = all[2];
  ASSERT_TRUE(has(p, "Erforderliche Nachweise bei Querbeanspruchung"));

  // The blocks from the steel block down, each the height of the one above below it: steel
  // 24, unit 24 (one line), group 20 + 8 (the II direction only), pushing out 28; the
  // interaction follows. The unit 1 edges are at 600 mm, beyond c_cr: no edge block.
  struct Block {
    std::string title;
    double height;
    std::function<std::string(uErgebnis::ResultsWindow&)> shown;
  } blocks[] = {
      {kSteel, 24, nullptr},
      {unitTitle(869), 24,
       [this](uErgebnis::ResultsWindow& w) {
         uErgebnis::setSteinversagen(w, DNr, 1);
         return percentOf(w.img("imgSteinversagen1"));
       }},
      {unitTitle(870), 28,
       [this](uErgebnis::ResultsWindow& w) {
         uErgebnis::setSteinversagen(w, DNr, 1);
         return percentOf(w.img("imgSteinversagen2"));
       }},
      {L(857), 28,
       [this](uErgebnis::ResultsWindow& w) {
         uErgebnis::setHinausschiebenStein(w, DNr, 1);
         return percentOf(w.img("imgHinausschiebenStein"));
       }},
  };
  double y = 0;
  for (const Block& b : blocks) {
    const auto t = findText(p, b.title);
    ASSERT_TRUE(t) << b.title;
    EXPECT_TRUE(t->bold && t->x == 20) << b.title;
    if (y > 0) {
      EXPECT_DOUBLE_EQ(t->y, y) << b.title;
    }
    if (b.shown) {
      uErgebnis::ResultsWindow w;
      const std::string u = b.shown(w);
      ASSERT_FALSE(u.empty()) << b.title;
      EXPECT_TRUE(at(p, u, 160, t->y + 11)) << b.title << " " << u;
    }
    y = t->y + b.height;
  }
  EXPECT_TRUE(at(p, "Zug - Querzug Interaktion für den ungünstigsten Fall", 20, y));  // no heading line
  EXPECT_FALSE(has(p, L(856) + " " + L(260) + " cx1 (" + L(869) + ")"));

  // Hand, unit (single anchor): V^h = 0.4 / 2 = 0.20; V_Rk,b 4.80 (alpha_j 1.00) / 2.00 =
  // 2.40; 0.20 / 2.40 = 0.083 -> 8.3 %. Group, along the bed joint (II): |Vx| = 0.40 against
  // 4.80 * alpha_g 1.00 * 2.00 = 9.60 / 2.00 = 4.80: 0.40 / 4.80 = 0.083 -> 8.3 %.
  const double yu = findText(p, unitTitle(869))->y - 4, yg = findText(p, unitTitle(870))->y - 4;
  EXPECT_TRUE(at(p, "0.20", 45, yu + 15));
  EXPECT_TRUE(at(p, "4.80", 70, yu + 15));
  EXPECT_TRUE(at(p, "2.40", 125, yu + 15));
  EXPECT_TRUE(at(p, "8.3%", 160, yu + 15));
  EXPECT_TRUE(at(p, "II", 30, yg + 15));
  EXPECT_TRUE(at(p, "0.40", 45, yg + 15));
  EXPECT_TRUE(at(p, "9.60", 70, yg + 15));
  EXPECT_TRUE(at(p, "4.80", 125, yg + 15));
  EXPECT_EQ(at(p, "8.3%", 160, yg + 15)->color, uDruck_neu::darkGreen);
  EXPECT_TRUE(at(p, "4.80 kN", 20, yg + 24));  // V_Rk,b,II of one anchor, then alpha_g
  EXPECT_TRUE(at(p, "1.00", 40, yg + 24));
  EXPECT_TRUE(at(p, "2.00", 60, yg + 24));
  // Pushing out: V_Rk,pb = 2 * 499 * 240 * (0.5 * 0.15 + 0.4 * 0) / 1000 = 17.964 kN, / 2.00 =
  // 8.982; 0.40 / 8.982 = 0.0445 -> 4.5 %; the edges 600 + 250 + 600 do not shorten the unit.
  const double yp = findText(p, L(857))->y - 4;
  EXPECT_TRUE(at(p, "17.96", 70, yp + 15));
  EXPECT_TRUE(at(p, "8.98", 110, yp + 15));
  EXPECT_TRUE(at(p, "4.5%", 160, yp + 15));
  EXPECT_TRUE(at(p, "499 mm", 20, yp + 24));
  EXPECT_TRUE(at(p, "240 mm", 40, yp + 24));
  EXPECT_TRUE(at(p, "0.15 N/mm", 60, yp + 24));

  // Written twice in one run: the same pages.
  const std::vector<Page> again = uDruck_neu::renderReport(DNr);
  ASSERT_EQ(again.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto a = textsOf(all[i]), b = textsOf(again[i]);
    ASSERT_EQ(a.size(), b.size()) << i;
    for (std::size_t k = 0; k < a.size(); ++k)
      EXPECT_TRUE(a[k].text == b[k].text && a[k].x == b[k].x && a[k].y == b[k].y) << i << " " << a[k].text;
  }
}

// The edge blocks cannot be reached by a real design here: the unit tables have no edge
// values, so an anchor within c_cr is refused. Their stored results are set on the design.
TEST_F(MasonryShearPage, EdgeBlockHeightsHeadingsAndSides) {
  if (HasFatalFailure()) return;
  Page p;
  auto single = [&](int Ri) { return print([&] { return uDruck_neu::druckKantenbruchEinzel(DNr, 1, Ri, 100); }, p); };
  auto group = [&](int Ri) { return print([&] { return uDruck_neu::druckKantenbruchGruppe(DNr, 1, Ri, 100); }, p); };
  for (auto* f : {&S->flagFormelSkr1, &S->flagFormelII1, &S->flagFormelSkr2, &S->flagFormelII2}) f->clear();
  EXPECT_EQ(single(1), 100);  // nothing stored: nothing printed
  EXPECT_TRUE(textsOf(p).empty());
  struct Case {
    bool perp, par;
    int singleHeight, groupHeight;
  } cases[] = {{true, false, 20, 28}, {false, true, 20, 28}, {true, true, 35, 51}};
  for (const Case& c : cases) {
    edge(1, c.perp, c.par);
    EXPECT_EQ(single(1), 100 + c.singleHeight) << c.perp << c.par;
    EXPECT_EQ(group(1), 100 + c.groupHeight) << c.perp << c.par;
  }
  // Both directions in the single block: both per cents black, the sum after an empty line.
  single(1);
  EXPECT_TRUE(atY(p, "2", 108));  // the decisive anchor, raised
  EXPECT_EQ(at(p, "30.0%", 160, 115)->color, uDruck_neu::black);
  EXPECT_EQ(at(p, "20.0%", 160, 120)->color, uDruck_neu::black);
  EXPECT_EQ(at(p, "50.0%", 160, 130)->color, uDruck_neu::darkGreen);
  EXPECT_TRUE(at(p, "0.30", 90, 130));
  EXPECT_TRUE(at(p, "0.50", 125, 130));
  // V_Rk,c shown without the joint factor: 2.0 / 0.75 = 2.67 beside 0.75.
  S->var_alphajV = 0.75;
  single(1);
  EXPECT_TRUE(at(p, "2.67", 70, 115));
  EXPECT_TRUE(at(p, "0.75", 90, 115));

  // The formula quantities: both k columns from 20 to 120, only k_II at 20 with 0.45; the
  // group block with both directions and both flags is 59 mm high.
  S->flagFormelSkr1[DNr][1][1] = S->flagFormelII1[DNr][1][1] = true;
  S->var_cRandmin[DNr][1][1] = 80;
  EXPECT_EQ(single(1), 143);
  EXPECT_TRUE(at(p, "0.25", 20, 139));
  EXPECT_TRUE(at(p, "0.45", 40, 139));
  EXPECT_TRUE(at(p, IntToStr(S->dnom[DNr]) + " mm", 60, 139));
  EXPECT_TRUE(at(p, "80.00", 120, 139));
  S->flagFormelSkr1[DNr][1][1] = false;
  single(1);
  EXPECT_TRUE(at(p, "0.45", 20, 139));
  EXPECT_TRUE(at(p, "80.00", 100, 139));
  S->flagFormelSkr2[DNr][1][1] = S->flagFormelII2[DNr][1][1] = true;
  EXPECT_EQ(group(1), 159);
  // The group's actions: across the bed joint |Vy|, along it |Vx| (0.40).
  EXPECT_TRUE(at(p, "0.00", 45, 115));
  EXPECT_TRUE(at(p, "0.40", 45, 120));
  EXPECT_TRUE(at(p, "1.50 kN", 20, 139));
  EXPECT_TRUE(at(p, "1.60 kN", 20, 147));

  // Headings by side: cx1 names the joint only when 0 < cFuge < cx1 or there is no edge.
  struct Heading {
    double cx1, cFuge;
    const char* where;
  } headings[] = {{600, 0, " cx1 ("}, {600, 150, " cF,min ("}, {150, 150, " cx1 ("}, {0, 0, " cF,min ("}};
  for (const Heading& h : headings) {
    S->cx1 = h.cx1, S->cFuge = h.cFuge;
    single(1);
    EXPECT_TRUE(at(p, edgeTitle(h.where, 869), 20, 104)) << h.cx1 << " " << h.cFuge;
  }
  S->flagFormelSkr1[DNr][1][1] = S->flagFormelII1[DNr][1][1] = false;
  // Side 3: the results of side 2 when Vx > 0, of side 1 otherwise; always "cF,min".
  for (double vx : {0.4, 0.0, -0.4}) {
    S->var_Fd[1][2] = vx;
    edge(1, true, false);
    edge(2, false, true);
    single(3);
    EXPECT_TRUE(at(p, edgeTitle(" cF,min (", 869), 20, 104)) << vx;
    EXPECT_EQ(has(p, "II"), vx > 0) << vx;
    for (int Ri : {1, 2}) edge(Ri, false, false);
  }
}

// Two sides, each with its own record: side 1 took both edge resistances at c_1 = 80 mm, side
// 2 only the one along the bed joint at c_1 = 150 mm. Each block prints its own side's
// columns, whichever side the calculation reached last.
TEST_F(MasonryShearPage, EachSidePrintsItsOwnFormulaQuantities) {
  if (HasFatalFailure()) return;
  edge(1, true, true);
  edge(2, true, true);
  S->flagFormelSkr1[DNr][1][1] = S->flagFormelII1[DNr][1][1] = true;
  S->var_cRandmin[DNr][1][1] = 80;
  S->flagFormelII1[DNr][1][2] = true;
  S->var_cRandmin[DNr][1][2] = 150;
  Page p;
  // Both directions: the box ends at 100 + 35, the quantities' labels at 135, values at 139.
  EXPECT_EQ(print([&] { return uDruck_neu::druckKantenbruchEinzel(DNr, 1, 1, 100); }, p), 143);
  EXPECT_TRUE(at(p, "0.25", 20, 139));
  EXPECT_TRUE(at(p, "0.45", 40, 139));
  EXPECT_TRUE(at(p, "80.00", 120, 139));
  EXPECT_EQ(print([&] { return uDruck_neu::druckKantenbruchEinzel(DNr, 1, 2, 100); }, p), 143);
  EXPECT_TRUE(at(p, "0.45", 20, 139));
  EXPECT_FALSE(has(p, "0.25"));
  EXPECT_TRUE(at(p, "150.00", 100, 139));
  // The group block of side 2 has no record of its own: no quantities.
  EXPECT_EQ(print([&] { return uDruck_neu::druckKantenbruchGruppe(DNr, 1, 2, 100); }, p), 100 + 35 + 16);
  EXPECT_FALSE(has(p, "150.00"));
}

TEST_F(MasonryShearPage, UnitBlockForms) {
  if (HasFatalFailure()) return;
  Page p;
  auto single = [&] { return print([&] { return uDruck_neu::druckSteinversagenEinzel(DNr, 1, 100); }, p); };
  auto group = [&] { return print([&] { return uDruck_neu::druckSteinversagenGruppe(DNr, 1, 100); }, p); };
  // The unit verified per direction: no line 19, one line 24, both with the sum 39.
  S->selMauerwerk = 3;
  S->var_VhDuebNr[DNr][1] = 2;
  auto set = [&](double up, double uq) {
    S->var_StatusVRkbSKR1[DNr][1] = S->var_StatusVRkbSKR2[DNr][1] = up;
    S->var_StatusVRkbII1[DNr][1] = S->var_StatusVRkbII2[DNr][1] = uq;
    S->var_StatusVRkb1[DNr][1] = S->var_StatusVRkb2[DNr][1] = up + uq;
  };
  set(0, 0);
  EXPECT_EQ(single(), 119);
  EXPECT_TRUE(atY(p, "2", 108));
  EXPECT_EQ(group(), 115);
  set(1.0006, 0);
  EXPECT_EQ(single(), 124);
  EXPECT_EQ(at(p, "100.1%", 160, 115)->color, uDruck_neu::red);
  set(1.0004, 0);
  single();
  EXPECT_EQ(at(p, "100.0%", 160, 115)->color, uDruck_neu::darkGreen);
  set(0.4, 0.35);
  EXPECT_EQ(single(), 139);
  EXPECT_EQ(at(p, "40.0%", 160, 115)->color, uDruck_neu::black);
  EXPECT_EQ(at(p, "35.0%", 160, 120)->color, uDruck_neu::black);
  EXPECT_EQ(at(p, "75.0%", 160, 130)->color, uDruck_neu::darkGreen);
  EXPECT_EQ(group(), 151);  // 35 for the box, two rows of group values
  // Another unit: one line; V_Rk,b shown divided by alpha_j: 3.0 / 0.75 = 4.00 · 0.75; equal
  // action and resistance at two decimals print "≤".
  S->selMauerwerk = 1;
  S->var_alphajV = 0.75;
  S->var_VRkb1[DNr][1] = 3.0;
  S->var_VhSdb[DNr][1] = 1.204;
  S->var_VRdb1[DNr][1] = 1.196;
  EXPECT_EQ(single(), 124);
  EXPECT_TRUE(at(p, "4.00", 70, 115));
  EXPECT_TRUE(at(p, "0.75", 90, 115));
  EXPECT_TRUE(at(p, "≤", 60, 115));
  S->var_VhSdb[DNr][1] = 1.206;
  single();
  EXPECT_TRUE(at(p, ">", 60, 115));
}

TEST_F(MasonryShearPage, PushingOutSuffixesAndTheUnitsLength) {
  if (HasFatalFailure()) return;
  Page p;
  auto block = [&](int Art) { return print([&] { return uDruck_neu::druckHinausDrueckenStein(DNr, Art, 100); }, p); };
  for (int Art : {5, 7}) S->var_StatusVRkpb[DNr][Art] = 0.1;
  struct Kind {
    int Art, meth;
    const char* suffix;
  } kinds[] = {{5, 1, ",eq"}, {5, 3, ",seis"}, {7, 3, ",fi"}};
  for (const Kind& k : kinds) {
    S->varCalcMeth = k.meth;
    EXPECT_EQ(block(k.Art), 128);
    int n = 0;
    for (const TextOp& t : textsOf(p)) n += t.text == k.suffix;
    EXPECT_EQ(n, 4) << k.suffix;
  }
  // Header bond: length and width swap; edges on both sides shorten the unit to cx1 + sx1 +
  // cx2 = 100 + 0 + 120 = 220 when that is shorter.
  S->userStLaenge = 240, S->userStBreite = 115, S->selVerband = 1, S->cx1 = S->cx2 = 0;
  block(1);
  EXPECT_TRUE(at(p, "115 mm", 20, 124));
  EXPECT_TRUE(at(p, "240 mm", 40, 124));
  S->selVerband = 0, S->cx1 = 100, S->cx2 = 120, S->sx1 = 0;
  block(1);
  EXPECT_TRUE(at(p, "220 mm", 20, 124));
  S->cx2 = 0;
  block(1);
  EXPECT_TRUE(at(p, "240 mm", 20, 124));
  S->var_StatusVRkpb[DNr][1] = 0.000000004;  // 0 at eight decimals: nothing
  EXPECT_EQ(block(1), 100);
  EXPECT_TRUE(textsOf(p).empty());
}

TEST_F(MasonryShearPage, JointCase) {
  if (HasFatalFailure()) return;
  struct Case {
    int setting;
    double cx1, cx2, cFuge, vx;
    bool joint;
  } cases[] = {
      {1, 0, 0, 0, 0.4, true},        {0, 0, 0, 0, 0.4, false},     {1, 0, 300, 200, 0.4, true},
      {1, 0, 300, 300, 0.4, false},   {1, 300, 0, 200, 0.4, true},  {1, 300, 300, 300, 0, true},
      {1, 300, 300, 300, 0.4, false}, {1, 300, 300, 301, 0, false}, {1, 300, 300, 0, 0, false},
  };
  for (const Case& c : cases) {
    S->selStoFuvermoer = c.setting, S->cx1 = c.cx1, S->cx2 = c.cx2, S->cFuge = c.cFuge, S->var_Fd[1][2] = c.vx;
    EXPECT_EQ(uDruck_neu::stossfugenFall(1), c.joint) << c.setting << " " << c.cx1 << " " << c.cx2 << " " << c.cFuge;
  }
  // The joint case prints side 3 ("cF,min") and no block of the edges.
  S->cFuge = 300, S->var_Fd[1][2] = 0;
  edge(1, true, false);
  const std::vector<Page> page = pages(uDruck_neu::druckQuerzug);
  EXPECT_TRUE(has(page[0], edgeTitle(" cF,min (", 869)));
  EXPECT_TRUE(has(page[0], edgeTitle(" cF,min (", 870)));
  EXPECT_FALSE(has(page[0], edgeTitle(" cx1 (", 869)));
  // The group block of the joint is predicted 59 mm high after the single one (one line, 20):
  // from 149 it ends at 149 + 52 + 20 + 59 = 280 and stays, from 150 it goes (flag1); the
  // continuation page prints it as the joint's block, although cFuge equals both edges.
  for (auto* f : {&S->flagFormelSkr1, &S->flagFormelII1, &S->flagFormelSkr2, &S->flagFormelII2}) f->clear();
  for (int start : {149, 150}) {
    Page p;
    S->flagSeite2 = 0;
    S->flag1 = S->flag2 = S->flag3 = S->flag4 = false;
    print(
        [&] {
          uDruck_neu::seite().zeile = start;
          uDruck_neu::druckQuerzugMW(DNr, 1);
          return 0;
        },
        p);
    EXPECT_TRUE(has(p, edgeTitle(" cF,min (", 869))) << start;
    EXPECT_EQ(has(p, edgeTitle(" cF,min (", 870)), start == 149) << start;
    EXPECT_EQ(S->flag1, start == 150);
  }
  const std::vector<Page> next = pages(uDruck_neu::druckQuerzug2);
  EXPECT_TRUE(at(next[0], edgeTitle(" cF,min (", 870), 20, 91));
  EXPECT_FALSE(has(next[0], edgeTitle(" cx1 (", 870)));
}

TEST_F(MasonryShearPage, DeferralOnBothSidesOfTheBoundary) {
  if (HasFatalFailure()) return;
  // Only the edge cx2 within reach, Vx > 0: after the unit blocks (24 + 28) the single block
  // of side 2 is predicted 35 mm high. From 193 it ends at 280 and stays, the group block of
  // side 2 and pushing out go; from 194 (281) all three go, in their order.
  S->cx1 = 0;
  edge(2, true, true);
  for (auto* f : {&S->flagFormelSkr1, &S->flagFormelII1, &S->flagFormelSkr2, &S->flagFormelII2}) f->clear();
  for (int start : {193, 194}) {
    Page p;
    S->flagSeite2 = 0;
    S->flag1 = S->flag2 = S->flag3 = S->flag4 = false;
    print(
        [&] {
          uDruck_neu::seite().zeile = start;
          uDruck_neu::druckQuerzugMW(DNr, 1);
          return uDruck_neu::seite().zeile;
        },
        p);
    EXPECT_EQ(has(p, edgeTitle(" cx2 (", 869)), start == 193) << start;
    EXPECT_FALSE(has(p, edgeTitle(" cx2 (", 870)));
    EXPECT_FALSE(has(p, L(857)));
    EXPECT_FALSE(S->flag1);
    EXPECT_EQ(S->flag2, start == 194);
    EXPECT_TRUE(S->flag3 && S->flag4);
    EXPECT_EQ(S->flagSeite2, 1);
  }
  // The continuation page: the title marked as continued, the table again, then the deferred
  // blocks one below the other from 87.
  const std::vector<Page> next = pages(uDruck_neu::druckQuerzug2);
  const Page& q = next[0];
  EXPECT_TRUE(has(q, "Erforderliche Nachweise bei Querbeanspruchung (Fortsetzung)"));
  EXPECT_TRUE(at(q, edgeTitle(" cx2 (", 869), 20, 91));
  EXPECT_TRUE(at(q, edgeTitle(" cx2 (", 870), 20, 87 + 35 + 4));
  EXPECT_TRUE(at(q, L(857), 20, 87 + 35 + 51 + 4));
  // The whole report: steel from 87, the unit blocks to 163, the edge blocks of side 2 (35,
  // and 59 with the formula quantities) to 257; pushing out would end at 285 and goes to the
  // continuation page, with the interaction after it.
  S->flagFormelSkr2[DNr][1][2] = S->flagFormelII2[DNr][1][2] = true;
  const std::vector<Page> all = uDruck_neu::renderReport(DNr);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_TRUE(at(all[2], edgeTitle(" cx2 (", 870), 20, 202));
  EXPECT_FALSE(has(all[2], L(857)));
  EXPECT_TRUE(at(all[3], L(857), 20, 91));
  EXPECT_TRUE(at(all[3], "Zug - Querzug Interaktion für den ungünstigsten Fall", 20, 119));
  EXPECT_TRUE(S->flag4 && S->flag5 && !S->flag2 && !S->flag3);
}

}  // namespace
}  // namespace qev::test

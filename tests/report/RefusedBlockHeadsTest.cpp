// Each verification block of the report, its check refused: the report prints that check's
// sentence once, in red, and the head it prints it under is the block's own, as the language
// table words it. Real designs: two anchors at an edge, a single anchor on a stand-off, a pair
// in masonry, multiple use; the combined block of bonded anchors on the first. The masonry
// blocks printed only for a utilisation above 0 (unit edge failure, pushing out, the
// directions of a group's unit failure) print nothing for a refused check and are not here.
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "report/DesignReport.h"
#include "report/ReportRun.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

using uDruck_neu::Page;
using uDruck_neu::TextOp;

std::string L(int n) { return uSprache::getText(n); }

enum class Design { edgePair, standOff, bonded, masonry, multipleUse };

struct Row {
  const char* block;
  Design design;
  std::function<void(DesignState&, int DNr)> refuse;
  std::function<std::string()> head;  // from the language tables, loaded by the design
};

// A refused check as the run leaves it.
constexpr double kRefused = -1;

class RefusedBlockHeads : public DesignReportTest, public ::testing::WithParamInterface<Row> {
 protected:
  void run(Design d) {
    switch (d) {
      case Design::edgePair:  // two anchors in x, 80 mm from the edge in -x, pushed towards it
      case Design::bonded:
        design({22000, 0, 0, 1, 300, 150, 0, 80, false, {6, -5, 0, 0, 0, 0}}, [this] {
          // Uncracked and thin, so that splitting is verified and not only stated.
          S->Gerissen = false;
          S->hBauteil = 120;
        });
        // The tension page of bonded anchors prints the combined block in place of pull-out.
        if (d == Design::bonded) S->CM_TR029 = true;
        break;
      case Design::standOff:  // one anchor 10 mm above the concrete, clamped in the plate
        design({22000, 0, 0, 0, 150, 0, 0, 0, false, {2, 3, 0, 0, 0, 0}}, [this] {
          S->moertel = 2, S->a3_Wert = false, S->AlphaM = 2.0, S->e = 10;
          S->e1 = S->t / 2 + S->e;
        });
        break;
      case Design::masonry:  // a pair along the bed joint
        design({69100, 3, 1, 1, 350, 250, 0, 0, false, {1.2, 0.4, 0, 0, 0, 0}});
        break;
      case Design::multipleUse:
        design({15000, 0, 0, 19, 300, 180, 180, 0, true, {4, 2, 0, 0, 0, 0}});
        break;
    }
  }
};

struct Sentence {
  int page;
  TextOp text;
  std::string head;  // the bold text nearest above it at the left of the blocks
};

// Every refused sentence of the report with the head of its block.
std::vector<Sentence> refusedSentences(const std::vector<Page>& pages) {
  std::vector<Sentence> out;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::vector<TextOp> texts = textsOf(pages[i]);
    for (const TextOp& t : texts) {
      if (t.text != L(347)) continue;
      Sentence s{static_cast<int>(i) + 1, t, ""};
      double at = -1;
      for (const TextOp& h : texts)
        if (h.bold && h.x == 20 && h.y < t.y && h.y > at) at = h.y, s.head = h.text;
      out.push_back(s);
    }
  }
  return out;
}

TEST_P(RefusedBlockHeads, ARefusedCheckIsPrintedUnderTheHeadOfItsOwnBlock) {
  const Row& r = GetParam();
  run(r.design);
  r.refuse(*S, DNr);
  const std::vector<Sentence> sentences = refusedSentences(uDruck_neu::renderReport(DNr));
  ASSERT_EQ(sentences.size(), 1u) << r.block;
  EXPECT_EQ(sentences[0].head, r.head()) << r.block << ", page " << sentences[0].page;
  EXPECT_EQ(sentences[0].text.x, 160) << r.block;
  EXPECT_EQ(sentences[0].text.color, uDruck_neu::red) << r.block;
}

void PrintTo(const Row& r, std::ostream* os) { *os << r.block; }

const int A = 1;  // the static kind of every design here

INSTANTIATE_TEST_SUITE_P(
    Blocks, RefusedBlockHeads,
    ::testing::Values(
        // The tension page.
        Row{"steel in tension", Design::edgePair, [](DesignState& s, int d) { s.var_StatusNRks[d][A] = kRefused; },
            [] { return L(253); }},
        Row{"pull-out", Design::edgePair, [](DesignState& s, int d) { s.var_StatusNRkp[d][A] = kRefused; },
            [] { return L(254); }},
        Row{"combined pull-out and concrete", Design::bonded,
            [](DesignState& s, int d) { s.var_StatusNRkp[d][A] = kRefused; }, [] { return L(494); }},
        Row{"concrete cone", Design::edgePair, [](DesignState& s, int d) { s.var_StatusNRkc[d][A] = kRefused; },
            [] { return L(255); }},
        Row{"splitting", Design::edgePair, [](DesignState& s, int d) { s.var_StatusNRksp[d][A] = kRefused; },
            [] { return L(269); }},
        // The shear page.
        Row{"steel in shear", Design::edgePair, [](DesignState& s, int d) { s.var_StatusVRks[d][A] = kRefused; },
            [] { return L(253) + " " + L(172); }},
        Row{"steel in shear with lever arm", Design::standOff,
            [](DesignState& s, int d) { s.var_StatusVRks2[d][A] = kRefused; }, [] { return L(253) + " " + L(171); }},
        Row{"pry-out", Design::edgePair, [](DesignState& s, int d) { s.var_StatusVRkp[d][A] = kRefused; },
            [] { return L(258); }},
        Row{"concrete edge", Design::edgePair,
            [](DesignState& s, int d) {
              // The governing row's resistance that could not be formed.
              const int e = s.var_Schlecht_Rand[d][A];
              s.var_VRkc[d][A][e][s.var_maxEbeneRand[d][A][e]] = kRefused;
            },
            [] { return L(259) + " " + L(260) + " cx1"; }},
        // The interaction, steel anchor by anchor and concrete.
        Row{"interaction of steel", Design::edgePair,
            [](DesignState& s, int d) { s.var_StatusInteraktionStahli[d][A][1] = kRefused; }, [] { return L(77); }},
        Row{"interaction of steel with lever arm", Design::standOff,
            [](DesignState& s, int d) { s.var_StatusVRks2_i[d][A][1] = kRefused; },
            [] { return L(77) + " " + L(171); }},
        Row{"interaction of concrete", Design::edgePair,
            [](DesignState& s, int d) {
              // The form with the exponent, which the block prints when it is the smaller.
              s.var_StatusInteraktion2[d][A] = kRefused;
            },
            [] { return L(78); }},
        // Masonry.
        Row{"pull-out in masonry", Design::masonry, [](DesignState& s, int d) { s.var_StatusNRkp[d][A] = kRefused; },
            [] { return L(852); }},
        Row{"masonry breakout, single anchor", Design::masonry,
            [](DesignState& s, int d) { s.var_StatusNRkb1[d][A] = kRefused; },
            [] { return L(853) + " (" + L(869) + ")"; }},
        Row{"masonry breakout, group", Design::masonry,
            [](DesignState& s, int d) { s.var_StatusNRkb2[d][A] = kRefused; },
            [] { return L(853) + " (" + L(870) + ")"; }},
        Row{"pull-out of a unit", Design::masonry, [](DesignState& s, int d) { s.var_StatusNRkpb[d][A] = kRefused; },
            [] { return L(854); }},
        Row{"local unit failure, single anchor", Design::masonry,
            [](DesignState& s, int d) { s.var_StatusVRkb1[d][A] = kRefused; },
            [] { return L(855) + " (" + L(869) + ")"; }},
        // Multiple use.
        Row{"maximum load of a fixing point", Design::multipleUse,
            [](DesignState& s, int d) { s.var_statusFgSd[d][A] = kRefused; }, [] { return L(754); }},
        Row{"load-bearing capacity", Design::multipleUse,
            [](DesignState& s, int d) { s.var_StatusNRkc[d][A] = kRefused; }, [] { return L(390); }}),
    [](const ::testing::TestParamInfo<Row>& i) {
      std::string n;
      for (const char* c = i.param.block; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

// A block that cannot be printed (a value no format can print) is taken back and prints as
// its head with the check refused, the page going on: the head its page gives it is its own.
// The steel block in tension prints nothing that could fail on these designs.
constexpr double kUnprintable = 1e300;

class UnprintableBlockHeads : public RefusedBlockHeads {};

TEST_P(UnprintableBlockHeads, ABlockThatCannotBePrintedShowsItsOwnHead) {
  const Row& r = GetParam();
  run(r.design);
  r.refuse(*S, DNr);
  const std::vector<Sentence> sentences = refusedSentences(uDruck_neu::renderReport(DNr));
  ASSERT_EQ(sentences.size(), 1u) << r.block;
  EXPECT_EQ(sentences[0].head, r.head()) << r.block << ", page " << sentences[0].page;
  EXPECT_EQ(sentences[0].text.color, uDruck_neu::red) << r.block;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, UnprintableBlockHeads,
    ::testing::Values(Row{"pull-out", Design::edgePair, [](DesignState& s, int d) { s.var_N0Rkp[d][A] = kUnprintable; },
                          [] { return L(254); }},
                      Row{"combined pull-out and concrete", Design::bonded,
                          [](DesignState& s, int d) { s.var_NccrNp[d][A] = kUnprintable; }, [] { return L(494); }},
                      Row{"pull-out in masonry", Design::masonry,
                          [](DesignState& s, int d) { s.var_NRdp[d][A] = kUnprintable; }, [] { return L(852); }},
                      Row{"concrete cone", Design::edgePair,
                          [](DesignState& s, int d) { s.var_NccrN[d][A] = kUnprintable; }, [] { return L(255); }},
                      Row{"splitting", Design::edgePair,
                          [](DesignState& s, int d) { s.var_Nccrsp[d][A] = kUnprintable; }, [] { return L(269); }},
                      Row{"steel in shear", Design::edgePair,
                          [](DesignState& s, int d) { s.var_V0Rks[d][A] = kUnprintable; },
                          [] { return L(253) + " " + L(172); }},
                      Row{"steel in shear with lever arm", Design::standOff,
                          [](DesignState& s, int d) { s.var_M0Rks[d][A] = kUnprintable; },
                          [] { return L(253) + " " + L(171); }},
                      Row{"pry-out", Design::edgePair, [](DesignState& s, int d) { s.var_VccrN[d][A] = kUnprintable; },
                          [] { return L(258); }},
                      Row{"concrete edge", Design::edgePair,
                          [](DesignState& s, int d) { s.var_k1cV[d][A] = kUnprintable; }, [] { return L(259); }}),
    [](const ::testing::TestParamInfo<Row>& i) {
      std::string n;
      for (const char* c = i.param.block; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

}  // namespace
}  // namespace qev::test

#pragma once
// A concrete design that passes every input check, with recording services; tests change
// one input at a time from here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "catalogue/TypeLoading.h"
#include "products/Dispatch.h"
#include "run/InputChecks.h"
#include "state/Arrangement.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "support/FakeFrontEnd.h"
#include "support/FakeServices.h"
#include "support/QevTest.h"

namespace qev::test {

// The product-wide minima the checks read; the fixture's type writes them on p_Daten(0).
struct Minima {
  double min_Df = 0, min_dA = 0, min_Bauteildicke = 0, min_Achsabstand = 0, min_Randabstand = 0, min_Achsabstand_fi = 0,
         min_s_g = 0, min_s_u = 0, min_c_g = 0, min_c_u = 0;
};
inline Minima& minima() {
  static Minima m;
  return m;
}
inline void writeMinima(int i) {
  if (i != 0) return;
  auto& s = state();
  const Minima& m = minima();
  s.min_Df = m.min_Df;
  s.min_dA = m.min_dA;
  s.min_Bauteildicke = m.min_Bauteildicke;
  s.min_Achsabstand = m.min_Achsabstand;
  s.min_Randabstand = m.min_Randabstand;
  s.min_Achsabstand_fi = m.min_Achsabstand_fi;
  s.min_s_g = m.min_s_g;
  s.min_s_u = m.min_s_u;
  s.min_c_g = m.min_c_g;
  s.min_c_u = m.min_c_u;
}

class CheckTest : public QevTest {
 protected:
  void SetUp() override {
    uSprache::reloadLanguageTables();
    // The expected texts are written with a decimal point.
    sep_ = DecimalSeparator();
    SetDecimalSeparator('.');
    uSteuerung::setdbdub();
    uTest::hiddenNotes().clear();
    minima() = {};
    auto& m = minima();
    m.min_Bauteildicke = 100;
    m.min_c_g = 50;
    m.min_s_g = 60;
    m.min_c_u = 40;
    m.min_s_u = 50;
    m.min_dA = 10;
    m.min_Df = 12;

    auto& s = state();
    s.Anker = 5000;  // temperature limits 50 / 80 °C
    testHooks().procedures[products::procedureNameFor(5000)] = &writeMinima;
    s.maxDuebelTyp = 3;
    s.varCalcMeth = 0;
    s.fckCyl = 25;
    s.fckCube = 30;
    s.Gerissen = true;
    s.hBauteil = 200;
    s.user_ltemp = 20;
    s.user_ktemp = 40;
    s.var_kraftRechnen[1] = true;
    s.var_TensionLoads[1] = true;
    s.var_Fd[1][1] = 10;
    s.MoertelDruckfestigkeit = 30;
    s.AlphaM = 1.0;  // a new design's, the stand-off dialog's least
    plate(0, 200, 200);
    messages().expectBoxes = true;
  }

  // Arrangement k with a plate x by y and symmetric holes.
  void plate(int k, double x, double y, double sx1 = 0, double sy1 = 0) {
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

  void TearDown() override {
    testHooks().procedures.clear();
    SetDecimalSeparator(sep_);
  }
  char sep_ = '.';

  FakeMessages& messages() { return fake.messages; }
  const std::vector<std::string>& panel() { return fake.notes.lines; }
  std::string firstBox() { return messages().boxes.empty() ? "<no box>" : messages().boxes.front().text; }
  bool panelHas(const std::string& line) { return std::find(panel().begin(), panel().end(), line) != panel().end(); }

  FakeServices fake;
  FakeFrontEnd windows;
};

// One rule: the design changed to the value on its boundary passes, to the next value
// fails with the text given (the loud text of the master check, the line of the panel).
struct RuleCase {
  const char* name;
  std::function<void()> boundary, beyond;
  std::string box, note;
};

inline void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Parameterised over a table of rule cases: the boundary passes the master check without a
// box and leaves the panel empty; the next value stops the master check with exactly one box
// and puts its line into the panel.
class RuleTest : public CheckTest, public ::testing::WithParamInterface<RuleCase> {
 protected:
  void run() {
    const RuleCase& c = GetParam();
    c.boundary();
    EXPECT_TRUE(uTest::Test_Alles()) << firstBox();
    EXPECT_TRUE(messages().boxes.empty());
    EXPECT_TRUE(uTest::TestVorschau()) << (panel().empty() ? "" : panel().front());
    c.beyond();
    EXPECT_FALSE(uTest::Test_Alles());
    ASSERT_EQ(messages().boxes.size(), 1u);
    EXPECT_EQ(messages().boxes[0].text, c.box);
    EXPECT_FALSE(uTest::TestVorschau());
    EXPECT_TRUE(panelHas(c.note)) << (panel().empty() ? "<empty panel>" : panel().front());
  }
};

}  // namespace qev::test

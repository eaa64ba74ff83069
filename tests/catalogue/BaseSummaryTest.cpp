// The base-material summary and the temperature range of a design.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "catalogue/BaseSummary.h"
#include "state/Errors.h"
#include "state/Numbers.h"
#include "support/FakeFrontEnd.h"

namespace qev::test {
namespace {

class SummaryTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    SetDecimalSeparator(',');
  }
  void TearDown() override {
    SetDecimalSeparator('.');
    CatalogueTest::TearDown();
  }
  const std::vector<std::string>& lines() { return state().catalogueView.mm_Untergrund; }
  bool hasLine(const std::string& l) {
    for (const auto& x : lines())
      if (x == l) return true;
    return false;
  }
};

const std::string SP = "[RTF FontName=Arial; FontSize=6; FontColor=clBtnFace] . [RTF/]";
std::string H(const std::string& t) { return "[RTF FontName=Arial; FontSize=10; FontStyle=Underline]" + t + "[RTF/]"; }

TEST_F(SummaryTest, ConcreteSummaryLineByLine) {
  auto& t = s();
  t.varCalcMeth = 1;
  t.fckCyl = 25;
  t.Gerissen = true;
  t.but_beweinfluss = 1;
  t.but_rueckhaenge = 2;
  t.betondeckung = 32.45;
  t.spaltbew = 1;
  t.bohrer = 1;
  t.propChemie = true;
  t.bohrloch = 1;
  t.propVarHef = true;
  t.festhef = true;
  t.user_hef = 90;
  t.user_ltemp = 24;
  t.user_ktemp = 40;
  uSteuerung::setWerteUntergrund();
  const std::vector<std::string> expected{
      H("Beton"),
      " gerissener Beton (Zugzone) C25/30",
      SP,
      H("Bewehrung"),
      " normale oder ohne Bewehrung",
      " mit Rand- und Rückhängebewehrung",
      " Betondeckung c[RTF FontName=Arial; FontSize=8; CharacterOffset=tief]nom[RTF/] = 32,45 mm",
      " mit Bewehrung gegen Spalten",
      SP,
      H("Montagebedingungen"),
      " Diamantbohren",
      " feuchtes Bohrloch",
      " feste Verankerungstiefe h[RTF FontName=Arial; FontSize=8; CharacterOffset=tief]ef[RTF/] = 90 mm",
      SP,
      H("Temperaturbereich"),
      " Langzeittemperatur ≤ 24 °C",
      " Kurzzeittemperatur ≤ 40 °C"};
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(t.Betonklasse, "C25/30");
  const auto& v = state().catalogueView;
  EXPECT_TRUE(v.btnRandObenEnabled && v.btnRandUntenEnabled);
  EXPECT_EQ(v.btnRandLinksHint, "randnah links");
  EXPECT_EQ(v.btnRandRechtsHint, "randnah rechts");
}

TEST_F(SummaryTest, ConcreteClassFromTheStrengthOfTheMethod) {
  const struct {
    int method, cyl, cube;
    const char* cls;
  } cases[] = {{0, 30, 0, "C30/37"}, {2, 0, 37, "C30/37"}, {0, 60, 0, "C20/25"}, {3, 0, 10, "C20/25"},
               {1, 12, 0, "C12/15"}, {2, 0, 60, "C50/60"}, {0, 22, 0, "C50/60"}};  // 22 is no class
  for (const auto& c : cases) {
    s().varCalcMeth = c.method;
    s().fckCyl = c.cyl;
    s().fckCube = c.cube;
    uSteuerung::setWerteUntergrund();
    EXPECT_EQ(s().Betonklasse, c.cls) << c.method << " " << c.cyl << " " << c.cube;
  }
}

TEST_F(SummaryTest, ConcreteCoverOnlyUnderTheNewerCode) {
  s().but_rueckhaenge = 2;
  s().varCalcMeth = 2;
  uSteuerung::setWerteUntergrund();
  EXPECT_EQ(lines().size(), 13u);
  s().varCalcMeth = 1;
  uSteuerung::setWerteUntergrund();
  EXPECT_EQ(lines().size(), 14u);
}

TEST_F(SummaryTest, NonBondedTypeForcesDryHole) {
  s().bohrloch = 2;
  uSteuerung::setWerteUntergrund();
  EXPECT_EQ(s().bohrloch, 0);
  EXPECT_FALSE(hasLine(" wassergefülltes Bohrloch"));
}

TEST_F(SummaryTest, SizeOfTheOptimumDepthGoesBackToTheFirstWhenNotInTheList) {
  s().propVarHef = true;
  s().festhef = false;
  // user_dia 0 and negative values are no size either (sizes count from 1)
  const struct {
    int anker, dia, after;
    const char* name;
  } cases[] = {{44000, 9, 1, "M8"},  {44000, 8, 8, "M30"},   {44000, 0, 1, "M8"},      {81200, 7, 1, "M8"},
               {77100, 6, 6, "M20"}, {47000, 10, 1, "ø8mm"}, {82800, 10, 10, "ø32mm"}, {71800, -3, 1, "ø8mm"}};
  for (const auto& c : cases) {
    s().Anker = c.anker;
    s().user_dia = c.dia;
    uSteuerung::setWerteUntergrund();
    EXPECT_EQ(s().user_dia, c.after) << c.anker << " " << c.dia;
    EXPECT_TRUE(hasLine(std::string(" optimale Verankerungstiefe für ") + c.name)) << c.anker << " " << c.dia;
  }
  s().Anker = 3000;  // no list: no line, user_dia untouched
  s().user_dia = 12;
  uSteuerung::setWerteUntergrund();
  EXPECT_EQ(s().user_dia, 12);
  s().propOptHef = true;
  uSteuerung::setWerteUntergrund();
  EXPECT_TRUE(hasLine(" optimale Verankerungstiefe"));
}

class MasonryTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    auto& t = s();
    t.selUntergrund = 1;
    t.selMauerwerk = 3;
    auto& u = t.dbBrick[3];
    u.recLang = "Kalksand-Vollstein KS 2DF";
    u.recKurz = "KS";
    u.recStrength = {12, 20, 28, 0};
    u.recDensity = 1.8;
    t.selStrength = 1;
    t.selMoertel = 1;
    t.selFugensichtb = 0;
    t.selStoFuvermoer = 1;
    t.cFuge = 12.5;
    t.selVerband = 1;
    t.hBauteil = 175.0;
    t.userAuflast = 0.5;
    t.user_ltemp = 24;
    t.user_ktemp = 40;
  }
};

TEST_F(MasonryTest, MasonrySummaryLineByLine) {
  FakeFrontEnd windows;
  s().selNuka = 5;
  uSteuerung::setWerteUntergrund();
  const std::vector<std::string> expected{
      H("Mauerwerk"),
      " Kalksand-Vollstein KS 2DF",
      " f[RTF FontName=Arial; FontSize=8; CharacterOffset=tief]b[RTF/] ≥ 20 N/mm[RTF FontName=Arial; FontSize=8; "
      "CharacterOffset=hoch]2[RTF/]     [RTF FontName=Symbol; FontSize=10; ]r[RTF/] ≥ 1,8 kg/dm[RTF "
      "FontName=Arial; FontSize=8; CharacterOffset=hoch]3[RTF/]",
      SP,
      H("Fugen"),
      " Mörtelklasse M10 - M20",
      " Stoßfugen: sichtbar; nicht vermörtelt",
      SP,
      H("Wandeigenschaften"),
      " Binderverband",
      " Wanddicke h = 175mm",
      " Bemessungsdruckspannung: 0,5 N/mm[RTF FontName=Arial; FontSize=8; CharacterOffset=hoch]2[RTF/]",
      SP,
      H("Anwendungsbedingungen"),
      " Nutzungskategorie: d/w; w/d; w/w",
      " Temperaturbereich ≤ 24 °C / 40 °C"};
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(s().selNuka, 1);
  const auto& v = state().catalogueView;
  EXPECT_FALSE(v.btnRandObenEnabled || v.btnRandUntenEnabled);
  EXPECT_EQ(v.btnRandLinksHint, "freier Rand links");
  EXPECT_TRUE(v.pn_cfminVisible);
  EXPECT_EQ(v.lb_cfmin, "12,5");
  EXPECT_EQ(windows.count(Step::switchRand), 1);
}

// The summary shows an input with every decimal it holds, up to four, its pattern as the least:
// the number the user reads is the number the checks use.
TEST_F(MasonryTest, InputsShowTheDecimalsTheyHold) {
  const std::string sup2 = "[RTF FontName=Arial; FontSize=8; CharacterOffset=hoch]2[RTF/]";
  const std::string subNom = "[RTF FontName=Arial; FontSize=8; CharacterOffset=tief]nom[RTF/]";
  struct Row {
    std::function<void()> set;
    std::string shown;
    bool jointLabel = false;  // the label of the joint distance, not a summary line
  } rows[] = {
      {[this] { s().userAuflast = 0.125; }, " Bemessungsdruckspannung: 0,125 N/mm" + sup2},    // "0.0#"
      {[this] { s().userAuflast = 0.1234; }, " Bemessungsdruckspannung: 0,1234 N/mm" + sup2},  // "0.0#"
      {[this] { s().userAuflast = 2; }, " Bemessungsdruckspannung: 2,0 N/mm" + sup2},          // the least
      {[this] { s().hBauteil = 175.125; }, " Wanddicke h = 175,125mm"},  // five significant digits: 175,13
      {[this] { s().hBauteil = 9999.1234; }, " Wanddicke h = 9999,1234mm"},
      {[this] { s().cFuge = 12.75; }, "12,75", true},  // "0.#"
      {[this] { s().cFuge = 12.3456; }, "12,3456", true},
      {[this] {
         s().selUntergrund = 0;
         s().varCalcMeth = 1;
         s().but_rueckhaenge = 2;
         s().betondeckung = 12.75;
       },
       " Betondeckung c" + subNom + " = 12,75 mm"},  // "0.#"
  };
  // Each row sets its own input and reads only what shows it; the concrete row comes last.
  for (const Row& r : rows) {
    r.set();
    uSteuerung::setWerteUntergrund();
    if (r.jointLabel)
      EXPECT_EQ(state().catalogueView.lb_cfmin, r.shown);
    else
      EXPECT_TRUE(hasLine(r.shown)) << r.shown;
  }
}

TEST_F(MasonryTest, UsersUnitDryUseAndHiddenJoints) {
  s().userStein = true;
  s().userStLaenge = 240;
  s().userStBreite = 115;
  s().userStHoehe = 113;
  s().boolUseKatDry = true;
  s().selFugensichtb = 1;
  s().boolStoFukleiner5 = true;
  uSteuerung::setWerteUntergrund();
  EXPECT_EQ(lines()[1], " KS ≥ 240/115/113");
  EXPECT_TRUE(hasLine(" Stoßfugen: nicht sichtbar"));
  EXPECT_TRUE(hasLine(" geplante Fugenbreite ≤ 5 mm"));
  EXPECT_TRUE(hasLine(" Nutzungskategorie: d/d"));
  EXPECT_EQ(s().selNuka, 0);
  EXPECT_FALSE(state().catalogueView.pn_cfminVisible);
}

TEST_F(MasonryTest, VisibleHeadJointsOfAnotherKindAddNoJointLine) {
  state().catalogueView.pn_cfminVisible = true;
  s().selStoFuvermoer = 2;
  uSteuerung::setWerteUntergrund();
  for (const auto& l : lines()) EXPECT_EQ(l.find("Stoßfugen"), std::string::npos);
  EXPECT_FALSE(state().catalogueView.pn_cfminVisible);
  EXPECT_EQ(state().catalogueView.lb_cfmin, "");
}

TEST_F(MasonryTest, StaleUnitOrStrengthIsARangeErrorAndKeepsTheOldSummary) {
  uSteuerung::setWerteUntergrund();
  const auto before = lines();
  s().selMauerwerk = 0;
  EXPECT_THROW(uSteuerung::setWerteUntergrund(), RangeError);
  s().selMauerwerk = 3;
  s().selStrength = 4;
  EXPECT_THROW(uSteuerung::setWerteUntergrund(), RangeError);
  EXPECT_EQ(lines(), before);
}

TEST_F(SummaryTest, EveryRebuildRendersAndUpdatesTheActionLabels) {
  FakeFrontEnd windows;
  uSteuerung::switchUntergrund(false);
  uSteuerung::setWerteUntergrund();
  EXPECT_EQ(windows.count(Step::renderUntergrund), 2);
  EXPECT_EQ(windows.count(Step::switchLabelLast), 2);
}

TEST_F(SummaryTest, TemperatureRangeIsTheLowestCoveringFromIVDown) {
  // Ranges 3, 2, 1 cover 40/70 (72 ≥ 40, 120 ≥ 70; 50 ≥ 40, 80 ≥ 70); range 0 fails (24 < 40).
  const int L[] = {24, 50, 72, 72}, K[] = {40, 80, 120, 120};
  for (int i = 0; i < 4; ++i) s().Ltemp[i] = L[i], s().Ktemp[i] = K[i];
  const struct { int lt, kt, r; } cases[] = {{40, 70, 1}, {80, 130, 4}, {20, 30, 0}, {72, 120, 2}, {24, 121, 4}};
  for (const auto& c : cases) {
    s().user_ltemp = c.lt;
    s().user_ktemp = c.kt;
    EXPECT_EQ(catalogue::chooseTempbereich(), c.r) << c.lt << "/" << c.kt;
  }
}

}  // namespace
}  // namespace qev::test

#include <functional>

#include "RunFixture.h"
#include "run/SizeTests.h"

namespace {
using namespace qev;
using qev::test::RunFixture;
using uTest::funcTest;
using uTest::funcTestMW;

constexpr int D = 2;

// A size that passes every rule: rectangular plate with holes 50 mm from its edges,
// clearance hole 14 mm (minimum 1.2 x 14 = 16.8 mm to the plate edge), no edges, thick member.
class Concrete : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    auto& s = st();
    s.boolApproval[D] = true;
    s.dub_pic = 0;
    recdub& r = s.dbdub[0];
    r.plattenform = 1368;
    r.llx_min1 = r.llx_min2 = r.lly_min1 = r.lly_min2 = 1.2;
    s.lx1 = s.lx2 = s.ly1 = s.ly2 = 50;
    s.x = s.y = 200;
    s.Df[D] = 14;
    s.DfL[D] = 20;
    s.dA[D] = 10;
    s.Mgew[D] = 12;
    s.hef[D] = 60;
    s.dnom[D] = 10;
    s.Gruppe = 1;
    s.hBauteil = 200;
    s.min_d[D] = 100;
    s.h1[D] = 80;
    s.varCalcMeth = 2;
  }
  void expectClean(const char* what) {
    EXPECT_EQ(funcTest(D), 1) << what;
    EXPECT_TRUE(list0(D).empty()) << what << ": " << (list0(D).empty() ? "" : list0(D)[0]);
  }
  void again() { st().var_FehlerListe[0][D].clear(); }
};

TEST_F(Concrete, BaselinePassesEveryRule) { expectClean("baseline"); }

TEST_F(Concrete, EachRuleOnBothSidesOfItsBoundary) {
  struct Case {
    const char* name;
    std::function<void(DesignState&)> set;
    int result;
    std::vector<std::string> lines;
  } cases[] = {
      {"user depth at hef_min",
       [](DesignState& s) {
         s.propVarHef = s.festhef = true;
         s.hefmin[D] = 60;
         s.hefmax[D] = 120;
         s.user_hef = 60;
       },
       1,
       {}},
      {"user depth at hef_max",
       [](DesignState& s) {
         s.propVarHef = s.festhef = true;
         s.hefmin[D] = 60;
         s.hefmax[D] = 120;
         s.user_hef = 120;
       },
       1,
       {}},
      {"user depth below",
       [](DesignState& s) {
         s.propVarHef = s.festhef = true;
         s.hefmin[D] = 60;
         s.hefmax[D] = 120;
         s.user_hef = 59;
       },
       -1,
       {"Zulässiger Bereich der Verankerungstiefe: hef_min = 60mm / hef_max = 120mm"}},
      {"user depth above, seismic bound",
       [](DesignState& s) {
         s.propVarHef = s.festhef = true;
         s.hefmin[D] = 60;
         s.hefmineq[D] = 70;
         s.var_kraftRechnen[5] = true;
         s.hefmax[D] = 120;
         s.user_hef = 69;
       },
       -1,
       {"Zulässiger Bereich der Verankerungstiefe: hef_min = 70mm / hef_max = 120mm"}},
      {"fatigue, hole as approved",
       [](DesignState& s) {
         s.dyna = true;
         s.user_df = 14;
       },
       1,
       {}},
      {"fatigue, other hole",
       [](DesignState& s) {
         s.dyna = true;
         s.user_df = 16;
       },
       1,
       {"Der gewählte Durchmesser df des Durchgangslochs im Anbauteil entspricht nicht den Vorgaben in der Bewertung.",
        "Durchgangsloch laut Bewertung: df = 14mm"}},
      {"hole just larger than the anchor", [](DesignState& s) { s.user_df = 10.5; }, 1, {}},
      {"hole equal to the anchor",
       [](DesignState& s) { s.user_df = 10; },
       -1,
       {"Das Durchgangslochs im Anbauteil ist kleiner oder gleich dem Durchmesser des gewählten Ankers. (df = 14mm)"}},
      {"hole-to-edge 0.00005 short", [](DesignState& s) { s.lx1 = 16.79995; }, 1, {}},
      {"hole-to-edge 0.001 short",
       [](DesignState& s) { s.lx1 = 16.799; },
       1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte! min lx = 16,8mm"}},
      {"rest exactly 5 mm",
       [](DesignState& s) { s.lx1 = 12; },
       1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte! min lx = 16,8mm"}},
      {"rest 4.9 mm",
       [](DesignState& s) { s.lx1 = 11.9; },
       -1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte! min lx = 16,8mm"}},
      {"both directions, equal minima",
       [](DesignState& s) { s.lx1 = s.ly1 = 16; },
       1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte! min lx = 16,8mm; min ly = 16,8mm"}},
      // The far side short on its own is named, with the minimum it shares: 1.2 x 14 = 16.8 mm.
      {"far side alone, equal minima",
       [](DesignState& s) { s.lx2 = 16.7; },
       1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte! min lx2 = 16,8mm"}},
      {"far side alone in y, equal minima",
       [](DesignState& s) { s.ly2 = 16.7; },
       1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte! min ly2 = 16,8mm"}},
      {"both directions, a far side alone",
       [](DesignState& s) { s.lx1 = s.ly2 = 16; },
       1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte! min lx = 16,8mm; min ly2 = 16,8mm"}},
      {"both directions, unequal minima",
       [](DesignState& s) {
         s.dbdub[0].llx_min2 = 1.5;
         s.lx1 = s.ly2 = 16;
       },
       1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte!",
        "min lx1 = 16,8mm; min lx2 = 21,0mm; min ly1 = 16,8mm; min ly2 = 16,8mm"}},
      {"only y, unequal",
       [](DesignState& s) {
         s.dbdub[0].lly_min1 = 2;
         s.ly1 = 20;
       },
       1,
       {"Durchgangsloch zu nah am Rand der Stahlplatte! min ly1 = 28,0mm; min ly2 = 16,8mm"}},
      // Round plate, symmetric holes, group 4: needed √(100² + 100²) + 2 x 16.8 = 175.02 mm.
      {"round plate just large enough",
       [](DesignState& s) {
         s.dbdub[0].plattenform = 1168;
         s.loch_sym = true;
         s.Gruppe = 4;
         s.sx1 = s.sy1 = 100;
         s.x = 175.022;
       },
       1,
       {}},
      {"round plate too small",
       [](DesignState& s) {
         s.dbdub[0].plattenform = 1168;
         s.loch_sym = true;
         s.Gruppe = 4;
         s.sx1 = s.sy1 = 100;
         s.x = 175;
       },
       1,
       {"Ankerplatte zu klein! (Achsabstand [√(sx1² + sy1²)] + 2,4 x 14 mm > Ankerplatte!)"}},
      // 165.4 - 141.42 - 14 = 9.98 < 10.
      {"round plate far too small",
       [](DesignState& s) {
         s.dbdub[0].plattenform = 1168;
         s.loch_sym = true;
         s.Gruppe = 6;
         s.sx1 = s.sy1 = 100;
         s.x = 165.4;
       },
       -1,
       {"Ankerplatte zu klein! (Achsabstand [√(sx1² + (sy1+sy2)²)] + 2,4 x 14 mm > Ankerplatte!)"}},
      {"spacing at its minimum",
       [](DesignState& s) {
         s.Gruppe = 20;
         s.sx1 = 60;
         s.s_min_u[D] = 60;
       },
       1,
       {}},
      {"spacing below",
       [](DesignState& s) {
         s.Gruppe = 20;
         s.sx1 = 59.9;
         s.s_min_u[D] = 60;
       },
       1,
       {"Achsabstand zu klein! s_min >= 60mm"}},
      {"cracked minima are used",
       [](DesignState& s) {
         s.Gerissen = true;
         s.Gruppe = 20;
         s.sx1 = 60;
         s.s_min_u[D] = 60;
         s.s_min_g[D] = 70;
       },
       1,
       {"Achsabstand zu klein! s_min >= 70mm"}},
      {"edge at its minimum",
       [](DesignState& s) {
         s.cx1 = 50;
         s.RandLinks = true;
         s.c_min_u[D] = 50;
       },
       1,
       {}},
      {"edge below",
       [](DesignState& s) {
         s.cx1 = 49;
         s.RandLinks = true;
         s.c_min_u[D] = 50;
       },
       1,
       {"Randabstand zu klein! c_min >= 50mm"}},
      {"fire edge below",
       [](DesignState& s) {
         s.fws = 2;
         s.cy2 = 99;
         s.RandUnten = true;
         s.c_min_fi[D] = 100;
       },
       1,
       {"Randabstand zu klein! c_min_fi >= 100mm"}},
      {"thickness at the minimum", [](DesignState& s) { s.min_d[D] = 200; }, 1, {}},
      {"thin member, drill hole inside",
       [](DesignState& s) {
         s.min_d[D] = 250;
         s.h1[D] = 199;
       },
       1,
       {"Bauteildicke ist nicht ausreichend! h_min >= 250mm"}},
      {"thin member, drill hole through",
       [](DesignState& s) {
         s.min_d[D] = 250;
         s.h1[D] = 200;
       },
       -1,
       {"Bauteildicke ist nicht ausreichend! h_min >= 250mm"}},
      // Group of three in a column, method 2: limit max(10 x 60, 60 x 10) = 600 mm.
      {"group of three at 600 mm",
       [](DesignState& s) {
         s.Gruppe = 3;
         s.dbdub[0].recdir = 2;
         s.var_Fd[1][2] = 5;
         s.cx1 = 600;
       },
       1,
       {}},
      {"group of three at 599 mm",
       [](DesignState& s) {
         s.Gruppe = 3;
         s.dbdub[0].recdir = 2;
         s.var_Fd[1][2] = 5;
         s.cx1 = 599;
       },
       -1,
       {"cx1 < 600mm", "Bei 3er oder 6er Dübelgruppen können Querlasten nur nachgewiesen werden, wenn pro Rand",
        "nicht mehr als zwei Dübel randnah (c < max(10hef; 60d)) angeordnet sind."}},
      {"group of three, axial only",
       [](DesignState& s) {
         s.Gruppe = 3;
         s.dbdub[0].recdir = 2;
         s.var_Fd[1][1] = 5;
         s.cx1 = 100;
       },
       1,
       {}},
      {"group of three, newer code, any edge",
       [](DesignState& s) {
         s.varCalcMeth = 0;
         s.Gruppe = 3;
         s.dbdub[0].recdir = 2;
         s.var_Fd[1][6] = 1;
         s.cx2 = 5000;
       },
       -1,
       {"Bei 3er oder 6er Dübelgruppen können Querlasten nur nachgewiesen werden, wenn pro Rand", L(926)}},
      {"group of three, filled gap, newer code",
       [](DesignState& s) {
         s.varCalcMeth = 0;
         s.boolRingspalt = true;
         s.Gruppe = 3;
         s.dbdub[0].recdir = 2;
         s.var_Fd[1][6] = 1;
         s.cx2 = 5000;
       },
       1,
       {}},
      // Slotted holes, arrangement 13: ss minimum 2.4 x 14 + 20 - 14 = 39.6, sr minimum 3 + 33.6 = 36.6.
      {"slotted holes at their minima",
       [](DesignState& s) {
         s.dub_pic = 13;
         s.dbdub[13] = s.dbdub[0];
         s.dbdub[13].reclangloch = true;
         s.std_dfl = true;
         s.sx1 = 39.6;
         s.sx2 = 36.6;
       },
       1,
       {}},
      {"slotted holes, first below",
       [](DesignState& s) {
         s.dub_pic = 13;
         s.dbdub[13] = s.dbdub[0];
         s.dbdub[13].reclangloch = true;
         s.std_dfl = true;
         s.sx1 = 39;
         s.sx2 = 36.6;
       },
       1,
       {"Lichter Abstand zwischen Durchgangslöchern zu klein!  Achsabstand oder Länge des Durchgangloches anpassen.",
        "z.B. Achsabstand min sx1 >= 40mm"}},
      {"slotted holes, both below, clear 4 mm",
       [](DesignState& s) {
         s.dub_pic = 13;
         s.dbdub[13] = s.dbdub[0];
         s.dbdub[13].reclangloch = true;
         s.std_dfl = true;
         s.sx1 = 24;
         s.sx2 = 30;
       },
       -1,
       {"Lichter Abstand zwischen Durchgangslöchern zu klein!  Achsabstand oder Länge des Durchgangloches anpassen.",
        "z.B. Achsabstände min sx1 >= 40mm / min sx2 >= 37mm"}},
      {"DORVAN water-filled, small drill",
       [](DesignState& s) {
         s.dorvan = true;
         s.bohrloch = 2;
         s.d0[D] = 12;
       },
       -1,
       {L(585), "im trockenen oder nassen Beton gesetzt werden, nicht in wassergefüllten Bohrlöchern."}},
      {"DORVAN water-filled, drill 14",
       [](DesignState& s) {
         s.dorvan = true;
         s.bohrloch = 2;
         s.d0[D] = 14;
       },
       1,
       {}},
      {"DORVAN small size, diamond drilling",
       [](DesignState& s) {
         s.dorvan = true;
         s.bohrer = 1;
       },
       -1,
       {L(679)}},
      {"DORVAN small size, hammer drilling",
       [](DesignState& s) {
         s.dorvan = true;
         s.bohrer = 0;
       },
       1,
       {}},
  };
  for (const auto& c : cases) {
    SetUp();
    c.set(st());
    EXPECT_EQ(funcTest(D), c.result) << c.name;
    EXPECT_EQ(list0(D), c.lines) << c.name;
  }
}

// Rules 15 and 16 for each spacing and each edge on its own, at its minimum and 0.1 mm on
// either side, in cold and under fire (R60): whichever spacing of the group or edge that
// exists is short, the size is flagged. Minima 60 mm (spacing) and 50 mm (edge), under fire
// 100 mm each; the group's other spacings are 300 mm, the other edges absent.
TEST_F(Concrete, MinimaOfEverySpacingAndEveryEdgeOnBothSidesOfTheirLimit) {
  struct Distance {
    const char* name;
    int gruppe;                  // a group that has this spacing; 1 for an edge
    double DesignState::*value;  // the spacing or edge distance under test
    bool DesignState::*edge;     // the edge flag, nullptr for a spacing
  };
  const Distance distances[] = {
      {"sx1", 20, &DesignState::sx1, nullptr},
      {"sx2", 30, &DesignState::sx2, nullptr},
      {"sy1", 2, &DesignState::sy1, nullptr},
      {"sy2", 3, &DesignState::sy2, nullptr},
      {"cx1", 1, &DesignState::cx1, &DesignState::RandLinks},
      {"cx2", 1, &DesignState::cx2, &DesignState::RandRechts},
      {"cy1", 1, &DesignState::cy1, &DesignState::RandOben},
      {"cy2", 1, &DesignState::cy2, &DesignState::RandUnten},
  };
  for (const bool fire : {false, true}) {
    for (const Distance& d : distances) {
      const bool spacing = d.edge == nullptr;
      const double limit = fire ? 100 : spacing ? 60 : 50;
      for (const double offset : {-0.1, 0.0, 0.1}) {
        SetUp();
        DesignState& s = st();
        s.Gruppe = d.gruppe;
        s.s_min_u[D] = 60;
        s.c_min_u[D] = 50;
        if (fire) {
          s.fws = 2;
          s.s_min_fi[D] = s.c_min_fi[D] = 100;
          // Cold minima far below, so that only the fire rule can speak.
          s.s_min_u[D] = s.c_min_u[D] = 10;
        }
        if (spacing) {
          for (double DesignState::*other :
               {&DesignState::sx1, &DesignState::sx2, &DesignState::sy1, &DesignState::sy2})
            s.*other = 0;
          if (d.gruppe == 30) s.sx1 = 300;
          if (d.gruppe == 3) s.sy1 = 300;
        } else {
          s.*d.edge = true;
        }
        s.*d.value = limit + offset;
        const std::string what =
            std::string(d.name) + (fire ? " under fire" : "") + " at " + std::to_string(limit + offset);
        EXPECT_EQ(funcTest(D), 1) << what;
        const bool shortOf = offset < 0;
        const std::string line = spacing ? std::string("Achsabstand zu klein! s_min") + (fire ? "_fi" : "") +
                                               " >= " + std::to_string(static_cast<int>(limit)) + "mm"
                                         : std::string("Randabstand zu klein! c_min") + (fire ? "_fi" : "") +
                                               " >= " + std::to_string(static_cast<int>(limit)) + "mm";
        EXPECT_EQ(list0(D), shortOf ? StringList{line} : StringList{}) << what;
        EXPECT_EQ(spacing ? s.AchsCheck[D] : s.RandCheck[D], !shortOf) << what;
        EXPECT_TRUE(spacing ? s.RandCheck[D] : s.AchsCheck[D]) << what;
      }
    }
  }
}

// Each hole against its own plate edge: factors 1.2, 1.5, 2.0 and 2.5 on the 14 mm clearance
// hole give minima of 16.8 (lx1), 21 (lx2), 28 (ly1) and 35 mm (ly2); the side under test lies
// 0.001 mm short of its minimum, at it, or 0.001 mm beyond, the other sides at 50 mm.
TEST_F(Concrete, EachHoleToPlateEdgeDistanceAgainstItsOwnMinimum) {
  struct Side {
    const char* name;
    double DesignState::*distance;
    double minimum;
    const char* line;  // the reason when it is short
  };
  const std::string rim = "Durchgangsloch zu nah am Rand der Stahlplatte!";
  const Side sides[] = {
      {"lx1", &DesignState::lx1, 16.8, " min lx1 = 16,8mm; min lx2 = 21,0mm"},
      {"lx2", &DesignState::lx2, 21.0, " min lx1 = 16,8mm; min lx2 = 21,0mm"},
      {"ly1", &DesignState::ly1, 28.0, " min ly1 = 28,0mm; min ly2 = 35,0mm"},
      {"ly2", &DesignState::ly2, 35.0, " min ly1 = 28,0mm; min ly2 = 35,0mm"},
  };
  for (const Side& side : sides)
    for (const double offset : {-0.001, 0.0, 0.001}) {
      SetUp();
      DesignState& s = st();
      recdub& r = s.dbdub[0];
      r.llx_min1 = 1.2, r.llx_min2 = 1.5, r.lly_min1 = 2.0, r.lly_min2 = 2.5;
      s.*side.distance = side.minimum + offset;
      const bool shortOf = offset < 0;
      EXPECT_EQ(funcTest(D), 1) << side.name << " " << offset;
      EXPECT_EQ(s.StahlplattenCheck[D], !shortOf) << side.name << " " << offset;
      EXPECT_EQ(list0(D), shortOf ? StringList{rim + side.line} : StringList{}) << side.name << " " << offset;
    }
}

TEST_F(Concrete, SizeOutsideTheApprovalGetsNoFurtherChecks) {
  auto& s = st();
  s.boolApproval[D] = false;
  s.min_d[D] = 1000;  // would fail
  EXPECT_EQ(funcTest(D), 1);
  EXPECT_TRUE(list0(D).empty());
  s.boolApproval[D] = true;
  s.dorvet = s.Gerissen = true;
  s.tau_rkcr[D] = 0;
  EXPECT_EQ(funcTest(D), -1);
  EXPECT_FALSE(s.boolApproval[D]);
  EXPECT_EQ(list0(D), StringList{L(506)});
  again();
  s.dorvet = false;
  s.einschlaganker = true;
  s.Zulassung = "ETA-01/0001";
  EXPECT_EQ(funcTest(D), -1);
  EXPECT_EQ(list0(D), (StringList{L(384) + " ETA-01/0001", L(289), L(290)}));
}

TEST_F(Concrete, SpacingAndEdgeTogetherNameTheirPartners) {
  auto& s = st();
  // s_min 50 needs c 100; c_min 50 needs s 150. Two anchors in a row along the top edge.
  s.s_min_u[D] = 50;
  s.c_u[D] = 100;
  s.c_min_u[D] = 50;
  s.s_u[D] = 150;
  s.Gruppe = 20;
  s.sx1 = 60;
  s.RandOben = true;
  s.cy1 = 80;
  EXPECT_EQ(funcTest(D), 1);
  EXPECT_FALSE(s.RandAchsCheck[D]);
  // Edge needed: 100 - 0.5 x (60 - 50) = 95; spacing needed: (100 - 80) x 2 + 50 = 90.
  EXPECT_EQ(list0(D),
            (StringList{"Für Achsabstand: sx1= 60 mm erforderlicher Randabstand: cy1= 95 mm unterschritten!",
                        "Für Randabstand: cy1= 80 mm erforderlicher Achsabstand: sx1= 90 mm unterschritten!"}));
  // At the line itself nothing is missing.
  again();
  s.cy1 = 95;
  EXPECT_EQ(funcTest(D), 1);
  EXPECT_TRUE(s.RandAchsCheck[D]);
  EXPECT_TRUE(list0(D).empty());
  // A failed edge minimum leaves the combined check alone.
  again();
  s.cy1 = 40;
  funcTest(D);
  EXPECT_TRUE(s.RandAchsCheck[D]);
  EXPECT_EQ(list0(D), StringList{"Randabstand zu klein! c_min >= 50mm"});
}

TEST_F(Concrete, AreaRuleFamilyNeedsALargerEdgeDistance) {
  auto& s = st();
  s.galter3 = true;
  s.Apr_req_u[D] = 20000;
  s.c_min_u[D] = 25;  // single anchor at 25: 150 x 75 = 11250 < 20000; at 35: 210 x 105 = 22050
  s.RandLinks = true;
  s.cx1 = 34;
  EXPECT_EQ(funcTest(D), 1);
  EXPECT_EQ(list0(D), StringList{"Randabstand zu klein! c_min >= 35mm"});
  again();
  s.cx1 = 35;
  expectClean("edge at the area minimum");
}

// ---------------------------------------------------------------- masonry
class Masonry : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    auto& s = st();
    s.boolApproval[D] = true;
    s.dub_pic = 0;
    s.dbdub[0].plattenform = 1068;
    s.Df[D] = 14;
    s.dA[D] = 10;
    s.d0[D] = 14;
    s.hef[D] = 80;
    s.dnom[D] = 10;
    s.hBauteil = 240;
    s.min_d[D] = 100;
    s.h1[D] = 90;
    s.scrII[D] = 250;
    s.scrskr[D] = 200;
    s.MWccr[D] = 150;
    s.Gruppe = 4;
  }
  // Spacings and edges of 1 mm: every minimum of the unit shows in the lines.
  void probe() {
    auto& s = st();
    s.sx1 = s.sy1 = 1;
    s.RandLinks = s.RandRechts = true;
    s.cx1 = s.cx2 = 1;
  }
  static std::string spacingLine(double v, bool parallel) {
    return "Ein Achsabstand < " + FloatToStrFixed(v, 4, 0) +
           (parallel ? " mm parallel zur Lagerfuge ist nicht zulässig!"
                     : " mm senkrecht zur Lagerfuge ist nicht zulässig!");
  }
  static std::string edgeLine(double l, double r) {
    return "Randabstand zu klein! cx1 ≥ " + FloatToStrFixed(l, 4, 0) + " mm / cx2 ≥ " + FloatToStrFixed(r, 4, 0) +
           " mm";
  }
};

TEST_F(Masonry, MinimaOfAllFifteenUnits) {
  struct Expect {
    double par, perp, left, right;
  };
  // Four anchors, size 2, side edges. With tension and no shear:
  const Expect tension[16] = {
      {0, 0, 0, 0},         {100, 100, 125, 125}, {120, 120, 60, 60},   {120, 120, 60, 60},
      {120, 120, 100, 100}, {120, 120, 60, 60},   {100, 100, 150, 150}, {250, 200, 200, 200},
      {250, 200, 200, 200}, {250, 200, 175, 175}, {250, 200, 185, 185}, {200, 200, 150, 150},
      {100, 100, 60, 60},   {120, 100, 60, 60},   {100, 100, 100, 100}, {120, 120, 124, 124},
  };
  // With a shear force towards the right edge (Vx > 0) and no tension:
  const Expect shear[16] = {
      {0, 0, 0, 0},         {250, 200, 75, 150},  {120, 120, 60, 60},   {120, 120, 60, 60},
      {250, 200, 150, 150}, {120, 120, 60, 60},   {250, 200, 150, 150}, {250, 200, 150, 150},
      {250, 200, 150, 150}, {250, 200, 150, 150}, {250, 200, 150, 150}, {250, 200, 150, 150},
      {100, 100, 60, 60},   {250, 200, 60, 150},  {250, 200, 150, 150}, {120, 120, 60, 60},
  };
  for (int variant = 0; variant < 2; ++variant)
    for (int unit = 0; unit <= 15; ++unit) {
      SetUp();
      auto& s = st();
      s.selMauerwerk = unit;
      probe();
      if (variant == 0) {
        s.var_TensionLoads[1] = true;
      } else {
        s.var_ShearLoads[1] = true;
        s.var_Fd[1][2] = 5;
      }
      const Expect& e = variant == 0 ? tension[unit] : shear[unit];
      StringList want;
      if (e.perp > 1) want.push_back(spacingLine(e.perp, false));
      if (e.par > 1) want.push_back(spacingLine(e.par, true));
      if (e.left > 1) want.push_back(edgeLine(e.left, e.right));
      EXPECT_EQ(funcTestMW(D), want.empty() ? 1 : -1) << "unit " << unit << " variant " << variant;
      EXPECT_EQ(list0(D), want) << "unit " << unit << " variant " << variant;
    }
}

TEST_F(Masonry, UnitOneFirstSizeNeeds120) {
  auto& s = st();
  s.selMauerwerk = 1;
  s.var_TensionLoads[1] = true;
  s.RandLinks = true;
  s.cx1 = 120;
  s.sx1 = s.sy1 = 100;
  s.boolApproval[1] = true;
  EXPECT_EQ(funcTestMW(1), 1);
  EXPECT_EQ(funcTestMW(D), -1);  // every larger size needs 125
  EXPECT_EQ(list0(D), StringList{"Randabstand zu klein! cx1 ≥ 125 mm"});
}

TEST_F(Masonry, UnitSevenRelaxesItsSpacingsOnlyFarFromTheEdge) {
  auto& s = st();
  s.selMauerwerk = 7;
  s.RandLinks = true;
  s.cx1 = 210;
  s.sx1 = s.sy1 = 100;
  EXPECT_EQ(funcTestMW(D), 1);
  s.var_FehlerListe[0][D].clear();
  s.cx1 = 190;  // nearer than 200 mm: the unit's own spacings apply
  EXPECT_EQ(funcTestMW(D), -1);
  EXPECT_EQ(list0(D), (StringList{spacingLine(200, false), spacingLine(250, true)}));
}

TEST_F(Masonry, ApprovalGate) {
  auto& s = st();
  s.boolApproval[D] = false;
  EXPECT_EQ(funcTestMW(D), -1);
  EXPECT_EQ(list0(D), StringList{L(858)});
  EXPECT_FALSE(s.Anzeige_Duebelkraefte[D]);
  EXPECT_TRUE(s.StahlplattenCheck[D] && s.AchsCheck[D] && s.RandCheck[D] && s.DickeCheck[D] && s.hefcheck[D] &&
              s.tfixCheck[D] && s.RandAchsCheck[D]);
}

TEST_F(Masonry, SleeveRuleAtUnmortaredHeadJoints) {
  auto& s = st();
  s.Anker = 69100;
  s.selStoFuvermoer = 1;
  s.cFuge = 13;
  EXPECT_EQ(funcTestMW(D), -1);
  EXPECT_EQ(list0(D), (StringList{L(886), "Ein Abstand zur Stoßfuge < 14 mm ist nicht zulässig!"}));
  s.var_FehlerListe[0][D].clear();
  s.cFuge = 14;
  EXPECT_EQ(funcTestMW(D), 1);
  EXPECT_TRUE(list0(D).empty());
}

TEST_F(Masonry, ThinWallOnlyFlagsUnlessTheDrillHoleGoesThrough) {
  auto& s = st();
  s.min_d[D] = 250;
  EXPECT_EQ(funcTestMW(D), 1);
  EXPECT_FALSE(s.DickeCheck[D]);
  s.h1[D] = 240;
  EXPECT_EQ(funcTestMW(D), -1);
}

TEST_F(Masonry, PlateTooSmallBothWaysGivesOneLine) {
  auto& s = st();
  s.dbdub[0].plattenform = 1368;
  s.dbdub[0].llx_min1 = s.dbdub[0].llx_min2 = s.dbdub[0].lly_min1 = s.dbdub[0].lly_min2 = 1.2;
  s.lx1 = s.lx2 = s.ly1 = s.ly2 = 16;
  EXPECT_EQ(funcTestMW(D), 1);
  EXPECT_FALSE(s.StahlplattenCheck[D]);
  EXPECT_EQ(list0(D), StringList{"Durchgangsloch zu nah am Rand der Stahlplatte! min lx = 16,8mm; min ly = 16,8mm"});
}

}  // namespace

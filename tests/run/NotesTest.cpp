#include <algorithm>

#include "RunFixture.h"
#include "run/Notes.h"

namespace {
using namespace qev;
using qev::test::RunFixture;
using uTest::getHinweise;
using uTest::getHinweiseMW;

constexpr int D = 18;

class Notes : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    auto& s = st();
    s.dub_pic = 48;  // single anchor without plate
    s.dbdub[48].plattenform = 1068;
    s.hef[D] = 60;
    s.var_kraftRechnen[1] = true;
    s.DickeCheckTR029[D] = true;
    s.Zulassung = "ETA-99/0001";
  }
  const StringList& notes() { return st().var_HinweisListe[D]; }
  StringList lines(std::initializer_list<int> ns) {
    StringList out;
    for (int n : ns) out.push_back(L(n));
    return out;
  }
  static StringList cat(StringList a, const StringList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(Notes, ScreenListCanBeEmptyAndTheReportHasItsTail) {
  getHinweise(D, 0);
  EXPECT_TRUE(notes().empty());
  getHinweise(D, 1);
  EXPECT_EQ(notes(), (StringList{L(997), L(733), L(1061), "- " + L(1056) + " " + L(1062), L(1063), "",
                                 "[1] EN 1992-4:2018", "[2] EAD 330232-00-0601"}));
}

TEST_F(Notes, ReferencesByDesignMethod) {
  auto& s = st();
  s.varCalcMeth = 1;
  s.propChemie = true;
  getHinweise(D, 1);
  StringList tail(notes().end() - 4, notes().end());
  EXPECT_EQ(tail, (StringList{"", "[1] EN 1992-4:2018", "[2] EAD 330499-01-0601", "[6] " + L(1075)}));
  s.varCalcMeth = 2;
  s.propChemie = false;
  s.checkMehrfach = true;
  s.propSeismic = true;
  s.var_kraftRechnen[5] = true;
  getHinweise(D, 1);
  tail.assign(notes().end() - 5, notes().end());
  EXPECT_EQ(tail, (StringList{"", "[1] " + L(697), "[2] ETAG 001-1", "[3] ETAG 001-6", "[3] " + L(780)}));
  // Multiple use, method 2: 381 and lines 382 + " " + 383 (empty), so the line ends in a blank.
  EXPECT_NE(std::find(notes().begin(), notes().end(), L(382) + " "), notes().end());
}

TEST_F(Notes, ShallowEmbedmentFrom40mmDown) {
  auto& s = st();
  s.Anker = 3000;
  s.hef[D] = 40;
  getHinweise(D, 0);
  EXPECT_TRUE(notes().empty());
  s.hef[D] = 39.9;
  getHinweise(D, 0);
  EXPECT_EQ(notes(), lines({1117, 1118}));
  s.varCalcMeth = 2;
  s.Anker = 22000;
  getHinweise(D, 0);
  EXPECT_EQ(notes(), lines({323, 750}));
}

TEST_F(Notes, DorvanThreadSizeWithShearAppearsTwiceInTheReport) {
  auto& s = st();
  s.Anker = 37000;
  s.dub_pic = 0;
  s.dbdub[0].plattenform = 1368;
  s.var_Vhsd[D][1] = 4;
  getHinweise(D, 0);
  EXPECT_EQ(notes(), lines({554, 555}));
  EXPECT_TRUE(s.boolVhsd[D]);
  EXPECT_FALSE(s.boolNhsd[D]);
  getHinweise(D, 1);
  EXPECT_EQ(std::count(notes().begin(), notes().end(), L(554)), 2);
  // Row 15: the ring gap of a through setting, size above 5.
  EXPECT_NE(std::find(notes().begin(), notes().end(), L(547) + "."), notes().end());
}

TEST_F(Notes, EnlargedClearanceHoleOnlyWithoutReasonsOfRefusal) {
  auto& s = st();
  s.dub_pic = 0;
  s.dbdub[0].plattenform = 1368;
  s.Df[D] = 12;
  s.user_df = 14;
  s.var_NhSd[D][1] = 3;
  s.var_Vhsd[D][1] = 2;
  getHinweise(D, 0);
  EXPECT_EQ(notes(), lines({699, 694, 655, 656, 657}));
  s.var_FehlerListe[0][D].push_back("a reason");
  getHinweise(D, 0);
  EXPECT_TRUE(notes().empty());
}

TEST_F(Notes, ThroughInstallationOnRectangularAndRoundPlates) {
  auto& s = st();
  s.dub_pic = 0;
  recdub& r = s.dbdub[0];
  r.plattenform = 1368;
  r.llx_min1 = r.llx_min2 = r.lly_min1 = r.lly_min2 = 1.2;
  s.DfDurch[D] = 14;
  s.lx1 = 16;
  s.lx2 = s.ly1 = s.ly2 = 50;
  getHinweise(D, 1);
  EXPECT_NE(std::find(notes().begin(), notes().end(), L(999) + " min lx = 16,8mm"), notes().end());
  // The far side short on its own (1.2 x 14 = 16.8 mm) is named.
  s.lx1 = 50;
  s.lx2 = 16;
  getHinweise(D, 1);
  EXPECT_NE(std::find(notes().begin(), notes().end(), L(999) + " min lx2 = 16,8mm"), notes().end());
  EXPECT_EQ(std::find(notes().begin(), notes().end(), L(999) + " min lx = 16,8mm"), notes().end());
  // Round plate of six anchors, user hole 16: the text names the product's 14 mm.
  r.plattenform = 1168;
  s.loch_sym = true;
  s.Gruppe = 6;
  s.user_df = 16;
  s.Df[D] = 20;
  s.sx1 = s.sy1 = s.sy2 = 50;
  s.x = 100;
  getHinweise(D, 1);
  EXPECT_NE(std::find(notes().begin(), notes().end(),
                      L(1000) + " (" + L(211) + " [√(sx1² + (sy1+sy2)²)]" + L(184) + " 14 " + L(212) + ")"),
            notes().end());
}

// The sides in y are named as those in x (minimum 1.2 x 14 = 16.8 mm on every side): the near
// side short, or both, reads "min ly", the far side short on its own "min ly2". Where the far
// side's factor is 1.25 (1.25 x 14 = 17.5 mm) the sides of that direction are named one by one,
// judged by the minima of that direction alone.
TEST_F(Notes, ThroughInstallationNamesTheSidesInYAsInX) {
  auto& s = st();
  s.dub_pic = 0;
  recdub& r = s.dbdub[0];
  r.plattenform = 1368;
  r.llx_min1 = r.lly_min1 = 1.2;
  s.DfDurch[D] = 14;
  struct Case {
    const char* what;
    double lx1, ly1, ly2;
    std::string line;
    double xFar = 1.2, yFar = 1.2;  // the far sides' factors
  };
  const Case cases[] = {
      {"near side in y", 50, 16, 50, L(999) + " min ly = 16,8mm"},
      {"far side in y", 50, 50, 16, L(999) + " min ly2 = 16,8mm"},
      {"both sides in y", 50, 16, 16, L(999) + " min ly = 16,8mm"},
      {"near side in x, far side in y", 16, 50, 16, L(999) + " min lx = 16,8mm; min ly2 = 16,8mm"},
      {"near side in y, minima unlike in y", 50, 16, 50, L(999) + " min ly1 = 16,8mm; min ly2 = 17,5mm", 1.2, 1.25},
      {"near side in y, minima unlike in x", 50, 16, 50, L(999) + " min ly = 16,8mm", 1.25, 1.2},
  };
  for (const Case& c : cases) {
    r.llx_min2 = c.xFar;
    r.lly_min2 = c.yFar;
    s.lx1 = c.lx1;
    s.lx2 = 50;
    s.ly1 = c.ly1;
    s.ly2 = c.ly2;
    getHinweise(D, 1);
    StringList plate;
    for (const auto& l : notes())
      if (l.find("min l") != std::string::npos) plate.push_back(l);
    EXPECT_EQ(plate, StringList{c.line}) << c.what;
  }
}

TEST_F(Notes, MasonryScreenAndReport) {
  auto& s = st();
  s.dub_pic = 0;
  s.dbdub[0].plattenform = 1368;
  getHinweiseMW(D, 0);
  EXPECT_TRUE(notes().empty());
  getHinweiseMW(D, 1);
  EXPECT_EQ(notes(),
            cat(lines({990, 696}), cat(StringList{L(525) + "."}, cat(lines({887, 888, 889, 890, 733}),
                                                                     {"", "[1] " + L(885), "[2] ETA-99/0001"}))));
  s.dbdub[0].reclangloch = true;
  getHinweiseMW(D, 1);
  EXPECT_EQ(StringList(notes().begin() + 2, notes().begin() + 4), lines({525, 527}));
}

TEST_F(Notes, MasonryHeadJoints) {
  auto& s = st();
  s.Anker = 69100;
  s.selStoFuvermoer = 1;
  s.cFuge = 20;
  s.d0[5] = 14;
  getHinweiseMW(5, 0);
  EXPECT_EQ(s.var_HinweisListe[5], lines({886, 904, 905}));
  s.d0[6] = 14;
  getHinweiseMW(6, 0);
  EXPECT_EQ(s.var_HinweisListe[6], lines({904, 905}));
  s.d0[5] = 24;
  getHinweiseMW(5, 0);
  EXPECT_TRUE(s.var_HinweisListe[5].empty());
}

}  // namespace

// Every bound of the input checks, one field at a time, through both ways a user starts a
// calculation: the result button and the live preview. Each row takes the passing design of the
// fixture and puts exactly one field beyond its bound: the button shows one box naming what is
// wrong and calculates nothing, the preview shows the same rule in the notes and calculates
// nothing, and the field keeps what the user (or the project file) put there.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "present/Preview.h"
#include "present/ResultButton.h"
#include "run/DesignRunFixture.h"
#include "run/InputChecks.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

auto named = [](const auto& i) { return std::string(i.param.name); };

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

class BoundsByField : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    uSprache::reloadLanguageTables();
    fakes.messages.expectBoxes = true;
  }

  // The design of the fixture passes both roads: the premise of every row.
  void expectDesignPasses() {
    uQEV::refreshVorschau();
    EXPECT_TRUE(fakes.notes.lines.empty()) << fakes.notes.lines.front();
    uQEV::btnBerechnungClick();
    EXPECT_TRUE(fakes.messages.boxes.empty()) << fakes.messages.boxes.front().text;
    EXPECT_EQ(windows.resultsShown, 1);
  }

  // No load of any size and kind was distributed.
  void expectNothingCalculated(const char* road) {
    for (int d = 0; d <= 30; ++d)
      for (int k = 1; k <= 10; ++k) {
        ASSERT_EQ(S->var_NhSd[d][k], 0.0) << road << ": size " << d << " kind " << k;
        ASSERT_EQ(S->var_Vhsd[d][k], 0.0) << road << ": size " << d << " kind " << k;
      }
  }

  // The preview shows exactly the note, the button exactly the box, and neither calculates.
  void expectRefused(const std::string& box, const std::string& note) {
    fakes.notes.lines.clear();
    const uQEV::PreviewOutcome out = uQEV::refreshVorschau();
    EXPECT_EQ(out.kind, uQEV::PreviewOutcome::Kind::notes);
    EXPECT_EQ(fakes.notes.lines, std::vector<std::string>{note});
    expectNothingCalculated("preview");

    fakes.messages.boxes.clear();
    uQEV::btnBerechnungClick();
    EXPECT_EQ(windows.resultsShown, 0);
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].text, box);
    expectNothingCalculated("result button");
  }
};

// ---- lengths

std::string outside(const std::string& what, const std::string& range) {
  return what + " liegt außerhalb des Bereichs, den das Programm berechnet (" + range +
         "). Bitte prüfen Sie die Eingaben.";
}

struct LengthField {
  const char* field;        // as the box names it
  double DesignState::*at;  // the member it stands for
  bool eitherSide;          // ±10 000 mm instead of 0..10 000 mm
  bool standoff = false;    // bounded only on a stand-off installation
};

const LengthField kLengths[] = {
    {"x", &DesignState::x, false},
    {"y", &DesignState::y, false},
    {"t", &DesignState::t, false},
    {"sx1", &DesignState::sx1, false},
    {"sx2", &DesignState::sx2, false},
    {"sy1", &DesignState::sy1, false},
    {"sy2", &DesignState::sy2, false},
    {"lx1", &DesignState::lx1, true},
    {"lx2", &DesignState::lx2, true},
    {"ly1", &DesignState::ly1, true},
    {"ly2", &DesignState::ly2, true},
    {"cx1", &DesignState::cx1, false},
    {"cx2", &DesignState::cx2, false},
    {"cy1", &DesignState::cy1, false},
    {"cy2", &DesignState::cy2, false},
    {"h", &DesignState::hBauteil, false},
    {"df", &DesignState::user_df, false},
    {"dfl", &DesignState::user_dfl, false},
    {"ex", &DesignState::dex, true},
    {"ey", &DesignState::dey, true},
    {"c", &DesignState::betondeckung, false},
    {"cFuge", &DesignState::cFuge, false},
    {"e", &DesignState::e, false, true},
    {"e1", &DesignState::e1, false, true},
};

struct LengthCase {
  std::string name;
  LengthField f;
  double value;
  std::string shown;  // the value as the box writes it
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

// Above the bound, below it and not a number, for every field.
std::vector<LengthCase> lengthCases() {
  std::vector<LengthCase> v;
  for (const LengthField& f : kLengths) {
    const std::string n = f.field;
    v.push_back({n + "_above", f, 20000, "20000"});
    if (f.eitherSide)
      v.push_back({n + "_below", f, -20000, "-20000"});
    else
      v.push_back({n + "_negative", f, -1, "-1"});
    v.push_back({n + "_notANumber", f, NaN, "?"});
  }
  return v;
}

class LengthBound : public BoundsByField, public ::testing::WithParamInterface<LengthCase> {
 protected:
  void SetUp() override {
    BoundsByField::SetUp();
    // A design with a stand-off, so that its two lengths are bounded too.
    if (GetParam().f.standoff) {
      S->moertel = 1;
      S->e = 10;
      S->e1 = 15;
    }
  }
};

TEST_P(LengthBound, OneFieldBeyondItsBoundIsNamedByBothRoads) {
  const LengthCase& c = GetParam();
  const std::string range = c.f.eitherSide ? "-10000 bis 10000 mm" : "0 bis 10000 mm";
  const std::string text = outside(std::string(c.f.field) + " = " + c.shown + " mm", range);
  // Either end of the range passes the rule.
  for (double edge : {c.f.eitherSide ? -uTest::kMaxLength : 0.0, uTest::kMaxLength}) {
    S->*c.f.at = edge;
    EXPECT_TRUE(uTest::lengthsWithinBounds()) << edge;
    EXPECT_TRUE(uTest::Test_Laengen()) << edge;
  }
  EXPECT_TRUE(fakes.messages.boxes.empty());
  S->*c.f.at = c.value;
  expectRefused(text, text);
  EXPECT_TRUE(same(S->*c.f.at, c.value));
}

INSTANTIATE_TEST_SUITE_P(Fields, LengthBound, ::testing::ValuesIn(lengthCases()), named);

// ---- loads

// The box of the load bound names the bounds; which load is beyond is for the user to find.
std::string loadBoundText() {
  return "Die Einwirkungen liegen außerhalb des Bereichs, den das Programm berechnet: Kräfte bis höchstens "
         "100000 kN, Momente bis höchstens 100000 kNm (Betrag). Bitte prüfen Sie die Lasten.";
}

struct LoadCase {
  std::string name;
  int kind;       // 1..10, the actions of one kind; 0 for a fatigue array
  int array;      // 0..5: Fsdmin, Fsdmax, FEdmin, FEdmax, sFd, dFd (with kind 0)
  int component;  // 1..3 N, Vx, Vy in kN; 4..6 Mx, My, Mz in kNm
  double value;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

Arr<double, 1, 6>& fatigueArray(DesignState& s, int a) {
  Arr<double, 1, 6>* arrays[] = {&s.Fsdmin, &s.Fsdmax, &s.FEdmin, &s.FEdmax, &s.sFd, &s.dFd};
  return *arrays[a];
}

// Just beyond the bound, with both signs, for every component of every kind and of every
// array of a fatigue design; and one value that is not a number for each.
std::vector<LoadCase> loadCases() {
  const char* components[] = {"N", "Vx", "Vy", "Mx", "My", "Mz"};
  const char* arrays[] = {"Fsdmin", "Fsdmax", "FEdmin", "FEdmax", "sFd", "dFd"};
  std::vector<LoadCase> v;
  auto add = [&](const std::string& where, int kind, int array) {
    for (int c = 1; c <= 6; ++c)
      v.push_back({where + "_" + components[c - 1], kind, array, c, c % 2 ? 100000.5 : -100000.5});
    const int c = (kind + array) % 6 + 1;
    v.push_back({where + "_" + components[c - 1] + "_notANumber", kind, array, c, NaN});
  };
  for (int k = 1; k <= 10; ++k) add("kind" + std::to_string(k), k, 0);
  for (int a = 0; a < 6; ++a) add(arrays[a], 0, a);
  return v;
}

class LoadBound : public BoundsByField, public ::testing::WithParamInterface<LoadCase> {
 protected:
  double& field() {
    const LoadCase& c = GetParam();
    return c.kind ? S->var_Fd[c.kind][c.component] : fatigueArray(*S, c.array)[c.component];
  }
};

TEST_P(LoadBound, OneLoadBeyondTheBoundStopsBothRoads) {
  const LoadCase& c = GetParam();
  if (c.kind) {
    // A kind the design may carry, so that no other rule speaks.
    S->dyna = c.kind == 2 || c.kind == 3;
    S->kkw = c.kind == 4;
    if (c.kind != 1) loads(c.kind, {0, 0, 0, 0, 0, 0});
  } else {
    S->dyna = true;
    fatigueLimits();
    S->var_kraftRechnen[2] = S->var_kraftRechnen[3] = true;
  }
  // The bound itself, with either sign, passes the rule.
  const double bound = c.component <= 3 ? uTest::kMaxForce : uTest::kMaxMoment;
  for (double edge : {bound, -bound}) {
    field() = edge;
    EXPECT_TRUE(uTest::loadsWithinBounds()) << edge;
  }
  field() = c.value;
  expectRefused(loadBoundText(), loadBoundText());
  EXPECT_TRUE(same(field(), c.value));
}

INSTANTIATE_TEST_SUITE_P(Components, LoadBound, ::testing::ValuesIn(loadCases()), named);

// ---- displacement limits of seismic category C2

// The default type designed for seismic C2 actions with reduced displacements: each limit binds
// the direction it limits, and that direction is loaded in every row that refuses.
struct DisplacementCase {
  const char* name;
  std::vector<double> seismic;  // the seismic actions N, Vx, Vy, Mx, My, Mz
  double deltaN, deltaV;        // mm
  bool refused;
  bool calculated = true;  // the preview shows a result, passing rows only
};
void PrintTo(const DisplacementCase& c, std::ostream* os) { *os << c.name; }

class DisplacementLimit : public BoundsByField, public ::testing::WithParamInterface<DisplacementCase> {};

TEST_P(DisplacementLimit, ALimitOfNoneIsRefusedForTheDirectionItLimits) {
  const DisplacementCase& c = GetParam();
  S->userCatC = 2;
  S->redDisplacement = true;
  loads(5, c.seismic);
  S->deltaNseis = c.deltaN;
  S->deltaVseis = c.deltaV;
  const std::string t758 = "Keine Verschiebung ist nur ohne Einwirkungen möglich.";
  const std::string t759 = "Bitte geben Sie die maximal erlaubte Verschiebung ein.";
  if (c.refused) {
    expectRefused(t758 + "\r\n" + t759, t758 + " " + t759);
  } else {
    const uQEV::PreviewOutcome out = uQEV::refreshVorschau();
    for (const auto& line : fakes.notes.lines) EXPECT_EQ(line.find(t758), std::string::npos) << line;
    if (c.calculated) {
      EXPECT_EQ(out.kind, uQEV::PreviewOutcome::Kind::table);
      EXPECT_TRUE(fakes.notes.lines.empty()) << fakes.notes.lines.front();
    }
    uQEV::btnBerechnungClick();
    EXPECT_TRUE(fakes.messages.boxes.empty()) << fakes.messages.boxes.front().text;
    EXPECT_EQ(windows.resultsShown, 1);
  }
  EXPECT_TRUE(same(S->deltaNseis, c.deltaN));
  EXPECT_TRUE(same(S->deltaVseis, c.deltaV));
}

const std::vector<double> seismicShear{0, 6, 0, 0, 0, 0}, seismicTension{8, 0, 0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(Limits, DisplacementLimit,
                         ::testing::Values(
                             // A shear limit of 0 made every seismic shear resistance 0, and the sheet read "Nachweis
                             // nicht notwendig.".
                             DisplacementCase{"shearLimitZero", seismicShear, 2, 0, true},
                             DisplacementCase{"shearLimitNegative", seismicShear, 2, -1, true},
                             DisplacementCase{"shearLimitNotANumber", seismicShear, 2, NaN, true},
                             DisplacementCase{"tensionLimitZero", seismicTension, 0, 2, true},
                             DisplacementCase{"tensionLimitNotANumber", seismicTension, NaN, 2, true},
                             // Each limit binds only the direction it limits. (With no seismic tension, a tension
                             // limit of 0 still makes the seismic tension check 0 / 0 and no size passes: a fault of
                             // the calculation, not of this rule.)
                             DisplacementCase{"bothLimits", {8, 6, 0, 0, 0, 0}, 2, 2, false},
                             DisplacementCase{"shearOnlyWithoutTensionLimit", seismicShear, 0, 2, false, false},
                             DisplacementCase{"tensionOnlyWithoutShearLimit", seismicTension, 2, 0, false}),
                         named);

// The premise of every row: the design of the fixture passes both roads.
TEST_F(BoundsByField, TheDesignOfTheRowsPassesBothRoads) { expectDesignPasses(); }

}  // namespace
}  // namespace qev::test

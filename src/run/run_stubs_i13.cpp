// TEMPORARY stand-ins for the input checks, the admissibility, pass and notes routines, the
// masonry checks and the fatigue verification, which are written elsewhere. They are
// replaced at merge; until then they answer through qev::runstubs::answers() so that the
// design run can be tested. Their defaults are deliberately simple.
#include <cmath>

#include "run/RunNeeds.h"
#include "state/uVar.h"

namespace qev::runstubs {
Answers& answers() {
  static Answers a;
  return a;
}
}  // namespace qev::runstubs

namespace {
using qev::runstubs::answers;

double r3(double v) { return std::round(v * 1000) / 1000; }

// Governing utilisations of the size and kind; a NaN never passes.
bool within(int DNr, int Art, double limit, double limitInt, bool rounded) {
  const qev::DesignState& S = qev::state();
  auto ok = [&](double v, double lim) {
    if (!std::isfinite(v)) return false;
    return (rounded ? r3(v) : v) <= lim;
  };
  return ok(S.var_SchlechtStatusZug[DNr][Art], limit) && ok(S.var_SchlechtStatusQuer[DNr][Art], limit) &&
         ok(S.var_StatusInteraktion[DNr][Art] / (rounded ? 1.2 : 1.0), rounded ? limit : limitInt);
}
}  // namespace

namespace uTest {
bool Test_Alles() { return answers().Test_Alles ? answers().Test_Alles() : true; }
// The real tests set the per-size check flags True and clear them by their failing rules.
int admit(int DNr) {
  qev::DesignState& S = qev::state();
  S.StahlplattenCheck[DNr] = S.AchsCheck[DNr] = S.DickeCheck[DNr] = S.RandCheck[DNr] = true;
  S.RandAchsCheck[DNr] = S.tfixCheck[DNr] = S.BiegungCheck[DNr] = S.DickeCheckTR029[DNr] = true;
  return 1;
}
int funcTest(int DNr) { return answers().funcTest ? answers().funcTest(DNr) : admit(DNr); }
int funcTestMW(int DNr) { return answers().funcTestMW ? answers().funcTestMW(DNr) : admit(DNr); }
bool funcTestArt(int DNr, int Art) { return answers().funcTestArt ? answers().funcTestArt(DNr, Art) : true; }
bool funcIstStatus100(int DNr, int Art) {
  return answers().funcIstStatus100 ? answers().funcIstStatus100(DNr, Art) : within(DNr, Art, 1.0, 1.2, true);
}
bool funcIstDuebelOK(int DNr, int Art, int prozent) {
  if (answers().funcIstDuebelOK) return answers().funcIstDuebelOK(DNr, Art, prozent);
  if (prozent == 100) return funcIstStatus100(DNr, Art);
  if (prozent == 103) return within(DNr, Art, 1.03, 1.23, false);
  return true;
}
void Fehler_tfix(int) {}
void getHinweise(int, int) {}
void getHinweiseMW(int, int) {}
}  // namespace uTest

namespace uCalcZug {
void calcZugMW(int DNr, int Art) {
  if (answers().calcZugMW) answers().calcZugMW(DNr, Art);
}
}  // namespace uCalcZug
namespace uCalcQuerzug {
void calcQuerzugMW(int DNr, int Art) {
  if (answers().calcQuerzugMW) answers().calcQuerzugMW(DNr, Art);
}
}  // namespace uCalcQuerzug

namespace uCalculation {
void calcDynaDia(int DNr) {
  if (answers().calcDynaDia) answers().calcDynaDia(DNr);
}
void calcDyna() {
  if (answers().calcDyna) answers().calcDyna();
}
}  // namespace uCalculation

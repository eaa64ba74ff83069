#include "run/RunNeeds.h"

namespace uCalculation {

Neighbours& neighbours() {
  static Neighbours n;
  return n;
}

namespace via {
bool Test_Alles() { return neighbours().Test_Alles ? neighbours().Test_Alles() : uTest::Test_Alles(); }
int funcTest(int DNr) { return neighbours().funcTest ? neighbours().funcTest(DNr) : uTest::funcTest(DNr); }
int funcTestMW(int DNr) { return neighbours().funcTestMW ? neighbours().funcTestMW(DNr) : uTest::funcTestMW(DNr); }
bool funcTestArt(int DNr, int Art) {
  return neighbours().funcTestArt ? neighbours().funcTestArt(DNr, Art) : uTest::funcTestArt(DNr, Art);
}
bool funcIstDuebelOK(int DNr, int Art, int prozent) {
  return neighbours().funcIstDuebelOK ? neighbours().funcIstDuebelOK(DNr, Art, prozent)
                                      : uTest::funcIstDuebelOK(DNr, Art, prozent);
}
bool funcIstStatus100(int DNr, int Art) {
  return neighbours().funcIstStatus100 ? neighbours().funcIstStatus100(DNr, Art) : uTest::funcIstStatus100(DNr, Art);
}
void calcZugMW(int DNr, int Art) {
  if (neighbours().calcZugMW)
    neighbours().calcZugMW(DNr, Art);
  else
    uCalcZug::calcZugMW(DNr, Art);
}
void calcQuerzugMW(int DNr, int Art) {
  if (neighbours().calcQuerzugMW)
    neighbours().calcQuerzugMW(DNr, Art);
  else
    uCalcQuerzug::calcQuerzugMW(DNr, Art);
}
void calcDynaDia(int DNr) {
  if (neighbours().calcDynaDia)
    neighbours().calcDynaDia(DNr);
  else
    uCalculation::calcDynaDia(DNr);
}
void calcDyna() {
  if (neighbours().calcDyna)
    neighbours().calcDyna();
  else
    uCalculation::calcDyna();
}
}  // namespace via

}  // namespace uCalculation

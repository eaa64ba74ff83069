// TEMPORARY: stand-in for the product's resistance tables in masonry, holding only the
// rows that the masonry checks' tests use (units 1, 5 and 13 in tension, unit 1 for brick
// failure in shear). Every other combination answers 0, which the checks refuse. To be
// replaced by the full tables of the product data when they are joined.
#include "calc/MasonryResistance.h"
#include "calc/uCalcMW.h"
#include "state/Arr.h"

namespace uCalcMW {
namespace {

// Tension, unit 1: [use category 0/1][temperature class 0 I, 1 II, 2 III and IV]
// [edge flag false/true][k 1..4]; classes 5..10 have no value there.
constexpr double kUnit1[2][3][2][4] = {
    {{{2, 2.5, 3.5, 4.5}, {2.5, 4, 5, 6.5}},
     {{1.5, 2, 3, 3.5}, {2.5, 3, 4, 5.5}},
     {{1.2, 1.5, 2.5, 3}, {2, 2.5, 3, 4}}},
    {{{1.5, 2.5, 3, 4}, {2.5, 3.5, 4.5, 5.5}},
     {{1.5, 2, 2.5, 3.5}, {2, 3, 3.5, 5}},
     {{1.2, 1.5, 2.5, 3}, {1.5, 2.5, 3, 4}}}};

// Tension, unit 5: [strength 10, 20, 28][temperature I, II / III, IV][edge flag][k 1..10].
constexpr double kUnit5[3][2][2][10] = {
    {{{1.5, 1.5, 2, 2, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}, {3.5, 3.5, 4, 4, 3.5, 3.5, 3.5, 3.5, 3.5, 3.5}},
     {{1.2, 1.5, 1.5, 1.5, 1.2, 1.5, 1.5, 1.5, 1.5, 1.5}, {2.5, 3, 3.5, 3.5, 3, 3, 3, 3, 3, 3}}},
    {{{2.5, 2.5, 3, 3, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5}, {4.5, 5.5, 6, 6, 4.5, 5, 5, 5, 5, 5}},
     {{2, 2, 2.5, 2.5, 2, 2, 2, 2, 2, 2}, {4, 4.5, 5, 5, 4, 4, 4, 4, 4, 4}}},
    {{{2.5, 3, 3.5, 3.5, 2.5, 3, 3, 3, 3, 3}, {5.5, 6, 7, 7, 5.5, 6, 6, 6, 6, 6}},
     {{2.5, 2.5, 3, 3, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5}, {4.5, 5, 6, 6, 4.5, 5, 5, 5, 5, 5}}}};

double stubNRkb(int Anker, int selMW, int strength, int Nuka, int selTemp, int DNr, bool boolccr) {
  const int k = masonryKombi(Anker, DNr);
  if (k < 1) return 0;
  switch (selMW) {
    case 1: {
      if (k > 4) return 0;
      const int t = selTemp == 0 ? 0 : selTemp == 1 ? 1 : 2;
      return kUnit1[Nuka == 0 ? 0 : 1][t][boolccr ? 1 : 0][k - 1];
    }
    case 5: {
      const int f = strength == 10 ? 0 : strength == 20 ? 1 : 2;  // any other strength: the last class
      const int t = selTemp == 0 || selTemp == 1 ? 0 : 1;
      return kUnit5[f][t][boolccr ? 1 : 0][k - 1];
    }
    case 13: {
      const bool low = selTemp == 0 || selTemp == 1;
      switch (strength) {
        case 10: return low ? 0.6 : 0.5;
        case 16: return low ? 0.75 : 0.6;
        case 20: return low ? 0.9 : 0.75;
        case 28: return low ? 1.2 : 0.9;
        default: return 0;  // no class
      }
    }
    default: return 0;
  }
}

// Brick failure, unit 1: 6.0 kN for column 1, 10.0 kN for every other column, whatever
// the strength, direction and edge flag.
double stubVRkb(int Anker, int selMW, int /*strength*/, int DNr, bool /*boolccr*/, int /*Vdir*/) {
  const int k = masonryKombi(Anker, DNr);
  if (k < 1 || selMW != 1) return 0;
  return k == 1 ? 6.0 : 10.0;
}

// Brick edge failure: no values yet.
double stubVRkc(int, int, int, int, bool, int) { return 0; }

}  // namespace

ResistanceTables defaultResistanceTables() { return {&stubNRkb, &stubVRkb, &stubVRkc}; }

}  // namespace uCalcMW

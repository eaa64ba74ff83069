// Lookups the masonry checks share: the resistance column of a size, the group factors of
// shear, the product's resistance tables and the refusal of a check that has no values.
#include <cmath>

#include "calc/Masonry.h"
#include "calc/MasonryResistance.h"
#include "calc/TensionCommon.h"
#include "platform/TestHooks.h"
#include "state/Numbers.h"

namespace uCalcMW {
using namespace qev;

int masonryKombi(int Anker, int DNr) {
  switch (Anker) {
    case 69100:
    case 69200:
    case 69300:
    case 69400:
    case 69500:
    case 69600:
    case 69700:
      // rods M8..M16 alone (1..4), then the sieve sleeves; slots 6..15 repeat the
      // sleeves for the larger rods
      if (DNr >= 1 && DNr <= 5) return DNr;
      if (DNr >= 6 && DNr <= 12) return DNr == 6 || DNr == 8 ? 6 : DNr == 7 || DNr == 9 ? 7 : DNr - 2;
      if (DNr >= 13 && DNr <= 15) return DNr - 5;
      return 0;
    case 70100:
    case 70200:
    case 70300:
    case 70400:
    case 70500:
      switch (DNr) {
        case 1:
          return 2;
        case 2:
          return 3;
        case 3:
          return 4;
        case 4:
          return 6;
        case 5:
          return 7;
        case 6:
        case 9:
          return 8;
        case 7:
        case 10:
          return 9;
        case 8:
        case 11:
          return 10;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

bool istMWGruppe(int Gruppe) { return Gruppe == 1 || Gruppe == 2 || Gruppe == 20 || Gruppe == 4; }

void verweigern(const std::string& check, int DNr, int Art, const std::string& why) {
  uCalcZug::intern::nichtBildbar(check.c_str(), DNr, Art, why);
  state().var_lastCheck[DNr][Art] = false;
}

namespace {
// The product's tables, or a test's own lookup where the test hooks hold one.
const ResistanceTables& productTables() {
  static const ResistanceTables t = defaultResistanceTables();
  return t;
}
}  // namespace

double NRkbOf(int Anker, int selMW, int strength, int Nuka, int selTemp, int DNr, bool boolccr) {
  const auto& own = testHooks().NRkb;
  return own ? own(Anker, selMW, strength, Nuka, selTemp, DNr, boolccr)
             : productTables().NRkb(Anker, selMW, strength, Nuka, selTemp, DNr, boolccr);
}
double VRkbOf(int Anker, int selMW, int strength, int DNr, bool boolccr, int Vdir) {
  const auto& own = testHooks().VRkb;
  return own ? own(Anker, selMW, strength, DNr, boolccr, Vdir)
             : productTables().VRkb(Anker, selMW, strength, DNr, boolccr, Vdir);
}
double VRkcOf(int Anker, int selMW, int strength, int DNr, bool boolccr, int Vdir) {
  const auto& own = testHooks().VRkc;
  return own ? own(Anker, selMW, strength, DNr, boolccr, Vdir)
             : productTables().VRkc(Anker, selMW, strength, DNr, boolccr, Vdir);
}

}  // namespace uCalcMW

namespace uCalcZug {
double getNRkb(int selMW, int selStrength, int Nuka, int selTemp, int DNr, bool boolccr) {
  const double v = uCalcMW::NRkbOf(qev::state().Anker, selMW, selStrength, Nuka, selTemp, DNr, boolccr);
  // A value that is not a finite positive number is no value.
  return std::isfinite(v) && v > 0 ? v : 0.0;
}
}  // namespace uCalcZug

namespace uCalcQuerzug {
using namespace qev;
namespace {
double positiv(double v) { return std::isfinite(v) && v > 0 ? v : 0.0; }

// One group factor (rows 0..2 of c, s and factor): a row holds when the edge distance and
// the spacing reach its limits, a limit of 0 standing for the size's characteristic value;
// the last row that holds gives the factor, 0 when none does. Without an edge (ccmin 0)
// every edge limit is met.
double gruppenbeiwert(const MWRows& C, const MWRows& Sp, const MWRows& A, double ccr, double scr, double ccmin,
                      double ssmin) {
  if (ccmin == 0) {
    ccmin = ccr;
    for (int i = 0; i <= 2; ++i)
      if (ccmin <= C[i]) ccmin = C[i];
  }
  double r = 0;
  for (int i = 0; i <= 2; ++i) {
    const double ci = C[i] == 0 ? ccr : C[i];
    const double si = Sp[i] == 0 ? scr : Sp[i];
    if (ccmin >= ci && ssmin >= si) r = A[i];
  }
  return r;
}

const recMW& stein() { return state().dbBrick[state().selMauerwerk]; }
}  // namespace

double getVRkb(int selMW, int selStrength, int DNr, bool boolccr, int Vdir) {
  return positiv(uCalcMW::VRkbOf(state().Anker, selMW, selStrength, DNr, boolccr, Vdir));
}
double getVRkc(int selMW, int selStrength, int DNr, bool boolccr, int Vdir) {
  return positiv(uCalcMW::VRkcOf(state().Anker, selMW, selStrength, DNr, boolccr, Vdir));
}

double getAlphagVparaII(int DNR, int /*Art*/, double ccmin, double ssmin) {
  const recMW& b = stein();
  return gruppenbeiwert(b.recCalphagVparaII, b.recSalphagVparaII, b.recAlphagVparaII, state().MWccr[DNR],
                        state().scrII[DNR], ccmin, ssmin);
}
double getAlphagVparaskr(int DNR, int /*Art*/, double ccmin, double ssmin) {
  const recMW& b = stein();
  return gruppenbeiwert(b.recCalphagVparaSKR, b.recSalphagVparaSKR, b.recAlphagVparaSKR, state().MWccr[DNR],
                        state().scrskr[DNR], ccmin, ssmin);
}
double getAlphagVskrII(int DNR, int /*Art*/, double ccmin, double ssmin) {
  const recMW& b = stein();
  return gruppenbeiwert(b.recCalphagVskrII, b.recSalphagVskrII, b.recAlphagVskrII, state().MWccr[DNR],
                        state().scrII[DNR], ccmin, ssmin);
}
double getAlphagVskrskr(int DNR, int /*Art*/, double ccmin, double ssmin) {
  const recMW& b = stein();
  return gruppenbeiwert(b.recCalphagVskrSKR, b.recSalphagVskrSKR, b.recAlphagVskrSKR, state().MWccr[DNR],
                        state().scrskr[DNR], ccmin, ssmin);
}

}  // namespace uCalcQuerzug

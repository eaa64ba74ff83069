#pragma once
// What the design run needs of its neighbours in the same subsystem and of the masonry
// checks: the input checks, the admissibility and pass tests of a size, the notes, the
// masonry checks and the fatigue verification. Declared here with the names and signatures
// the drivers call; the definitions live with their own units.
#include <functional>

namespace uTest {
// Master check before a calculation: true when every input check passes.
bool Test_Alles();
// Admissibility of a size in concrete / masonry: above 0 admits the size.
int funcTest(int DNr);
int funcTestMW(int DNr);
// Admissibility of a size for one kind of action.
bool funcTestArt(int DNr, int Art);
// Pass test of a size and kind (prozent 100: strict, 103: tolerant, else the flags alone).
bool funcIstDuebelOK(int DNr, int Art, int prozent);
// Every utilisation of the size and kind, rounded to three decimals, at most 1.0.
bool funcIstStatus100(int DNr, int Art);
// Appends the minimum-fixture-thickness message of the size.
void Fehler_tfix(int DNr);
// Fill var_HinweisListe[DNr] with the notes of the size.
void getHinweise(int DNr, int ziel);
void getHinweiseMW(int DNr, int ziel);
}  // namespace uTest

namespace uCalcZug {
void calcZugMW(int DNr, int Art);
}
namespace uCalcQuerzug {
void calcQuerzugMW(int DNr, int Art);
}

namespace uCalculation {
// Fatigue verification: one size with the loads of kind 2, then the cyclic part of all sizes.
void calcDynaDia(int DNr);
void calcDyna();
}  // namespace uCalculation

// TEMPORARY: the stand-ins of the routines above (src/run/run_stubs_i13.cpp) answer through
// these hooks so that tests can steer them; an empty hook gives the stand-in's default.
namespace qev::runstubs {
struct Answers {
  std::function<bool()> Test_Alles;                     // default true
  std::function<int(int)> funcTest, funcTestMW;         // default 1
  std::function<bool(int, int)> funcTestArt;            // default true
  std::function<bool(int, int, int)> funcIstDuebelOK;   // default: funcIstStatus100 (100), tolerant (103), true
  std::function<bool(int, int)> funcIstStatus100;       // default: governing utilisations within 100 %
  std::function<void(int, int)> calcZugMW, calcQuerzugMW;
  std::function<void(int)> calcDynaDia;
  std::function<void()> calcDyna;
};
Answers& answers();
}  // namespace qev::runstubs

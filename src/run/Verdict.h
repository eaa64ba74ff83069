#pragma once
// The verdict of a size: may it be designed for a kind of action, does it pass, and the
// display values of its utilisations.
#include <string>

#include "state/Fixed4.h"

namespace uTest {

// A four-decimal value as message text with 0..3 decimals ("0.00" for any other Adigit),
// the locale's separator, halves away from zero at the last decimal shown.
std::string RoundFormatfloat(qev::Fixed4 MyValue, int Adigit);

// True when the size may be designed for the kind of action; clears var_lastCheck and
// appends the reasons to var_FehlerListe[Art][DNR] or [0][DNR].
bool funcTestArt(int DNR, int Art);
// The verdict: the size's flags and, with prozent 100 the strict and with 103 the tolerant
// test of its utilisations; any other prozent judges the flags alone.
bool funcIstDuebelOK(int DNr, int Art, int prozent);
// Utilisations rounded to thousandths against 1 (interaction / 1.2); also writes the
// display values. A utilisation that is not a finite number fails.
bool funcIstStatus100(int DNR, int Art);
// Unrounded utilisations against 1.03 (interaction 1.23); also writes the display values.
bool funcIstStatusOK(int DNR, int Art);
// Appends the minimum-fixture-thickness reason of the size to var_FehlerListe[0][DNR].
void Fehler_tfix(int DNR);

}  // namespace uTest

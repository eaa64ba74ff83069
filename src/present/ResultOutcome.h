#pragma once
// How a utilisation shows, decided in this one place for the overview, the sheets and the
// report: a utilisation (1.0 = 100 %), a check that does not apply (no demand, or exactly
// 0), or a check that was refused (negative, the design run's −1, or not a finite number).
// Nothing else tells these apart, so no sheet can show a refused check as a pass.
#include <string>

#include "present/SheetCanvas.h"

namespace uErgebnis {

enum class Outcome { Utilisation, DoesNotApply, Refused };

Outcome outcomeOf(double u, bool demand = true);

// A utilisation within its limit: rounded to thousandths (ties to even) at most limit.
// Refused values never are; a check that does not apply always is.
bool withinLimit(double u, double limit = 1.0, bool demand = true);

// The sign a printed comparison takes, so that it states what is so: true for "≤", false for
// ">". A utilisation against its limit takes withinLimit, the rule of its colour and mark, so a
// refused value never stands beside "≤". An action against its resistance, both printed with
// two decimals, compares as printed: the sign never contradicts the numbers beside it. A side
// that prints no number (not finite, or too large for the sheets) leaves the formula's "≤".
bool printedWithin(double action, double resistance);
// The same for an action the user gave, printed with the decimals it holds (up to four), against
// a resistance printed with two.
bool printedInputWithin(double action, double resistance);

struct Shown {
  std::string text;
  qev::present::SheetColor color;
  bool ok = false;
  Outcome outcome = Outcome::Utilisation;
};

// The utilisation block of a sheet: the per cent with one decimal and "%", green within 1.0
// and red above; "Nachweis nicht notwendig." when it does not apply; "Kein Nachweis
// möglich." in red when refused.
Shown sheetUtilisation(double u, bool demand = true);

// A row of a table of anchors (the interaction sheet): the per cent with one decimal and "%"
// also for 0 (an anchor without load), green within 1.0 and red above; a refused value as
// "–" in red, as the row has no room for the sentence.
Shown tableUtilisation(double u);

// A value box of the status overview: the ratio with two decimals, black within the limit
// and red above; a refused check shows refusedText ("> 1.00", with the locale's separator) in red.
Shown statusValue(double u, double limit = 1.0, const std::string& refusedText = "> 1.00");

}  // namespace uErgebnis

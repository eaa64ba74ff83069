#include "present/ResultOutcome.h"

#include <cmath>

#include "present/SheetPrimitives.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uErgebnis {
using qev::present::clBlack;
using qev::present::clGreen;
using qev::present::clRed;

Outcome outcomeOf(double u, bool demand) {
  if (!std::isfinite(u) || u < 0) return Outcome::Refused;
  if (!demand || u == 0) return Outcome::DoesNotApply;
  return Outcome::Utilisation;
}

bool withinLimit(double u, double limit, bool demand) {
  switch (outcomeOf(u, demand)) {
    case Outcome::Refused:
      return false;
    case Outcome::DoesNotApply:
      return true;
    case Outcome::Utilisation:
      break;
  }
  return qev::RoundTo(u, -3) <= limit;
}

namespace {
// v in hundredths as RoundFormatfloat prints it with two decimals: first to four decimals (ties
// to even), then to two with halves away from zero.
long long printedHundredths(double v) {
  const long long raw = qev::Fixed4(v).raw();
  return raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
}
bool printable(double v) { return std::isfinite(v) && std::fabs(v) < 9e14; }
}  // namespace

bool printedWithin(double action, double resistance) {
  if (!printable(action) || !printable(resistance)) return true;
  return printedHundredths(action) <= printedHundredths(resistance);
}

bool printedInputWithin(double action, double resistance) {
  if (!printable(action) || !printable(resistance)) return true;
  return qev::Fixed4(action).raw() <= printedHundredths(resistance) * 100;
}

Shown sheetUtilisation(double u, bool demand) {
  Shown s;
  s.outcome = outcomeOf(u, demand);
  switch (s.outcome) {
    case Outcome::Refused:
      s.text = uSprache::getText(347);
      s.color = clRed;
      return s;
    case Outcome::DoesNotApply:
      s.text = uSprache::getText(328);
      s.color = clBlack;
      s.ok = true;
      return s;
    case Outcome::Utilisation:
      break;
  }
  s.ok = withinLimit(u);
  s.text = RoundFormatfloat(qev::Fixed4(u * 100), 1) + "%";
  s.color = s.ok ? clGreen : clRed;
  return s;
}

Shown tableUtilisation(double u) {
  Shown s;
  s.outcome = outcomeOf(u);
  if (s.outcome == Outcome::Refused) {
    s.text = "\xE2\x80\x93";
    s.color = clRed;
    return s;
  }
  s.ok = withinLimit(u);
  s.text = RoundFormatfloat(qev::Fixed4(u * 100), 1) + "%";
  s.color = s.ok ? clGreen : clRed;
  return s;
}

Shown statusValue(double u, double limit, const std::string& refusedText) {
  Shown s;
  s.outcome = outcomeOf(u);
  if (s.outcome == Outcome::Refused) {
    s.text = qev::DecimalText(refusedText);
    s.color = clRed;
    return s;
  }
  s.ok = withinLimit(u, limit);
  s.text = RoundFormatfloat(qev::Fixed4(u), 2);
  s.color = s.ok ? clBlack : clRed;
  return s;
}

}  // namespace uErgebnis

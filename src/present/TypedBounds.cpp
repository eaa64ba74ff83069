#include "present/TypedBounds.h"

#include <algorithm>
#include <cmath>

#include "platform/Services.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::present {

namespace {

bool inRange(const TypedValue& v, double x) { return v.lo <= x && x <= v.hi; }

void box(const TypedValue& v, Reading r) {
  const std::string unit = v.unit.empty() ? std::string() : " " + v.unit;
  const std::string lo = FloatToStr(v.lo), hi = FloatToStr(v.hi) + unit;
  std::string text;
  switch (r) {
    case Reading::notANumber:
      text = uSprache::getText(2257, {v.symbol, v.text, lo, hi});
      break;
    case Reading::notWhole:
      text = uSprache::getText(2258, {v.symbol, v.text, lo, hi});
      break;
    default:
      // In the words of the input checks' bounds.
      text = uSprache::getText(2110, {v.symbol, v.text + unit, lo, hi});
      break;
  }
  services().messages->show(BoxKind::Error, text, uSprache::getText(280));
}

}  // namespace

Reading readTyped(const TypedValue& v) {
  double x = 0;
  const bool number = TryStrToFloat(v.text, x);
  switch (v.stored) {
    case Stored::real:
      if (!number) return Reading::notANumber;
      return inRange(v, x) ? Reading::within : Reading::beyondRange;
    case Stored::rounded: {
      if (!number) return Reading::notANumber;
      int r = 0;  // as the conversion rounds: ties to even
      if (!TryRoundToInt(x, r)) return Reading::beyondType;
      return inRange(v, r) ? Reading::within : Reading::beyondRange;
    }
    case Stored::whole: {
      int i = 0;
      if (TryStrToInt(v.text, i)) return inRange(v, i) ? Reading::within : Reading::beyondRange;
      if (!number) return Reading::notANumber;
      // Digits alone that no integer holds are beyond the type; anything else is no whole number.
      int r = 0;
      return x == std::trunc(x) && !TryRoundToInt(x, r) ? Reading::beyondType : Reading::notWhole;
    }
  }
  return Reading::notANumber;
}

bool withinBound(const TypedValue& v) { return readTyped(v) == Reading::within; }

bool withinBounds(const std::vector<TypedValue>& values) {
  return std::all_of(values.begin(), values.end(), [](const TypedValue& v) { return withinBound(v); });
}

std::optional<std::string> firstBeyondBound(const std::vector<TypedValue>& values) {
  for (const TypedValue& v : values) {
    const Reading r = readTyped(v);
    if (r == Reading::within) continue;
    box(v, r);
    return v.edit;
  }
  return std::nullopt;
}

bool refusedOnExit(const TypedValue& v) {
  const Reading r = readTyped(v);
  // An empty field is the exit handlers' own (most of them put "0" into it).
  if (r == Reading::within || r == Reading::beyondRange || v.text.find_first_not_of(" \t") == std::string::npos)
    return false;
  box(v, r);
  return true;
}

int longestFixed(double lo, double hi, int decimals) {
  // The value as the program writes it with that many decimals.
  const std::string pattern = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
  return static_cast<int>(std::max(FormatFloat(pattern, lo).size(), FormatFloat(pattern, hi).size()));
}

}  // namespace qev::present

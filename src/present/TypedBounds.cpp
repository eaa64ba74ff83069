#include "present/TypedBounds.h"

#include "platform/Services.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::present {

bool withinBound(const TypedValue& v) {
  double x = 0;
  if (!TryStrToFloat(v.text, x)) return true;
  return v.lo <= x && x <= v.hi;
}

bool withinBounds(const std::vector<TypedValue>& values) {
  for (const TypedValue& v : values)
    if (!withinBound(v)) return false;
  return true;
}

std::optional<std::string> firstBeyondBound(const std::vector<TypedValue>& values) {
  for (const TypedValue& v : values) {
    if (withinBound(v)) continue;
    const std::string unit = v.unit.empty() ? std::string() : " " + v.unit;
    // In the words of the input checks' bounds.
    services().messages->show(
        BoxKind::Error, uSprache::getText(2110, {v.symbol, v.text + unit, FloatToStr(v.lo), FloatToStr(v.hi) + unit}),
        uSprache::getText(280));
    return v.edit;
  }
  return std::nullopt;
}

}  // namespace qev::present

#include "present/StandoffSummary.h"

#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uSteuerung {
using namespace qev;

namespace {
std::string L(int n) { return uSprache::getText(n); }

// The inputs with every decimal they hold, the layout's pattern as the least.
std::string strength(double v) { return FormatInput("0.#", Fixed4(v).toDouble()); }
std::string length(double v) { return FormatInput("0.##", v); }
// Five significant digits, then fixed with two decimals at least.
std::string factor(double v) { return FormatInput("0.00", StrToFloat(FloatToStrF(v, 5))); }

std::string strengthLine(const DesignState& s) {
  return L(1019) + " " + L(98) + " " + strength(s.MoertelDruckfestigkeit) + " " + L(1020);
}
std::string eLine(const DesignState& s, bool threeBlanks) {
  return "e = " + length(s.e) + " mm    t = " + length(s.t) + (threeBlanks ? " mm   " : " mm    ") + L(54) +
         factor(s.AlphaM);
}
std::string tLine(const DesignState& s) { return "t = " + length(s.t) + " mm    " + L(54) + factor(s.AlphaM); }
}  // namespace

std::vector<std::string> abstandsmontageLines() {
  DesignState& s = state();
  std::vector<std::string> out;
  const int m = s.moertel;
  if (m < 0 || m > 5) return out;
  auto standoff = [&](int kindLine, bool threeBlanks) {
    out.push_back(L(340) + " " + L(kindLine));
    out.push_back(eLine(s, threeBlanks));
  };
  if (s.varCalcMeth > 1) {
    switch (m) {
      case 0:
        out.push_back(L(496));
        out.push_back(L(513));
        break;
      case 1:
      case 5:
        out.push_back(L(515));
        out.push_back(strengthLine(s));
        out.push_back(eLine(s, true));
        break;
      case 2:
        standoff(324, true);
        break;
      case 3:
        standoff(325, false);
        break;
      case 4:
        standoff(345, false);
        break;
    }
    return out;
  }
  const bool metal = s.matAnbauteil == 0;
  switch (m) {
    case 0:
    case 5:
      if (metal) {
        out.push_back(L(496));
        out.push_back(L(915) + " " + L(917));
        s.moertel = 0;
      } else {
        out.push_back(L(916) + " " + L(917));
        out.push_back(tLine(s));
        s.moertel = 5;
      }
      break;
    case 1:
      out.push_back(L(metal ? 915 : 916) + " " + L(918) + " " + L(919));
      out.push_back(strengthLine(s));
      out.push_back(eLine(s, false));
      break;
    case 2:
      standoff(324, false);
      break;
    case 3:
      standoff(325, false);
      break;
    case 4:
      standoff(345, false);
      break;
  }
  return out;
}

}  // namespace uSteuerung

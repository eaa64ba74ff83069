#include "calc/TensionCommon.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "calc/Tension.h"
#include "platform/Services.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uCalcZug {
using namespace qev;

std::string FixText(double v, int precision, int digits) {
  if (!std::isfinite(v)) return FloatToStr(v);
  const double a = std::fabs(v);
  const int intDigits = a < 1 ? 0 : static_cast<int>(std::floor(std::log10(a))) + 1;
  if (intDigits > precision) return FloatToStrF(v, precision);
  const int dec = std::min(digits, precision - intDigits);
  std::string t = FormatFloat(dec > 0 ? "0." + std::string(static_cast<std::size_t>(dec), '0') : "0", v);
  if (digits > dec) {
    if (dec == 0) t += DecimalSeparator();
    t += std::string(static_cast<std::size_t>(digits - dec), '0');
  }
  return t;
}

namespace intern {

bool belastet(double n) {
  // Round ties to even: above 0 exactly from 0.5 on; the checks ask for every anchor at every
  // depth, so the common values do not go through it.
  const double t = n * 1e8;
  if (t > 0.5 && t < 9.2e18) return true;
  if (t <= 0.5 && t > -9.2e18) return false;
  return Round(t) > 0;
}

void logLine(const std::string& line) { state().varTestlaufListe.push_back(line); }

void logHead(const char* name, int DNr, int Art) {
  logLine(std::string(name) + "(DNr,Art)  DNR = " + IntToStr(DNr) + " Art = " + IntToStr(Art));
}

void logVal(const char* name, int /*DNr*/, int /*Art*/, double v) {
  logLine(std::string("  ") + name + "[DNr,Art] = " + FloatToStr(v));
}

void logValAnchor(const char* name, int /*DNr*/, int /*Art*/, int i, double v) {
  logLine(std::string("    ") + name + "[DNr,Art," + IntToStr(i) + "] = " + FloatToStr(v));
}

void nichtBildbar(const char* check, int DNr, int Art, const std::string& why) {
  DesignState& s = state();
  const std::string size = DNr >= 1 && DNr <= 30 ? s.Duebeltyp[DNr] : std::string();
  const std::string text = uSprache::getText(
      1200, {check, size.empty() ? uSprache::getText(1201, {IntToStr(DNr)}) : size, TKraftArt[Art], why});
  services().notes->add(text);
  // Among the size's reasons the refused check names itself: the results window and the
  // report say which check it was, and the report's mark of the kind is no pass.
  if (s.var_FehlerListe.length() > Art && s.var_FehlerListe[Art].length() > DNr) {
    StringList& l = s.var_FehlerListe[Art][DNr];
    if (std::find(l.begin(), l.end(), text) == l.end()) l.push_back(text);
  }
}

bool gammaOk(double g) { return std::isfinite(g) && g > 0; }

TraceFile::TraceFile(std::string& baseName, const std::string& suggested, const std::string& suffix) {
  ITrace& t = *services().trace;
  if (baseName.empty()) {
    // Only an absolute path the user chose: a relative one would land in the current folder.
    const std::string chosen = t.askSavePath(suggested);
    baseName = chosen.empty() || !std::filesystem::path(chosen).is_absolute() ? "*" : chosen;
  }
  if (baseName == "*") return;
  const std::string path = baseName + suffix;
  if (!t.open(path)) {
    baseName = "*";
    services().messages->show(BoxKind::Error, uSprache::getText(1202, {path}), uSprache::getText(280));
    return;
  }
  open_ = true;
}

TraceFile::~TraceFile() {
  if (open_) services().trace->close();
}

void TraceFile::line(const std::string& text) {
  if (open_) services().trace->writeLine(text);
}

std::string traceSuffix(int DNr, int Art, const std::string& extra) {
  const DesignState& s = state();
  return "_" + TKraftArt[Art] + extra + "_" + s.Dueb_kurz + "_" + IntToStr(DNr) + "_M" + IntToStr(s.Mgew[DNr]) + ".txt";
}

}  // namespace intern
}  // namespace uCalcZug

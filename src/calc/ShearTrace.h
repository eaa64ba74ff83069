#pragma once
// Trace files of the shear checks: the base name is asked once per design run, a declined
// dialog stores "*", and a file that cannot be written is reported once and switched off
// (the base name becomes "*") while the design run goes on.
#include <string>

namespace uCalcQuerzug {

// Opens the trace file baseName + suffix through the trace service. baseName is the state's
// base-name member of this trace (empty: ask with the preset name; "*": declined).
bool openTrace(std::string& baseName, const std::string& preset, const std::string& suffix);
void traceLine(const std::string& line);
void closeTrace();

// FloatToStrF with the fixed format: rounded to prec significant digits, then written with
// the given number of decimals; scientific when the integer part is longer than prec.
std::string FixedStr(double v, int prec, int digits);

}  // namespace uCalcQuerzug

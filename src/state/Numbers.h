#pragma once
// Number functions with the rounding and formatting rules of the original runtime. Every
// rounding or number text that a rule fixes goes through here, never through printf.
#include <cstdint>
#include <string>

#include "state/Fixed4.h"

namespace qev {

// Nearest integer, exact halves to the even neighbour.
std::int64_t Round(double v);
// Round into an Integer: a value the Integer cannot hold raises the overflow error, never
// wraps. The Try form answers false instead.
int RoundToInt(double v);
bool TryRoundToInt(double v, int& out);
// Towards zero; a value outside the 64-bit range raises the overflow error.
std::int64_t Trunc(double v);
// Nearest integer, exact halves away from zero (on the 15-digit decimal value).
std::int64_t RoundHalfAway(double v);

// Rounds to a multiple of 10^digit (digit -3 gives thousandths), exact halves to the even
// neighbour, as the runtime's RoundTo does. A value that is not finite, or too large to carry
// that many decimals, is returned unchanged.
double RoundTo(double v, int digit);

// The decimal separator of number texts: the user's locale, settable for tests.
char DecimalSeparator();
void SetDecimalSeparator(char c);
char ThousandSeparator();
void SetThousandSeparator(char c);
// Back to the program start: the separators are read from the locale at their next use.
void resetNumberFormat();

// Pattern formatting in the manner of FormatFloat: '0' and '#' digit places, '.' the
// decimal point, ',' thousands grouping, quoted literals, up to three ';' sections
// (positive; negative; zero). Halves round away from zero on the value's 15 significant
// decimal digits, so 2.675 with "0.00" gives "2.68".
std::string FormatFloat(const std::string& pattern, double v);

// The decimals the program keeps of an input (the fixed-point numbers' four).
inline constexpr int kInputDecimals = 4;
// An input the user gave, in a layout's pattern that gives the least it shows: the decimals
// the value has are shown up to kInputDecimals, never fewer, so a field shown and confirmed
// untouched, or a printed input, is the number the checks use ("0.#" shows 12.75 as "12.75",
// "0.0#" shows 0.125 as "0.125" and 2 as "2.0").
std::string FormatInput(const std::string& pattern, double v);

// General format with the given significant digits (FloatToStr uses 15): trailing zeros
// dropped; scientific "1.5E20" / "1E-6" when the integer part has more digits than the
// precision or the magnitude is below 0.00001.
std::string FloatToStrF(double v, int precision);
inline std::string FloatToStr(double v) { return FloatToStrF(v, 15); }
// An input in the general format of `precision` significant digits as the least, with the
// decimals it has up to kInputDecimals where that format shows fewer ("1234,5678", not "1234,6").
std::string GeneralInput(double v, int precision);

// Fixed format with `precision` significant digits and `digits` decimals (FloatToStrF with
// ffFixed): halves away from zero; general format when the integer part has more digits
// than the precision.
std::string FloatToStrFixed(double v, int precision, int digits);

// A fixed text of a layout that carries a decimal number ("1.00", "≤ 1.0", "M2.5 - M9"),
// written with the point in the code: every point between two digits becomes the locale's
// decimal separator, so the layout's own numbers read like the computed ones beside them.
std::string DecimalText(const std::string& fixed);

// Reads a number typed by the user: the locale separator or '.', surrounding blanks
// allowed; anything else raises the conversion error.
double StrToFloat(const std::string& s);
// Like StrToFloat, but false instead of an error.
bool TryStrToFloat(const std::string& s, double& out);
int StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, int& out);
std::string IntToStr(long long v);

}  // namespace qev

namespace uDaten {
// Rounds the magnitude up to a multiple of fixedBase, keeping the sign; 0 for either argument
// returns number unchanged. A quotient beyond the Integer range raises the overflow error.
double roundUp(double number, double fixedBase);
}  // namespace uDaten

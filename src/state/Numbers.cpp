#include "state/Numbers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "state/Errors.h"

namespace qev {

namespace {
char g_decimal = '.';
char g_thousand = ',';
bool g_decimalSet = false;

void initFromLocale() {
  if (g_decimalSet) return;
  g_decimalSet = true;
  // Environment locale as the user set it (LC_NUMERIC / LC_ALL / LANG).
  const char* names[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  for (const char* n : names) {
    const char* v = std::getenv(n);
    if (v == nullptr || *v == 0) continue;
    std::string l(v);
    static const char* comma[] = {"de", "fr", "it", "es", "nl", "pt", "pl", "cs", "sk", "hu",
                                  "ro", "sl", "hr", "da", "sv", "fi", "nb", "ru", "tr", "el"};
    for (const char* c : comma) {
      if (l.rfind(c, 0) == 0) {
        g_decimal = ',';
        g_thousand = '.';
        return;
      }
    }
    return;
  }
}

// Decimal digits of |v| rounded to `sig` significant digits, and the decimal exponent of
// the first digit: |v| = 0.d1d2d3... * 10^(exp10).
struct Digits {
  std::string d;  // without leading zeros; empty for zero
  int exp10 = 0;  // position of the decimal point relative to the first digit
};

Digits decimalDigits(double v, int sig) {
  Digits r;
  v = std::fabs(v);
  if (v == 0) return r;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", sig - 1, v);
  // buf: d.ddddde±XX
  std::string s(buf);
  auto epos = s.find('e');
  std::string mant = s.substr(0, epos);
  int e = std::atoi(s.c_str() + epos + 1);
  for (char c : mant)
    if (c >= '0' && c <= '9') r.d.push_back(c);
  while (!r.d.empty() && r.d.back() == '0') r.d.pop_back();
  r.exp10 = e + 1;
  return r;
}

// Rounds the digit string to `frac` places after the decimal point, halves away from zero.
// Returns the integer digits and fraction digits as one string with the point implied.
std::string roundDigits(const Digits& dg, int frac, int& intDigits) {
  // Build a full fixed representation: integer part digits and fraction digits.
  std::string all;
  int e = dg.exp10;
  if (dg.d.empty()) {
    intDigits = 1;
    return std::string(1 + frac, '0');
  }
  // Digit at position i in `all` has place value 10^(intDigits-1-i).
  intDigits = e > 0 ? e : 1;
  if (e > 0) {
    all = dg.d.substr(0, std::min<std::size_t>(dg.d.size(), e));
    while (static_cast<int>(all.size()) < e) all.push_back('0');
    std::string rest = dg.d.size() > static_cast<std::size_t>(e) ? dg.d.substr(e) : "";
    all += rest;
  } else {
    all = "0" + std::string(-e, '0') + dg.d;
  }
  int need = intDigits + frac;
  bool roundUp = false;
  if (static_cast<int>(all.size()) > need) {
    roundUp = all[need] >= '5';
    all.resize(need);
  }
  while (static_cast<int>(all.size()) < need) all.push_back('0');
  if (roundUp) {
    int i = need - 1;
    while (i >= 0) {
      if (all[i] == '9') {
        all[i] = '0';
        --i;
      } else {
        ++all[i];
        break;
      }
    }
    if (i < 0) {
      all.insert(all.begin(), '1');
      ++intDigits;
    }
  }
  return all;
}

struct Section {
  std::string prefix, suffix;    // literal text around the number
  int minInt = 0;                // '0' places before the point
  int minFrac = 0, maxFrac = 0;  // '0' and '#' places after the point
  bool grouping = false;
  bool hasDigits = false;
};

Section parseSection(const std::string& p) {
  Section s;
  bool inNumber = false, afterPoint = false, numberDone = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '"' || c == '\'') {
      std::size_t j = p.find(c, i + 1);
      if (j == std::string::npos) j = p.size();
      std::string lit = p.substr(i + 1, j - i - 1);
      (inNumber || numberDone ? s.suffix : s.prefix) += lit;
      if (inNumber) numberDone = true, inNumber = false;
      i = j;
      continue;
    }
    if (!numberDone && (c == '0' || c == '#' || c == '.' || c == ',')) {
      inNumber = true;
      s.hasDigits = true;
      if (c == '.') {
        afterPoint = true;
      } else if (c == ',') {
        if (!afterPoint) s.grouping = true;
      } else if (afterPoint) {
        ++s.maxFrac;
        if (c == '0') s.minFrac = s.maxFrac;
      } else if (c == '0') {
        ++s.minInt;
      }
      continue;
    }
    if (inNumber) {
      numberDone = true;
      inNumber = false;
    }
    (numberDone ? s.suffix : s.prefix) += c;
  }
  return s;
}

std::vector<std::string> splitSections(const std::string& p) {
  std::vector<std::string> out(1);
  char quote = 0;
  for (char c : p) {
    if (quote) {
      if (c == quote) quote = 0;
      out.back() += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      out.back() += c;
    } else if (c == ';') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

std::string formatSection(const Section& s, double v, bool withSign) {
  if (!s.hasDigits) return s.prefix + s.suffix;
  int intDigits = 0;
  std::string all = roundDigits(decimalDigits(v, 15), s.maxFrac, intDigits);
  std::string ip = all.substr(0, intDigits);
  std::string fp = all.substr(intDigits);
  // Leading zeros beyond the '0' places go.
  std::size_t nz = 0;
  while (nz < ip.size() && ip[nz] == '0') ++nz;
  ip = ip.substr(nz);
  while (static_cast<int>(ip.size()) < s.minInt) ip.insert(ip.begin(), '0');
  while (static_cast<int>(fp.size()) > s.minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
  if (s.grouping && ip.size() > 3) {
    std::string g;
    int n = static_cast<int>(ip.size());
    for (int i = 0; i < n; ++i) {
      g.push_back(ip[i]);
      int left = n - 1 - i;
      if (left > 0 && left % 3 == 0) g.push_back(ThousandSeparator());
    }
    ip = g;
  }
  std::string num = ip;
  if (!fp.empty()) num += DecimalSeparator() + fp;
  bool isZero = true;
  for (char c : all)
    if (c != '0') isZero = false;
  std::string sign = (withSign && v < 0 && !isZero) ? "-" : "";
  return s.prefix + sign + num + s.suffix;
}

}  // namespace

char DecimalSeparator() {
  initFromLocale();
  return g_decimal;
}
void SetDecimalSeparator(char c) {
  g_decimalSet = true;
  g_decimal = c;
}
std::string DecimalText(const std::string& fixed) {
  std::string out = fixed;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if (out[i] == '.' && digit(out[i - 1]) && digit(out[i + 1])) out[i] = DecimalSeparator();
  return out;
}
char ThousandSeparator() {
  initFromLocale();
  return g_thousand;
}
void SetThousandSeparator(char c) {
  g_decimalSet = true;
  g_thousand = c;
}
void resetNumberFormat() {
  g_decimal = '.';
  g_thousand = ',';
  g_decimalSet = false;
}

std::int64_t Round(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) throw OverflowError("Round: value out of range");
  return static_cast<std::int64_t>(std::nearbyint(v));  // default mode: ties to even
}

bool TryRoundToInt(double v, int& out) {
  const double r = std::nearbyint(v);  // ties to even, as Round
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) return false;
  out = static_cast<int>(r);
  return true;
}

int RoundToInt(double v) {
  int r = 0;
  if (!TryRoundToInt(v, r)) throw OverflowError("Round: value beyond the Integer range");
  return r;
}

std::int64_t Trunc(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) throw OverflowError("Trunc: value out of range");
  return static_cast<std::int64_t>(std::trunc(v));
}

std::int64_t RoundHalfAway(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) throw OverflowError("Round: value out of range");
  int intDigits = 0;
  std::string all = roundDigits(decimalDigits(v, 15), 0, intDigits);
  std::int64_t r = std::strtoll(all.c_str(), nullptr, 10);
  return v < 0 ? -r : r;
}

namespace {
// FormatFloat, with every section given at least minMaxFrac decimal places ('#').
std::string formatWithPlaces(const std::string& pattern, double v, int minMaxFrac) {
  auto secs = splitSections(pattern);
  auto section = [&](std::size_t i) {
    Section s = parseSection(secs[i]);
    if (s.hasDigits && s.maxFrac < minMaxFrac) s.maxFrac = minMaxFrac;
    return s;
  };
  if (secs.size() >= 2 && v < 0) return formatSection(section(1), v, false);
  if (secs.size() >= 3) {
    int intDigits = 0;
    std::string all = roundDigits(decimalDigits(v, 15), section(0).maxFrac, intDigits);
    if (all.find_first_not_of('0') == std::string::npos) return formatSection(section(2), v, false);
  }
  return formatSection(section(0), v, true);
}
}  // namespace

std::string FormatFloat(const std::string& pattern, double v) { return formatWithPlaces(pattern, v, 0); }

std::string FormatInput(const std::string& pattern, double v) { return formatWithPlaces(pattern, v, kInputDecimals); }

std::string GeneralInput(double v, int precision) {
  const std::string general = FloatToStrF(v, precision);
  const std::string input = FormatInput("0", v);
  // The decimals a text shows; the exponent form is the general format's own.
  auto decimals = [](const std::string& t) -> std::size_t {
    const std::size_t sep = t.find(DecimalSeparator());
    return sep == std::string::npos ? 0 : t.size() - sep - 1;
  };
  if (general.find('E') != std::string::npos || decimals(general) >= decimals(input)) return general;
  return input;
}

std::string FloatToStrF(double v, int precision) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  if (v == 0) return "0";
  Digits dg = decimalDigits(v, precision);
  std::string sign = v < 0 ? "-" : "";
  if (dg.exp10 > precision || std::fabs(v) < 0.00001) {
    std::string m = dg.d.substr(0, 1);
    if (dg.d.size() > 1) m += DecimalSeparator() + dg.d.substr(1);
    return sign + m + "E" + std::to_string(dg.exp10 - 1);
  }
  std::string out;
  if (dg.exp10 <= 0) {
    out = "0";
    out += DecimalSeparator();
    out += std::string(-dg.exp10, '0') + dg.d;
  } else {
    std::string d = dg.d;
    while (static_cast<int>(d.size()) < dg.exp10) d.push_back('0');
    out = d.substr(0, dg.exp10);
    if (static_cast<int>(d.size()) > dg.exp10) out += DecimalSeparator() + d.substr(dg.exp10);
  }
  return sign + out;
}

bool TryStrToFloat(const std::string& in, double& out) {
  std::string s;
  std::size_t b = in.find_first_not_of(" \t"), e = in.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  s = in.substr(b, e - b + 1);
  for (char& c : s)
    if (c == DecimalSeparator() || c == '.' || c == ',') {
      if (c == ',' && DecimalSeparator() != ',') return false;
      c = '.';
    }
  const char* p = s.c_str();
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(p, &end);
  if (end == p || *end != 0 || errno == ERANGE || !std::isfinite(d)) return false;
  // strtod also takes hex and "inf"/"nan" spellings; a user's number is plain decimal.
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  out = d;
  return true;
}

double RoundTo(double v, int digit) {
  if (!std::isfinite(v)) return v;
  if (digit < -20 || digit > 20) throwRange(digit, -20, 20, "RoundTo digit");
  // Scale by an exact power of ten so that a decimal half stays a half where it can.
  double f = 1;
  for (int i = 0; i < (digit < 0 ? -digit : digit); ++i) f *= 10;
  const double scaled = digit < 0 ? v * f : v / f;
  if (std::fabs(scaled) >= 4503599627370496.0) return v;  // 2^52: no fraction left to round
  const double r = std::nearbyint(scaled);                // ties to even
  return digit < 0 ? r / f : r * f;
}

std::string FloatToStrFixed(double v, int precision, int digits) {
  if (!std::isfinite(v) || v == 0) {
    if (v == 0) return digits > 0 ? "0" + std::string(1, DecimalSeparator()) + std::string(digits, '0') : "0";
    return FloatToStrF(v, 15);
  }
  precision = std::max(1, std::min(precision, 15));
  digits = std::max(0, std::min(digits, 18));
  const Digits dg = decimalDigits(v, precision);
  if (dg.exp10 > precision) return FloatToStrF(v, precision);
  // One rounding: to the precision's significant digits or to the decimals, whichever is fewer.
  const int frac = std::max(0, std::min(digits, precision - dg.exp10));
  std::string pattern = frac > 0 ? "0." + std::string(frac, '0') : "0";
  std::string out = FormatFloat(pattern, v);
  if (digits > frac) {
    if (frac == 0) out.push_back(DecimalSeparator());
    out += std::string(digits - frac, '0');
  }
  return out;
}

double StrToFloat(const std::string& s) {
  double d = 0;
  if (!TryStrToFloat(s, d)) throw ConversionError("'" + s + "' is not a valid floating point value");
  return d;
}

bool TryStrToInt(const std::string& in, int& out) {
  std::size_t b = in.find_first_not_of(" \t"), e = in.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  std::string s = in.substr(b, e - b + 1);
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!((s[i] >= '0' && s[i] <= '9') || (i == 0 && (s[i] == '-' || s[i] == '+')))) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno == ERANGE || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max() || *end)
    return false;
  out = static_cast<int>(v);
  return true;
}

int StrToInt(const std::string& s) {
  int v = 0;
  if (!TryStrToInt(s, v)) throw ConversionError("'" + s + "' is not a valid integer value");
  return v;
}

std::string IntToStr(long long v) { return std::to_string(v); }

}  // namespace qev

namespace uDaten {

double roundUp(double number, double fixedBase) {
  if (number == 0.0 || fixedBase == 0.0) return number;
  const double sign = number > 0.0 ? 1.0 : -1.0;
  number = number * sign;
  number = number / fixedBase;
  const double c = std::ceil(number);
  if (!(c >= std::numeric_limits<std::int32_t>::min() && c <= std::numeric_limits<std::int32_t>::max()))
    throw qev::OverflowError("roundUp: quotient does not fit an Integer");
  const std::int32_t fixedpoint = static_cast<std::int32_t>(c);
  return fixedpoint * fixedBase * sign;
}

}  // namespace uDaten

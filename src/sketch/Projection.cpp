#include "sketch/Projection.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "state/Errors.h"
#include "state/Fixed4.h"
#include "state/Numbers.h"

namespace uZeichnung {
using qev::Round;

namespace {
// The quarter turn (0..3) a whole number of degrees lands on, or -1; without a division for
// the axis directions.
int quarter(int deg) {
  const int d = ((deg % 360) + 360) % 360;
  return d % 90 == 0 ? d / 90 : -1;
}
bool whole(double deg) { return deg == std::trunc(deg) && std::fabs(deg) < 1e9; }
constexpr double kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
double cosWhole(int deg) {
  const int q = quarter(deg);
  return q >= 0 ? kCos[q] : std::cos(deg * std::numbers::pi / 180);
}
double sinWhole(int deg) {
  const int q = quarter(deg);
  return q >= 0 ? kSin[q] : std::sin(deg * std::numbers::pi / 180);
}
}  // namespace

double cosDeg(double deg) {
  return whole(deg) ? cosWhole(static_cast<int>(deg)) : std::cos(deg * std::numbers::pi / 180);
}

double sinDeg(double deg) {
  return whole(deg) ? sinWhole(static_cast<int>(deg)) : std::sin(deg * std::numbers::pi / 180);
}

float Projection::xx(int richtung, float strecke) const {
  const float s = static_cast<float>(aufloesung * strecke / 100.0);
  return static_cast<float>(cosWhole(richtung) * s);
}

float Projection::yy(int richtung, float strecke) const {
  const float s = static_cast<float>(aufloesung * strecke / 100.0);
  return static_cast<float>(-sinWhole(richtung) * s);
}

namespace {
int toInt(long double v) {
  // Halves to even, as the runtime's Round; beyond the Integer range is a range error.
  const long double r = std::nearbyint(v);
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
    throw qev::RangeError("projected coordinate out of range");
  return static_cast<int>(r);
}
}  // namespace

TPoint Projection::transform3D(float xpunkt, float ypunkt, float zpunkt, float zoom) const {
  const bool depth = !(masonry && dirZ == 1000);
  long double X = (static_cast<long double>(xx(dirX, xpunkt)) + xx(dirY, ypunkt)) / zoom;
  long double Y = (static_cast<long double>(yy(dirY, ypunkt)) + yy(dirX, xpunkt)) / zoom;
  if (depth) {
    X += xx(dirZ, zpunkt);
    Y += yy(dirZ, zpunkt);
  }
  return {toInt(X), toInt(Y)};
}

int myFontSize(const Target& ziel, int Fsize) {
  int k;
  switch (Fsize) {
    case 5:
      k = 4;
      break;
    case 6:
      k = 3;
      break;
    case 7:
      k = 2;
      break;
    case 8:
      k = 1;
      break;
    case 9:
      k = 0;
      break;
    case 10:
      k = -1;
      break;
    case 14:
      k = -7;
      break;
    case 16:
      k = -10;
      break;
    default:
      return Fsize;
  }
  if (ziel.pixelsPerInch <= 0) throw qev::RangeError("paint box without resolution");
  return static_cast<int>(Round(-(ziel.fontHeight + k) * 72.0 / ziel.pixelsPerInch));
}

// Both take a Currency value: four decimals, halves to even, before the pattern applies. The
// loads and lengths they label are the user's, so the pattern is the least and the value's
// decimals show.
std::string myformatfloat2(double MyValue) { return qev::FormatInput("0.0##", qev::Fixed4(MyValue).toDouble()); }

std::string myformatfloat(double MyValue) {
  const double v = qev::Fixed4(MyValue).toDouble();
  if (v == 0) return qev::FormatFloat("0", v);
  if (v > -10 && v < 10) return qev::FormatInput("0.00#", v);
  return qev::FormatInput("0.##", v);
}

double GetRadAngel(double Angel) { return std::numbers::pi * Angel / 180; }

namespace {
const std::array<double, 3600>& sinTab() {
  static const std::array<double, 3600> t = [] {
    std::array<double, 3600> a{};
    for (int i = 0; i < 3600; ++i)
      a[static_cast<std::size_t>(i)] =
          Round(std::sin(GetRadAngel(i / 10.0) + std::numbers::pi / 2) * 100000) / 100000.0;
    return a;
  }();
  return t;
}
double lookup(double tenths) {
  const long long i = Round(tenths) % 3600;
  if (i < 0 || i > 3599) qev::throwRange(i, 0, 3599, "SinTab");
  return sinTab()[static_cast<std::size_t>(i)];
}
}  // namespace

double GetMySin(double Angel) {
  while (Angel < 0) Angel += 360;
  return lookup(Angel * 10);
}

double GetMyCos(double Angel) {
  while (Angel < 0) Angel += 360;
  return lookup((Angel + 90) * 10);
}

}  // namespace uZeichnung

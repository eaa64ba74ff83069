#include <gtest/gtest.h>

#include <cmath>

#include "sketch/Projection.h"
#include "state/Errors.h"
#include "state/Numbers.h"
#include "support/QevTest.h"

namespace qev::test {
using namespace uZeichnung;

using Projection_ = QevTest;

TEST_F(Projection_, ObliqueProjectionCases) {
  struct Case {
    Projection p;
    float x, y, z, zoom;
    TPoint want;
  } cases[] = {
      // (330, 90, 30): x of cos30*100 = 86.6 rounds to 87; y = -sin(330)*100 = +50, the x axis points down right.
      {{330, 90, 30, 100, false}, 100, 0, 0, 1, {87, 50}},
      // The standard view: z runs straight down the screen and is not divided by the zoom.
      {{30, 150, 270, 100, false}, 0, 0, 10, 4, {0, 10}},
      // (250, -250) in the standard view: X = 216.506 + 216.506 = 433.01, Y = 125 - 125 = 0.
      {{30, 150, 270, 100, false}, 250, -250, 0, 1, {433, 0}},
      // 150 %: x = 0.866 * 150 / 2 = 64.95 -> 65, y = -0.5 * 150 / 2 = -37.5 -> -38 (halves to even).
      {{30, 150, 270, 150, false}, 100, 0, 0, 2, {65, -38}},
      // Masonry front view: no depth axis, (x, -y) scaled.
      {{0, 90, 1000, 100, true}, 40, 30, 99, 2, {20, -15}},
      // The concrete unit always adds the z term, even with 1000.
      {{0, 90, 1000, 100, false}, 0, 0, 10, 1, {2, 10}},
      // Front view, (5, 100) at zoom 2: X = (5 + cos 90 * 100) / 2 = 2.5, a half, to even: 2.
      // With cos 90 = 6.1e-17 the sum would be 2.5 + 3e-15 and give 3.
      {{0, 90, 1000, 100, true}, 5, 100, 0, 2, {2, -50}},
      // x along 30, y along 180, (1, 100): X = 0.866 - 100 = -99.13 -> -99; Y = -sin 30 * 1
      // - sin 180 * 100 = -0.5, a half, to even: 0. With sin 180 = 1.2e-16, Y would be
      // -0.5 - 1.2e-14 and give -1.
      {{30, 180, 1000, 100, true}, 1, 100, 0, 1, {-99, 0}},
  };
  for (const Case& c : cases) {
    const TPoint got = c.p.transform3D(c.x, c.y, c.z, c.zoom);
    EXPECT_EQ(got, c.want) << c.p.dirX << "/" << c.p.dirY << "/" << c.p.dirZ << " at (" << c.x << ", " << c.y << ", "
                           << c.z << ")";
  }
}

TEST_F(Projection_, CosineAndSineAreExactAtQuarterTurns) {
  const struct {
    double deg, cos, sin;
  } cases[] = {{0, 1, 0},   {90, 0, 1},   {180, -1, 0}, {270, 0, -1},
               {360, 1, 0}, {-90, 0, -1}, {450, 0, 1},  {-540, -1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(cosDeg(c.deg), c.cos) << c.deg;
    EXPECT_EQ(sinDeg(c.deg), c.sin) << c.deg;
  }
  // Elsewhere the ordinary functions.
  EXPECT_DOUBLE_EQ(cosDeg(60), std::cos(M_PI / 3));
  EXPECT_DOUBLE_EQ(sinDeg(89.5), std::sin(89.5 * M_PI / 180));
  EXPECT_EQ(Projection{}.xx(90, 1e6f), 0.0f);
}

TEST_F(Projection_, ACoordinateBeyondTheIntegerRangeIsARangeError) {
  const Projection p;
  EXPECT_THROW(p.transform3D(1e9f, 0, 0, 1e-3f), RangeError);
}

TEST_F(Projection_, CosineTableLookUps) {
  EXPECT_EQ(GetMySin(0), 1);
  EXPECT_EQ(GetMySin(90), 0);
  EXPECT_EQ(GetMyCos(0), 0);
  EXPECT_EQ(GetMyCos(90), -1);
  EXPECT_EQ(GetMySin(-30), GetMySin(330));
  EXPECT_EQ(GetMySin(359.96), 1);  // index 3600 mod 3600 = 0
  EXPECT_EQ(GetMySin(60), 0.5);
}

TEST_F(Projection_, FontSizeFollowsThePaintBoxFont) {
  const Target t{"pbGeometrie", 100, 100, -11, 96};
  const int want[] = {5, 6, 7, 8, 8, 9, 14, 16};
  const int sizes[] = {5, 6, 7, 8, 9, 10, 14, 16};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(myFontSize(t, sizes[i]), want[i]) << sizes[i];
  EXPECT_EQ(myFontSize(t, 12), 12);
  // -(-16 + 0) * 72 / 96 = 12.
  EXPECT_EQ(myFontSize({"x", 1, 1, -16, 96}, 9), 12);
}

TEST_F(Projection_, NumberTexts) {
  SetDecimalSeparator('.');
  EXPECT_EQ(myformatfloat(0), "0");
  EXPECT_EQ(myformatfloat(2.5), "2.50");
  EXPECT_EQ(myformatfloat(12.5), "12.5");
  EXPECT_EQ(myformatfloat(-10), "-10");
  EXPECT_EQ(myformatfloat2(2), "2.0");
  // The loads and lengths the sketch labels are the user's: shown as held, the pattern the least.
  EXPECT_EQ(myformatfloat2(0.1234), "0.1234");
  EXPECT_EQ(myformatfloat2(-9999.9999), "-9999.9999");  // "0.0##" alone gives "-10000.0"
  EXPECT_EQ(myformatfloat(6.125), "6.125");
  SetDecimalSeparator(',');
  EXPECT_EQ(myformatfloat2(2), "2,0");
}

TEST_F(Projection_, ColourTexts) {
  EXPECT_EQ(StringToColor("$002600B4"), 0x2600B4);
  EXPECT_EQ(StringToColor("$00d5d7df"), 0xd5d7df);
  EXPECT_THROW(StringToColor("$00zz"), ConversionError);
}

}  // namespace qev::test

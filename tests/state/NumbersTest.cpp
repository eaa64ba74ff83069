#include <gtest/gtest.h>

#include <cmath>

#include "state/DesignState.h"
#include "state/Numbers.h"

using namespace qev;

namespace {
struct SepGuard {
  char d = DecimalSeparator(), t = ThousandSeparator();
  ~SepGuard() {
    SetDecimalSeparator(d);
    SetThousandSeparator(t);
  }
};
}  // namespace

TEST(RoundX, HalvesGoAwayFromZeroOnTheFixedPointScale) {
  struct Case {
    double v;
    int digit;
    double want;
  } cases[] = {
      {2.675, -2, 2.68}, {-1.005, -2, -1.01}, {0.125, -2, 0.13}, {2.345, -2, 2.35}, {-2.345, -2, -2.35},
      {2.344, -2, 2.34}, {1234.5, 0, 1235},   {-0.5, 0, -1},     {149.99, 2, 100},  {150, 2, 200},
      {0.0, -2, 0.0},    {-0.4999, 0, 0},     {99.995, -2, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(uVar::RoundX(Fixed4(c.v), c.digit).raw(), Fixed4(c.want).raw()) << c.v << " at " << c.digit;
  }
}

TEST(RoundX, QuotientOutsideIntegerRangeRaisesOverflow) {
  // 3e6 / 10^-4 = 3e10 does not fit a 32-bit Integer.
  EXPECT_THROW(uVar::RoundX(Fixed4(3e6), -4), OverflowError);
  EXPECT_NO_THROW(uVar::RoundX(Fixed4(2e5), -4));  // 2e9 fits below 2147483647
  EXPECT_THROW(uVar::RoundX(Fixed4(1.0), 38), RangeError);
}

TEST(Fixed4, AssignmentRoundsTiesToEven) {
  EXPECT_EQ(Fixed4(0.00005).raw(), 0);  // 0.5 ten-thousandths -> even 0
  EXPECT_EQ(Fixed4(0.00035).raw(), 4);  // 3.5 -> 4 (the product 0.00035 * 10000 is exactly 3.5)
  EXPECT_EQ(Fixed4(0.00025).raw(), 2);  // 2.5 -> 2
  EXPECT_EQ(Fixed4(-0.00025).raw(), -2);
  EXPECT_EQ(Fixed4(1.5).raw(), 15000);
  EXPECT_EQ(Fixed4(1.23456).raw(), 12346);
  EXPECT_DOUBLE_EQ(Fixed4(1.2).toDouble(), 1.2);
  EXPECT_THROW(Fixed4(1e300), OverflowError);
  EXPECT_THROW(Fixed4(std::nan("")), OverflowError);
}

TEST(DelphiRound, TiesGoToEvenAndTruncGoesTowardsZero) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(2.6), 3);
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(2.7), 2);
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_THROW(Round(1e30), OverflowError);
}

TEST(FminFmax, TiesAndNegatives) {
  EXPECT_EQ(uVar::fMAX(2, 2), 2);
  EXPECT_EQ(uVar::fMIN(2, 2), 2);
  EXPECT_EQ(uVar::fMAX(-1, -3), -1);
  EXPECT_EQ(uVar::fMIN(-1, -3), -3);
}

TEST(FormatFloat, PatternsWithTheLocaleSeparator) {
  SepGuard g;
  SetDecimalSeparator('.');
  SetThousandSeparator(',');
  struct Case {
    const char* pattern;
    double v;
    const char* want;
  } cases[] = {
      {"0.#", 12.34, "12.3"},    {"0.#", 12.0, "12"},
      {"0.#", 12.05, "12.1"},    {"0.#", 0.04, "0"},
      {"0.##", 2.675, "2.68"},   {"0.##", 1.005, "1.01"},
      {"0.##", 3.1, "3.1"},      {"0.00", 3.1, "3.10"},
      {"0.00", -1.005, "-1.01"}, {"0.00", -0.001, "0.00"},
      {"0.00", 0, "0.00"},       {"0", 2.5, "3"},
      {"0", -2.5, "-3"},         {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"0.0", 9.96, "10.0"},     {"0.000", 0.0005, "0.001"},
      {"0.#", 1e-9, "0"},        {"00", 7, "07"},
      {"0.##", 100, "100"},      {"0.00' kN'", 5, "5.00 kN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.v), c.want) << c.pattern << " " << c.v;
  SetDecimalSeparator(',');
  SetThousandSeparator('.');
  EXPECT_EQ(FormatFloat("0.00", 2.675), "2,68");
  EXPECT_EQ(FormatFloat("0.#", 12.34), "12,3");
  EXPECT_EQ(FormatFloat("#,##0.0", 1234.56), "1.234,6");
}

TEST(FormatInput, AnInputShowsItsDecimalsUpToFourWithThePatternAsTheLeast) {
  SepGuard g;
  SetDecimalSeparator(',');
  SetThousandSeparator('.');
  struct Case {
    const char* pattern;
    double v;
    const char* want;
  } cases[] = {
      {"0.0#", 0.125, "0,125"},  // "0.0#" alone rounds it to "0,13"
      {"0.0#", 2, "2,0"},        // the pattern's '0' place stays
      {"0.#", 12.75, "12,75"},
      {"0.#", 25.61, "25,61"},
      {"0.#", 14.39, "14,39"},
      {"0.#", 12, "12"},
      {"0", 12.75, "12,75"},
      {"0.#", 0.12344, "0,1234"},
      {"0.#", 0.12345, "0,1235"},  // beyond four decimals: rounded, halves away from zero
      {"0.#", -9999.9999, "-9999,9999"},
      {"0.00", 3.1, "3,10"},
      {"0.#' mm'", 7.125, "7,125 mm"},
      {"#,##0.0", 1234.5678, "1.234,5678"},
      // The zero section is for a value that shows as zero at the decimals it is shown with.
      {"+0.0##;-0.0##;0.0", 0.0004, "+0,0004"},
      {"+0.0##;-0.0##;0.0", 0.00004, "0,0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInput(c.pattern, c.v), c.want) << c.pattern << " " << c.v;
}

TEST(GeneralInput, FiveSignificantDigitsAtTheLeastAndTheInputsDecimals) {
  SepGuard g;
  SetDecimalSeparator(',');
  struct Case {
    double v;
    const char* want;
  } cases[] = {
      {1234.5678, "1234,5678"},  // five digits alone: "1234,6"
      {25.61, "25,61"},          {100, "100"},
      {0.000001234, "1,234E-6"},  // the exponent form stays
      {12345678, "1,2346E7"},    {-9999.9999, "-9999,9999"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralInput(c.v, 5), c.want) << c.v;
}

TEST(DecimalText, PointsBetweenDigitsTakeTheLocaleSeparator) {
  SepGuard g;
  struct Case {
    char sep;
    const char* fixed;
    const char* want;
  } cases[] = {
      {',', "3.00", "3,00"},
      {',', "\xE2\x89\xA4 1.0", "\xE2\x89\xA4 1,0"},
      {',', " M2.5 - M9", " M2,5 - M9"},
      {',', "0.75\xC2\xB7", "0,75\xC2\xB7"},
      {',', "1.2 c", "1,2 c"},
      {',', "n. 1.", "n. 1."},  // no digit on both sides
      {'.', "3.00", "3.00"},
      {',', "", ""},
  };
  for (const auto& c : cases) {
    SetDecimalSeparator(c.sep);
    EXPECT_EQ(DecimalText(c.fixed), c.want) << c.fixed;
  }
}

TEST(FloatToStr, GeneralFormatWith15And5Digits) {
  SepGuard g;
  SetDecimalSeparator('.');
  struct Case {
    double v;
    int prec;
    const char* want;
  } cases[] = {
      {0.1, 15, "0.1"},
      {1.0 / 3.0, 15, "0.333333333333333"},
      {100, 15, "100"},
      {-2.5, 15, "-2.5"},
      {1e-6, 15, "1E-6"},
      {0.00001, 15, "0.00001"},
      {1.5e20, 15, "1.5E20"},
      {0, 15, "0"},
      {123456.789, 5, "1.2346E5"},
      {12.3456, 5, "12.346"},
      {2.675, 15, "2.675"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStrF(c.v, c.prec), c.want) << c.v;
  SetDecimalSeparator(',');
  EXPECT_EQ(FloatToStr(0.1), "0,1");
}

TEST(StrToFloat, AcceptsTheTypedSeparatorAndRefusesJunk) {
  SepGuard g;
  SetDecimalSeparator(',');
  EXPECT_DOUBLE_EQ(StrToFloat("2,5"), 2.5);
  EXPECT_DOUBLE_EQ(StrToFloat(" 2.5 "), 2.5);
  EXPECT_THROW(StrToFloat("2,5x"), ConversionError);
  EXPECT_THROW(StrToFloat(""), ConversionError);
  EXPECT_THROW(StrToFloat("nan"), ConversionError);
  EXPECT_THROW(StrToFloat("0x10"), ConversionError);
  SetDecimalSeparator('.');
  EXPECT_THROW(StrToFloat("2,5"), ConversionError);
  EXPECT_EQ(StrToInt("-12"), -12);
  EXPECT_THROW(StrToInt("99999999999"), ConversionError);
  EXPECT_THROW(StrToInt("1.0"), ConversionError);
}

TEST(ShellFolder, LocalAppDataIsTheDataHomeAndUnknownIsEmpty) {
  EXPECT_FALSE(uVar::GetShellFolder(CSIDL_LOCAL_APPDATA).empty());
  EXPECT_EQ(uVar::GetShellFolder(12345), "");
}

TEST(ConstantTables, SpotValues) {
  EXPECT_EQ(TnZyklen[8], "n > 1 000 000");
  EXPECT_EQ(TKraftArt[6], "DynDynRepr");
  EXPECT_EQ(uSteuerung::optdia_ig[0], "");
  EXPECT_EQ(uSteuerung::optdia_ig[1], "M6");
  EXPECT_EQ(uSteuerung::help_fck[1], "C12/15");
  EXPECT_EQ(uSteuerung::optdia_bst_dorvil[10], "ø32mm");
}

TEST(RoundTo, ThousandthsWithTiesToEven) {
  struct Case {
    double v;
    double want;
  } cases[] = {
      {1.0004, 1.0}, {1.0006, 1.001}, {1.0005, 1.0}, {1.0015, 1.002}, {-1.0005, -1.0},
      {0.9995, 1.0}, {1.2345, 1.234}, {2.0, 2.0},    {-0.0004, 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundTo(c.v, -3), c.want) << c.v;
  EXPECT_DOUBLE_EQ(RoundTo(2.5e-9, -8), 0.0);  // the half goes to the even zero
  EXPECT_DOUBLE_EQ(RoundTo(6e-9, -8), 1e-8);
  EXPECT_TRUE(std::isnan(RoundTo(std::nan(""), -3)));
  EXPECT_TRUE(std::isinf(RoundTo(INFINITY, -3)));
  EXPECT_DOUBLE_EQ(RoundTo(125.0, 1), 120.0);
}

TEST(FloatToStrFixed, FourSignificantDigitsAndNoDecimals) {
  SepGuard g;
  SetDecimalSeparator(',');
  EXPECT_EQ(FloatToStrFixed(12.6, 4, 0), "13");
  EXPECT_EQ(FloatToStrFixed(12.5, 4, 0), "13");
  EXPECT_EQ(FloatToStrFixed(-12.5, 4, 0), "-13");
  EXPECT_EQ(FloatToStrFixed(124, 4, 0), "124");
  EXPECT_EQ(FloatToStrFixed(0, 4, 0), "0");
  EXPECT_EQ(FloatToStrFixed(1.25, 4, 2), "1,25");
  EXPECT_EQ(FloatToStrFixed(123456, 4, 0), "1,235E5");
}

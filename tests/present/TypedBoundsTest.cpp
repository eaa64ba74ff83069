// What a typed text is to the conversion, and the length a field's cap must hold.
#include <gtest/gtest.h>

#include <limits>

#include "present/TypedBounds.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "support/FakeServices.h"
#include "support/QevTest.h"

namespace qev::test {
namespace {

using present::Reading;
using present::Stored;

constexpr double kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();

struct ReadCase {
  const char* text;
  Stored stored;
  double lo, hi;
  Reading expected;
};

class TypedBounds : public QevTest {
 protected:
  void SetUp() override {
    SetDecimalSeparator(',');
    uSprache::reloadLanguageTables();
    fakes.install();
    fakes.messages.expectBoxes = true;
  }
  FakeServices fakes;
};

TEST_F(TypedBounds, EveryTextIsReadAsItsTypeTakesIt) {
  const ReadCase cases[] = {
      {"12,75", Stored::real, 0, 10000, Reading::within},
      {"10000", Stored::real, 0, 10000, Reading::within},
      {"10000,0001", Stored::real, 0, 10000, Reading::beyondRange},
      {"-1", Stored::real, 0, 10000, Reading::beyondRange},
      {"", Stored::real, 0, 10000, Reading::notANumber},
      {"12a", Stored::real, 0, 10000, Reading::notANumber},
      {"1e400", Stored::real, 0, 10000, Reading::notANumber},  // no double holds it
      // Temperatures: rounded to whole degrees, any Integer.
      {"20,5", Stored::rounded, kIntMin, kIntMax, Reading::within},
      {"2147483647", Stored::rounded, kIntMin, kIntMax, Reading::within},
      {"-2147483648", Stored::rounded, kIntMin, kIntMax, Reading::within},
      {"2147483647,5", Stored::rounded, kIntMin, kIntMax, Reading::beyondType},  // rounds to 2^31
      {"4294967316", Stored::rounded, kIntMin, kIntMax, Reading::beyondType},    // 2^32 + 20: never 20
      // A fixed depth: rounded, within 0..10000 mm.
      {"10000,4", Stored::rounded, 0, 10000, Reading::within},
      {"10000,6", Stored::rounded, 0, 10000, Reading::beyondRange},
      {"4294967316", Stored::rounded, 0, 10000, Reading::beyondType},
      // Unit dimensions: whole millimetres as typed.
      {"240", Stored::whole, 0, 10000, Reading::within},
      {"240,5", Stored::whole, 0, 10000, Reading::notWhole},
      {"24e1", Stored::whole, 0, 10000, Reading::notWhole},
      {"99999999999", Stored::whole, 0, 10000, Reading::beyondType},
      {"12000", Stored::whole, 0, 10000, Reading::beyondRange},
      {"zwölf", Stored::whole, 0, 10000, Reading::notANumber},
  };
  for (const ReadCase& c : cases) {
    present::TypedValue v{"edt", "x", c.text, c.lo, c.hi, "mm", c.stored};
    EXPECT_EQ(present::readTyped(v), c.expected) << "'" << c.text << "'";
    EXPECT_EQ(present::withinBound(v), c.expected == Reading::within) << "'" << c.text << "'";
  }
}

TEST_F(TypedBounds, OkNamesTheFirstFieldItRefusesInOneBox) {
  const std::vector<present::TypedValue> fields = {
      {"edtcx1", "cx1", "40", 0, 10000, "mm"},
      {"edtcx2", "cx2", "4O", 0, 10000, "mm"},  // a letter O for the zero
      {"edtcy1", "cy1", "1e9", 0, 10000, "mm"},
  };
  EXPECT_EQ(present::firstBeyondBound(fields), "edtcx2");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].caption, "Fehler");
  EXPECT_EQ(fakes.messages.boxes[0].text,
            "cx2: „4O“ ist keine Zahl. Das Programm berechnet cx2 von 0 bis 10000 mm. Bitte prüfen Sie die Eingaben.");

  fakes.messages.boxes.clear();
  const present::TypedValue temperature{"edt_LTemp", "Langzeittemperatur", "4294967316", kIntMin, kIntMax,
                                        "°C",        Stored::rounded};
  EXPECT_EQ(present::firstBeyondBound({temperature}), "edt_LTemp");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text,
            "Langzeittemperatur = 4294967316 °C liegt außerhalb des Bereichs, den das Programm berechnet "
            "(-2147483648 bis 2147483647 °C). Bitte prüfen Sie die Eingaben.");

  fakes.messages.boxes.clear();
  const present::TypedValue length{"edt_Steinlaenge", "Steinlänge", "240,5", 0, 10000, "mm", Stored::whole};
  EXPECT_EQ(present::firstBeyondBound({length}), "edt_Steinlaenge");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text,
            "Steinlänge: „240,5“ ist keine ganze Zahl. Das Programm berechnet Steinlänge von 0 bis 10000 mm. Bitte "
            "prüfen Sie die Eingaben.");
}

// Leaving a field refuses what no conversion can take; a number beyond the range waits for OK,
// and an empty field is the field's own exit's (most put "0" into it).
TEST_F(TypedBounds, LeavingAFieldRefusesOnlyWhatNoConversionTakes) {
  struct Case {
    const char* text;
    Stored stored;
    bool refused;
  } cases[] = {{"12a", Stored::real, true},     {"", Stored::real, false},      {"20000", Stored::real, false},
               {"-1", Stored::real, false},     {"240,5", Stored::whole, true}, {"4294967316", Stored::rounded, true},
               {"12,5", Stored::rounded, false}};
  for (const Case& c : cases) {
    fakes.messages.boxes.clear();
    EXPECT_EQ(present::refusedOnExit({"edt", "h", c.text, 0, 10000, "mm", c.stored}), c.refused) << c.text;
    EXPECT_EQ(fakes.messages.boxes.size(), c.refused ? 1u : 0u) << c.text;
  }
}

// The cap holds the sign, the integer digits of the larger end and the separator with the
// decimals: 10000 with four decimals is "10000,0000" (10), -10000 "-10000,0000" (11); the load
// limiter's 100000 with three "100000,000" (10).
TEST_F(TypedBounds, ACapHoldsTheLongestValueOfTheRangeWithItsDecimals) {
  EXPECT_EQ(present::longestFixed(0, 10000, 4), 10);
  EXPECT_EQ(present::longestFixed(-10000, 10000, 4), 11);
  EXPECT_EQ(present::longestFixed(0, 100000, 3), 10);
  EXPECT_EQ(present::longestFixed(0, 8.8, 4), 6);      // "8,8000"
  EXPECT_EQ(present::longestFixed(0.5, 1, 4), 6);      // "1,0000"
  EXPECT_EQ(present::longestFixed(0, 1000, 0), 4);     // "1000"
  EXPECT_EQ(present::longestFixed(0, 9.99996, 4), 7);  // rounds up to "10,0000"
  EXPECT_EQ(present::fieldCap(0, 10000), 10);
}

}  // namespace
}  // namespace qev::test

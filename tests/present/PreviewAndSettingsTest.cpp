/*
 * Checks the texts built for utilisation, loads, actions and stand-off mounting, the settings and
 * print header files, and the concrete class after a change of method. A test sets fields of the
 * shared state(), calls into the presentation or language code, and compares the returned texts,
 * the changed state or the bytes written to disk. The fixture supplies language 1, a decimal comma
 * and a data directory of its own, which does not exist until something creates it. Several
 * functions under test write to state() as well as reading it, so the order of assignments and
 * calls within a test matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "present/DesignMethod.h"
#include "present/Preview.h"
#include "present/Settings.h"
#include "present/StandoffSummary.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/Resets.h"
#include "support/FakeServices.h"
#include "support/QevTest.h"

namespace qev {
namespace {

// Characters of a UTF-8 text.
std::size_t utf8Length(const std::string& t) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so "ü" (C3 BC) adds 1, not 2.
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

struct ShellCore : QevTest {
  void SetUp() override {
    uSprache::reloadLanguageTables();
    state().Sprache = 1;
    SetDecimalSeparator(',');
    // The process id keeps test processes running side by side apart; the removal below clears
    // what an earlier process with the same id left.
    dir = std::filesystem::temp_directory_path() / ("qev-shell-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The trailing slash is needed: file names such as "land.dat" are appended directly.
    state().strAppData = (dir / "data/").string();
  }
  void TearDown() override {
    // The separator outlives the fixture, so it goes back to the point for tests that run later in
    // this process.
    SetDecimalSeparator('.');
    std::filesystem::remove_all(dir);
  }
  void writeLand(const std::string& c) {
    std::filesystem::create_directories(state().strAppData);
    std::ofstream(state().strAppData + "land.dat", std::ios::binary) << c;
  }
  std::filesystem::path dir;
  test::FakeServices fakes;
};

TEST_F(ShellCore, UtilisationCellsRoundToThreeDecimalsForTheirColour) {
  struct Case {
    double u;
    // The colour follows the rounded value: 1.0004 becomes 1.000 and stays green, 1.0006 becomes
    // 1.001 and turns red.
    const char* text;
    TTextColor colour;
  } cases[] = {{0.8534, "85,3 %", tGreen}, {1.0004, "100 %", tGreen}, {1.0006, "100,1 %", tRed}, {0.0, "0 %", tGreen}};
  for (const auto& c : cases) {
    const uQEV::Cell cell = uQEV::utilCell(c.u);
    EXPECT_EQ(cell.text, c.text) << c.u;
    EXPECT_EQ(cell.color, c.colour) << c.u;
  }
  // NaN compares false with any limit, so a plain "greater than 1" would leave it green; it has to
  // be red.
  EXPECT_EQ(uQEV::utilCell(std::nan(""), std::nan("")).color, tRed);
}

// A load shows what the checks use: the decimals it holds, up to four, two at the least.
TEST_F(ShellCore, LoadValuesShowTheDecimalsTheyHold) {
  struct Case {
    double v;
    const char* shown;
  } cases[] = {{0.005, "0,005"},   {-0.005, "-0,005"}, {12.344, "12,344"}, {2, "2,00"},
               {6.1234, "6,1234"}, {0.12345, "0,1234"} /* held as 0,1234: 1234.5 ten-thousandths go to even */};
  for (const Case& c : cases) EXPECT_EQ(uQEV::loadText(c.v), c.shown) << c.v;
}

TEST_F(ShellCore, SeismicIndexesAndCategoryLine) {
  auto& s = state();
  s.varCalcMeth = 0;
  s.userCatC = 2;
  const auto a = uQEV::actionSummary(5);
  EXPECT_EQ(a.index[1], "z,Ed,eq");
  EXPECT_EQ(a.index[2], "x,Ed,eq");
  EXPECT_EQ(a.lb_einwirkung, " Leistungskategorie (C2)");
  EXPECT_TRUE(s.ansicht_einw_seismic);
  s.varCalcMeth = 2;
  s.kkw = true;
  EXPECT_EQ(uQEV::actionSummary(1).index[2], "x,Sd,A1");
}

TEST_F(ShellCore, KindOfActionFollowsTheButtons) {
  auto& s = state();
  uQEV::ActionButtons b;
  b.bt_fire = true;
  EXPECT_EQ(uQEV::f_getLastart(b), 1);  // a type without fire values
  s.propBrand = true;
  s.fws = 3;
  EXPECT_EQ(uQEV::f_getLastart(b), 9);  // R90
}

TEST_F(ShellCore, StandOffSummaryTiesTheInstallationToTheFixture) {
  auto& s = state();
  s.varCalcMeth = 0;
  s.matAnbauteil = 0;
  s.moertel = 5;
  EXPECT_EQ(uSteuerung::abstandsmontageLines(),
            (std::vector<std::string>{"ohne Dübelbiegung", "Anbauteil aus Metall ohne Zwischenschicht"}));
  // The call also corrects the state: with matAnbauteil 0 the value 5 is put back to 0.
  EXPECT_EQ(s.moertel, 0);
  s.moertel = 1;
  s.MoertelDruckfestigkeit = 30;
  s.e = 10;
  s.t = 15;
  s.AlphaM = 1;
  const auto l = uSteuerung::abstandsmontageLines();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1], "Druckfestigkeit ≥ 30 N/mm²");
  EXPECT_EQ(l[2], "e = 10 mm    t = 15 mm    αM =1,00");
  s.varCalcMeth = 2;
  s.moertel = 2;
  // Whole millimetres show no decimals, but 12.125 must keep all three.
  s.e = 12.125;
  EXPECT_EQ(uSteuerung::abstandsmontageLines()[1], "e = 12,125 mm    t = 15 mm   αM =1,00");
  s.moertel = 7;
  EXPECT_TRUE(uSteuerung::abstandsmontageLines().empty());
}

TEST_F(ShellCore, SettingsFileReadAndWritten) {
  auto& s = state();
  // Only two lines are given; the values beyond them are expected as 0.
  writeLand("1\r\n125\r\n");
  uSprache::SpracheLaden();
  EXPECT_EQ(s.aufloesung, 125);
  EXPECT_EQ(s.NL_faktor, 0);
  EXPECT_EQ(s.varCalcMeth, 0);
  s.Sprache = 2;
  s.varCalcMeth = 3;
  uSprache::SpracheSichern();
  std::ifstream in(s.strAppData + "land.dat", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all, "2\r\n125\r\n0\r\n");  // masonry is not stored
}

TEST_F(ShellCore, ThePrintHeaderKeepsItsUmlautsOverAnyNumberOfRoundTrips) {
  // Written and read in the one code page of the program's text files (Windows-1252, as the
  // project file holds the same two lines): "ü" is the byte FC. A character the code page lacks
  // is a question mark once, and stays one.
  auto& s = state();
  s.IngB1 = "Büro Müller";
  s.IngB2 = "Łukasz Weiß";
  for (int round = 1; round <= 3; ++round) {
    uSprache::KopfSichern();
    std::ifstream in(s.strAppData + "kopfdaten.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, "B\xFCro M\xFCller\r\n?ukasz Wei\xDF\r\n") << round;
    // Emptied so that the texts compared below can only come from the file.
    s.IngB1 = s.IngB2 = "";
    uSteuerung::getProjektDaten();
    EXPECT_EQ(s.IngB1, "Büro Müller") << round;
    EXPECT_EQ(s.IngB2, "?ukasz Weiß") << round;
  }
  // The longest line the project data dialog takes (45 characters) keeps its length.
  s.IngB1 = "Ingenieurbüro für Tragwerksplanung Müller-Öz";
  s.IngB1 += "ä";
  // These 45 characters take 50 bytes in UTF-8, as five of them are umlauts; a limit counted in
  // bytes would cut the line.
  ASSERT_EQ(utf8Length(s.IngB1), 45u);
  uSprache::KopfSichern();
  uSteuerung::getProjektDaten();
  EXPECT_EQ(s.IngB1, "Ingenieurbüro für Tragwerksplanung Müller-Özä");
}

TEST_F(ShellCore, WithoutASettingsFileTheLanguageComesFromTheUser) {
  EXPECT_EQ(app::languageOfId(1031), 1);
  EXPECT_EQ(app::languageOfId(1040), 2);  // Italian: no code of its own
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  uSprache::SpracheLaden();
  EXPECT_EQ(state().Sprache, 1);
  EXPECT_TRUE(std::filesystem::is_directory(state().strAppData));  // created on the way
  ::setenv("LC_ALL", "it_IT.UTF-8", 1);
  // The first call left nothing that fixes the language, so the second follows the changed locale.
  uSprache::SpracheLaden();
  EXPECT_EQ(state().Sprache, 2);
  ::unsetenv("LC_ALL");
}

TEST_F(ShellCore, MethodChangeConvertsTheConcreteClass) {
  auto& s = state();
  s.borka = true;
  s.fckCyl = 20;
  s.fckCube = 0;
  s.varCalcMeth = 0;
  s.selUntergrund = 0;
  s.varCalcMeth = 2;
  uQEV::transformCalcMeth();
  EXPECT_EQ(s.fckCube, 25);
  // Cleared so that the way back has to derive 20 from the cube strength 25.
  s.fckCyl = 0;
  s.varCalcMeth = 0;
  uQEV::transformCalcMeth();
  EXPECT_EQ(s.fckCyl, 20);
  s.varCalcMeth = 3;
  s.borka = false;  // an edition without masonry
  uQEV::setCalcMeth();
  EXPECT_EQ(s.varCalcMeth, 0);
  EXPECT_EQ(s.dbCalcMeth.length(), 3);
}

}  // namespace
}  // namespace qev

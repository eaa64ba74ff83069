// The internal settings dialog of the internal mode, opened by the main window's button.
#include <filesystem>
#include <fstream>

#include "gui/GuiFixture.h"
#include "gui/dialogs/frmSondereinstellungen/InternalSettings.h"
#include "present/Settings.h"

namespace qev::test {
namespace {

struct InternalSettings : GuiFixture {
  void SetUp() override {
    GuiFixture::SetUp();
    start();
  }
  // Opens the dialog with the main window's button; drive acts as the user.
  void open(const std::function<void(TfrmSondereinstellungen&)>& drive) {
    bool driven = false;
    testHooks().modal = [&](Window w) {
      ASSERT_EQ(w, Window::frmSondereinstellungen);
      ASSERT_NE(frmSondereinstellungen, nullptr);
      driven = true;
      drive(*frmSondereinstellungen);
    };
    frmHaupt->btnsondereinstellung->click();
    testHooks().modal = nullptr;
    EXPECT_TRUE(driven);
    EXPECT_EQ(frmSondereinstellungen, nullptr);
  }
};

TEST_F(InternalSettings, ShowsTheSettingsAndOkWritesThem) {
  auto& s = state();
  s.qev_intern = true;
  s.gamma2_Beton = 1.2;
  s.saveSpalten = true;
  s.dateiPfad.clear();
  open([&](TfrmSondereinstellungen& d) {
    EXPECT_EQ(d.windowTitle(), "Sondereinstellungen");
    EXPECT_TRUE(d.RadioButton2->isChecked());
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.ckbSpalten->isChecked());
    EXPECT_FALSE(d.ckbPryout->isChecked());
    // An empty trace folder becomes the data folder on showing.
    EXPECT_EQ(d.lb_datei->text().toStdString(), s.strAppData);
    EXPECT_FALSE(d.CheckBox5->isChecked());  // never loaded (the design run recomputes checkMehrfach)
    d.RadioButton1->click();
    d.ckbSpalten->click();
    d.ckbPryout->click();
    d.CheckBox6->click();
    d.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(s.dateiPfad, s.strAppData);
  EXPECT_EQ(s.gamma2_Beton, 1.0);
  EXPECT_FALSE(s.saveSpalten);
  EXPECT_TRUE(s.savePryout);
  EXPECT_TRUE(s.propQuerlastverteilung);
  EXPECT_TRUE(s.qev_intern);
  EXPECT_EQ(frmHaupt->StatusPanel2->text(), "Version 4.56 (intern)");
}

TEST_F(InternalSettings, CancelWritesNothingAndGammaOtherThanOneChecksTheSecondButton) {
  auto& s = state();
  for (double g : {1.0, 1.2, 1.1}) {
    s.gamma2_Beton = g;
    open([&](TfrmSondereinstellungen& d) {
      EXPECT_EQ(d.RadioButton1->isChecked(), g == 1.0) << g;
      d.RadioButton1->isChecked() ? d.RadioButton2->click() : d.RadioButton1->click();
      d.ckbZuglasten->click();
      d.CancelBtn->click();
    });
    EXPECT_EQ(s.gamma2_Beton, g);
    EXPECT_FALSE(s.saveZuglasten);
  }
}

TEST_F(InternalSettings, SwitchingTheInternalModeOffHidesTheBatchButtonOnly) {
  auto& s = state();
  s.qev_intern = true;
  frmHaupt->btnsondereinstellung->show();
  frmHaupt->btn_filesopen->show();
  open([&](TfrmSondereinstellungen& d) {
    EXPECT_TRUE(d.Label6->isVisibleTo(&d));
    d.CheckBox2->click();
    d.CheckBox2->click();
    EXPECT_FALSE(d.Label6->isVisibleTo(&d));  // hidden for good after the first click
    d.CheckBox2->click();
    d.OKBtn->click();
  });
  EXPECT_FALSE(s.qev_intern);
  EXPECT_FALSE(frmHaupt->btn_filesopen->isVisibleTo(frmHaupt));
  EXPECT_TRUE(frmHaupt->btnsondereinstellung->isVisibleTo(frmHaupt));
  EXPECT_EQ(frmHaupt->StatusPanel2->text(), "Version 4.56");
}

TEST_F(InternalSettings, TheTestFolderComesFromTheThirdLineOfTheHeaderFile) {
  auto& s = state();
  std::filesystem::create_directories(s.strAppData);
  s.pfadTestlaufOrdner = "/kept/";
  std::ofstream(std::filesystem::path(s.strAppData) / "kopfdaten.dat", std::ios::binary) << "A\r\nB\r\n";
  open([&](TfrmSondereinstellungen& d) {
    EXPECT_EQ(d.lb_TestlaufOrdner->text(), "/kept/");  // two lines keep the folder in memory
    d.CancelBtn->click();
  });
  std::ofstream(std::filesystem::path(s.strAppData) / "kopfdaten.dat", std::ios::binary) << "A\r\nB\r\n/tests/\r\n";
  open([&](TfrmSondereinstellungen& d) {
    EXPECT_EQ(d.lb_TestlaufOrdner->text(), "/tests/");
    const QString shots = qEnvironmentVariable("QEV_SHOTS");
    if (!shots.isEmpty()) d.grab().save(shots + "/internal-settings.png");
    d.CancelBtn->click();
  });
  EXPECT_EQ(s.pfadTestlaufOrdner, "/tests/");
  // Written by the program: a folder whose name the header lines' code page cannot spell
  // comes back as the file system names it.
  s.qev_intern = true;
  s.pfadTestlaufOrdner = "/prüfungen/Łódź/";
  uSprache::KopfSichern();
  s.pfadTestlaufOrdner.clear();
  open([&](TfrmSondereinstellungen& d) {
    EXPECT_EQ(d.lb_TestlaufOrdner->text().toStdString(), "/prüfungen/Łódź/");
    d.CancelBtn->click();
  });
  EXPECT_EQ(s.pfadTestlaufOrdner, "/prüfungen/Łódź/");
}

// The export box ticked: OK applies the settings, then asks for the workbook and writes it.
TEST_F(InternalSettings, OkWithTheExportTickedWritesTheWorkbook) {
  auto& s = state();
  s.qev_intern = true;
  const int anker = s.Anker;  // the type of the open design
  std::filesystem::create_directories(s.strAppData);
  const std::string book = (std::filesystem::path(s.strAppData) / "typ.xlsx").string();
  fakes.files.saveAnswers = {book};
  open([&](TfrmSondereinstellungen& d) {
    ASSERT_TRUE(d.CheckBox3->isEnabled());
    d.RadioButton1->click();
    d.CheckBox3->click();
    d.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(s.gamma2_Beton, 1.0);
  EXPECT_TRUE(std::filesystem::exists(book));
  EXPECT_EQ(s.Anker, anker);
}

// The test-run buttons: the run asks for project files at the test folder; keeping and
// deleting the logs ask first.
TEST_F(InternalSettings, TestRunButtonsDriveTheTestRun) {
  auto& s = state();
  s.qev_intern = true;
  const std::filesystem::path dir = std::filesystem::path(s.strAppData) / "tests";
  std::filesystem::create_directories(dir);
  s.pfadTestlaufOrdner = dir.string() + "/";
  std::ofstream(dir / "a.txt") << "log";
  fakes.messages.expectBoxes = true;
  open([&](TfrmSondereinstellungen& d) {
    d.findChild<QPushButton*>("btnTestlauf")->click();  // the file choice cancelled
    ASSERT_EQ(fakes.files.asked.size(), 1u);
    EXPECT_EQ(fakes.files.asked[0].kind, "openMany");
    EXPECT_EQ(fakes.files.asked[0].preset, s.pfadTestlaufOrdner);
    EXPECT_TRUE(fakes.messages.boxes.empty());
    fakes.messages.answers = {BoxAnswer::Cancel};
    d.findChild<QPushButton*>("BitBtn3")->click();
    EXPECT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.txt"));
    fakes.messages.answers = {BoxAnswer::Ok};
    d.findChild<QPushButton*>("BitBtn4")->click();
    EXPECT_EQ(fakes.messages.boxes.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "QE0" / "a.QE0"));
    d.CancelBtn->click();
  });
}

}  // namespace
}  // namespace qev::test

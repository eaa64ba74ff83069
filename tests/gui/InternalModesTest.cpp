// The internal modes behind their shortcuts, the password dialog and the about box.
#include <fstream>
#include <optional>

#include "gui/DialogDriver.h"
#include "gui/GuiFixture.h"
#include "gui/shell/AboutBox.h"
#include "gui/shell/Access.h"
#include "gui/shell/Language.h"
#include "gui/shell/PasswordDialog.h"

namespace qev::test {
namespace {

struct InternalModes : GuiFixture {
  void SetUp() override {
    GuiFixture::SetUp();
    start();  // a new run: the password dialog is unlocked
  }
  // The setting: one line per mode, the code stored salted and hashed.
  void setCode(gui::AccessMode m, const std::string& code) {
    std::ofstream(state().strAppData + "zugang.dat", std::ios::app | std::ios::binary)
        << gui::settingName(m) << "=" << gui::storedForm("s4lt", code) << "\r\n";
  }
  // Presses the shortcut's action; typed is what the user enters (nullopt: Cancel).
  int dialogs = 0;
  void shortcut(QAction* a, std::optional<QString> typed) {
    testHooks().modal = [&](Window w) {
      ASSERT_EQ(w, Window::frmPasswordDlg);
      ++dialogs;
      ASSERT_NE(frmPasswordDlg, nullptr);
      EXPECT_EQ(frmPasswordDlg->Password->echoMode(), QLineEdit::Password);
      if (!typed) {
        frmPasswordDlg->CancelBtn->click();
        return;
      }
      frmPasswordDlg->Password->setText(*typed);
      frmPasswordDlg->OKBtn->click();
    };
    a->trigger();
    testHooks().modal = nullptr;
  }
  void asQevEdition() {
    state().borka = false;
    state().QEV = true;
  }
  std::string lastBox() const { return fakes.messages.boxes.empty() ? "" : fakes.messages.boxes.back().text; }
};

TEST_F(InternalModes, StoredFormIsTheSaltedDigest) {
  // SHA-256 of "abc" is the well-known ba7816bf...f20015ad.
  EXPECT_EQ(gui::storedForm("", "abc"), ":ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_NE(gui::storedForm("x", "abc"), gui::storedForm("y", "abc"));
  EXPECT_TRUE(gui::sameInConstantTime("QevQev", "QevQev"));
  EXPECT_FALSE(gui::sameInConstantTime("QevQev", "qevQev"));
  EXPECT_FALSE(gui::sameInConstantTime("QevQev", "QevQe"));
  EXPECT_FALSE(gui::sameInConstantTime("", "a"));
}

// Without a code in the setting the shortcut still asks; whatever is typed is wrong and
// switches the mode off.
TEST_F(InternalModes, WithoutACodeInTheSettingTheDialogAsksAndEveryCodeIsWrong) {
  asQevEdition();
  fakes.messages.expectBoxes = true;
  state().qev_intern = true;
  shortcut(frmHaupt->Action3, "anything");
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(lastBox(), "Passwort falsch!");
  EXPECT_EQ(fakes.messages.boxes.back().kind, BoxKind::Note);
  EXPECT_FALSE(state().qev_intern);
  EXPECT_FALSE(frmHaupt->btnsondereinstellung->isVisibleTo(frmHaupt));
  EXPECT_FALSE(frmHaupt->btn_filesopen->isVisibleTo(frmHaupt));
  // A line without salt and digest is no code either; an empty entry is no code.
  for (const char* typed : {"", "qev="}) {
    std::ofstream(state().strAppData + "zugang.dat", std::ios::binary) << "qev=\r\n";
    shortcut(frmHaupt->Action3, typed);
    EXPECT_FALSE(state().qev_intern) << typed;
  }
  EXPECT_EQ(dialogs, 3);
}

TEST_F(InternalModes, TheRightCodeUnlocksTheMakersModeAndAWrongOneLocksItAgain) {
  asQevEdition();
  setCode(gui::AccessMode::qev, "Abcdef");
  fakes.messages.expectBoxes = true;
  shortcut(frmHaupt->Action3, "Abcdef");
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(lastBox(), "Sie haben die interne Version erfolgreich eingeschaltet.");
  EXPECT_EQ(fakes.messages.boxes.back().caption, "Information");
  EXPECT_TRUE(state().qev_intern);
  EXPECT_TRUE(frmHaupt->btnsondereinstellung->isVisibleTo(frmHaupt));
  EXPECT_TRUE(frmHaupt->btn_filesopen->isVisibleTo(frmHaupt));
  EXPECT_EQ(frmHaupt->StatusPanel2->text(), "Version 4.56 (intern)");
  EXPECT_EQ(frmHaupt->popup_sprache, frmHaupt->popups["pop_qev_intern"]);
  // The letter case counts.
  shortcut(frmHaupt->Action3, "abcdef");
  EXPECT_EQ(lastBox(), "Passwort falsch!");
  EXPECT_FALSE(state().qev_intern);
  EXPECT_FALSE(frmHaupt->btnsondereinstellung->isVisibleTo(frmHaupt));
  EXPECT_EQ(frmHaupt->StatusPanel2->text(), "Version 4.56");
  EXPECT_EQ(frmHaupt->popup_sprache, frmHaupt->popups["pop_qev"]);
  // Cancel leaves it off as well.
  shortcut(frmHaupt->Action3, std::nullopt);
  EXPECT_FALSE(state().qev_intern);
  EXPECT_EQ(dialogs, 3);
}

// No limit on the tries and no delay: after many wrong codes the right one still unlocks.
TEST_F(InternalModes, WrongTriesNeverLockThePasswordDialog) {
  asQevEdition();
  setCode(gui::AccessMode::qev, "Abcdef");
  fakes.messages.expectBoxes = true;
  for (int i = 0; i < 10; ++i) shortcut(frmHaupt->Action3, "wrong");
  shortcut(frmHaupt->Action3, "Abcdef");
  EXPECT_EQ(dialogs, 11);
  EXPECT_TRUE(state().qev_intern);
  EXPECT_EQ(lastBox(), "Sie haben die interne Version erfolgreich eingeschaltet.");
}

// "Excel #" of the internal language popup: every text shows the row of the translators'
// spreadsheet, "Excel " and line + 2; flag and version caption stay as they were.
TEST_F(InternalModes, ExcelItemShowsTheTranslatorsRowNumbers) {
  setCode(gui::AccessMode::borka, "Abcde");
  fakes.messages.expectBoxes = true;
  shortcut(frmHaupt->Action2, "Abcde");
  ASSERT_EQ(frmHaupt->popup_sprache, frmHaupt->popups["pop_borka_intern"]);
  QAction* excel = frmHaupt->popup_sprache->findChild<QAction*>("pop_borka_intern_16");
  ASSERT_NE(excel, nullptr);
  EXPECT_EQ(excel->text(), "Excel #");
  const qint64 flag = frmHaupt->btndeutsch->icon().cacheKey();
  excel->trigger();
  EXPECT_EQ(state().Sprache, 16);
  EXPECT_EQ(frmHaupt->mDatei->title(), "Excel 21");      // line 19 "Datei"
  EXPECT_EQ(frmHaupt->btnneu->toolTip(), "Excel 17");    // line 15 "Datei neu"
  EXPECT_EQ(frmQev->btnBerechnung->text(), "Excel 59");  // line 57 "Ergebnis"
  EXPECT_EQ(frmQev->GroupBox3->title(), "Excel 172");    // line 170 "Ankertyp"
  EXPECT_EQ(frmHaupt->btndeutsch->icon().cacheKey(), flag);
  EXPECT_EQ(frmHaupt->StatusPanel2->text(), "Version 4.56");
  std::ifstream land(state().strAppData + "land.dat");
  std::string first;
  std::getline(land, first);
  EXPECT_EQ(first, "16\r");
}

TEST_F(InternalModes, EachShortcutBelongsToItsEdition) {
  // This build is the Borka edition: the maker's and the Lintra shortcuts do nothing.
  ASSERT_TRUE(state().borka);
  setCode(gui::AccessMode::qev, "Abcdef");
  setCode(gui::AccessMode::lintra, "Abcdefgh");
  setCode(gui::AccessMode::borka, "Abcde");
  fakes.messages.expectBoxes = true;
  shortcut(frmHaupt->Action3, "Abcdef");
  shortcut(frmHaupt->Action1, "Abcdefgh");
  EXPECT_EQ(dialogs, 0);
  EXPECT_FALSE(state().qev_intern || state().lintra_intern);
  // Borka: the national-company menu and the language popup with "Excel #".
  shortcut(frmHaupt->Action2, "Abcde");
  EXPECT_TRUE(frmHaupt->BorkaLGAction->isVisible());
  EXPECT_EQ(frmHaupt->popup_sprache, frmHaupt->popups["pop_borka_intern"]);
  shortcut(frmHaupt->Action2, std::nullopt);
  EXPECT_FALSE(frmHaupt->BorkaLGAction->isVisible());
  EXPECT_EQ(frmHaupt->popup_sprache, frmHaupt->popups["pop_qev"]);
  EXPECT_EQ(dialogs, 2);
}

TEST_F(InternalModes, LintraModeShowsTheHiddenProductEntries) {
  state().borka = false;
  state().lintra = true;
  setCode(gui::AccessMode::lintra, "Abcdefgh");
  fakes.messages.expectBoxes = true;
  shortcut(frmHaupt->Action1, "Abcdefgh");
  EXPECT_TRUE(state().lintra_intern);
  shortcut(frmHaupt->Action1, "x");
  EXPECT_FALSE(state().lintra_intern);
}

TEST_F(InternalModes, AboutBoxShowsTheVersionAndTheContactBlock) {
  bool shown = false;
  testHooks().modal = [&](Window w) {
    ASSERT_EQ(w, Window::AboutBox);
    ASSERT_NE(AboutBox, nullptr);
    shown = true;
    EXPECT_EQ(AboutBox->Comments->text().toStdString(), state().qev_Version);
    EXPECT_EQ(AboutBox->Comments->text(), "Version 4.56");
    EXPECT_EQ(AboutBox->windowTitle(), "Info");
    EXPECT_EQ(AboutBox->lblFirma->text().toStdString(), gui::contactLine(state().NL_faktor));
    EXPECT_FALSE(AboutBox->lblFirma->text().isEmpty());
    EXPECT_EQ(AboutBox->Label5->text(), "Bemessungsprogramm");
    EXPECT_EQ(AboutBox->OKButton->text(), "OK");
    const QString shots = qEnvironmentVariable("QEV_SHOTS");
    if (!shots.isEmpty()) AboutBox->grab().save(shots + "/about.png");
    AboutBox->OKButton->click();
  };
  frmHaupt->mInfoeber->trigger();
  testHooks().modal = nullptr;
  EXPECT_TRUE(shown);
  EXPECT_EQ(AboutBox, nullptr);
}

}  // namespace
}  // namespace qev::test

#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItemIterator>

#include "files/FileCommands.h"
#include "files/ProjectData.h"
#include "files/ProjectFileText.h"
#include "files/ProjectFormat.h"
#include "files/ProjectReader.h"
#include "gui/GuiFixture.h"
#include "gui/dialogs/frmUntergrund_neu/BaseMaterialDialog.h"
#include "gui/results/ResultsWindow.h"
#include "gui/shell/QtFrontEnd.h"
#include "gui/shell/QtServices.h"
#include "run/InputChecks.h"
#include "state/Errors.h"
#include "state/Resets.h"

namespace qev::test {

// The file menu, its tool buttons, closing the main window and the file named on the command
// line, used as a user uses them; dialogs and boxes answered by the recording fakes.
class FileMenu : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    fakes.messages.expectBoxes = true;
  }
  std::string file(const char* name) const { return tmp.path().toStdString() + "/" + name; }
  // Saves a design with a project name and a plate length through the menu.
  std::string saveThroughTheMenu(const char* name) {
    start();
    // Another type than the default one, chosen in the tree.
    frmQev->TreeView1->setCurrentItem(frmQev->TreeView1->topLevelItem(0)->child(0));
    savedType = state().Anker;
    savedTypeText = frmQev->TreeView1->topLevelItem(0)->child(0)->text(0);
    state().BauVorH = "Halle 7";
    state().x = 350;
    fakes.files.saveAnswers = {file(name)};
    frmHaupt->mSpeichern->trigger();
    // Back to the default type, unsaved: what the next start shows must come from the file.
    for (QTreeWidgetItemIterator it(frmQev->TreeView1); *it && state().Anker != 22000; ++it)
      frmQev->TreeView1->setCurrentItem(*it);
    EXPECT_EQ(state().Anker, 22000);
    stopProgram();
    return file(name);
  }
  // Writes the design as the project file of that name and starts the program with it.
  void startWith(const char* name) {
    const std::string p = file(name);
    std::ofstream(p, std::ios::binary) << uDatei::formatProject(uDatei::captureInputs(state()));
    uSteuerung::deleteAlleWerte();
    ASSERT_TRUE(startProgram({"qev", QString::fromStdString(p)}, false));
  }
  QString caption() const { return frmQev->windowTitle(); }
  // The title the desktop shows: the main window's.
  std::string title() const { return frmHaupt->windowTitle().toStdString(); }
  // The flag button, then the language's item of its menu chosen with the keyboard.
  void chooseLanguage(const QString& item) {
    frmHaupt->btndeutsch->click();
    QMenu* menu = frmHaupt->popup_sprache;
    ASSERT_TRUE(menu->isVisible());
    for (QAction* a : menu->actions())
      if (a->text() == item) menu->setActiveAction(a);
    ASSERT_EQ(menu->activeAction()->text(), item);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
    EXPECT_FALSE(menu->isVisible());
  }
  int savedType = 0;
  QString savedTypeText;
};

TEST_F(FileMenu, SaveThenStartWithTheFileOpensIt) {
  const std::string p = saveThroughTheMenu("halle.BO1");
  ASSERT_TRUE(std::filesystem::exists(p));
  EXPECT_TRUE(fakes.messages.boxes.empty());
  uSteuerung::deleteAlleWerte();
  ASSERT_TRUE(startProgram({"qev", QString::fromStdString(p)}, false));
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(state().BauVorH, "Halle 7");
  EXPECT_EQ(state().x, 350);
  EXPECT_EQ(state().BauVorName, p);
  EXPECT_EQ(caption(), QString::fromStdString(p));
  // The tree shows the file's type, and that type is loaded.
  EXPECT_NE(savedType, 22000);
  EXPECT_EQ(state().Anker, savedType);
  ASSERT_EQ(frmQev->TreeView1->selectedItems().size(), 1);
  EXPECT_EQ(frmQev->TreeView1->selectedItems().front()->text(0), savedTypeText);
  EXPECT_TRUE(frmQev->lblAnkerBezeichnung->text().startsWith(savedTypeText));
  frmHaupt->resize(1280, 800);
  QApplication::processEvents();
  std::filesystem::create_directories("/tmp/files");
  frmHaupt->grab().save("/tmp/files/opened-at-start.png");
}

TEST_F(FileMenu, AStartFileThatCannotBeReadGivesTheBoxAndANewDesign) {
  const std::string p = file("kaputt.BO1");
  std::ofstream(p, std::ios::binary) << "Version\r\n450220304\r\n9 Unsinn\r\n";
  ASSERT_TRUE(startProgram({"qev", QString::fromStdString(p)}, false));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(202) + "\r\n" + uSprache::getText(2285, {"9", "Unsinn"}));
  EXPECT_TRUE(state().BauVorName.empty());
  EXPECT_TRUE(uDatei::firstsave());
  EXPECT_EQ(caption(), "Version 4.56");
}

// A file whose static axial force is 1e9 kN, as a design saved before the actions dialog
// refused such loads could hold: the reader refuses it before it reaches the design.
std::string withLoad1e9(const std::string& file) { return withRecord(slurp(file), 39, " 1.00000000000000E+0009"); }

TEST_F(FileMenu, AFileHoldingALoadTheProgramCannotCalculateIsRefusedAtStartAndOnOpen) {
  const std::string good = saveThroughTheMenu("halle.BO1");
  const std::string big = file("gross.BO1");
  std::ofstream(big, std::ios::binary) << withLoad1e9(good);
  const std::string refusal =
      uSprache::getText(202) + "\r\n" + uSprache::getText(2054, {"39", "1000000000", "-100000", "100000"});
  // From the command line: the box, and the new design with the version caption.
  uSteuerung::deleteAlleWerte();
  ASSERT_TRUE(startProgram({"qev", QString::fromStdString(big)}, false));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, refusal);
  EXPECT_TRUE(uDatei::firstsave());
  EXPECT_EQ(caption(), "Version 4.56");
  stopProgram();
  // From the menu, over a design that has its file: that design and its caption stay.
  fakes.messages.boxes.clear();
  ASSERT_TRUE(startProgram({"qev", QString::fromStdString(good)}, false));
  fakes.files.openAnswers = {big};
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mOeffnen->trigger();
  ASSERT_EQ(fakes.messages.boxes.size(), 2u);  // the save question, then the refusal
  EXPECT_EQ(fakes.messages.boxes[1].text, refusal);
  EXPECT_EQ(state().BauVorH, "Halle 7");
  EXPECT_EQ(state().var_Fd[1][1], 0);
  EXPECT_EQ(caption(), QString::fromStdString(good));
  EXPECT_EQ(frmQev->lblNSd1->text(), "0,00");
}

TEST_F(FileMenu, AFileWhoseRefreshFailsIsRefusedAndTheOpenDesignComesBack) {
  // Should the design window fail to show a file the reader took, the file is refused all the
  // same: the error box of a file that cannot be read, the design that was open, its caption.
  const std::string good = saveThroughTheMenu("halle.BO1");
  const std::string other = file("andere.BO1");
  ASSERT_TRUE(startProgram({"qev", QString::fromStdString(good)}, false));
  state().BauVorH = "andere";
  state().BauVorName = other;
  ASSERT_TRUE(uDatei::Speichern());
  state().BauVorH = "Halle 7";
  state().BauVorName = good;
  frmQev->RefreshAnsicht();
  int failures = 1;
  testHooks().TestVorschau = [&] {
    if (failures-- > 0) throw RangeError("Range check error: index 7 outside 0..3");
    return uTest::TestVorschau();
  };
  fakes.files.openAnswers = {other};
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mOeffnen->trigger();
  testHooks().TestVorschau = nullptr;
  ASSERT_EQ(fakes.messages.boxes.size(), 2u);  // the save question, then the refusal
  EXPECT_EQ(fakes.messages.boxes[1].kind, BoxKind::Error);
  EXPECT_EQ(fakes.messages.boxes[1].text, uSprache::getText(202));
  EXPECT_EQ(state().BauVorH, "Halle 7");
  EXPECT_EQ(state().BauVorName, good);
  EXPECT_EQ(caption(), QString::fromStdString(good));
}

TEST_F(FileMenu, ACommandThatFailsShowsNoInternalTextAndPutsTheDesignBack) {
  // Whatever a command raises ends at its edge: one error box in the user's words, and the
  // design as it was before the command (here New, whose refresh of the design window fails).
  start();
  state().x = 410;
  state().BauVorH = "offen";
  frmQev->RefreshAnsicht();
  int failures = 1;
  testHooks().TestVorschau = [&] {
    if (failures-- > 0) throw OverflowError("RoundX: quotient does not fit an Integer");
    return uTest::TestVorschau();
  };
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mNeu->trigger();
  testHooks().TestVorschau = nullptr;
  ASSERT_EQ(fakes.messages.boxes.size(), 2u);  // the save question, then the error
  EXPECT_EQ(fakes.messages.boxes[1].kind, BoxKind::Error);
  EXPECT_EQ(fakes.messages.boxes[1].caption, "Fehler");
  EXPECT_EQ(fakes.messages.boxes[1].text, uSprache::getText(2060));
  EXPECT_EQ(fakes.messages.boxes[1].text.find("RoundX"), std::string::npos);
  EXPECT_EQ(state().x, 410);
  EXPECT_EQ(state().BauVorH, "offen");
  EXPECT_EQ(frmQev->lblX->text(), "410");
}

TEST_F(FileMenu, LoadsOfATypeThisEditionDoesNotOfferAreNamedWhenTheyWillNotBeSaved) {
  // A file of the nuclear-plant type 65000 with its loads of that guideline: this edition's
  // tree does not offer the type, so the design falls back to the start type, and the writer
  // writes those loads for the nuclear-plant type only. Opening says both.
  DesignState& s = state();
  uSteuerung::deleteAlleWerte();
  s.qev_Version = "Version 4.56";
  s.Anker = 65000;
  s.var_Fd[4][1] = 5;
  s.var_Fd[4][3] = -2.5;
  startWith("kkw.BO1");
  EXPECT_EQ(state().Anker, 22000);
  ASSERT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Warning);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(2330, {"24", "65000", "22000 (OV GALTER plus A4)"}));
  EXPECT_EQ(fakes.messages.boxes[1].kind, BoxKind::Warning);
  EXPECT_EQ(fakes.messages.boxes[1].text, uSprache::getText(2057, {"Nz = 5, Vy = -2,5"}));  // the locale's comma
}

// A file's type that the design window cannot show is replaced, and the warning says where to
// look: under another design method for a type the tree shows there, nowhere for a type it
// shows under no method (the fatigue type it holds but hides in this edition, the nail anchor
// that no method offers, the nuclear-plant type it does not hold).
struct ReplacedType {
  int type, method, text;
};
void PrintTo(const ReplacedType& c, std::ostream* os) { *os << c.type << " under method " << c.method; }
class ReplacedTypes : public FileMenu, public ::testing::WithParamInterface<ReplacedType> {};

TEST_P(ReplacedTypes, TheWarningSaysWhereTheTypeIsOffered) {
  const ReplacedType& c = GetParam();
  DesignState& s = state();
  uSteuerung::deleteAlleWerte();
  s.qev_Version = "Version 4.56";
  s.Anker = c.type;
  s.varCalcMeth = c.method;
  startWith("typ.BO1");
  EXPECT_EQ(state().Anker, 22000);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Warning);
  EXPECT_EQ(fakes.messages.boxes[0].text,
            uSprache::getText(c.text, {"24", std::to_string(c.type), "22000 (OV GALTER plus A4)"}));
}

INSTANTIATE_TEST_SUITE_P(FileMenu, ReplacedTypes,
                         ::testing::Values(ReplacedType{51000, 2, 2330}, ReplacedType{58000, 0, 2330},
                                           ReplacedType{65000, 0, 2330}, ReplacedType{69400, 0, 2272}),
                         [](const ::testing::TestParamInfo<ReplacedType>& i) {
                           return "type_" + std::to_string(i.param.type);
                         });

TEST_F(FileMenu, TheNotesOnAnOldFileComeInTheOrderOfReadingThenTheWindowsOwn) {
  // A file of a 2006 build, read line by line: concrete C12/15, cracked without the crack-width
  // reinforcement of later builds, fire loads without a fire class, three anchors in a row (the
  // old arrangement 30) beside edges above and below. The notes of reading come first (the
  // concrete class, the crack width), then the design window's note on the edges as it shows the
  // file, then what the writer will not keep.
  const std::string p = file("alt2006.BO1");
  std::ofstream(p, std::ios::binary) << oldFile(61201, "3-7,9-19,e1,22-29,39-44,87-101,103-108,111-121,stop", 0, false,
                                                {{18, "30"}, {25, "15"}});
  ASSERT_TRUE(startProgram({"qev", QString::fromStdString(p)}, false));
  EXPECT_EQ(state().dub_pic, 45);
  std::vector<std::string> seen;
  for (const auto& b : fakes.messages.boxes) seen.push_back(b.text.substr(0, 40));
  ASSERT_EQ(fakes.messages.boxes.size(), 4u) << testing::PrintToString(seen);
  const auto& b = fakes.messages.boxes;
  EXPECT_EQ(b[0].text, uSprache::getText(1110));
  EXPECT_EQ(b[1].text, uSprache::getText(644) + " " + uSprache::getText(645) + " " + uSprache::getText(646));
  EXPECT_EQ(b[2].text, uSprache::getText(504) + " " + uSprache::getText(505) + ".");
  EXPECT_EQ(b[3].kind, BoxKind::Warning);
  EXPECT_TRUE(b[3].text.starts_with(uSprache::getText(2058).substr(0, 40))) << b[3].text;
}

TEST_F(FileMenu, TheFileDialogsListEveryFileStartAtTheProjectAndGiveTheExtension) {
  // The dialogs as the program shows them. "Alle Dateien" lists a file without an extension
  // (Qt reads "*.*" as names with a dot); a name typed without one gets the edition's; the
  // dialogs start in the user's home folder, never in the folder the process runs in, or in
  // the folder of the project with its file proposed.
  start();
  QFileDialog save;
  prepareFileDialog(save, "Speichern unter...", uDatei::fileFilter(), "", true);
  EXPECT_EQ(save.nameFilters(), (QStringList{"Borka-Dateien (*.BO1)", "Alle Dateien (*)"}));
  EXPECT_TRUE(QDir::match("*", "halle"));
  EXPECT_FALSE(QDir::match("*.*", "halle"));  // what the filter said before
  EXPECT_EQ(save.defaultSuffix(), "BO1");
  EXPECT_EQ(save.directory().absolutePath(), QDir(tmp.path()).absolutePath());
  EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
  QDir(tmp.path()).mkdir("projekte");
  const std::string project = file("projekte/halle.BO1");
  QFileDialog again;
  prepareFileDialog(again, "Speichern unter...", uDatei::fileFilter(), project, true);
  EXPECT_EQ(again.directory().absolutePath(), QString::fromStdString(file("projekte")));
  QFileDialog open;
  prepareFileDialog(open, "", uDatei::fileFilter(), file("projekte"), false);
  EXPECT_EQ(open.directory().absolutePath(), QString::fromStdString(file("projekte")));
  EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(defaultSuffix("*.pdf"), "pdf");
}

TEST_F(FileMenu, NewAsksAboutUnsavedWorkAndCancelKeepsIt) {
  start();
  state().x = 410;
  fakes.messages.answers = {BoxAnswer::Cancel};
  frmHaupt->btnneu->click();
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::SaveQuestion);
  EXPECT_EQ(state().x, 410);
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mNeu->trigger();
  EXPECT_EQ(state().x, 200);
  EXPECT_EQ(caption(), "Version 4.56");
}

TEST_F(FileMenu, OpenThroughTheToolButtonShowsTheFileInTheWindow) {
  const std::string p = saveThroughTheMenu("halle.BO1");
  start();
  fakes.files.openAnswers = {p};
  frmHaupt->btnoeffnen->click();
  EXPECT_EQ(state().BauVorH, "Halle 7");
  EXPECT_EQ(state().Anker, savedType);
  EXPECT_EQ(caption(), QString::fromStdString(p));
  ASSERT_EQ(fakes.files.asked.size(), 2u);  // the save as of saveThroughTheMenu, then this one
  EXPECT_EQ(fakes.files.asked[1].filter, "Borka-Dateien (*.BO1)|*.BO1|Alle Dateien (*.*)|*.*");
}

// A language switch relabels the windows; the design stays open, and so does its file.
TEST_F(FileMenu, ALanguageSwitchKeepsTheFileInTheCaption) {
  const std::string p = saveThroughTheMenu("halle.BO1");
  start();
  fakes.files.openAnswers = {p};
  frmHaupt->btnoeffnen->click();
  ASSERT_EQ(caption().toStdString(), p);
  for (int language : {2, 1}) {
    frmHaupt->languageItemClick(language);
    EXPECT_EQ(frmHaupt->mDatei->title(), language == 2 ? "File" : "Datei");
    EXPECT_EQ(caption().toStdString(), p) << language;
    EXPECT_EQ(state().BauVorName, p);
  }
  // A design without a file shows the version, in the language chosen.
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mNeu->trigger();
  frmHaupt->languageItemClick(2);
  EXPECT_EQ(caption().toStdString(), uSprache::getText(113) + " 4.56");
}

// The title on the desktop is the main window's: the program's title and, while the design
// window fills the frame, the design window's caption in brackets. Switching the language
// names the program anew; the file stays in the title, and Save and Save as keep it right.
TEST_F(FileMenu, TheTitleOnTheDesktopKeepsTheFileAcrossALanguageSwitchAndTheSaves) {
  const std::string p = saveThroughTheMenu("halle.BO1");
  start();
  auto shows = [](const std::string& program, const std::string& inBrackets) {
    return program + " - [" + inBrackets + "]";
  };
  fakes.files.openAnswers = {p};
  frmHaupt->btnoeffnen->click();
  EXPECT_EQ(title(), shows("Borka - Dübelbemessungsprogramm", p));
  chooseLanguage("English");
  EXPECT_EQ(frmHaupt->mDatei->title(), "File");
  EXPECT_EQ(title(), shows("Borka - Anchor Design Program", p));
  if (const QString shots = qEnvironmentVariable("QEV_SHOTS"); !shots.isEmpty()) {
    std::filesystem::create_directories(shots.toStdString());
    QApplication::processEvents();
    EXPECT_TRUE(frmHaupt->grab().save(shots + "/caption-after-switch.png"));
    std::cout << "title: " << title() << std::endl;
  }
  state().BauVorH = "Halle 8";
  frmHaupt->mSpeichern->trigger();
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(uDatei::readProjectBytes(slurp(p), uDatei::freshInputs()).design.BauVorH, "Halle 8");
  EXPECT_EQ(title(), shows("Borka - Anchor Design Program", p));
  const std::string renamed = file("halle-neu.BO1");
  fakes.files.saveAnswers = {renamed};
  frmHaupt->mSpeichernunter->trigger();
  ASSERT_TRUE(std::filesystem::exists(renamed));
  EXPECT_EQ(title(), shows("Borka - Anchor Design Program", renamed));
  chooseLanguage("Deutsch");
  EXPECT_EQ(title(), shows("Borka - Dübelbemessungsprogramm", renamed));
  // A design without a file: the version, as the design window's caption shows it.
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->btnneu->click();
  EXPECT_EQ(title(), shows("Borka - Dübelbemessungsprogramm", "Version 4.56"));
}

// A project file the user made read-only is not replaced, by Save or by Save as onto it: the
// one box of a failed save says why, the file keeps its bytes, the design its values and its
// file. (The tests run as root, whom the system lets write any file.)
TEST_F(FileMenu, SavingOverAReadOnlyProjectFileIsRefusedAndLeavesItAsItWas) {
  namespace fs = std::filesystem;
  const std::string p = saveThroughTheMenu("halle.BO1");
  const std::string other = file("andere.BO1");
  fs::copy_file(p, other);
  start();
  fakes.files.openAnswers = {p};
  frmHaupt->btnoeffnen->click();
  ASSERT_EQ(state().BauVorName, p);
  state().BauVorH = "Halle 8";
  state().x = 420;
  uSteuerung::setAlleWerteNeu();
  ASSERT_EQ(frmQev->lblX->text(), "420");
  const std::string design = uDatei::formatProject(uDatei::captureInputs(state()));
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const std::string& f : {p, other}) fs::permissions(f, readOnly);
  const std::string bytes = slurp(p);
  ASSERT_EQ(slurp(other), bytes);
  const struct {
    const char* command;
    QAction* item;
    std::string target;
  } cases[] = {{"Save", frmHaupt->mSpeichern, p}, {"Save as", frmHaupt->mSpeichernunter, other}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    fakes.messages.boxes.clear();
    fakes.files.saveAnswers = {c.target};  // what Save as is given; Save asks nothing
    c.item->trigger();
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    const Box& b = fakes.messages.boxes[0];
    EXPECT_EQ(b.kind, BoxKind::Error);
    EXPECT_EQ(b.caption, "Fehler");
    EXPECT_EQ(b.text, uSprache::getText(2050) + "\r\n" + c.target + "\r\nDie Datei ist schreibgeschützt.\r\n" +
                          uSprache::getText(2051));
    EXPECT_EQ(slurp(c.target), bytes);
    EXPECT_EQ(fs::status(c.target).permissions(), readOnly);
    EXPECT_EQ(state().BauVorName, p);
    EXPECT_EQ(caption(), QString::fromStdString(p));
    EXPECT_EQ(title(), "Borka - Dübelbemessungsprogramm - [" + p + "]");
    EXPECT_EQ(uDatei::formatProject(uDatei::captureInputs(state())), design);
    EXPECT_EQ(frmQev->lblX->text(), "420");
  }
}

// The size a user chooses for the depth search of a bonded anchor is the design's: the
// preview, the results window, the tool bar's Print and the file opened again keep it.
TEST_F(FileMenu, TheSizeChosenForTheDepthSearchStaysChosen) {
  struct Capture : gui::QtFrontEnd {
    std::unique_ptr<TfrmErgebnis_neu> window;
    void showResults(bool) override { window.reset(gui::createResultsWindow()); }
  } windows;
  start();
  for (QTreeWidgetItemIterator it(frmQev->TreeView1); *it && state().Anker != 66200; ++it)
    frmQev->TreeView1->setCurrentItem(*it);
  ASSERT_EQ(state().Anker, 66200);
  ASSERT_TRUE(state().propVarHef && !state().propOptHef);
  state().var_Fd[1][1] = 10;
  state().var_kraftRechnen[1] = state().var_TensionLoads[1] = true;
  testHooks().modal = [](Window) {
    QWidget* d = frmUntergrund_neu;
    d->findChild<QRadioButton*>("rdb_opthef")->click();
    auto* sizes = d->findChild<QComboBox*>("cmb_optdia");
    ASSERT_EQ(sizes->itemText(2), "M12");
    sizes->setCurrentIndex(2);
    emit sizes->activated(2);
    d->findChild<QPushButton*>("BitBtn1")->click();
  };
  frmQev->btnUntergrund->click();
  testHooks().modal = nullptr;
  ASSERT_EQ(state().user_dia, 3);
  auto shown = [&](const char* where) {
    EXPECT_TRUE(frmQev->TntGroupBox2->title().contains(" M12 hef = ")) << where;
    installFrontEnd(&windows);
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(frmQev->btnBerechnung), static_cast<QAbstractButton*>(frmHaupt->btnDrucken)}) {
      windows.window.reset();
      b->click();
      ASSERT_TRUE(windows.window) << where;
      ASSERT_EQ(windows.window->lsbDuebelListe->count(), 1) << where;
      EXPECT_TRUE(windows.window->lsbDuebelListe->item(0)->text().endsWith(" M12")) << where;
    }
    windows.window.reset();
    installFrontEnd(nullptr);
  };
  shown("chosen");
  fakes.files.saveAnswers = {file("tiefe.BO1")};
  frmHaupt->mSpeichern->trigger();
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mNeu->trigger();
  ASSERT_EQ(state().user_dia, 1);
  fakes.files.openAnswers = {file("tiefe.BO1")};
  frmHaupt->btnoeffnen->click();
  EXPECT_EQ(state().user_dia, 3);
  EXPECT_FALSE(state().festhef);
  shown("opened again");
}

TEST_F(FileMenu, ClosingTheProgramAsksAndCancelKeepsItOpen) {
  start();
  state().x = 410;
  fakes.messages.answers = {BoxAnswer::Cancel};
  EXPECT_FALSE(frmHaupt->close());
  EXPECT_TRUE(frmHaupt->isVisible());
  // Yes on a design never saved, and the save-as dialog cancelled: still open.
  fakes.messages.answers = {BoxAnswer::Yes};
  EXPECT_FALSE(frmHaupt->close());
  EXPECT_TRUE(frmHaupt->isVisible());
  // Yes with a file chosen: saved, then closed.
  fakes.messages.answers = {BoxAnswer::Yes};
  fakes.files.saveAnswers = {file("ende.BO1")};
  EXPECT_TRUE(frmHaupt->close());
  EXPECT_TRUE(std::filesystem::exists(file("ende.BO1")));
  EXPECT_EQ(fakes.messages.boxes.size(), 3u);
}

// The boxes and the dialog of the project files as the user sees them, for people to look at
// (QEV_SHOTS names the folder).
TEST_F(FileMenu, DISABLED_RenderTheBoxesAndTheSaveDialog) {
  const QString folder = qEnvironmentVariable("QEV_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "QEV_SHOTS names no folder";
  std::filesystem::create_directories(folder.toStdString());
  const std::string good = saveThroughTheMenu("halle.BO1");
  std::ofstream(file("gross.BO1"), std::ios::binary) << withLoad1e9(good);
  const std::string all = slurp(good);
  std::ofstream(file("kurz.BO1"), std::ios::binary) << all.substr(0, all.find("\r\n26 ") + 2);
  std::ofstream(file("ohne Endung"), std::ios::binary) << all;
  std::ofstream(file("spalt.BO1"), std::ios::binary) << withRecord(all, 126, " 1.0E+0015");
  start();
  for (const char* f : {"gross.BO1", "kurz.BO1", "spalt.BO1"}) {
    fakes.messages.answers = {BoxAnswer::No};
    fakes.files.openAnswers = {file(f)};
    frmHaupt->mOeffnen->trigger();
  }
  fakes.messages.boxes.push_back({BoxKind::Error, uSprache::getText(2060), uSprache::getText(280)});
  // The refusal of a restraint factor from a file before a run, and of a read-only workbook.
  fakes.messages.boxes.push_back(
      {BoxKind::Error, uSprache::getText(2110, {"αM", "1000000", "1", "2"}), uSprache::getText(280)});
  fakes.messages.boxes.push_back({BoxKind::Note, uSprache::getText(2255), uSprache::getText(2250)});
  // Save over the file of the design, made read-only.
  fakes.messages.answers = {BoxAnswer::No};
  fakes.files.openAnswers = {good};
  frmHaupt->mOeffnen->trigger();
  std::filesystem::permissions(good, std::filesystem::perms::owner_read);
  frmHaupt->mSpeichern->trigger();
  int n = 0;
  for (const Box& b : fakes.messages.boxes) {
    if (b.kind == BoxKind::SaveQuestion) continue;
    const auto icon = b.kind == BoxKind::Warning ? QMessageBox::Warning
                      : b.kind == BoxKind::Note  ? QMessageBox::NoIcon
                                                 : QMessageBox::Critical;
    QMessageBox box(icon, QString::fromStdString(b.caption), QString::fromStdString(b.text), QMessageBox::Ok, frmHaupt);
    box.show();
    QApplication::processEvents();
    const bool readOnly = b.text.find(uSprache::getText(2256)) != std::string::npos;
    EXPECT_TRUE(
        box.grab().save(folder + (readOnly ? QString("/readonly-save.png") : QString("/file-box-%1.png").arg(++n))));
  }
  QFileDialog save(frmHaupt);
  save.setOption(QFileDialog::DontUseNativeDialog);
  prepareFileDialog(save, uSprache::getText(23), uDatei::fileFilter(), file("halle.BO1"), true);
  save.selectNameFilter("Alle Dateien (*)");
  save.resize(700, 420);
  save.show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(save.grab().save(folder + "/save-dialog.png"));
}

}  // namespace qev::test

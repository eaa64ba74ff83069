#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "FilesFixture.h"

namespace qev::test {
namespace {

// The file commands as the menu calls them, with the save question and the file dialogs
// answered by the recording fakes.
class FileCommands : public FilesFixture {
 protected:
  // A design with unsaved changes, kept in the file "alt.BO1" as it was before the changes.
  void changedDesignInFile() {
    DesignState& s = state();
    s.BauVorName = path("alt.BO1");
    s.BauVorH = "gespeichert";
    ASSERT_TRUE(uDatei::Speichern());
    saved = slurp(path("alt.BO1"));
    s.BauVorH = "geändert";
    s.x = 333;
  }
  void changedDesignWithoutFile() {
    state().BauVorH = "nie gespeichert";
    state().x = 333;
  }
  // A file of another design to open.
  std::string otherFile() {
    const auto keep = uDatei::captureInputs(state());
    state().BauVorH = "andere Datei";
    state().x = 444;
    const std::string p = put("andere.BO1", fileOfState());
    uDatei::commitInputs(keep, state());
    return p;
  }
  int questions() const {
    int n = 0;
    for (const Box& b : fakes.messages.boxes)
      if (b.kind == BoxKind::SaveQuestion) {
        ++n;
        EXPECT_EQ(b.text, uSprache::getText(122));
        EXPECT_EQ(b.caption, uSprache::getText(10));
      }
    return n;
  }
  std::string caption() { return windows.texts[{Window::frmQev, Field::Caption}]; }
  std::string saved;
};

TEST_F(FileCommands, AFreshDesignIsDiscardedWithoutAQuestionButNotOnceItHasAName) {
  EXPECT_TRUE(uDatei::firstsave());
  EXPECT_TRUE(uDatei::FormCloseQuery());
  uDatei::mNeuClick();
  EXPECT_EQ(questions(), 0);
  // Open on a fresh design reads the file on top of it, without a reset.
  const std::string other = otherFile();
  fakes.files.openAnswers.push_back(other);
  uDatei::mOeffnenClick();
  EXPECT_EQ(questions(), 0);
  EXPECT_EQ(state().BauVorH, "andere Datei");
  EXPECT_EQ(state().BauVorName, other);
  EXPECT_EQ(caption(), other);
  // Only the name differs from a fresh design now, and that is asked about.
  uSteuerung::deleteAlleWerte();
  state().BauVorName = other;
  EXPECT_FALSE(uDatei::firstsave());
  fakes.messages.answers = {BoxAnswer::Cancel};
  EXPECT_FALSE(uDatei::FormCloseQuery());
  EXPECT_EQ(questions(), 1);
}

TEST_F(FileCommands, NewAndCloseFollowTheAnswerToTheSaveQuestion) {
  struct Case {
    const char* command;
    BoxAnswer answer;
    bool savesToTheKnownFile, discards;
  } cases[] = {
      {"new", BoxAnswer::Yes, true, true},      {"new", BoxAnswer::No, false, true},
      {"new", BoxAnswer::Cancel, false, false}, {"close", BoxAnswer::Yes, true, true},
      {"close", BoxAnswer::No, false, true},    {"close", BoxAnswer::Cancel, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(static_cast<int>(c.answer)));
    uSteuerung::deleteAlleWerte();
    fakes.messages.boxes.clear();
    fakes.files.asked.clear();
    changedDesignInFile();
    const std::string changed = fileOfState();
    fakes.messages.answers = {c.answer};
    bool closes = false;
    if (std::string(c.command) == "new") {
      uDatei::mNeuClick();
    } else {
      closes = uDatei::FormCloseQuery();
      EXPECT_EQ(closes, c.discards);
    }
    EXPECT_EQ(questions(), 1);
    EXPECT_TRUE(fakes.files.asked.empty());  // a known file is saved without a dialog
    EXPECT_EQ(slurp(path("alt.BO1")), c.savesToTheKnownFile ? changed : saved);
    if (std::string(c.command) == "new") {
      EXPECT_EQ(uDatei::firstsave(), c.discards);
      EXPECT_EQ(state().BauVorName, c.discards ? "" : path("alt.BO1"));
    } else {
      EXPECT_EQ(state().BauVorH, "geändert");  // closing itself changes nothing
    }
  }
}

TEST_F(FileCommands, ASaveThatDidNotHappenKeepsTheDesign) {
  // Yes on a design that was never saved shows the save-as dialog; cancelling it (or a save
  // that fails) must not throw the design away, whatever the command was.
  const std::string other = otherFile();
  for (const char* command : {"new", "open", "close", "batch"}) {
    SCOPED_TRACE(command);
    uSteuerung::deleteAlleWerte();
    changedDesignWithoutFile();
    const auto before = uDatei::captureInputs(state());
    fakes.messages.boxes.clear();
    fakes.files.asked.clear();
    fakes.messages.answers = {BoxAnswer::Yes};
    fakes.files.openAnswers = {other};
    fakes.files.manyAnswers = {{other}};
    const std::string c = command;
    if (c == "new") uDatei::mNeuClick();
    if (c == "open") uDatei::mOeffnenClick();
    if (c == "close") {
      EXPECT_FALSE(uDatei::FormCloseQuery());
    }
    if (c == "batch") uDatei::btn_filesopenClick();
    ASSERT_EQ(fakes.files.asked.size(), 1u);  // the save-as dialog, and no open dialog after it
    EXPECT_EQ(fakes.files.asked[0].kind, "save");
    expectSameInputs(before);
  }
  // The same with a save that fails: the error box, and the design stays.
  uSteuerung::deleteAlleWerte();
  changedDesignWithoutFile();
  const auto before = uDatei::captureInputs(state());
  fakes.messages.boxes.clear();
  fakes.messages.answers = {BoxAnswer::Yes};
  fakes.files.saveAnswers = {path("fehlt/x.BO1")};
  uDatei::mNeuClick();
  ASSERT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(fakes.messages.boxes[1].kind, BoxKind::Error);
  expectSameInputs(before);
}

TEST_F(FileCommands, OpenAsksSaveAsEvenForAKnownFileThenResetsAndReads) {
  changedDesignInFile();
  state().hBauteil = 777;  // not in the file below: the reset before reading gives it 240
  const std::string changed = fileOfState();
  const std::string partial = put("teil.BO1", "Version\r\n450220304\r\n4 nur der Name\r\n");
  fakes.messages.answers = {BoxAnswer::Yes};
  fakes.files.saveAnswers = {path("alt.BO1")};
  fakes.files.openAnswers = {partial};
  uDatei::mOeffnenClick();
  ASSERT_EQ(fakes.files.asked.size(), 2u);
  EXPECT_EQ(fakes.files.asked[0].kind, "save");
  EXPECT_EQ(fakes.files.asked[0].preset, path("alt.BO1"));
  EXPECT_EQ(fakes.files.asked[0].filter, "Borka-Dateien (*.BO1)|*.BO1|Alle Dateien (*.*)|*.*");
  EXPECT_EQ(fakes.files.asked[1].kind, "open");
  EXPECT_EQ(slurp(path("alt.BO1")), changed);
  EXPECT_EQ(state().BauVorH, "nur der Name");
  EXPECT_EQ(state().hBauteil, 240);
  // The file holds one record: it opens with the warning about the others, and is not the
  // design's file (the caption shows the version).
  EXPECT_EQ(fakes.messages.boxes.back().kind, BoxKind::Warning);
  EXPECT_EQ(state().BauVorName, "");
  EXPECT_EQ(caption(), "Version 4.56");
  // No: nothing saved; a cancelled open dialog changes nothing but sets the caption.
  fakes.files.asked.clear();
  state().x = 555;
  state().BauVorName = partial;
  fakes.messages.answers = {BoxAnswer::No};
  uDatei::mOeffnenClick();
  EXPECT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_EQ(state().x, 555);
  EXPECT_EQ(state().BauVorName, partial);
  // Cancel: not even the open dialog.
  fakes.files.asked.clear();
  fakes.messages.answers = {BoxAnswer::Cancel};
  windows.texts.clear();
  uDatei::mOeffnenClick();
  EXPECT_TRUE(fakes.files.asked.empty());
  EXPECT_EQ(windows.texts.count({Window::frmQev, Field::Caption}), 0u);
}

TEST_F(FileCommands, AFileThatIsRefusedOnOpenKeepsTheDesignAfterTheQuestion) {
  changedDesignInFile();
  const auto before = uDatei::captureInputs(state());
  fakes.messages.answers = {BoxAnswer::No};
  fakes.files.openAnswers = {put("kaputt.BO1", "Version\r\n450220304\r\n9 zwei\r\n")};
  uDatei::mOeffnenClick();
  ASSERT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(fakes.messages.boxes[1].text, uSprache::getText(202) + "\r\n" + uSprache::getText(2285, {"9", "zwei"}));
  expectSameInputs(before);
  EXPECT_EQ(caption(), path("alt.BO1"));
}

TEST_F(FileCommands, SaveWritesTheKnownFileAndSaveAsChoosesANewOne) {
  // Without a name, Save is Save as; the dialog proposes nothing.
  changedDesignWithoutFile();
  fakes.files.saveAnswers = {path("erst.BO1")};
  EXPECT_TRUE(uDatei::mSpeichernClick());
  ASSERT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_EQ(fakes.files.asked[0].preset, "");
  EXPECT_EQ(slurp(path("erst.BO1")), fileOfState());
  EXPECT_EQ(caption(), path("erst.BO1"));
  // With a name: written there, no dialog.
  state().x = 901;
  EXPECT_TRUE(uDatei::mSpeichernClick());
  EXPECT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_EQ(slurp(path("erst.BO1")), fileOfState());
  // Save as: the known name proposed, the new file written, the old one left.
  const std::string first = slurp(path("erst.BO1"));
  state().x = 902;
  fakes.files.saveAnswers = {path("zweit.BO1")};
  EXPECT_TRUE(uDatei::mSpeichernunterClick());
  EXPECT_EQ(fakes.files.asked[1].preset, path("erst.BO1"));
  EXPECT_EQ(state().BauVorName, path("zweit.BO1"));
  EXPECT_EQ(caption(), path("zweit.BO1"));
  EXPECT_EQ(slurp(path("erst.BO1")), first);
  // A cancelled dialog writes nothing and keeps the name.
  EXPECT_FALSE(uDatei::mSpeichernunterClick());
  EXPECT_EQ(state().BauVorName, path("zweit.BO1"));
  // A saved file opens back to the design it was saved from.
  const std::string file = fileOfState();
  fakes.messages.answers = {BoxAnswer::No};
  uDatei::mNeuClick();
  fakes.files.openAnswers = {path("zweit.BO1")};
  uDatei::mOeffnenClick();
  EXPECT_EQ(state().x, 902);
  EXPECT_EQ(fileOfState(), file);
}

TEST_F(FileCommands, ANameWithoutAnExtensionGetsTheEditionsAndTheDialogsStartAtTheProject) {
  // Save as with a name typed without an extension: the file gets the edition's, so the Open
  // dialog's own filter finds it again. A name that has an extension keeps it.
  changedDesignWithoutFile();
  fakes.files.saveAnswers = {path("halle")};
  ASSERT_TRUE(uDatei::mSpeichernunterClick());
  EXPECT_EQ(state().BauVorName, path("halle.BO1"));
  EXPECT_TRUE(std::filesystem::exists(path("halle.BO1")));
  EXPECT_FALSE(std::filesystem::exists(path("halle")));
  EXPECT_EQ(caption(), path("halle.BO1"));
  fakes.files.saveAnswers = {path("halle.alt")};
  ASSERT_TRUE(uDatei::mSpeichernunterClick());
  EXPECT_EQ(state().BauVorName, path("halle.alt"));
  // The dialogs start in the folder of the open project; save as proposes its file; without
  // a file they are given nothing, and start in the user's home folder.
  fakes.files.asked.clear();
  fakes.messages.answers = {BoxAnswer::No};
  fakes.files.openAnswers = {path("halle.BO1")};
  uDatei::mOeffnenClick();
  EXPECT_EQ(state().BauVorH, "nie gespeichert");
  ASSERT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_EQ(fakes.files.asked[0].preset, dir.string());
  uDatei::mSpeichernunterClick();
  EXPECT_EQ(fakes.files.asked[1].preset, path("halle.BO1"));
  EXPECT_EQ(uDatei::pdfProposal(), path("halle.pdf"));
  state().BauVorName.clear();
  EXPECT_EQ(uDatei::pdfProposal(), "");
  uDatei::mSpeichernunterClick();
  EXPECT_EQ(fakes.files.asked[2].preset, "");
}

TEST_F(FileCommands, SavingThroughALinkWritesTheFileItNamesAndKeepsTheLink) {
  namespace fs = std::filesystem;
  // The project file lives elsewhere; the user opens it through a link (relative, as a link in
  // the same folder usually is, and through a second link).
  fs::create_directories(dir / "ablage");
  const std::string target = (dir / "ablage" / "halle.BO1").string();
  state().BauVorH = "alt";
  state().BauVorName = target;
  ASSERT_TRUE(uDatei::Speichern());
  fs::create_symlink("ablage/halle.BO1", dir / "link.BO1");
  fs::create_symlink("link.BO1", dir / "link2.BO1");
  for (const char* link : {"link.BO1", "link2.BO1"}) {
    SCOPED_TRACE(link);
    state().BauVorH = std::string("neu über ") + link;
    state().BauVorName = path(link);
    ASSERT_TRUE(uDatei::Speichern());
    EXPECT_TRUE(fs::is_symlink(dir / link));
    EXPECT_EQ(slurp(target), fileOfState());
    EXPECT_EQ(slurp(path(link)), fileOfState());
  }
  EXPECT_EQ(fs::read_symlink(dir / "link.BO1"), "ablage/halle.BO1");
  // A link to a file not there yet: the file is created where the link points.
  fs::create_symlink("ablage/neu.BO1", dir / "neu.BO1");
  state().BauVorName = path("neu.BO1");
  ASSERT_TRUE(uDatei::Speichern());
  EXPECT_TRUE(fs::is_symlink(dir / "neu.BO1"));
  EXPECT_EQ(slurp((dir / "ablage" / "neu.BO1").string()), fileOfState());
  // Nothing else is left in either folder.
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"ablage", "halle.BO1", "neu.BO1", "link.BO1", "link2.BO1"}));
}

TEST_F(FileCommands, TheFilterFollowsTheEditionsExtension) {
  EXPECT_EQ(uDatei::fileFilter(), "Borka-Dateien (*.BO1)|*.BO1|Alle Dateien (*.*)|*.*");
  state().borka = false;
  state().QEV = true;
  EXPECT_EQ(uDatei::fileFilter(), "Borka-Dateien (*.QEV)|*.QEV|Alle Dateien (*.*)|*.*");
}

TEST_F(FileCommands, BatchOpensAndCalculatesEachFileInTheDialogsOrder) {
  const std::string a = otherFile();
  const std::string b = put("zwei.BO1", [&] {
    const auto keep = uDatei::captureInputs(state());
    state().BauVorH = "zweite";
    const std::string f = fileOfState();
    uDatei::commitInputs(keep, state());
    return f;
  }());
  const std::string broken = put("kaputt.BO1", "Version\r\n450220304\r\n9 x\r\n");
  std::vector<std::string> calculated;
  testHooks().Test_Alles = [&] {
    calculated.push_back(state().BauVorH);
    return false;
  };
  fakes.files.manyAnswers = {{a, broken, b}};
  uDatei::btn_filesopenClick();
  // The broken file is reported and skipped; the others are calculated one after another.
  EXPECT_EQ(calculated, (std::vector<std::string>{"andere Datei", "zweite"}));
  EXPECT_EQ(state().BauVorName, b);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(202) + "\r\n" + uSprache::getText(2285, {"9", "x"}));
}

TEST_F(FileCommands, AFileNamedAtStartIsOpenedAndARefusedOneLeavesTheNewDesign) {
  const std::string other = otherFile();
  uDatei::openAtStart(other);
  EXPECT_EQ(state().BauVorH, "andere Datei");
  EXPECT_EQ(caption(), other);
  uSteuerung::deleteAlleWerte();
  windows.texts.clear();
  uDatei::openAtStart(path("fehlt.BO1"));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(2288, {path("fehlt.BO1")}));
  EXPECT_TRUE(uDatei::firstsave());
  EXPECT_EQ(windows.texts.count({Window::frmQev, Field::Caption}), 0u);  // the version caption stays
}

}  // namespace
}  // namespace qev::test

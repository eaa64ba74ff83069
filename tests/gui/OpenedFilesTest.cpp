// A project file opens as one design: File → Open gives what a fresh start of the program gives
// with the same file, whatever design was open before it (a masonry design with its edges, a
// concrete one with others), and a file that is refused leaves the open design as it was.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>

#include "files/FileCommands.h"
#include "files/ProjectFileText.h"
#include "gui/GuiFixture.h"
#include "gui/results/ResultsWindow.h"
#include "gui/shell/QtFrontEnd.h"
#include "support/FakeServices.h"

namespace qev::test {
namespace {

// What the user meets of an opened design: the boxes of the opening, the design window, the
// file Save writes, and what the result button does with it.
struct Seen {
  std::vector<std::string> opening;  // the boxes shown on opening
  std::vector<std::string> window;   // every visible value label and every edge button
  std::string saved;                 // the file Save writes
  std::vector<std::string> result;   // the result button's boxes and the sizes the results list
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& o, const std::vector<std::string>& v) {
  for (const auto& s : v) o << "  " << s << "\n";
  return o;
}
std::ostream& operator<<(std::ostream& o, const Seen& s) {
  return o << "opening:\n" << s.opening << "window:\n" << s.window << "result:\n" << s.result;
}

class OpenedFiles : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    fakes.messages.expectBoxes = true;
  }

  void freshStart() {
    if (frmHaupt) stopProgram();
    resetForTests();
    fakes.install();
    fakes.messages.expectBoxes = true;
    testHooks().screen = [] { return TestHooks::Screen{0, 0, 1920, 1080, 96}; };
    start();
  }

  // The masonry method, the masonry rod, the edges its new design has (left and right, 600 mm).
  void masonryDesignOpen() {
    freshStart();
    frmQev->cmb_CalcMeth->setCurrentIndex(3);
    chooseType(69400);
    ASSERT_TRUE(frmQev->btnRandLinks->isChecked());
    ASSERT_TRUE(frmQev->btnRandRechts->isChecked());
    ASSERT_EQ(frmQev->lblCx1->text(), "600");
    state().var_Fd[1][1] = 2;
    frmQev->RefreshAnsicht();
  }

  // A concrete design of another type with a top and a bottom edge.
  void concreteDesignOpen() {
    freshStart();
    chooseType(15200);
    frmQev->btnRandOben->click();
    frmQev->btnRandUnten->click();
    state().cy1 = 150, state().cy2 = 90, state().var_Fd[1][3] = 4;
    frmQev->RefreshAnsicht();
    ASSERT_FALSE(uDatei::firstsave());
  }

  // File → Open; a changed design gets the save question, answered No.
  void openThroughTheMenu(const std::string& file) {
    fakes.messages.boxes.clear();
    fakes.messages.answers = {BoxAnswer::No};
    fakes.files.openAnswers = {file};
    frmHaupt->mOeffnen->trigger();
  }

  std::vector<std::string> boxTexts() const {
    std::vector<std::string> t;
    for (const Box& b : fakes.messages.boxes)
      if (b.kind != BoxKind::SaveQuestion) t.push_back(b.text);
    return t;
  }

  std::vector<std::string> designWindow() const {
    std::vector<std::string> w;
    for (QLabel* l : frmQev->findChildren<QLabel*>())
      if (l->isVisibleTo(frmQev) && !l->text().isEmpty())
        w.push_back(l->objectName().toStdString() + " = " + l->text().toStdString());
    for (QToolButton* b : {frmQev->btnRandOben, frmQev->btnRandRechts, frmQev->btnRandUnten, frmQev->btnRandLinks})
      w.push_back(b->objectName().toStdString() + (b->isChecked() ? " pressed" : " released"));
    w.push_back("mm_Untergrund = " + frmQev->mm_Untergrund->toPlainText().toStdString());
    std::sort(w.begin(), w.end());
    return w;
  }

  // The result button; the results window, if it opens, lists every size and is closed.
  std::vector<std::string> resultButton() {
    std::vector<std::string> r;
    fakes.messages.boxes.clear();
    testHooks().modal = [&](Window w) {
      r.push_back(std::string("window ") + nameOf(w));
      if (w != Window::frmErgebnis_neu) return;
      for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TfrmErgebnis_neu*>(t); e && e->isVisible()) {
          e->btn_alle->click();
          for (int i = 0; i < e->lsbDuebelListe->count(); ++i)
            r.push_back(e->lsbDuebelListe->item(i)->text().toStdString());
          e->reject();
        }
    };
    frmQev->btnBerechnung->click();
    testHooks().modal = nullptr;
    for (const std::string& b : boxTexts()) r.push_back("box " + b);
    return r;
  }

  Seen seen() {
    Seen s{boxTexts(), designWindow(), fileOfState(), {}};
    s.result = resultButton();
    return s;
  }

  std::string file(const std::string& name) const { return tmp.path().toStdString() + "/" + name; }
  // The design open now, saved under name as Save as does.
  std::string saved(const std::string& name) {
    fakes.files.saveAnswers = {file(name)};
    frmHaupt->mSpeichernunter->trigger();
    EXPECT_TRUE(std::filesystem::exists(file(name)));
    return file(name);
  }

  // The files the file tests hold, and designs with edges of each kind saved through the menu.
  std::vector<std::string> corpus() {
    std::vector<std::string> files = {std::string(QEV_FILES_TESTDATA) + "/default.BO1"};
    for (const auto& e : std::filesystem::directory_iterator(QEV_TESTRUN_CORPUS))
      if (e.path().extension() == ".BO1") files.push_back(e.path().string());
    std::sort(files.begin() + 1, files.end());
    masonryDesignOpen();
    files.push_back(saved("masonry.BO1"));
    concreteDesignOpen();
    files.push_back(saved("top-and-bottom.BO1"));
    freshStart();
    frmQev->btnRandRechts->click();
    state().cx2 = 130, state().var_Fd[1][1] = 5;
    frmQev->RefreshAnsicht();
    files.push_back(saved("right.BO1"));
    return files;
  }
};

TEST_F(OpenedFiles, OpenAsOnAFreshStartWhateverDesignWasOpen) {
  for (const std::string& f : corpus()) {
    SCOPED_TRACE(f);
    freshStart();
    openThroughTheMenu(f);
    ASSERT_EQ(state().BauVorName, f);
    const Seen fresh = seen();
    masonryDesignOpen();
    openThroughTheMenu(f);
    EXPECT_EQ(seen(), fresh) << "over a masonry design";
    concreteDesignOpen();
    openThroughTheMenu(f);
    EXPECT_EQ(seen(), fresh) << "over a concrete design with edges";
  }
}

TEST_F(OpenedFiles, ARefusedFileLeavesTheOpenDesignAsItWas) {
  freshStart();
  const std::string good = saved("gut.BO1");
  const std::string bad = file("kaputt.BO1");
  std::ofstream(bad, std::ios::binary) << withRecord(slurp(good), 9, "nan");
  for (bool masonry : {true, false}) {
    SCOPED_TRACE(masonry ? "masonry" : "concrete");
    masonry ? masonryDesignOpen() : concreteDesignOpen();
    const std::vector<std::string> window = designWindow();
    const std::string before = fileOfState();
    openThroughTheMenu(bad);
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{uSprache::getText(202) + "\r\n" + uSprache::getText(2285, {"9", "nan"})});
    EXPECT_EQ(designWindow(), window);
    EXPECT_EQ(fileOfState(), before);
  }
}

}  // namespace
}  // namespace qev::test

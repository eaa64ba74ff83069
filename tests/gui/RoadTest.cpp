// The whole road of an engineer through the windows, as a user walks it: a new design, a type
// from the tree, every input dialog, the result button, the results window, the report as PDF,
// the design saved, the program started afresh and the file opened again — and then the same
// results and the same PDF text as before. English pictures of each window go to /tmp/road.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidgetItemIterator>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

#include "gui/DialogFixture.h"
#include "gui/report/Preview.h"
#include "gui/results/ResultsWindow.h"
#include "present/TreeModel.h"
#include "state/LanguageTexts.h"
#include "state/Resets.h"
#include "support/PdfText.h"

namespace qev::test {
namespace {

std::string pdfText(const std::string& pdf) {
  std::string out;
  FILE* p = popen(("pdftotext -layout '" + pdf + "' - 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

// What the results window shows of a calculation, and what the calculation stored.
struct Results {
  std::vector<std::string> sizes;  // the list of sizes, as shown
  std::string notes;               // the notes of the selected size
  std::string overview;            // the status texts of the overview
  std::vector<int> passing;        // per size: passes all checks
  bool operator==(const Results&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Results& r) {
  for (const auto& s : r.sizes) o << s << " | ";
  return o << "\n" << r.overview << "\n" << r.notes;
}

class Road : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    expectBoxes();
    // One user for all modal windows: each opening runs what the road has planned for it.
    testHooks().modal = [this](Window w) {
      auto it = users.find(w);
      ASSERT_NE(it, users.end()) << "unplanned window " << nameOf(w);
      QDialog* d = dialog(w);
      ASSERT_NE(d, nullptr) << nameOf(w);
      d->activateWindow();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      ++opened[w];
      shoot(*d, nameOf(w));
      it->second(*d);
    };
  }
  void TearDown() override {
    testHooks().modal = nullptr;
    DialogFixture::TearDown();
  }

  std::string file(const char* name) const { return tmp.path().toStdString() + "/" + name; }
  bool english() const { return state().Sprache == 2; }

  // A picture of a window the road passes, in English only.
  void shoot(QWidget& w, const std::string& name) {
    if (!english()) return;
    QApplication::processEvents();
    QDir().mkpath("/tmp/road");
    w.grab().save(QString::fromStdString("/tmp/road/" + prefix + name + ".png"));
  }

  // The first type of the tree's first category that is not the one loaded now.
  void chooseAnotherType() {
    const int before = state().Anker;
    QTreeWidgetItem* cat = frmQev->TreeView1->topLevelItem(0);
    ASSERT_NE(cat, nullptr);
    for (int i = 0; i < cat->childCount(); ++i) {
      frmQev->TreeView1->setCurrentItem(cat->child(i));
      if (state().Anker != before && state().Anker > 0) return;
    }
    FAIL() << "no other type in the first category";
  }

  // The result button, the results window with the last listed size chosen, its print button,
  // and the preview writing the PDF with embedded fonts.
  Results calculateAndPrint(const std::string& pdf) {
    Results r;
    users[Window::frmErgebnis_neu] = [&](QDialog& d) {
      auto& w = static_cast<TfrmErgebnis_neu&>(d);
      EXPECT_GT(w.lsbDuebelListe->count(), 0);
      // The passing sizes when there are any, else all of them.
      w.btn_gueltig->click();
      if (w.lsbDuebelListe->count() == 0) w.btn_alle->click();
      for (int i = 0; i < w.lsbDuebelListe->count(); ++i)
        r.sizes.push_back(w.lsbDuebelListe->item(i)->text().toStdString());
      w.lsbDuebelListe->setCurrentRow(w.lsbDuebelListe->count() - 1);
      r.notes = w.Fehler_memo1->toPlainText().toStdString();
      for (QLabel* l : w.findChildren<QLabel*>())
        if (l->objectName().startsWith("sct") && l->isVisibleTo(&w))
          r.overview += l->objectName().toStdString() + "=" + l->text().toStdString() + "\n";
      shoot(w, "frmErgebnis_neu-sized");
      w.PageControl1->setCurrentWidget(w.tb1_standard);
      shoot(w, "frmErgebnis_neu-static");
      w.PageControl1->setCurrentWidget(w.tb0_loads);
      EXPECT_TRUE(w.btDruck->isEnabled());
      w.btDruck->click();
      w.reject();
    };
    users[Window::frmPreview] = [&](QDialog& d) {
      auto& p = static_cast<TfrmPreview&>(d);
      EXPECT_GT(p.pageCount(), 1);
      for (int page = 2; page <= p.pageCount() && english(); ++page) {
        p.showPage(page);
        shoot(p, "frmPreview-page" + std::to_string(page));
      }
      p.rb_pdf_schrift->click();
      fakes.files.saveAnswers.push_back(pdf);
      p.OKBtn->click();
      p.CancelBtn->click();
    };
    frmQev->btnBerechnung->click();
    EXPECT_EQ(opened[Window::frmErgebnis_neu], 1);
    EXPECT_EQ(opened[Window::frmPreview], 1);
    opened.clear();
    const DesignState& s = state();
    for (int d = 1; d <= s.maxDuebelTyp; ++d) r.passing.push_back(s.var_IstDuebelOK[d][0]);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    return r;
  }

  // Saves, resets the program's state, starts it afresh and opens the file through the tool button.
  void saveResetAndOpen(const std::string& path) {
    fakes.files.saveAnswers.push_back(path);
    frmHaupt->mSpeichern->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    // Nothing of this run is left but the file (and the program's settings folder).
    const auto modal = testHooks().modal;
    stopProgram();
    resetForTests();
    fakes.install();
    testHooks().screen = [] { return TestHooks::Screen{0, 0, 1920, 1080, 96}; };
    testHooks().modal = modal;
    start();
    fakes.files.openAnswers = {path};
    frmHaupt->btnoeffnen->click();
    ASSERT_EQ(state().BauVorName, path);
  }

  // The road's comparison: the same results and the same report text after the reopening.
  void compareAfterReopening(const Results& first, const std::string& firstPdf, const std::string& secondPdf) {
    const Results again = calculateAndPrint(secondPdf);
    EXPECT_EQ(again, first);
    const std::string a = pdfText(firstPdf), b = pdfText(secondPdf);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
  }

  std::map<Window, std::function<void(QDialog&)>> users;
  std::map<Window, int> opened;
  std::string prefix;
};

}  // namespace

class ConcreteRoad : public Road, public ::testing::WithParamInterface<int> {};

TEST_P(ConcreteRoad, InputsResultsReportAndTheReopenedFileAgree) {
  const int lang = GetParam();
  prefix = "concrete-";
  language(lang);
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mNeu->trigger();
  chooseAnotherType();
  const int type = state().Anker;
  frmQev->btnRandLinks->click();  // the left edge only
  users[Window::frmUntergrund_neu] = [](QDialog& d) {
    auto* b = control<QComboBox>(d, "cmbBeton");
    b->setCurrentIndex(3);  // C35/45
    emit b->activated(3);
    click(d, "rdbGerissen");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->btnUntergrund->click();
  users[Window::frmAbmessung] = [](QDialog& d) {
    enter(d, "edtx", "250", "edty");
    enter(d, "edty", "220", "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->btnAbmessung->click();
  users[Window::frmRandabstand] = [](QDialog& d) {
    enter(d, "edtd", "250", "edtcx1");
    enter(d, "edtcx1", "180", "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->btnRandabstand->click();
  users[Window::frmAbstandsmontage2] = [](QDialog& d) {
    enter(d, "edt_t", "15", "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->btnAbstandsmontage->click();
  users[Window::frmEinwirkung_neu] = [](QDialog& d) {
    enter(d, "edtNsd1", "12", "edtVxSd1");
    enter(d, "edtVxSd1", "4,5", "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->TntBitBtn1->click();
  for (Window w : {Window::frmUntergrund_neu, Window::frmAbmessung, Window::frmRandabstand, Window::frmAbstandsmontage2,
                   Window::frmEinwirkung_neu})
    EXPECT_EQ(opened[w], 1) << nameOf(w);
  opened.clear();
  const DesignState& s = state();
  EXPECT_EQ(s.Anker, type);
  EXPECT_EQ(s.Betonklasse, "C35/45");
  EXPECT_EQ(s.x, 250);
  EXPECT_EQ(s.y, 220);
  EXPECT_EQ(s.hBauteil, 250);
  EXPECT_EQ(s.cx1, 180);
  EXPECT_EQ(s.t, 15);
  EXPECT_EQ(s.var_Fd[1][1], 12);
  EXPECT_EQ(s.var_Fd[1][2], 4.5);
  frmHaupt->resize(1280, 800);
  shoot(*frmHaupt, "frmHaupt");

  const Results first = calculateAndPrint(file("first.pdf"));
  ASSERT_FALSE(first.sizes.empty());
  // Concrete cone of the M16: N,Rd,c = 23.87 / 1.5 = 15.91 kN; 12 / 15.91 = 75.4 %.
  EXPECT_NE(pdfText(file("first.pdf")).find("75,4%"), std::string::npos) << pdfText(file("first.pdf"));
  saveResetAndOpen(file("road.BO1"));
  EXPECT_EQ(state().Sprache, lang) << "the language survives the new start";
  EXPECT_EQ(state().Anker, type);
  EXPECT_EQ(state().cx1, 180);
  compareAfterReopening(first, file("first.pdf"), file("second.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ConcreteRoad, ::testing::Values(1, 2),
                         [](const auto& i) { return i.param == 1 ? std::string("German") : std::string("English"); });

// Masonry: the side edges, no stand-off and static loads, in two units: tension in a solid clay
// brick in a header bond, shear in aerated concrete (the one unit with brick-failure values
// in shear; it has none for tension with this type).
struct MasonryCase {
  const char* name;
  int unit, bond;  // the rows of the base-material dialog's lists (-1: as it opens)
  const char *N, *Vx;
  int selMauerwerk, hBauteil;
  double n, vx;
  const char* hand;  // where the report shows a hand-checked utilisation (white space folded)
};

class MasonryRoad : public Road, public ::testing::WithParamInterface<std::tuple<int, MasonryCase>> {};

TEST_P(MasonryRoad, InputsResultsReportAndTheReopenedFileAgree) {
  const int lang = std::get<0>(GetParam());
  const MasonryCase& c = std::get<1>(GetParam());  // captured below: no structured binding (clang 14)
  prefix = std::string("masonry-") + c.name + "-";
  language(lang);
  fakes.messages.answers = {BoxAnswer::No};
  frmHaupt->mNeu->trigger();
  masonry();
  chooseType(69400);  // injection rods of strength class 5.8
  const int type = state().Anker;
  users[Window::frmUntergrund_neu] = [&c](QDialog& d) {
    auto* unit = control<QComboBox>(d, "cmbMauerwerk");
    unit->setCurrentIndex(c.unit);
    emit unit->activated(c.unit);
    if (c.bond >= 0) {
      auto* bond = control<QComboBox>(d, "cmb_Verband");
      bond->setCurrentIndex(c.bond);
      emit bond->activated(c.bond);
    }
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->btnUntergrund->click();
  users[Window::frmAbmessung] = [](QDialog& d) {
    enter(d, "edtx", "160", "edty");
    enter(d, "edty", "160", "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->btnAbmessung->click();
  users[Window::frmRandMW] = [](QDialog& d) {
    enter(d, "edtcx1", "250", "edtcx2");
    click(d, "btOK");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->btnRandabstand->click();
  users[Window::frmAbstandsmontage] = [](QDialog& d) {
    click(d, "rb_ohneZw");
    enter(d, "edt_t", "12", "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->btnAbstandsmontage->click();
  users[Window::frmEinwirkung_neu] = [&c](QDialog& d) {
    enter(d, "edtNsd1", c.N, "edtVxSd1");
    enter(d, "edtVxSd1", c.Vx, "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_FALSE(d.isVisible());
  };
  frmQev->TntBitBtn1->click();
  for (Window w : {Window::frmUntergrund_neu, Window::frmAbmessung, Window::frmRandMW, Window::frmAbstandsmontage,
                   Window::frmEinwirkung_neu})
    EXPECT_EQ(opened[w], 1) << nameOf(w);
  opened.clear();
  const DesignState& s = state();
  EXPECT_EQ(s.selUntergrund, 1);
  EXPECT_EQ(s.selMauerwerk, c.selMauerwerk);
  EXPECT_EQ(s.hBauteil, c.hBauteil);
  EXPECT_EQ(s.cx1, 250);
  EXPECT_EQ(s.t, 12);
  EXPECT_EQ(s.var_Fd[1][1], c.n);
  EXPECT_EQ(s.var_Fd[1][2], c.vx);
  frmHaupt->resize(1280, 800);
  shoot(*frmHaupt, "frmHaupt");

  const Results first = calculateAndPrint(file("first.pdf"));
  ASSERT_FALSE(first.sizes.empty());
  EXPECT_NE(folded(pdfText(file("first.pdf"))).find(c.hand), std::string::npos) << pdfText(file("first.pdf"));
  saveResetAndOpen(file("mauer.BO1"));
  EXPECT_EQ(state().Anker, type);
  EXPECT_EQ(state().selUntergrund, 1);
  EXPECT_EQ(state().selMauerwerk, c.selMauerwerk);
  EXPECT_EQ(state().hBauteil, c.hBauteil);
  compareAfterReopening(first, file("first.pdf"), file("second.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MasonryRoad,
    ::testing::Combine(::testing::Values(1, 2),
                       ::testing::Values(
                           // Brick failure: N,Rk,b 4.0 kN x 1.00 / gamma 2.5 = 1.60 kN; 1.5 / 1.60 = 93.75 %.
                           // The brick has no shear values, so no shear load here.
                           MasonryCase{"TensionInClayBrick", 4, 1, "1,5", "0", 5, 240, 1.5, 0, "93,8%"},
                           // Brick failure in shear, the summary's shear column: V,Rk,b 10.0 kN x 1.0 x 1.0
                           // / gamma,Mm 2.0 (aerated concrete) = 5.00 kN; 0.3 / 5.00 = 6.0 %, no tension.
                           MasonryCase{"ShearInAeratedConcrete", 0, -1, "0", "0,3", 1, 240, 0, 0.3, " - 6,0 - "})),
    [](const auto& i) {
      return std::string(std::get<0>(i.param) == 1 ? "German" : "English") + std::get<1>(i.param).name;
    });

// No fatigue road: the catalogue holds no type with fatigue values, so no design can reach the
// fatigue checks through the windows.

}  // namespace qev::test

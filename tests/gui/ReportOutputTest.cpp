// The print preview paged as a user pages it, the report written as PDF in both font modes
// and read back with the poppler tools, printing to a file printer, and the project header
// dialog.
#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/TypeLoading.h"
#include "files/ProjectFormat.h"
#include "gui/GuiFixture.h"
#include "gui/dialogs/frmprojekt/ProjectHeader.h"
#include "gui/report/DocumentExport.h"
#include "gui/report/Preview.h"
#include "gui/report/Printer.h"
#include "gui/report/Replay.h"
#include "report/FontMetrics.h"
#include "report/Primitives.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "support/CommandOutput.h"
#include "support/PdfText.h"

namespace qev::test {
namespace {

std::string run(const std::string& command) { return commandOutput(command); }

std::string quoted(const std::string& path) { return "'" + path + "'"; }

std::string pdfInfo(const std::string& pdf) { return run("pdfinfo " + quoted(pdf) + " 2>&1"); }
std::string pdfText(const std::string& pdf) { return run("pdftotext -layout " + quoted(pdf) + " - 2>&1"); }

void key(QWidget* w, int k, const QString& text = {}) {
  QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
  QApplication::sendEvent(w, &e);
}

class ReportWindows : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    app();
    uSprache::reloadLanguageTables();
    testHooks().screen = [] { return TestHooks::Screen{0, 0, 1920, 1080, 96}; };
    ASSERT_TRUE(tmp.isValid());
    S->strAppData = tmp.path().toStdString() + "/data/";
    S->druckDNr = D;
  }
  void TearDown() override {
    delete frmprojekt;
    ReportTest::TearDown();
  }
  std::string file(const char* name) const { return tmp.path().toStdString() + "/" + name; }
  QTemporaryDir tmp;
};

// The word-processor and spreadsheet files replace a file as a saved project does: written
// through a symbolic link, the file it names takes the output and the link stays; the file
// keeps its permissions (the temporary files are the user's alone, 0600).
TEST_F(ReportWindows, FurtherFormatsWrittenThroughALinkKeepTheLinkAndThePermissions) {
  namespace fs = std::filesystem;
  const auto pages = uDruck_neu::renderReport(D);
  struct Format {
    const char* name;
    bool (*write)(const QString&, const std::vector<uDruck_neu::Page>&, QString*);
  };
  for (const Format f : {Format{"report.odt", gui::writeOdt}, Format{"report.xlsx", gui::writeXlsx}}) {
    const std::string real = file(f.name), link = real + ".link";
    std::ofstream(real) << "old";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, link);
    QString error;
    ASSERT_TRUE(f.write(QString::fromStdString(link), pages, &error)) << f.name << error.toStdString();
    EXPECT_TRUE(fs::is_symlink(link)) << f.name;
    std::ifstream in(real, std::ios::binary);
    std::string head(2, '\0');
    in.read(head.data(), 2);
    EXPECT_EQ(head, "PK") << f.name;  // the new package, in the file the link names
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << f.name;
    for (const auto& e : fs::directory_iterator(tmp.path().toStdString()))
      EXPECT_EQ(e.path().filename().string().find("qev-"), std::string::npos) << e.path();  // nothing left behind
  }
}

TEST_F(ReportWindows, PreviewPagesThroughTheReport) {
  S->borka = S->qev_intern = false;
  TfrmPreview w;
  w.show();
  ASSERT_EQ(w.pageCount(), 4);  // the input page, the tension and shear pages, the closing page
  EXPECT_EQ(w.windowTitle(), "Druckvorschau");
  EXPECT_EQ(w.TntLabel1->text(), "Seite: 1 / 4");
  EXPECT_FALSE(w.btnPrevious_->isEnabled());
  EXPECT_TRUE(w.btnNext_->isEnabled());
  EXPECT_FALSE(w.pageView->pixmap().isNull());
  // The whole page fits the view after showing.
  EXPECT_LE(w.pageView->pixmap().height(), w.ScrollBox1->viewport()->height());
  EXPECT_GT(w.pageView->pixmap().height(), w.ScrollBox1->viewport()->height() * 9 / 10);
  if (const char* dir = std::getenv("QEV_SHOT_DIR")) {
    QApplication::processEvents();
    w.grab().save(QString(dir) + "/preview-window.png");
  }

  w.btnLast_->click();
  EXPECT_EQ(w.currentPage(), 4);
  EXPECT_EQ(w.TntLabel1->text(), "Seite: 4 / 4");
  EXPECT_TRUE(w.btnPrevious_->isEnabled());
  EXPECT_FALSE(w.btnNext_->isEnabled());
  // Keys reach the form first, wherever the focus is.
  key(w.zoomedit, Qt::Key_P, "p");
  EXPECT_EQ(w.currentPage(), 3);
  key(w.zoomedit, Qt::Key_E, "E");
  EXPECT_EQ(w.currentPage(), 4);
  key(w.ScrollBox1, Qt::Key_N, "n");  // no page after the last
  EXPECT_EQ(w.currentPage(), 4);
  w.btnFirst_->click();
  EXPECT_EQ(w.currentPage(), 1);

  // Zoom: in by 20, the field shows one decimal; the page picture grows with it.
  const int h = w.pageView->pixmap().height();
  const double z = w.zoomFactor();
  w.TntSpeedButton4->click();
  EXPECT_DOUBLE_EQ(w.zoomFactor(), z + 20);
  EXPECT_EQ(w.zoomedit->text().toStdString(), FormatFloat("0.0", z + 20));
  EXPECT_GT(w.pageView->pixmap().height(), h);
  w.TntSpeedButton2->click();  // page width
  EXPECT_LE(w.pageView->pixmap().width(), w.ScrollBox1->viewport()->width());
  EXPECT_GT(w.pageView->pixmap().width(), w.ScrollBox1->viewport()->width() * 9 / 10);
  // A comma typed into the zoom field is swallowed, the point passes.
  w.zoomedit->clear();
  key(w.zoomedit, Qt::Key_Comma, ",");
  key(w.zoomedit, Qt::Key_Period, ".");
  EXPECT_EQ(w.zoomedit->text(), ".");

  // Without the internal mode and the edition flag both extra groups stay hidden.
  EXPECT_TRUE(w.GroupBox1->isHidden());
  EXPECT_TRUE(w.gb_signatur->isHidden());
  EXPECT_TRUE(w.menu_aktseite->isHidden());
}

TEST_F(ReportWindows, AlternativeNumberingCountsFromTheGivenNumber) {
  TfrmPreview w;
  w.show();
  EXPECT_FALSE(w.edt_num->isEnabled());
  w.ckb_nummerierung->click();
  EXPECT_TRUE(S->checkSeitenzahl);
  EXPECT_TRUE(w.edt_num->isEnabled());
  w.edt_num->setText("6");
  w.upButton->click();  // 7, taken at once
  EXPECT_EQ(w.edt_num->text(), "7");
  EXPECT_EQ(S->seitennummer, 7);
  // The first page counts from 7, the total stays the run's.
  EXPECT_EQ(findText(w.ReportStream()[0], "Seite")->text, "Seite 7 (1 / 4)");
  EXPECT_EQ(findText(w.ReportStream()[1], "Seite")->text, "Seite 8 (2 / 4)");
  // An emptied field reads as 0 when it is left.
  w.edt_num->clear();
  emit w.edt_num->editingFinished();
  EXPECT_EQ(w.edt_num->text(), "0");
  EXPECT_EQ(S->seitennummer, 0);
  w.ckb_nummerierung->click();
  EXPECT_EQ(S->seitennummer, 1);
  EXPECT_FALSE(w.edt_num->isEnabled());
  EXPECT_EQ(findText(w.ReportStream()[0], "Seite")->text, "Seite 1 / 4");
}

TEST_F(ReportWindows, SignatureBoxWithoutAPictureRendersNothing) {
  S->borka = true;
  TfrmPreview w;
  w.show();
  EXPECT_FALSE(w.gb_signatur->isHidden());
  w.ckb_signatur->click();
  EXPECT_FALSE(S->checkSignatur);  // not re-rendered, so not taken over
  // A chosen picture: the option is taken and the label names the file.
  fakes.files.openAnswers.push_back(file("sig.bmp"));
  w.bt_signatur->click();
  EXPECT_EQ(S->fileSignatur, file("sig.bmp"));
  EXPECT_EQ(w.lb_picSignatur->text().toStdString(), file("sig.bmp"));
  EXPECT_TRUE(S->checkSignatur);
}

TEST_F(ReportWindows, EscapeAndXCloseThePreviewAloneBeendenClosesBoth) {
  struct Case {
    int key;
    const char* text;
  } cases[] = {{Qt::Key_Escape, "\x1b"}, {Qt::Key_X, "x"}};
  for (const Case& c : cases) {
    TfrmPreview w;
    w.show();
    key(w.edt_num, c.key, c.text);
    EXPECT_TRUE(w.isHidden()) << c.text;
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.endedByBeenden);
  }
  TfrmPreview w;
  w.show();
  w.CancelBtn->click();
  EXPECT_TRUE(w.isHidden());
  EXPECT_TRUE(w.endedByBeenden);
}

// The report PDF of the fixture, read back: page count, A4, head texts and page numbers.
TEST_F(ReportWindows, PdfOfThePreviewInBothFontModes) {
  for (bool embed : {false, true}) {
    SCOPED_TRACE(embed ? "embedded fonts" : "standard fonts");
    const std::string pdf = file(embed ? "embedded.pdf" : "standard");
    TfrmPreview w;
    w.show();
    (embed ? w.rb_pdf_schrift : w.rb_pdf)->click();
    fakes.files.saveAnswers.push_back(pdf);
    w.OKBtn->click();
    const std::string written = embed ? pdf : pdf + ".pdf";  // the extension is added
    ASSERT_TRUE(std::filesystem::exists(written));
    if (const char* dir = std::getenv("QEV_SHOT_DIR"))
      std::filesystem::copy_file(written, std::string(dir) + "/" + (embed ? "report-embedded.pdf" : "report.pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(pdfFilePages(written), 4);
    // A4 is 595.28 x 841.89 pt; the Qt writer rounds its sheet to whole points.
    const std::string size = folded(pdfInfo(written));
    EXPECT_TRUE(size.find("Page size: 595") != std::string::npos && size.find(" pts (A4)") != std::string::npos &&
                (size.find(" x 841") != std::string::npos || size.find(" x 842") != std::string::npos))
        << pdfInfo(written);
    const std::string text = pdfText(written);
    for (const char* t :
         {"Seite 1 / 4", "Seite 4 / 4", "Nachweis Stahlversagen", "Nachweis Stahlversagen ohne Hebelarm",
          "Lagerhalle Nord", "Ingenieurbüro Muster", "P-2026-117"})
      EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    const std::string fonts = run("pdffonts " + quoted(written));
    EXPECT_EQ(fonts.find(" yes "), embed ? fonts.find(" yes ") : std::string::npos) << fonts;
    if (embed) {
      EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
      // The input page carries the dimensioned sketch with its load summary.
      EXPECT_NE(text.find("N,Ed = 40.0"), std::string::npos) << text;
    } else {
      EXPECT_NE(fonts.find("Helvetica"), std::string::npos) << fonts;
    }
  }
}

// Every check of the tension page shows in the file the utilisation the calculation stored.
TEST_F(ReportWindows, PdfCarriesTheGoverningUtilisationOfEachTensionCheck) {
  const std::string pdf = file("checks.pdf");
  QString error;
  ASSERT_TRUE(gui::writePdf(QString::fromStdString(pdf), uDruck_neu::renderReport(D), false, &error));
  const std::string text = run("pdftotext -f 2 -l 2 -layout " + quoted(pdf) + " -");
  struct Check {
    const char* title;
    double u;
  } checks[] = {{"Nachweis Stahlversagen", S->var_StatusNRks[D][1]},
                {"Nachweis Herausziehen", S->var_StatusNRkp[D][1]},
                {"Nachweis Betonversagen", S->var_StatusNRkc[D][1]}};
  for (const Check& c : checks) {
    const std::size_t at = text.find(c.title);
    ASSERT_NE(at, std::string::npos) << c.title << "\n" << text;
    const std::string shown = uDruck_neu::RoundFormatfloat(c.u * 100, 1) + "%";
    // The utilisation follows its title, before the next check.
    EXPECT_NE(text.substr(at, 600).find(shown), std::string::npos) << c.title << " " << shown << "\n" << text;
  }
}

// A bonded single anchor (type 44000, M12, hef 70, C25/30 cracked, 10 kN): its tension page
// holds the combined block. Worked by hand (as in the run's end-to-end test): bond
// 10 · 1.8 / 20.18787 = 0.8916 -> 89.2 %, cone 10 · 1.8 / 22.54799 = 0.7983 -> 79.8 %,
// steel 10 / (42 / 1.5) = 0.3571 -> 35.7 %.
TEST_F(ReportWindows, BondedSingleAnchorPdfShowsTheCombinedCheck) {
  uDaten::getAnkerdaten(44000);
  S->varCalcMeth = 0;
  S->fckCyl = 25;
  S->Gerissen = true;
  S->hBauteil = 300;
  S->dub_pic = 0;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  S->x = S->y = 150;
  S->sx1 = S->sy1 = 0;
  S->cx1 = S->cx2 = S->cy1 = S->cy2 = 0;
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
  loads(1, {10, 0, 0, 0, 0, 0});
  S->user_dia = 3;
  S->festhef = false;
  uCalculation::Calculation_TR029(1, true);
  ASSERT_TRUE(S->CM_TR029);
  const std::string pdf = file("bonded.pdf");
  QString error;
  ASSERT_TRUE(gui::writePdf(QString::fromStdString(pdf), uDruck_neu::renderReport(3), false, &error));
  EXPECT_EQ(pdfFilePages(pdf), 3);
  const std::string text = run("pdftotext -f 2 -l 2 -layout " + quoted(pdf) + " -");
  struct Check {
    const char* title;
    const char* shown;
  } checks[] = {{"Nachweis Stahlversagen", "35.7%"},
                {"Nachweis Kombiniertes Versagen durch Herausziehen und Betonausbruch", "89.2%"},
                {"Nachweis Betonversagen", "79.8%"}};
  for (const Check& c : checks) {
    const std::size_t at = text.find(c.title);
    ASSERT_NE(at, std::string::npos) << c.title << "\n" << text;
    EXPECT_NE(text.substr(at, 600).find(c.shown), std::string::npos) << c.title << "\n" << text;
  }
  EXPECT_EQ(text.find("Nachweis Herausziehen"), std::string::npos);  // no separate pull-out block
  if (const char* dir = std::getenv("QEV_SHOT_DIR"))
    std::filesystem::copy_file(pdf, std::string(dir) + "/bonded.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

// The internal mode's further formats, read back as a word processor and a spreadsheet read
// them: the OpenDocument text holds every page's head and each tension check's title with the
// utilisation the calculation stored, beside its label, one page after the other, and the
// pictures; the workbook one sheet per page with the same lines. With the spreadsheet ticked
// no PDF is asked for.
TEST_F(ReportWindows, WordProcessorAndSpreadsheetOutputsCarryTheReportsUtilisations) {
  S->qev_intern = true;
  TfrmPreview w;
  w.show();
  ASSERT_FALSE(w.GroupBox1->isHidden());
  w.ckb_word->click();
  w.ckb_excel->click();
  if (const char* dir = std::getenv("QEV_SHOT_DIR")) {
    QApplication::processEvents();
    w.grab().save(QString(dir) + "/preview-further-formats.png");
  }
  fakes.files.saveAnswers = {file("report"), file("report.xlsx")};
  w.OKBtn->click();
  ASSERT_EQ(fakes.files.asked.size(), 2u);
  const std::string odt = file("report.odt"), xlsx = file("report.xlsx");  // the extension is added
  ASSERT_TRUE(std::filesystem::exists(odt));
  ASSERT_TRUE(std::filesystem::exists(xlsx));
  EXPECT_TRUE(QDir(tmp.path()).entryList({"*.pdf"}).isEmpty());

  struct Check {
    const char* title;
    double u;
  } checks[] = {{"Nachweis Stahlversagen", S->var_StatusNRks[D][1]},
                {"Nachweis Herausziehen", S->var_StatusNRkp[D][1]},
                {"Nachweis Betonversagen", S->var_StatusNRkc[D][1]}};
  const std::string content = run("unzip -p " + quoted(odt) + " content.xml");
  const std::string strings = run("unzip -p " + quoted(xlsx) + " xl/sharedStrings.xml");
  for (const Check& c : checks) {
    SCOPED_TRACE(c.title);
    const std::string shown = uDruck_neu::RoundFormatfloat(c.u * 100, 1) + "%";
    // In the text: the title, then "Auslastung:" and the per cent before the next check.
    const std::size_t at = content.find(c.title);
    ASSERT_NE(at, std::string::npos);
    const std::string after = content.substr(at, 4000);
    EXPECT_NE(after.find("Auslastung:"), std::string::npos);
    EXPECT_NE(after.find(shown), std::string::npos);
    EXPECT_NE(strings.find(c.title), std::string::npos);
    EXPECT_NE(strings.find(shown), std::string::npos);
  }
  for (int i = 1; i <= 4; ++i) {
    const std::string head = "Seite " + std::to_string(i) + " / 4";
    EXPECT_NE(content.find(head), std::string::npos) << head;
    EXPECT_NE(strings.find(head), std::string::npos) << head;
  }
  EXPECT_NE(content.find("fo:break-before=\"page\""), std::string::npos);
  EXPECT_NE(run("unzip -l " + quoted(odt)).find("Pictures/"), std::string::npos);  // the sketch and pictures
  EXPECT_NE(content.find("<draw:image"), std::string::npos);
  EXPECT_NE(content.find("fo:font-family=\"Arial\""), std::string::npos);
  const std::string parts = run("unzip -l " + quoted(xlsx));
  EXPECT_NE(parts.find("xl/worksheets/sheet4.xml"), std::string::npos) << parts;
  EXPECT_EQ(parts.find("xl/worksheets/sheet5.xml"), std::string::npos) << parts;
  EXPECT_NE(parts.find("xl/media/"), std::string::npos) << parts;
  EXPECT_NE(strings.find("subscript"), std::string::npos);  // the indices keep their place
  if (const char* dir = std::getenv("QEV_SHOT_DIR")) {
    std::filesystem::copy_file(odt, std::string(dir) + "/report.odt",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(xlsx, std::string(dir) + "/report.xlsx",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(ReportWindows, CurrentPageOnlyAndCancelledSaveDialog) {
  TfrmPreview w;
  w.show();
  w.OKBtn->click();  // the save dialog is cancelled: nothing is written
  EXPECT_TRUE(QDir(tmp.path()).entryList({"*.pdf"}).isEmpty());
  // A double click on the options group shows the hidden current-page box.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(w.TntGroupBox1, &dbl);
  EXPECT_FALSE(w.menu_aktseite->isHidden());
  w.menu_aktseite->click();
  w.btnLast_->click();
  fakes.files.saveAnswers.push_back(file("page.pdf"));
  w.OKBtn->click();
  EXPECT_EQ(pdfFilePages(file("page.pdf")), 1);
  EXPECT_NE(pdfText(file("page.pdf")).find("Seite 4 / 4"), std::string::npos);
}

TEST_F(ReportWindows, ThePdfDialogProposesTheProjectsName) {
  S->BauVorName = file("Halle Nord.BO1");
  TfrmPreview w;
  w.show();
  w.OKBtn->click();  // cancelled
  ASSERT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_EQ(fakes.files.asked[0].preset, file("Halle Nord.pdf"));
}

TEST_F(ReportWindows, PrintingToAFilePrinterNeedsNoInstalledPrinter) {
  QPrinter& printer = gui::reportPrinter();
  printer.setOutputFileName(QString::fromStdString(file("printed.pdf")));
  TfrmPreview w;
  w.show();
  w.rb_Drucker->click();
  EXPECT_FALSE(w.rb_Drucker->text().isEmpty());
  w.OKBtn->click();
  printer.setOutputFileName({});
  EXPECT_EQ(pdfFilePages(file("printed.pdf")), 4);
  EXPECT_NE(pdfText(file("printed.pdf")).find("Seite 4 / 4"), std::string::npos);
}

// Greek letters and lowered and raised pieces come out as real characters, and a value
// stands where the page put it.
TEST_F(ReportWindows, PdfCarriesGreekLettersIndicesAndExactPositions) {
  using namespace uDruck_neu;
  auto formelPage = [](int, int) {
    // "γMc = 1,5" with c lowered, then "A c,N" with "2" raised, 10 pt.
    formel(30, 150, "g", "Symbol", zhNormal, 10);
    formel(30, 150, "Mc", "Arial", zhTief, 10);
    formel(30, 150, " = 1.5", "Arial", zhNormal, 10);
    formel(30, 160, "mm", "Arial", zhNormal, 10);
    formel(30, 160, "2", "Arial", zhHoch, 10);
    formel(100, 170, "4711.25", "Arial", zhNormal, 10);
    help_preview->NewPage();
  };
  for (bool embed : {false, true}) {
    SCOPED_TRACE(embed ? "embedded fonts" : "standard fonts");
    const std::vector<Page> pages = renderReport(D, inputPagesWith({formelPage}));
    ASSERT_EQ(pages.size(), 3u);  // input page, the formula page, closing page
    const std::string pdf = file(embed ? "f1.pdf" : "f0.pdf");
    QString error;
    ASSERT_TRUE(gui::writePdf(QString::fromStdString(pdf), pages, embed, &error)) << error.toStdString();
    if (const char* dir = std::getenv("QEV_SHOT_DIR"))
      std::filesystem::copy_file(pdf, std::string(dir) + "/" + (embed ? "embedded.pdf" : "standard.pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    const std::string text = run("pdftotext -f 2 -l 2 -layout " + quoted(pdf) + " -");
    EXPECT_NE(text.find("γ"), std::string::npos) << text;
    EXPECT_NE(text.find("Mc"), std::string::npos) << text;
    EXPECT_NE(text.find("= 1.5"), std::string::npos) << text;
    EXPECT_NE(text.find("mm"), std::string::npos) << text;
    EXPECT_NE(text.find("2"), std::string::npos) << text;
    // The value's word box: x from the left edge, the baseline from the top, in points.
    const std::string bbox = run("pdftotext -f 2 -l 2 -bbox " + quoted(pdf) + " -");
    const auto words = pdfWords(bbox);
    const auto w = std::find_if(words.begin(), words.end(), [](const PdfWord& x) { return x.text == "4711.25"; });
    ASSERT_NE(w, words.end()) << bbox;
    const double ptToMm = 25.4 / 72;
    // 100 mm from the left edge; the box is the font's, 10 pt high, around the baseline at 170 mm.
    EXPECT_NEAR(w->xMin * ptToMm, 100.0, 0.2);
    EXPECT_LT(w->yMin * ptToMm, 170.0);
    EXPECT_GT(w->yMax * ptToMm, 170.0);
  }
}

// A project text far longer than its line (a file may hold 2 MiB) runs off the sheet to the
// right, over the logo and the frame, as it always did. The page records only what the sheet
// shows of it: the characters up to the first that starts more than an em beyond the sheet's
// edge. So the page's picture is the picture of the whole text, on an A4 sheet (edge at
// 210 mm) and on a Letter printer's sheet drawn at 94 % (edge at 216 / 0.94 = 229.8 mm of the
// layout); and a text at the file's bound records what one of 3000 bytes records.
TEST_F(ReportWindows, ALongProjectTextShowsWhatTheSheetHoldsOfIt) {
  using namespace uDruck_neu;
  struct Sheet {
    const char* what;
    int dpi, widthDots, heightDots;
    double edge;  // mm of the layout
  } sheets[] = {{"A4, no printer", 0, 0, 0, 210}, {"Letter at 600 dpi", 600, 5100, 6600, 216 / 0.94}};
  const std::string words = "Bürogebäude Nord, Anschluss der Stahlkonsole ";
  auto repeated = [&](std::size_t bytes) {
    std::string t;
    while (t.size() + words.size() <= bytes) t += words;
    return t;
  };
  const std::string longText = repeated(3000), atBound = repeated(uDatei::maxTextRecord);
  auto setTexts = [&](const std::string& t) {
    for (std::string* f : {&S->BearbNr, &S->BauVorH, &S->BemBauVor, &S->IngB1, &S->IngB2, &S->PosText}) *f = t;
  };
  for (const Sheet& sh : sheets) {
    SCOPED_TRACE(sh.what);
    ReportPage& rp = S->druckSeite;
    rp.printerDpiX = rp.printerDpiY = sh.dpi;
    rp.printerWidthDots = sh.widthDots;
    rp.printerHeightDots = sh.heightDots;
    setTexts(longText);
    const Page page = renderReport(D)[0];
    Page whole = page;  // the page with the texts recorded whole
    int cut = 0;
    for (PageOp& op : whole.ops) {
      auto* t = std::get_if<TextOp>(&op);
      if (!t || t->text.size() < 10 || longText.compare(0, t->text.size(), t->text) != 0) continue;
      ++cut;
      ASSERT_LT(t->text.size(), longText.size());
      // Past the edge, and its last character starts within an em of it.
      EXPECT_GE(t->x + t->width, sh.edge);
      std::size_t last = t->text.size() - 1;
      while (last > 0 && (static_cast<unsigned char>(t->text[last]) & 0xC0) == 0x80) --last;
      EXPECT_LT(t->x + textWidthMm(t->text.substr(0, last), t->pointSize, t->bold), sh.edge + t->pointSize * 25.4 / 72);
      t->text = longText;
      t->width = textWidthMm(longText, t->pointSize, t->bold);
    }
    EXPECT_EQ(cut, 6);  // the six project fields of the head
    const QImage shown = gui::pageImage(page, 200);
    EXPECT_TRUE(shown == gui::pageImage(whole, 200));
    if (const char* dir = std::getenv("QEV_SHOT_DIR"))
      shown.save(QString(dir) + "/long-texts-" + QString::number(sh.dpi) + ".png");

    setTexts(atBound);
    const Page bound = renderReport(D)[0];
    ASSERT_EQ(bound.ops.size(), page.ops.size());
    for (std::size_t i = 0; i < page.ops.size(); ++i)
      if (const auto* t = std::get_if<TextOp>(&page.ops[i])) {
        const auto* b = std::get_if<TextOp>(&bound.ops[i]);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text, t->text);
        EXPECT_EQ(b->width, t->width);
      }
  }
}

TEST_F(ReportWindows, ProjectHeaderFirstUseOkAndCancel) {
  S->IngB1 = "Projektbüro";  // lines of a loaded project: the user's stored lines win
  S->IngB2 = "Alt";
  const int datum = S->Datum;
  fakes.clock.today = 20270115;
  Tfrmprojekt d;
  d.show();
  EXPECT_EQ(d.windowTitle(), "Projektangaben");
  EXPECT_EQ(d.Label1->text(), "Projektnummer:");
  EXPECT_EQ(d.Edit4->text(), "*");  // no kopfdaten.dat yet
  EXPECT_EQ(d.Edit5->text(), "*");
  EXPECT_EQ(d.Edit2->text(), "Lagerhalle Nord");
  EXPECT_EQ(d.DateTimePicker1->date(), QDate(2027, 1, 15));  // today, not the stored date
  // Cancel keeps the design's fields and the date.
  d.Edit2->setText("Anders");
  d.CancelBtn->click();
  EXPECT_EQ(S->BauVorH, "Lagerhalle Nord");
  EXPECT_EQ(S->Datum, datum);
  EXPECT_EQ(S->IngB1, "*");  // the showing took the user's lines already
  EXPECT_FALSE(std::filesystem::exists(S->strAppData + "kopfdaten.dat"));

  d.show();
  EXPECT_EQ(d.Edit2->text(), "Lagerhalle Nord");
  d.Edit4->setText("Büro Nord");
  d.Edit5->setText(" B. Bearbeiter ");  // as it stands, not trimmed
  d.Memo1->setText("Neue Bemerkung");
  d.Edit1->setText(QString(60, 'x'));  // longer than the field takes
  // Enter moves on to the next field and never confirms.
  d.Edit5->setFocus();
  key(d.Edit5, Qt::Key_Return, "\r");
  EXPECT_TRUE(d.isVisible());
  d.OKBtn->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(S->IngB1, "Büro Nord");
  EXPECT_EQ(S->IngB2, " B. Bearbeiter ");
  EXPECT_EQ(S->BemBauVor, "Neue Bemerkung");
  EXPECT_EQ(S->BearbNr, std::string(45, 'x'));
  // 15 January 2027: 46387 (31 December 2026) + 15.
  EXPECT_EQ(S->Datum, 46402);
  std::ifstream in(S->strAppData + "kopfdaten.dat", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  // In the code page the file is read in: the umlaut is one byte.
  EXPECT_EQ(ss.str(), "B\xFCro Nord\r\n B. Bearbeiter \r\n");
}

}  // namespace
}  // namespace qev::test

// The print preview as the user reaches it from the results window: "Beenden" leads back to the
// design window, the preview follows the zoom of the user interface, the wheel moves the page by
// a fixed step, one Return is one click on "Drucken", Esc stops a print between two pages, and a
// file printer chosen in the system's printer dialog is named by its file and keeps its sheet.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "gui/GuiFixture.h"
#include "gui/report/Preview.h"
#include "gui/report/Printer.h"
#include "gui/results/ResultsWindow.h"
#include "support/CommandOutput.h"
#include "support/PdfText.h"

namespace qev::test {
namespace {

class PreviewWindow : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    start();
    // Tension and shear: the report has its input, tension, shear and closing pages.
    state().var_Fd[1][1] = 6;
    state().var_Fd[1][2] = 2;
    state().var_kraftRechnen[1] = state().var_TensionLoads[1] = state().var_ShearLoads[1] = true;
  }
  void TearDown() override {
    testHooks().modal = nullptr;
    GuiFixture::TearDown();
  }
  // Calculates, prints the first size from the results window and lets act work the preview;
  // true when the results window was still open after the preview.
  bool throughThePreview(const std::function<void(TfrmPreview&)>& act) {
    bool resultsOpen = false, previewShown = false;
    testHooks().modal = [&](Window w) {
      if (w == Window::frmErgebnis_neu) {
        TfrmErgebnis_neu* r = frmErgebnis_neu;
        r->btn_alle->click();
        r->lsbDuebelListe->setCurrentRow(0);
        r->btDruck->click();
        resultsOpen = r->isVisible();
        return;
      }
      ASSERT_EQ(w, Window::frmPreview);
      ASSERT_NE(frmPreview, nullptr);
      previewShown = true;
      act(*frmPreview);
    };
    frmQev->btnBerechnung->click();
    testHooks().modal = nullptr;
    EXPECT_TRUE(previewShown);
    return resultsOpen;
  }
  static void key(QWidget* w, int k, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
  }
};

TEST_F(PreviewWindow, BeendenClosesThePreviewAndTheResultsWindow) {
  EXPECT_FALSE(throughThePreview([](TfrmPreview& p) {
    p.CancelBtn->click();
    EXPECT_FALSE(p.isVisible());
  }));
  // Esc and the letter x close the preview alone.
  for (const auto& [k, text] :
       {std::pair{int(Qt::Key_Escape), QString("\x1b")}, std::pair{int(Qt::Key_X), QString("x")}})
    EXPECT_TRUE(throughThePreview([&, k = k, text = text](TfrmPreview& p) {
      key(p.zoomedit, k, text);
      EXPECT_FALSE(p.isVisible());
    })) << text.toStdString();
}

// At 125 % the form's fixed sizes and its font grow by a quarter, halves rounded up: the
// option panel 298 -> 372.5 -> 373 px, the print options 172 -> 215 px, the bar under the page
// 28 -> 35 px, the font 9 pt -> 11.25 pt.
TEST_F(PreviewWindow, FollowsTheZoomOfTheUserInterface) {
  frmHaupt->m125->trigger();
  ASSERT_EQ(state().aufloesung, 125);
  throughThePreview([](TfrmPreview& p) {
    EXPECT_EQ(p.findChild<QWidget*>("TntPanel2")->width(), 373);
    EXPECT_EQ(p.TntGroupBox1->height(), 215);
    EXPECT_EQ(p.findChild<QWidget*>("TntPanel4")->height(), 35);
    EXPECT_DOUBLE_EQ(p.OKBtn->font().pointSizeF(), 11.25);
    EXPECT_EQ(frmPreview_aufloesung, 125);
    QApplication::processEvents();  // the layout as the user sees it
    p.grab().save("/tmp/preview-125.png");
    p.grab(QRect(p.width() - 420, p.height() - 320, 420, 320)).save("/tmp/preview-125-buttons.png");
  });
}

TEST_F(PreviewWindow, EachWheelNotchOverThePageMovesItByTen) {
  throughThePreview([](TfrmPreview& p) {
    p.setZoomFactor(200);
    QScrollBar* v = p.ScrollBox1->verticalScrollBar();
    ASSERT_GT(v->maximum(), 100);
    v->setValue(50);
    auto turn = [&](int delta) {
      const QPointF at(20, 20);
      QWheelEvent e(at, p.pageView->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(p.pageView, &e);
    };
    struct Step {
      int delta, value;
    };
    // Down adds, up subtracts; a half notch waits for the other half.
    for (const Step s : {Step{-120, 60}, Step{-240, 80}, Step{120, 70}, Step{60, 70}, Step{60, 60}}) {
      turn(s.delta);
      EXPECT_EQ(v->value(), s.value) << s.delta;
    }
  });
}

// One Return is one click on "Drucken", wherever the focus stands: one "PDF file" dialog (and
// one word-processor dialog where that output is ticked), never the picture dialog of the
// signature group, whether that group is shown or not. A Return typed into the page field
// takes its number as leaving the field does.
TEST_F(PreviewWindow, OneReturnIsOneClickOnPrintFromEveryControl) {
  struct Edition {
    const char* what;
    bool intern, borka, word;
  };
  for (const Edition ed :
       {Edition{"signature group hidden", false, false, false}, Edition{"signature group shown", false, true, false},
        Edition{"internal mode, word processor ticked", true, false, true}}) {
    state().qev_intern = ed.intern;
    state().borka = ed.borka;
    for (const char* focus : {"menu_druck", "OKBtn", "zoomedit", "edt_num"}) {
      SCOPED_TRACE(std::string(ed.what) + ", focus on " + focus);
      throughThePreview([&](TfrmPreview& p) {
        EXPECT_EQ(p.gb_signatur->isVisible(), ed.intern || ed.borka);
        // As the window system does for a modal window: it becomes the active one.
        p.activateWindow();
        QApplication::processEvents();
        if (ed.word) p.ckb_word->click();
        if (focus == std::string("edt_num")) {
          p.ckb_nummerierung->click();
          p.edt_num->setFocus();
          p.edt_num->setText("7");
        }
        QWidget* w = p.findChild<QWidget*>(focus);
        w->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w);
        fakes.files.asked.clear();
        // As the window system delivers it: to the control with the focus.
        key(w, Qt::Key_Return, "\r");
        QApplication::processEvents();
        int pdf = 0, odt = 0;
        std::vector<std::string> others;  // the dialogs that Return must not open
        for (const auto& a : fakes.files.asked) {
          if (a.kind == "save" && a.title == uSprache::getText(8))
            ++pdf;
          else if (a.kind == "save" && a.title == "Word - Dokument")
            ++odt;
          else
            others.push_back(a.kind + " " + a.title);
        }
        EXPECT_EQ(pdf, 1);
        EXPECT_EQ(odt, ed.word ? 1 : 0);
        EXPECT_EQ(others, std::vector<std::string>{});
        EXPECT_TRUE(p.isVisible());
        // No button shows itself as the default, the one Enter would click.
        for (const QPushButton* b : p.findChildren<QPushButton*>())
          EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        if (focus == std::string("edt_num")) {
          ASSERT_GE(p.pageCount(), 1);
          bool numbered = false;  // the head of the first page counts from 7
          for (const auto& op : p.ReportStream()[0].ops)
            if (const auto* t = std::get_if<uDruck_neu::TextOp>(&op))
              numbered = numbered || t->text.rfind("Seite 7 (1 /", 0) == 0;
          EXPECT_TRUE(numbered);
        }
      });
    }
  }
}

// Esc pressed while the report goes to the printer: the job stops after the page being printed,
// the user is told, the preview closes and the results window stays.
TEST_F(PreviewWindow, EscDuringAPrintStopsBeforeTheLastPage) {
  QPrinter& printer = gui::reportPrinter();
  const std::string pdf = tmp.path().toStdString() + "/printed.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf));
  fakes.messages.expectBoxes = true;
  int pages = 0;
  const bool resultsOpen = throughThePreview([&](TfrmPreview& p) {
    pages = p.pageCount();
    ASSERT_GE(pages, 3);
    p.rb_Drucker->click();
    // The key waits in the queue until the job lets events through after its first page.
    QApplication::postEvent(p.OKBtn, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    p.OKBtn->click();
    EXPECT_FALSE(p.printing());
    EXPECT_FALSE(p.isVisible());
  });
  printer.setOutputFileName({});
  EXPECT_TRUE(resultsOpen);
  EXPECT_EQ(fakes.progress.starts, 1);
  EXPECT_EQ(fakes.progress.maximum, pages);
  EXPECT_EQ(fakes.progress.steps, std::vector<int>{1});
  EXPECT_EQ(fakes.progress.finishes, 1);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(168));
  EXPECT_EQ(fakes.messages.boxes[0].caption, uSprache::getText(280));
  EXPECT_LT(pdfFilePages(pdf), pages);
  // The printer takes the next job whole.
  printer.setOutputFileName(QString::fromStdString(pdf));
  throughThePreview([](TfrmPreview& p) {
    p.rb_Drucker->click();
    p.OKBtn->click();
  });
  printer.setOutputFileName({});
  EXPECT_EQ(pdfFilePages(pdf), pages);
  EXPECT_EQ(fakes.messages.boxes.size(), 1u);
}

// Without Esc every page is printed and the progress bar counts them.
TEST_F(PreviewWindow, APrintRunsPageByPageWithTheProgressBar) {
  QPrinter& printer = gui::reportPrinter();
  const std::string pdf = tmp.path().toStdString() + "/all.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf));
  int pages = 0;
  throughThePreview([&](TfrmPreview& p) {
    pages = p.pageCount();
    p.rb_Drucker->click();
    p.OKBtn->click();
    EXPECT_TRUE(p.isVisible());
    p.CancelBtn->click();
  });
  printer.setOutputFileName({});
  std::vector<int> between;
  for (int i = 1; i < pages; ++i) between.push_back(i);
  EXPECT_EQ(fakes.progress.steps, between);
  EXPECT_EQ(fakes.progress.finishes, 1);
  EXPECT_EQ(pdfFilePages(pdf), pages);
}

// "Drucker wählen" answered as a user answers the system's printer dialog: the printer list set
// to the file printer, its file typed, the sheet chosen in the printer's properties, then the
// dialog's Print button. A control the dialog lacks fails the test and cancels the dialog.
void chooseFilePrinter(TfrmPreview& p, const QString& file, const QString& sheet) {
  auto press = [](QWidget* dialog, QDialogButtonBox::ButtonRole role) {
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == role) return b->click();
  };
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_TRUE(d && d->objectName() == "PrinterSetupDialog");
    auto* printers = d->findChild<QComboBox*>("printers");
    auto* fileName = d->findChild<QLineEdit*>("filename");
    auto* properties = d->findChild<QPushButton*>("properties");
    const int filePrinter = printers ? printers->findText("Print to File (PDF)") : -1;
    if (filePrinter < 0 || !fileName || !properties) {
      ADD_FAILURE() << "the printer dialog has no file printer";
      return press(d, QDialogButtonBox::RejectRole);
    }
    printers->setCurrentIndex(filePrinter);
    fileName->setText(file);
    QTimer::singleShot(0, [&] {
      QWidget* props = QApplication::activeModalWidget();
      auto* sizes = props ? props->findChild<QComboBox*>("pageSizeCombo") : nullptr;
      const int at = sizes ? sizes->findText(sheet) : -1;
      EXPECT_GE(at, 0) << sheet.toStdString();
      if (at >= 0) sizes->setCurrentIndex(at);
      if (props) press(props, QDialogButtonBox::AcceptRole);
    });
    properties->click();
    press(d, QDialogButtonBox::AcceptRole);
  });
  p.btnDruckereinstellung->click();
}

// Each page's size as pdfinfo lists it, in points.
std::vector<std::pair<double, double>> pageSizes(const std::string& pdf, int pages) {
  std::istringstream info(commandOutput("pdfinfo -f 1 -l " + std::to_string(pages) + " '" + pdf + "' 2>&1"));
  std::vector<std::pair<double, double>> out;
  for (std::string line; std::getline(info, line);) {
    double w = 0, h = 0;
    if (std::sscanf(line.c_str(), "Page %*d size: %lf x %lf", &w, &h) == 2) out.emplace_back(w, h);
  }
  return out;
}

// After the system's file printer is chosen under "Drucker wählen", the printer button names
// the file that Print writes, and the report is laid out on the sheet chosen for it. A Legal
// sheet (8.5 x 14 in = 215.9 x 355.6 mm) is taken in whole millimetres, 216 x 356; the 210 x
// 297 mm layout fits it both ways at Round(min(356 / 297, 216 / 210) x 100) =
// Round(min(119.87, 102.86)) = 103 % (by its height alone 120 %, and the page would lose its
// right side). So the page number, written at 155 mm from the left and on the line 48 mm from
// the top, stands at 155 x 1.03 = 159.65 mm and 48 x 1.03 = 49.44 mm on the printed sheet.
TEST_F(PreviewWindow, AFilePrinterIsNamedByItsFileAndKeepsItsSheet) {
  QPrinter& printer = gui::reportPrinter();
  struct Restore {
    QPrinter& printer;
    ~Restore() {
      printer.setOutputFileName({});
      printer.setOutputFormat(QPrinter::NativeFormat);
      printer.setPageSize(QPageSize(QPageSize::A4));
    }
  } restore{printer};
  printer.setPrinterName({});  // no printer of the system, whatever this machine has
  const QString pdf = tmp.path() + "/legal.pdf";
  int pages = 0;
  throughThePreview([&](TfrmPreview& p) {
    EXPECT_EQ(p.rb_Drucker->text().toStdString(), uSprache::getText(1711));
    chooseFilePrinter(p, pdf, "Legal");
    EXPECT_EQ(p.rb_Drucker->text().toStdString(), pdf.toStdString());
    EXPECT_EQ(p.rb_Drucker->toolTip().toStdString(), pdf.toStdString());
    p.rb_Drucker->click();
    p.OKBtn->click();
    pages = p.pageCount();
  });
  ASSERT_EQ(pdfFilePages(pdf.toStdString()), pages);
  const auto sizes = pageSizes(pdf.toStdString(), pages);
  ASSERT_EQ(sizes.size(), static_cast<std::size_t>(pages));
  const double ptToMm = 25.4 / 72;
  for (const auto& [w, h] : sizes) {
    EXPECT_EQ(std::lround(w * ptToMm), 216);
    EXPECT_EQ(std::lround(h * ptToMm), 356);
    // The sheet stays Legal as chosen (612 x 1008 pt), not a sheet of its whole millimetres.
    EXPECT_DOUBLE_EQ(w, 612);
    EXPECT_DOUBLE_EQ(h, 1008);
  }
  const auto words = pdfWords(commandOutput("pdftotext -f 1 -l 1 -bbox '" + pdf.toStdString() + "' - 2>&1"));
  const auto seite = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Seite"; });
  ASSERT_NE(seite, words.end());
  EXPECT_NEAR(seite->xMin * ptToMm, 159.65, 0.3);
  EXPECT_LT(seite->yMin * ptToMm, 49.44);
  EXPECT_GT(seite->yMax * ptToMm, 49.44);
}

// A print that cannot start or that the printer refuses: the box names the reason and what to
// do, in the program's language, and nothing reaches the progress bar before a job starts. No
// printer: the report printer has neither a printer of the system nor a file (as on a machine
// without printers, whatever this one has). Refused: it writes to a file in a folder that does
// not exist.
struct PrintFailure {
  const char* what;
  int language;  // 1 German, 2 English
  bool refused;
  const char* text;  // %1: the file the refusing printer writes to
  int progressStarts;
};

class PrintFailures : public PreviewWindow, public ::testing::WithParamInterface<PrintFailure> {};

TEST_P(PrintFailures, TheBoxNamesTheReasonAndWhatToDo) {
  const PrintFailure& c = GetParam();
  frmHaupt->languageItemClick(c.language);
  QPrinter& printer = gui::reportPrinter();
  printer.setPrinterName({});
  const QString file = tmp.path() + "/no-such-folder/report.pdf";
  printer.setOutputFileName(c.refused ? file : QString());
  fakes.messages.expectBoxes = true;
  throughThePreview([&](TfrmPreview& p) {
    p.rb_Drucker->click();
    p.OKBtn->click();
    EXPECT_FALSE(p.printing());
    EXPECT_TRUE(p.isVisible());  // the user can choose a printer or the PDF and go on
    p.CancelBtn->click();
  });
  printer.setOutputFileName({});
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  const Box& box = fakes.messages.boxes[0];
  EXPECT_EQ(box.kind, BoxKind::Error);
  EXPECT_EQ(box.caption, c.language == 1 ? "Fehler" : "Error");
  const QString expected = QString::fromUtf8(c.text);
  EXPECT_EQ(box.text, (c.refused ? expected.arg(file) : expected).toStdString());
  EXPECT_EQ(fakes.progress.starts, c.progressStarts);
  EXPECT_EQ(fakes.progress.finishes, c.progressStarts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFailures,
    ::testing::Values(PrintFailure{"NoPrinterGerman", 1, false,
                                   "Der Bericht konnte nicht gedruckt werden.\n\nEs ist kein Drucker eingerichtet.\n"
                                   "Richten Sie im System einen Drucker ein und wählen Sie ihn mit „Drucker wählen“, "
                                   "oder geben Sie den Bericht als PDF-Datei aus.",
                                   0},
                      PrintFailure{"NoPrinterEnglish", 2, false,
                                   "The report could not be printed.\n\nNo printer is set up.\nSet up a printer in the "
                                   "system and choose it with \"Select printer\", or output the report as a PDF file.",
                                   0},
                      PrintFailure{
                          "RefusedGerman", 1, true,
                          "Der Bericht konnte nicht gedruckt werden.\n\nDer Drucker „%1“ hat den Druckauftrag "
                          "abgelehnt.\nPrüfen Sie, ob der Drucker eingeschaltet, angeschlossen und bereit ist, "
                          "oder wählen Sie mit „Drucker wählen“ einen anderen Drucker, und drucken Sie dann noch "
                          "einmal.",
                          1},
                      PrintFailure{"RefusedEnglish", 2, true,
                                   "The report could not be printed.\n\nThe printer \"%1\" refused the print job.\n"
                                   "Check that the printer is switched on, connected and ready, or choose another "
                                   "printer with \"Select printer\", then print again.",
                                   1}),
    [](const auto& i) { return std::string(i.param.what); });

}  // namespace
}  // namespace qev::test

// The results window after a real calculation of the default type, driven by its controls'
// names; pictures of it go to /tmp/results for people to look at.
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "catalogue/TypeLoading.h"
#include "gui/GuiFixture.h"
#include "gui/dialogs/frmSondereinstellungen/InternalSettings.h"
#include "gui/results/ResultsWindow.h"
#include "gui/results/SheetReplay.h"
#include "gui/shell/FramePlacement.h"
#include "gui/shell/QtFrontEnd.h"
#include "present/SheetPrimitives.h"
#include "present/Sheets.h"
#include "state/Arrangement.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

class ResultsWindowGui : public GuiFixture {
 protected:
  struct Capture : gui::QtFrontEnd {
    std::unique_ptr<TfrmErgebnis_neu> window;
    void showResults(bool) override { window.reset(gui::createResultsWindow()); }
    std::vector<Window> opened;
    bool open(Window w) override {
      opened.push_back(w);
      return true;
    }
  } windows;

  // The static tension N and shear Vx (kN) calculated with the result button: the window it
  // shows, or none.
  TfrmErgebnis_neu* resultsFor(double N, double Vx) {
    state().var_Fd[1][1] = N;
    state().var_Fd[1][2] = Vx;
    state().var_kraftRechnen[1] = state().var_TensionLoads[1] = state().var_ShearLoads[1] = true;
    frmQev->btnBerechnung->click();
    return windows.window.get();
  }
  TfrmErgebnis_neu& calculate() {
    start();
    installFrontEnd(&windows);
    resultsFor(30, 8);
    EXPECT_TRUE(windows.window);
    return *windows.window;
  }
  void TearDown() override {
    installFrontEnd(nullptr);
    windows.window.reset();
    GuiFixture::TearDown();
  }
  static void save(QWidget& w, const QString& name) {
    QDir().mkpath("/tmp/results");
    w.grab().save("/tmp/results/" + name + ".png");
  }
};

TEST_F(ResultsWindowGui, ShowsTheGoverningResultsSheetsAndNotesOfTheSelectedSize) {
  TfrmErgebnis_neu& w = calculate();
  ASSERT_GT(w.lsbDuebelListe->count(), 0);
  auto* zug = w.findChild<QLabel*>("sctZugStatus1");
  ASSERT_NE(zug, nullptr);
  EXPECT_FALSE(zug->text().isEmpty());
  EXPECT_EQ(w.findChild<gui::TMarkImage*>("img5")->mark, w.model.ctl("img5").image);
  EXPECT_FALSE(w.Fehler_memo1->toPlainText().isEmpty());
  // The static tab's sheets: tension and shear drawn, each with its utilisation in per cent.
  w.PageControl1->setCurrentWidget(w.tb1_standard);
  const auto& sheets = w.model.img("img_zug");
  EXPECT_NE(sheets.findText(uSprache::getText(253)), nullptr);
  EXPECT_NE(sheets.findTextContaining("%"), nullptr);
  EXPECT_NE(w.model.img("img_interaktion").findText(uSprache::getText(920)), nullptr);
  EXPECT_FALSE(w.model.img("img_schnittkraefte").empty());
  w.show();
  w.PageControl1->setCurrentWidget(w.tb0_loads);
  save(w, "overview-de");
  w.PageControl1->setCurrentWidget(w.tb1_standard);
  save(w, "static-tension-de");
  save(*w.Fehler_memo1, "notes-failing-de");
  w.hide();
}

// Beside the forces of each anchor the small plate picture shows which anchor is which: the
// plate, moved up by half the image, so that its centre (the picture's bottom edge) comes to
// the middle of the image.
TEST_F(ResultsWindowGui, TheAnchorForcesStandBesideThePlateWithItsAnchorNumbers) {
  start();
  installFrontEnd(&windows);
  DesignState& s = state();
  s.dub_pic = 19;  // four anchors at the corners
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  s.x = s.y = 250, s.sx1 = s.sy1 = 150;
  uSteuerung::setAchsabstaende();
  s.var_Fd[1][1] = 30;
  s.var_Fd[1][2] = 8;
  s.var_Fd[1][6] = 1.5;
  s.var_kraftRechnen[1] = s.var_TensionLoads[1] = s.var_ShearLoads[1] = true;
  frmQev->btnBerechnung->click();
  ASSERT_TRUE(windows.window);
  TfrmErgebnis_neu& w = *windows.window;
  auto* Image2 = w.findChild<QLabel*>("Image2");
  ASSERT_NE(Image2, nullptr);
  const QPixmap pm = Image2->pixmap();
  ASSERT_FALSE(pm.isNull());
  EXPECT_EQ(pm.size(), Image2->size());
  // The middle of the image is the plate's middle, between the four anchors: the plate colour
  // $00bb9078 (red 0x78, green 0x90, blue 0xbb).
  const QImage img = pm.toImage();
  EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(0x78, 0x90, 0xbb));
  w.show();
  w.PageControl1->setCurrentWidget(w.tb0_loads);
  save(*w.gb_schnittkraefte, "anchor-forces-four-anchors");
  w.hide();
}

// A nail anchor in uncracked concrete (58000, one anchor, N = 2 kN, V = 1 kN): designed as
// multiple use, and every size refused with what its data lack, in the notes of each size.
TEST_F(ResultsWindowGui, NailAnchorSizesAreRefusedWithWhatTheirDataLack) {
  start();
  installFrontEnd(&windows);
  auto& s = state();
  uDaten::getAnkerdaten(58000);
  s.Gerissen = false;
  s.dub_pic = 0;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  s.var_Fd[1][1] = 2;
  s.var_Fd[1][2] = 1;
  s.var_kraftRechnen[1] = s.var_TensionLoads[1] = s.var_ShearLoads[1] = true;
  frmQev->btnBerechnung->click();
  ASSERT_TRUE(windows.window);
  TfrmErgebnis_neu& w = *windows.window;
  EXPECT_TRUE(s.checkMehrfach);
  w.btn_alle->click();
  ASSERT_EQ(w.lsbDuebelListe->count(), 4);
  w.lsbDuebelListe->setCurrentRow(0);
  EXPECT_TRUE(w.Fehler_memo1->toPlainText().contains("scr,N, ccr,N")) << w.Fehler_memo1->toPlainText().toStdString();
  w.show();
  save(w, "nail-anchor-refused-de");
  w.hide();
}

// A drop-in anchor of method B (15400) in cracked concrete, in English: Result asks to confirm
// the multiple use, and the box says each kind of concrete's sentence alone, line by line as
// the user reads it (blank lines between the blocks, no half sentence under the first).
TEST_F(ResultsWindowGui, TheMultipleUseConfirmationInEnglishSaysEachSentenceAlone) {
  start();
  frmHaupt->languageItemClick(2);
  installFrontEnd(&windows);
  chooseType(15400);
  ASSERT_TRUE(state().CM_B && state().Gerissen);
  state().var_Fd[1][1] = 2;
  state().var_kraftRechnen[1] = state().var_TensionLoads[1] = true;
  fakes.messages.expectBoxes = true;
  fakes.messages.answers = {BoxAnswer::Cancel};
  frmQev->btnBerechnung->click();
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  const Box& box = fakes.messages.boxes[0];
  EXPECT_EQ(box.kind, BoxKind::Confirm);
  EXPECT_EQ(box.caption, "Confirm");
  std::vector<std::string> lines;
  for (const QString& l : QString::fromStdString(box.text).split('\r')) lines.push_back(l.trimmed().toStdString());
  const std::vector<std::string> seen{"cracked concrete:",
                                      "The chosen anchor can be used for multiple use for non-structural applications "
                                      "only.",
                                      "",
                                      "",
                                      "non-cracked concrete:",
                                      "The chosen anchor can be used for fixing parts of the building structure.",
                                      "",
                                      "Your selection:   cracked concrete"};
  EXPECT_EQ(lines, seen);
  EXPECT_FALSE(windows.window);  // cancelled: no design
}

// The masonry anchor of the default type (69400) in unit 1, 100 mm from the edge cx1 with a
// shear of 0.3 kN away from it: within c_cr of the sizes M8 to M16 (120, 135, 150 and 150 mm,
// the type's data) the brick edge check has no resistance, and the refusal says from which edge
// distance the size is designed. At cx1 = 150 mm, the largest of them, no size is refused so.
// Without a brick failure resistance at c_cr there is no such distance to name.
TEST_F(ResultsWindowGui, AMasonryRefusalAtTheEdgeSaysFromWhichEdgeDistanceTheSizeIsDesigned) {
  start();
  installFrontEnd(&windows);
  frmQev->cmb_CalcMeth->setCurrentIndex(3);
  ASSERT_EQ(state().selMauerwerk, 1);
  struct Language {
    int code;
    const char* size;  // the first size's note
  };
  for (const Language& l :
       {Language{2,
                 "Brick edge failure (M8, Standard): cannot be verified, the anchor has no resistance to brick "
                 "edge failure in masonry AAC6 (unit 1, strength 6 N/mm²); the anchor is designed from an edge "
                 "distance of c_cr = 120 mm."},
        Language{1,
                 "Randbruch im Mauerwerk (M8, Standard): nicht nachweisbar, der Dübel hat keinen Widerstand gegen "
                 "Randbruch im Mauerwerk AAC6 (Stein 1, Festigkeit 6 N/mm²); der Dübel wird ab einem Randabstand "
                 "c_cr = 120 mm bemessen."}}) {
    frmHaupt->languageItemClick(l.code);
    state().cx1 = 100;
    state().RandLinks = true;
    state().RandTyp = 1;
    ASSERT_TRUE(resultsFor(0.5, 0.3));
    TfrmErgebnis_neu& w = *windows.window;
    w.btn_alle->click();
    ASSERT_GE(w.lsbDuebelListe->count(), 4);
    w.lsbDuebelListe->setCurrentRow(0);
    EXPECT_EQ(w.Fehler_memo1->toPlainText().toStdString(), l.size);
    if (l.code == 2) {
      const char* ccr[] = {"120", "135", "150", "150"};
      for (int row = 1; row < 4; ++row) {
        w.lsbDuebelListe->setCurrentRow(row);
        EXPECT_TRUE(w.Fehler_memo1->toPlainText().endsWith(QString("; the anchor is designed from an edge distance "
                                                                   "of c_cr = %1 mm.")
                                                               .arg(ccr[row])))
            << w.Fehler_memo1->toPlainText().toStdString();
      }
    }
    windows.window.reset();
  }
  state().cx1 = 150;
  ASSERT_TRUE(resultsFor(0.5, 0.3));
  TfrmErgebnis_neu& w = *windows.window;
  w.btn_alle->click();
  for (int row = 0; row < 4; ++row) {
    w.lsbDuebelListe->setCurrentRow(row);
    EXPECT_FALSE(w.Fehler_memo1->toPlainText().contains("Randbruch")) << w.Fehler_memo1->toPlainText().toStdString();
  }
  // Where the brick failure check has no resistance either, the refusal names no edge distance.
  testHooks().VRkb = [](int, int, int, int, bool, int) { return 0.0; };
  state().cx1 = 100;
  windows.window.reset();
  ASSERT_TRUE(resultsFor(0.5, 0.3));
  TfrmErgebnis_neu& none = *windows.window;
  none.btn_alle->click();
  none.lsbDuebelListe->setCurrentRow(0);
  const QString notes = none.Fehler_memo1->toPlainText();
  EXPECT_TRUE(notes.contains("Randbruch im Mauerwerk (M8, Standard): nicht nachweisbar")) << notes.toStdString();
  EXPECT_FALSE(notes.contains("c_cr")) << notes.toStdString();
}

TEST_F(ResultsWindowGui, ValidSizesButtonListsOnlyPassingSizesAndTheirBasis) {
  start();
  installFrontEnd(&windows);
  ASSERT_TRUE(resultsFor(6, 2));
  TfrmErgebnis_neu& w = *windows.window;
  w.btn_gueltig->click();
  int valid = 0;
  for (int d = 1; d <= state().maxDuebelTyp; ++d)
    valid += state().var_ShowDuebel[d] && state().lintraSize[d] && !state().Duebeltyp[d].empty();
  ASSERT_GT(valid, 0);
  EXPECT_EQ(w.lsbDuebelListe->count(), valid);
  w.lsbDuebelListe->setCurrentRow(w.lsbDuebelListe->count() - 1);
  const int d = w.model.selectedSize();
  ASSERT_TRUE(state().var_IstDuebelOK[d][0]);
  EXPECT_EQ(w.findChild<gui::TMarkImage*>("img5")->mark, uErgebnis::markOK);
  // A passing size begins its notes with the basis of the design, not with reasons.
  const QString notes = w.Fehler_memo1->toPlainText();
  EXPECT_FALSE(notes.startsWith(QString::fromStdString(uSprache::getText(266))));
  EXPECT_EQ(notes.split('\n').size(), static_cast<int>(w.model.Fehler_memo1.size()));
  w.show();
  save(w, "overview-valid-de");
  save(*w.Fehler_memo1, "notes-valid-de");
  w.PageControl1->setCurrentWidget(w.tb1_standard);
  w.pc1_standard->setCurrentIndex(1);
  save(w, "static-shear-valid-de");
  w.hide();
  // Printing opens the preview for this size; the preview needs no printer installed.
  ASSERT_TRUE(w.btDruck->isEnabled());
  w.btDruck->click();
  EXPECT_EQ(state().druckDNr, d);
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.opened[0], Window::frmPreview);
}

// The sheet's scroll bar as the user reads it: the thumb is what is drawn darker than the
// track, and it stands at the top while the sheet shows its top and at the bottom when the
// sheet is scrolled to its end.
TEST_F(ResultsWindowGui, SheetScrollBarsThumbFollowsTheSheet) {
  TfrmErgebnis_neu& w = calculate();
  w.show();
  w.PageControl1->setCurrentWidget(w.tb1_standard);
  w.pc1_standard->setCurrentIndex(0);
  QApplication::processEvents();
  auto* area = w.findChild<QScrollArea*>("TabSheet2_scroll");
  ASSERT_NE(area, nullptr);
  QScrollBar* bar = area->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the sheet is taller than its view";
  // The mean grey of the bar's picture in rows [from, to), over its middle columns.
  auto grey = [&](const QImage& img, int from, int to) {
    long sum = 0, n = 0;
    for (int y = from; y < to; ++y)
      for (int x = img.width() / 4; x < img.width() * 3 / 4; ++x, ++n) sum += qGray(img.pixel(x, y));
    return n ? static_cast<double>(sum) / n : 255.0;
  };
  for (int value : {bar->minimum(), bar->maximum()}) {
    SCOPED_TRACE(value);
    bar->setValue(value);
    QImage img(bar->size(), QImage::Format_RGB32);
    bar->render(&img);
    // The track between the two arrow buttons (a button is as high as the bar is wide), split
    // where the dark part ends or begins.
    const int top = bar->width(), bottom = bar->height() - bar->width();
    int darkFrom = bottom, darkTo = top;
    const double track = grey(img, top, bottom);
    for (int y = top; y < bottom; ++y)
      if (grey(img, y, y + 1) < track) darkFrom = std::min(darkFrom, y), darkTo = std::max(darkTo, y + 1);
    ASSERT_LT(darkFrom, darkTo) << "a thumb darker than the track";
    // Its length is the view's share of the sheet: 340 of 407 px, within the arrows and frame.
    const double share = static_cast<double>(bar->pageStep()) / (bar->maximum() - bar->minimum() + bar->pageStep());
    EXPECT_NEAR(darkTo - darkFrom, share * (bottom - top), 6);
    if (value == bar->minimum())
      EXPECT_LE(darkFrom, top + 3);
    else
      EXPECT_GE(darkTo, bottom - 3);
  }
  w.hide();
}

// Symbols, Greek letters and indices come out as characters of their own in the window.
TEST_F(ResultsWindowGui, SheetsAtAnEdgeShowTheirSymbolsAsRealCharacters) {
  start();
  installFrontEnd(&windows);
  state().cx1 = 150;
  state().RandTyp = 1;
  ASSERT_TRUE(resultsFor(6, -3));  // towards the edge at cx1
  TfrmErgebnis_neu& w = *windows.window;
  w.btn_gueltig->click();
  ASSERT_GT(w.lsbDuebelListe->count(), 0);
  w.lsbDuebelListe->setCurrentRow(w.lsbDuebelListe->count() - 1);
  const int d = w.model.selectedSize();
  const int e = state().var_Schlecht_Rand[d][1];
  ASSERT_GT(e, 0);
  EXPECT_GT(state().var_V_rel_sd[d][1][e][state().var_maxEbeneRand[d][1][e]], 0);
  w.PageControl1->setCurrentWidget(w.tb1_standard);
  w.pc1_standard->setCurrentIndex(1);
  const auto& quer = w.model.img("img_quer");
  EXPECT_NE(quer.findTextContaining(uSprache::getText(260)), nullptr);  // the edge sheet names its edge
  EXPECT_NE(quer.findText("γ "), nullptr);
  EXPECT_NE(quer.findText("Ψ"), nullptr);
  EXPECT_NE(w.model.img("img_zug").findText("≤"), nullptr);
  w.show();
  save(w, "static-shear-edge-de");
  w.pc1_standard->setCurrentIndex(0);
  save(w, "static-tension-edge-de");
  w.hide();
}

// The internal settings' "show admissible loads": ticked and confirmed, the next results window
// warns in red and its sheets print action and design resistance divided by 1.4, with the
// utilisation unchanged; unticked again, the design values come back.
TEST_F(ResultsWindowGui, AdmissibleLoadsFromTheInternalSettingsChangeTheSheets) {
  start();
  installFrontEnd(&windows);
  state().var_Fd[1][1] = 6;
  state().var_kraftRechnen[1] = state().var_TensionLoads[1] = true;
  struct Shown {
    bool warning;
    std::string action, resistance, percent;
  };
  auto calculateWith = [&](bool admissible) {
    testHooks().modal = [&](Window w) {
      ASSERT_EQ(w, Window::frmSondereinstellungen);
      auto* box = frmSondereinstellungen->CheckBox1;
      EXPECT_EQ(box->isChecked(), !admissible) << "the box shows the setting";
      if (box->isChecked() != admissible) box->click();
      frmSondereinstellungen->OKBtn->click();
    };
    installFrontEnd(nullptr);  // the dialog opens through the program's own front end
    gui::installQtFrontEnd();
    frmHaupt->btnsondereinstellung->click();
    testHooks().modal = nullptr;
    installFrontEnd(&windows);
    EXPECT_EQ(state().zulLast, admissible);
    frmQev->btnBerechnung->click();
    EXPECT_TRUE(windows.window);
    TfrmErgebnis_neu& w = *windows.window;
    w.btn_alle->click();
    w.lsbDuebelListe->setCurrentRow(0);
    w.PageControl1->setCurrentWidget(w.tb1_standard);
    const int d = w.model.selectedSize();
    const auto& zug = w.model.img("img_zug");
    const DesignState& st = state();
    const double g = admissible ? 1.4 : 1.0;
    auto has = [&](double v) { return zug.findText(uErgebnis::sheetValue(v)) ? uErgebnis::sheetValue(v) : ""; };
    const Shown shown{w.Label86->isVisibleTo(&w), has(st.var_NhSd[d][1] / g), has(st.var_NRds[d][1] / g),
                      zug.findText(uErgebnis::sheetUtilisation(st.var_StatusNRks[d][1]).text) ? "found" : ""};
    if (admissible) {
      w.show();
      save(w, "static-tension-admissible-de");
      w.hide();
    }
    windows.window.reset();
    return shown;
  };
  state().zulLast = true;  // the dialog starts from the setting
  const Shown design = calculateWith(false);
  const Shown admissible = calculateWith(true);
  EXPECT_FALSE(design.warning);
  EXPECT_TRUE(admissible.warning);
  for (const Shown* v : {&design, &admissible}) {
    EXPECT_FALSE(v->action.empty()) << v->warning;
    EXPECT_FALSE(v->resistance.empty()) << v->warning;
    EXPECT_EQ(v->percent, "found") << v->warning;
  }
  EXPECT_NE(design.resistance, admissible.resistance);
}

TEST_F(ResultsWindowGui, AllSizesButtonListsEverySizeAndEnglishRelabels) {
  start();
  frmHaupt->languageItemClick(2);
  installFrontEnd(&windows);
  state().var_Fd[1][1] = 60;
  state().var_kraftRechnen[1] = state().var_TensionLoads[1] = true;
  frmQev->btnBerechnung->click();
  ASSERT_TRUE(windows.window);
  TfrmErgebnis_neu& w = *windows.window;
  EXPECT_EQ(w.windowTitle(), "Result");
  w.btn_alle->click();
  int all = 0;
  for (int d = 1; d <= state().maxDuebelTyp; ++d) all += state().lintraSize[d] && !state().Duebeltyp[d].empty();
  EXPECT_EQ(w.lsbDuebelListe->count(), all);
  EXPECT_TRUE(w.btn_alle->isChecked());
  EXPECT_FALSE(w.btn_gueltig->isChecked());
  w.show();
  save(w, "overview-en");
  w.PageControl1->setCurrentWidget(w.tb1_standard);
  save(w, "static-tension-en");
  w.hide();
}

// A size that fails its concrete interaction in the linear form (N 10 kN, V 3 kN): the
// overview's interaction box in red with ">" beside it, no longer the form's underlined "<", while a box within its
// limit keeps it; the interaction sheet prints the sum with ">" before the limit 1,2. Pictures
// in /tmp/results.
TEST_F(ResultsWindowGui, AFailingInteractionReadsGreaterThanInTheOverviewAndOnItsSheet) {
  start();
  installFrontEnd(&windows);
  ASSERT_TRUE(resultsFor(10, 3));
  TfrmErgebnis_neu& w = *windows.window;
  const DesignState& s = state();
  w.btn_alle->click();
  // Of the sizes that fail so, the one nearest its limit.
  int row = -1;
  double nearest = 0;
  for (int i = 0; i < w.lsbDuebelListe->count(); ++i) {
    const int d = w.model.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe->item(i)->text().toStdString());
    const double lin = s.var_StatusInteraktion[d][1], largest = s.var_MaxInteraktion[d][1];
    if (d > 0 && s.var_DuebelRechnen[d][1] && RoundTo(largest, -3) > 1 && lin / 1.2 <= s.var_StatusInteraktion2[d][1] &&
        RoundTo(s.var_SchlechtStatusQuer[d][1], -3) <= 1 && (row < 0 || largest < nearest)) {
      row = i;
      nearest = largest;
    }
  }
  ASSERT_GE(row, 0);
  w.lsbDuebelListe->setCurrentRow(row);
  const int d = w.model.selectedSize();
  auto* inter = w.findChild<QLabel*>("sctInterStatus1");
  auto* sign = w.findChild<QLabel*>("sctInterStatus12");
  ASSERT_TRUE(inter && sign);
  EXPECT_EQ(inter->text().toStdString(), uErgebnis::RoundFormatfloat(s.var_MaxInteraktion[d][1], 2));
  EXPECT_EQ(inter->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(sign->text(), ">");
  EXPECT_FALSE(sign->font().underline());
  EXPECT_TRUE(sign->font().bold());
  auto* shear = w.findChild<QLabel*>("sctQuerStatus12");
  ASSERT_NE(shear, nullptr);
  EXPECT_EQ(shear->text(), "<");
  EXPECT_TRUE(shear->font().underline());
  w.show();
  w.PageControl1->setCurrentWidget(w.tb0_loads);
  save(w, "overview-failing-interaction-de");
  w.PageControl1->setCurrentWidget(w.tb1_standard);
  w.pc1_standard->setCurrentIndex(2);
  const auto& sheet = w.model.img("img_interaktion");
  const auto* sum = sheet.findText(uErgebnis::sheetValue(s.var_StatusInteraktion[d][1]));
  ASSERT_NE(sum, nullptr);
  std::vector<std::string> row190;
  for (const auto& op : sheet.ops())
    if (op.y == sum->y && op.x >= 190) row190.push_back(op.text);
  EXPECT_EQ(row190.size(), 3u);  // the sign, the limit and the per cent
  if (row190.size() == 3u) {
    EXPECT_EQ(row190[0], ">");
    EXPECT_EQ(row190[1], "1,2");
  }
  save(w, "interaction-failing-de");
  // A size whose interaction is within its limit gives the box back its "<".
  w.PageControl1->setCurrentWidget(w.tb0_loads);
  int within = -1;
  for (int i = 0; i < w.lsbDuebelListe->count() && within < 0; ++i) {
    const int e = w.model.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe->item(i)->text().toStdString());
    if (e > 0 && s.var_DuebelRechnen[e][1] && RoundTo(s.var_MaxInteraktion[e][1], -3) <= 1) within = i;
  }
  ASSERT_GE(within, 0);
  w.lsbDuebelListe->setCurrentRow(within);
  EXPECT_EQ(sign->text(), "<");
  EXPECT_TRUE(sign->font().underline());
  w.hide();
}

// A size refused before its checks: its boxes stay empty, and with no value the user sees no
// sign and no limit beside them; a designed size shows each value with its sign and limit.
// Picture in /tmp/shots/refused-size-boxes.png.
TEST_F(ResultsWindowGui, ARefusedSizesEmptyBoxesStateNoComparison) {
  start();
  installFrontEnd(&windows);
  state().hBauteil = 120;  // too thin for the larger sizes
  ASSERT_TRUE(resultsFor(30, 8));
  TfrmErgebnis_neu& w = *windows.window;
  const DesignState& s = state();
  w.btn_alle->click();
  int refused = -1, designed = -1;
  for (int i = 0; i < w.lsbDuebelListe->count(); ++i) {
    const int d = w.model.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe->item(i)->text().toStdString());
    if (!s.var_DuebelRechnen[d][1] && refused < 0) refused = i;
    if (s.var_DuebelRechnen[d][1] && designed < 0) designed = i;
  }
  ASSERT_GE(refused, 0) << "every size was designed";
  ASSERT_GE(designed, 0);
  w.show();
  w.PageControl1->setCurrentWidget(w.tb0_loads);
  // What the user reads in a label: its text while it shows.
  auto seen = [&](const std::string& name) {
    auto* l = w.findChild<QLabel*>(QString::fromStdString(name));
    EXPECT_NE(l, nullptr) << name;
    return l && l->isVisible() ? l->text().toStdString() : std::string();
  };
  const char* boxes[] = {"sctZugStatus1", "sctQuerStatus1", "sctInterStatus1"};
  w.lsbDuebelListe->setCurrentRow(designed);
  for (const char* b : boxes) {
    EXPECT_NE(seen(b), "") << b;
    EXPECT_NE(seen(uErgebnis::relationOf(b)), "") << b;  // "<" underlined or ">"
    EXPECT_EQ(seen(uErgebnis::limitOf(b)), "1,0") << b;
  }
  w.lsbDuebelListe->setCurrentRow(refused);
  for (const char* b : boxes) {
    EXPECT_EQ(seen(b), "") << b;
    EXPECT_EQ(seen(uErgebnis::relationOf(b)), "") << b;
    EXPECT_EQ(seen(uErgebnis::limitOf(b)), "") << b;
  }
  QDir().mkpath("/tmp/shots");
  w.grab().save("/tmp/shots/refused-size-boxes.png");
  w.hide();
}

// Where a control can be seen: its rectangle in the window, cut by each of its parents.
QRect seenIn(const QWidget& top, const QWidget& c) {
  QRect r(c.mapTo(&top, QPoint(0, 0)), c.size());
  for (const QWidget* p = c.parentWidget(); p && p != &top; p = p->parentWidget())
    r &= QRect(p->mapTo(&top, QPoint(0, 0)), p->size());
  return r & top.rect();
}

// The room a label leaves its text: its contents less its margins and, on the side it is
// aligned to, its indent (half an "x" where a framed label sets none).
int textRoom(const QLabel& l) {
  const int indent = l.indent() >= 0 ? l.indent() : l.frameWidth() > 0 ? l.fontMetrics().horizontalAdvance('x') / 2 : 0;
  return l.contentsRect().width() - 2 * l.margin() - indent;
}

// A design whose overview shows the boxes named: its type and loads, the kinds designed, and
// the kinds whose utilisations the boxes show.
struct BoxesDesign {
  const char* name;
  std::function<void(DesignState&)> set;
  std::vector<int> designed, shown;
  std::vector<const char*> boxes;
};
void PrintTo(const BoxesDesign& g, std::ostream* os) { *os << g.name; }

// The fatigue type with static and fatigue loads, kinds 2 and 3.
void fatigueDesign(DesignState& s) {
  uDaten::getAnkerdaten(51000);
  s.fckCyl = 25, s.fckCube = 30, s.Gerissen = true, s.hBauteil = 250;
  s.Fsdmin = {0, 0, 0, 0, 0, 0};
  s.Fsdmax = {8, 2, 0, 0, 0, 0};
  s.FEdmin = {1, 0, 0, 0, 0, 0};
  s.FEdmax = {4, 2, 0, 0, 0, 0};
  for (int c = 1; c <= 6; ++c) s.dFd[c] = s.FEdmax[c] - s.FEdmin[c];
  s.nZyklen = 4;
  s.boolRingspalt = true;  // a cyclic shear asks for the annular gap filled
  s.var_kraftRechnen[1] = false;
  for (int k : {2, 3}) s.var_kraftRechnen[k] = s.var_TensionLoads[k] = s.var_ShearLoads[k] = true;
}

class ValueBoxes : public ResultsWindowGui, public ::testing::WithParamInterface<BoxesDesign> {};

// Every value box of the overview holds its whole text, right-aligned, with its sign, its limit
// and its mark beside it, all of them within the window, at each zoom: the size shown is given
// one utilisation in every box (the fatigue boxes the largest they show as a number, 100). The
// largest a box can show is just below the fixed-point bound of 9.2e14 that every shown value
// passes. Pictures in /tmp/shots/boxes.
TEST_P(ValueBoxes, HoldTheirWholeTextBesideTheirSignAndLimit) {
  const BoxesDesign& g = GetParam();
  const struct {
    double u;
    const char* text;
  } cases[] = {{165.02, "165,02"}, {19295.19, "19295,19"}, {919999999999999.9, "920000000000000,00"}};
  start();
  installFrontEnd(&windows);
  DesignState& s = state();
  g.set(s);
  frmQev->btnBerechnung->click();
  ASSERT_TRUE(windows.window);
  windows.window->btn_alle->click();
  int row = -1;  // the first size designed for every kind
  for (int i = 0; i < windows.window->lsbDuebelListe->count() && row < 0; ++i) {
    const int d = windows.window->model.f_Suche_Ausgewahlten_Duebel(
        windows.window->lsbDuebelListe->item(i)->text().toStdString());
    if (d > 0 && std::ranges::all_of(g.designed, [&](int k) { return s.var_DuebelRechnen[d][k]; })) row = i;
  }
  ASSERT_GE(row, 0) << "a size designed for every kind";
  QDir().mkpath("/tmp/shots/boxes");
  for (const int zoom : {100, 125, 150}) {
    s.aufloesung = zoom;
    windows.window.reset(gui::createResultsWindow());
    TfrmErgebnis_neu& w = *windows.window;
    w.show();
    w.btn_alle->click();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(zoom) + " %");
      const int d = w.model.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe->item(row)->text().toStdString());
      for (const int k : g.shown) {
        for (auto* v :
             {&s.var_SchlechtStatusZug, &s.var_StatusNRks, &s.var_SchlechtStatusQuer, &s.var_SchlechtStatusQuerStahl,
              &s.var_StatusInteraktion, &s.var_StatusInteraktion2, &s.var_StatusInteraktionStahl})
          (*v)[d][k] = c.u;
        s.var_MaxInteraktion[d][k] = c.u;
      }
      s.status_dyn_stahl[d] = s.status_dyn_beton[d] = 100;
      // The user clicks another size and this one again.
      w.lsbDuebelListe->setCurrentRow(row == 0 ? 1 : 0);
      w.lsbDuebelListe->setCurrentRow(row);
      QApplication::processEvents();
      std::vector<std::pair<std::string, QRect>> seen;  // the boxes and what stands beside them
      for (const char* b : g.boxes) {
        auto* box = w.findChild<QLabel*>(b);
        ASSERT_NE(box, nullptr) << b;
        ASSERT_TRUE(box->isVisible()) << b;
        const bool fatigue = std::string(b).starts_with("sctStatus");  // its mark drops the "sct"
        EXPECT_EQ(box->text().toStdString(), fatigue ? "100,00" : c.text) << b;
        EXPECT_TRUE(box->alignment() & Qt::AlignRight) << b;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), textRoom(*box)) << b;
        // A smaller font only where the row has no room left, and one still read with ease.
        EXPECT_GE(QFontInfo(box->font()).pixelSize() * 3, QFontInfo(w.font()).pixelSize() * 2) << b;
        const std::string beside[] = {uErgebnis::relationOf(b), uErgebnis::limitOf(b),
                                      std::string("img_") + (fatigue ? b + 3 : b)};
        for (const std::string& name : {std::string(b), beside[0], beside[1], beside[2]}) {
          auto* ctl = w.findChild<QWidget*>(QString::fromStdString(name));
          ASSERT_NE(ctl, nullptr) << name;
          EXPECT_TRUE(ctl->isVisible()) << name;
          const QRect r = seenIn(w, *ctl);
          EXPECT_EQ(r.size(), ctl->size()) << name << " is cut off";
          for (const auto& [other, o] : seen) EXPECT_FALSE(r.intersects(o)) << name << " overlaps " << other;
          seen.emplace_back(name, r);
        }
        for (const std::string& name : {beside[0], beside[1]}) {
          auto* l = w.findChild<QLabel*>(QString::fromStdString(name));
          EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << name;
        }
      }
      w.grab().save(
          QString("/tmp/shots/boxes/%1-%2-at-%3.png").arg(g.name, QString(c.text).replace(',', '_')).arg(zoom));
    }
    w.hide();
  }
}

INSTANTIATE_TEST_SUITE_P(
    ResultsWindowGui, ValueBoxes,
    ::testing::Values(
        BoxesDesign{"static-seismic-fire",
                    [](DesignState& s) {
                      s.userCatC = 2;
                      s.fws = 2;
                      s.fws_text = "R 60";
                      const std::pair<int, std::array<double, 2>> loads[] = {{1, {20, 5}}, {5, {8, 2}}, {8, {4, 1}}};
                      for (const auto& [k, f] : loads) {
                        s.var_Fd[k][1] = f[0];
                        s.var_Fd[k][2] = f[1];
                        s.var_kraftRechnen[k] = s.var_TensionLoads[k] = s.var_ShearLoads[k] = true;
                      }
                    },
                    {1, 5, 8},
                    {1, 5, 8},
                    {"sctZugStatus1", "sctQuerStatus1", "sctInterStatus1", "sctZugStatus3", "sctQuerStatus3",
                     "sctInterStatus3", "sctZugStatus2", "sctQuerStatus2", "sctInterStatus2"}},
        // The fatigue type: the static panel for kind 2 beside the fatigue panel.
        BoxesDesign{"fatigue",
                    fatigueDesign,
                    {2, 3},
                    {2},
                    {"sctZugStatus1", "sctQuerStatus1", "sctInterStatus1", "sctStatusStahl", "sctStatusBeton"}}),
    [](const ::testing::TestParamInfo<BoxesDesign>& i) {
      std::string n = i.param.name;
      std::ranges::replace(n, '-', '_');
      return n;
    });

// A design and the kinds of action whose tabs its sheets are read on.
struct SheetsDesign {
  const char* name;
  std::function<void(DesignState&)> set;
  std::vector<int> kinds;
  std::vector<std::string> sheets;  // the sheets it must show with their utilisation column
  bool leverArm = false;            // its interaction sheets show the steel check with lever arm
  bool confirms = false;            // the result button asks to confirm the design (OK)
};
void PrintTo(const SheetsDesign& g, std::ostream* os) { *os << g.name; }

class WholeSheets : public ResultsWindowGui, public ::testing::WithParamInterface<std::tuple<SheetsDesign, int>> {};

// The tension, shear and interaction sheets of the static tab and of the tab whose images end in
// suffix.
std::vector<std::string> staticAnd(const std::string& suffix) {
  std::vector<std::string> v;
  for (const std::string& kind : {std::string(), suffix})
    for (const char* sheet : {"img_zug", "img_quer", "img_interaktion"}) v.push_back(sheet + kind);
  return v;
}

// Static, seismic or fire loads of the default type (N, V in kN per kind of action).
std::function<void(DesignState&)> loadsOf(std::vector<std::pair<int, std::array<double, 2>>> loads) {
  return [loads](DesignState& s) {
    for (const auto& [k, f] : loads) {
      s.var_Fd[k][1] = f[0];
      s.var_Fd[k][2] = f[1];
      s.var_kraftRechnen[k] = s.var_TensionLoads[k] = s.var_ShearLoads[k] = true;
    }
  };
}

// Six anchors in rows along x on a plate of 400 x 400, standing off the concrete by 10 mm.
void standOffSix(DesignState& s) {
  s.dub_pic = 26;
  uSteuerung::setGruppe();
  uSteuerung::setRasterPos();
  s.x = s.y = 400, s.sx1 = s.sx2 = s.sy1 = 100;
  uSteuerung::setAchsabstaende();
  s.moertel = 2;
  s.e = 10;
  s.e1 = 10;
  s.t = 15;
  s.AlphaM = 1.5;
}

// Every sheet of every tab and sub-tab is drawn whole at 100 and 125 %: each stands inside its
// box as wide as it is, and every text of it, the utilisation column of the interaction sheets
// included, lies on the sheet and is the sheet where the user sees it (no other widget, nor the
// bare box, over any of its points). Pictures in /tmp/results/whole.
TEST_P(WholeSheets, EveryTextOfEverySheetIsOnTheSheetWhereItIsSeen) {
  const auto& [g, zoom] = GetParam();
  start();
  installFrontEnd(&windows);
  DesignState& s = state();
  g.set(s);
  s.aufloesung = zoom;
  if (g.confirms) {
    fakes.messages.expectBoxes = true;
    fakes.messages.answers = {BoxAnswer::Ok};
  }
  frmQev->btnBerechnung->click();
  ASSERT_TRUE(windows.window);
  TfrmErgebnis_neu& w = *windows.window;
  w.show();
  w.btn_alle->click();
  int row = -1;  // the last size designed for every kind, the largest
  for (int i = 0; i < w.lsbDuebelListe->count(); ++i) {
    const int d = w.model.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe->item(i)->text().toStdString());
    if (d > 0 && std::ranges::all_of(g.kinds, [&](int k) { return s.var_DuebelRechnen[d][k]; })) row = i;
  }
  ASSERT_GE(row, 0) << "a size designed for every kind";
  w.lsbDuebelListe->setCurrentRow(row);
  QDir().mkpath("/tmp/results/whole");
  std::set<std::string> withColumn;  // the sheets seen with their utilisation column
  const std::string utilisation = uSprache::getText(62) + ":";
  for (int t = 1; t < w.PageControl1->count(); ++t) {
    if (!w.PageControl1->isTabVisible(t)) continue;
    w.PageControl1->setCurrentIndex(t);
    auto* pc = w.PageControl1->widget(t)->findChild<QTabWidget*>();
    ASSERT_NE(pc, nullptr);
    for (int i = 0; i < pc->count(); ++i) {
      if (!pc->isTabVisible(i)) continue;
      pc->setCurrentIndex(i);
      QApplication::processEvents();
      const QString page = pc->widget(i)->objectName();
      for (auto* img : pc->widget(i)->findChildren<gui::TSheetImage*>()) {
        if (!img->isVisible() || !img->canvas || img->canvas->empty()) continue;
        const std::string name = img->objectName().toStdString();
        SCOPED_TRACE(name + " at " + std::to_string(zoom) + " %");
        QScrollArea* area = nullptr;  // the box it scrolls in, if any
        for (QWidget* p = img->parentWidget(); p && !area; p = p->parentWidget()) area = qobject_cast<QScrollArea*>(p);
        if (area) area->ensureWidgetVisible(img, 0, 0);
        EXPECT_EQ(seenIn(w, *img).width(), img->width()) << "a box narrower than its sheet";
        if (area) {
          EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the box scrolls sideways";
        }
        bool hasUtilisation = false;
        for (const auto& op : img->canvas->ops()) {
          if (op.kind != present::SheetOp::Kind::Text || op.text.empty()) continue;
          hasUtilisation |= op.text == utilisation;
          // The text as the sheet paints it.
          QFont f("Liberation Sans");
          f.setPixelSize(std::max(1, static_cast<int>(std::lround(op.font.pointSize * 4.0 / 3.0))));
          f.setBold(op.font.bold);
          const QFontMetrics fm(f);
          const QRect r(op.x, op.y, fm.horizontalAdvance(QString::fromStdString(op.text)), fm.height());
          EXPECT_LE(r.right(), img->width() - 1) << op.text << " at x " << op.x << " runs off the sheet";
          EXPECT_LE(r.bottom(), img->height() - 1) << op.text << " at y " << op.y << " runs off the sheet";
          for (const QPoint p : {QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())}) {
            if (area) {
              const QPoint in = img->mapTo(area->widget(), p);
              area->ensureVisible(in.x(), in.y(), 2, 2);
            }
            const QPoint at = img->mapTo(&w, p);
            EXPECT_EQ(w.childAt(at), img) << op.text << " at (" << p.x() << ", " << p.y() << ") is under "
                                          << (w.childAt(at) ? w.childAt(at)->objectName().toStdString() : "nothing");
          }
        }
        if (area) area->ensureVisible(0, 0, 0, 0);
        if (hasUtilisation) withColumn.insert(name);
        save(w, QString("whole/%1-%2-%3-at-%4").arg(g.name, page, QString::fromStdString(name)).arg(zoom));
      }
    }
  }
  const std::string leverArm = uSprache::getText(77) + " " + uSprache::getText(171) + ":";
  for (const std::string& name : g.sheets) {
    EXPECT_TRUE(withColumn.contains(name)) << name << " with its column";
    if (name.starts_with("img_interaktion")) {
      EXPECT_EQ(w.model.img(name).findText(leverArm) != nullptr, g.leverArm) << name;
    }
  }
  w.hide();
}

INSTANTIATE_TEST_SUITE_P(
    ResultsWindowGui, WholeSheets,
    ::testing::
        Combine(::testing::Values(
                    SheetsDesign{"fire-R90",
                                 [](DesignState& s) {
                                   s.fws = 3;
                                   s.fws_text = "R 90";
                                   loadsOf({{1, {20, 5}}, {9, {4, 1}}})(s);
                                 },
                                 {1, 9},
                                 staticAnd("_fi")},
                    SheetsDesign{"seismic-C2",
                                 [](DesignState& s) {
                                   s.userCatC = 2;
                                   loadsOf({{1, {20, 5}}, {5, {8, 2}}})(s);
                                 },
                                 {1, 5},
                                 staticAnd("_seis")},
                    // Six anchors standing off the concrete: the lever-arm block lengthens the interaction sheets.
                    SheetsDesign{"seismic-standoff",
                                 [](DesignState& s) {
                                   s.userCatC = 2;
                                   standOffSix(s);
                                   loadsOf({{1, {20, 5}}, {5, {8, 2}}})(s);
                                 },
                                 {1, 5},
                                 staticAnd("_seis"),
                                 true},
                    SheetsDesign{"fire-standoff",
                                 [](DesignState& s) {
                                   s.fws = 3;
                                   s.fws_text = "R 90";
                                   standOffSix(s);
                                   loadsOf({{1, {20, 5}}, {9, {4, 1}}})(s);
                                 },
                                 {1, 9},
                                 staticAnd("_fi"),
                                 true},
                    SheetsDesign{"masonry",
                                 [](DesignState&) {
                                   frmQev->cmb_CalcMeth->setCurrentIndex(3);
                                   uDaten::getAnkerdaten(69400);
                                   loadsOf({{1, {1, 0.5}}})(state());
                                 },
                                 {1},
                                 {"imgStahlZug", "imgHerausziehen", "imgAusbruchMW1", "imgHerausziehenStein",
                                  "imgStahlQuer1", "imgSteinversagen1", "imgHinausschiebenStein", "imgInteraktion"}},
                    SheetsDesign{
                        "multiple-use-fire",
                        [](DesignState& s) {
                          uDaten::getAnkerdaten(15000);
                          s.Gerissen = true;
                          s.dub_pic = 0;
                          uSteuerung::setRasterPos();
                          uSteuerung::setGruppe();
                          s.fws = 3;
                          s.fws_text = "R 90";
                          loadsOf({{1, {2, 1}}, {9, {0.5, 0.2}}})(s);
                        },
                        {1, 9},
                        {"img_mehrfach", "img_mehrfach_fi"},
                        false,
                        true},
                    // The fatigue type: its static sheets under kind 2 and its steel and concrete sheets.
                    SheetsDesign{"fatigue",
                                 fatigueDesign,
                                 {2, 3},
                                 {"img_zug", "img_quer", "img_interaktion", "img_stahl_dyn", "img_beton_dyn"}}),
                ::testing::Values(100, 125)),
    [](const ::testing::TestParamInfo<std::tuple<SheetsDesign, int>>& i) {
      std::string n = std::get<0>(i.param).name;
      std::ranges::replace(n, '-', '_');
      return n + "_at_" + std::to_string(std::get<1>(i.param));
    });

// The form scales as a whole with the zoom, its height and every font included (the product
// heading and the notes too), and is never larger than the work area: there it is laid out at
// the largest percentage that fits, and the notes, Print and OK stay inside the window. Widths
// are Round(850 z / 100) with halves to even, heights and fonts the form's scaling with halves
// up. At 125 %: 1062.5 -> 1062 x 781.25 -> 781, the heading 12 -> 15 px, the notes 11 -> 13.75
// -> 14 px. At 150 % on a work area of 1280 x 720, less the offscreen platform's frame of 2 px
// on each side: 625 p / 100 <= 716 holds up to p = 114 (712.5 -> 713; 115 gives 719), so
// 969 x 713, the heading 13.68 -> 14 px, the notes 12.54 -> 13 px.
TEST_F(ResultsWindowGui, TheWholeFormFollowsTheZoomWithinTheWorkArea) {
  TfrmErgebnis_neu& at100 = calculate();
  ASSERT_FALSE(at100.Fehler_memo1->toPlainText().isEmpty()) << "a design with notes";
  std::map<QString, int> pixels;  // each control's font at 100 %
  for (QWidget* c : at100.findChildren<QWidget*>())
    if (!c->objectName().isEmpty() && c->font().pixelSize() > 0) pixels[c->objectName()] = c->font().pixelSize();
  ASSERT_EQ(pixels.at("txtProdukt"), 12);
  ASSERT_EQ(pixels.at("Fehler_memo1"), 11);
  const struct {
    int zoom;
    QSize screen;
    int percent;
    QSize window;
    int heading, notes;
  } cases[] = {{100, {1920, 1080}, 100, {850, 625}, 12, 11},
               {125, {1920, 1080}, 125, {1062, 781}, 15, 14},
               {150, {1920, 1080}, 150, {1275, 938}, 18, 17},
               {150, {1280, 720}, 114, {969, 713}, 14, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.zoom) + " % on " + std::to_string(c.screen.width()) + " x " +
                 std::to_string(c.screen.height()));
    testHooks().screen = [c] { return TestHooks::Screen{0, 0, c.screen.width(), c.screen.height(), 96}; };
    state().aufloesung = c.zoom;
    windows.window.reset(gui::createResultsWindow());
    TfrmErgebnis_neu& w = *windows.window;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.size(), c.window);
    ASSERT_EQ(gui::frameMargins(w), QMargins(2, 2, 2, 2));
    EXPECT_TRUE(QRect(QPoint(), c.screen).contains(w.frameGeometry()));
    EXPECT_EQ(w.txtProdukt->font().pixelSize(), c.heading);
    EXPECT_EQ(w.Fehler_memo1->font().pixelSize(), c.notes);
    for (const auto& [name, px] : pixels) {
      auto* ctl = w.findChild<QWidget*>(name);
      ASSERT_NE(ctl, nullptr);
      EXPECT_EQ(ctl->font().pixelSize(), (px * c.percent + 50) / 100) << name.toStdString();
    }
    for (QWidget* ctl : {static_cast<QWidget*>(w.Fehler_memo1), static_cast<QWidget*>(w.btDruck),
                         static_cast<QWidget*>(w.OKBtn), static_cast<QWidget*>(w.PageControl1)}) {
      EXPECT_TRUE(ctl->isVisible()) << ctl->objectName().toStdString();
      EXPECT_EQ(seenIn(w, *ctl).size(), ctl->size()) << ctl->objectName().toStdString() << " is cut off";
    }
    save(w, QString("zoom-%1-on-%2").arg(c.zoom).arg(c.screen.height()));
    w.hide();
  }
}

// The fatigue tab's utilisation blocks in the window's own painting: Δ, β, Ψ, γ, η and ∞ with
// their indices as characters, pictures in /tmp/sheets2.
TEST_F(ResultsWindowGui, FatigueBlocksPaintTheirFormulaRows) {
  TfrmErgebnis_neu& w = calculate();
  const int d = w.model.selectedSize();
  ASSERT_GE(d, 1);
  DesignState& s = state();
  s.nZyklen = 6;
  s.var_dNhEd[d][3] = 6;
  s.var_dVhEd[d][3] = 4;
  s.var_maxDuebNrN[d][3] = 3;
  s.var_maxDuebNrV[d][3] = 2;
  s.var_StatusNRks[d][3] = 0.5;
  s.gammadFN[d] = 1.2;
  s.var_NRds[d][3] = 10;
  s.var_nZyklen_s[d] = 5;
  s.dNRks0n[d][5] = 18;
  s.gammaM_Nsfatn[d][5] = 1.35;
  s.dNRks0n[d][0] = 30;
  s.gammaM_Nsfatn[d][0] = 1.5;
  s.var_NhElod[d][3] = 2;
  s.var_StatusVRks[d][3] = -1;  // the lower shear alone uses the design resistance
  s.var_VhElod[d][3] = 9;
  s.dVRks0n[d][0] = 16;
  s.gammaM_Vsfatn[d][0] = 1.25;
  s.var_StatusNRkc[d][3] = 0.4;
  s.var_NgSd[d][3] = 8;
  s.var_NRkc[d][3] = 30;
  s.var_gammaMcz[d][3] = 1.5;
  s.var_NRdc[d][3] = 20;
  s.var_nZyklen_c[d] = 6;
  s.nfatN[d][6] = 0.8;
  s.var_AcN[d][3] = 90000;
  s.var_A0cN[d][3] = 40000;
  s.RandTyp = 1;
  s.SchlechtStatusdVRkc[d] = -1;
  w.model.zeigeErgebnis(d, 3);
  QDir().mkpath("/tmp/sheets2");
  for (const char* name : {"img_stahl_dyn", "img_beton_auslastung_dyn"}) {
    auto* img = w.findChild<gui::TSheetImage*>(name);
    ASSERT_NE(img, nullptr) << name;
    ASSERT_EQ(img->canvas, &w.model.img(name));
    img->setFixedSize(img->canvas->width(), img->canvas->height());  // as the window does on showing
    EXPECT_FALSE(img->canvas->empty());
    img->grab().save(QString("/tmp/sheets2/%1.png").arg(name));
  }
  EXPECT_NE(w.model.img("img_stahl_dyn").findText("∞"), nullptr);
  EXPECT_NE(w.model.img("img_stahl_dyn").findText("Δ"), nullptr);
}

// A fatigue design of the fatigue type with a cyclic shear at an edge, calculated through the
// result button: the concrete sheet and the edge and pry-out blocks show the stored checks.
TEST_F(ResultsWindowGui, FatigueShearAtAnEdgeShowsTheConcreteChecks) {
  start();
  installFrontEnd(&windows);
  DesignState& s = state();
  uDaten::getAnkerdaten(51000);
  s.fckCyl = 25, s.fckCube = 30, s.Gerissen = true, s.hBauteil = 250;
  s.dub_pic = 19;  // four anchors at 180 mm on a 300 mm plate, the edge cx2 150 mm away
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  s.loch_sym = true;
  s.x = s.y = 300;
  s.t = 20;
  s.sx1 = s.sy1 = 180;
  s.cx1 = s.cy1 = s.cy2 = 0;
  s.cx2 = 150;
  s.RandRechts = true;
  s.RandTyp = 1;
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
  s.Fsdmin = {0, 0, 0, 0, 0, 0};
  s.Fsdmax = {8, 2, 0, 0, 0, 0};
  s.FEdmin = {1, -2, 0, 0, 0, 0};  // cyclic shear from 2 kN away from the edge ...
  s.FEdmax = {4, 6, 2, 0, 0, 0};   // ... to 6 kN towards it, with 2 kN along it
  for (int c = 1; c <= 6; ++c) s.dFd[c] = s.FEdmax[c] - s.FEdmin[c];
  s.nZyklen = 4;
  s.boolRingspalt = true;  // a cyclic shear asks for the annular gap filled
  s.var_kraftRechnen[1] = false;
  s.var_kraftRechnen[2] = s.var_TensionLoads[2] = s.var_ShearLoads[2] = true;
  s.var_kraftRechnen[3] = s.var_TensionLoads[3] = s.var_ShearLoads[3] = true;
  frmQev->btnBerechnung->click();
  ASSERT_TRUE(windows.window);
  TfrmErgebnis_neu& w = *windows.window;
  const int d = 1;
  ASSERT_EQ(s.var_Schlecht_Rand[d][3], 1);
  const int r = s.var_massgRichtg[d][3][1];
  ASSERT_TRUE(r == 1 || r == 2);
  w.model.zeigeErgebnis(d, 3);
  QDir().mkpath("/tmp/fatcalc");
  for (const char* name : {"img_stahl_dyn", "img_beton_dyn", "img_beton_auslastung_dyn"}) {
    auto* img = w.findChild<gui::TSheetImage*>(name);
    ASSERT_NE(img, nullptr) << name;
    img->setFixedSize(img->canvas->width(), img->canvas->height());
    EXPECT_FALSE(img->canvas->empty());
    img->grab().save(QString("/tmp/fatcalc/%1.png").arg(name));
  }
  // The concrete sheet shows beta_V,c of the governing edge, not the refusal of line 938.
  const auto& beton = w.model.img("img_beton_dyn");
  EXPECT_EQ(beton.findText(uSprache::getText(938)), nullptr);
  EXPECT_NE(beton.findText(uErgebnis::sheetValue(s.SchlechtStatusdVRkc[d].toDouble())), nullptr);
  // Steel in shear is verified with the range of the most loaded anchor: 1.5 - (-0.5) kN in x
  // with 0.5 kN in y, |(2, 0.5)| = 2.06 kN.
  EXPECT_NEAR(s.var_dVhEd[d][3], std::hypot(2.0, 0.5), 1e-9);
  EXPECT_NE(w.model.img("img_stahl_dyn").findText(uErgebnis::sheetValue(s.var_dVhEd[d][3])), nullptr);
  const auto& bloecke = w.model.img("img_beton_auslastung_dyn");
  const int e = s.var_maxEbeneRandCplus[d][3][1][r];
  EXPECT_NE(bloecke.findText(uErgebnis::sheetValue(s.var_V_cplus_sd[d][3][1][e][r])), nullptr);
  EXPECT_NE(bloecke.findText(uErgebnis::sheetValue(s.var_VrdcpDyn[d][3][0][0])), nullptr);
}

}  // namespace
}  // namespace qev::test

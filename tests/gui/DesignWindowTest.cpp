#include <QDir>
#include <QTextBlock>
#include <algorithm>
#include <map>

#include "gui/GuiFixture.h"
#include "gui/design/RichFormat.h"
#include "gui/dialogs/frmAnkeranordnung/ArrangementChooser.h"
#include "gui/results/ResultsWindow.h"
#include "gui/shell/QtFrontEnd.h"
#include "platform/TestHooks.h"
#include "present/TreeModel.h"
#include "state/Arrangement.h"

namespace qev::test {

using DesignWindow = GuiFixture;

TEST_F(DesignWindow, LanguageSwitchRelabelsBothWindowsAndIsStored) {
  start();
  EXPECT_EQ(frmHaupt->mDatei->title(), "Datei");
  EXPECT_EQ(frmQev->GroupBox3->title(), "Ankertyp");
  EXPECT_EQ(frmQev->btnBerechnung->text(), "Ergebnis");
  frmHaupt->languageItemClick(2);
  EXPECT_EQ(frmHaupt->mDatei->title(), "File");
  EXPECT_EQ(frmHaupt->mSpeichernunter->text(), "Save as");
  EXPECT_EQ(frmHaupt->btnneu->toolTip(), "New");
  EXPECT_EQ(frmQev->GroupBox3->title(), "Anchor type");
  EXPECT_EQ(frmQev->gbCalcMeth->title(), "Selection of the design method");
  EXPECT_EQ(frmQev->btnBerechnung->text(), "Result");
  EXPECT_EQ(frmQev->mm_abstand->toPlainText().toStdString(),
            "without anchor bending\nFixture made of metal without intermediate layer");
  EXPECT_EQ(readLand(), "2\r\n100\r\n0\r\n0\r\n");
  // A code without a table of its own reads the German texts.
  frmHaupt->languageItemClick(3);
  EXPECT_EQ(frmHaupt->mDatei->title(), "Datei");
}

// Chinese (4) and Serbian (12) have no tables: the texts, flag and version caption shown stay,
// and the code itself is stored. A first start with such a code shows the forms' German.
TEST_F(DesignWindow, CodesWithoutTablesKeepTheTextsShownAndAreStored) {
  writeLand("4\r\n100\r\n0\r\n0\r\n");
  start();
  EXPECT_EQ(state().Sprache, 4);
  EXPECT_EQ(frmHaupt->mDatei->title(), "Datei");
  frmHaupt->languageItemClick(2);
  const qint64 flag = frmHaupt->btndeutsch->icon().cacheKey();
  for (int code : {12, 4}) {
    frmHaupt->languageItemClick(code);
    EXPECT_EQ(frmHaupt->mDatei->title(), "File") << code;
    EXPECT_EQ(frmQev->btnBerechnung->text(), "Result") << code;
    EXPECT_EQ(frmHaupt->btndeutsch->icon().cacheKey(), flag) << code;
    EXPECT_EQ(frmHaupt->StatusPanel2->text(), "Version 4.56") << code;
    EXPECT_EQ(readLand(), std::to_string(code) + "\r\n100\r\n0\r\n0\r\n");
  }
}

TEST_F(DesignWindow, ZoomIsAppliedOnceAndStored) {
  start();
  const QRect at100 = frmQev->TreeView1->geometry();
  frmHaupt->m125->trigger();
  EXPECT_EQ(state().aufloesung, 125);
  EXPECT_EQ(frmQev->TreeView1->width(), (at100.width() * 125 + 50) / 100);
  EXPECT_EQ(frmQev->TreeView1->x(), (at100.x() * 125 + 50) / 100);
  EXPECT_EQ(readLand(), "1\r\n125\r\n0\r\n0\r\n");
  // Showing the window again scales by 125 / 125: nothing changes.
  frmQev->FormShow();
  EXPECT_EQ(frmQev->TreeView1->width(), (at100.width() * 125 + 50) / 100);
  // The same zoom again changes nothing and writes no file.
  std::filesystem::remove(landDat());
  frmHaupt->m125->trigger();
  EXPECT_FALSE(std::filesystem::exists(landDat()));
  frmHaupt->m100->trigger();
  EXPECT_EQ(frmQev->TreeView1->geometry(), at100);
}

// The anchor picture follows the zoom both ways: at 125 % it is its 100 % size enlarged, back at
// 100 % it is its 100 % size again, whole inside its frame (it used to stay at 125 %, cut at
// both ends, until another type was chosen).
TEST_F(DesignWindow, TheAnchorPictureFollowsTheZoomBackTo100) {
  start();
  frmQev->show();
  auto picture = [] { return frmQev->imgBild->pixmap().size(); };
  auto shot = [](const char* name) {
    if (const QString folder = qEnvironmentVariable("QEV_SHOTS"); !folder.isEmpty())
      frmQev->GroupBox2->grab().save(folder + "/" + name + ".png");
  };
  const QSize at100 = picture();
  ASSERT_FALSE(at100.isEmpty());
  shot("sketch-anchor-picture-100");
  frmHaupt->findChild<QAction*>("m125")->trigger();
  ASSERT_EQ(state().aufloesung, 125);
  // The type's picture fills the frame's height or width at 125 % as it does at 100 %.
  EXPECT_NEAR(picture().width(), at100.width() * 1.25, 1.5);
  EXPECT_NEAR(picture().height(), at100.height() * 1.25, 1.5);
  shot("sketch-anchor-picture-125");
  frmHaupt->findChild<QAction*>("m100")->trigger();
  ASSERT_EQ(state().aufloesung, 100);
  EXPECT_EQ(picture(), at100) << picture().width() << " x " << picture().height() << ", at the start " << at100.width()
                              << " x " << at100.height();
  EXPECT_TRUE(QRect(QPoint(), frmQev->imgBild->size()).contains(QRect(QPoint(), picture())));
  shot("sketch-anchor-picture-back-to-100");
}

// Unlike a percentage, fitting to the screen runs again when it is the zoom already: the window
// is scaled, placed and maximised anew and the zoom is stored again.
TEST_F(DesignWindow, FittingToTheScreenAgainIsAppliedAgain) {
  start();
  frmHaupt->mCustom->trigger();
  ASSERT_EQ(state().aufloesung, gui::screenVerhaeltnis);
  std::filesystem::remove(landDat());
  frmHaupt->m100->setChecked(true);
  frmHaupt->mCustom->trigger();
  EXPECT_TRUE(std::filesystem::exists(landDat()));
  EXPECT_TRUE(frmHaupt->mCustom->isChecked());
}

TEST_F(DesignWindow, ZoomFromTheSettingsFileScalesTheWindowOnce) {
  writeLand("1\r\n150\r\n0\r\n0\r\n");
  start();
  const QRect g = frmQev->TreeView1->property("qev100").toRect();
  EXPECT_EQ(frmQev->TreeView1->width(), (g.width() * 150 + 50) / 100);
  EXPECT_TRUE(frmHaupt->m150->isChecked());
  // 150 % of 1115 x 740, halves to even.
  EXPECT_EQ(frmHaupt->StatusPanel0->width(), 818);
}

// The default type has seismic and fire values: its buttons show from the start, not only
// after the type is chosen again.
TEST_F(DesignWindow, StartShowsTheKindsOfActionOfTheLoadedType) {
  start();
  ASSERT_EQ(state().Anker, 22000);
  ASSERT_TRUE(state().propSeismic && state().propBrand);
  EXPECT_TRUE(frmQev->bt_static->isVisibleTo(frmQev));
  EXPECT_TRUE(frmQev->bt_seism->isVisibleTo(frmQev));
  EXPECT_TRUE(frmQev->bt_fire->isVisibleTo(frmQev));
  EXPECT_TRUE(frmQev->bt_static->isChecked());
}

TEST_F(DesignWindow, ChoosingATypeInTheTreeLoadsItAndRefreshesTheSummaries) {
  start();
  QTreeWidgetItem* cat = frmQev->TreeView1->topLevelItem(0);
  ASSERT_GT(cat->childCount(), 0);
  QTreeWidgetItem* first = cat->child(0);
  const QString caption = first->text(0);
  frmQev->mm_Untergrund->clear();
  frmQev->TreeView1->setCurrentItem(first);
  auto* node = present::TreeView1().selected();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(state().Anker, node->stateIndex);
  EXPECT_NE(state().Anker, 22000);
  EXPECT_TRUE(frmQev->lblAnkerBezeichnung->text().startsWith(caption));
  EXPECT_TRUE(frmQev->mm_Untergrund->toPlainText().contains("C20/25"));
  EXPECT_FALSE(frmQev->mm_Untergrund->toPlainText().contains("[RTF"));
  // Choosing a category takes its first type.
  frmQev->TreeView1->setCurrentItem(frmQev->TreeView1->topLevelItem(1));
  EXPECT_EQ(state().Anker,
            present::TreeView1().item(present::TreeView1().topLevel()[0]->children.size() + 2)->stateIndex);
}

TEST_F(DesignWindow, MasonryAndBackFollowTheMethodRules) {
  start();
  fakes.messages.expectBoxes = false;
  frmQev->cmb_CalcMeth->setCurrentIndex(2);  // older guideline: cube strengths
  EXPECT_EQ(state().varCalcMeth, 2);
  EXPECT_EQ(state().fckCube, 25);
  EXPECT_EQ(readLand(), "1\r\n100\r\n0\r\n2\r\n");
  frmQev->cmb_CalcMeth->setCurrentIndex(3);  // masonry
  EXPECT_EQ(state().selUntergrund, 1);
  EXPECT_EQ(state().cx1, 600);
  EXPECT_EQ(state().cx2, 600);
  EXPECT_TRUE(frmQev->btnRandLinks->isChecked());
  EXPECT_FALSE(frmQev->btnRandOben->isEnabled());
  ASSERT_EQ(frmQev->TreeView1->topLevelItemCount(), 1);
  EXPECT_EQ(frmQev->TreeView1->topLevelItem(0)->text(0),
            QString::fromUtf8("Injektionssystem DORVOX plus für Mauerwerk"));
  // Choosing masonry writes no settings file: the next start uses the method stored before.
  EXPECT_EQ(readLand(), "1\r\n100\r\n0\r\n2\r\n");
  frmQev->cmb_CalcMeth->setCurrentIndex(0);
  EXPECT_EQ(state().selUntergrund, 0);
  EXPECT_EQ(state().fckCyl, 20);
  // The base-material reset of concrete leaves the edges as they stand.
  EXPECT_EQ(state().cx1, 600);
  EXPECT_TRUE(frmQev->btnRandOben->isEnabled());
  EXPECT_EQ(frmQev->TreeView1->topLevelItemCount(), 7);
  EXPECT_EQ(readLand(), "1\r\n100\r\n0\r\n0\r\n");
}

TEST_F(DesignWindow, StandOffNoticeWhenChangingToTheNewerCodeWithAGroutLayer) {
  writeLand("1\r\n100\r\n0\r\n2\r\n");
  start();
  state().moertel = 1;
  state().fckCyl = 25;
  state().MoertelDruckfestigkeit = 28;
  fakes.messages.expectBoxes = true;
  frmQev->cmb_CalcMeth->setCurrentIndex(0);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].caption, "Hinweise");
  EXPECT_FALSE(state().boolBed6223);  // 28 < max(25, 30)
}

// A design run that needs 20 kN per anchor: the utilisation is N / 20.
void fakeRun() {
  auto& run = testHooks();
  run.TestVorschau = [] { return true; };
  run.Calculation = [](int, bool) {
    auto& s = state();
    s.var_FehlerListe.setLength(11);
    for (int a = 0; a <= 10; ++a) s.var_FehlerListe[a].setLength(31);
    s.var_kraftRechnen[1] = true;
    s.var_ShowDuebel[1] = true;
    s.Duebeltyp[1] = "M8";
    s.lintraSize[1] = true;
    s.var_SchlechtStatusZug[1][1] = s.var_Fd[1][1] / 20.0;
    s.var_SchlechtStatusQuer[1][1] = 0;
  };
}

const DrawnText* findText(const std::vector<DrawnText>& t, const std::string& s) {
  for (const auto& d : t)
    if (d.text == s) return &d;
  return nullptr;
}

TEST_F(DesignWindow, PreviewShowsTheUtilisationAndFollowsAChangeOfLoad) {
  fakeRun();
  start();
  state().var_Fd[1][1] = 10;
  frmQev->RefreshAnsicht();  // what the actions dialog does when it closes
  EXPECT_EQ(frmQev->lastLoadsSize, 1);
  EXPECT_EQ(frmQev->lblNSd1->text(), "10,00");
  const DrawnText* t = findText(frmQev->vorschauTexts, "50 %");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->color, tGreen);
  ASSERT_NE(findText(frmQev->vorschauTexts, "OK"), nullptr);
  EXPECT_TRUE(frmQev->TntGroupBox2->title().endsWith("M8"));
  EXPECT_EQ(state().paramDuebelliste, 1);

  state().var_Fd[1][1] = 21;
  frmQev->RefreshAnsicht();
  EXPECT_EQ(findText(frmQev->vorschauTexts, "50 %"), nullptr);
  t = findText(frmQev->vorschauTexts, "105 %");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->color, tRed);
}

// The preview's headings in English are longer than the German ones: they keep apart and
// inside the picture.
TEST_F(DesignWindow, PreviewHeadingsFitInEnglish) {
  fakeRun();
  start();
  frmHaupt->languageItemClick(2);
  state().var_Fd[1][1] = 10;
  frmQev->RefreshAnsicht();
  std::vector<const DrawnText*> row0;
  for (const DrawnText& d : frmQev->vorschauTexts)
    if (d.y == 0 && d.width > 0) row0.push_back(&d);
  ASSERT_EQ(row0.size(), 4u);  // boundary, tension, shear, interaction
  std::sort(row0.begin(), row0.end(), [](auto* a, auto* b) { return a->x < b->x; });
  EXPECT_EQ(row0[0]->text, "Tension loads");
  EXPECT_EQ(row0[3]->text, "Boundary");
  const int picture = frmQev->img_vorschau->width();
  for (std::size_t i = 0; i < row0.size(); ++i) {
    EXPECT_GE(row0[i]->x, 0);
    EXPECT_LE(row0[i]->x + row0[i]->width, picture) << row0[i]->text;
    if (i > 0) {
      EXPECT_LT(row0[i - 1]->x + row0[i - 1]->width, row0[i]->x) << row0[i]->text;
    }
  }
}

// Every group box title is readable in full, in both languages and at every zoom; the
// contents keep their size.
TEST_F(DesignWindow, GroupBoxTitlesAreNotCutOff) {
  start();
  const int contentPx = frmQev->lblAnkerBezeichnung->font().pixelSize();
  for (int language : {1, 2}) {
    frmHaupt->languageItemClick(language);
    for (QAction* zoom : {frmHaupt->m100, frmHaupt->m125}) {
      zoom->trigger();
      for (QGroupBox* g : frmQev->findChildren<QGroupBox*>()) {
        if (g->title().isEmpty() || !g->isVisibleTo(frmQev)) continue;
        g->ensurePolished();  // the style sheet's font is the box's font from here on
        EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()), g->width() - 12)
            << g->objectName().toStdString() << ": " << g->title().toStdString();
      }
    }
    frmHaupt->m100->trigger();
    EXPECT_EQ(frmQev->lblAnkerBezeichnung->font().pixelSize(), contentPx);
  }
}

// What the user sees of the design window's group boxes: each box's title and the size of the
// font it is drawn in, and the font of every named control inside it.
std::map<std::string, std::string> boxesAsSeen() {
  auto font = [](QWidget& w) {
    w.ensurePolished();  // a style sheet's font is the control's from here on
    const QFontInfo f(w.font());
    return std::to_string(f.pixelSize()) + " px" + (f.bold() ? " bold" : "");
  };
  std::map<std::string, std::string> seen;
  for (QGroupBox* g : frmQev->findChildren<QGroupBox*>()) {
    const std::string box = g->objectName().toStdString();
    seen[box] = "\"" + g->title().toStdString() + "\" in " + font(*g);
    for (QWidget* c : g->findChildren<QWidget*>())
      if (!c->objectName().isEmpty()) seen[box + " / " + c->objectName().toStdString()] = font(*c);
  }
  return seen;
}

struct RoundTrip {
  int language, other, zoom;  // 1 German, 2 English
};
void PrintTo(const RoundTrip& r, std::ostream* os) { *os << r.language << " -> " << r.other << " at " << r.zoom; }
class LanguageRoundTrip : public DesignWindow, public ::testing::WithParamInterface<RoundTrip> {};

// Switched to the other language and back, the design window looks as after a start in its
// language, box by box: each title and each control in the font it has then. (A box whose long
// caption was fitted smaller in the other language kept a font of that fit, and its contents
// took it up.) Pictures in /tmp/shots/roundtrip.
TEST_P(LanguageRoundTrip, LeavesEveryBoxAsAStartInTheLanguage) {
  const RoundTrip& c = GetParam();
  const std::string land = std::to_string(c.language) + "\r\n" + std::to_string(c.zoom) + "\r\n0\r\n0\r\n";
  writeLand(land);
  start();
  ASSERT_EQ(state().Sprache, c.language);
  ASSERT_EQ(state().aufloesung, c.zoom);
  const auto started = boxesAsSeen();
  stopProgram();
  writeLand(land);
  start();
  frmHaupt->languageItemClick(c.other);
  frmHaupt->languageItemClick(c.language);
  const auto back = boxesAsSeen();
  EXPECT_EQ(back.size(), started.size());
  for (const auto& [name, seen] : started) {
    auto it = back.find(name);
    ASSERT_NE(it, back.end()) << name;
    EXPECT_EQ(it->second, seen) << name;
  }
  QDir().mkpath("/tmp/shots/roundtrip");
  frmQev->grab().save(QString("/tmp/shots/roundtrip/%1-%2-%3-at-%4.png")
                          .arg(c.language == 1 ? "de" : "en", c.other == 1 ? "de" : "en", c.language == 1 ? "de" : "en")
                          .arg(c.zoom));
}

INSTANTIATE_TEST_SUITE_P(DesignWindow, LanguageRoundTrip,
                         ::testing::Values(RoundTrip{2, 1, 100}, RoundTrip{2, 1, 125}, RoundTrip{1, 2, 100},
                                           RoundTrip{1, 2, 125}),
                         [](const ::testing::TestParamInfo<RoundTrip>& i) {
                           return std::string(i.param.language == 1 ? "German" : "English") + "_at_" +
                                  std::to_string(i.param.zoom);
                         });

// The turn button walks the orientations of the arrangement's family and comes back to the
// first; each step updates the group and the plate values.
TEST_F(DesignWindow, TurnButtonWalksTheOrientationsOfTheFamily) {
  start();
  DesignState& s = state();
  s.dub_pic = 1;  // two anchors side by side
  const int family = s.dbdub[1].recdiranz;
  ASSERT_GE(family, 2);
  std::vector<int> seen{s.dub_pic};
  for (int i = 0; i < family; ++i) {
    frmQev->TntSpeedButton1->click();
    seen.push_back(s.dub_pic);
  }
  EXPECT_EQ(seen.front(), seen.back());  // round the family and back
  EXPECT_NE(seen[1], seen[0]);
  // Two anchors along x, then along y: the group follows the turn.
  s.dub_pic = 1;
  uSteuerung::setGruppe();
  const int before = s.Gruppe;
  frmQev->TntSpeedButton1->click();
  EXPECT_NE(s.Gruppe, before);
  EXPECT_FALSE(frmQev->btn_ankerplatte->icon().isNull());
}

TEST_F(DesignWindow, EnterMovesToTheNextControl) {
  start();
  frmQev->cmb_CalcMeth->setFocus();
  ASSERT_EQ(frmQev->focusWidget(), frmQev->cmb_CalcMeth);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(frmQev->cmb_CalcMeth, &enter);
  EXPECT_NE(frmQev->focusWidget(), frmQev->cmb_CalcMeth);
}

TEST_F(DesignWindow, ArrangementChooserTakesTheClickedArrangementAndEscRestores) {
  start();
  gui::createAnkeranordnung();
  auto* dlg = frmAnkeranordnung;
  ASSERT_NE(dlg, nullptr);
  dlg->FormShow();
  EXPECT_EQ(dlg->captions[0]->text(), "1 Anker");
  EXPECT_EQ(dlg->captions[4]->text(), "6 Anker");
  // Three buttons carry a caption of their own, the others none.
  for (const auto& cat : dlg->categories)
    for (QToolButton* b : cat) {
      const int k = b->property("ImageIndex").toInt();
      EXPECT_EQ(b->text(), k == 1 || k == 38 || k == 48 ? QString::number(k) : QString()) << k;
    }
  QDir().mkpath("/tmp/shots");
  dlg->grab().save("/tmp/shots/chooser.png");
  EXPECT_EQ(dlg->selectedButton->property("ImageIndex").toInt(), 0);
  dlg->categories[3][0]->click();  // four anchors, arrangement 19
  EXPECT_EQ(state().dub_pic, 19);
  dlg->FormShow();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  state().dub_pic = 7;  // as if a click had happened, then Esc
  QApplication::sendEvent(dlg, &esc);
  EXPECT_EQ(state().dub_pic, 19);
}

TEST_F(DesignWindow, RichFormatRemovesNestedTagsAndFormatsTheirText) {
  start();
  state().aufloesung = 125;
  QTextEdit e;
  e.setPlainText(QString::fromUtf8(
      "[RTF FontName=Arial; FontSize=10; FontStyle=Underline]Kopf[RTF/]\n h[RTF FontName=Arial; fontsize=8; "
      "CharacterOffset=tief]ef[RTF/] = 80 mm\n[RTF FontName=Symbol; FontSize=10; ]r[RTF/] [RTF FontName=Arial; "
      "FontSize=10]a[RTF FontName=Arial; FontSize=8; CharacterOffset=hoch]2[RTF/]b[RTF/]"));
  uSteuerung::RichFormat(&e);
  EXPECT_EQ(e.toPlainText().toStdString(), "Kopf\n hef = 80 mm\nρ a2b");
  QTextCursor c(e.document());
  c.setPosition(2);  // inside "Kopf"
  EXPECT_TRUE(c.charFormat().fontUnderline());
  // 125 % of 10 pixels is 12 (Trunc of 12.5): 9 points at 96 dpi.
  EXPECT_EQ(c.charFormat().fontPointSize(), 9);
  c.setPosition(7);  // the "h" of the second line, outside every tag
  EXPECT_FALSE(c.charFormat().fontUnderline());
  c.setPosition(8);  // inside "ef"
  EXPECT_LT(c.charFormat().baselineOffset(), 0);
  EXPECT_FALSE(c.charFormat().fontUnderline());
  c.setPosition(12);  // " = " after the subscript: base size Trunc(8 * 1.25) = 10
  EXPECT_EQ(c.charFormat().fontPointSize(), 10);
  EXPECT_EQ(c.charFormat().baselineOffset(), 0);
}

}  // namespace qev::test

namespace qev::test {
namespace {

// The program's own wiring: the live preview of the default design runs the real
// calculation and shows a utilisation; a larger tension load raises it.
TEST_F(DesignWindow, PreviewOfTheDefaultDesignRunsTheRealCalculation) {
  start();
  // What the actions dialog writes for a static tension load of 5 kN.
  state().var_Fd[1][1] = 5;
  state().var_kraftRechnen[1] = state().var_TensionLoads[1] = true;
  frmQev->RefreshAnsicht();
  ASSERT_GE(frmQev->lastLoadsSize, 1) << frmQev->mm_vorschau->toPlainText().toStdString();
  bool percent = false;
  for (const auto& t : frmQev->vorschauTexts)
    if (t.text.size() > 2 && t.text.substr(t.text.size() - 2) == " %") percent = true;
  EXPECT_TRUE(percent);
  EXPECT_GT(state().var_SchlechtStatusZug[1][1], 0.0);
  const double before = state().var_SchlechtStatusZug[1][1];
  state().var_Fd[1][1] = 10;
  frmQev->RefreshAnsicht();
  EXPECT_GT(state().var_SchlechtStatusZug[1][1], before);
}

}  // namespace
}  // namespace qev::test

namespace qev::test {
namespace {

// The result button runs the whole design and opens the results window on it: every size of
// the default type listed, the first one's overview with its static panel.
TEST_F(DesignWindow, ResultButtonDesignsEverySizeOfTheDefaultType) {
  start();
  // The windows' own front end, but the results window kept open instead of shown modally.
  struct Capture : gui::QtFrontEnd {
    std::unique_ptr<TfrmErgebnis_neu> window;
    void showResults(bool) override { window.reset(gui::createResultsWindow()); }
  } windows;
  installFrontEnd(&windows);
  state().var_Fd[1][1] = 5;
  state().var_kraftRechnen[1] = state().var_TensionLoads[1] = true;
  frmQev->btnBerechnung->click();
  ASSERT_TRUE(windows.window);
  TfrmErgebnis_neu& w = *windows.window;
  int listed = 0;
  for (int d = 1; d <= state().maxDuebelTyp; ++d) listed += state().var_ShowDuebel[d] && state().lintraSize[d] ? 1 : 0;
  ASSERT_GT(listed, 0);
  EXPECT_EQ(w.lsbDuebelListe->count(), listed);
  EXPECT_EQ(w.lsbDuebelListe->currentRow(), 0);
  EXPECT_EQ(w.windowTitle(), "Ergebnis");
  EXPECT_TRUE(w.findChild<QLabel*>("sctZugStatus1")->text().contains(','));
  EXPECT_TRUE(w.PageControl1->isTabVisible(1));   // the static tab
  EXPECT_FALSE(w.PageControl1->isTabVisible(2));  // no seismic kind
  installFrontEnd(nullptr);
  windows.window.reset();
}

}  // namespace
}  // namespace qev::test

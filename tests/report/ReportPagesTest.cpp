// The page head, the closing page and the two runs of the report of one size.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "report/ClosingPage.h"
#include "report/FontMetrics.h"
#include "report/PageHead.h"
#include "report/PdfStandardFonts.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

using uDruck_neu::LineOp;
using uDruck_neu::Page;
using uDruck_neu::PictureOp;
using uDruck_neu::RectOp;
using uDruck_neu::SketchOp;

using ReportPages = ReportTest;

TEST_F(ReportPages, StaticDesignGivesTheInputFrameAndTheClosingPageNumberedWithTheTotal) {
  const std::vector<Page> pages = uDruck_neu::renderReport(D, inputPagesWith());  // without the calculation pages
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(S->letzteseite, 2);
  EXPECT_EQ(S->maxseiten, 2);
  const auto n1 = findText(pages[0], "Seite");
  const auto n2 = findText(pages[1], "Seite");
  ASSERT_TRUE(n1 && n2);
  EXPECT_EQ(n1->text, "Seite 1 / 2");
  EXPECT_EQ(n2->text, "Seite 2 / 2");
  EXPECT_TRUE(n1->bold);
  EXPECT_EQ(n1->x, 155);
  EXPECT_EQ(n1->y, 48);
  // The first of the two runs still had the total of the report before (0 at first).
  S->letzteseite = 0;
  const std::vector<Page> first = uDruck_neu::runReport(D, inputPagesWith());
  EXPECT_EQ(findText(first[0], "Seite")->text, "Seite 1 / 0");
}

// The report draws the results window's page sequence, page by page, and nothing else: the
// input page, the tension page and the closing page of the static design, one sheet each.
TEST_F(ReportPages, DrawsThePageSequenceOfTheResultsWindow) {
  std::vector<uErgebnis::PageRef> drawn;
  const std::vector<Page> pages = uDruck_neu::renderReport(D, [&](const uErgebnis::PageRef& p) {
    drawn.push_back(p);
    uDruck_neu::druckSeite(p);
  });
  ASSERT_EQ(drawn.size() % 2, 0u);  // the two runs of a refresh
  drawn.resize(drawn.size() / 2);
  EXPECT_EQ(drawn, uErgebnis::p_Ausdruck(D));
  using R = uErgebnis::ReportPage;
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn.front().page, R::druckEingabedaten);
  EXPECT_EQ(drawn[1].page, R::druckZug);
  EXPECT_EQ(drawn.back().page, R::druckLetzteSeite);
  EXPECT_EQ(pages.size(), drawn.size());
}

TEST_F(ReportPages, HeadPrintsFrameProjectFieldsDateVersionAndFooter) {
  S->BearbNr.clear();  // an empty value prints its label only
  const Page p = uDruck_neu::renderReport(D)[0];
  const auto rects = opsOf<RectOp>(p);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects[0].x1, 11);
  EXPECT_EQ(rects[0].y1, 8);
  EXPECT_EQ(rects[0].x2, 202);
  EXPECT_EQ(rects[0].y2, 290);
  struct Field {
    const char* label;
    int y;
    const char* value;
  } fields[] = {{"Ing.-Büro:", 13, "Ingenieurbüro Muster"},
                {"Bearbeiter:", 18, "Dipl.-Ing. A. Beispiel"},
                {"Bauvorhaben:", 23, "Lagerhalle Nord"},
                {"Position:", 33, "Pos. 4.2 Konsole"}};
  for (const Field& f : fields) {
    const auto l = findText(p, f.label);
    const auto v = findText(p, f.value);
    ASSERT_TRUE(l && v) << f.label;
    EXPECT_EQ(l->x, 20);
    EXPECT_EQ(l->y, f.y);
    EXPECT_EQ(v->x, 50);
    EXPECT_EQ(v->y, f.y);
  }
  const auto nummer = findText(p, "Projektnummer:");
  ASSERT_TRUE(nummer);
  EXPECT_EQ(nummer->y, 28);
  for (const auto& t : textsOf(p)) EXPECT_FALSE(t.x == 50 && t.y == 28) << t.text;
  const auto datum = findText(p, "31.12.2026");
  ASSERT_TRUE(datum);
  EXPECT_NEAR(datum->x, 163 + uDruck_neu::textWidthMm("Datum:", 8, false) + 3, 1e-4);
  EXPECT_EQ(findText(p, "Anschluss der Stahlkonsole")->y, 40);
  const auto version = findText(p, "Dübelbemessungsprogramm Version 4.56");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->x, 140);
  EXPECT_EQ(version->y, 283);
  // The footer is centred at x 105 at 100 %.
  const auto fuss = findText(p, "info@borka.example");
  ASSERT_TRUE(fuss);
  EXPECT_EQ(fuss->text,
            "Borka GmbH, Industriestraße 12, D-70000 Musterstadt  |  Tel. +49 700 0000-0  |  info@borka.example");
  EXPECT_EQ(fuss->y, 288);
  EXPECT_EQ(fuss->x, 105 - qev::Round(fuss->width / 2));
  // The print logo of 320 x 96 pixels: 32 x 9.6 mm centred at (175, 20).
  const auto pics = opsOf<PictureOp>(p);
  ASSERT_FALSE(pics.empty());
  EXPECT_NEAR(pics[0].x1, 159, 1e-9);
  EXPECT_NEAR(pics[0].y1, 15.2, 1e-9);
  EXPECT_NEAR(pics[0].x2, 191, 1e-9);
  EXPECT_NEAR(pics[0].y2, 24.8, 1e-9);
}

// Every page of the report lies on the printer's sheet whole, frame, right column and logo
// included: on A4 at 100 %, on Letter at 94 % and on Legal at 103 % (by its height alone 120 %,
// which drew the frame's right side at 202 * 1.2 = 242.4 mm, beyond the 216-mm sheet). On
// Legal the frame's right side lies at 202 * 1.03 = 208.06 mm and its foot at 290 * 1.03 =
// 298.7 mm. With QEV_SHOT_DIR set, the Legal report is written there as a PDF to be looked at.
TEST_F(ReportPages, EveryPageLiesOnItsSheetWhole) {
  struct Sheet {
    const char* what;
    int dpi, widthDots, heightDots;
    double width, height, scale;
  };
  for (const Sheet& sh : {Sheet{"A4", 0, 0, 0, 210, 297, 100}, Sheet{"Letter", 600, 5100, 6600, 216, 279, 94},
                          Sheet{"Legal", 600, 5100, 8400, 216, 356, 103}}) {
    SCOPED_TRACE(sh.what);
    ReportPage& rp = S->druckSeite;
    rp.printerDpiX = rp.printerDpiY = sh.dpi;
    rp.printerWidthDots = sh.widthDots;
    rp.printerHeightDots = sh.heightDots;
    const std::vector<Page> pages = uDruck_neu::renderReport(D);
    ASSERT_GE(pages.size(), 3u);
    for (std::size_t n = 0; n < pages.size(); ++n) {
      const Page& p = pages[n];
      SCOPED_TRACE("page " + std::to_string(n + 1));
      ASSERT_EQ(p.width, sh.width);
      ASSERT_EQ(p.height, sh.height);
      EXPECT_EQ(p.scale, sh.scale);
      const double k = p.scale / 100;
      double right = 0, bottom = 0;  // on the sheet, mm
      auto reach = [&](double x1, double y1, double x2, double y2) {
        EXPECT_GE(std::min(x1, x2), 0);
        EXPECT_GE(std::min(y1, y2), 0);
        right = std::max({right, x1 * k, x2 * k});
        bottom = std::max({bottom, y1 * k, y2 * k});
      };
      for (const auto& op : p.ops) {
        if (const auto* t = std::get_if<uDruck_neu::TextOp>(&op)) reach(t->x, t->y, t->x + t->width, t->y);
        if (const auto* l = std::get_if<LineOp>(&op)) reach(l->x1, l->y1, l->x2, l->y2);
        if (const auto* r = std::get_if<RectOp>(&op)) reach(r->x1, r->y1, r->x2, r->y2);
        if (const auto* i = std::get_if<PictureOp>(&op)) reach(i->x1, i->y1, i->x2, i->y2);
        if (const auto* s = std::get_if<SketchOp>(&op)) {
          reach(s->x1, s->y1, s->x2, s->y2);
          reach(s->ax1, s->ay1, s->ax2, s->ay2);
        }
      }
      EXPECT_LE(right, p.width);
      EXPECT_LE(bottom, p.height);
    }
    if (const char* dir = std::getenv("QEV_SHOT_DIR"); dir && sh.dpi > 0)
      std::ofstream(std::string(dir) + "/report-" + sh.what + ".pdf", std::ios::binary)
          << uDruck_neu::pdfWithStandardFonts(pages);
  }
}

TEST_F(ReportPages, TorvikEditionSwapsPositionAndProjectNumber) {
  S->torvik = true;
  const Page p = uDruck_neu::renderReport(D)[0];
  EXPECT_EQ(findText(p, "Position:")->y, 28);
  EXPECT_EQ(findText(p, "Projektnummer:")->y, 33);
  EXPECT_EQ(findText(p, "P-2026-117")->y, 33);
}

TEST_F(ReportPages, PageNumberOffsetCountsFromItsStartWithTheRunsTotalInBrackets) {
  // Three page procedures of one page each: five pages in all.
  auto einSeite = [](int, int) {
    uDruck_neu::druckKopf(uDruck_neu::help_preview);
    uDruck_neu::help_preview->NewPage();
  };
  S->checkSeitenzahl = true;
  S->seitennummer = 11;
  const auto pages = uDruck_neu::renderReport(D, inputPagesWith({einSeite, einSeite, einSeite}));
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(findText(pages[2], "Seite")->text, "Seite 13 (3 / 5)");
  S->checkSeitenzahl = false;
  EXPECT_EQ(findText(uDruck_neu::renderReport(D, inputPagesWith({einSeite, einSeite, einSeite}))[2], "Seite")->text,
            "Seite 3 / 5");
}

TEST_F(ReportPages, InputFramePlacesTheSketchAndTheIconOfTheKind) {
  const auto frame = opsOf<SketchOp>(uDruck_neu::renderReport(D)[0]);
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].x1, 62);
  EXPECT_EQ(frame[0].y1, 132);
  EXPECT_EQ(frame[0].x2, 168);
  EXPECT_EQ(frame[0].y2, 238);
  EXPECT_EQ(frame[0].ax1, 166);
  EXPECT_EQ(frame[0].ay2, 185);
  EXPECT_EQ(frame[0].art, 1);
  // Static loads have no icon; seismic ones have.
  uDruck_neu::ReportCanvas c;
  uDruck_neu::help_preview = &c;
  uDruckSkizze::DruckeSkizze(&c, 5);
  uDruck_neu::help_preview = nullptr;
  const auto icons = opsOf<PictureOp>(c.pages()[0]);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].x1, 174);
  EXPECT_EQ(icons[0].y2, 230);
  EXPECT_NE(icons[0].file.find("icon_seismic.jpg"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(icons[0].file));
}

TEST_F(ReportPages, ClosingPageWithoutReasonsPutsTheNotesHeadingThreeRowsBelow) {
  const Page p = uDruck_neu::renderReport(D).back();
  EXPECT_FALSE(findText(p, "Die Randbedingungen sind nicht eingehalten!"));
  const auto anker = findText(p, "M12 hef 70");
  ASSERT_TRUE(anker);
  EXPECT_EQ(anker->y, 47);
  EXPECT_TRUE(anker->bold);
  const auto hinweise = findText(p, "Hinweise");
  ASSERT_TRUE(hinweise);
  EXPECT_EQ(hinweise->y, 132 + 3 * 4);
  EXPECT_TRUE(hinweise->bold);
  // No edges: the condition for anchors far from the edges follows, with ≥ and the lowered ef.
  const auto rand = findText(p, "Die Dübel sind randfern angeordnet");
  ASSERT_TRUE(rand);
  EXPECT_EQ(rand->y, 148);
  const auto ge = findText(p, "≥");
  ASSERT_TRUE(ge);
  EXPECT_EQ(ge->y, 148);
  const auto texts = textsOf(p);
  const auto ef = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "ef" && t.y > 140; });
  ASSERT_NE(ef, texts.end());
  EXPECT_EQ(ef->y, 149);
  // The notes of the size follow in their order, 4 mm apart.
  const StringList& notes = S->var_HinweisListe[D];
  ASSERT_FALSE(notes.empty());
  const auto erste = findText(p, notes[0]);
  ASSERT_TRUE(erste);
  EXPECT_EQ(erste->y, 152);
}

TEST_F(ReportPages, ReasonsOfEveryListFollowOneRedHeading) {
  S->var_FehlerListe[0][D] = {"Randabstand zu klein", uSprache::getText(1099), "\u25AB Vorschlag"};
  S->var_FehlerListe[1][D] = {"Achsabstand zu klein"};
  const Page p = uDruck_neu::renderReport(D).back();
  const auto kopf = findText(p, "Die Randbedingungen sind nicht eingehalten!");
  ASSERT_TRUE(kopf);
  EXPECT_EQ(kopf->y, 132);
  EXPECT_EQ(kopf->color, uDruck_neu::red);
  EXPECT_TRUE(kopf->bold);
  EXPECT_EQ(findText(p, "Randabstand zu klein")->y, 136);
  EXPECT_EQ(findText(p, "Achsabstand zu klein")->y, 140);
  EXPECT_FALSE(findText(p, "Vorschlag"));
  EXPECT_FALSE(findText(p, "Nachfolgende Änderungsvorschläge"));
  EXPECT_EQ(findText(p, "Hinweise")->y, 132 + 5 * 4);
}

TEST_F(ReportPages, AllFourEdgesLeaveOutTheEdgeCondition) {
  S->RandLinks = S->RandOben = S->RandUnten = S->RandRechts = true;
  EXPECT_FALSE(findText(uDruck_neu::renderReport(D).back(), "randfern"));
}

TEST_F(ReportPages, RowsThatWouldRunBelowThePageContinueOnANewPageUnderTheHead) {
  StringList viele;
  for (int i = 1; i <= 60; ++i) viele.push_back("Grund " + std::to_string(i));
  S->var_FehlerListe[0][D] = viele;
  const std::vector<Page> pages = uDruck_neu::renderReport(D, inputPagesWith());
  ASSERT_EQ(pages.size(), 3u);
  for (const Page& p : pages)
    for (const auto& t : textsOf(p))
      if (t.text.rfind("Grund", 0) == 0) {
        EXPECT_LE(t.y, uDruck_neu::letzteZeile) << t.text;
      }
  // 132 + 36 · 4 = 276 is the last row of the closing page; row 37 starts the next page at 55.
  EXPECT_EQ(findText(pages[1], "Grund 36")->y, 276);
  const auto weiter = findText(pages[2], "Grund 37");
  ASSERT_TRUE(weiter);
  EXPECT_EQ(weiter->y, 55);
  EXPECT_EQ(findText(pages[2], "Seite")->text, "Seite 3 / 3");
  EXPECT_TRUE(findText(pages[2], "Hinweise"));
}

TEST_F(ReportPages, SignatureIsDrawnOnlyFromAReadableFile) {
  const std::string file = (std::filesystem::temp_directory_path() / "qev-report-signatur.jpg").string();
  std::filesystem::copy_file(uDruck_neu::resourcePicturePath("icon_kkw.jpg"), file,
                             std::filesystem::copy_options::overwrite_existing);
  S->checkSignatur = true;
  S->fileSignatur = file;
  auto signaturen = [&] {
    int n = 0;
    for (const auto& pic : opsOf<PictureOp>(uDruck_neu::renderReport(D).back()))
      if (pic.file == file) {
        EXPECT_EQ(pic.x1, 130);
        EXPECT_EQ(pic.y1, 240);
        EXPECT_EQ(pic.x2, 190);
        EXPECT_EQ(pic.y2, 270);
        ++n;
      }
    return n;
  };
  EXPECT_EQ(signaturen(), 1);
  std::filesystem::remove(file);
  EXPECT_EQ(signaturen(), 0);
  S->checkSignatur = false;
}

TEST(ShortDate, DayNumbersFromTheEndOf1899) {
  EXPECT_EQ(uDruck_neu::shortDate(0), "30.12.1899");
  EXPECT_EQ(uDruck_neu::shortDate(36585), "29.02.2000");
  EXPECT_EQ(uDruck_neu::shortDate(46387), "31.12.2026");
}

}  // namespace
}  // namespace qev::test

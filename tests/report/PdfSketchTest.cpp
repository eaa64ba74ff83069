// The sketch in the PDF file without embedded fonts: drawn from its display lists as vector
// graphics into its place on the page, read back with the poppler tools.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "report/PdfStandardFonts.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "support/CommandOutput.h"
#include "support/PdfText.h"

namespace qev::test {
namespace {

std::string run(const std::string& command) { return commandOutput(command); }

using Word = PdfWord;

// The words of page 1 with their boxes, as pdftotext finds them.
std::vector<Word> words(const std::string& pdfBytes, int page = 1) {
  const auto dir = std::filesystem::temp_directory_path() / ("qev-pdfsketch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "r.pdf").string();
  std::ofstream(pdf, std::ios::binary) << pdfBytes;
  const std::string html = run("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                               pdf + "' - 2>/dev/null");
  std::filesystem::remove_all(dir);
  return pdfWords(html);
}

std::optional<Word> word(const std::vector<Word>& ws, const std::string& text) {
  for (const Word& w : ws)
    if (w.text == text) return w;
  return std::nullopt;
}

constexpr double pt = 72.0 / 25.4;

uZeichnung::Op textOp(int x, int y, const std::string& s, int orientation = 0) {
  uZeichnung::Op o;
  o.kind = uZeichnung::Op::text;
  o.pts = {{x, y}};
  o.str = s;
  o.font.size = 8;
  o.font.orientation = orientation;
  return o;
}

TEST(PdfSketch, TextsOfTheListLandWhereTheScaledListPutsThem) {
  uDruck_neu::Page page;
  uDruck_neu::SketchOp sk;
  sk.x1 = 62, sk.y1 = 132, sk.x2 = 168, sk.y2 = 238;  // 106 mm square
  sk.ax1 = 166, sk.ay1 = 157, sk.ax2 = 194, sk.ay2 = 185;
  page.ops.push_back(sk);
  uDruck_neu::SketchPictures pics;
  pics.sketch.width = 400, pics.sketch.height = 400;
  pics.sketch.ops = {textOp(100, 200, "Vx,Ed"), textOp(300, 300, "Mz", 900)};
  uZeichnung::Op line;
  line.pts = {{0, 0}, {400, 400}};
  pics.sketch.ops.push_back(line);
  const auto ws = words(uDruck_neu::pdfWithStandardFonts({page}, uDruck_neu::loadJpegFile, [&](int) { return pics; }));

  // 106 mm = 300.47 pt over 400 px: 0.75118 pt a pixel. x: 62 mm = 175.75 pt + 100 px * 0.75118
  // = 250.87 pt. y of the top of the text: 132 mm = 374.17 pt + 200 px * 0.75118 = 524.41 pt.
  const auto v = word(ws, "Vx,Ed");
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->xMin, 250.87, 0.5);
  EXPECT_NEAR(v->yMin, 524.41, 2.0);  // the box starts at the font's ascent, near the top
  // 8 pt at 96 px/in = 10.67 px = 8.01 pt high on the page.
  EXPECT_NEAR(v->yMax - v->yMin, 8.0, 1.5);
  // Turned 90° counter-clockwise: it rises from its corner, so the box is taller than wide
  // and starts at x = 175.75 + 300 * 0.75118 = 401.1 pt (plus the ascent).
  const auto m = word(ws, "Mz");
  ASSERT_TRUE(m);
  EXPECT_GT(m->yMax - m->yMin, m->xMax - m->xMin);
  EXPECT_NEAR(m->xMin, 401.1, 9.0);
  EXPECT_LT(m->yMax, 132 * pt + 300 * 0.75118 + 1);
}

TEST(PdfSketch, AnEmptyPictureLeavesThePlaceEmpty) {
  uDruck_neu::Page page;
  page.ops.push_back(uDruck_neu::SketchOp{10, 10, 50, 50, 60, 10, 80, 30, 1, false});
  const std::string pdf = uDruck_neu::pdfWithStandardFonts({page}, uDruck_neu::loadJpegFile,
                                                           [](int) { return uDruck_neu::SketchPictures{}; });
  EXPECT_TRUE(words(pdf).empty());
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

using PdfSketchReport = ReportTest;

// The report's input page of the default design: every text of the design's own sketch is in
// the file, whole inside the sketch's place.
TEST_F(PdfSketchReport, InputPageCarriesTheDesignsSketchInsideItsPlace) {
  const auto pages = uDruck_neu::renderReport(D);
  ASSERT_FALSE(pages.empty());
  std::optional<uDruck_neu::SketchOp> place;
  for (const auto& op : pages[0].ops)
    if (const auto* s = std::get_if<uDruck_neu::SketchOp>(&op)) place = *s;
  ASSERT_TRUE(place);
  const uDruck_neu::SketchPictures pics = uDruck_neu::reportSketch(place->art);
  std::vector<std::string> texts;
  for (const auto& o : pics.sketch.ops)
    if (o.kind == uZeichnung::Op::text && o.str.find(' ') == std::string::npos && !o.str.empty())
      texts.push_back(o.str);
  ASSERT_GE(texts.size(), 3u);  // spacings, plate size, loads

  const std::string bytes = uDruck_neu::pdfWithStandardFonts({pages[0]});
  if (const char* dump = std::getenv("QEV_PDF_DUMP")) std::ofstream(dump, std::ios::binary) << bytes;
  const auto ws = words(bytes);
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    bool inside = false;
    for (const Word& w : ws)
      if (w.text == t && w.xMin >= place->x1 * pt - 1 && w.xMax <= place->x2 * pt + 1 && w.yMin >= place->y1 * pt - 1 &&
          w.yMax <= place->y2 * pt + 1)
        inside = true;
    EXPECT_TRUE(inside);
  }
}

// The numbers of the content streams keep the digits printf's "%.3f" gave them.
TEST(PdfNumbers, ThreeDecimalsRoundedAsPrintfRoundsThem) {
  struct Case {
    double v;
    const char* text;
  };
  // 0.0625 and 0.1875 are exact in binary: halfway cases, which go to the even last digit.
  // 0.0005 is stored a little above it (5.0000000000000001e-4) and rounds up, 1.0005 a little
  // below (1.000499999999999945) and rounds down. A small negative keeps its sign.
  const Case cases[] = {{0.0625, "0.062"},
                        {0.1875, "0.188"},
                        {0.0005, "0.001"},
                        {1.0005, "1.000"},
                        {-2.5e-4, "-0.000"},
                        {-0.0, "-0.000"},
                        {0, "0.000"},
                        {128 / 255.0, "0.502"},
                        {1e6 / 3, "333333.333"},
                        {841.8897637795276, "841.890"},
                        {-12.3456, "-12.346"},
                        {1e22, "10000000000000000000000.000"}};
  for (const Case& c : cases) EXPECT_EQ(uDruck_neu::pdfNumber(c.v), c.text) << c.v;
  // And over a sweep of coordinates in points, thousandths and the halves between them.
  for (int i = -300000; i <= 300000; i += 7) {
    for (double v : {i / 1000.0, i / 1000.0 + 0.0005, i * 0.01 / 3}) {
      char b[64];
      std::snprintf(b, sizeof b, "%.3f", v);
      ASSERT_EQ(uDruck_neu::pdfNumber(v), b) << v;
    }
  }
}

}  // namespace
}  // namespace qev::test

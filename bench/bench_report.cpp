// The report of one size as a PDF file: the two runs of the page procedures and the replay
// into the file, for the default type 22000 with two kinds of action (all pages of one size).
// Budget: well under 0.5 s per file in either font mode. And one number of the standard-font
// file's content streams, formatted by std::to_chars, beside the snprintf it replaced.
// Measured (Release, best of five rounds interleaved with the build before, CPU time, 7 pages,
// on a shared machine): 6.0 -> 5.1 ms in the standard faces, 18.9 -> 17.2 ms with embedded
// fonts; a number 44 ns (snprintf 169 ns).
// The report's pages (both runs, every page's display list) and the preview's picture of each
// page, for that design and for the same design with the six project texts at the reader's
// bound of 2 MiB each. Budget: well under a second for the pages and the pictures together.
// Measured (Release, one core, best of three rounds interleaved with the build before, CPU
// time, 7 pages): pages 1.02 -> 0.66 ms, with the long texts 2440 -> 0.72 ms; pictures 9.0 ->
// 9.1 ms, with the long texts 10480 -> 10.1 ms. Before, every page measured and copied the
// whole texts twice and the pictures shaped them; now a page records only what the sheet
// shows of a text.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/Edition.h"
#include "catalogue/TypeLoading.h"
#include "files/ProjectFormat.h"
#include "gui/report/Replay.h"
#include "report/PdfStandardFonts.h"
#include "report/ReportRun.h"
#include "run/DesignRun.h"
#include "state/Arrangement.h"
#include "state/DesignState.h"
#include "state/Resets.h"

using namespace qev;

namespace {

void design() {
  resetForTests();
  DesignState& s = state();
  uQEV::getVersion();
  uSteuerung::setdbdub();
  uSteuerung::deleteAlleWerte();
  uDaten::getAnkerdaten(22000);
  s.fckCyl = 20;
  s.fckCube = 25;
  s.Gerissen = true;
  s.hBauteil = 240;
  s.dub_pic = 19;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  s.x = s.y = 300;
  s.t = 15;
  s.sx1 = s.sy1 = 200;
  uSteuerung::setAchsabstaende();
  uSteuerung::setDuebelKoordinaten();
  for (int a : {1, 4}) {
    s.var_Fd[a][1] = 40;
    s.var_Fd[a][2] = 20;
    s.var_kraftRechnen[a] = true;
  }
  s.IngB1 = "Ingenieurbüro Muster";
  s.IngB2 = "Dipl.-Ing. A. Beispiel";
  uCalculation::Calculation(1, false);
}

// The six texts of the project header as long as a project file may hold them: the words of
// an ordinary text (46 characters, one of them two bytes in UTF-8) repeated up to the bound.
void longTexts() {
  DesignState& s = state();
  const std::string words = "Bauvorhaben Musterstraße 12, Tragwerksplanung ";
  const std::size_t characters = 46;
  for (std::string* t : {&s.BearbNr, &s.BauVorH, &s.BemBauVor, &s.IngB1, &s.IngB2, &s.PosText}) {
    t->clear();
    for (std::size_t n = 0; n + characters <= uDatei::maxTextRecord; n += characters) *t += words;
  }
}

void designOf(int texts) {
  design();
  if (texts == 1) longTexts();
}

void BM_ReportPages(benchmark::State& st) {
  designOf(static_cast<int>(st.range(0)));
  std::size_t pages = 0;
  for (auto _ : st) {
    const auto report = uDruck_neu::renderReport(6);
    pages = report.size();
    benchmark::DoNotOptimize(report.data());
  }
  st.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ReportPages)->ArgName("longTexts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The preview's pictures of every page, at 100 % on a screen of 96 dpi.
void BM_PreviewPages(benchmark::State& st) {
  designOf(static_cast<int>(st.range(0)));
  const auto report = uDruck_neu::renderReport(6);
  for (auto _ : st)
    for (const uDruck_neu::Page& page : report) benchmark::DoNotOptimize(gui::pageImage(page, 96).constBits());
  st.counters["pages"] = static_cast<double>(report.size());
}
BENCHMARK(BM_PreviewPages)->ArgName("longTexts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void reportPdf(benchmark::State& st, bool embed) {
  design();
  QTemporaryDir dir;
  const QString file = dir.path() + "/report.pdf";
  std::size_t pages = 0;
  for (auto _ : st) {
    const auto report = uDruck_neu::renderReport(6);
    pages = report.size();
    if (!gui::writePdf(file, report, embed, nullptr)) st.SkipWithError("the PDF was not written");
  }
  st.counters["pages"] = static_cast<double>(pages);
}
void BM_ReportPdfStandardFonts(benchmark::State& st) { reportPdf(st, false); }
void BM_ReportPdfEmbeddedFonts(benchmark::State& st) { reportPdf(st, true); }
BENCHMARK(BM_ReportPdfStandardFonts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPdfEmbeddedFonts)->Unit(benchmark::kMillisecond);

// One number of the standard-font file's content streams, over coordinates of a page in points;
// the second is the snprintf("%.3f") the file used before, for comparison.
void numbers(benchmark::State& st, std::string (*format)(double)) {
  std::vector<double> v;
  for (int i = 0; i < 1024; ++i) v.push_back(i * 0.8213 - 17.3);
  std::size_t k = 0;
  for (auto _ : st) benchmark::DoNotOptimize(format(v[k++ & 1023]));
}
void BM_PdfNumber(benchmark::State& st) { numbers(st, uDruck_neu::pdfNumber); }
void BM_PdfNumberSnprintf(benchmark::State& st) {
  numbers(st, [](double x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", x);
    return std::string(b);
  });
}
BENCHMARK(BM_PdfNumber);
BENCHMARK(BM_PdfNumberSnprintf);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

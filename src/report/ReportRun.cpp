/*
 * Turns the page sequence of the results window into finished pages by drawing it onto a canvas
 * that lives for one run. While a run lasts, the global help_preview points at that canvas, which
 * is how the page procedures reach it. A full report takes two runs, because the total is known
 * only after the first.
 */
#include "report/ReportRun.h"

#include "report/ClosingPage.h"
#include "report/FatiguePages.h"
#include "report/InputPage.h"
#include "report/MultipleUsePage.h"
#include "report/PageHead.h"
#include "report/Primitives.h"
#include "report/ShearPage.h"
#include "report/TensionPage.h"
#include "state/DesignState.h"
#include "state/Resets.h"

namespace uDruck_neu {

// A page value not listed here draws nothing.
void druckSeite(const uErgebnis::PageRef& p) {
  using uErgebnis::ReportPage;
  switch (p.page) {
    case ReportPage::druckEingabedaten:
      druckEingabedaten(p.DNr, p.Art);
      break;
    case ReportPage::druckZug:
      druckZug(p.DNr, p.Art);
      break;
    case ReportPage::druckQuerzug:
      druckQuerzug(p.DNr, p.Art);
      break;
    case ReportPage::druckQuerzug2:
      druckQuerzug2(p.DNr, p.Art);
      break;
    case ReportPage::druckDynamikSeite1:
      druckDynamikSeite1(p.DNr, p.Art);
      break;
    case ReportPage::druckDynamikSeite2:
      druckDynamikSeite2(p.DNr, p.Art);
      break;
    case ReportPage::druckDynamikSeite3:
      druckDynamikSeite3(p.DNr, p.Art, p.kantePryout);
      break;
    case ReportPage::druckMehrfach:
      druckMehrfach(p.DNr, p.Art);
      break;
    case ReportPage::druckLetzteSeite:
      druckLetzteSeite(p.DNr);
      break;
  }
}

namespace {
// help_preview for the duration of one run, cleared however the run ends.
class Running {
 public:
  explicit Running(ReportCanvas& c) { help_preview = &c; }
  // Sets null instead of restoring an earlier canvas, so runs must not be nested.
  ~Running() { help_preview = nullptr; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
};
}  // namespace

std::vector<Page> runReport(int DNr, const PageDrawer& draw) {
  qev::DesignState& s = qev::state();
  if (s.IngB1.empty() && s.IngB2.empty()) uSteuerung::getProjektDaten();
  ReportCanvas canvas;
  // Declared after the canvas and so destroyed before it: help_preview never points at a dead
  // canvas.
  Running running(canvas);
  uErgebnis::p_Ausdruck(DNr, draw);
  return canvas.takePages();
}

std::vector<Page> renderReport(int DNr, const PageDrawer& draw) {
  qev::DesignState& s = qev::state();
  runReport(DNr, draw);
  // If the first run gives 7 pages, the second can print "Seite 3 / 7"; the pages of the first are
  // dropped.
  s.letzteseite = s.maxseiten;
  return runReport(DNr, draw);
}

}  // namespace uDruck_neu

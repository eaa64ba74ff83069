#pragma once
// Designs entered as a user enters them from a new one and run through the calculation the
// result button starts, for the report of a real design.
#include <functional>
#include <vector>

#include "catalogue/TypeLoading.h"
#include "report/ReportFixture.h"
#include "state/LanguageTexts.h"
#include "state/MasonryUnits.h"

namespace qev::test {

struct DesignInput {
  int code;
  int meth;      // 0 newer code, 2 older guideline, 3 masonry
  int unit;      // masonry unit, 0 in concrete
  int dub_pic;   // arrangement
  double plate;  // plate side, mm
  double sx1, sy1;
  double cx1;             // edge to the left in concrete, 0 none
  bool mehrfach;          // multiple use
  std::vector<double> f;  // N, Vx, Vy, Mx, My, Mz of the static kind
};

class DesignReportTest : public ReportTest {
 protected:
  // DNr: the first size that passes, else the first designed. before: inputs beyond d, set
  // just before the calculation.
  void design(const DesignInput& d, const std::function<void()>& before = {}) {
    freshState();
    S = &state();
    SetDecimalSeparator('.');
    S->Sprache = 1;
    uSprache::reloadLanguageTables();
    S->Datum = 46387;  // 31 December 2026
    uQEV::getVersion();
    uSteuerung::setdbdub();
    uSteuerung::setdbMW();
    S->varCalcMeth = d.meth;
    if (d.unit > 0) S->selMauerwerk = d.unit;
    uSteuerung::deleteAlleWerte();
    S->BauVorH = "Lagerhalle Nord";
    if (d.unit == 0) S->fckCyl = 25, S->fckCube = 30, S->Gerissen = true, S->hBauteil = 250;
    uDaten::getAnkerdaten(d.code);
    ASSERT_EQ(S->Anker, d.code);
    S->checkMehrfach = d.mehrfach;
    S->dub_pic = d.dub_pic;
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    S->loch_sym = true;
    S->x = S->y = d.plate;
    S->t = 15;
    S->sx1 = d.sx1;
    S->sy1 = d.sy1;
    if (d.cx1 > 0) {
      S->cx1 = d.cx1;
      S->RandLinks = true;
      S->RandTyp = 1;
    }
    if (d.unit > 0) {
      S->RandLinks = S->RandRechts = true;
      S->RandTyp = 2;
    }
    uSteuerung::setAchsabstaende();
    uSteuerung::setDuebelKoordinaten();
    loads(1, d.f);
    uSteuerung::setDuebelKoordinaten();
    if (before) before();
    uQEV::calc_Einwirkungen();
    uCalculation::Calculation(1, false);
    ASSERT_FALSE(S->fehler_kraefte);
    DNr = 0;
    for (int n = 1; n <= S->maxDuebelTyp && !DNr; ++n)
      if (S->var_DuebelRechnen[n][1] && S->var_IstDuebelOK[n][0]) DNr = n;
    for (int n = 1; n <= S->maxDuebelTyp && !DNr; ++n)
      if (S->var_DuebelRechnen[n][1]) DNr = n;
    ASSERT_GT(DNr, 0);
    S->druckDNr = DNr;
  }
  int DNr = 0;
};

}  // namespace qev::test

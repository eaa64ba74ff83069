#pragma once
// The design the status panel tests read: the default type (seismic and fire values) designed
// for static, seismic C2 and fire R60 loads with tension and shear, the overview shown for the
// first size listed that was designed for all three kinds.
#include "present/ResultButton.h"
#include "present/ResultsWindow.h"
#include "run/DesignRunFixture.h"
#include "state/LanguageTexts.h"
#include "state/MasonryUnits.h"
#include "state/Numbers.h"

namespace qev::test {

class StatusPanels : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator(',');
    uSprache::reloadLanguageTables();
    uSteuerung::setdbMW();
    S->userCatC = 2;
    S->fws = 2;
    S->fws_text = "R 60";
    loads(1, {20, 5, 0, 0, 0, 0});
    loads(5, {8, 2, 0, 0, 0, 0});
    loads(8, {4, 1, 0, 0, 0, 0});
    uQEV::btnBerechnungClick();
    w.FormShow();
    for (int e = 0; e < static_cast<int>(w.lsbDuebelListe.size()) && DNr == 0; ++e) {
      const int d = w.f_Suche_Ausgewahlten_Duebel(w.lsbDuebelListe[static_cast<std::size_t>(e)]);
      if (S->var_DuebelRechnen[d][1] && S->var_DuebelRechnen[d][5] && S->var_DuebelRechnen[d][8]) {
        w.lsbDuebelListeClick(e);
        DNr = d;
      }
    }
    ASSERT_GE(DNr, 1);
    ASSERT_EQ(w.selectedSize(), DNr);
  }
  uErgebnis::ResultsWindow w;
  int DNr = 0;
};

}  // namespace qev::test

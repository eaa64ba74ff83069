// Random whole designs, as a project file may bring them, through the result button, the
// results window's model, the report and its PDF: no internal error escapes, and no page or sheet
// shows a negative per cent.
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/TypeLoading.h"
#include "catalogue/TypeTable.h"
#include "present/ResultButton.h"
#include "present/ResultsWindow.h"
#include "report/DesignReport.h"
#include "report/PdfStandardFonts.h"
#include "report/ReportRun.h"
#include "state/LanguageTexts.h"
#include "state/MasonryUnits.h"

namespace qev::test {
namespace {

// Answers every question as a user who lets the design go on.
class YesMessages : public IMessages {
 public:
  // Title and text are ignored. Only the kind decides, so a question never stops a design halfway,
  // and every other box is just acknowledged.
  BoxAnswer showBox(BoxKind kind, const std::string&, const std::string&) override {
    return kind == BoxKind::Question ? BoxAnswer::Yes : BoxAnswer::Ok;
  }
};

// A small generator of our own, so the designs are the same with every standard library.
class Dice {
 public:
  // The state must not be 0: the shifts and xors would keep it 0 for good. The + 1 gives seed 0
  // the state 1.
  explicit Dice(std::uint64_t seed) : x_(seed * 2654435761u + 1) {}
  std::uint64_t next() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 7;
    x_ ^= x_ << 17;
    return x_;
  }
  // Both ends are included: pick(1, 6) adds a remainder of 0 to 5 to 1. hi must not be below lo;
  // with hi = lo - 1 the modulus would be 0.
  int pick(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
  // Moves in millionths of the range, both ends reachable: real(80, 600) with remainder 500000
  // gives 80 + 520 x 0.5 = 340.
  double real(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() % 1000001) / 1e6; }
  bool chance(int percent) { return pick(1, 100) <= percent; }

 private:
  std::uint64_t x_;
};

// A row with a second code enters twice, so both of its variants can be drawn; a code2 of 0 means
// there is none.
std::vector<int> allCodes() {
  std::vector<int> v;
  for (const auto& r : catalogue::typeRows()) {
    v.push_back(r.code);
    if (r.code2) v.push_back(r.code2);
  }
  return v;
}

class Robustness : public DesignReportTest {
 protected:
  YesMessages yes;

  // Replaces only the message service and keeps the others. The services hold a pointer to the
  // fixture's member, so it has to live as long as they are in use.
  void installYes() {
    Services s = services();
    s.messages = &yes;
    installServices(s);
  }

  std::string describe() const {
    std::ostringstream o;
    o << "type " << S->Anker << " meth " << S->varCalcMeth << " unit " << S->selMauerwerk << " pic " << S->dub_pic
      << " plate " << S->x << "x" << S->y << " t " << S->t << " s " << S->sx1 << "/" << S->sy1 << " c " << S->cx1 << "/"
      << S->cx2 << "/" << S->cy1 << "/" << S->cy2 << " h " << S->hBauteil << " moertel " << S->moertel << " e " << S->e
      << " mehrfach " << S->checkMehrfach << " cracked " << S->Gerissen;
    for (int k = 1; k <= 10; ++k)
      if (S->var_kraftRechnen[k]) {
        o << " kind " << k << ":";
        for (int c = 1; c <= 6; ++c) o << " " << S->var_Fd[k][c];
      }
    return o.str();
  }

  // Every design draws from the same running generator, so adding, removing or reordering a draw
  // changes this design and all that follow it.
  void randomDesign(Dice& d, const std::vector<int>& codes) {
    freshState();
    installYes();
    S = &state();
    SetDecimalSeparator(',');
    S->Sprache = 1;
    uSprache::reloadLanguageTables();
    S->Datum = 46387;
    uQEV::getVersion();
    uSteuerung::setdbdub();
    uSteuerung::setdbMW();
    const int code = codes[static_cast<std::size_t>(d.pick(0, static_cast<int>(codes.size()) - 1))];
    // Loaded before the method is chosen, because the choice reads CM_MW; loaded once more after
    // deleteAlleWerte.
    uDaten::getAnkerdaten(code);
    S->varCalcMeth = S->CM_MW ? 3 : d.pick(0, 2);
    if (S->CM_MW) S->selMauerwerk = d.pick(1, 15);
    uSteuerung::deleteAlleWerte();
    uDaten::getAnkerdaten(code);
    // The two arrays are parallel and share one index, so the strengths stay a matching pair: k =
    // 2 gives 30 and 37.
    static const int cyl[] = {20, 25, 30, 35, 40, 45, 50}, cube[] = {25, 30, 37, 45, 50, 55, 60};
    const int k = d.pick(0, 6);
    S->fckCyl = cyl[k];
    S->fckCube = cube[k];
    S->Gerissen = d.chance(50);
    S->hBauteil = d.real(80, 600);
    S->dub_pic = d.pick(1, 48);
    uSteuerung::setRasterPos();
    uSteuerung::setGruppe();
    S->loch_sym = true;
    S->x = d.real(80, 700);
    S->y = d.real(80, 700);
    S->t = d.real(4, 40);
    S->sx1 = d.real(30, 400);
    S->sx2 = d.real(30, 400);
    S->sy1 = d.real(30, 400);
    S->sy2 = d.real(30, 400);
    // Flag and distance are set together: without an edge the distance is 0, with one it is at
    // least 30, so the two never contradict each other here.
    auto edge = [&](double& c, bool& flag) {
      flag = d.chance(35);
      c = flag ? d.real(30, 600) : 0;
    };
    edge(S->cx1, S->RandLinks);
    edge(S->cx2, S->RandRechts);
    edge(S->cy1, S->RandOben);
    edge(S->cy2, S->RandUnten);
    // Counts the edges, 0 to 4: left and top alone give 2.
    S->RandTyp = int(S->RandLinks) + int(S->RandRechts) + int(S->RandOben) + int(S->RandUnten);
    if (d.chance(25)) {
      S->moertel = d.pick(1, 5);
      S->e = d.real(0, 40);
      // Half the plate plus the stand-off: t = 20 and e = 10 give 20. Both must be drawn before
      // this line.
      S->e1 = S->t / 2 + S->e;
      S->AlphaM = d.chance(50) ? 1.0 : 2.0;
      S->MoertelDruckfestigkeit = d.real(10, 50);
      S->matAnbauteil = d.pick(0, 1);
    }
    uSteuerung::setAchsabstaende();
    uSteuerung::setDuebelKoordinaten();
    // The first three components scale with F, the last three with M, and each is 0 in about 40 %
    // of draws. row(1, 30, 3) thus stays within ±30 and ±3.
    auto row = [&](int Art, double F, double M) {
      std::vector<double> f(6);
      for (int c = 0; c < 6; ++c) f[static_cast<std::size_t>(c)] = d.chance(60) ? d.real(-1, 1) * (c < 3 ? F : M) : 0;
      loads(Art, f);
    };
    if (S->dyna) {
      for (int c = 1; c <= 6; ++c) {
        S->Fsdmin[c] = d.chance(50) ? d.real(-5, 5) : 0;
        // The maximum is the minimum plus a non-negative step, so the ranges below cannot be
        // negative: -2 and a step of 3 give 1 and a range of 3.
        S->Fsdmax[c] = S->Fsdmin[c] + (d.chance(50) ? d.real(0, 5) : 0);
        S->FEdmin[c] = d.chance(50) ? d.real(-3, 3) : 0;
        S->FEdmax[c] = S->FEdmin[c] + (d.chance(50) ? d.real(0, 3) : 0);
        S->sFd[c] = S->Fsdmax[c] - S->Fsdmin[c];
        S->dFd[c] = S->FEdmax[c] - S->FEdmin[c];
      }
      S->nZyklen = d.pick(0, 8);
      row(2, 10, 1);
      row(3, 5, 0.5);
    } else {
      row(1, 30, 3);
      if (d.chance(20)) {
        row(5, 20, 2);
        S->userCatC = d.pick(1, 2);
        S->redDisplacement = S->userCatC == 2 && d.chance(40);
        S->deltaNseis = d.chance(20) ? 0 : d.real(0.5, 5);
        S->deltaVseis = d.chance(20) ? 0 : d.real(0.5, 5);
      }
      if (d.chance(15)) {
        S->fws = d.pick(1, 4);
        // Values 1 to 4 of fws select load kinds 7 to 10, the last ones describe() prints.
        row(S->fws + 6, 3, 0.3);
      }
      if (d.chance(5)) row(4, 20, 2);
    }
    // What only a project file brings: a length not a number, far beyond the range or
    // negative, a negative stand-off, a C2 displacement limit of 0. The master check refuses
    // each; nothing after it may see them.
    if (d.chance(4)) {
      // Written after the coordinates were computed, so those still come from the ordinary
      // lengths. The picks below use the last index of each array; change them with the arrays.
      double* lengths[] = {&S->x, &S->y, &S->t, &S->sx1, &S->sy1, &S->cx1, &S->cy2, &S->hBauteil, &S->e};
      static const double odd[] = {std::numeric_limits<double>::quiet_NaN(), 1e9, 1e300, 1.5e5, -20};
      *lengths[d.pick(0, 8)] = odd[d.pick(0, 4)];
    }
    // Stands outside the branches above, so a dyna design can get this load too, and limits drawn
    // earlier are overwritten.
    if (d.chance(3)) {
      row(5, 20, 2);
      S->userCatC = 2;
      S->redDisplacement = true;
      S->deltaNseis = S->deltaVseis = 0;
    }
  }

  // Every text of the report pages and of the results window's sheets.
  std::vector<std::string> problems;
  // Collects instead of failing at once, so the test can count a design once and report it with
  // its description.
  void scan(const std::string& where, const std::string& text) {
    if (negativePerCent(text)) problems.push_back(where + ": " + text);
  }

  // True when the design was calculated and its results shown.
  bool exercise() {
    // Reset first, since a count left by the previous design would make a refused one look
    // calculated.
    windows.resultsShown = 0;
    uQEV::btnBerechnungClick();
    if (windows.resultsShown == 0) return false;
    uErgebnis::ResultsWindow w;
    w.FormShow();
    for (int i = 0; i < static_cast<int>(w.lsbDuebelListe.size()); ++i) {
      w.lsbDuebelListeClick(i);
      for (const auto& [name, img] : w.images)
        for (const auto& op : img.ops()) scan("sheet " + name, op.text);
      for (const auto& [name, c] : w.controls) scan("control " + name, c.text);
    }
    for (int n = 1; n <= S->maxDuebelTyp; ++n) {
      bool any = false;
      for (int a = 1; a <= 10; ++a) any = any || S->var_DuebelRechnen[n][a];
      if (!any) continue;
      // Set to the same size that renderReport receives, before the pages are built.
      S->druckDNr = n;
      const auto pages = uDruck_neu::renderReport(n);
      for (const auto& p : pages)
        for (const auto& t : textsOf(p)) scan("report size " + std::to_string(n), t.text);
      // The PDF of the report, as the output writes it.
      if (uDruck_neu::pdfWithStandardFonts(pages).empty()) problems.push_back("empty PDF");
    }
    return true;
  }
};

TEST_F(Robustness, RandomDesignsRaiseNoInternalErrorAndShowNoNegativePerCent) {
  const std::vector<int> codes = allCodes();
  Dice d(20261231);
  int errors = 0, negatives = 0, calculated = 0;
  const int designs = 2000;
  for (int i = 0; i < designs; ++i) {
    randomDesign(d, codes);
    // Taken before the run, so a failure message shows the input and not what the calculation made
    // of it.
    const std::string what = describe();
    problems.clear();
    try {
      if (exercise()) ++calculated;
    } catch (const std::exception& ex) {
      ++errors;
      if (errors <= 15) ADD_FAILURE() << "design " << i << " (" << what << "): " << ex.what();
    }
    // Also reached after an exception, so texts collected before the throw still count and one
    // design can raise both counters. Beyond 15 messages of a sort, only the totals tell.
    if (!problems.empty()) {
      ++negatives;
      if (negatives <= 15) ADD_FAILURE() << "design " << i << " (" << what << "): " << problems.front();
    }
  }
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(negatives, 0);
  // Most random designs are refused by the input checks; enough must reach the results.
  EXPECT_GT(calculated, designs / 10) << calculated;
}

}  // namespace
}  // namespace qev::test

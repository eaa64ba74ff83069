#include "report/FatiguePages.h"

#include <cmath>
#include <functional>
#include <vector>

#include "present/ResultsWindow.h"
#include "report/FatigueShearBlocks.h"
#include "report/PageHead.h"
#include "report/Primitives.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhNormal;
using qev::zhTief;

namespace {

// Far below the sheet: the prediction of a block whose indexes the state cannot hold.
constexpr int neverFits = 10000;

int anchorCount() {
  const qev::DesignState& s = qev::state();
  return s.dbdub[s.dub_pic].recduebanz;
}

// The edges of the "+" and the "-" columns from the governing edge; false when the state
// names no edge 1..4 or no direction 1..2.
bool edgePair(int DNr, int Art, int& plus, int& minus) {
  const qev::DesignState& s = qev::state();
  const int e = s.var_Schlecht_Rand[DNr][Art];
  if (e < 1 || e > 4) return false;
  const int prev = e == 1 ? 4 : e - 1, next = e == 4 ? 1 : e + 1;
  switch (s.var_massgRichtg[DNr][Art][e]) {
    case 1:
      plus = e;
      minus = prev;
      return true;
    case 2:
      plus = prev;
      minus = next;
      return true;
    default:
      return false;
  }
}

// Page head, product title, approval, page title; leaves zeile below the space of the force
// table. False for DNr 0, which prints nothing.
bool pageStart(int DNr) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  if (DNr == 0) return false;
  druckKopf(help_preview);
  p.zeile = 43;
  p.spalte = 20;
  p.varGroesse = 9;
  formel(20, p.zeile + 4, s.Duebelname + " " + s.Dueb_kurz + " " + s.Duebeltyp[DNr], "Arial", zhNormal, 9, 700);
  formel(20, p.zeile + 8, s.Zulassung2, "Arial", zhNormal, 9, 400);
  formel(20, p.zeile + 16, T(625), "Arial", zhNormal, 9, 700);
  p.zeile += 32 + 4 * anchorCount();
  return true;
}

// One column pair of the force table: the force letter, the index of the pair and the
// values of anchor i.
struct Pair {
  const char* letter;
  std::string index;  // after "Ed," / "Elod,"
  std::function<double(int)> range, lower;
};

// The force table from y 59 with the given pairs, then the end of the sheet.
void forceTable(const std::vector<Pair>& pairs) {
  qev::ReportPage& p = seite();
  p.zeile = 59;
  p.spalte = 20;
  formel(20, 63, T(249), "Arial", zhNormal, 9, 700);
  formel(20, 67, T(86), "Arial", zhNormal, 9, 700);
  const int y = p.zeile + 8;
  p.spalte = 10;
  for (const Pair& c : pairs) {
    p.spalte += 25;
    formel(p.spalte, y, "D", "Symbol", zhNormal, 9);
    formel(p.spalte, y, c.letter, "Arial", zhNormal, 9);
    formel(p.spalte, y, "Ed," + c.index, "Arial", zhTief, 9);
    formel(p.spalte + 12, y, c.letter, "Arial", zhNormal, 9);
    formel(p.spalte + 12, y, "Elod," + c.index, "Arial", zhTief, 9);
    formel(p.spalte + 4, 71, "[kN]", "Arial", zhNormal, 9, 400, qev::tBlack, true);
    formel(p.spalte + 15, 71, "[kN]", "Arial", zhNormal, 9, 400, qev::tBlack, true);
  }
  auto two = [](double v) { return std::isfinite(v) ? RoundFormatfloat(qev::Fixed4(v), 2) : std::string("-"); };
  for (int i = 1; i <= anchorCount(); ++i) {
    const int row = 63 + 4 * (i + 2);
    formel(20, row, qev::IntToStr(i), "Arial", zhNormal, 9, 700);
    p.spalte = 10;
    for (const Pair& c : pairs) {
      p.spalte += 25;
      formel(p.spalte + 4, row, two(c.range(i)), "Arial", zhNormal, 9, 400, qev::tBlack, true);
      formel(p.spalte + 15, row, two(c.lower(i)), "Arial", zhNormal, 9, 400, qev::tBlack, true);
    }
  }
  help_preview->NewPage();
}

// The shear pairs of the deferrable blocks, by the page flags.
void edgePairs(int DNr, int Art, std::vector<Pair>& pairs) {
  const qev::DesignState& s = qev::state();
  int plus = 0, minus = 0;
  if (s.RandTyp != 0 && edgePair(DNr, Art, plus, minus)) {
    const int e = s.var_Schlecht_Rand[DNr][Art];
    if (s.flagBetonkante1)
      pairs.push_back({"V", "c+", [=, &s](int i) { return s.var_dVEdcplus[DNr][Art][i][plus]; },
                       [=, &s](int i) { return s.var_VElodcplus[DNr][Art][i][plus]; }});
    if (s.flagBetonkante2)
      pairs.push_back({"V", "c-", [=, &s](int i) { return s.var_dVEdcminus[DNr][Art][i][minus]; },
                       [=, &s](int i) { return s.var_VElodcMinus[DNr][Art][i][minus]; }});
    if (s.flagPryout2)
      pairs.push_back({"V", "cp", [=, &s](int i) { return s.var_dVEdcp[DNr][Art][i][e]; },
                       [=, &s](int i) { return s.var_VElodcp[DNr][Art][i][e]; }});
  }
}
Pair groupPryout(int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  return {"V", "cp", [=, &s](int i) { return s.var_dVEdcp[DNr][Art][i][0]; },
          [=, &s](int i) { return s.var_VElodcp[DNr][Art][i][0]; }};
}

bool fits(int predicted) { return predicted < fatigueBottom; }

}  // namespace

int checkPryout(int DNr, int Art, int y, int fall) {
  const qev::DesignState& s = qev::state();
  int e = 0, m = 0;
  if (fall == 2) {
    e = s.var_Schlecht_Rand[DNr][Art];
    if (e < 0 || e > 4) return neverFits;
    m = s.var_pryoutMom[DNr][Art][e];
    if (m < 0 || m > 2) return neverFits;
  }
  return s.var_VmSdDyn[DNr][Art][e][m] == 0 && s.var_VmSd[DNr][Art] == 0 ? y + 33 : y + 41;
}

int checkBetonkantenbruch(int DNr, int Art, int y, int fall) {
  const qev::DesignState& s = qev::state();
  const int e = s.var_Schlecht_Rand[DNr][Art];
  if (e < 1 || e > 4) return neverFits;
  const int r = s.var_massgRichtg[DNr][Art][e];
  if (r < 1 || r > 2) return neverFits;
  const auto& V = fall == 1 ? s.var_V_cplus_sd : s.var_V_cminus_sd;
  const int k = fall == 1 ? s.var_maxEbeneRandCplus[DNr][Art][e][r] : s.var_maxEbeneRandCminus[DNr][Art][e][r];
  if (k < 0 || k > 3) return neverFits;
  if (V[DNr][Art][e][k][r] == 0) return y + 33;
  int c = 0;
  for (int level = 1; level <= 3; ++level)
    if (V[DNr][Art][e][level][r] != 0) ++c;
  // Three sections of one line per loaded level and the foot: 25 + 4 (c - 1), 5 + 4 c twice, 8.
  return y + 39 + 12 * c;
}

void druckDynamikSeite1(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  // The flags belong to this report only: a stale mark must not hide or repeat a block.
  s.flagBetonkante1 = s.flagBetonkante2 = s.flagPryout1 = s.flagPryout2 = false;
  if (!pageStart(DNr)) return;
  qev::ReportPage& p = seite();
  const bool tension = s.var_dNhEd[DNr][Art] > 0, shear = s.var_dVhEd[DNr][Art] > 0;
  p.zeile = druckStahlNachweisDyna(DNr, Art, p.zeile);
  if (tension) p.zeile = druckAuslastungStahlZug(DNr, Art, p.zeile);
  if (shear) p.zeile = druckAuslastungStahlQuer(DNr, Art, p.zeile);
  p.zeile = druckBetonNachweisDyna(DNr, Art, p.zeile);
  if (tension) {
    p.zeile = druckAuslastungBetonausbruch(DNr, Art, p.zeile);
    p.zeile = druckAuslastungSpalten(DNr, Art, p.zeile);
  }
  if (shear) {
    if (s.RandTyp != 0) {
      if (!fits(checkBetonkantenbruch(DNr, Art, p.zeile, 1))) {
        s.flagBetonkante1 = s.flagBetonkante2 = s.flagPryout2 = false;
      } else {
        p.zeile = druckAuslastungBetonkantenbruch(DNr, Art, p.zeile, 1);
        s.flagBetonkante1 = true;
        if (!fits(checkBetonkantenbruch(DNr, Art, p.zeile, 2))) {
          s.flagBetonkante2 = s.flagPryout2 = false;
        } else {
          p.zeile = druckAuslastungBetonkantenbruch(DNr, Art, p.zeile, 2);
          s.flagBetonkante2 = true;
          s.flagPryout2 = fits(checkPryout(DNr, Art, p.zeile, 2));
          if (s.flagPryout2) p.zeile = druckAuslastungPryout2(DNr, Art, p.zeile);
        }
      }
    }
    // With an edge the group's pry-out only follows the edge's pry-out on this page.
    s.flagPryout1 = fits(checkPryout(DNr, Art, p.zeile, 1)) && (s.flagPryout2 || s.RandTyp == 0);
    if (s.flagPryout1) p.zeile = druckAuslastungPryout(DNr, Art, p.zeile);
  }

  std::vector<Pair> pairs;
  if (s.var_TensionLoads[Art]) {
    pairs.push_back({"N", "s", [=, &s](int i) { return s.var_dNEd[DNr][Art][i]; },
                     [=, &s](int i) { return s.var_NElod[DNr][Art][i]; }});
    const bool group = s.var_NDubGruppe[DNr][Art];
    pairs.push_back({"N", s.Gerissen ? "c" : "c/sp",
                     [=, &s](int i) { return group ? s.var_dNEd[DNr][Art][i] : s.var_DuebelNi[DNr][Art][i]; },
                     [=, &s](int i) { return group ? s.var_NElod[DNr][Art][i] : 0.0; }});
  }
  if (s.var_ShearLoads[Art]) {
    pairs.push_back({"V", "s", [=, &s](int i) { return s.var_dVEd[DNr][Art][i]; },
                     [=, &s](int i) { return s.var_VElod[DNr][Art][i]; }});
    edgePairs(DNr, Art, pairs);
    if (s.flagPryout1) pairs.push_back(groupPryout(DNr, Art));
  }
  forceTable(pairs);
}

void druckDynamikSeite2(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  if (!pageStart(DNr)) return;
  qev::ReportPage& p = seite();
  // Here a flag turns from "printed on page 1" into "printed on this page".
  if (s.var_dVhEd[DNr][Art] > 0) {
    if (s.RandTyp != 0) {
      if (!fits(checkBetonkantenbruch(DNr, Art, p.zeile, 1))) {
        s.flagBetonkante1 = s.flagBetonkante2 = s.flagPryout2 = false;
      } else {
        s.flagBetonkante1 = !s.flagBetonkante1;
        if (s.flagBetonkante1) p.zeile = druckAuslastungBetonkantenbruch(DNr, Art, p.zeile, 1);
        if (fits(checkBetonkantenbruch(DNr, Art, p.zeile, 2))) {
          s.flagBetonkante2 = !s.flagBetonkante2;
          if (s.flagBetonkante2) p.zeile = druckAuslastungBetonkantenbruch(DNr, Art, p.zeile, 2);
          s.flagPryout2 = fits(checkPryout(DNr, Art, p.zeile, 2)) && !s.flagPryout2;
          if (s.flagPryout2) p.zeile = druckAuslastungPryout2(DNr, Art, p.zeile);
        } else {
          s.flagBetonkante2 = s.flagPryout2 = false;
        }
      }
    }
    if (!fits(checkPryout(DNr, Art, p.zeile, 1))) {
      s.flagPryout1 = false;
    } else if (!s.flagPryout1) {
      p.zeile = druckAuslastungPryout(DNr, Art, p.zeile);
      s.flagPryout1 = true;
    }
  }
  std::vector<Pair> pairs;
  if (s.var_ShearLoads[Art]) {
    edgePairs(DNr, Art, pairs);
    if (s.flagPryout1) pairs.push_back(groupPryout(DNr, Art));
  }
  forceTable(pairs);
}

void druckDynamikSeite3(int DNr, int Art, bool kantePryout) {
  const qev::DesignState& s = qev::state();
  if (!pageStart(DNr)) return;
  qev::ReportPage& p = seite();
  kantePryout = kantePryout && s.RandTyp != 0 && uErgebnis::edgePryoutKnown(DNr, Art);
  if (kantePryout) p.zeile = druckAuslastungPryout2(DNr, Art, p.zeile);
  if (!s.flagPryout1) p.zeile = druckAuslastungPryout(DNr, Art, p.zeile);
  std::vector<Pair> pairs;
  if (s.var_ShearLoads[Art]) {
    if (kantePryout) {
      const int e = s.var_Schlecht_Rand[DNr][Art];
      pairs.push_back({"V", "cp", [=, &s](int i) { return s.var_dVEdcp[DNr][Art][i][e]; },
                       [=, &s](int i) { return s.var_VElodcp[DNr][Art][i][e]; }});
    }
    if (!s.flagPryout1) pairs.push_back(groupPryout(DNr, Art));
  }
  forceTable(pairs);
}

}  // namespace uDruck_neu

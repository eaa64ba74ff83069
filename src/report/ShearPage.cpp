#include "report/ShearPage.h"

#include "report/MasonryShearBlocks.h"
#include "report/PageHead.h"
#include "report/Primitives.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhNormal;
using qev::zhTief;

namespace {

std::string suffixOf(int Art, int varCalcMeth) {
  if (Art == 4) return ",(A2/A3)";
  if (Art == 5) return varCalcMeth <= 1 ? ",eq" : ",seis";
  if (Art >= 7 && Art <= 10) return ",fi";
  return "";
}

// Head, edition logo, product and approval lines; leaves zeile at 43 and spalte at 20.
void productLines(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.varSpalte = Art == 5 ? 5 : 0;
  druckKopf(help_preview);
  p.zeile = 43;
  p.spalte = 20;
  if (s.torvik) {
    p.spalte = 37;
    uDruckSkizze::DruckeTorvikLogo(help_preview, 2);
  }
  p.varGroesse = 9;
  const bool boolHelp = s.varCalcMeth > 1 ? s.fckCube == 15 : s.fckCyl == 12;
  std::string name = s.Duebelname + " " + s.Dueb_kurz + " " + s.Duebeltyp[DNr];
  std::string zweite = s.Zulassung;
  if (s.propC1215 && boolHelp) {
    zweite = s.Zulassung2;
  } else if (s.propVarHef || s.patrone) {
    name += " hef = " + RoundFormatfloat(qev::Fixed4(s.hef[DNr]), 0) + "mm";
    zweite = s.dorvet && s.bohrer == 1 ? s.Zulassung2 : s.Zulassung;
  } else if (s.dyna) {
    zweite = s.Zulassung2;
  }
  formel(p.spalte, p.zeile + 4, name, "Arial", zhNormal, 9, 700);
  formel(p.spalte, p.zeile + 8, zweite, "Arial", zhNormal, 9, 400);
  p.spalte = 20;
}

std::string pageTitle(int Art) {
  const qev::DesignState& s = qev::state();
  std::string titel = T(275);
  if (Art == 5) titel += " " + T(723) + " (C" + qev::IntToStr(s.userCatC) + ")";
  if (Art >= 7 && Art <= 10) titel += " " + T(372) + " " + s.fws_text;
  return titel;
}

// The shear forces of the anchors from zeile; zeile is left unchanged (the caller adds 24).
void forceTable(int DNr, int Art, const std::string& ed) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  const std::string kuerzel = suffixOf(Art, s.varCalcMeth);
  const int Y = p.zeile;
  formel(20, Y + 4, T(249), "Arial", zhNormal, 9, 700);
  formel(20, Y + 8, T(86), "Arial", zhNormal, 9, 700);
  const char* index[3] = {"", "x,", "y,"};
  for (int r = 0; r < 3; ++r) {
    formel(20, Y + 12 + 4 * r, "V", "Arial", zhNormal, 9);
    formel(20, Y + 12 + 4 * r, index[r] + ed + kuerzel, "Arial", zhTief, 9);
    formel(30 + p.varSpalte, Y + 12 + 4 * r, "[kN]", "Arial", zhNormal, 9);
  }
  const int g = s.Gruppe;
  const bool shown[7] = {false,
                         true,
                         g > 1,
                         g != 20 && g > 2,
                         g != 20 && g != 30 && g > 3,
                         g != 20 && g != 30 && g > 4,
                         g != 20 && g != 30 && g > 4};
  const int columns[7] = {0, p.Tab5, p.Tab7, p.Tab9, p.Tab11, p.Tab13, p.Tab15};
  auto two = [](double v) { return RoundFormatfloat(qev::Fixed4(v), 2); };
  for (int j = 1; j <= 6; ++j) {
    if (!shown[j]) continue;
    formel(columns[j], Y + 8, " " + qev::IntToStr(j), "Arial", zhNormal, 9, 700);
    formel(columns[j], Y + 12, two(s.var_DuebelQ_res[DNr][Art][j]), "Arial", zhNormal, 9, 400);
    formel(columns[j], Y + 16, two(s.var_DuebelQi[DNr][Art][j][1]), "Arial", zhNormal, 9, 400);
    formel(columns[j], Y + 20, two(s.var_DuebelQi[DNr][Art][j][2]), "Arial", zhNormal, 9, 400);
  }
}

// The shear displacements of seismic category C2: cells 25 mm apart.
void displacements(int DNr) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.spalte = 20;
  p.varSpalte = 25;
  p.zeile += 4;
  formel(20, p.zeile, T(1028), "Arial", zhNormal, 9, 700);
  p.zeile += 4;
  const int Y = p.zeile;
  const std::string eq = s.varCalcMeth <= 1 ? "V,eq(DLS)" : "V,seis(DLS)";
  auto cell = [&](const std::string& index, const std::string& extra, const std::string& value) {
    formel(p.spalte, Y, "d", "Symbol", zhNormal, 9);
    formel(p.spalte, Y, index, "Arial", zhTief, 9);
    if (!extra.empty()) formel(p.spalte, Y, extra, "Arial", zhTief, 9);
    formel(p.spalte, Y + 4, value, "Arial", zhNormal, 9);
    p.spalte += p.varSpalte;
  };
  cell("V,req(DLS)", "", requiredDisplacement(false, DNr) + " mm");
  if (s.CM_TR029 && s.faktorDelVseis[DNr] > 0)
    cell(eq, "-" + T(1026), qev::FormatFloat("0.0##", s.faktorDelVseis[DNr]));
  cell(eq, "", qev::FormatFloat("0.0##", s.delVseis[DNr]) + " mm");
  p.zeile = Y + 8;
}
}  // namespace

bool aufDieserSeite(int help, bool& flag) {
  qev::DesignState& s = qev::state();
  if (s.flagSeite2 == 0 && help <= 280) return true;
  flag = true;
  s.flagSeite2 = 1;
  return false;
}

int kantenbruchAufSeite(int DNr, int Art, int y) {
  // On a full page the edge block goes to the continuation page rather than past the bottom
  // margin.
  if (!aufDieserSeite(y + hoeheBetonkantenbruch(DNr, Art), qev::state().flag6)) return y;
  return druckBetonkantenbruch(DNr, Art, y);
}

void druckQuerzug(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  s.flagSeite2 = 0;
  s.flag1 = s.flag2 = s.flag3 = s.flag4 = s.flag5 = false;
  s.flag6 = false;
  if (DNr == 0) return;
  const std::string kuerzelEd = s.varCalcMeth <= 1 ? "Ed" : "Sd";
  productLines(DNr, Art);
  formel(20, p.zeile + 16, pageTitle(Art), "Arial", zhNormal, 9, 700);
  p.zeile += 20;
  forceTable(DNr, Art, kuerzelEd);
  p.zeile += 24;
  if (Art == 5 && s.userCatC == 2) displacements(DNr);
  // A block that cannot be printed shows its check refused and the page goes on.
  auto block = [&](const std::string& title, int (*druck)(int, int, int)) {
    p.zeile = guardedBlock(p.zeile, title, [&](int row) { return druck(DNr, Art, row); });
  };
  block(T(253) + " " + T(172), druckStahlversagenQuerzug);
  if (s.e > 0 || s.matAnbauteil == 1) block(T(253) + " " + T(171), druckStahlversagenQuerzugHebelarm);
  if (!s.CM_MW) {
    block(T(258), druckPryout);
    block(T(259), kantenbruchAufSeite);
  }

  if (s.CM_MW) druckQuerzugMW(DNr, Art);

  // The interaction goes to the continuation page when its predicted bottom passes 280 mm or
  // a block before it went there.
  if (interaktionGilt(DNr, Art)) {
    int help = p.zeile + 16;
    if (s.varCalcMeth <= 1) {
      const int k = s.dbdub[s.dub_pic].recduebanz;
      help = p.zeile + (s.var_Abstandsmontage[DNr][Art] ? 2 : 1) * (44 + 5 * (k - 1));
    }
    if (aufDieserSeite(help, s.flag5)) {
      if (s.varCalcMeth <= 1) {
        formel(20, p.zeile + 4, T(920), "Arial", zhNormal, 9, 700);
        p.zeile += 8;
      }
      p.zeile = druckInteraktion(DNr, Art, p.zeile);
    }
  }
  help_preview->NewPage();
}

void druckQuerzug2(int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  if (DNr == 0) return;
  productLines(DNr, Art);
  // With the newer code only the interaction is deferred, unless the edge block went too.
  const bool newerInteractionOnly = s.varCalcMeth <= 1 && !s.flag6;
  if (newerInteractionOnly) {
    formel(20, p.zeile + 16, T(920), "Arial", zhNormal, 9, 700);
    p.zeile += 20;
  } else {
    formel(20, p.zeile + 16, pageTitle(Art) + " (" + T(871) + ")", "Arial", zhNormal, 9, 700);
    p.zeile += 20;
    forceTable(DNr, Art, s.varCalcMeth <= 1 ? "Ed" : "Sd");
    p.zeile += 24;
  }
  druckQuerzug2MW(DNr, Art);
  if (s.flag6) p.zeile = druckBetonkantenbruch(DNr, Art, p.zeile);
  if (s.flag5) {
    if (s.varCalcMeth <= 1 && !newerInteractionOnly) {
      formel(20, p.zeile + 4, T(920), "Arial", zhNormal, 9, 700);
      p.zeile += 8;
    }
    p.zeile = druckInteraktion(DNr, Art, p.zeile);
  }
  help_preview->NewPage();
}

}  // namespace uDruck_neu

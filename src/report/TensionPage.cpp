#include "report/TensionPage.h"

#include "report/PageHead.h"
#include "report/Primitives.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;

namespace {}  // namespace

void druckZug(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  if (DNr == 0) return;
  const std::string kuerzelEd = s.varCalcMeth > 1 ? "Sd" : "Ed";
  std::string kuerzel;
  if (Art == 4) kuerzel = ",A2/3";
  if (Art == 5) kuerzel = s.varCalcMeth > 1 ? ",seis" : ",eq";
  if (Art >= 7 && Art <= 10) kuerzel = ",fi";
  p.varSpalte = Art == 5 ? 5 : 0;
  const bool boolHelp = s.varCalcMeth > 1 ? s.fckCube == 15 : s.fckCyl == 12;

  druckKopf(help_preview);
  p.varGroesse = 9;
  p.zeile = 43;
  p.spalte = 20;
  if (s.torvik) {
    p.spalte = 37;
    uDruckSkizze::DruckeTorvikLogo(help_preview, 2);
  }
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
  std::string titel = T(252);
  if (Art == 5) titel += " " + T(723) + " (C" + qev::IntToStr(s.userCatC) + ")";
  if (Art >= 7 && Art <= 10) titel += " " + T(372) + " " + s.fws_text;
  formel(20, p.zeile + 16, titel, "Arial", zhNormal, 9, 700);
  p.zeile += 20;

  // The anchor forces.
  const int Y = p.zeile;
  formel(20, Y + 4, T(249), "Arial", zhNormal, 9, 700);
  formel(20, Y + 8, T(86), "Arial", zhNormal, 9, 700);
  formel(20, Y + 12, "N", "Arial", zhNormal, 9);
  formel(20, Y + 12, kuerzelEd + kuerzel, "Arial", zhTief, 9);
  p.spalte = p.varSpalte + 30;
  formel(p.spalte, Y + 12, "[kN]", "Arial", zhNormal, 9);
  const int g = s.Gruppe;
  const bool shown[7] = {false,
                         true,
                         g > 1,
                         g != 20 && g > 2,
                         g != 20 && g != 30 && g > 3,
                         g != 20 && g != 30 && g > 4,
                         g != 20 && g != 30 && g > 4};
  const int columns[7] = {0, p.Tab5, p.Tab7, p.Tab9, p.Tab11, p.Tab13, p.Tab15};
  bool flagDruckLast = false;
  for (int i = 1; i <= 6; ++i) {
    if (!shown[i]) continue;
    formel(columns[i], Y + 8, " " + qev::IntToStr(i), "Arial", zhNormal, 9, 700);
    const double druck = s.var_DuebelNiDruck[DNr][Art][i];
    std::string value;
    if (druck < 0) {
      value = RoundFormatfloat(qev::Fixed4(druck), 2, 1) + "*)";
      flagDruckLast = true;
    } else {
      value = RoundFormatfloat(qev::Fixed4(s.var_DuebelNi[DNr][Art][i]), 2, 1);
    }
    formel(columns[i], Y + 12, value, "Arial", zhNormal, 9, 400);
  }
  if (flagDruckLast) {
    formel(20, Y + 16, "*) " + T(976), "Arial", zhNormal, 7, 400);
    p.zeile = Y + 20;
  } else {
    p.zeile = Y + 16;
  }

  // The tension displacements of seismic category C2.
  if (Art == 5 && s.userCatC == 2) {
    p.spalte = 20;
    p.varSpalte = 25;
    p.zeile += 4;
    formel(20, p.zeile, T(1027), "Arial", zhNormal, 9, 700);
    p.zeile += 4;
    const int Yd = p.zeile;
    const std::string eq = s.varCalcMeth > 1 ? "N,seis(DLS)" : "N,eq(DLS)";
    auto label = [&](int x, const char* letter, const std::string& index) {
      formel(x, Yd, letter, "Symbol", zhNormal, 9);
      formel(x, Yd, index, "Arial", zhTief, 9);
    };
    label(20, "d", "N,req(DLS)");
    formel(20, Yd + 4, requiredDisplacement(true, DNr) + " mm", "Arial", zhNormal, 9);
    const bool factor = s.CM_TR029 && s.faktorDelNseis[DNr] > 0;
    if (factor) {
      label(45, "t", "Ed");
      formel(45, Yd + 4, RoundFormatfloat(qev::Fixed4(s.tau[DNr][Art]), 3) + " N/mm", "Arial", zhNormal, 9);
      formel(45, Yd + 4, "2", "Arial", zhHoch, 9);
      label(70, "d", eq);
      formel(70, Yd, "-" + T(1026), "Arial", zhTief, 9);
      formel(70, Yd + 4, qev::FormatFloat("0.0##", s.faktorDelNseis[DNr]), "Arial", zhNormal, 9);
    }
    const int x4 = factor ? 95 : 45;
    label(x4, "d", eq);
    formel(x4, Yd + 4, qev::FormatFloat("0.0##", s.delNseis[DNr]) + " mm", "Arial", zhNormal, 9);
    p.zeile = Yd + 8;
  }

  // The blocks, each from the y the one before left; one that cannot be printed shows its
  // check refused and the page goes on.
  auto block = [&](int title, int (*druck)(int, int, int)) {
    p.zeile = guardedBlock(p.zeile, T(title), [&](int row) { return druck(DNr, Art, row); });
  };
  block(253, druckStahlversagenZug);
  if (s.CM_TR029)
    block(494, druckHerausziehenBetonausbruch);
  else
    block(s.CM_MW ? 852 : 254, druckHerausziehen);
  if (s.CM_MW) {
    block(853, druckAusbruchMW);
    block(854, druckHerausziehenStein);
  } else {
    block(255, druckBetonausbruch);
    block(269, druckSpalten);
  }
  help_preview->NewPage();
}

}  // namespace uDruck_neu

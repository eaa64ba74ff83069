#include <cmath>

#include "present/ResultOutcome.h"
#include "report/Primitives.h"
#include "report/ShearPage.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;

namespace {}  // namespace

int druckStahlversagenQuerzugHebelarm(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  const bool newer = s.varCalcMeth <= 1;
  const std::string ed = newer ? "Ed" : "Sd";
  std::string kuerzel;  // no seismic suffix in this block
  if (Art == 4) kuerzel = ",(A2/A3)";
  if (Art >= 7 && Art <= 10) kuerzel = ",fi";
  p.varSpalte = Art == 5 ? 5 : 0;
  p.varGroesse = 9;
  auto piece = [&](int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    formel(x, y, t, font, art, p.varGroesse);
  };
  auto fmt = [](double v, int digits) { return RoundFormatfloat(qev::Fixed4(v), digits); };

  formel(20, row + 4, T(253) + " " + T(171), "Arial", zhNormal, 9, 700);
  if (!s.var_Abstandsmontage[DNr][Art]) {
    // Not needed: the conditions under which the fixture takes no lever arm, with e and d.
    formel(30, row + 10, T(328), "Arial", zhNormal, 9, 400);
    if (!newer) {
      formel(30, row + 15, T(513), "Arial", zhNormal, 9, 400);
      formel(30, row + 20, T(514) + " " + T(516), "Arial", zhNormal, 9, 400);
      blockFrame(row + 6, row + 21);
      row += 25;
    } else {
      formel(30, row + 15, T(1042), "Arial", zhNormal, 9, 400);
      formel(30, row + 20, T(1043), "Arial", zhNormal, 9, 400);
      formel(30, row + 25, T(1044), "Arial", zhNormal, 9, 400);
      blockFrame(row + 6, row + 26);
      row += 30;
    }
    p.spalte = 20;
    p.varGroesse = 8;
    piece(20, row, "e", zhNormal);
    piece(20, row + 4, qev::FormatInput("0", s.e) + " mm", zhNormal);
    piece(40, row, "d", zhNormal);
    piece(40, row + 4, fmt(s.Mgew[DNr], 0) + " mm", zhNormal);
    return row + 8;
  }
  blockFrame(row + 6, row + 16);
  if (s.var_MRks[DNr][Art] <= 0) {
    // The tension leaves no bending resistance.
    formel(30, row + 10, fmt(s.var_StatusNRks[DNr][Art] * 100, 0) + "% " + T(400) + " " + T(401), "Arial", zhNormal, 9,
           400, qev::tRed);
    return row + 19;
  }

  utilisationColumn(row, s.var_StatusVRks2[DNr][Art]);

  const int v = p.varSpalte;
  const int a = 45, b = a + 15 + v, c = b + 10, d = c + 15 + v, e = d + 5, f = e + 10 + v, g = f + 10;
  const std::string nr = newer ? qev::IntToStr(s.var_massDuebNrV2[DNr][Art]) : "";
  int y = row + 10;
  piece(a, y, "V", zhNormal);
  piece(a, y, newer ? nr : "h", zhHoch);
  piece(a, y, ed, zhTief);
  piece(a, y, kuerzel, zhTief);
  piece(b, y, "≤", zhNormal, "Arial Unicode MS");
  piece(c, y, "V", zhNormal);
  if (newer) piece(c, y, nr, zhHoch);
  piece(c, y, newer ? "Rk,s,M" : "Rk,s", zhTief);
  piece(c, y, kuerzel, zhTief);
  piece(d, y, "/", zhNormal);
  piece(e, y, "g", zhNormal, "Symbol");
  piece(e, y, "Ms", zhTief);
  piece(e, y, kuerzel, zhTief);
  piece(f, y, "=", zhNormal);
  piece(g, y, "V", zhNormal);
  if (newer) piece(g, y, nr, zhHoch);
  piece(g, y, newer ? "Rd,s,M" : "Rd,s", zhTief);
  piece(g, y, kuerzel, zhTief);
  y = row + 15;
  const double vh = s.var_Vhsd[DNr][Art], vrd = s.var_VRds2[DNr][Art];
  piece(a, y, fmt(vh, 2), zhNormal);
  if (!uErgebnis::printedWithin(vh, vrd))
    piece(b, y, ">", zhNormal);
  else
    piece(b, y, "≤", zhNormal, "Arial Unicode MS");
  piece(c, y, fmt(s.var_VRks2[DNr][Art], 2), zhNormal);
  piece(d, y, "/", zhNormal);
  piece(e, y, fmt(s.var_gammaMsm[DNr][Art], 2), zhNormal);
  piece(f, y, "=", zhNormal);
  piece(g, y, fmt(vrd, 2), zhNormal);
  row += 20;

  // The quantities of the bending resistance: a formula over its value 4 mm below.
  p.varGroesse = 8;
  p.spalte = 20;
  auto value = [&](const std::string& t) { piece(p.spalte, row + 4, t, zhNormal); };
  auto squared = [&](const std::string& t, const std::string& unit) {
    value(t + unit);
    piece(p.spalte, row + 4, unit == " mm" ? "3" : "2", zhHoch);
  };
  auto moment0 = [&] {
    piece(p.spalte, row, "M", zhNormal);
    piece(p.spalte, row, "0", zhHoch);
    piece(p.spalte, row, "Rk,s", zhTief);
    value(fmt(s.var_M0Rks[DNr][Art], 2) + " Nm");
  };
  if (s.CM_MW) {
    moment0();
    p.spalte += 20;
    piece(p.spalte, row, "l", zhNormal);
    value(fmt(s.Hebelarm[DNr], 1) + " mm");
    return row + 8;
  }
  const double nrds = s.var_NRds[DNr][Art];
  const double n = newer ? std::abs(s.var_DuebelNi[DNr][Art][s.var_massDuebNrV2[DNr][Art]]) : s.var_NhSd[DNr][Art];
  piece(p.spalte, row, "1-", zhNormal);
  piece(p.spalte, row, "b", zhNormal, "Symbol");
  piece(p.spalte, row, "Ns", zhTief);
  // A steel resistance of 0 (a kind not calculated) prints "-" rather than a division by zero.
  value(nrds != 0 ? fmt(1 - n / nrds, 2) : std::string("-"));
  if (s.rebar && s.Anker != 64400) {
    p.spalte += 20;
    piece(p.spalte, row, "W", zhNormal);
    piece(p.spalte, row, "el", zhTief);
    squared(fmt(s.WiderstandWel[DNr], 1), " mm");
    p.spalte += 20;
    piece(p.spalte, row, "f", zhNormal);
    piece(p.spalte, row, "uk", zhTief);
    squared(fmt(s.ftk[DNr], 0), " N/mm");
    p.spalte += 20;
    piece(p.spalte, row, "f", zhNormal);
    piece(p.spalte, row, "yk", zhTief);
    squared(fmt(s.fyk[DNr], 0), " N/mm");
  } else {
    p.spalte += 20;
    moment0();
  }
  p.spalte += 20;
  piece(p.spalte, row, "M", zhNormal);
  piece(p.spalte, row, "Rk,s", zhTief);
  value(fmt(s.var_MRks[DNr][Art], 2) + " Nm");
  p.spalte += 20;
  piece(p.spalte, row, "l", zhNormal);
  if (newer) piece(p.spalte, row, "a", zhTief);
  value(fmt(s.Hebelarm[DNr], 1) + " mm");
  p.spalte += 20;
  piece(p.spalte, row, "a", zhNormal, "Symbol");
  piece(p.spalte, row, "M", zhTief);
  value(qev::FormatInput("0.0", qev::Fixed4(s.AlphaM).toDouble()));
  return row + 8;
}

}  // namespace uDruck_neu

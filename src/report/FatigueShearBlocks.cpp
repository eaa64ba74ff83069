#include "report/FatigueShearBlocks.h"

#include <cmath>
#include <numbers>
#include <string>

#include "calc/Shear.h"
#include "report/Primitives.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;

namespace {

constexpr int links = 30, rechts = 190;  // the frames' x

// A stored value as the report prints it. A value that no report number holds (not finite,
// or beyond the four-decimal range) prints "-" instead of failing the conversion.
bool druckbar(double v) { return std::isfinite(v) && std::fabs(v) < 1e14; }
std::string zahl(double v, int digits) { return druckbar(v) ? RoundFormatfloat(qev::Fixed4(v), digits) : "-"; }
std::string zahlFrei(double v) { return druckbar(v) ? myformatfloat(qev::Fixed4(v)) : "-"; }
// A quotient the block forms itself (utilisation of a row, area ratio, resistance over its
// partial factor): a divisor of 0 or below gives no quotient and prints "-".
std::string quotient(double a, double b, int digits) { return b > 0 ? zahl(a / b, digits) : "-"; }

void piece(int x, int y, const std::string& text, qev::TTextArt art, int weight = 400, const char* font = "Arial") {
  formel(x, y, text, font, art, seite().varGroesse, weight);
}

void frame(int top, int bottom) {
  help_preview->MoveTo(links, top);
  help_preview->LineTo(rechts, top);
  help_preview->LineTo(rechts, bottom);
  help_preview->LineTo(links, bottom);
  help_preview->LineTo(links, top);
}

// The edge of the verification by its number in the state, empty for no edge.
std::string randName(int snr) {
  switch (snr) {
    case 1:
      return "cx2";
    case 2:
      return "cy1";
    case 3:
      return "cx1";
    case 4:
      return "cy2";
    default:
      return "";
  }
}

// A label at (x, row) and its value 4 mm below.
void mmWert(int x, int row, double v, int digits) {
  piece(x, row + 4, zahl(v, digits), zhNormal);
  piece(x, row + 4, " mm", zhNormal);
}
void flaeche(int x, int row, double mm2, bool cm) {
  piece(x, row + 4, zahl(cm ? mm2 / 100 : mm2, 0), zhNormal);
  piece(x, row + 4, cm ? " cm" : " mm", zhNormal);
  piece(x, row + 4, "2", zhHoch);
}
void festigkeit(int x, int row, int weight = 400) {
  const qev::DesignState& s = qev::state();
  const bool zylinder = s.varCalcMeth <= 1;
  piece(x, row, "f", zhNormal, weight);
  piece(x, row, zylinder ? "ck" : "ck,cube", zhTief, weight);
  piece(x, row + 4, zahl(zylinder ? s.fckCyl : s.fckCube, 0), zhNormal, weight);
  piece(x, row + 4, " N/mm", zhNormal, weight);
  piece(x, row + 4, "2", zhHoch, weight);
}

// The note that a check is not needed because the edge is far enough or no load share acts
// that way, with h_ef and d_nom to judge it by; 33 mm from row.
int nichtNotwendig(int DNr, int row, int x, int bedingungB) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  frame(row + 6, row + 21);
  p.varGroesse = 8;
  piece(35, row + 10, uSprache::getText(748), zhNormal);
  piece(x, row + 15, "a) c ≥ 10h", zhNormal);
  piece(x, row + 15, "ef", zhTief);
  piece(x + 25, row + 15, uSprache::getText(502), zhNormal);
  piece(x + 35, row + 15, "c ≥ 60d", zhNormal);
  piece(x, row + 20, "b)  " + uSprache::getText(bedingungB), zhNormal);
  row += 25;
  piece(35, row, "h", zhNormal);
  piece(35, row, "ef", zhTief);
  mmWert(35, row, s.hef[DNr], 0);
  piece(55, row, "d", zhNormal);
  mmWert(55, row, s.dnom[DNr], 0);
  return row + 8;
}

// Pry-out at edge slot snr and moment case mom: the framed utilisation and the rows behind it.
int pryoutRumpf(int DNr, int Art, int row, int snr, int mom) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  const double status = s.var_StatusVRkcpDyn[DNr][Art][snr][mom];
  const double vEd = s.var_VmSdDyn[DNr][Art][snr][mom];
  const double vElod = s.var_VgElodcp[DNr][Art][snr];

  frame(row + 6, row + 16);
  int y = row + 10;
  piece(45, y, "b", zhNormal, 400, "Symbol");
  piece(45, y, "V,cp", zhTief);
  piece(60, y, "=", zhNormal);
  piece(70, y, "D", zhNormal, 400, "Symbol");
  piece(70, y, "V", zhNormal);
  piece(70, y, "g", zhHoch);
  piece(70, y, "Ed,cp", zhTief);
  piece(85, y, "/", zhNormal);
  piece(95, y, "D", zhNormal, 400, "Symbol");
  piece(95, y, "V", zhNormal);
  piece(95, y, qev::RoundTo(vElod, -8) == 0 ? "Rd,cp,0,n" : "Rd,cp,E,n", zhTief);
  y = row + 15;
  if (status < 0)
    piece(45, y, "¥", zhNormal, 400, "Symbol");
  else
    piece(45, y, zahl(status, 2), zhNormal);
  piece(60, y, "=", zhNormal);
  piece(70, y, zahl(vEd, 2), zhNormal);
  piece(85, y, "/", zhNormal);
  // As stored: with a lower cyclic load the resistance may be below 0.
  piece(95, y, zahl(s.var_VrdcpDyn[DNr][Art][snr][mom], 2), zhNormal);
  row += 20;
  p.varGroesse = 8;
  p.spalte = links;

  auto vgElod = [&] {
    piece(30, row, "V", zhNormal);
    piece(30, row, "g", zhHoch);
    piece(30, row, "Elod,cp", zhTief);
    piece(30, row + 4, zahl(vElod, 2), zhNormal);
    piece(30, row + 4, " kN", zhNormal);
  };
  if (status < 0) {
    vgElod();
    piece(50, row, "V", zhNormal);
    piece(50, row, "Rd,cp", zhTief);
    piece(50, row + 4, quotient(s.var_VRkcpDyn[DNr][Art][snr][mom], s.gammaMcpq[DNr], 2), zhNormal);
    piece(50, row + 4, " kN", zhNormal);
    formel(70, row + 4, uSprache::getText(937), "Arial", zhNormal, p.varGroesse, 400, qev::tRed);
    return row + 8;
  }
  if (vEd == 0) {
    // No shear range on the group: nothing to verify, and the page planned 33 mm for it.
    piece(30, row + 4, uSprache::getText(328), zhNormal);
    return row + 8;
  }

  vgElod();
  auto label = [&](int x, const char* greek, const std::string& index, qev::TTextArt art = zhTief) {
    piece(x, row, greek, zhNormal, 400, "Symbol");
    piece(x, row, index, art);
  };
  label(50, "h", "k,c,V,fat,n");
  piece(50, row + 4, zahl(s.nfatV[DNr][s.nZyklen], 3), zhNormal);
  piece(70, row, "V", zhNormal);
  piece(70, row, "Rk,cp", zhTief);
  piece(70, row + 4, zahl(s.var_VRkcpDyn[DNr][Art][snr][mom], 2), zhNormal);
  piece(70, row + 4, " kN", zhNormal);
  label(90, "g", "Mc,fat");
  piece(90, row + 4, zahl(s.gammaMcpq[DNr], 2), zhNormal);
  piece(105, row, "N", zhNormal);
  piece(105, row, "o", zhHoch);
  piece(105, row, "Rk,c", zhTief);
  piece(105, row + 4, zahl(s.var_VN0Rkc[DNr][Art], 2) + " kN", zhNormal);
  const double acN = s.var_VAcNDyn[DNr][Art][snr][mom], a0cN = s.var_VA0cN[DNr][Art];
  label(125, "Y", "A,c,N");
  piece(125, row + 4, quotient(acN, a0cN, 2), zhNormal);
  label(140, "Y", "s,N");
  piece(140, row + 4, zahl(s.var_VPsi_sNcDYn[DNr][Art][snr][mom], 2), zhNormal);
  label(155, "Y", "re,N");
  piece(155, row + 4, zahl(s.var_VPsi_reN[DNr][Art], 2), zhNormal);
  label(170, "Y", "ec,N");
  piece(170, row + 4, zahl(s.var_VPsi_ecNDyn[DNr][Art][snr][mom], 2), zhNormal);
  piece(185, row, "k", zhNormal);
  piece(185, row + 4, zahl(s.k_Lastab[DNr], 2), zhNormal);

  row += 8;
  p.spalte = links;
  const bool cm = a0cN > 99999.0 || s.var_VAcN[DNr][Art] > 99999.0;
  const std::string& strich = s.var_Vtext_hef[DNr][Art];
  piece(30, row, "k", zhNormal);
  piece(30, row, "1", zhTief);
  piece(30, row + 4, zahl(s.var_k1cp[DNr][Art], 1), zhNormal);
  piece(50, row, "A", zhNormal);
  piece(50, row, "c,N", zhTief);
  flaeche(50, row, acN, cm);
  piece(70, row, "A", zhNormal);
  piece(70, row, "o", zhHoch);
  piece(70, row, "c,N", zhTief);
  flaeche(70, row, a0cN, cm);
  piece(90, row, "h" + strich, zhNormal);
  piece(90, row, "ef", zhTief);
  mmWert(90, row, s.var_Vhef_strich_c[DNr][Art], 1);
  festigkeit(105, row);
  piece(125, row, "c" + strich, zhNormal);
  piece(125, row, "cr,N", zhTief);
  mmWert(125, row, s.var_VccrN[DNr][Art], 1);
  for (int i = 1; i <= 2; ++i) {
    const int x = i == 1 ? 140 : 155;
    piece(x, row, "e", zhNormal);
    piece(x, row, i == 1 ? "c1,N" : "c2,N", zhTief);
    mmWert(x, row, s.var_VecNDyn[DNr][Art][snr][mom][i], 1);
  }
  return row + 8;
}

void anfang(int groesse) {
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  p.varGroesse = groesse;
  p.spalte = links;
}

}  // namespace

int druckAuslastungPryout(int DNr, int Art, int row) {
  anfang(9);
  seite().varSpalte = 0;
  piece(30, row + 4, uSprache::getText(62) + " - " + uSprache::getText(81), zhNormal, 700);
  return pryoutRumpf(DNr, Art, row, 0, 0);
}

int druckAuslastungPryout2(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  anfang(9);
  seite().varSpalte = 0;
  const int snr = s.var_Schlecht_Rand[DNr][Art];
  const int mom = s.var_pryoutMom[DNr][Art][snr];
  const std::string rand = randName(snr);
  piece(30, row + 4, uSprache::getText(62) + " - " + uSprache::getText(596) + " - ", zhNormal, 700);
  piece(30, row + 4, uSprache::getText(954) + " ", zhNormal, 700);
  piece(30, row + 4, "b", zhNormal, 700, "Symbol");
  piece(30, row + 4, "V,cp", zhTief, 700);
  if (!rand.empty()) piece(30, row + 4, " (" + uSprache::getText(260) + " " + rand + ")", zhNormal, 700);
  if (s.var_VmSdDyn[DNr][Art][snr][mom] == 0) return nichtNotwendig(DNr, row, 45, 747);
  return pryoutRumpf(DNr, Art, row, snr, mom);
}

int druckAuslastungBetonkantenbruch(int DNr, int art, int row, int typ) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  anfang(9);
  const bool plus = typ == 1;
  const int snr = s.var_Schlecht_Rand[DNr][art];
  const int richtRand = s.var_massgRichtg[DNr][art][snr];
  const int massgEbene =
      plus ? s.var_maxEbeneRandCplus[DNr][art][snr][richtRand] : s.var_maxEbeneRandCminus[DNr][art][snr][richtRand];
  const std::string vorzeichen = plus ? "+" : "-";
  const auto& anteil = plus ? s.var_V_cplus_sd : s.var_V_cminus_sd;
  const auto& vRd = plus ? s.var_VRdcplus : s.var_VRdcminus;
  const auto& vRk = plus ? s.var_VRkcplus : s.var_VRkcminus;
  auto share = [&](int eb) { return anteil[DNr][art][snr][eb][richtRand]; };

  piece(30, row + 4, uSprache::getText(62) + " - " + uSprache::getText(596) + " - ", zhNormal, 700);
  piece(30, row + 4, uSprache::getText(954) + " ", zhNormal, 700);
  piece(30, row + 4, "b", zhNormal, 700, "Symbol");
  piece(30, row + 4, "V,c" + vorzeichen, zhTief, 700);
  piece(30, row + 4, " (" + uSprache::getText(260) + " " + randName(snr) + ")", zhNormal, 700);
  if (share(massgEbene) == 0) return nichtNotwendig(DNr, row, 40, 746);

  // The governing row is set bold only when at least two rows carry a share, in either sense.
  int anzahlEbene = 0;
  for (int eb = 1; eb <= 3 && anzahlEbene < 2; ++eb)
    if (s.var_V_cplus_sd[DNr][art][snr][eb][richtRand] != 0 || s.var_V_cminus_sd[DNr][art][snr][eb][richtRand] != 0)
      ++anzahlEbene;
  int ebenen[3] = {};
  int k = 0;
  for (int eb = 1; eb <= 3; ++eb)
    if (share(eb) != 0) ebenen[k++] = eb;
  auto fett = [&](int eb) { return eb == massgEbene && anzahlEbene > 1 ? 700 : 400; };

  int y = row + 10;
  piece(45, y, "b", zhNormal, 400, "Symbol");
  piece(45, y, "V,c" + vorzeichen, zhTief);
  piece(60, y, "=", zhNormal);
  piece(70, y, "D", zhNormal, 400, "Symbol");
  piece(70, y, "V", zhNormal);
  piece(70, y, "Ed,c" + vorzeichen, zhTief);
  piece(85, y, "/", zhNormal);
  piece(95, y, "D", zhNormal, 400, "Symbol");
  piece(95, y, "V", zhNormal);
  piece(95, y, "Rd,c", zhTief);
  piece(95, y, vorzeichen, zhTief);
  piece(95, y, ",0,n", zhTief);
  p.varGroesse = 8;
  piece(120, y, uSprache::getText(749), zhNormal);
  for (int r = 1; r <= k; ++r) {
    const int eb = ebenen[r - 1], w = fett(eb);
    const double v = share(eb), rd = vRd[DNr][art][snr][eb][richtRand];
    y = row + 15 + 4 * (r - 1);
    piece(25, y, qev::IntToStr(r), zhNormal, w);
    piece(45, y, quotient(v, rd, 2), zhNormal, w);
    piece(60, y, "=", zhNormal, w);
    piece(70, y, zahl(v, 2), zhNormal, w);
    piece(85, y, "/", zhNormal, w);
    piece(95, y, zahl(rd, 2), zhNormal, w);
    piece(120, y, s.var_beteiligteDuebel[DNr][art][snr][eb], zhNormal, w);
  }
  frame(row + 6, row + 12 + 4 * k);
  row += 16 + 4 * k;

  // The resistance factors of every listed row.
  p.varSpalte = 18;
  auto greek = [&](int x, const char* letter, const std::string& index) {
    piece(x, row, letter, zhNormal, 400, "Symbol");
    piece(x, row, index, zhTief);
  };
  piece(30, row, "V", zhNormal);
  piece(30, row, "g", zhHoch);
  piece(30, row, "Elod,c" + vorzeichen, zhTief);
  greek(48, "h", "k,c,V,fat,n");
  piece(66, row, "V", zhNormal);
  piece(66, row, "Rk,c", zhTief);
  piece(66, row, vorzeichen, zhTief);
  greek(84, "g", "M,c,fat");
  piece(102, row, "V", zhNormal);
  piece(102, row, "o", zhHoch);
  piece(102, row, "Rk,c", zhTief);
  greek(120, "Y", "A,c,V");
  greek(133, "Y", "s,V");
  greek(146, "Y", "h,V");
  piece(159, row, "Y", zhNormal, 400, "Symbol");
  piece(159, row, "a", zhTief, 400, "Symbol");
  piece(159, row, ",V", zhTief);
  piece(159, row, vorzeichen, zhTief);
  greek(172, "Y", "ec,V ");
  piece(172, row, vorzeichen, zhTief);
  greek(185, "Y", "re,V");
  for (int r = 1; r <= k; ++r) {
    const int eb = ebenen[r - 1], w = fett(eb);
    const int z = row + 4 * r;
    p.varSpalte = 18;
    piece(25, z, qev::IntToStr(r), zhNormal, w);
    // The group's lower cyclic load is no stored result of the edge check.
    piece(30, z, zahl(0, 2), zhNormal);
    piece(30, z, " kN", zhNormal);
    piece(48, z, zahl(s.nfatV[DNr][s.nZyklen], 3), zhNormal, w);
    piece(66, z, zahl(vRk[DNr][art][snr][eb][richtRand], 2), zhNormal, w);
    piece(84, z, zahl(s.var_gammaMcq[DNr][art], 2), zhNormal, w);
    piece(102, z, zahl(s.var_V0Rkc[DNr][art][snr][eb], 2), zhNormal, w);
    piece(102, z, " kN", zhNormal, w);
    piece(120, z, quotient(s.var_AcV[DNr][art][snr][eb], s.var_A0cV[DNr][art][snr][eb], 2), zhNormal, w);
    p.varSpalte = 13;
    piece(133, z, zahl(s.var_Psi_sV[DNr][art][snr][eb], 2), zhNormal, w);
    piece(146, z, zahl(s.var_Psi_hV[DNr][art][snr][eb], 2), zhNormal, w);
    // The "+" side prints the factors the check stored for the row and direction; the "-" side
    // is checked at 90 degrees without eccentricity, with the method's factor there.
    const double psiA = plus ? s.var_Psi_AlphaV_dyn[DNr][art][snr][eb][richtRand] : uCalcQuerzug::psiAlphaAway();
    const double psiE = plus ? s.var_Psi_ecV_dyn[DNr][art][snr][eb][richtRand] : 1.0;
    piece(159, z, zahl(psiA, 2), zhNormal, w);
    piece(172, z, zahl(psiE, 2), zhNormal, w);
    piece(185, z, zahl(s.var_Psi_reV[DNr][art], 2), zhNormal, w);
  }
  row += 4 * k + 5;

  // The geometry of every listed row.
  piece(30, row, "c", zhNormal);
  piece(30, row, "1 ", zhTief);
  if (s.boolRandcstrich[DNr][snr]) {
    piece(30, row, " (c'", zhNormal);
    piece(30, row, "1", zhTief);
    piece(30, row, ")", zhNormal);
  }
  piece(48, row, "A", zhNormal);
  piece(48, row, "c,V", zhTief);
  piece(66, row, "A", zhNormal);
  piece(66, row, "o", zhHoch);
  piece(66, row, "c,V", zhTief);
  greek(84, "a", "V ");
  piece(102, row, "e", zhNormal);
  piece(102, row, "V ", zhTief);
  for (int r = 1; r <= k; ++r) {
    const int eb = ebenen[r - 1], w = fett(eb);
    const int z = row + 4 * r;
    const double acV = s.var_AcV[DNr][art][snr][eb], a0cV = s.var_A0cV[DNr][art][snr][eb];
    const bool cm = a0cV > 99999 || acV > 99999;
    auto area = [&](int x, double a) {
      piece(x, z, zahl(cm ? a / 100 : a, 0), zhNormal, w);
      piece(x, z, cm ? " cm" : " mm", zhNormal, w);
      piece(x, z, "2", zhHoch, w);
    };
    piece(25, z, qev::IntToStr(r), zhNormal, w);
    piece(30, z, zahl(s.Rand_c1[DNr][snr][eb], 1) + " mm", zhNormal, w);
    area(48, acV);
    area(66, a0cV);
    const double alpha = plus ? s.var_alphaV_dyn[DNr][art][snr][eb][richtRand] : std::numbers::pi / 2;
    const double ev = plus ? s.var_ev_dyn[DNr][art][snr][eb][richtRand] : 0.0;
    piece(84, z, zahlFrei(alpha * 180 / std::numbers::pi) + "°", zhNormal, w);
    piece(102, z, zahlFrei(ev) + " mm", zhNormal, w);
  }
  row += 4 * k + 5;

  // Anchor and concrete.
  piece(30, row, "k", zhNormal);
  piece(30, row, "1", zhTief);
  piece(30, row + 4, zahl(s.var_k1cV[DNr][art], 1), zhNormal);
  piece(48, row, "d", zhNormal);
  piece(48, row, "nom", zhTief);
  mmWert(48, row, s.dnom[DNr], 0);
  piece(66, row, "l", zhNormal);
  piece(66, row, "f", zhTief);
  // l_f as the check used it: the product's value capped by the design code.
  mmWert(66, row, uCalcQuerzug::effectiveLength(DNr), 0);
  festigkeit(84, row);
  return row + 8;
}

}  // namespace uDruck_neu

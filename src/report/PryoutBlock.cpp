/*
 * Prints the pryout check of one size for one kind of action: the head with its utilisation, the
 * inequality in symbols and in numbers, then rows of the parameters behind the characteristic
 * resistance. The figures come from the design state, and the arithmetic here only reshapes them
 * for print. After the inequality, var_verbund chooses between the bond rows and the concrete cone
 * rows. Small lambdas print these rows through a shared cursor: the column in p.spalte, the row in
 * line and the column step in p.varSpalte, which must be set before a row begins.
 */
#include "report/Primitives.h"
#include "report/ShearPage.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;

// Returns the row below the block: row + 44 for the bond variant with calculation methods 0 and 1,
// which has three parameter rows, and row + 36 for the other cases, which have two.
int druckPryout(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  // Clears the stored start of the formula run, so that the first piece of this block opens a run
  // of its own.
  p.anfang_x = p.anfang_y = 0;
  const bool newer = s.varCalcMeth <= 1;
  const std::string ed = newer ? "Ed" : "Sd";
  const std::string kuerzel = actionSuffix(Art);
  const double alphaH = s.alphaH[DNr][Art];
  const std::string kuerzelH = alphaH < 1 ? ",h" : "";
  p.varSpalte = Art == 5 ? 5 : 0;
  p.varGroesse = 9;
  auto piece = [&](int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    formel(x, y, t, font, art, p.varGroesse);
  };
  auto fmt = [](double v, int digits) { return RoundFormatfloat(qev::Fixed4(v), digits); };

  blockHead(row, uSprache::getText(258), s.var_StatusVRkp[DNr][Art]);

  // The grid must be taken here, while p.varSpalte still holds the widening of the inequality (5
  // for kind 5, else 0); further down the same field becomes the column step of the parameter
  // rows.
  const InequalityGrid q = inequalityGrid(p.varSpalte);
  printInequalitySymbols(q, row + 10,
                         {"V", s.var_VDubGruppe[DNr][Art] ? "g" : qev::IntToStr(s.var_VhDuebNr[DNr][Art]), ed, kuerzel,
                          "Rk,cp", "Mc", "Rd,cp", kuerzelH, Art == 5 && s.redDisplacement});
  const double vsd = s.var_VmSd[DNr][Art], vrk = s.var_VRkcp[DNr][Art], gamma = s.var_gammaMcpq[DNr][Art];
  // A factor of 0 (a kind not calculated) prints "-" rather than a division by zero.
  const bool hasGamma = gamma != 0;
  // With a factor of 0 the design value is passed as unknown, which also keeps the sign at "≤".
  InequalityNumbers n{vsd, hasGamma ? vrk / gamma : 0, {}, fmt(gamma, 2), hasGamma};
  // Kind 4 shows the reduction as a factor of its own: a resistance of 30 kN prints as "0.75·" and
  // "40.00", whose product is the 30 kN divided by gamma above.
  if (Art == 4)
    n.characteristic = {qev::DecimalText("0.75·"), fmt(vrk / 0.75, 2)};
  else
    n.characteristic = {fmt(vrk, 2)};
  printInequalityNumbers(q, row + 15, n);
  row += 20;
  p.varGroesse = 8;

  // A label and its value 4 mm below, at the current column.
  int line = row;
  // The parts share one start point, so formel strings them together as a single run. Only the
  // first part can switch to the Symbol font, where "Y", "a" and "t" appear as Ψ, α and τ.
  auto label = [&](std::initializer_list<std::pair<std::string, qev::TTextArt>> parts, bool symbolFirst = false) {
    bool first = true;
    for (const auto& [text, art] : parts) {
      piece(p.spalte, line, text, art, first && symbolFirst ? "Symbol" : "Arial");
      first = false;
    }
  };
  auto value = [&](const std::string& t) { piece(p.spalte, line + 4, t, zhNormal); };
  // The raised 2 starts at the same point as the text and therefore lands right behind the unit.
  auto squared = [&](const std::string& t, const std::string& unit) {
    piece(p.spalte, line + 4, t + unit, zhNormal);
    piece(p.spalte, line + 4, "2", zhHoch);
  };
  auto next = [&] { p.spalte += p.varSpalte; };
  // Steps to the next column before printing, so the cursor stays on the last column printed. A
  // caller must not call next() before it, or a column stays empty.
  auto psiText = [&](const std::string& index, const std::string& v2) {
    next();
    label({{"Y", zhNormal}, {index, zhTief}, {kuerzel, zhTief}}, true);
    value(v2);
  };
  auto psi = [&](const std::string& index, double v2) { psiText(index, fmt(v2, 2)); };
  // α_h, the seismic factors and the displacement ratio, each in a column of its own.
  auto factors = [&] {
    // The same condition as for the ",h" suffix, so the index and this column appear together.
    if (alphaH < 1) {
      next();
      label({{"a", zhNormal}, {"h", zhTief}}, true);
      value(fmt(alphaH, 2));
    }
    if (Art != 5) return;
    next();
    label({{"a", zhNormal}, {"gap", zhTief}}, true);
    value(fmt(s.alphaGapV, 1));
    next();
    label({{"a", zhNormal}, {newer ? "eq" : "seis", zhTief}}, true);
    value(fmt(s.alSeisVcp[DNr], 2));
    if (s.userCatC == 2) {
      next();
      // Printed piece by piece because the Symbol font is needed twice within the run, which label
      // cannot do.
      piece(p.spalte, line, "d", zhNormal, "Symbol");
      piece(p.spalte, line, "V,req", zhTief);
      piece(p.spalte, line, " / ", zhNormal);
      piece(p.spalte, line, "d", zhNormal, "Symbol");
      piece(p.spalte, line, newer ? "V,eq(DLS)" : "V,seis(DLS)", zhTief);
      value(qev::FormatFloat("0.0##", s.redFactDelVseis[DNr][Art]));
    }
  };
  auto kFactor = [&] {
    next();
    piece(p.spalte, line, "k", zhNormal);
    if (newer) piece(p.spalte, line, "8", zhTief);
    value(fmt(s.k_Lastab[DNr], 2));
  };
  // Both areas of a line in cm² once either exceeds 99999 mm².
  auto areas = [&](const char* index, double A, double A0) {
    // One decision for both areas keeps their units alike: 120000 and 90000 mm² print as 1200 and
    // 900 cm², while 99999 mm² stays in mm².
    const bool cm = A > 99999 || A0 > 99999;
    auto area = [&](double x) { squared(cm ? fmt(x / 100, 0) : fmt(x, 0), cm ? " cm" : " mm"); };
    label({{"A", zhNormal}, {index, zhTief}, {kuerzel, zhTief}});
    area(A);
    next();
    label({{"A", zhNormal}, {"o", zhHoch}, {index, zhTief}, {kuerzel, zhTief}});
    area(A0);
  };
  // A quotient over a reference of 0 prints "-".
  auto ratio = [&](double x, double y0, int digits) { return y0 != 0 ? fmt(x / y0, digits) : std::string("-"); };

  if (s.var_verbund[DNr][Art]) {
    p.spalte = 20;
    // Columns of 16 mm from 20: the basic resistance stands at 20, the concrete factor at 36, the
    // area ratio at 52.
    p.varSpalte = 16;
    label({{"N", zhNormal}, {"o", zhHoch}, {"Rk,p", zhTief}, {kuerzel, zhTief}});
    value(fmt(s.var_VN0Rkp[DNr][Art], 2) + " kN");
    next();
    label({{"Y", zhNormal}, {"C (" + s.Betonklasse + ")", zhTief}}, true);
    value(fmt(s.var_PsiCpq[DNr][Art], 2));
    psiText("A,p,N", ratio(s.var_VApN[DNr][Art], s.var_VA0pN[DNr][Art], 2));
    psi("s,Np", s.var_VPsi_sNp[DNr][Art]);
    psi("g,Np", s.var_VPsi_gNp[DNr][Art]);
    psi("re,Np", s.var_VPsi_reN[DNr][Art]);
    psi("ec,Np", s.var_VPsi_ecNp[DNr][Art]);
    kFactor();
    factors();

    line = row + 8;
    p.spalte = 20;
    areas("p,N", s.var_VApN[DNr][Art], s.var_VA0pN[DNr][Art]);
    // Column 36, where the second area was printed; the newer layout comes back to it after its
    // third row.
    const int spalte2 = p.spalte;
    if (newer) {
      line = row + 16;
      p.spalte = 20;
    } else {
      next();
    }
    label({{"d", zhNormal}});
    value(fmt(s.dA[DNr], 0) + " mm");
    next();
    label({{"h" + s.var_Vtext_hefp[DNr][Art], zhNormal}, {"ef", zhTief}});
    value(fmt(s.var_Vhef_strich_p[DNr][Art], 1) + " mm");
    next();
    piece(p.spalte, line, "k", zhNormal);
    if (newer) piece(p.spalte, line, "3", zhTief);
    piece(p.spalte, line, kuerzel, zhTief);
    value(fmt(s.var_k3[DNr][Art], 1));
    // Having put d, h and k on the third row, the newer layout resumes the second row at 52 and
    // fills 52, 68 and 84. The older layout has d, h and k in those same columns, so both go on at
    // 100 with the code below.
    if (newer) {
      line = row + 8;
      p.spalte = spalte2 + 16;
      label({{"Y", zhNormal}, {"0", zhHoch}, {"sus", zhTief}}, true);
      value(fmt(s.psi_sus0[DNr], 2));
      psi("sus", s.var_Psi_sus[DNr][Art]);
      next();
      label({{"t", zhNormal}, {"Rk,c", zhTief}, {kuerzel, zhTief}}, true);
      squared(fmt(s.var_Vtrkc[DNr][Art], 1), " N/mm");
    }
    next();
    label({{"Y", zhNormal}, {"0", zhHoch}, {"g,Np", zhTief}, {kuerzel, zhTief}}, true);
    value(fmt(s.var_VPsi_g0Np[DNr][Art], 2));
    next();
    // Kind 5 shows the seismic bond strength of the chosen category; other kinds show the cracked
    // value, or a dash when the concrete is not cracked.
    if (Art == 5) {
      label({{"t", zhNormal}, {(newer ? "Rk,eq,C" : "Rk,seis,C") + qev::IntToStr(s.userCatC), zhTief}}, true);
      squared(fmt(s.tau_rkseis[DNr], 1), " N/mm");
    } else {
      label({{"t", zhNormal}, {"Rk,cr", zhTief}}, true);
      if (s.Gerissen)
        squared(fmt(s.tau_rkcr[DNr], 1), " N/mm");
      else
        value("-");
    }
    next();
    label({{"t", zhNormal}, {"Rk,ucr", zhTief}}, true);
    squared(fmt(s.tau_rkucr[DNr], 1), " N/mm");
    next();
    label({{"c" + s.var_Vtext_hefp[DNr][Art], zhNormal}, {"cr,Np", zhTief}, {kuerzel, zhTief}});
    value(fmt(s.var_VccrNp[DNr][Art], 1) + " mm");
    for (int i = 1; i <= 2; ++i) {
      next();
      label({{"e", zhNormal}, {i == 1 ? "c1,V" : "c2,V", zhTief}, {kuerzel, zhTief}});
      value(fmt(s.var_VecNp[DNr][Art][i], 1) + " mm");
    }
    return row + (newer ? 24 : 16);
  }

  // The cone variant.
  p.spalte = 20;
  p.varSpalte = 15;
  const double psiC = s.var_PsiCcq[DNr][Art];
  label({{"N", zhNormal}, {"o", zhHoch}, {"Rk,c", zhTief}, {kuerzel, zhTief}});
  // The stored resistance already contains the concrete factor, which gets its own column, so it
  // is divided out: 50 kN with a factor of 1.25 prints as 40.00 kN and 1.25. With a factor of 0
  // the stored value prints undivided and the column is left out.
  value(fmt(psiC > 0 ? s.var_VN0Rkc[DNr][Art] / psiC : s.var_VN0Rkc[DNr][Art], 2) + " kN");
  if (psiC > 0) {
    next();
    label({{"Y", zhNormal}, {"C (" + s.Betonklasse + ")", zhTief}}, true);
    value(fmt(psiC, 2));
  }
  psiText("A,c,N", ratio(s.var_VAcN[DNr][Art], s.var_VA0cN[DNr][Art], 2));
  psi("s,N", s.var_VPsi_sNc[DNr][Art]);
  psi("re,N", s.var_VPsi_reN[DNr][Art]);
  psi("ec,N", s.var_VPsi_ecN[DNr][Art]);
  // A fixed 1.00, not read from the state.
  if (newer) psi("M,N", 1);
  kFactor();
  factors();

  line = row + 8;
  p.spalte = 20;
  const std::string& text = s.var_Vtext_hef[DNr][Art];
  const double hef = s.hef[DNr], hefStrich = s.var_Vhef_strich_c[DNr][Art];
  // The first column depends on the case: k1 without a concrete factor, or the resistance before
  // the change of depth when the depth carries a mark. With neither, column 20 stays empty and the
  // areas still start at 35.
  if (psiC == 0) {
    label({{"k", zhNormal}, {"1", zhTief}});
    value(fmt(s.var_k1cp[DNr][Art], 1));
  } else if (!text.empty()) {
    label({{"N", zhNormal}, {"o", zhHoch}, {"Rk,c", zhTief}, {kuerzel, zhTief}});
    // Undoes the depth ratio printed beside it: 50 kN with depths of 100 and 80 mm gives 62.50 kN
    // and 0.8, whose product is 50 again.
    value(ratio(s.var_VN0Rkc[DNr][Art] * hef, hefStrich, 2) + " kN");
    next();
    label({{"h" + text, zhNormal}, {"ef", zhTief}, {"/ h", zhNormal}, {"ef", zhTief}});
    value(ratio(hefStrich, hef, 1));
  }
  next();
  areas("c,N", s.var_VAcN[DNr][Art], s.var_VA0cN[DNr][Art]);
  if (psiC == 0) {
    next();
    label({{"h" + text, zhNormal}, {"ef", zhTief}});
    value(fmt(hefStrich, 1) + " mm");
    next();
    label({{"f", zhNormal}, {newer ? "ck" : "ck,cube", zhTief}});
    // The strength must match the index printed above it: the cylinder value for "ck", the cube
    // value for "ck,cube".
    squared(fmt(newer ? s.fckCyl : s.fckCube, 0), " N/mm");
  }
  next();
  label({{"c" + text, zhNormal}, {"cr,N", zhTief}, {kuerzel, zhTief}});
  value(fmt(s.var_VccrN[DNr][Art], 1) + " mm");
  for (int i = 1; i <= 2; ++i) {
    next();
    label({{"e", zhNormal}, {i == 1 ? "c1,N" : "c2,N", zhTief}, {kuerzel, zhTief}});
    value(fmt(s.var_VecN[DNr][Art][i], 1) + " mm");
  }
  return row + 16;
}

}  // namespace uDruck_neu

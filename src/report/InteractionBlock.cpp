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

bool interaktionGilt(int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  return qev::RoundTo(s.var_Vhsd[DNr][Art], -3) != 0 && qev::RoundTo(s.var_NhSd[DNr][Art], -3) != 0 &&
         s.var_StatusInteraktion[DNr][Art] >= 0;
}

int druckInteraktion(int DNr, int Art, int row) {
  const qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  const bool newer = s.varCalcMeth <= 1;
  const std::string kuerzel = actionSuffix(Art);
  p.varSpalte = 5;
  p.varGroesse = 9;
  if (!interaktionGilt(DNr, Art)) return row + 16;
  auto piece = [&](int x, int y, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    formel(x, y, t, font, art, p.varGroesse);
  };
  auto two = [](double v) { return RoundFormatfloat(qev::Fixed4(v), 2); };
  auto above = [](double u) { return !uErgebnis::withinLimit(u); };
  auto sign = [&](int x, int y, bool over) {
    if (over)
      piece(x, y, ">", zhNormal);
    else
      piece(x, y, "≤", zhNormal, "Arial Unicode MS");
  };
  auto frame = [&](int bottom) { blockFrame(row + 6, bottom); };
  auto heading = [&](const std::string& t) { formel(20, row + 4, t, "Arial", zhNormal, 9, 700); };
  auto auslastung = [&] { formel(160, row + 10, uSprache::getText(62) + ":", "Arial", zhNormal, 9, 400); };
  // The per cent of u; a refused check (an interaction that could not be formed) its sentence.
  auto percent = [&](int y, double u, const std::string& text, bool over, int weight) {
    if (uErgebnis::outcomeOf(u) == uErgebnis::Outcome::Refused) return printUtilisation(160, y, u, weight);
    p.fontMyColor = over ? qev::tRed : qev::tGreen;
    formel(160, y, text + "%", "Arial", zhNormal, 9, weight, p.fontMyColor);
  };
  auto beta = [&](int x, int y, const char* letter) {
    piece(x, y, "b", zhNormal, "Symbol");
    piece(x, y, letter + kuerzel, zhTief);
  };
  const int m = s.dbdub[s.dub_pic].recduebanz;
  const double maxi = qev::RoundTo(s.var_MaxInteraktion[DNr][Art], -3);

  if (newer) {
    heading(uSprache::getText(77));
    int y = row + 10;
    piece(30, y, uSprache::getText(86), zhNormal);
    auto exponent = [&](int x) {
      if (Art == 5)
        piece(x, y, "k15", zhHoch);
      else
        piece(x, y, "a", zhHoch, "Symbol");
    };
    beta(45, y, "N");
    exponent(45);
    piece(65, y, "+", zhNormal);
    beta(75, y, "V");
    exponent(75);
    piece(115, y, "≤", zhNormal, "Arial Unicode MS");
    piece(125, y, qev::DecimalText("1.0"), zhNormal);
    auslastung();
    for (int i = 1; i <= m; ++i) {
      y = row + 5 * (i + 2);
      const double st = s.var_StatusInteraktionStahli[DNr][Art][i];
      const int a = s.var_alpha_i[DNr][Art][i];
      piece(35, y, qev::IntToStr(i), zhNormal);
      piece(45, y, two(s.var_StatusNRksi[DNr][Art][i]), zhNormal);
      if (a > 1) piece(45, y, qev::IntToStr(a), zhHoch);
      piece(65, y, "+", zhNormal);
      piece(75, y, two(s.var_StatusVRksi[DNr][Art][i]), zhNormal);
      if (a > 1) piece(75, y, qev::IntToStr(a), zhHoch);
      piece(95, y, "=", zhNormal);
      piece(100, y, two(st), zhNormal);
      sign(115, y, above(st));
      piece(125, y, qev::DecimalText("1.0"), zhNormal);
      percent(y, st, orDash(st * 100, 1), above(st), qev::RoundTo(st, -3) == maxi ? 700 : 400);
    }
    frame(row + 5 * m + 11);
    row += 5 * m + 15;

    if (s.var_Abstandsmontage[DNr][Art]) {
      heading(uSprache::getText(77) + " " + uSprache::getText(171));
      if (s.var_MRks[DNr][Art] <= 0) {
        const double nrks = s.var_StatusNRks[DNr][Art];
        const std::string share = uErgebnis::outcomeOf(nrks) == uErgebnis::Outcome::Refused
                                      ? T(347)
                                      : RoundFormatfloat(qev::Fixed4(nrks * 100), 0) + "% " + uSprache::getText(400);
        formel(30, row + 10, share + " " + uSprache::getText(401), "Arial", zhNormal, 9, 400, qev::tRed);
        frame(row + 16);
        row += 19;
      } else {
        y = row + 10;
        piece(30, y, uSprache::getText(86), zhNormal);
        beta(70, y, "V");
        piece(105, y, "≤", zhNormal, "Arial Unicode MS");
        piece(115, y, qev::DecimalText("1.0"), zhNormal);
        auslastung();
        for (int i = 1; i <= m; ++i) {
          y = row + 5 * (i + 2);
          const double h = s.var_StatusVRks2_i[DNr][Art][i];
          piece(35, y, qev::IntToStr(i), zhNormal);
          piece(70, y, two(h), zhNormal);
          sign(105, y, above(h));
          piece(115, y, qev::DecimalText("1.0"), zhNormal);
          percent(y, h, orDash(h * 100, 1), above(h), qev::RoundTo(h, -3) == maxi ? 700 : 400);
        }
        frame(row + 5 * m + 11);
        row += 5 * m + 15;
      }
    }
  }

  // The concrete: the form with the exponent where it gives the smaller utilisation.
  heading(uSprache::getText(newer ? 78 : 261));
  frame(row + 16);
  const double lin = s.var_StatusInteraktion[DNr][Art], expo = s.var_StatusInteraktion2[DNr][Art];
  const double bN = s.var_SchlechtStatusZug[DNr][Art], bV = s.var_SchlechtStatusQuer[DNr][Art];
  int y = row + 10;
  const int v = row + 15;
  if (Art != 5 && !s.CM_MW && lin / 1.2 > expo) {
    const std::string alpha = qev::FloatToStr(s.var_alpha[DNr][Art]);
    beta(45, y, "N");
    piece(45, y, "a", zhHoch, "Symbol");
    piece(65, y, "+", zhNormal);
    beta(75, y, "V");
    piece(75, y, "a", zhHoch, "Symbol");
    piece(115, y, "≤", zhNormal, "Arial Unicode MS");
    piece(125, y, qev::DecimalText("1.0"), zhNormal);
    auslastung();
    piece(45, v, two(bN), zhNormal);
    piece(45, v, alpha, zhHoch);
    piece(65, v, "+", zhNormal);
    piece(75, v, two(bV), zhNormal);
    piece(75, v, alpha, zhHoch);
    piece(95, v, "=", zhNormal);
    piece(100, v, two(expo), zhNormal);
    sign(115, v, above(expo));
    piece(125, v, qev::DecimalText("1.0"), zhNormal);
    percent(v, expo, orDash(expo * 100, 1), above(expo), 400);
  } else {
    const bool lochstein =
        s.CM_MW && s.selMauerwerk >= 1 && s.selMauerwerk <= 15 && s.dbBrick[s.selMauerwerk].recArt == 1;
    const double L = Art == 5 || lochstein ? 1.0 : 1.2;
    beta(45, y, "N");
    piece(65, y, "+", zhNormal);
    beta(75, y, "V");
    piece(115, y, "≤", zhNormal, "Arial Unicode MS");
    piece(125, y, RoundFormatfloat(qev::Fixed4(L), 1), zhNormal);
    auslastung();
    piece(45, v, qev::FormatFloat("0.00", bN), zhNormal);
    piece(65, v, "+", zhNormal);
    piece(75, v, qev::FormatFloat("0.00", bV), zhNormal);
    piece(95, v, "=", zhNormal);
    piece(100, v, qev::FormatFloat("0.00", lin), zhNormal);
    sign(115, v, above(lin / L));
    piece(125, v, qev::FormatFloat("0.0", L), zhNormal);
    percent(v, lin / L, qev::FormatFloat("0.0", lin * 100 / L), above(lin / L), 400);
  }
  return row + 16;
}

}  // namespace uDruck_neu

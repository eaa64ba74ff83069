// The interaction sheet: under the newer code the steel interaction anchor by anchor (and the
// lever-arm check of a stand-off installation), then for every method the interaction of the
// governing tension and shear utilisations in the form of the rule that applies.
#include "present/SheetPrimitives.h"
#include "present/Sheets.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uErgebnis {
using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;
using qev::present::SheetCanvas;

namespace {

std::string L(int n) { return uSprache::getText(n); }
std::string two(double v) { return sheetValue(v); }

// β with its subscript and, when given, a superscript above it.
Symbol beta(const std::string& sub, const std::string& sup = "", const std::string& supFace = "Arial") {
  // The Symbol font draws the key "b" as β, so the letter has to keep that face. The subscript is
  // passed ahead of the superscript here, and with the default empty sup the second mark carries
  // no text.
  return Symbol("b", "Symbol", zhNormal, sub, "Arial", zhTief, sup, supFace, zhHoch);
}

// A percentage at column 500: coloured by its limit, bold when it is the size's largest
// interaction (both at three decimals).
void percent(SheetCanvas& c, int y, double u, double largest) {
  // Both numbers must be on the scale where 1.0 is the limit; a caller with another limit divides
  // by it first. Because the comparison is rounded, 0.8764 and 0.8761 both become 0.876 and count
  // as equal, so more than one row can be bold.
  const Shown v = tableUtilisation(u);
  const bool governing = qev::RoundTo(u, -3) == qev::RoundTo(largest, -3);
  c.font.color = v.color;
  p_TextOut(c, 500, y, 0, 9, governing ? 700 : 400, v.text);
  c.font.color = qev::present::clWindowText;
}

// The sign and the limit h behind a formula (within: ≤) or a value within its limit or not.
void limit(SheetCanvas& c, int x, int y, const std::string& h, bool within = true) {
  relationSign(c, x, y, 9, within);
  p_TextOut(c, x + 20, y, 0, 9, 400, qev::DecimalText(h));
}

}  // namespace

// Reads finished results from the design state, so the checks for DNr and Art have to run first.
// zeile is the running y position, moved on block by block with 20 per text line. The result is 0
// on every path and gives the caller no line to continue from.
int ErgebnisInteraktion(ResultsWindow& w, int DNr, int Art, int zeile, SheetCanvas& ziel) {
  const qev::DesignState& s = qev::state();
  const double largest = s.var_MaxInteraktion[DNr][Art];
  // With a panel the title becomes its caption and takes no space on the canvas, so zeile moves
  // only in the other branch.
  if (s.CM_MW) {
    w.ctl("cp_interaktion").text = L(261);
  } else {
    p_TextOut(ziel, 5, zeile, 0, 9, 700, L(s.varCalcMeth <= 1 ? 920 : 261));
    zeile += 20;
  }
  // The range test comes before the index into dbdub. A dub_pic outside 0 to 48 yields no anchors:
  // the headings still appear, but the per-anchor loops draw no rows.
  const int anchors = s.dub_pic >= 0 && s.dub_pic <= 48 ? s.dbdub[s.dub_pic].recduebanz : 0;

  if (s.varCalcMeth <= 1) {
    p_TextOut(ziel, 10, zeile, 0, 9, 400, L(77) + ":");
    const bool seismic = Art == 5;
    // The exponent in the heading is "k15" in Arial for Art 5 and otherwise "a" in the Symbol
    // font, which draws α. Text and face have to change together.
    const std::string sup = seismic ? "k15" : "a", supFace = seismic ? "Arial" : "Symbol";
    const int head = zeile + 20;
    p_TextOut(ziel, 10, head, 0, 9, 400, L(86));
    drawSymbol(ziel, 70, head, beta("N,s", sup, supFace));
    p_TextOut(ziel, 110, head, 0, 9, 400, "+");
    drawSymbol(ziel, 130, head, beta("V,s", sup, supFace));
    limit(ziel, 250, head, "1.0");
    p_TextOut(ziel, 500, head, 0, 9, 400, L(62) + ":");
    // zeile now equals head, and the rows count from i = 1, so they start one line below the
    // heading. From an initial 25 the heading stands at 45, anchor 1 at 65 and anchor 4 at 125;
    // the next block starts at 45 + 4 * 20 + 40 = 165.
    zeile += 20;
    for (int i = 1; i <= anchors; ++i) {
      const int y = zeile + i * 20;
      // An exponent of 1 or less is left out, so the row then shows the plain utilisations. The
      // terms are printed without being raised to the power, and the sum after "=" is the stored
      // result, not one formed here.
      const int a = s.var_alpha_i[DNr][Art][i];
      const std::string exponent = a > 1 ? std::to_string(a) : "";
      p_TextOut(ziel, 15, y, 0, 9, 400, std::to_string(i));
      drawSymbol(ziel, 70, y,
                 Symbol(two(s.var_StatusNRksi[DNr][Art][i]), "Arial", zhNormal, exponent, "Arial", zhHoch));
      p_TextOut(ziel, 110, y, 0, 9, 400, "+");
      drawSymbol(ziel, 130, y,
                 Symbol(two(s.var_StatusVRksi[DNr][Art][i]), "Arial", zhNormal, exponent, "Arial", zhHoch));
      p_TextOut(ziel, 180, y, 0, 9, 400, "=");
      p_TextOut(ziel, 200, y, 0, 9, 400, two(s.var_StatusInteraktionStahli[DNr][Art][i]));
      limit(ziel, 250, y, "1.0", withinLimit(s.var_StatusInteraktionStahli[DNr][Art][i]));
      percent(ziel, y, s.var_StatusInteraktionStahli[DNr][Art][i], largest);
    }
    zeile += anchors * 20 + 40;

    if (s.var_Abstandsmontage[DNr][Art]) {
      p_TextOut(ziel, 10, zeile, 0, 9, 400, L(77) + " " + L(171) + ":");
      // Without a positive bending resistance there is no lever-arm table, only a red sentence.
      // Unless checkMehrfach is set, it opens with the steel tension utilisation in whole per
      // cent: 1.074 gives "107%".
      if (s.var_MRks[DNr][Art] <= 0) {
        ziel.font.color = qev::present::clRed;
        p_TextOut(ziel, 10, zeile + 20, 0, 8, 400,
                  s.checkMehrfach ? L(247) + " " + L(401)
                                  : RoundFormatfloat(qev::Fixed4(s.var_StatusNRks[DNr][Art] * 100), 0) + "% " + L(400) +
                                        " " + L(401));
        ziel.font.color = qev::present::clWindowText;
        zeile += 60;
      } else {
        // The second per-anchor table needs more room, so the image height is set before drawing.
        // For Art above 6 the image img_interaktion_fi gets the same height in addition to the
        // first one.
        w.img("img_interaktion").setHeight(scaled(450));
        if (Art > 6) w.img("img_interaktion_fi").setHeight(scaled(450));
        const int h = zeile + 20;
        p_TextOut(ziel, 10, h, 0, 9, 400, L(86));
        drawSymbol(ziel, 130, h, beta("V,s"));
        limit(ziel, 250, h, "1.0");
        p_TextOut(ziel, 500, h, 0, 9, 400, L(62) + ":");
        zeile += 20;
        for (int i = 1; i <= anchors; ++i) {
          const int y = zeile + i * 20;
          p_TextOut(ziel, 15, y, 0, 9, 400, std::to_string(i));
          p_TextOut(ziel, 130, y, 0, 9, 400, two(s.var_StatusVRks2_i[DNr][Art][i]));
          limit(ziel, 250, y, "1.0", withinLimit(s.var_StatusVRks2_i[DNr][Art][i]));
          percent(ziel, y, s.var_StatusVRks2_i[DNr][Art][i], largest);
        }
        zeile += anchors * 20 + 40;
      }
    }
    p_TextOut(ziel, 10, zeile, 0, 9, 400, L(78) + ":");
    zeile += 20;
  }

  const double lin = s.var_StatusInteraktion[DNr][Art], pow = s.var_StatusInteraktion2[DNr][Art];
  // The negated form also catches NaN, for which both comparisons are false; testing for values
  // below 0 would let it through. Zero is accepted. Whatever was drawn above stays on the sheet.
  if (!(lin >= 0 && pow >= 0)) return 0;
  p_TextOut(ziel, 500, zeile, 0, 9, 400, L(62) + ":");
  const double bN = s.var_SchlechtStatusZug[DNr][Art], bV = s.var_SchlechtStatusQuer[DNr][Art];
  // Picks the rule that gives the smaller utilisation, with the linear sum first brought to a
  // limit of 1.0. For lin 1.2 and pow 0.93, 1.0 exceeds 0.93 and the power form is shown; for pow
  // 1.09 the linear form is. A tie goes to the linear form, as do Art 5 and masonry regardless of
  // the values.
  if (Art != 5 && !s.CM_MW && lin / 1.2 > pow) {
    drawSymbol(ziel, 10, zeile, beta("N", "a", "Symbol"));
    p_TextOut(ziel, 50, zeile, 0, 9, 400, "+");
    drawSymbol(ziel, 70, zeile, beta("V", "a", "Symbol"));
    limit(ziel, 190, zeile, "1.0");
    const int y = zeile + 20;
    const std::string alpha = qev::FloatToStr(s.var_alpha[DNr][Art]);
    drawSymbol(ziel, 10, y, Symbol(two(bN), "Arial", zhNormal, alpha, "Arial", zhHoch));
    p_TextOut(ziel, 50, y, 0, 9, 400, "+");
    drawSymbol(ziel, 70, y, Symbol(two(bV), "Arial", zhNormal, alpha, "Arial", zhHoch));
    p_TextOut(ziel, 120, y, 0, 9, 400, "=");
    p_TextOut(ziel, 140, y, 0, 9, 400, two(pow));
    limit(ziel, 190, y, "1.0", withinLimit(pow));
    percent(ziel, y, pow, largest);
    return 0;
  }
  // The range test on selMauerwerk must stay ahead of the index into dbBrick, since && stops at
  // the first false operand.
  const bool hollow = s.CM_MW && s.selMauerwerk >= 1 && s.selMauerwerk <= 15 && s.dbBrick[s.selMauerwerk].recArt == 1;
  const double h = Art == 5 || hollow ? 1.0 : 1.2;
  const std::string hText = RoundFormatfloat(qev::Fixed4(h), 1);
  drawSymbol(ziel, 10, zeile, beta("N"));
  p_TextOut(ziel, 50, zeile, 0, 9, 400, "+");
  drawSymbol(ziel, 70, zeile, beta("V"));
  limit(ziel, 190, zeile, hText);
  const int y = zeile + 20;
  p_TextOut(ziel, 10, y, 0, 9, 400, two(bN));
  p_TextOut(ziel, 50, y, 0, 9, 400, "+");
  p_TextOut(ziel, 70, y, 0, 9, 400, two(bV));
  p_TextOut(ziel, 120, y, 0, 9, 400, "=");
  p_TextOut(ziel, 140, y, 0, 9, 400, two(lin));
  // Against h as the per cent beside it is coloured: the sum over h within 1.0.
  limit(ziel, 190, y, hText, withinLimit(lin / h));
  // Dividing by h puts the sum on the same scale as largest: a sum of 1.08 against 1.2 appears as
  // 90 %, and against 1.0 as 108 %.
  percent(ziel, y, lin / h, largest);
  return 0;
}

}  // namespace uErgebnis

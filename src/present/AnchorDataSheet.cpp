#include "present/AnchorDataSheet.h"

#include <algorithm>
#include <stdexcept>

#include "catalogue/TypeLoading.h"
#include "products/Dispatch.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev::present {

FormulaWriter::FormulaWriter(int zoom, int memoFontPixels)
    : zoom_(zoom),
      texthoehe1_(static_cast<int>(Round(memoFontPixels * 72.0 / 96.0))),
      texthoehe2_(static_cast<int>(Round((memoFontPixels - 2) * 72.0 / 96.0))) {}

void FormulaWriter::formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1,
                           TTextArt typ1) {
  if (x_Wert != anfang_x_ || y_Wert != anfang_y_) {
    ftext_x_ = static_cast<int>(Round(zoom_ * static_cast<double>(x_Wert) / 100.0));
    ftext_y_ = static_cast<int>(Round(zoom_ * static_cast<double>(y_Wert) / 100.0));
    anfang_x_ = x_Wert;
    anfang_y_ = y_Wert;
    pendingRun_ = true;
  }
  int dy = 0, points = texthoehe1_;
  switch (typ1) {
    case zhTief:
      dy = 7;
      points = texthoehe2_;
      break;
    case zhNormal:
      break;
    case zhHoch:
      dy = -4;
      points = texthoehe2_;
      break;
    case zhkNormal:
      points = texthoehe2_;
      break;
    case zhkTief:
    case zhkHoch:
      return;  // draws nothing; a run it opened starts with the next drawn piece
  }
  pieces_.push_back({pendingRun_, ftext_x_, ftext_y_, dy, points, schriftart1, text1});
  pendingRun_ = false;
}

namespace {

constexpr int dz = 20, sp1 = 5, sp2 = 200, sp3 = 250, sp4 = 280, sp5 = 310;

bool oneOf(int v, std::initializer_list<int> codes) {
  for (int c : codes)
    if (v == c) return true;
  return false;
}

std::string num(double v) { return FloatToStr(v); }
std::string L(int n) { return uSprache::getText(n); }

class Rows {
 public:
  Rows(FormulaWriter& f) : f_(f) {}
  int zeile = 5;
  void advance() { zeile += dz; }
  void text(int x, const std::string& t, TTextArt a = zhNormal, const std::string& font = "Arial") {
    f_.formel(x, zeile, t, font, a);
  }
  // Main letter and subscript as one run at the symbol column.
  void symbol(const std::string& main, const std::string& sub) {
    text(sp2, main);
    if (!sub.empty()) text(sp2, sub, zhTief);
  }
  void row(const std::string& label, const std::string& main, const std::string& sub, const std::string& sign,
           const std::string& value, const std::string& unit) {
    if (!label.empty()) text(sp1, label);
    if (!main.empty()) symbol(main, sub);
    if (!sign.empty()) text(sp3, sign);
    text(sp4, value);
    if (!unit.empty()) text(sp5, unit);
  }

 private:
  FormulaWriter& f_;
};

// Drilling allowance of the optional-depth types by size slot; 0 for none.
int drillingAllowance(const DesignState& s, int code, int DNr) {
  if (s.galter3) {
    static const int a[] = {10, 11, 13, 17};
    return DNr >= 1 && DNr <= 4 ? a[DNr - 1] : 0;
  }
  if (oneOf(code, {17100, 17200, 17300})) {
    static const int a[] = {15, 20, 24, 25, 30, 30, 35, 30};
    return DNr >= 1 && DNr <= 8 ? a[DNr - 1] : 0;
  }
  if (oneOf(code, {17600, 17700, 17800})) {
    static const int a[] = {20, 24, 25, 30};
    return DNr >= 1 && DNr <= 4 ? a[DNr - 1] : 0;
  }
  return 0;
}

}  // namespace

AnchorDataSheet procDatenausgabe(int Ankersorte, int itemindex) {
  DesignState& s = state();
  const int DNr = itemindex + 1;
  // A slot outside the per-size arrays fails here, before anything changes.
  if (DNr < 1 || DNr > 30) throw std::out_of_range("size slot outside 1..30");
  s.Ankertyp[DNr] = Ankersorte + DNr;
  uDaten::getAnkerdaten(Ankersorte);
  uDaten::p_Daten(DNr);
  return drawDataSheet(Ankersorte, DNr);
}

AnchorDataSheet drawDataSheet(int Ankersorte, int DNr) {
  DesignState& s = state();
  if (DNr < 1 || DNr > 30) throw std::out_of_range("size slot outside 1..30");
  AnchorDataSheet out;
  out.DNr = DNr;

  out.lbl_bez = s.Duebelname + " " + s.Dueb_kurz + " " + s.Duebeltyp[DNr];

  // Masonry sketches by size.
  const bool sleeveRange1 = Ankersorte >= 69000 && Ankersorte <= 69700;
  const bool sleeveRange2 = Ankersorte >= 70100 && Ankersorte <= 70500;
  if (sleeveRange1 || sleeveRange2) {
    if ((sleeveRange1 && DNr <= 4) || (sleeveRange2 && DNr <= 3))
      out.sketch = "img_DORVOX_Voll";
    else
      out.sketch = s.selMauerwerk >= 1 && s.selMauerwerk <= 15 && s.dbBrick[s.selMauerwerk].recArt != 0
                       ? "img_DORVOX_Hohl"
                       : "img_DORVOX_VollSH";
  }

  std::string rebarLabel = L(467);
  const auto blank = rebarLabel.find(' ');
  rebarLabel = blank == std::string::npos ? std::string() : rebarLabel.substr(blank + 1);

  const int aufl = zoomPercent();
  FormulaWriter f(aufl, static_cast<int>(Round(11.0 * aufl / 100.0)));
  Rows r(f);
  const int code = Ankersorte;
  const bool screwRange = code > 91000 && code < 96000;

  const int typ = s.Ankertyp[DNr];
  if (oneOf(typ, {15006, 15008, 15009, 15911, 15913})) {
    out.notice = true;
    out.noticeText = L(384) + " " + s.Zulassung2;
  } else {
    // R1 thread
    if (s.rebar) {
      r.row(rebarLabel, "", "", "", "ø" + IntToStr(s.Mgew[DNr]), "");
      r.advance();
    } else if (oneOf(code, {95100, 96100, 96200})) {
      r.row(L(294), "", "", "", "M" + IntToStr(s.AGew[DNr]), "");
      r.advance();
    } else if (oneOf(code, {94100, 94200})) {
      r.row(L(294), "", "", "", "M8 / M10", "");
      r.advance();
    } else if (oneOf(code, {58200, 59200, 60200}) || screwRange) {
      // no thread row
    } else {
      r.row(L(294), "", "", "", "M" + IntToStr(s.Mgew[DNr]), "");
      r.advance();
    }
    // R2 drill hole
    r.text(sp1, L(295));
    r.symbol("d", "0");
    r.text(sp3, "=");
    if (s.d0Alt[DNr] != 0) {
      r.text(sp4, IntToStr(s.d0Alt[DNr]));
      r.text(sp4, "/");
      r.text(sp4, IntToStr(s.d0[DNr]));
    } else {
      r.text(sp4, IntToStr(s.d0[DNr]));
    }
    r.text(sp5, "mm");
    // R3 embedment
    if (s.propOptHef) {
      r.advance();
      r.row(L(1104), "h", "ef,min", "=", num(s.hefmin[DNr]), "mm");
      r.advance();
      r.row("", "h", "ef,max", "=", num(s.hefmax[DNr]), "mm");
      r.advance();
      r.text(sp1, L(296));
      r.symbol("h", "1,min");
      r.text(sp3, "=");
      r.text(sp4, "h");
      r.text(sp4, "ef", zhTief);
      r.text(sp4, " + ");
      if (const int a = drillingAllowance(s, code, DNr); a > 0) r.text(sp4, IntToStr(a) + " mm");
    } else if (s.hefmin[DNr] > 0 && s.selUntergrund == 0) {
      r.advance();
      r.row(L(510), "h", "ef,min", "=", num(s.hefmin[DNr]), "mm");
      r.advance();
      r.row("", "h", "ef,max", "=", num(s.hefmax[DNr]), "mm");
    } else {
      r.advance();
      r.row(L(296), "h", s.betonschraube || s.einschlaganker || s.propChemie ? "0,min" : "1,min", "=", num(s.h1[DNr]),
            "mm");
      if (s.bolzenGALT || s.betonschraube) {
        r.advance();
        r.row(L(545), "h", "nom", "=", num(s.hnom[DNr]), "mm");
      }
      r.advance();
      r.row(L(297), "h", "ef", "=", num(s.hef[DNr]), "mm");
    }
    // R4 installation torque
    const bool sixCodes = oneOf(code, {10000, 10100, 42000, 42100, 43000, 43100});
    if (oneOf(code, {95100, 96100, 96200})) {
      r.advance();
      r.row(L(300), "T", "inst", L(850), num(s.MD[DNr]), "Nm");
    } else if (!oneOf(code, {58200, 59200, 60200, 58400, 59400, 60400}) && !screwRange && !s.rebar) {
      r.advance();
      r.text(sp1, L(300));
      if (code == 19000) {
        r.text(sp1, " (");
        r.text(sp1, L(928));
        r.text(sp1, ")");
      }
      if (sixCodes) {
        r.text(sp2, L(416));
      } else {
        r.symbol("T", "inst");
        r.text(sp3, s.propChemie && !s.dyna ? L(850) : "=");
        r.text(sp4, num(s.MD[DNr]));
        r.text(sp5, "Nm");
        if (code == 19000) {
          r.advance();
          r.text(sp1, L(300));
          r.text(sp1, " (");
          r.text(sp1, L(929));
          r.text(sp1, ")");
          r.symbol("T", "inst");
          r.text(sp3, "=");
          r.text(sp4, num(s.MD1[DNr]));
          r.text(sp5, "Nm");
        }
      }
    }
    // R5 wrench size
    if (oneOf(code, {95100, 96100, 96200})) {
      r.advance();
      r.row(L(301), "SW", "", "=", num(s.SW[DNr]), "mm");
    } else if (!oneOf(code, {48000, 49000, 50000}) && !screwRange && !(code > 98000 && code < 101000) && !s.rebar) {
      r.advance();
      r.text(sp1, L(301));
      if (sixCodes) {
        r.text(sp2, L(416));
      } else {
        r.symbol("SW", code == 17300 || code == 17600 ? "hex" : "");
        r.text(sp3, "=");
        r.text(sp4, num(s.SW[DNr]));
        r.text(sp5, "mm");
      }
    }
    // R6 minimum member thickness
    r.advance();
    r.text(sp1, L(314));
    r.advance();
    r.text(sp1, L(315));
    r.symbol("h", "min");
    r.text(sp3, "=");
    if (s.galter3) {
      r.text(sp4, num(std::max(s.min_d2[DNr], 1.5 * s.hefmin[DNr])));
      r.text(sp4, " - ");
      r.text(sp4, num(std::max(s.min_d2[DNr], 1.5 * s.hefmax[DNr])));
      r.text(sp4, " mm");
    } else if (oneOf(code, {17100, 17200, 17300, 17600, 17700, 17800})) {
      r.text(sp4, num(s.min_d2[DNr] + s.hefmin[DNr]));
      r.text(sp4, " - ");
      r.text(sp4, num(s.min_d2[DNr] + s.hefmax[DNr]));
      r.text(sp4, " mm");
    } else {
      r.text(sp4, num(s.min_d[DNr]));
      r.text(sp5, "mm");
    }
    // R7 clearance hole
    if (!s.rebar) {
      const double Df = s.Df[DNr], DfDurch = s.DfDurch[DNr], DfSeis = s.DfSeis[DNr];
      const bool seis = DfSeis > 0 && DfSeis < Df;
      if (DfDurch <= 0 && !seis) {
        r.advance();
        r.text(sp1, L(298));
        r.advance();
        r.text(sp1, L(299));
        r.symbol("d", "f");
        if (s.dyna)
          r.text(sp3, "=");
        else
          r.text(sp3, "≤", zhNormal, "Symbol");
        r.text(sp4, num(Df));
        r.text(sp5, "mm");
      } else {
        r.advance();
        r.text(sp1, L(298) + L(299));
        auto leq = [&](const std::string& label, double v) {
          r.advance();
          r.text(sp1, label);
          r.symbol("d", "f");
          r.text(sp3, "≤", zhNormal, "Symbol");
          r.text(sp4, " ");
          r.text(sp4, num(v));
          r.text(sp4, " mm");
        };
        if (seis) leq("· " + L(723), DfSeis);
        leq(L(457), Df);
        if (DfDurch > 0) leq(L(456), DfDurch);
        r.advance();
      }
    }
    // R8 fixture thickness
    if (sixCodes) {
      r.advance();
      r.text(sp1, L(597));
      r.advance();
      r.text(sp1 + 5, L(598));
      r.row("", "t", "fix", L(98), num(s.tfixmin1[DNr]), "mm");
      r.advance();
      r.text(sp1 + 5, L(599));
      r.row("", "t", "fix", L(98), num(s.tfixmin2[DNr]), "mm");
    } else if (oneOf(code, {51000, 52000, 53000, 17300, 17600})) {
      r.advance();
      r.text(sp1, L(597) + "*)");
      r.symbol("t", "fix,min");
      r.text(sp3, L(98));
      r.text(sp4, num(s.tfixmin1[DNr]));
      r.text(sp5, "mm");
      r.advance();
      r.text(sp1, "*) ", zhkNormal);
      r.text(sp1, L(948), zhkNormal);
      r.text(sp1, "  ", zhkNormal);
      r.text(sp1, L(952), zhkNormal);
    } else if (!s.rebar) {
      r.advance();
      r.text(sp1, L(303));
      r.symbol("t", "fix");
      r.text(sp3, "=");
      r.text(sp4, "(");
      r.text(sp4, L(313));
      r.text(sp4, ")");
    }
  }
  // R9 drive of the concrete screws, also beneath the notice
  if (s.betonschraube) {
    r.advance();
    r.text(sp1, L(1082) + ": ");
    if (oneOf(s.Anker, {92100, 92200, 92300, 93100, 93200, 93300, 99100, 100100}))
      r.text(sp2, L(1083) + " T " + num(s.ASW[DNr]));
    else
      r.text(sp2, L(301) + " SW " + num(s.ASW[DNr]));
  }
  out.description = s.Dueb_lang;
  out.pieces = f.pieces();
  return out;
}

}  // namespace qev::present

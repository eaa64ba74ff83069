/*
 * Draws the report page with the input data, the loads, the design basis, the verdict and the
 * utilisation table, taking the values from the shared design state. druckEingabedaten runs the
 * blocks in a fixed order. They are tied together by the page record from seite(), whose zeile,
 * spalte and varGroesse act as cursor and text size: a block either sets them itself or continues
 * where the one before stopped. Nearly all text goes through formel, where pieces given the same x
 * and y join into one run. kindTexts supplies the wording of a kind of action to the load block
 * and the table alike.
 */
#include "report/InputPage.h"

#include "present/ResultOutcome.h"
#include "report/PageHead.h"
#include "report/Primitives.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDruck_neu {

using qev::zhHoch;
using qev::zhNormal;
using qev::zhTief;

namespace {

// A length as the input rows print it: rounded to 4 decimals, "0.#"; one the user gave with
// every decimal it holds.
std::string len(double v) { return qev::FormatFloat("0.#", qev::RoundTo(v, -4)); }
// Rounding to four decimals first keeps binary noise out of the text, since FormatInput would
// otherwise print the surplus decimals too. 12.34 stays 12.34 here, while len shortens it to one
// decimal.
std::string inputLen(double v) { return qev::FormatInput("0.#", qev::RoundTo(v, -4)); }
// A design load: two decimals and a third below 10, else up to two (as myformatfloat), and
// every further decimal the load holds.
std::string loadText(qev::Fixed4 v) {
  // Both bounds are exclusive: 9.5 prints as 9.50, but 10 and -10 already use the shorter pattern,
  // as does 12.5.
  const double d = v.toDouble();
  return qev::FormatInput(d > -10 && d < 10 ? "0.00#" : "0.##", d);
}

// The rows of one column: row n lies at zeile + 4 n; every row advances n first.
class Column {
 public:
  // n is the row before the first one, as rows advance before they draw. With n = 1 and zeile = 48
  // the first row lies at y = 56.
  Column(int headX, int rowX, int n) : headX_(headX), rowX_(rowX), n_(n) {}
  // Reads zeile afresh at each call, so zeile must be set before the first row and left alone
  // while the column is in use.
  int y() const { return seite().zeile + 4 * n_; }
  void advance() { ++n_; }
  void heading(const std::string& t) {
    advance();
    formel(headX_, y(), t, "Arial", zhNormal, seite().varGroesse, 700);
  }
  void text(const std::string& t) {
    advance();
    formel(rowX_, y(), t, "Arial", zhNormal, seite().varGroesse, 400);
  }
  // Letter with its index as one run at the row's x, the value as a run 5 mm further.
  void length(const std::string& letter, const std::string& index, const std::string& value) {
    // Advances once for the whole row; the pieces after it stay on that row. An empty index is
    // skipped, so a plain letter such as "h" gets no subscript.
    advance();
    piece(rowX_, letter, zhNormal);
    if (!index.empty()) piece(rowX_, index, zhTief);
    formel(rowX_ + 5, y(), " = " + value + " mm", "Arial", zhNormal, seite().varGroesse, 400);
  }
  // One more piece of the current row's run at x.
  void piece(int x, const std::string& t, qev::TTextArt art, const char* font = "Arial") {
    // Does not advance, so it has to follow a call that has opened the row. Pieces appear in the
    // order of the calls.
    formel(x, y(), t, font, art, seite().varGroesse, 400);
  }
  int rowX() const { return rowX_; }

 private:
  // n_ is the number of the row drawn last.
  int headX_, rowX_, n_;
};

// Prints the plate, the anchor spacings, the edge distances and the member thickness, starting at
// y = 148. Rows for absent features are left out, so those below move up.
void plateColumn(int DNr) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.zeile = 140;
  p.spalte = 25;
  Column c(p.Tab2, 25, 1);
  c.heading(T(33) + ":");
  const qev::recdub& arr = s.dbdub[s.dub_pic];
  // Form 1068 prints one text in place of all dimensions. Form 1168 has a single size, held in s.x
  // and printed as "d"; other forms print x and y.
  if (arr.plattenform == 1068) {
    c.text(T(691));
  } else {
    if (arr.plattenform == 1168) {
      c.length("d", "", inputLen(s.x));
    } else {
      c.length("x", "", inputLen(s.x));
      c.length("y", "", inputLen(s.y));
    }
    c.length("l", "x1", inputLen(s.lx1));
    c.length("l", "x2", inputLen(s.lx2));
    c.length("l", "y1", inputLen(s.ly1));
    c.length("l", "y2", inputLen(s.ly2));
    if (s.moertel > 0) c.length("t", "", qev::FormatInput("0.##", s.t));
    // 0 stands for no value given and prints no row.
    if (s.user_df != 0) c.length("d", "f", inputLen(s.user_df));
    // A standard value is rounded to one decimal by len, whereas one the user entered keeps its
    // decimals.
    if (arr.reclangloch) c.length("d", "fL", s.std_dfl ? len(s.DfL[DNr]) : inputLen(s.DfL[DNr]));
  }
  if (s.Gruppe > 1) {
    c.heading(T(126) + ":");
    // Pairs a subscript with its value, so that the switch below decides nothing but which
    // spacings appear and in what order.
    struct Spacing {
      const char* axis;
      double value;
    };
    const Spacing x1{"x1", s.sx1}, x2{"x2", s.sx2}, y1{"y1", s.sy1}, y2{"y2", s.sy2};
    std::vector<Spacing> rows;
    // Codes 2 and 3 have spacings along y, 20 and 30 along x, and 4, 6 and 60 along both. Code 60,
    // for example, prints s x1, s x2 and s y1.
    switch (s.Gruppe) {
      case 2:
        rows = {y1};
        break;
      case 3:
        rows = {y1, y2};
        break;
      case 4:
        rows = {x1, y1};
        break;
      case 6:
        rows = {x1, y1, y2};
        break;
      case 20:
        rows = {x1};
        break;
      case 30:
        rows = {x1, x2};
        break;
      case 60:
        rows = {x1, x2, y1};
        break;
      // An unlisted code above 1 leaves the heading without rows.
      default:
        break;
    }
    for (const Spacing& r : rows) c.length("s", r.axis, inputLen(r.value));
  }
  c.heading(T(196));
  if (s.RandTyp == 0) c.text(T(40));
  // The four sides are tested independently, so any combination can appear, in the order x1, x2,
  // y1, y2.
  if (s.RandLinks) c.length("c", "x1", inputLen(s.cx1));
  if (s.RandRechts) c.length("c", "x2", inputLen(s.cx2));
  if (s.RandOben) c.length("c", "y1", inputLen(s.cy1));
  if (s.RandUnten) c.length("c", "y2", inputLen(s.cy2));
  // The same test by which baseColumn chooses between masonry and concrete, so the two columns
  // agree on the base material.
  c.heading(s.selUntergrund == 1 ? T(836) : T(195));
  c.length("h", "", inputLen(s.hBauteil));
}

// Both temperatures are taken at the same index, so they belong to one range. Used for masonry in
// general and for concrete with a chemical anchor.
void temperatureRow(Column& c) {
  const qev::DesignState& s = qev::state();
  c.text(T(495) + " " + qev::IntToStr(s.Ltemp[s.tempbereich]) + "/" + qev::IntToStr(s.Ktemp[s.tempbereich]) + " °C");
}

// The installation rows of both variants.
void installationRows(Column& c, bool masonry) {
  const qev::DesignState& s = qev::state();
  c.heading(T(336) + ":");
  // Without mortar a single row is printed and the function returns, so the alpha M row at the end
  // is skipped as well.
  if (s.moertel == 0) {
    c.text(T(496));
    return;
  }
  // Kind 5 counts as a layer for varCalcMeth above 1; otherwise it gets its own single row further
  // down. It thus prints exactly one of the two forms.
  const bool layer = s.moertel == 1 || (s.moertel == 5 && s.varCalcMeth > 1);
  if (layer) {
    c.text(s.varCalcMeth > 1 ? T(334) : s.matAnbauteil == 0 ? T(915) : T(916));
    c.text((masonry ? T(918) : T(335)) + " e = " + qev::FormatInput("0.##", s.e) + " mm");
    c.text(T(1035) + " " + T(98) + " " + qev::FormatInput("0.#", s.MoertelDruckfestigkeit) + " " + T(1020));
  }
  if (s.moertel >= 2 && s.moertel <= 4) {
    // Kinds 2, 3 and 4 choose the texts 324, 325 and 345, which are not consecutive and cannot be
    // computed as an offset.
    const int kind = s.moertel == 2 ? 324 : s.moertel == 3 ? 325 : 345;
    c.text(T(340) + ": " + T(kind));
    c.text("e = " + qev::FormatInput("0.##", s.e) + " mm");
  }
  if (s.moertel == 5 && s.varCalcMeth <= 1) c.text(T(916) + (masonry ? ": " : " ") + T(917));
  if (!masonry) {
    c.text(T(327) + " ");
    // The key "a" in the Symbol font appears as alpha. This piece and the next two continue the
    // run begun by the text above, so their order is the reading order.
    c.piece(c.rowX(), " a", zhNormal, "Symbol");
    c.piece(c.rowX(), "M", zhTief);
    c.piece(c.rowX(), " = " + qev::FormatInput("0.00", s.AlphaM), zhNormal);
  }
}

// Appends the drilling and setting rows and, for kind 5 in category C2, the required
// displacements. The row for bohrer 0 names a page from letzteseite, which must hold its number
// before this page is drawn.
void mountingRows(Column& c, int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  c.heading(T(511) + ":");
  if (s.bohrer == 0)
    c.text(T(861) + ": " + T(1065) + " " + T(225) + " " + qev::IntToStr(s.letzteseite));
  else if (s.bohrer == 1)
    c.text(T(1058));
  else if (s.bohrer == 2)
    c.text(T(1057));
  // bohrloch is an offset to text 482, and the range test keeps another value from picking an
  // unrelated text.
  if (s.propChemie && s.bohrloch >= 0 && s.bohrloch <= 2) c.text(T(482 + s.bohrloch));
  if (s.boolRingspalt) c.text(T(791));
  if (Art == 5 && s.userCatC == 2) {
    c.heading(T(710) + ":");
    // Draws one displacement row: the Symbol "d" is the delta, followed by the subscript and the
    // value. It advances by hand because piece does not.
    auto displacement = [&](const char* index, bool tension) {
      c.advance();
      c.piece(c.rowX(), " d", zhNormal, "Symbol");
      c.piece(c.rowX(), index, zhTief);
      c.piece(c.rowX(), " = " + requiredDisplacement(tension, DNr) + " mm", zhNormal);
    };
    // Each direction gets its row only if a load acts in it.
    if (s.var_TensionLoads[Art]) displacement("N,req(DLS)", true);
    if (s.var_ShearLoads[Art]) displacement("V,req(DLS)", false);
  }
}

// Prints the base material, installation and mounting rows. Masonry and concrete share almost
// nothing but the helpers, so the masonry branch ends with its own return.
void baseColumn(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  // Rows of this column and the plate column share x = 25. The plate heading is at y = 148, which
  // leaves room for 23 rows here from y = 56 on.
  p.zeile = 48;
  p.spalte = 20;
  Column c(20, 25, 1);
  if (s.selUntergrund == 1) {
    const qev::recMW& b = s.dbBrick[s.selMauerwerk];
    c.heading(T(799) + ":");
    c.text(T(b.recName - 1) + " " + b.recLang);
    if (s.userStein)
      c.text(T(882) + ": " + qev::IntToStr(s.userStLaenge) + "/" + qev::IntToStr(s.userStBreite) + "/" +
             qev::IntToStr(s.userStHoehe) + " [mm]");
    c.text(T(801) + "  ≥ " + qev::IntToStr(b.recStrength[s.selStrength]) + " N/mm²");
    c.text(T(802) + "  ≥ " + qev::FormatFloat("0.0", b.recDensity) + " kg/dm³");
    c.heading(T(821) + ":");
    c.text(T(807) + (s.selMoertel == 0 ? qev::DecimalText(" M2.5 - M9") : " M10 - M20"));
    if (s.selFugensichtb == 0) {
      c.text(T(821) + ": " + T(822));
      // A code other than 0 or 1 prints the label with nothing after it.
      c.text(T(824) + ": " + (s.selStoFuvermoer == 0 ? T(825) : s.selStoFuvermoer == 1 ? T(826) : std::string()));
      if (s.selStoFuvermoer == 1) {
        c.text(T(873) + " c");
        c.piece(c.rowX(), " F,min ", zhTief);
        c.piece(c.rowX(), "≥ " + qev::FormatInput("0.#", s.cFuge) + " mm", zhNormal);
      }
    } else {
      c.text(T(821) + ": " + T(823));
      c.text(T(849) + (s.boolStoFukleiner5 ? " " + T(850) + " 5 mm" : std::string(" > 5 mm")));
    }
    c.heading(T(834) + ":");
    // The pattern is an offset to text 837. Outside 0 to 2 the row stays empty but still takes its
    // place, so the rows below do not shift.
    c.text(s.selVerband >= 0 && s.selVerband <= 2 ? T(837 + s.selVerband) : std::string());
    c.text(T(844) + ": " + qev::FormatInput("0.0#", s.userAuflast) + " N/mm²");
    c.heading(T(846) + ":");
    c.text(s.boolUseKatDry ? T(832) : T(833));
    temperatureRow(c);
    c.text(T(861) + ": " + (b.recBohr == 0 ? T(860) : T(859)));
    installationRows(c, true);
    return;
  }
  c.heading(T(181) + ":");
  // From kind 5 on the first text is printed whatever Gerissen says.
  c.text(Art >= 5 || s.Gerissen ? T(182) : T(183));
  c.text(T(229) + " " + s.Betonklasse);
  if (s.propChemie) temperatureRow(c);
  c.heading(T(155) + ":");
  // A code the design state does not define prints the row before once more.
  std::string scratch;
  if (s.but_beweinfluss == 0) scratch = T(175);
  if (s.but_beweinfluss == 1) scratch = T(176);
  c.text(scratch);
  if (s.but_rueckhaenge == 0) scratch = T(233);
  if (s.but_rueckhaenge == 1) scratch = T(234) + " " + T(235);
  if (s.but_rueckhaenge == 2) scratch = T(236) + " " + T(237);
  c.text(scratch);
  // The nominal cover is shown just for the third reinforcement choice and for varCalcMeth up to
  // 1.
  if (s.varCalcMeth <= 1 && s.but_rueckhaenge == 2) {
    c.text(T(1068) + " c ");
    c.piece(c.rowX(), "nom", zhTief);
    c.piece(c.rowX(), " = " + qev::FormatInput("0.#", s.betondeckung) + " mm", zhNormal);
  }
  // If both conditions are met for this size and kind, the splitting row is dropped, whatever the
  // tests on the next line would say.
  const bool bothConditions = s.var_spaltBeding1[DNr][Art] && s.var_spaltBeding2[DNr][Art];
  if (!bothConditions && (Art >= 7 || (s.Gerissen && s.spaltbew == 1) || (Art == 5 && !s.Gerissen))) {
    // varCalcMeth up to 1 has one reference for all kinds. Otherwise it depends on the kind: kind
    // 5 gives 898, kinds from 7 up give 899 and the rest 897.
    const int ref = s.varCalcMeth <= 1 ? 985 : Art >= 7 ? 899 : Art == 5 ? 898 : 897;
    c.text(T(499) + " " + T(ref));
  }
  installationRows(c, false);
  mountingRows(c, DNr, Art);
}

}  // namespace

// The order of the calls is part of the layout. The first three blocks set zeile themselves, but
// the basis block reads the zeile and spalte set here, and the table starts where the basis block
// leaves zeile.
void druckEingabedaten(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.anfang_x = p.anfang_y = 0;
  druckKopf(help_preview);
  p.zeile = 48;
  // The blocks below read this size, so it has to be set after the head and before the first of
  // them.
  p.varGroesse = 9;
  formel(p.Tab2, 48, T(88) + ":", "Arial", zhNormal, p.varGroesse, 700);
  plateColumn(DNr);
  baseColumn(DNr, Art);
  druckLasten(DNr, Art);
  p.zeile = 230;
  p.spalte = 20;
  // Moves the text of the basis block to the right to make room for the logo; that block sets
  // spalte back to 20 when it is done.
  if (s.torvik) {
    p.spalte = 37;
    uDruckSkizze::DruckeTorvikLogo(help_preview, 1);
  }
  uDruckSkizze::DruckeSkizze(help_preview, Art);
  druckGrundlageUndErgebnis(DNr, Art);
  // Must follow the basis block: with zeile at 230 on entry, that block leaves it at 249, the
  // first line of the table.
  druckAuslastungstabelle(DNr);
  help_preview->NewPage();
}

}  // namespace uDruck_neu

namespace uDruck_neu {

namespace {

// The suffix of the load subscripts and the two heading lines of a kind of action.
struct KindTexts {
  std::string text1, text2, kuerzel;
};

// A kind without a branch, such as 6, keeps both heading lines empty and the plain suffix.
KindTexts kindTexts(int Art) {
  const qev::DesignState& s = qev::state();
  KindTexts k;
  // The branches below append to this suffix. Kind 5 ends up with ",Ed,eq" for varCalcMeth up to 1
  // and with ",Sd,seis" above it.
  k.kuerzel = s.varCalcMeth <= 1 ? ",Ed" : ",Sd";
  if (Art == 1 || Art == 2) {
    k.text1 = T(189);
    k.text2 = T(191) + (s.kkw ? " (A1)" : "");
  } else if (Art == 3) {
    k.text1 = T(190);
    k.text2 = T(191);
  } else if (Art == 4) {
    k.text1 = T(189);
    k.text2 = T(191) + (s.kkw ? " (A2 / A3)" : "");
    k.kuerzel += ",A2/3";
  } else if (Art == 5) {
    k.text1 = T(673);
    k.text2 = T(718) + " C" + qev::IntToStr(s.userCatC);
    k.kuerzel += s.varCalcMeth <= 1 ? ",eq" : ",seis";
  } else if (Art >= 7 && Art <= 10) {
    k.text1 = T(285);
    k.text2 = T(372) + " " + s.fws_text;
    k.kuerzel += ",fi";
  }
  return k;
}

std::string signedRange(double lo, double hi) {
  // The sections are for positive, negative and zero values, so the sign is printed explicitly:
  // -1.5 and 2 give " = -1.5 / +2.0", and a zero has no sign.
  const char* pattern = "+0.0##;-0.0##;0.0";
  return " = " + qev::FormatInput(pattern, lo) + " / " + qev::FormatInput(pattern, hi);
}

}  // namespace

// Draws the load column and, for kind 2, may first store the governing load case in the shared
// state. Later readers of var_Fd[2] then see those loads, so this is more than output.
void druckLasten(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  p.zeile = 48;
  p.spalte = 130;
  const int g = p.varGroesse;
  const KindTexts k = kindTexts(Art);
  // With zeile = 48 the first line is at y = 56, level with the first row of the base column.
  int n = 2;
  // Captures by reference, so it follows changes of both n and zeile. n counts whole rows of 4 mm,
  // while the single millimetres added to zeile below make the gaps between the groups.
  auto y = [&] { return p.zeile + 4 * n; };
  formel(130, y(), k.text1, "Arial", zhNormal, g, 700);
  n = 3;
  formel(130, y(), k.text2, "Arial", zhNormal, g, Art == 5 ? 400 : 700);
  // The fatigue search keeps its governing case for the first size slots only; a larger slot
  // or a search that found none keeps the loads of kind 2 as they are.
  if (Art == 2 && DNr >= 0 && DNr <= 3 && s.massg_LF[DNr] >= 1 && s.massg_LF[DNr] <= 730) {
    const int lf = s.massg_LF[DNr];
    // Slots 1 to 6 are N, Vx, Vy, Mx, My and the torsion moment. They must be filled before the
    // texts are built further down, which read them for the starred values.
    s.var_Fd[2][1] = s.Nsd_LF[lf];
    s.var_Fd[2][2] = s.VxSd_LF[lf];
    s.var_Fd[2][3] = s.Vysd_LF[lf];
    s.var_Fd[2][4] = s.MxSd_LF[lf];
    s.var_Fd[2][5] = s.Mysd_LF[lf];
    s.var_Fd[2][6] = s.Mtsd_LF[lf];
  }
  if (Art == 3) {
    ++n;
    formel(130, y(), T(569) + " " + qev::TnZyklen[s.nZyklen], "Arial", zhNormal, g, 400);
  }
  // Index 0 stays unused so that the index equals the load slot.
  std::string textKraft[7], textZusatz[7];
  for (int i = 1; i <= 6; ++i) {
    const std::string unit = i <= 3 ? " kN" : " kNm";
    if (Art == 2 || Art == 3) {
      // Equal limits collapse to one value: 3 and 3 print " = 3.0 kN", while -1.5 and 2 print a
      // signed range.
      const double lo = Art == 2 ? s.Fsdmin[i] : s.FEdmin[i], hi = Art == 2 ? s.Fsdmax[i] : s.FEdmax[i];
      textKraft[i] = (lo == hi ? " = " + qev::FormatInput("0.0##", lo) : signedRange(lo, hi)) + unit;
      textZusatz[i] = "(" + loadText(qev::Fixed4(s.var_Fd[2][i])) + unit + ")*";
    } else {
      textKraft[i] = " = " + loadText(qev::Fixed4(s.var_Fd[Art][i])) + unit;
    }
  }
  // Draws one load as a run of letter, subscript and value at the same x, for example N with
  // "z,Ed". The starred value stands apart at x = 180 and belongs to kind 2.
  auto load = [&](const char* letter, const char* axis, int i) {
    ++n;
    formel(135, y(), letter, "Arial", zhNormal, g, 400);
    formel(135, y(), axis + k.kuerzel, "Arial", zhTief, g, 400);
    formel(135, y(), textKraft[i], "Arial", zhNormal, g, 400);
    if (Art == 2) formel(180, y(), textZusatz[i], "Arial", zhNormal, g, 400);
  };
  ++n;
  formel(130, y(), T(240) + ":", "Arial", zhNormal, g, 700);
  load("N", "z", 1);
  p.zeile += 1;
  ++n;
  formel(130, y(), T(241) + ":", "Arial", zhNormal, g, 700);
  load("V", "x", 2);
  load("V", "y", 3);
  ++n;
  p.zeile += 1;
  formel(130, y(), T(144), "Arial", zhNormal, g, 700);
  load("M", "x", 4);
  load("M", "y", 5);
  load("M", "z", 6);
  // Kind 2 explains the star here and shows no eccentricities; the other kinds print them instead.
  if (Art == 2) {
    p.zeile += 1;
    ++n;
    formel(130, y(), "*(" + T(593) + ")", "Arial", zhNormal, g, 400);
  } else {
    n += 2;
    formel(130, y(), T(579), "Arial", zhNormal, g, 700);
    for (auto [axis, value] : {std::pair{"x", s.dex}, {"y", s.dey}}) {
      ++n;
      formel(135, y(), "e ", "Arial", zhNormal, g, 400);
      formel(135, y(), axis, "Arial", zhTief, g, 400);
      formel(135, y(), " = " + qev::FormatInput("0.0", value) + " mm", "Arial", zhNormal, g, 400);
    }
  }
  // The sustained share is limited to varCalcMeth up to 1 with CM_TR029 set.
  if (s.varCalcMeth <= 1 && s.CM_TR029) {
    n += 2;
    formel(130, y(), T(1025), "Arial", zhNormal, g, 700);
    ++n;
    formel(135, y(), "a ", "Symbol", zhNormal, g, 400);
    formel(135, y(), "sus" + k.kuerzel, "Arial", zhTief, g, 400);
    formel(135, y(), " = " + qev::FormatInput("0.00", s.var_alphaSus[Art]), "Arial", zhNormal, g, 400);
  }
}

// Returns the name of the design method by the first rule that fits, so the order of the tests is
// the precedence. varCalcMeth 0 and 1 are settled first; beyond them the kind of action outranks
// the CM flags, and CM_TR029 outranks multiple use. P selects a second wording, usually with U
// appended.
std::string bemessungsgrundlage(int Art) {
  const qev::DesignState& s = qev::state();
  const bool P = s.propQuerlastverteilung;
  const std::string U = " (" + T(1012) + ")";
  if (s.varCalcMeth == 1) return T(1049);
  if (s.varCalcMeth == 0) {
    // The suffix needs checkMehrfach as well; if CM_B and CM_C are both set, CM_B decides.
    std::string suffix;
    if (s.checkMehrfach && s.CM_B)
      suffix = " - " + T(393);
    else if (s.checkMehrfach && s.CM_C)
      suffix = " - " + T(394);
    return (P ? T(1016) + ":2018 (" + T(1012) + ")" : T(1048)) + suffix;
  }
  if (Art == 3) return P ? T(1013) + U : T(498);
  if (Art == 5) return P ? T(1014) + U : T(684);
  if (Art >= 7 && Art <= 10) return P ? T(1015) + U : T(70);
  if (s.CM_TR029) {
    if (P && s.CM_TR055) return T(1017) + " + TR 055 (" + T(1012) + ")";
    if (P) return T(1017) + U;
    return s.CM_TR055 ? T(503) + " + TR 055" : T(503);
  }
  if (s.checkMehrfach && s.CM_B) return T(385);
  if (s.checkMehrfach && s.CM_C) return T(604);
  if (s.CM_MW) return T(862);
  if (P) return s.CM_TR055 ? T(1018) + " + TR 055 (" + T(1012) + ")" : T(1018) + U;
  return s.CM_TR055 ? T(69) + " + TR 055" : T(69);
}

// Expects zeile and spalte from the caller, and leaves zeile 19 further down and spalte at 20 for
// the table.
void druckGrundlageUndErgebnis(int DNr, int Art) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  const int g = p.varGroesse;
  formel(p.spalte, p.zeile + 8, bemessungsgrundlage(Art), "Arial", zhNormal, g, 400);
  // Strength class C12/15 is 12 by cylinder and 15 by cube, so the field compared depends on the
  // method.
  const bool help1 = s.varCalcMeth <= 1 ? s.fckCyl == 12 : s.fckCube == 15;
  std::string anker = s.Duebelname + " " + s.Dueb_kurz + " " + s.Duebeltyp[DNr];
  std::string zulassung = s.Zulassung;
  // The first matching branch picks the approval. The second one also adds the embedment depth to
  // the anchor name, and there the second approval requires dorvet together with bohrer 1; kind 3
  // and multiple use count only if neither earlier branch applied.
  if (s.propC1215 && help1) {
    zulassung = s.Zulassung2;
  } else if (s.propVarHef || s.patrone) {
    anker += " hef = " + qev::FormatFloat("0", s.hef[DNr]) + "mm";
    zulassung = s.dorvet && s.bohrer == 1 ? s.Zulassung2 : s.Zulassung;
  } else if (Art == 3 || s.checkMehrfach) {
    zulassung = s.Zulassung2;
  }
  // These two rows have fixed positions, whereas the basis text lies at zeile + 8. They line up as
  // 234, 238 and 242 only with zeile = 230, so moving the block means changing all three.
  formel(p.spalte, 234, anker, "Arial", zhNormal, g, 700);
  formel(p.spalte, 242, zulassung, "Arial", zhNormal, g, 400);
  help_preview->MoveTo(p.Tab2, p.zeile + 13);
  help_preview->LineTo(p.Tab19, p.zeile + 13);
  p.spalte = 20;
  p.zeile += 14;
  // Index 0 holds the overall result; it is not a kind of action.
  formel(20, p.zeile + 4, s.var_IstDuebelOK[DNr][0] ? T(689) : T(690), "Arial", zhNormal, g, 700);
  p.zeile += 5;
}

}  // namespace uDruck_neu

namespace uDruck_neu {

namespace {

using qev::tBlack;
using qev::tGreen;
using qev::tRed;

// The cells of the utilisation table on one row: centred pieces at y = zeile + 4, a
// footnote marker as a raised piece of the same run.
struct TableRow {
  // Fixed when the row is created, so a later change of zeile does not move its cells.
  int y;
  void cell(int x, const std::string& text, qev::TTextColor colour) const {
    formel(x, y, text, "Arial", zhNormal, seite().varGroesse, 400, colour, true);
  }
  void marker(int x, const std::string& text, qev::TTextColor colour) const {
    formel(x, y, text, "Arial", zhHoch, seite().varGroesse, 400, colour);
  }
  // A refused check has no per cent: a dash in red, as in a fatigue cell.
  void value(int x, double u) const {
    // The refusal is encoded in the number itself, so it must be recognised before u is formatted.
    // An ordinary 0.873 prints as 87.3, and anything above 10 as "> 1000".
    if (uErgebnis::outcomeOf(u) == uErgebnis::Outcome::Refused)
      cell(x, "-", tRed);
    else
      cell(x, u > 10 ? "> 1000" : RoundFormatfloat(qev::Fixed4(u * 100), 1), utilisationColour(u));
  }
};

// Rounds to three decimals, the precision of a per cent with one decimal: 1.0004 does not count as
// above one, 1.0006 does. The colour thus agrees with the printed number.
bool aboveOne(double u) { return qev::RoundTo(u, -3) > 1.0; }

// hoch2: a refused lever arm; refused: another refused check in the shear cells.
struct Footnotes {
  // Set while the rows are drawn and read once below the table. The names are not the printed
  // marks: hoch2 belongs to 1) and hoch4 to 2).
  bool hoch1 = false, hoch2 = false, hoch3 = false, hoch4 = false, refused = false;
};

bool isRefused(double u) { return uErgebnis::outcomeOf(u) == uErgebnis::Outcome::Refused; }

// What the refused cells of a row stand for: the lever arm of a stand-off installation that
// could not be checked (the bending footnote), another refused check (no proof possible), or
// nothing refused. The multiple-use row's refused cell is the bending one.
enum class Refusal { none, leverArm, other };
Refusal shearRefusal(int DNr, int Art) {
  const qev::DesignState& s = qev::state();
  if (s.checkMehrfach) return isRefused(s.var_StatusVRks2[DNr][Art]) ? Refusal::leverArm : Refusal::none;
  // Fatigue rows signal a missing check by a negative value, which fatigueCell handles.
  if (Art == 3) return Refusal::none;
  if (!isRefused(s.var_SchlechtStatusQuerStahl[DNr][Art]) && !isRefused(s.var_SchlechtStatusQuer[DNr][Art]))
    return Refusal::none;
  // Reached only if a shear check was refused; the lever arm check then tells which of the two
  // reasons applies.
  return isRefused(s.var_StatusVRks2[DNr][Art]) ? Refusal::leverArm : Refusal::other;
}

// A fatigue cell: no fatigue check possible, above 100 %, no demand, or the value.
void fatigueCell(const TableRow& r, int x, double u, bool R, Footnotes& f) {
  // The negative case goes first because the tests below would let it through to the green branch.
  if (u < 0) {
    r.cell(x, "-", tRed);
    // R tells whether this size was calculated for the kind. Without it the dash carries no mark
    // and no footnote is requested.
    if (R) {
      r.marker(x, " 3)", tRed);
      f.hoch3 = true;
    }
  } else if (aboveOne(u)) {
    r.cell(x, u > 10 ? "> 1000" : RoundFormatfloat(qev::Fixed4(u * 100), 1), tRed);
  } else if (u == 0) {
    r.cell(x, "-", tBlack);
    if (R) {
      r.marker(x, " 2)", tBlack);
      f.hoch4 = true;
    }
  } else {
    r.cell(x, RoundFormatfloat(qev::Fixed4(u * 100), 1), tGreen);
  }
}

// A tension or shear cell of an ordinary row: a zero prints a dash with footnote 1).
void loadCell(const TableRow& r, int x, double u, bool R, Footnotes& f) {
  // Zero means no load in this direction. Tested exactly, so even a tiny utilisation is printed as
  // a number.
  if (u == 0) {
    r.cell(x, "-", tBlack);
    if (R) {
      r.marker(x, " 1)", tBlack);
      f.hoch1 = true;
    }
  } else {
    r.value(x, u);
  }
}

}  // namespace

// Starts at the zeile it finds and moves it on for the heading, each row and the notes. The rows
// collect footnote flags, from which the notes below the table are chosen.
void druckAuslastungstabelle(int DNr) {
  qev::DesignState& s = qev::state();
  qev::ReportPage& p = seite();
  const int g = p.varGroesse;
  auto text = [&](int x, int y, const std::string& t) { formel(x, y, t, "Arial", zhNormal, g, 400, tBlack, true); };
  // Draws beta with an optional subscript and "[%]" as one run; just the first piece asks for
  // centring.
  auto beta = [&](int x, const std::string& index) {
    formel(x, p.zeile + 4, "b", "Symbol", zhNormal, g, 400, tBlack, true);
    if (!index.empty()) formel(x, p.zeile + 4, index, "Arial", zhTief, g, 400);
    formel(x, p.zeile + 4, "[%]", "Arial", zhNormal, g, 400);
  };
  if (s.checkMehrfach) {
    text(110, p.zeile + 4, T(763));
    text(110, p.zeile + 8, T(764));
    text(130, p.zeile + 4, T(765));
    text(130, p.zeile + 8, T(766));
    text(156, p.zeile + 4, T(767));
    text(156, p.zeile + 8, T(768));
    text(185, p.zeile + 4, T(756));
    text(185, p.zeile + 8, T(757) + ":");
    p.zeile += 8;
    beta(108, "");
    beta(128, "");
    beta(154, "");
  } else {
    text(110, p.zeile + 4, T(63));
    text(133, p.zeile + 4, T(64));
    text(156, p.zeile + 4, T(65));
    text(185, p.zeile, T(756));
    text(185, p.zeile + 4, T(757) + ":");
    p.zeile += 4;
    beta(107, "N ");
    beta(130, "V ");
    beta(152, "N,V ");
  }
  bool helpBool = true;
  Footnotes f;
  // The bending footnote keeps marker 1); the other refusals share it while no refused lever
  // arm stands in the table, and take a marker of their own beside one.
  bool leverArmMarked = false;
  // Needs a pass of its own before drawing, because the mark of an early row depends on later
  // ones: if kind 1 has another refusal and kind 4 a lever arm, kind 1 must already print 4). The
  // conditions are those under which a row prints its shear mark.
  for (int Art = 1; Art <= 10; ++Art)
    if (s.var_kraftRechnen[Art] && (s.checkMehrfach || s.var_DuebelRechnen[DNr][Art]))
      leverArmMarked = leverArmMarked || shearRefusal(DNr, Art) == Refusal::leverArm;
  const std::string refusedMark = leverArmMarked ? "4)" : "1)";
  p.zeile += 4;
  for (int Art = 1; Art <= 10; ++Art) {
    // Skipped kinds do not advance zeile, so they leave no gap.
    if (!s.var_kraftRechnen[Art]) continue;
    KindTexts k = kindTexts(Art);
    if (Art == 5) k.text2 = "(C" + qev::IntToStr(s.userCatC) + ")";
    if (Art >= 7) k.text2 = T(372) + " (" + s.fws_text + ")";
    const TableRow r{p.zeile + 4};
    formel(20, r.y, k.text1 + " " + k.text2, "Arial", zhNormal, g, 400);
    const bool R = s.var_DuebelRechnen[DNr][Art];
    // As used here boolFehler returns true for a passed check; the row needs both the general one,
    // index 0, and that of its kind.
    const bool ok = boolFehler(0, DNr) && boolFehler(Art, DNr);
    if (s.checkMehrfach) {
      r.value(110, s.var_statusFgSd[DNr][Art]);
      r.value(130, s.var_StatusNRkc[DNr][Art]);
      const double m = s.var_StatusVRks2[DNr][Art];
      const bool refused = shearRefusal(DNr, Art) == Refusal::leverArm;
      // Zero or negative values without a refusal give a black dash. The mark is set without
      // asking for R, unlike in the other rows.
      if (m > 0 && !refused) {
        r.value(156, m);
      } else {
        r.cell(156, "-", refused ? tRed : tBlack);
        r.marker(156, " 1)", refused ? tRed : tBlack);
        (refused ? f.hoch2 : f.hoch1) = true;
      }
      r.cell(185, ok ? "OK" : "X", ok ? tGreen : tRed);
    } else if (Art == 3) {
      const double stahl = s.status_dyn_stahl[DNr], beton = s.status_dyn_beton[DNr];
      // Steel governs if its value is negative or not below that of concrete; a negative concrete
      // value beside a valid steel one selects concrete. 0.6 for steel and 0.8 for concrete select
      // concrete, and equal values select steel.
      const bool steel = stahl < 0 || (stahl >= 0 && beton >= 0 && !(beton > stahl));
      // Tension and shear come from the same failure mode as the combined value, so the three
      // cells of the row belong together.
      const double uN = steel ? s.var_StatusNRks[DNr][3] : static_cast<double>(s.SchlechtStatusdNRkc[DNr]);
      const double uV = steel ? s.var_StatusVRks[DNr][3] : static_cast<double>(s.SchlechtStatusdVRkc[DNr]);
      fatigueCell(r, 110, uN, R, f);
      fatigueCell(r, 133, uV, R, f);
      const double uNV = steel ? stahl : beton;
      // Without both single checks there is no combined one. A negative value outranks a zero, so
      // the red dash wins if both occur.
      if (uN < 0 || uV < 0) {
        r.cell(156, "-", tRed);
        r.marker(156, " 3)", tRed);
        f.hoch3 = true;
      } else if (uN == 0 || uV == 0) {
        r.cell(156, "-", tBlack);
      } else if (uNV > 10) {
        r.cell(156, "> 1000", tRed);
      } else {
        r.value(156, uNV);
      }
      r.cell(185, ok ? "OK" : "X", ok ? tGreen : tRed);
      if (!ok) helpBool = false;
    } else {
      // The larger of the general value and the steel value governs the tension cell.
      loadCell(r, 110, std::max(s.var_SchlechtStatusZug[DNr][Art], s.var_StatusNRks[DNr][Art]), R, f);
      const double quer = s.var_SchlechtStatusQuer[DNr][Art], querStahl = s.var_SchlechtStatusQuerStahl[DNr][Art];
      // A refused shear check also blocks the combination, so both cells get the same dash and
      // mark.
      if (const Refusal why = shearRefusal(DNr, Art); why != Refusal::none) {
        const bool leverArm = why == Refusal::leverArm;
        for (int x : {133, 156}) {
          r.cell(x, "-", tRed);
          if (R) {
            r.marker(x, " " + (leverArm ? std::string("1)") : refusedMark), tRed);
            (leverArm ? f.hoch2 : f.refused) = true;
          }
        }
      } else {
        loadCell(r, 133, std::max(quer, querStahl), R, f);
        // Interaction needs tension and shear at once; with either missing the cell shows a plain
        // dash.
        if (quer <= 0 || s.var_SchlechtStatusZug[DNr][Art] <= 0)
          r.cell(156, "-", tBlack);
        else
          r.value(156, s.var_MaxInteraktion[DNr][Art]);
      }
      r.cell(185, ok ? "OK" : "X", ok ? tGreen : tRed);
      if (!ok) helpBool = false;
    }
    p.zeile += 4;
  }
  p.zeile += 4;
  // Does not move zeile, so notes drawn in succession join into one line at x = 20. The spaces
  // added at the end of some texts separate them.
  auto note = [&](const std::string& mark, const std::string& t) {
    formel(20, p.zeile, mark, "Arial", zhHoch, g, 400);
    formel(20, p.zeile, t, "Arial", zhNormal, g, 400);
  };
  if (f.hoch2) note("1) ", T(401));
  if (f.refused && !f.hoch2) note(refusedMark + " ", T(347));
  if (f.hoch4) {
    if (f.hoch1) note("1) ", T(624) + "   ");
    note("2) ", T(939));
  } else if (f.hoch1) {
    note("1) ", T(624));
  }
  // Starts a new line for note 3) if note 1) already fills the current one.
  if (f.hoch1 && f.hoch3) p.zeile += 4;
  if (f.hoch3) note("3) ", T(938));
  // Beside a lever arm note the mark is 4), and the blanks part the two. If no lever arm was
  // marked, the same text was already printed above under 1).
  if (f.refused && f.hoch2) {
    formel(20, p.zeile, "   ", "Arial", zhNormal, g, 400);
    note(refusedMark + " ", T(347));
  }
  p.zeile += 6;
  // Stays true unless a fatigue or ordinary row failed; the text for failure also refers to the
  // page in letzteseite.
  if (helpBool)
    formel(20, p.zeile, T(658), "Arial", zhNormal, g, 400);
  else
    formel(20, p.zeile, T(369) + " " + " (" + T(392) + " " + T(225) + " " + qev::IntToStr(s.letzteseite) + ")", "Arial",
           zhNormal, g, 400);
}

}  // namespace uDruck_neu

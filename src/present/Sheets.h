#pragma once
// The result sheets and what their frame shares: the label suffixes of the design method and
// the kind of action, the check pair (formula line and value line of one check) and the
// utilisation block. Each sheet draws onto the canvas it is given from the unscaled row
// zeile and returns the row where the next sheet on that canvas begins; in masonry the
// sheets that sit in category panels write their title into the panel's caption instead.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "present/ResultOutcome.h"
#include "present/ResultsWindow.h"
#include "present/SheetCanvas.h"
#include "state/DesignState.h"

namespace uErgebnis {

// "Ed" under the newer code (methods 0 and 1), "Sd" under the older guideline and masonry;
// the kind's suffix (",A2/3", ",eq" or ",seis", ",fi", or none) and the widening of the
// columns behind a suffixed label (5 for kinds 4 and 5).
struct SheetSuffix {
  std::string kuerzelEC2, kuerzel;
  int varSpalte = 0;
};
SheetSuffix suffixOf(int Art);

// A symbol of up to three pieces as SonderText draws it.
struct Symbol {
  explicit Symbol(std::string t1, std::string f1 = "Arial", qev::TTextArt k1 = qev::zhNormal, std::string t2 = "",
                  std::string f2 = "Arial", qev::TTextArt k2 = qev::zhTief, std::string t3 = "",
                  std::string f3 = "Arial", qev::TTextArt k3 = qev::zhTief)
      : text1(std::move(t1)),
        face1(std::move(f1)),
        typ1(k1),
        text2(std::move(t2)),
        face2(std::move(f2)),
        typ2(k2),
        text3(std::move(t3)),
        face3(std::move(f3)),
        typ3(k3) {}
  // The same pieces in the smaller set of sizes (the detail rows).
  Symbol smaller() const;
  std::string text1, face1;
  qev::TTextArt typ1;
  std::string text2, face2;
  qev::TTextArt typ2;
  std::string text3, face3;
  qev::TTextArt typ3;
};
void drawSymbol(qev::present::SheetCanvas& c, int x, int y, const Symbol& s);

// A value of a sheet with digits decimals; one that is no finite number (a ratio over a
// reference of 0) shows as "–" so that the drawing goes on.
std::string sheetValue(double v, int digits = 2);

// A column of the detail rows: its symbol (drawn in the smaller sizes) and value; second, when
// not empty, is a symbol drawn 38 further right on the symbol row (the δ pair).
struct Column {
  Symbol symbol;
  std::string value;
  Symbol second = Symbol("");
};
// The detail rows below a check pair at row y: symbols at y + 40, values at y + 60, in
// columns 50 apart from x = 10, size 8.
void detailColumns(qev::present::SheetCanvas& c, int y, const std::vector<Column>& columns);
// The seismic columns that kind 5 appends: α_gap, α_eq or α_seis and, for category C2, the
// δ pair of letter ("N" or "V").
void seismicColumns(std::vector<Column>& columns, int DNr, int Art, double alphaGap, double alSeis,
                    const std::string& letter);

// "Auslastung:" at column 500 of row, below it the utilisation in per cent (green within 1.0,
// red above); a check that does not apply or was refused shows its text at column 10 of the
// value row instead, in place of the values.
void utilisationBlock(qev::present::SheetCanvas& c, int row, const Shown& v);

// The x of the seven cells of a check pair (action, ≤, resistance, /, factor, =, design
// resistance), the advances behind cells 1, 3 and 5 widened by varSpalte.
std::array<int, 7> cellColumns(int varSpalte);

// One check as a pair of lines: action <= characteristic resistance / partial factor =
// design resistance at row y, their values with two decimals at y + 20, and the utilisation;
// the action and the design resistance printed as shownLoad gives them, with ">" between
// them on the value line where the printed action exceeds the printed design resistance.
// Cells at 10, +40, +20, +50, +20, +50, +20, the advances behind cells 1, 3 and 5 widened.
// extra, when given, is a factor multiplied in behind cell 3 (the masonry joint factor: "·" and
// its symbol, each followed by the cells' advances).
struct ExtraCell {
  Symbol symbol;
  double value;
};
void checkPair(qev::present::SheetCanvas& c, int y, int varSpalte, const std::array<Symbol, 4>& symbols,
               const std::array<double, 4>& values, const Shown& u, const ExtraCell* extra = nullptr);
// The same with the values already written (a value with a factor in front of it); within is
// how the action stands to the design resistance as printed (printedWithin).
void checkPair(qev::present::SheetCanvas& c, int y, int varSpalte, const std::array<Symbol, 4>& symbols,
               const std::array<std::string, 4>& values, bool within, const Shown& u, const ExtraCell* extra = nullptr);

// The sign between the two sides of a comparison at (x, y) in size 9 or 8, not bold: ≤ (the
// Symbol font's "£") where the left side is within the right, ">" where it is not.
void relationSign(qev::present::SheetCanvas& c, int x, int y, int size, bool within);

// An action or a design resistance as the sheets print it: divided by the load factor 1.4
// while admissible loads are shown, else (also before the window has set the factor) as it is.
// Both sides of a check are divided, so the utilisation printed beside them is the design's.
double shownLoad(double v);

// Steel in tension, in shear without and with lever arm.
int ErgebnisStahlZug(ResultsWindow& w, int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int ErgebnisStahlQuerzug(ResultsWindow& w, int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int ErgebnisStahlQuerzugHebelarm(ResultsWindow& w, int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
// Pull-out (bond model, masonry, mechanical), concrete cone, splitting.
int ErgebnisHerausziehen(ResultsWindow& w, int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int ErgebnisBetonausbruch(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int ErgebnisSpalten(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
// Pry-out, with the governing bond or concrete part.
int ErgebnisPryout(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
// Concrete edge failure at the most unfavourable edge, one line per row of anchors.
int ErgebnisBetonkantenbruch(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
// Multiple use: the maximum load per fixing point (always from the top; returns 85) and the
// concrete failure of the fixing point.
int ErgebnisMehrfachMaxLast(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int ErgebnisMehrfach(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
// Masonry, each on the image of its own category panel: breakout (single anchor and group),
// pull-out of one unit, pushing out of one unit.
void setAusbruchMW(ResultsWindow& w, int DNr, int Art);
void setHerausziehenStein(ResultsWindow& w, int DNr, int Art);
void setHinausschiebenStein(ResultsWindow& w, int DNr, int Art);
// Unit failure and edge failure of the unit at side Ri (1 left, 2 right), single anchor and group.
void setSteinversagen(ResultsWindow& w, int DNr, int Art);
void setKantenbruch(ResultsWindow& w, int DNr, int Art, int Ri);
// Fatigue interaction of steel and of concrete, heading the two pages of the fatigue tab;
// they return zeile + 60 and zeile + 80 whatever they draw.
int ErgebnisStahl(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int ErgebnisBeton(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
// The fatigue utilisation blocks of steel in tension and shear, cone and splitting; each
// returns zeile + 100, splitting without a check zeile + 40.
int AuslastungStahlZug(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int AuslastungStahlQuerzug(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int AuslastungBetonausbruch(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
int AuslastungSpalten(int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);
// The fatigue blocks of concrete in shear: edge failure on the side c+ (typ 1, with the title)
// or c- (typ 2), pry-out without edge influence (typ 1, with the title) or at the governing
// edge (typ 2). While the run refuses these checks they say so in red.
int AuslastungBetonkantenbruch(int DNr, int Art, int typ, int zeile, qev::present::SheetCanvas& ziel);
int AuslastungBetonkantenbruchRueckwaertig(int DNr, int Art, int typ, int zeile, qev::present::SheetCanvas& ziel);
// Interaction of tension and shear; returns 0 (the dispatcher draws nothing after it).
int ErgebnisInteraktion(ResultsWindow& w, int DNr, int Art, int zeile, qev::present::SheetCanvas& ziel);

}  // namespace uErgebnis

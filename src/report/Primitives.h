#pragma once
// The typesetting primitives of the report: the formula-run writer `formel` (six forms), the
// number formats `myformatfloat` and `RoundFormatfloat`, the admissibility test `boolFehler`
// and the page scaling `blattanpassen`. They print onto `help_preview` and keep their run in
// the page state `state().druckSeite`.
#include <functional>
#include <string>
#include <vector>

#include "report/PageList.h"
#include "state/DesignState.h"
#include "state/Fixed4.h"

namespace uDruck_neu {

// The page state of the report (zeile, spalte, the grid, the formula run, the scale).
qev::ReportPage& seite();

// One piece of a formula run. A piece whose start point differs from the run's start opens a
// new run there; otherwise it continues where the previous piece ended. typ1 lowers (zhTief,
// 1 mm, small size), keeps (zhNormal) or raises (zhHoch, 2 mm, small size) the piece; the
// zhk* positions print nothing. fontGroesse is 7, 8, 9 or 10 points; fontBold 400 or 700.
void formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1, qev::TTextArt typ1,
            int fontGroesse);
void formel(double x_Wert, double y_Wert, const std::string& text1, const std::string& schriftart1, qev::TTextArt typ1,
            int fontGroesse);
void formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1, qev::TTextArt typ1,
            int fontGroesse, int fontBold);
void formel(double x_Wert, double y_Wert, const std::string& text1, const std::string& schriftart1, qev::TTextArt typ1,
            int fontGroesse, int fontBold);
void formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1, qev::TTextArt typ1,
            int fontGroesse, int fontBold, qev::TTextColor fontFarbe);
// Centred on x when mittig: the piece starts half its width (rounded to whole mm) to the left.
void formel(int x_Wert, int y_Wert, const std::string& text1, const std::string& schriftart1, qev::TTextArt typ1,
            int fontGroesse, int fontBold, qev::TTextColor fontFarbe, bool mittig);

// Two decimals and a third where it is not zero for values strictly between -10 and 10, else
// up to two decimals ("0.00#" / "0.##").
std::string myformatfloat(qev::Fixed4 MyValue);
// "0", "0.0", "0.00", "0.000" for Adigit 0..3; "0.00" for any other number.
std::string RoundFormatfloat(qev::Fixed4 MyValue, int Adigit);
// As above; for Adigit 2 a value strictly between -AFlex and AFlex takes three decimals.
std::string RoundFormatfloat(qev::Fixed4 MyValue, int Adigit, int AFlex);

// True when size DNr is admissible for the kind Art (0..10): its list of reasons is empty.
// Otherwise the reasons are copied into MemoWork and the answer is false. An Art or DNr
// outside the lists raises the range error.
bool boolFehler(int Art, int DNr);

// Sets the sheet variables and the output scale from the selected printer (an A4 sheet when
// the windows have named none): the scale at which the 210 x 297 mm page fits the sheet both
// ways, so A4 keeps 100 %, Letter takes 94 % and Legal 103 %.
void blattanpassen();

// The colour of a utilisation, by the rule of the results window (present/ResultOutcome):
// green when rounded to three decimals (ties to even) it is at most 1, red above and red for
// a refused check (negative, the run's -1, or not a finite number).
qev::TTextColor utilisationColour(double utilisation);
// The figure of a utilisation by the same rule: the per cent with one decimal and "%", or
// for a refused check its sentence ("Kein Nachweis möglich."), never a per cent.
std::string percentText(double utilisation);
// Prints it at (x, y) in its colour: 9 points, a refused check's sentence in 7.
void printUtilisation(int x, int y, double utilisation, int weight = 400);
// A value the four-decimal formats can print: finite and within the fixed-point range.
bool printable(double v);

// The short texts every block prints: language text n, a value with two decimals, and the
// index suffix of the kind of action (",(A2/A3)" for the nuclear-plant guideline, ",eq" or
// ",seis" for seismic after the newer code or the older guideline, ",fi" for fire).
std::string T(int n);
std::string two(double v);
std::string actionSuffix(int Art);
// A value that cannot be printed (not finite: a quotient over a zero resistance, or beyond
// the fixed-point range) prints "-", as does a quotient over zero; two() likewise.
std::string orDash(double v, int digits);
std::string quotientOrDash(double a, double b, int digits);
// The required seismic displacement of the size, in tension or shear, without its unit: the
// user's reduced limit as given (an input, with its decimals), else the product's value.
std::string requiredDisplacement(bool tension, int DNr);

// --- The parts the verification blocks share -----------------------------------------------

// A box frame from `left` to 190 mm across, from top to bottom.
void blockFrame(int top, int bottom, int left = 20);
// "Auslastung:" and the utilisation in per cent (one decimal, coloured) at 160 mm, the label
// at row + 10 and the figure at row + 15.
void utilisationColumn(int row, double utilisation);
// A block's head: its bold title at row + 4, the utilisation column and the frame from
// row + 6 to row + 16.
void blockHead(int row, const std::string& title, double utilisation);

// Prints one verification block from row and returns the row after it. Should printing it
// raise an error (a value no format can print), what it printed is taken back and the block
// prints as its head with the check refused, so that the rest of the page prints.
int guardedBlock(int row, const std::string& title, const std::function<int(int)>& block);

// The columns of a block's inequality; v (the page's varSpalte) widens the gaps.
struct InequalityGrid {
  int a, b, c, d, e, f, g;
};
InequalityGrid inequalityGrid(int v);

// The inequality in symbols at the size varGroesse:
//   letter^sup_ed ≤ letter_rk / γ_gamma = letter_rd,
// every index followed by the kind's suffix, the two resistances by resistanceSuffix first and
// ",red" last when red.
struct InequalitySymbols {
  std::string letter, sup, ed, kuerzel, rk, gamma, rd;
  std::string resistanceSuffix;
  bool red = false;
};
void printInequalitySymbols(const InequalityGrid& q, int y, const InequalitySymbols& sy);

// The inequality in numbers: the action, ">" when it exceeds the design resistance at two
// decimals (never when the design value is unknown) else "≤", the pieces of the
// characteristic resistance, the partial factor and the design value ("-" when unknown).
struct InequalityNumbers {
  double action = 0, design = 0;
  std::vector<std::string> characteristic;
  std::string gamma;
  bool designKnown = true;
};
void printInequalityNumbers(const InequalityGrid& q, int y, const InequalityNumbers& n);

}  // namespace uDruck_neu

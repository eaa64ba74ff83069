#pragma once
// The fatigue pages of a design under cyclic actions (kind of action 3): up to three pages,
// each with the product title, the table of the fatigue-relevant anchor forces (only the
// columns of the blocks on the same page) and a column of verification and utilisation
// blocks. The concrete edge and pry-out blocks are only started where their predicted end
// lies above 284 mm; what does not fit goes to page 2 (edge blocks, pry-out) or page 3 (the
// group's pry-out). The four page flags of the state remember what has been printed.
namespace uDruck_neu {

// The bottom limit: a deferrable block is only started when its predicted end lies above it.
inline constexpr int fatigueBottom = 284;

// The pages; each prints nothing for DNr 0 and otherwise ends its sheet. Page 1 resets the
// four page flags first, so that a report never inherits the marks of an earlier one.
void druckDynamikSeite1(int DNr, int Art);
void druckDynamikSeite2(int DNr, int Art);
// Page 3 takes the group's pry-out while it is missing and, with kantePryout, the edge's
// pry-out, which page 2 may have had no room for.
void druckDynamikSeite3(int DNr, int Art, bool kantePryout = false);

// Where a pry-out block started at y would end: fall 1 the group's, 2 the governing edge's.
// An edge or load level outside the state's ranges predicts a block that never fits.
int checkPryout(int DNr, int Art, int y, int fall);
// Where the concrete edge block started at y would end: fall 1 "+" side, 2 "-" side. An edge,
// direction or load level outside the state's ranges predicts a block that never fits.
int checkBetonkantenbruch(int DNr, int Art, int y, int fall);

// The blocks of page 1; each prints from row and returns the position below it.
// Combined steel fatigue verification of tension and shear (20 mm).
int druckStahlNachweisDyna(int DNr, int Art, int row);
// Combined concrete fatigue verification of tension and shear (20 mm).
int druckBetonNachweisDyna(int DNr, int Art, int row);
// Steel utilisation of the most loaded anchor under cyclic tension / shear (28 mm).
int druckAuslastungStahlZug(int DNr, int Art, int row);
int druckAuslastungStahlQuer(int DNr, int Art, int row);
// Concrete cone under pulsating tension (28 mm with a negative utilisation, else 36 mm).
int druckAuslastungBetonausbruch(int DNr, int Art, int row);
// Splitting under pulsating tension: reinforcement note (30 mm), geometric exemption (29 mm)
// or the utilisation (28 or 36 mm).
int druckAuslastungSpalten(int DNr, int Art, int row);

}  // namespace uDruck_neu

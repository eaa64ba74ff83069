#pragma once
// Type loading, approval texts and the per-size dispatcher of the anchor catalogue.
namespace uDaten {

// Makes a type code the current type: clears the type flags, composes the approval lines,
// applies the code's row of the type property table (a code without a row changes no names)
// and settles the embedment-depth mode, the annular gap and the temperature range; rebuilds
// the base-material summary.
void getAnkerdaten(int duebnum);

// Composes Zulassung and Zulassung2 of a code in the current language; empties both validity
// texts. A code without a row leaves all four texts empty.
void get_zulassung(int zul_nr);

// Fills size slot DNr (0..30) of the loaded type: writes the per-size defaults, then, for a
// slot up to maxDuebelTyp, runs the type's product data procedure and takes hefmineq from
// hefmin where the procedure left it 0. A slot outside 0..30 raises the range error before
// anything is written. hefmineq and PsiC are part of the defaults, so nothing of an earlier
// type reaches them.
void p_Daten(int DNr);

// Rounds the magnitude up to a multiple of fixedBase, keeping the sign; 0 for either argument
// returns number unchanged. A quotient beyond the Integer range raises the overflow error.
double roundUp(double number, double fixedBase);

}  // namespace uDaten

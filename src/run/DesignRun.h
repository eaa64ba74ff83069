#pragma once
// The design run drivers: every admissible size of the chosen type and every requested kind
// of action through load distribution, admissibility, tension and shear checks, interaction
// and pass decision; the embedment-depth searches; method B; the governing fatigue load
// combination. Results stay in the design state.
#include <string>

namespace uCalculation {

// Ordinary run over all sizes with fixed embedment. LF goes to both distributions; vorschau
// (live preview, fatigue search) writes no test-run log block. A failed distribution ends
// the run at once: fehler_kraefte is set and no size counts as passing or shown.
void Calculation(int LF, bool vorschau);
// The next load case of the fatigue search: the same run as Calculation(LF, true), but with
// the results of only the sizes and kinds it computes cleared (as between the steps of the
// embedment searches) instead of the whole result side, which would dominate 729 cases.
void CalculationNextCase(int LF);
// Embedment search (1 mm steps from hefmin, never below the seismic minimum hefmineq when
// seismic actions are requested, never beyond hefmax) for the size user_dia.
void Calculation_TR029(int LF, bool vorschau);
// The same search for every size.
void Calculation_varhefAlle(int LF, bool vorschau);
// Verification of one size and kind under design method B (multiple use).
void calcAnnexB(int DNr, int Art);
// Rescales the concrete partial factors of the size by gamma2_Beton / 1.2, always from the
// values as loaded: calling it again gives the same factors.
void GetGamma(int DNr);

// Fatigue type: finds per size the governing combination of the static limits Fsdmin/Fsdmax
// (up to 729 load cases, progress once per case), then runs the fatigue verification of each
// size with its own combination. A failed distribution stops the search; fehler_kraefte then
// stays set whatever runs after it.
void calc_max_LF();

// Marks the whole run failed (fehler_kraefte set, no size passing or shown): after a failed
// distribution, and where a calculation stopped on a number out of range.
void failWholeRun();

// The start of a run: the results of earlier runs cleared (deleteErgebnisse, the two full
// resets on what those runs wrote), then every size of the type marked as written by this run
// in the kinds of action it may compute.
void clearResults();

// "yyyy-mm-dd : hh:mm" of now, as the test-run log heads its blocks.
std::string logTimestamp();

}  // namespace uCalculation

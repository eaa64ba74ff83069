#pragma once
// The road of the design window's result button, without its window steps: anchor
// coordinates, transfer of the loads to the anchor centroid, master check, choice of the
// driver and the test-run log. The window steps are seams the window layer fills.
#include <functional>
#include <string>
#include <vector>

namespace uQEV {

// The window steps of the result button. Empty members do nothing (and the notes memo reads
// as empty), so the road runs the same in tests and without windows.
struct ErgebnisSeams {
  // RefreshAnsicht of the design window: labels, summaries and the notes panel.
  std::function<void()> RefreshAnsicht;
  // Lines of the design window's notes memo mm_vorschau (after a failed master check).
  std::function<std::vector<std::string>()> vorschauZeilen;
  // Masonry sketch onto the main window's hidden paint box pbRandMW, kind of action 0.
  std::function<void()> zeichnungMW;
  // Creates the results window frmErgebnis_neu from the design state, centred on the main
  // window; shows it modally, or, in the test run (testlauf true), closes it at once.
  std::function<void(bool testlauf)> zeigeErgebnis;
};
ErgebnisSeams& ergebnisSeams();

// TfrmQev.btnBerechnungClick: one complete calculation. The print command, the batch open
// and the test run reach the calculation only through here.
void btnBerechnungClick();

// Moments of every requested kind (but the cyclic kind 3) about the anchor centroid, the
// fatigue limits' moments and PressureLoads.
void calc_Einwirkungen();
// Test-run log of the transferred loads (TListTestlauf) and of the governing fatigue load
// case (varTestlaufListe).
void recordEinwirkungen();
void recordEinwirkungenDyna();

}  // namespace uQEV

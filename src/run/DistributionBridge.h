#pragma once
// The bridge between the design run and the two load-distribution entry points (qev_Zug,
// qev_Quer): it gathers plate, arrangement, actions and moduli of one size slot and kind of
// action, calls the entry point and stores the anchor forces the checks read. Also the
// fatigue enumeration of the cyclic load limits around it.
//
// Every routine returns true on error: the distribution failed, its one error box has been
// shown and fehler_kraefte is set. A failure is never cleared by a later success of the same
// size and kind: both shear calls must succeed for the size to count.
namespace uDLL_Vesk {

// Tension distribution of size DNr (0..30), kind Art (1..10); LF is the load case of kind 3
// (1..730) and names the trace file otherwise.
bool funGetZugkraft(int DNr, int Art, int LF);
// Shear distribution: once with the actions at the load point, once (two or more anchors)
// with them at the anchor centroid. lf 0..730.
bool fungetQuerkraft(int DNr, int Art, int lf);

// Fatigue: every combination of the lower and upper limits FEdmin/FEdmax distributed for
// every size, with per-anchor, per-group and per-edge lower values and ranges.
bool fungetZugkraftDyna(int Art);
bool fungetQuerkraftDyna(int Art);

// Within an embedment search the distributions of a size do not depend on the depth, nor the
// shear distribution on the size, and the load cases of the fatigue search repeat each
// tension combination for every shear combination; the kinds of action of a design often have
// the same actions. While one of these lives, a call whose inputs are bit for bit those of the
// last call of its size and kind in the scope, or of its size and another kind, takes that
// call's results instead of calling the library again (never when the library is to write its
// text file, never for a failed call). The design runs open one per run, the fatigue search
// one over its load cases; testHooks().freshDistributions turns the reuse off.
class DistributionReuse {
 public:
  DistributionReuse();
  ~DistributionReuse();
  DistributionReuse(const DistributionReuse&) = delete;
  DistributionReuse& operator=(const DistributionReuse&) = delete;
};

// Modulus of the base material passed to the tension distribution (N/mm²).
double baseModulus();
// Stand-off mode of the tension distribution for a moertel code.
int standOffMode(int moertel);
// Halves away from zero to 0.001 and to 0.0001, as the stored anchor forces are rounded.
double round3(double v);
double round4(double v);

}  // namespace uDLL_Vesk

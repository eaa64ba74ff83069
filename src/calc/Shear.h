#pragma once
// Shear verification in concrete: steel failure without and with lever arm, pry-out, the
// shear actions at a concrete edge and concrete edge failure, with the driver that runs them
// for one size slot and one kind of action. Everything is read from and written to the
// design state; the unit-level working arrays below are shared between the edge routines.
#include <array>
#include <optional>
#include <string>

#include "state/DesignState.h"

namespace uCalcQuerzug {

// ---------------------------------------------------------------- driver and evaluation
void calcQuerzug(int DNr, int Art);
void AuswertungStatusQuerzug(int DNr, int Art);
// Least distance of each loaded anchor to an edge that exists, written before pry-out; with
// no edge at all it is the characteristic edge distance c'cr,Np (so psi_s,Np = 1).
void setCminVi(int DNr, int Art);

// Whether a shear force counts: rounded to 8 decimals, halves away from zero, it is above 0
// (the same as std::round(v * 1e8) / 1e8 > 0, without the rounding).
inline bool aboveZero8(double v) { return v * 1e8 >= 0.5; }

// Number of anchors whose resultant shear is above zero; set by the driver. The working
// values below live in the design state's working group; these names reach them.
extern int& querzug_dub;

// ---------------------------------------------------------------- steel
void StatusStahlQuerzug(int DNr, int Art);
void StatusStahlQuerzugHebelarm(int DNr, int Art);
void StatusStahlQuerzugHebelarm_EC(int DNr, int Art);

// ---------------------------------------------------------------- pry-out
void StatusPryout(int DNr, int Art);
double pryoutHerausziehen(int DNr, int Art, int n);
double pryoutBetonausbruch(int DNr, int Art, int n);
// Characteristic edge distance c'cr,Np of the bond component for a member without edges.
double fccrNpOhneRand(int DNr, int Art);

bool fCheckPos(int DNr, int art, int recpos);
float fsmittel();
double fcmin(int DNR, int Art, double ccr);
float fApN(int DNR, int Art, int dubnr, float ccr, float scr);
// fApN of every anchor 1..6 of the arrangement (0 beyond its anchors), the layout of the
// squares formed once.
void fApNAlle(int DNR, int Art, float ccr, float scr, qev::Arr<float, 1, qev::maxDuebel>& anteil);
double fcmaxSonderfall(int DNr, int Art, double ccr);
double fcmaxSonderfallEC(int DNr, int Art, double ccr);

// ---------------------------------------------------------------- actions at an edge
void EinwirkungBetonkante(int DNR, int Art, int Rand, int Ebene);
void EinwirkungBetonkanteNeu(int DNR, int Art, int Rand, int Ebene);
void setHebelarme(double SpEbX, double SpEbY);
// The rows' actions of one edge check as EinwirkungBetonkante (neu: EinwirkungBetonkanteNeu)
// writes them. Asked for in the order 1, 2, 3 within a CheckReuse scope, the rows of inputs
// met before are written from the kept ones: the searches and the sizes of a run repeat them.
struct EdgeRowsKept;
// One row's resultant, e_V and angle in load sets 1 and 2 ([1..2]; an angle the row leaves
// open reads 0), as the working arrays hold them after the row is written.
struct EdgeRowReading {
  std::array<double, 3> R{}, ev{}, al{};
};
class EdgeRowActions {
 public:
  EdgeRowActions(int DNr, int Art, int Rand, bool neu) : dnr_(DNr), art_(Art), rand_(Rand), neu_(neu) {}
  void write(int Ebene);
  // Where the front rows gather the components of the anchors behind them (holes with
  // clearance), the same row under its own anchors' components alone; none where the row keeps
  // its own anyway (filled annular gap under the newer distribution, or nothing handed on from
  // behind). The check takes the more unfavourable of the two: gathering can pull e_V towards
  // the row's centre.
  std::optional<EdgeRowReading> own(int Ebene) const;

 private:
  int dnr_, art_, rand_;
  bool neu_;
  int written_ = 0;  // the last row written in order, -1 after one out of order
  const EdgeRowsKept* kept_ = nullptr;
};
// Row 1..3 of raster cell 1..9 seen from edge Rand (row 1 nearest the edge); 0 for no cell.
int rowOfCell(int Rand, int cell);

extern const qev::Arr<std::string, 1, 4> Randstring;
// [cell 1..9][row 1..3]
extern qev::Arr<qev::Arr<double, 1, 3>, 1, 9>&transQX1, &transQY1, &transQX2, &transQY2;
// [row 1..3]: moment about the row's centre, resultant, e_V (the moment over the sum of the
// components towards the edge, so measured along it) and angle to the edge normal.
extern qev::Arr<double, 1, 3>&Moment1, &Resultierende1, &evrel1, &alphaVrel1;
extern qev::Arr<double, 1, 3>&Moment2, &Resultierende2, &evrel2, &alphaVrel2;
extern qev::Arr<std::string, 0, 3>& beteilDuebel;

// ---------------------------------------------------------------- concrete edge
void StatusBetonkantenbruch(int DNr, int Art);
void Betonkantenbruch(int DNR, int Art, int Ri);
// l_f of the concrete edge check: the product's wlf capped as the design code of the method
// caps it (the report prints this value, the information window the product's wlf).
double effectiveLength(int DNr);
double getPsi_reV(int DNr, int Art);
double getPsiTorsion(int DNr, int Art, int Ri);
// ---------------------------------------------------------------- fatigue (kind of action 3)
// Concrete under cyclic shear, after calcQuerzug(DNr, 3) and the fatigue distribution: pry-out
// of the group and the pry-out share at each edge, then concrete edge failure by edge, row,
// direction and sense. calcDynaBetonQuer runs both in that order.
void calcDynaPryout(int DNr, int Art);
void calcDynaBetonkante(int DNr, int Art);
void calcDynaBetonQuer(int DNr, int Art);
// The action of the steel check under cyclic shear: the largest range of an anchor's shear
// vector between two load cases of the fatigue distribution (var_Vhsd, var_dVhEd, anchor).
void setDynaSteelShearRange(int DNr, int Art);
// The factor of the parallel component in psi_alpha,V = 1 / sqrt(cos^2 + (f sin)^2): 0.5 after
// EN 1992-4, 0.4 after the older guideline.
double psiAlphaFactor();
// psi_alpha,V of the cyclic shear away from an edge: the method's factor at 90 degrees, 1 / f
// (2.0 after EN 1992-4, 2.5 after the older guideline).
double psiAlphaAway();
// A fatigue utilisation that cannot be formed (a shear range on a zero resistance).
inline constexpr double kDynRefused = -1.0;

// Single precision, as the edge formulas use them.
extern float &c1, &c2;

}  // namespace uCalcQuerzug

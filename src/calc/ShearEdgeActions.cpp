// Shear actions on the anchor rows seen from one concrete edge: the anchor components are
// placed on the 3 x 3 raster, gathered onto the row under verification, and the row's
// resultant, the eccentricity of its components towards the edge and its angle to the edge
// normal are formed.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "calc/CheckReuse.h"
#include "calc/Shear.h"
#include "calc/ShearTrace.h"
#include "state/Numbers.h"

namespace uCalcQuerzug {
using namespace qev;

const Arr<std::string, 1, 4> Randstring{"cx2", "cy1", "cx1", "cy2"};
// The working arrays live in the design state, so the reset returns them to zero.
Arr<Arr<double, 1, 3>, 1, 9>& transQX1 = state().transQX1;
Arr<Arr<double, 1, 3>, 1, 9>& transQY1 = state().transQY1;
Arr<Arr<double, 1, 3>, 1, 9>& transQX2 = state().transQX2;
Arr<Arr<double, 1, 3>, 1, 9>& transQY2 = state().transQY2;
Arr<double, 1, 3>& Moment1 = state().Moment1;
Arr<double, 1, 3>& Resultierende1 = state().Resultierende1;
Arr<double, 1, 3>& evrel1 = state().evrel1;
Arr<double, 1, 3>& alphaVrel1 = state().alphaVrel1;
Arr<double, 1, 3>& Moment2 = state().Moment2;
Arr<double, 1, 3>& Resultierende2 = state().Resultierende2;
Arr<double, 1, 3>& evrel2 = state().evrel2;
Arr<double, 1, 3>& alphaVrel2 = state().alphaVrel2;
Arr<std::string, 0, 3>& beteilDuebel = state().beteilDuebel;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Rows seen from each edge, row 1 nearest the edge. The i-th cell of every row lies on the
// same raster line toward the edge, so kZeilen[Rand][e][i] for e > Ebene are the cells
// behind the cell kZeilen[Rand][Ebene][i].
constexpr int kZeilen[5][4][3] = {
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {3, 6, 9}, {2, 5, 8}, {1, 4, 7}},  // 1: cx2, normal +x
    {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}},                                                // 2: cy1, normal +y
    {{0, 0, 0}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}},                                                // 3: cx1, normal -x
    {{0, 0, 0}, {7, 8, 9}, {4, 5, 6}, {1, 2, 3}},                                                // 4: cy2, normal -y
};

// Transfer of the anchor components onto the row under verification (the same for both
// load sets), after the load distribution at an edge of EN 1992-4, 6.2.2.3 and ETAG 001
// Annex C, 4.2.2.2 (holes with clearance: the anchors nearest the edge take the components
// toward it; the torsion share of the anchors behind stays within the group):
//
//   cell of the row       normal := Kraftq (own total), parallel := Kraftq (own total)
//   cell behind the row   normal := KraftqV (share of the shear load alone), parallel := 0,
//                         then gathered onto the row's cell of its line and set to 0
//   cell ahead of the row normal := 0, parallel := 0 (that row carries it)
//
// Written out (normal component "n", gathered "<-"; every other cell 0):
//
//   edge 1 cx2  row 1: 3 <- 3,2,1   6 <- 6,5,4   9 <- 9,8,7    (n = x)
//               row 2: 2 <- 2,1     5 <- 5,4     8 <- 8,7
//               row 3: 1            4            7
//   edge 2 cy1  row 1: 1 <- 1,4,7   2 <- 2,5,8   3 <- 3,6,9    (n = y)
//               row 2: 4 <- 4,7     5 <- 5,8     6 <- 6,9
//               row 3: 7            8            9
//   edge 3 cx1  row 1: 1 <- 1,2,3   4 <- 4,5,6   7 <- 7,8,9    (n = -x)
//               row 2: 2 <- 2,3     5 <- 5,6     8 <- 8,9
//               row 3: 3            6            9
//   edge 4 cy2  row 1: 7 <- 7,4,1   8 <- 8,5,2   9 <- 9,6,3    (n = -y)
//               row 2: 4 <- 4,1     5 <- 5,2     6 <- 6,3
//               row 3: 1            2            3
//
// The new routine with the annular gap filled gathers nothing: the row's cell keeps its own
// component, the cells behind are still set to 0 for that row. A row cell whose hole is a
// slot in the normal direction takes no normal component. Then the signs:
//  - a normal component pointing away from the edge does not load it: 0 in both sets;
//  - parallel components of both signs in the row cannot be added up as one resultant.
//    Set 1 folds the positive ones, set 2 the negative ones: the parallel component is
//    removed and factorUmklappen x |component| is added toward the edge to the cell's normal
//    component (the load parallel to the edge acts like 0.5 resp. 0.4 times its value
//    normal to it: psi_alpha,V = 2.0 resp. 2.5 at 90 degrees), in four-decimal fixed point.
//    Both sets are verified and the larger utilisation governs.
int normalIndex(int Rand) { return (Rand == 1 || Rand == 3) ? 1 : 2; }
double normalSign(int Rand) { return (Rand == 1 || Rand == 2) ? 1.0 : -1.0; }

// Row 1..3 of each cell 1..9 seen from each edge (0 for none): kZeilen turned round.
constexpr std::array<std::array<int, 10>, 5> kZeileVon = [] {
  std::array<std::array<int, 10>, 5> z{};
  for (int Rand = 1; Rand <= 4; ++Rand)
    for (int e = 1; e <= 3; ++e)
      for (int i = 0; i < 3; ++i) z[static_cast<std::size_t>(Rand)][static_cast<std::size_t>(kZeilen[Rand][e][i])] = e;
  return z;
}();

// Rand 1..4, cell 1..9.
int zeileVon(int Rand, int cell) { return kZeileVon[static_cast<std::size_t>(Rand)][static_cast<std::size_t>(cell)]; }

// The four working arrays of a row: the normal and parallel components of load sets 1 and 2.
enum Set { setX1, setY1, setX2, setY2 };
Set setOf(int idx, int lastSet) { return static_cast<Set>((lastSet == 2 ? 2 : 0) + (idx == 1 ? 0 : 1)); }

// Everything one call writes for its row Ebene: the row's column of the four working arrays
// (the cells it does not write keep the values they had), the numbers of the row's anchors
// (added to the row's list), and with an active cell in the row its reference point, the lever
// arms about it and the row's moment, resultant, e_V and angle in both load sets.
struct RowActions {
  Arr<Arr<double, 1, 9>, 0, 3> q;  // [set][cell]: the row's column of the working arrays
  std::string beteil;
  bool flag = false;
  bool gathered = false;  // a cell behind the row handed on a component towards the edge
  Arr<double, 1, 9> hebelX, hebelY;
  double spX = 0, spY = 0;
  std::array<double, 3> M{}, R{}, ev{}, al{};  // [load set 1..2]
  std::array<bool, 3> alSet{};
};

// The lever arms of the anchors' cells about a reference point (setHebelarme).
void hebel(double SpEbX, double SpEbY, Arr<double, 1, 9>& hx, Arr<double, 1, 9>& hy) {
  const DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  hx.clear();
  hy.clear();
  for (int k = 1; k <= dub.recduebanz; ++k) {
    const int p = dub.recdubpos[k];
    if (p < 1 || p > 9) continue;
    const int col = (p - 1) % 3, row = (p - 1) / 3;
    double x = -S.x / 2 - SpEbX + S.lx1;
    if (col >= 1) x += S.sx1;
    if (col >= 2) x += S.sx2;
    double y = S.y / 2 - SpEbY - S.ly1;
    if (row >= 1) y -= S.sy1;
    if (row >= 2) y -= S.sy2;
    hx[p] = x;
    hy[p] = y;
  }
}

// Forms what the call for row Ebene writes; r.q holds the row's column before the call.
void formRow(int DNR, int Art, int Rand, int Ebene, bool sammeln, RowActions& r) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  const Arr<Arr<double, 1, 2>, 1, 6>&Kraftq = S.var_DuebelQi[DNR][Art], &KraftqV = S.var_DuebelQVi[DNR][Art];
  const Fixed4 factorUmklappen = S.varCalcMeth > 1 ? 0.4 : 0.5;
  auto q = [&r](Set set, int cell) -> double& { return r.q[set][cell]; };
  auto zelleAktiv = [&](int cell) { return dub.recLochArt[cell][0] == 1.0 || dub.recLochArt[cell][1] == 1.0; };
  for (int i = 0; i < 3; ++i) r.flag = r.flag || zelleAktiv(kZeilen[Rand][Ebene][i]);
  for (int k = 1; k <= dub.recduebanz; ++k) {
    const int p = dub.recdubpos[k];
    if (p < 1 || p > 9 || zeileVon(Rand, p) != Ebene) continue;
    if (!r.beteil.empty()) r.beteil += ',';
    r.beteil += static_cast<char>('0' + k);  // k is 1..6
  }
  if (!r.flag) return;
  const int ni = normalIndex(Rand), pi = 3 - ni;
  const double sg = normalSign(Rand);
  // Placing.
  for (int k = 1; k <= dub.recduebanz; ++k) {
    const int p = dub.recdubpos[k];
    if (p < 1 || p > 9) continue;
    const int z = zeileVon(Rand, p);
    double n = 0, par = 0;
    if (z == Ebene) {
      n = Kraftq[k][ni];
      par = Kraftq[k][pi];
    } else if (z > Ebene) {
      n = KraftqV[k][ni];
    }
    q(setOf(ni, 1), p) = n;
    q(setOf(pi, 1), p) = par;
    q(setOf(ni, 2), p) = n;
    q(setOf(pi, 2), p) = par;
  }
  // Gathering along each raster line onto the row's cell. A component pointing away from the
  // edge does not load it, and it must not cancel another anchor's load towards it either:
  // each one is cut at 0 before the sum (EN 1992-4, 7.2.2.5, adds the loads towards the edge).
  auto towards = [sg](double v) { return sg * v > 0 ? v : 0.0; };
  for (int i = 0; i < 3; ++i) {
    const int front = kZeilen[Rand][Ebene][i];
    double sum = towards(q(setOf(ni, 1), front));
    for (int e = Ebene + 1; e <= 3; ++e) {
      const int hinten = kZeilen[Rand][e][i];
      const double share = sammeln ? towards(q(setOf(ni, 1), hinten)) : 0.0;
      sum += share;
      r.gathered = r.gathered || share != 0;
      q(setOf(ni, 1), hinten) = 0;
      q(setOf(ni, 2), hinten) = 0;
    }
    if (dub.recLochArt[front][ni - 1] == 0) sum = 0;
    q(setOf(ni, 1), front) = sum;
    q(setOf(ni, 2), front) = sum;
  }
  bool flagPositiv = false, flagNegativ = false;
  for (int i = 0; i < 3; ++i) {
    const double par = q(setOf(pi, 1), kZeilen[Rand][Ebene][i]);
    flagPositiv = flagPositiv || par > 0;
    flagNegativ = flagNegativ || par < 0;
  }
  if (flagPositiv && flagNegativ) {
    for (int i = 0; i < 3; ++i) {
      const int c = kZeilen[Rand][Ebene][i];
      const double par = q(setOf(pi, 1), c);
      if (par == 0) continue;
      const int set = par > 0 ? 1 : 2;
      const Fixed4 n = q(setOf(ni, set), c);
      const Fixed4 add = factorUmklappen.toDouble() * std::fabs(par);
      const std::int64_t raw = sg > 0 ? n.raw() + add.raw() : n.raw() - add.raw();
      q(setOf(ni, set), c) = Fixed4::fromRaw(raw).toDouble();
      q(setOf(pi, set), c) = 0;
    }
  }
  // Reference point of the row: mean position of its active cells about the plate centre.
  hebel(0, 0, r.hebelX, r.hebelY);
  double sx = 0, sy = 0;
  int m = 0;
  for (int i = 0; i < 3; ++i) {
    const int c = kZeilen[Rand][Ebene][i];
    if (zelleAktiv(c)) {
      sx += r.hebelX[c];
      sy += r.hebelY[c];
      ++m;
    }
  }
  r.spX = sx / m;  // m > 0: the row has an active cell
  r.spY = sy / m;
  hebel(r.spX, r.spY, r.hebelX, r.hebelY);
  for (int set = 1; set <= 2; ++set) {
    const Set X = setOf(1, set), Y = setOf(2, set);
    double mom = 0, sumX = 0, sumY = 0;
    for (int c = 1; c <= 9; ++c) {
      mom += q(Y, c) * r.hebelX[c] - q(X, c) * r.hebelY[c];
      sumX += q(X, c);
      sumY += q(Y, c);
    }
    const auto k = static_cast<std::size_t>(set);
    r.M[k] = mom;
    r.R[k] = std::sqrt(sumX * sumX + sumY * sumY);
    const double nrm = ni == 2 ? sumY : sumX, prl = ni == 2 ? sumX : sumY;
    if (nrm == 0) {
      if (prl != 0) r.al[k] = kPi / 2, r.alSet[k] = true;
    } else {
      r.al[k] = std::fabs(std::atan(prl / nrm)), r.alSet[k] = true;
    }
    // e_V along the edge (EN 1992-4 (7.48), Figure 7.14; ETAG 001 Annex C 5.2.3.4): where the
    // line of action of the components towards the edge crosses the row. Dividing by the
    // resultant would let the parallel part shrink e_V and raise psi_ec,V. The parallel
    // components add no moment: the row's cells lie on one line parallel to the edge.
    r.ev[k] = nrm == 0 ? 0 : std::fabs(mom / nrm);
  }
}

Arr<Arr<double, 1, 3>, 1, 9>& workingSet(Set set) {
  switch (set) {
    case setX1:
      return transQX1;
    case setY1:
      return transQY1;
    case setX2:
      return transQX2;
    default:
      return transQY2;
  }
}

// The row's column of the working arrays (the first row clears them first).
void column(int Ebene, Arr<Arr<double, 1, 9>, 0, 3>& q) {
  for (int set = setX1; set <= setY2; ++set) {
    const Arr<Arr<double, 1, 3>, 1, 9>& a = workingSet(static_cast<Set>(set));
    for (int c = 1; c <= 9; ++c) q[set][c] = a[c][Ebene];
  }
}

void writeRow(int Ebene, const RowActions& r) {
  DesignState& S = state();
  for (int set = setX1; set <= setY2; ++set) {
    Arr<Arr<double, 1, 3>, 1, 9>& a = workingSet(static_cast<Set>(set));
    if (Ebene == 1) a.clear();
    for (int c = 1; c <= 9; ++c) a[c][Ebene] = r.q[set][c];
  }
  if (!r.beteil.empty()) {
    if (!beteilDuebel[Ebene].empty()) beteilDuebel[Ebene] += ",";
    beteilDuebel[Ebene] += r.beteil;
  }
  if (!r.flag) return;
  S.hebelPosEbeneX = r.hebelX;
  S.hebelPosEbeneY = r.hebelY;
  S.SpEbeneX[Ebene] = r.spX;
  S.SpEbeneY[Ebene] = r.spY;
  Moment1[Ebene] = r.M[1], Moment2[Ebene] = r.M[2];
  Resultierende1[Ebene] = r.R[1], Resultierende2[Ebene] = r.R[2];
  evrel1[Ebene] = r.ev[1], evrel2[Ebene] = r.ev[2];
  if (r.alSet[1]) alphaVrel1[Ebene] = r.al[1];
  if (r.alSet[2]) alphaVrel2[Ebene] = r.al[2];
}

void checkedCall(int Rand, int Ebene) {
  if (Rand < 1 || Rand > 4) throwRange(Rand, 1, 4, "edge");
  if (Ebene < 1 || Ebene > 3) throwRange(Ebene, 1, 3, "row");
  const DesignState& S = state();
  const int n = S.dbdub[S.dub_pic].recduebanz;
  if (n > maxDuebel) throwRange(n, 0, maxDuebel, "anchor count");
}

void einwirkung(int DNR, int Art, int Rand, int Ebene, bool neu) {
  DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  checkedCall(Rand, Ebene);
  const bool sammeln = !(neu && S.boolRingspalt);
  RowActions row;  // the first row starts from cleared arrays
  if (Ebene > 1) column(Ebene, row.q);
  formRow(DNR, Art, Rand, Ebene, sammeln, row);
  writeRow(Ebene, row);
  if (S.saveBetonkantenbruch && Ebene == 3) {
    const std::string suffix = "_" + TKraftArt[Art] + "_" + S.Dueb_kurz + "_" + IntToStr(DNR) + "_M" +
                               IntToStr(S.Mgew[DNR]) + "_Richt" + IntToStr(Rand) + ".txt";
    if (openTrace(S.datei_ZE_VcLoads, "BKB_", suffix)) {
      auto f = [](double v) { return FixedStr(v, 10, 3); };
      traceLine("Rand " + Randstring[Rand]);
      traceLine("");
      auto block = [&](const char* head, Arr<Arr<double, 1, 3>, 1, 9>& QX, Arr<Arr<double, 1, 3>, 1, 9>& QY,
                       Arr<double, 1, 3>& M, Arr<double, 1, 3>& R, Arr<double, 1, 3>& ev, Arr<double, 1, 3>& al,
                       int e) {
        traceLine(head);
        traceLine("");
        for (int r = 0; r < 3; ++r)
          traceLine("X" + IntToStr(3 * r + 1) + ": " + f(QX[3 * r + 1][e]) + "  X" + IntToStr(3 * r + 2) + ": " +
                    f(QX[3 * r + 2][e]) + "  X" + IntToStr(3 * r + 3) + ": " + f(QX[3 * r + 3][e]));
        for (int r = 0; r < 3; ++r)
          traceLine("Y" + IntToStr(3 * r + 1) + ": " + f(QY[3 * r + 1][e]) + "  Y" + IntToStr(3 * r + 2) + ": " +
                    f(QY[3 * r + 2][e]) + "  Y" + IntToStr(3 * r + 3) + ": " + f(QY[3 * r + 3][e]));
        traceLine("Moment: " + f(M[e]));
        traceLine("Resultierende: " + f(R[e]));
        traceLine("ev: " + f(ev[e]));
        traceLine("alpha: " + f(al[e]));
      };
      for (int e = 1; e <= 3; ++e) {
        traceLine("Ebene " + IntToStr(e));
        block("Richtung 1", transQX1, transQY1, Moment1, Resultierende1, evrel1, alphaVrel1, e);
        block("Richtung 2", transQX2, transQY2, Moment2, Resultierende2, evrel2, alphaVrel2, e);
      }
      std::string a = "Kraftverteilung:", b = "Kraftverteilung nur Querlast";
      for (int k = 1; k <= dub.recduebanz; ++k) {
        const Arr<double, 1, 2>&qi = S.var_DuebelQi[DNR][Art][k], &qv = S.var_DuebelQVi[DNR][Art][k];
        a += (k > 1 ? "," : "") + FloatToStr(qi[1]) + "," + FloatToStr(qi[2]);
        b += (k > 1 ? "," : "") + FloatToStr(qv[1]) + "," + FloatToStr(qv[2]);
      }
      traceLine(a);
      traceLine(b);
      closeTrace();
    }
  }
}
}  // namespace

struct EdgeRowsKept {
  std::array<RowActions, 4> row;  // [1..3], each formed from empty columns
  std::array<RowActions, 4> own;  // the same rows under their own components, where gathered
};

namespace {
// Every value formRow reads besides the row's column: the edge, the gathering, the method's
// folding factor, the arrangement and the plate's lines, the anchors' shear components.
constexpr std::size_t kEdgeKeyLength = 12 + sizeof(recdub::recdubpos) / sizeof(int) +
                                       sizeof(recdub::recLochArt) / sizeof(double) +
                                       2 * sizeof(std::declval<DesignState&>().var_DuebelQi[0][0]) / sizeof(double);
using EdgeKey = ReuseKey<kEdgeKeyLength>;
EdgeKey edgeKey(int DNR, int Art, int Rand, bool sammeln) {
  const DesignState& S = state();
  const recdub& dub = S.dbdub[S.dub_pic];
  EdgeKey k{static_cast<double>(Rand),
            sammeln ? 1.0 : 0.0,
            static_cast<double>(S.varCalcMeth),
            static_cast<double>(dub.recduebanz),
            S.x,
            S.y,
            S.lx1,
            S.ly1,
            S.sx1,
            S.sx2,
            S.sy1,
            S.sy2};
  for (int p : dub.recdubpos) k.push_back(p);
  k.appendAll(dub.recLochArt);
  k.appendAll(S.var_DuebelQi[DNR][Art]);
  k.appendAll(S.var_DuebelQVi[DNR][Art]);
  return k;
}
ReuseRecent<EdgeKey, EdgeRowsKept, 4>& keptEdgeRows() {
  static ReuseRecent<EdgeKey, EdgeRowsKept, 4> k;
  return k;
}
}  // namespace

void EdgeRowActions::write(int Ebene) {
  checkedCall(rand_, Ebene);
  const DesignState& S = state();
  // Row 1 clears the working arrays and each row writes only its own column: rows asked for
  // in the order 1, 2, 3 start from empty columns, and their actions follow from the key.
  if (Ebene != written_ + 1 || S.saveBetonkantenbruch || checkReuseScope() == 0) kept_ = nullptr, written_ = -1;
  if (Ebene == 1 && written_ == 0) {
    const bool sammeln = !(neu_ && S.boolRingspalt);
    const EdgeKey key = edgeKey(dnr_, art_, rand_, sammeln);
    kept_ = keptEdgeRows().find(key);
    if (!kept_) {
      EdgeRowsKept formed;
      for (int e = 1; e <= 3; ++e) {
        const auto i = static_cast<std::size_t>(e);
        formRow(dnr_, art_, rand_, e, sammeln, formed.row[i]);
        if (formed.row[i].gathered) formRow(dnr_, art_, rand_, e, false, formed.own[i]);
      }
      keptEdgeRows().keep(key, formed);
      kept_ = keptEdgeRows().find(key);
    }
  }
  if (kept_) {
    writeRow(Ebene, kept_->row[static_cast<std::size_t>(Ebene)]);
    written_ = Ebene;
    return;
  }
  einwirkung(dnr_, art_, rand_, Ebene, neu_);
}

std::optional<EdgeRowReading> EdgeRowActions::own(int Ebene) const {
  checkedCall(rand_, Ebene);
  if (neu_ && state().boolRingspalt) return std::nullopt;
  RowActions formed;
  const RowActions* r = &formed;
  if (kept_ && written_ == Ebene) {
    // A row that gathered nothing is its own reading already.
    if (!kept_->row[static_cast<std::size_t>(Ebene)].gathered) return std::nullopt;
    r = &kept_->own[static_cast<std::size_t>(Ebene)];
  } else {
    formRow(dnr_, art_, rand_, Ebene, false, formed);  // from empty columns, as the kept rows
  }
  EdgeRowReading out;
  if (!r->flag) return out;
  for (std::size_t k = 1; k <= 2; ++k) {
    out.R[k] = r->R[k];
    out.ev[k] = r->ev[k];
    out.al[k] = r->alSet[k] ? r->al[k] : 0.0;
  }
  return out;
}

int rowOfCell(int Rand, int cell) {
  if (Rand < 1 || Rand > 4) throwRange(Rand, 1, 4, "edge");
  return cell >= 1 && cell <= 9 ? zeileVon(Rand, cell) : 0;
}

void EinwirkungBetonkante(int DNR, int Art, int Rand, int Ebene) { einwirkung(DNR, Art, Rand, Ebene, false); }
void EinwirkungBetonkanteNeu(int DNR, int Art, int Rand, int Ebene) { einwirkung(DNR, Art, Rand, Ebene, true); }

void setHebelarme(double SpEbX, double SpEbY) {
  DesignState& S = state();
  hebel(SpEbX, SpEbY, S.hebelPosEbeneX, S.hebelPosEbeneY);
}

}  // namespace uCalcQuerzug

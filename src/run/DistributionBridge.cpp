#include "run/DistributionBridge.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "adapters/EntryPoints.h"
#include "calc/CheckReuse.h"
#include "calc/Tension.h"
#include "catalogue/LangText.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "state/DesignState.h"
#include "state/Errors.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uDLL_Vesk {
using namespace qev;

namespace {

// The entry points fill at most six anchors; the buffers keep the caller's historic size.
constexpr int kBuf = 21;

double round8(double v) { return std::round(v * 1e8) / 1e8; }

int anchorCount() {
  const DesignState& S = state();
  const int n = S.dbdub[S.dub_pic].recduebanz;
  if (n < 0 || n > maxDuebel) throwRange(n, 0, maxDuebel, "anchor count");
  return n;
}

std::array<double, 2 * kBuf> coordinates(int n) {
  const DesignState& S = state();
  std::array<double, 2 * kBuf> c{};
  for (int i = 1; i <= n; ++i) {
    c[static_cast<std::size_t>(2 * (i - 1))] = S.koordDuebel[i][0];
    c[static_cast<std::size_t>(2 * (i - 1) + 1)] = S.koordDuebel[i][1];
  }
  return c;
}

// The entry points write their own result text file only into QEV_DIST_TEXT_DIR; the
// program's data folder takes the place of the current folder the libraries once used.
bool wantTextFile() {
  const DesignState& S = state();
  if (!S.qev_intern) return false;
  if (!S.strAppData.empty() && std::filesystem::path(S.strAppData).is_absolute())
    setenv("QEV_DIST_TEXT_DIR", S.strAppData.c_str(), 1);
  return true;
}

// ---- reuse of identical calls within an embedment search
// The inputs of one call, compared bit for bit: 15 numbers and 12 coordinates of a tension
// call, 9 numbers, 12 coordinates and 12 hole flags of a shear call.
using Key = ReuseKey<36>;

struct TensionResult {
  std::array<double, kBuf> zug{};
  double zugMax = 0, zugSumme = 0, druckMax = 0, druckSumme = 0, dehnung = 0, A = 0, B = 0;
  std::array<double, 2> zugSP{}, druckMaxKoord{}, druckSP{};
  bool zugSPda = false, druckSPda = false;
};
// A tension call's results and their values as the state keeps them (to 0.001), formed once.
struct TensionOutputs {
  TensionResult raw;
  std::array<double, kBuf> zug3{};  // of the call's anchors
  double zugMax3 = 0, zugSumme3 = 0, druckSumme3 = 0;
};
struct ShearResult {
  std::array<double, kBuf> q1{}, q1x{}, q1y{}, q2{}, q2x{}, q2y{};
};
// Last successful call per kind of action (0..10) and size slot (0..30): a search of one
// size repeats them, the load cases of the fatigue search repeat those of each size.
template <class R>
struct Memo {
  static constexpr std::size_t kSlots = 11 * 31;
  std::array<Key, kSlots> key;
  std::array<R, kSlots> result;
  std::array<bool, kSlots> filled{};
};
struct Reuse {
  int depth = 0;  // open scopes
  Memo<TensionOutputs> tension;
  Memo<ShearResult> shear;
};
Reuse& reuse() {
  static Reuse r;
  return r;
}
bool reuseOn(bool textFile) { return reuse().depth > 0 && !textFile && !testHooks().freshDistributions; }
std::size_t slot(int Art, int DNr) {
  return static_cast<std::size_t>(Art >= 0 && Art <= 10 ? Art : 0) * 31 +
         static_cast<std::size_t>(DNr >= 0 && DNr <= 30 ? DNr : 0);
}
// The last call of this size and kind, else that of another kind of the same size (the kinds of
// a design often have the same actions).
template <class R>
const R* recall(Memo<R>& m, int Art, int DNr, const Key& k) {
  const std::size_t i = slot(Art, DNr);
  if (m.filled[i] && m.key[i] == k) return &m.result[i];
  for (int a = 0; a <= 10; ++a) {
    const std::size_t j = slot(a, DNr);
    if (j != i && m.filled[j] && m.key[j] == k) return &m.result[j];
  }
  return nullptr;
}
template <class R>
void remember(Memo<R>& m, int Art, int DNr, const Key& k, const R& r) {
  const std::size_t i = slot(Art, DNr);
  m.key[i] = k;
  m.result[i] = r;
  m.filled[i] = true;
}

}  // namespace

DistributionReuse::DistributionReuse() {
  Reuse& r = reuse();
  if (r.depth++ == 0) r.tension.filled.fill(false), r.shear.filled.fill(false);
}
DistributionReuse::~DistributionReuse() { --reuse().depth; }

namespace {

void failureBox() {
  DesignState& S = state();
  S.titel = catalogue::langText(280);
  S.meldtext = catalogue::langText(37) + "\r" + catalogue::langText(38);
  services().messages->show(BoxKind::Error, S.meldtext, S.titel);
  S.fehler_kraefte = true;
}

// Opens the trace file of one distribution in the folder of the project, which the user chose
// by saving it: never anywhere else, and never by a relative path (the current folder). Without
// a saved project, or when the file cannot be written, the user is told once and the switch is
// turned off; the run goes on.
bool openTrace(const char* folder, int Art, int DNr, int LF, bool& schalter) {
  const DesignState& S = state();
  const std::filesystem::path project(S.dateiPfad);
  if (S.dateiPfad.empty() || !project.is_absolute()) {
    schalter = false;
    services().messages->show(BoxKind::Error, uSprache::getText(2102), catalogue::langText(280));
    return false;
  }
  const std::filesystem::path dir = project / folder;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string name = "Art " + IntToStr(Art) +
                           "-D\xC3\xBC"
                           "belNr " +
                           IntToStr(DNr) + "-Lastfall " + IntToStr(LF) + ".txt";
  const std::string path = (dir / name).string();
  if (services().trace->open(path)) return true;
  schalter = false;
  services().messages->show(BoxKind::Error, uSprache::getText(1202, {path}), catalogue::langText(280));
  return false;
}

std::string fix(double v, int digits) { return uCalcZug::FixText(v, digits == 1 ? 10 : 15, digits); }

}  // namespace

double round3(double v) {
  const long double q = static_cast<long double>(v) / 0.001L;
  return static_cast<double>(std::trunc(v >= 0 ? q + 0.5L : q - 0.5L) * 0.001L);
}

double round4(double v) {
  const long double q = static_cast<long double>(v) / 0.0001L;
  return static_cast<double>(std::trunc(v >= 0 ? q + 0.5L : q - 0.5L) * 0.0001L);
}

namespace {
// The forces of anchors 1..n.
void roundOutputs(TensionOutputs& o, int n) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) o.zug3[i] = round3(o.raw.zug[i]);
  o.zugMax3 = round3(o.raw.zugMax);
  o.zugSumme3 = round3(o.raw.zugSumme);
  o.druckSumme3 = round3(o.raw.druckSumme);
}
}  // namespace

double baseModulus() {
  const DesignState& S = state();
  if (S.selUntergrund == 1) {
    double KE = 1100, phi = 1.0;
    const int mw = S.selMauerwerk;
    if (mw == 1)
      KE = 550, phi = 0.5;
    else if (mw >= 2 && mw <= 4)
      KE = 950, phi = 1.5;
    else if (mw == 14 || mw == 15)
      KE = 950, phi = 2.0;
    const double fk = S.dbBrick[mw].recfk[S.selStrength];
    return KE * fk / (1 + phi);
  }
  static constexpr std::array<int, 8> cyl{12, 20, 25, 30, 35, 40, 45, 50};
  static constexpr std::array<int, 8> cube{15, 25, 30, 37, 45, 50, 55, 60};
  static constexpr std::array<double, 8> modul{27000, 30000, 31000, 33000, 34000, 35000, 36000, 37000};
  const bool zylinder = S.varCalcMeth <= 1;
  const int f = zylinder ? S.fckCyl : S.fckCube;
  double Ec = 0;
  for (std::size_t k = 0; k < modul.size(); ++k)
    if ((zylinder ? cyl[k] : cube[k]) == f) Ec = modul[k];
  double Em = 0;
  if (S.moertel == 1) {
    const double m = S.MoertelDruckfestigkeit;
    Em = m < 20   ? 27000
         : m < 25 ? 30000
         : m < 30 ? 31000
         : m < 35 ? 33000
         : m < 40 ? 34000
         : m < 45 ? 35000
         : m < 50 ? 36000
                  : 37000;
  }
  return (Em > 0 && Em < Ec) ? Em : Ec;
}

int standOffMode(int moertel) {
  switch (moertel) {
    case 1:
      return 3;
    case 2:
      return 2;
    case 3:
      return 1;
    case 4:
      return 2;
    case 5:
      return 3;
    default:
      return 0;
  }
}

bool funGetZugkraft(int DNr, int Art, int LF) {
  DesignState& S = state();
  const int n = anchorCount();
  // Range checks before anything is written.
  (void)S.var_NhSd[DNr][Art];
  const double Eb = baseModulus();
  const double Es = 210000;
  const int mode = standOffMode(S.moertel);
  const int kind = S.betonschraube ? 3 : S.rebar ? 2 : 1;
  const double drill = kind == 3 ? S.d0[DNr] : 0.0;
  double N, Mx, My;
  if (Art == artDynDyn) {
    N = S.dNsd_LF[LF], Mx = S.dMxSd_LF[LF], My = S.dMysd_LF[LF];
  } else {
    N = S.var_Fd[Art][1], Mx = S.var_Fd[Art][4], My = S.var_Fd[Art][5];
  }

  // The results of the call, or those of an earlier one with the same inputs (not copied).
  std::optional<TensionOutputs> fresh;
  const TensionOutputs* r = nullptr;
  bool ok = true;
  if (!(N == 0 && Mx == 0 && My == 0)) {
    const auto koord = coordinates(n);
    const std::array<double, 2> punkt{S.dex, S.dey};
    const bool text = wantTextFile();
    const bool reusing = reuseOn(text);
    Key key;
    if (reusing) {
      key = {static_cast<double>(S.dbdub[S.dub_pic].plattenform),
             S.x,
             S.y,
             static_cast<double>(S.Mgew[DNr]),
             N,
             Mx,
             My,
             punkt[0],
             punkt[1],
             Eb,
             Es,
             static_cast<double>(mode),
             static_cast<double>(n),
             static_cast<double>(kind),
             drill};
      key.append(koord.begin(), koord.begin() + 2 * n);
    }
    if (const TensionOutputs* known = reusing ? recall(reuse().tension, Art, DNr, key) : nullptr) {
      r = known;
    } else {
      r = &fresh.emplace();
      auto& [zug, zugMax, zugSumme, druckMax, druckSumme, dehnung, A, B, zugSP, druckMaxKoord, druckSP, zugSPda,
             druckSPda] = fresh->raw;
      ok = false;
      try {
        qev_Zug(S.dbdub[S.dub_pic].plattenform, S.x, S.y, 0, koord.data(), S.Mgew[DNr], N, Mx, My, punkt.data(), Eb, Es,
                mode, text, n, kind, drill, 100, 100, &ok, zug.data(), &zugMax, &zugSumme, zugSP.data(), &druckMax,
                druckMaxKoord.data(), &druckSumme, druckSP.data(), &dehnung, &zugSPda, &druckSPda, &A, &B);
      } catch (...) {
        ok = false;  // one box below, whatever went wrong
      }
      roundOutputs(*fresh, n);
      if (ok && reusing) remember(reuse().tension, Art, DNr, key, *fresh);
    }
  }
  if (!ok) {
    failureBox();
    return true;
  }
  if (!r) {
    r = &fresh.emplace();  // no actions: no forces
    roundOutputs(*fresh, n);
  }
  const auto& [zug, zugMax, zugSumme, druckMax, druckSumme, dehnung, A, B, zugSP, druckMaxKoord, druckSP, zugSPda,
               druckSPda] = r->raw;

  if (S.saveZuglasten && openTrace("Zuglasten", Art, DNr, LF, S.saveZuglasten)) {
    ITrace& t = *services().trace;
    t.writeLine("dex  : " + FormatFloat("0.0000#", S.dex));
    t.writeLine("dey  : " + FormatFloat("0.0000#", S.dey));
    t.writeLine("");
    t.writeLine("NSd  : " + FormatFloat("0.00######", N));
    t.writeLine("MxSd  : " + FormatFloat("0.00######", Mx));
    t.writeLine("MySd  : " + FormatFloat("0.00######", My));
    t.writeLine("");
    t.writeLine(
        "Zugkr\xC3\xA4"
        "fte am D\xC3\xBC"
        "bel -" +
        TKraftArt[Art] + " -");
    for (int i = 1; i <= n; ++i) t.writeLine(FormatFloat("0.000###", zug[static_cast<std::size_t>(i - 1)]));
    t.close();
  }

  S.var_NhSd[DNr][Art] = r->zugMax3;
  S.var_NgSd[DNr][Art] = r->zugSumme3;
  S.var_Ced[DNr][Art] = r->druckSumme3;
  S.var_zDist[DNr][Art] = (S.var_Ced[DNr][Art] > 0 && S.var_NgSd[DNr][Art] > 0)
                              ? std::sqrt((zugSP[0] - druckSP[0]) * (zugSP[0] - druckSP[0]) +
                                          (zugSP[1] - druckSP[1]) * (zugSP[1] - druckSP[1]))
                              : 0.0;
  // The largest resultant of this call only: a search step must not keep an earlier one.
  if (S.checkMehrfach) S.var_Fhsd[DNr][Art] = 0;
  for (int i = 1; i <= n; ++i) {
    const double roh = zug[static_cast<std::size_t>(i - 1)];
    double& Ni = S.var_DuebelNi[DNr][Art][i];
    Ni = r->zug3[static_cast<std::size_t>(i - 1)];
    if (S.moertel == 4 && Ni < 0) {
      S.var_DuebelNiDruck[DNr][Art][i] = Ni;
      Ni = 0;
    }
    if (S.checkMehrfach) {
      const double nz = std::max(Ni, 0.0);
      const double q = S.var_DuebelQ_res[DNr][Art][i];
      S.var_DuebelRes[DNr][Art][i] = std::sqrt(nz * nz + q * q);
      if (S.var_DuebelRes[DNr][Art][i] > S.var_Fhsd[DNr][Art]) S.var_Fhsd[DNr][Art] = S.var_DuebelRes[DNr][Art][i];
    }
    if (Art == artDynDyn) S.var_DuebeldNi[DNr][LF][i] = round4(roh);
  }
  if (S.checkMehrfach) {
    S.var_Fgsd[DNr][Art] =
        std::sqrt(S.var_NgSd[DNr][Art] * S.var_NgSd[DNr][Art] + S.var_Vgsd[DNr][Art] * S.var_Vgsd[DNr][Art]);
    int anz = 0;
    for (int i = 1; i <= n; ++i)
      if (S.var_DuebelRes[DNr][Art][i] > 0) ++anz;
    S.var_anzmf[DNr][Art] = anz;
  }
  // R30 stands for every fire class: the tension of the anchors does not depend on it.
  if (Art == artR30) {
    for (int k = artR60; k <= artR120; ++k) {
      S.var_NhSd[DNr][k] = S.var_NhSd[DNr][Art];
      S.var_NgSd[DNr][k] = S.var_NgSd[DNr][Art];
      for (int i = 1; i <= n; ++i) S.var_DuebelNi[DNr][k][i] = S.var_DuebelNi[DNr][Art][i];
      if (S.checkMehrfach) {
        for (int i = 1; i <= n; ++i) S.var_DuebelRes[DNr][k][i] = S.var_DuebelRes[DNr][Art][i];
        S.var_Fhsd[DNr][k] = S.var_Fhsd[DNr][Art];
        S.var_Fgsd[DNr][k] = S.var_Fgsd[DNr][Art];
        S.var_anzmf[DNr][k] = S.var_anzmf[DNr][Art];
      }
    }
  }
  return false;
}

bool fungetQuerkraft(int DNr, int Art, int lf) {
  DesignState& S = state();
  const int n = anchorCount();
  (void)S.var_Vhsd[DNr][Art];
  if (Art == artDynDyn) (void)S.var_DuebeldQ_Res[DNr][lf];
  const recdub& dub = S.dbdub[S.dub_pic];

  std::array<bool, 2 * kBuf> loch{};
  for (int i = 1; i <= n; ++i) {
    const int p = dub.recdubpos[i];
    loch[static_cast<std::size_t>(2 * (i - 1))] = dub.recLochArt[p][0] != 1;
    loch[static_cast<std::size_t>(2 * (i - 1) + 1)] = dub.recLochArt[p][1] != 1;
  }
  const bool ringspalt = (S.varCalcMeth <= 1 || S.propQuerlastverteilung) && S.boolRingspalt;
  const double Vx = S.var_Fd[Art][2], Vy = S.var_Fd[Art][3];
  double Mz = S.var_Fd[Art][6];
  const auto koord = coordinates(n);
  const bool text = wantTextFile();

  std::optional<ShearResult> fresh;
  const ShearResult* r = nullptr;
  // Either call failing fails the size: the results of a failed call are never stored.
  bool ok = true;
  const bool reusing = reuseOn(text);
  Key key;
  if (reusing) {
    key = {Vx, Vy, Mz, S.dex, S.dey, S.dSx, S.dSy, ringspalt ? 1.0 : 0.0, static_cast<double>(n)};
    key.append(koord.begin(), koord.begin() + 2 * n);
    for (int i = 0; i < 2 * n; ++i) key.push_back(loch[static_cast<std::size_t>(i)] ? 1.0 : 0.0);
  }
  // Kept per kind of action only: nothing of the size enters the shear distribution.
  if (const ShearResult* known = reusing ? recall(reuse().shear, Art, 0, key) : nullptr) {
    r = known;
  } else {
    r = &fresh.emplace();
    auto& [q1, q1x, q1y, q2, q2x, q2y] = *fresh;
    try {
      if (!(Vx == 0 && Vy == 0 && Mz == 0)) {
        const std::array<double, 2> punkt{S.dex, S.dey};
        bool ok1 = false;
        qev_Quer(koord.data(), loch.data(), Vx, Vy, Mz, punkt.data(), ringspalt, text, n, &ok1, q1.data(), q1x.data(),
                 q1y.data());
        ok = ok1;
      }
      if (n >= 2) {
        // The same shear placed at the anchor centroid, moved to the plate centre: the share
        // of the shear load alone, without the torsion of its eccentricity.
        const std::array<double, 2> ursprung{0, 0};
        bool ok2 = false;
        qev_Quer(koord.data(), loch.data(), Vx, Vy, (Vy * S.dSx - Vx * S.dSy) / 1000, ursprung.data(), ringspalt, text,
                 n, &ok2, q2.data(), q2x.data(), q2y.data());
        ok = ok && ok2;
      } else if (n == 1) {
        q2x[0] = Vx;
        q2y[0] = Vy;
      }
    } catch (...) {
      ok = false;
    }
    if (ok && reusing) remember(reuse().shear, Art, 0, key, *fresh);
  }
  // The torsion the trace reports: about the anchor centroid.
  if (n >= 2) Mz = Mz + ((S.dex - S.dSx) * Vy - (S.dey - S.dSy) * Vx) / 1000;
  if (!ok) {
    failureBox();
    return true;
  }
  const auto& [q1, q1x, q1y, q2, q2x, q2y] = *r;

  auto at = [](const std::array<double, kBuf>& a, int i) { return a[static_cast<std::size_t>(i - 1)]; };
  double vh = n >= 1 ? at(q1, 1) : 0.0;
  double sx = 0, sy = 0;
  for (int i = 1; i <= n; ++i) {
    if (at(q1, i) > vh) vh = at(q1, i);
    sx += at(q1x, i);
    sy += at(q1y, i);
  }
  S.var_Vhsd[DNr][Art] = vh;
  S.var_Vgsd[DNr][Art] = std::sqrt(sx * sx + sy * sy);

  // Eccentricity of the shear resultant against the centre of the anchors that carry it.
  auto exzentrizitaet = [&](const std::array<double, kBuf>& komp, int achse) {
    float g = 0, z = 0, summe = 0;
    int m = 0;
    for (int i = 1; i <= n; ++i) {
      if (round8(at(komp, i)) == 0) continue;
      ++m;
      const float lage = static_cast<float>(S.Duebel[i][achse]);
      g += lage;
      z += static_cast<float>(at(komp, i)) * lage;
      summe += static_cast<float>(at(komp, i));
    }
    if (m == 0) return 0.0;
    g /= static_cast<float>(m);
    const float zz = summe != 0 ? z / summe : 0.0f;
    return static_cast<double>(std::fabs(zz - g));
  };
  S.var_ev_x[DNr][Art] = exzentrizitaet(q1y, 1);
  S.var_ev_y[DNr][Art] = exzentrizitaet(q1x, 2);

  if (S.saveQuerlasten && openTrace("Querlasten", Art, DNr, lf, S.saveQuerlasten)) {
    ITrace& t = *services().trace;
    t.writeLine("dex  : " + fix(S.dex, 1));
    t.writeLine("dey  : " + fix(S.dey, 1));
    t.writeLine("");
    t.writeLine("VxSd  : " + fix(Vx, 4));
    t.writeLine("VySd : " + fix(Vy, 4));
    t.writeLine("MzSd : " + fix(Mz, 4));
    t.writeLine("");
    t.writeLine("QRes:");
    for (int i = 1; i <= n; ++i) t.writeLine(fix(at(q1, i), 4));
    t.writeLine("");
    t.writeLine("Qx:");
    for (int i = 1; i <= n; ++i) t.writeLine(fix(at(q1x, i), 4));
    t.writeLine("");
    t.writeLine("Qy:");
    for (int i = 1; i <= n; ++i) t.writeLine(fix(at(q1y, i), 4));
    t.close();
  }

  for (int i = 1; i <= n; ++i) {
    S.var_DuebelQ_res[DNr][Art][i] = at(q1, i);
    S.var_DuebelQi[DNr][Art][i][1] = at(q1x, i);
    S.var_DuebelQi[DNr][Art][i][2] = at(q1y, i);
    S.var_DuebelQVi[DNr][Art][i][1] = at(q2x, i);
    S.var_DuebelQVi[DNr][Art][i][2] = at(q2y, i);
    if (Art == artDynDyn) {
      S.var_DuebeldQ_Res[DNr][lf][i] = at(q1, i);
      S.var_DuebeldQi[DNr][lf][i][1] = at(q1x, i);
      S.var_DuebeldQi[DNr][lf][i][2] = at(q1y, i);
    }
  }
  return false;
}

}  // namespace uDLL_Vesk

#include "run/Notes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "run/PlateChecks.h"
#include "run/SizeTestTexts.h"

namespace uTest {

using namespace qev;
using namespace uTest::texts;

namespace {

bool in(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// A plate length reaches its minimum within a ten-thousandth of a millimetre.
bool reaches(double a, double b) { return a > b || std::fabs(a - b) <= 0.0001; }

// Fresh list of the size and its tension and shear flags.
StringList& prepare(int DNr) {
  auto& s = state();
  auto& hl = s.var_HinweisListe;
  const int n = s.maxDuebelTyp + 1;
  if (hl.length() < n) hl.setLength(static_cast<std::size_t>(n));
  hl[DNr] = StringList{};
  s.boolNhsd[DNr] = false;
  s.boolVhsd[DNr] = false;
  for (int art = 1; art <= 10; ++art) {
    if (s.var_NhSd[DNr][art] > 0) s.boolNhsd[DNr] = true;
    if (s.var_Vhsd[DNr][art] > 0) s.boolVhsd[DNr] = true;
  }
  return hl[DNr];
}

// The reasons of refusal of a size; a list the drivers never created holds none.
bool hasReasons(int DNr) {
  const auto& fl = state().var_FehlerListe;
  return fl.length() > 0 && fl[0].length() > DNr && !fl[0][DNr].empty();
}

const std::initializer_list<int> dorvanCodes = {37000, 37100, 38000, 38100, 39000, 39100};
const std::initializer_list<int> threadSizes = {18, 20, 22, 24, 26};

std::string rootFormula(int gruppe) {
  const char* a = gruppe == 60 ? "((sx1+sx2)" : "(sx1";
  const char* b = gruppe == 6 ? " + (sy1+sy2)" : " + sy1";
  return std::string(" [") + "√" + a + "²" + b + "²" + ")]";
}

void shallowEmbedment(int DNr, StringList& out) {
  const auto& s = state();
  const int a = s.Anker;
  const bool smallSizeOk = !in(DNr, {1, 3, 6, 9});
  auto add2 = [&](int x, int y) {
    out.push_back(L(x));
    if (y) out.push_back(L(y));
  };
  if (s.varCalcMeth <= 1) {
    if (in(a, {3000, 3100, 19000, 22000, 25000, 97100, 97500, 97600}) ||
        (in(a, {13000, 13100, 13200, 15100, 15200, 15300, 15400, 20000, 20100, 20200, 20300}) && !s.checkMehrfach) ||
        (in(a, {15500, 15600, 15700, 15800}) && smallSizeOk && !s.checkMehrfach))
      add2(1117, 1118);
  } else {
    if (in(a, {3000, 3100, 19000}))
      add2(323, 0);
    else if (in(a, {22000, 25000}))
      add2(323, 750);
    else if (in(a,
                {13000, 13100, 13200, 20000, 20100, 20200, 20300, 91200, 91300, 92200, 92300, 93200, 93300, 96200}) &&
             !s.checkMehrfach)
      add2(323, 750);
    else if ((in(a, {15100, 15200, 15300, 15400}) && !s.checkMehrfach) ||
             (in(a, {15500, 15600, 15700, 15800}) && smallSizeOk && !s.checkMehrfach))
      add2(323, 0);
  }
}

void clearanceAndGap(int DNr, bool report, StringList& out) {
  const auto& s = state();
  bool flagRingspalt = false;
  const bool seismic = s.var_kraftRechnen[artSeismic];
  if (s.user_df != 0 && s.DfSeis[DNr] != 0 && s.DfSeis[DNr] < s.user_df && seismic) {
    if (s.boolRingspalt) flagRingspalt = true;
    out.push_back(L(699));
    out.push_back(L(1001));
  } else if (s.user_df != 0 && s.Df[DNr] < s.user_df) {
    if (!hasReasons(DNr)) {
      out.push_back(L(699));
      if (s.boolNhsd[DNr] || s.boolVhsd[DNr]) out.push_back(L(694));
      if (s.boolNhsd[DNr]) out.push_back(L(655));
      if (s.boolVhsd[DNr]) {
        if (s.boolRingspalt) flagRingspalt = true;
        out.push_back(L(656));
        out.push_back(L(657));
      }
    }
  } else if (report) {
    if (s.propSeismic && seismic) {
      if (!s.boolRingspalt)
        for (int n : {775, 776, 777, 778, 990, 993}) out.push_back(L(n));
    } else if (s.varCalcMeth > 1) {
      for (int n : {990, 696}) out.push_back(L(n));
    } else {
      for (int n : {990, 991, 992}) out.push_back(L(n));
    }
  }
  if (!report) return;
  if (s.boolRingspalt && ((s.propSeismic && seismic) || flagRingspalt)) {
    out.push_back(L(792));
    out.push_back(L(793));
  }
  if (s.boolRingspalt) {
    if (s.galterplus)
      for (int n : {930, 931, 932, 1006}) out.push_back(L(n));
    else if (s.galter3 || s.betonschraube)
      for (int n : {930, 931, 935, 1006}) out.push_back(L(n));
    else
      for (int n : {933, 934, 935, 1006}) out.push_back(L(n));
  }
}

void throughInstallation(int DNr, StringList& out) {
  const auto& s = state();
  const recdub& r = s.dbdub[s.dub_pic];
  const double test_df = s.user_df > 0 ? s.user_df : s.DfDurch[DNr];
  const double lx1_min = test_df * r.llx_min1, lx2_min = test_df * r.llx_min2;
  const double ly1_min = test_df * r.lly_min1, ly2_min = test_df * r.lly_min2;
  const auto same = [](double a, double b) { return std::fabs(a - b) <= 0.0001; };
  if (r.plattenform == 1368) {
    const bool lx1Short = !reaches(s.lx1, lx1_min), lx2Short = !reaches(s.lx2, lx2_min);
    const bool ly1Short = !reaches(s.ly1, ly1_min), ly2Short = !reaches(s.ly2, ly2_min);
    const bool xClear = !lx1Short && !lx2Short, yClear = !ly1Short && !ly2Short;
    const auto xText = [&] {
      return detail::sideMinima("lx", lx1Short, lx2Short, same(lx2_min, lx1_min), lx1_min, lx2_min, F1);
    };
    const auto yText = [&] {
      return detail::sideMinima("ly", ly1Short, ly2Short, same(ly2_min, ly1_min), ly1_min, ly2_min, F1);
    };
    bool lx_help = true;
    if (!xClear && yClear) {
      out.push_back(L(999) + " " + xText());
    } else if (!xClear && !yClear) {
      if (same(lx2_min, lx1_min) && same(ly2_min, ly1_min)) {
        out.push_back(L(999) + " " + xText() + "; " + yText());
      } else {
        out.push_back(L(999));
        out.push_back("min lx1 = " + F1(lx1_min) + "mm; min lx2 = " + F1(lx2_min) + "mm; min ly1 = " + F1(ly1_min) +
                      "mm; min ly2 = " + F1(ly2_min) + "mm");
      }
      lx_help = false;
    }
    if (!yClear && lx_help) out.push_back(L(999) + " " + yText());
  } else if (r.plattenform == 1168 && s.loch_sym) {
    const double maxLx = std::max(lx1_min, lx2_min), maxLy = std::max(ly1_min, ly2_min);
    double help1;
    if (s.Gruppe == 2 || s.Gruppe == 3)
      help1 = s.sy1 + s.sy2 + 2 * maxLy;
    else if (s.Gruppe == 20 || s.Gruppe == 30)
      help1 = s.sx1 + s.sx2 + 2 * maxLx;
    else
      help1 =
          std::sqrt((s.sx1 + s.sx2) * (s.sx1 + s.sx2) + (s.sy1 + s.sy2) * (s.sy1 + s.sy2)) + 2 * std::max(maxLx, maxLy);
    if (reaches(s.x, help1)) return;
    if (in(s.Gruppe, {1, 2, 3, 20, 30}))
      out.push_back(L(999) + " min lx = " + F1(maxLx) + "mm; min ly = " + F1(maxLy) + "mm");
    else if (in(s.Gruppe, {4, 6, 60}))
      // The product's through-hole is named even when the user entered another hole.
      out.push_back(L(1000) + " (" + L(211) + rootFormula(s.Gruppe) + L(184) + " " + F0(s.DfDurch[DNr]) + " " + L(212) +
                    ")");
  } else if (r.plattenform == 1168 && (s.Gruppe >= 2 || (s.Gruppe == 1 && s.y > 0))) {
    const double pos[4][3] = {{s.lx1, s.ly1, std::max(lx1_min, ly1_min)},
                              {s.lx2, s.ly1, std::max(lx2_min, ly1_min)},
                              {s.lx1, s.ly2, std::max(lx1_min, ly2_min)},
                              {s.lx2, s.ly2, std::max(lx2_min, ly2_min)}};
    for (const auto& p : pos) {
      const double r2 = std::sqrt((s.x / 2 - p[0]) * (s.x / 2 - p[0]) + (s.y / 2 - p[1]) * (s.y / 2 - p[1]));
      if (r2 + p[2] > s.x / 2) {
        out.push_back(L(999));
        break;
      }
    }
  }
}

std::string strengthClassDropIn(int a) {
  if (in(a, {15400, 15500})) return " 4.6 (EN ISO 898-1)";
  if (in(a, {15000, 15900})) return " 4.8 (EN ISO 898-1)";
  if (in(a, {15100, 15600})) return " 5.6 (EN ISO 898-1)";
  if (in(a, {15200, 15700})) return " 5.8 (EN ISO 898-1)";
  if (in(a, {15300, 15800})) return " 8.8 (EN ISO 898-1)";
  if (in(a, {20000, 20100, 20200, 20300})) return " 70 (EN ISO 3506)";
  return "";
}

std::string strengthClassSleeve(int a) {
  if (a == 70100) return " 5.6 (EN ISO 898-1)";
  if (in(a, {70200, 72100, 74100, 75100, 76100, 77100, 78100, 79100, 80100, 83100, 84100}))
    return " 5.8 (EN ISO 898-1)";
  if (in(a, {70300, 72200, 74200, 75200, 76200, 77200, 78200, 79200, 80200, 83200, 84200}))
    return " 8.8 (EN ISO 898-1)";
  if (in(a, {70400, 70500, 72300, 72400, 74300, 74400, 75300, 75400, 76300, 76400, 77300,
             77400, 78300, 78400, 79300, 79400, 80300, 80400, 83300, 83400, 84300, 84400}))
    return " 70 (EN ISO 3506)";
  return "";
}

// A second line that the language may not have ("#").
void addOptional(StringList& out, int n) {
  const std::string t = L(n);
  if (t != "#") out.push_back(t);
}

void references(int DNr, StringList& out) {
  const auto& s = state();
  out.push_back("");
  out.push_back("[1] " + (s.varCalcMeth <= 1 ? std::string("EN 1992-4:2018") : s.CM_TR029 ? L(698) : L(697)));
  std::string s2;
  if (s.varCalcMeth <= 1)
    s2 = s.propChemie ? "EAD 330499-01-0601" : "EAD 330232-00-0601";
  else
    s2 = s.dyna ? s.Zulassung2 : s.propChemie ? s.Zulassung : "ETAG 001-1";
  out.push_back("[2] " + s2);
  if (s.varCalcMeth >= 2) {
    if (s.checkMehrfach) out.push_back("[3] ETAG 001-6");
    if (s.propSeismic && s.var_kraftRechnen[artSeismic]) out.push_back("[3] " + L(780));
    if (s.fws >= 1 && s.var_kraftRechnen[s.fws + 6]) out.push_back("[4] " + L(786));
    if (s.dyna && s.var_kraftRechnen[artDynDyn]) out.push_back("[5] " + L(936));
  }
  if (s.varCalcMeth == 1) out.push_back("[6] " + L(1075));
  (void)DNr;
}

}  // namespace

void getHinweise(int DNr, int ziel) {
  StringList& out = prepare(DNr);
  const auto& s = state();
  const bool report = ziel == 1;
  auto add = [&](std::initializer_list<int> lines) {
    for (int n : lines) out.push_back(L(n));
  };
  const recdub& arr = s.dbdub[s.dub_pic];
  const bool plate = s.dub_pic != 48;
  const bool dorvanType = in(s.Anker, dorvanCodes);

  if (!s.druckLang) add({720});
  if (!s.DickeCheckTR029[DNr]) add({921});
  if (report && s.Kelva && s.NL_faktor == 80 &&
      in(s.Anker,
         {10100, 17100, 17300, 25000, 34000, 37000, 38000, 39000, 42100, 48000, 49000, 50000, 51000, 52000, 53000}))
    out.push_back("Bestillingsvare: Leveringstid > 2 uker");
  if (s.hef[DNr] < 40) shallowEmbedment(DNr, out);
  if (s.dorvan && s.hBauteil < s.min_d1[DNr] && s.hBauteil >= s.min_d[DNr]) {
    out.push_back(L(387) + " < " + FormatFloat("0", s.min_d1[DNr]) + "mm : ");
    add({388});
  }
  const double red = s.tfixminred[DNr][0];
  if (report && (s.Anker == 17300 || s.Anker == 17600) && red > 0 && red < s.tfixmin1[DNr] && red > s.tfixmin2[DNr])
    add({960, 961});
  if (!s.dyna && plate && !s.rebar) clearanceAndGap(DNr, report, out);
  if (!s.dyna && !s.var_kraftRechnen[1]) {
    add({589});
    if (report) add({779});
  }
  if (s.dyna && !s.boolstatE && s.var_kraftRechnen[2]) add({970, 971});
  if (s.dyna && !s.booldynE && s.var_kraftRechnen[3]) add({962, 972, 973});
  if (s.dyna && s.boolEodA && !s.var_kraftRechnen[2]) {
    add({974, 975});
  } else if (s.dyna && !s.var_kraftRechnen[2]) {
    add({589});
    if (report) add({591, 592});
  }
  if (s.dyna && !s.var_kraftRechnen[3]) add({590});
  if (report && plate && !s.dyna && dorvanType && s.boolVhsd[DNr] && in(DNr, threadSizes)) add({554, 555});
  if (report && plate && !s.dyna && dorvanType && DNr > 2) {
    if (arr.reclangloch) {
      add({651});
    } else {
      add({546});
      out.push_back(DNr == 5 ? L(547) + L(548) : L(547) + ".");
    }
  }
  if (report && plate && s.dyna && s.var_ShearLoads[3]) add({535, 536});
  if (report && s.DfDurch[DNr] > 0 && !arr.reclangloch) throughInstallation(DNr, out);
  if (report && s.moertel == 1 && s.varCalcMeth < 2 && s.boolBed6223) add({1040, 1041});
  if (report && s.fws > 0 && s.var_kraftRechnen[s.fws + 6]) {
    add({582});
    add({s.varCalcMeth > 1 ? 378 : 1094});
    if (s.betonschraube) add({1084});
  }
  if (report && s.CM_TR029 && s.varCalcMeth > 1) {
    bool splitting = false;
    for (int art = 1; art <= 10; ++art) splitting = splitting || s.var_NRksp[DNr][art] != 0;
    bool nearEdge = false;
    for (double c : {s.cx1, s.cx2, s.cy1, s.cy2}) nearEdge = nearEdge || (c > 0 && c < s.ccrSp[DNr]);
    if (splitting && nearEdge) add({530});
  }
  if (s.reduz_min_d[DNr])
    add({360});
  else if (s.stand_min_d[DNr] && !(s.dorvan && s.Gerissen))
    add({470});
  if (s.einschlaganker && s.boolApproval[DNr] && !strengthClassDropIn(s.Anker).empty())
    out.push_back(L(238) + strengthClassDropIn(s.Anker));
  if (!strengthClassSleeve(s.Anker).empty()) out.push_back(L(238) + strengthClassSleeve(s.Anker));
  if (dorvanType && s.boolVhsd[DNr] && s.moertel != 2 && s.moertel != 3 && in(DNr, threadSizes)) add({554, 555});
  if (s.moertel == 2 && s.PressureLoads) add({246});
  if (s.moertel == 2 && (s.dorvanA || s.galterplus || s.galter3 || s.bolzenGALT || s.betonschraube || s.rebar))
    add({417});
  if (s.moertel > 1 && s.moertel < 5 && s.boolRingspalt) add({900, 901});
  if (s.moertel == 3) {
    add({420});
    if (s.einschlaganker) add({421});
  }
  if (report && s.checkMehrfach) {
    bool many = false;
    for (int art = 1; art <= 10; ++art) many = many || s.var_Fgsd[DNr][art] > 2.0;
    add({many ? 380 : 381});
    out.push_back(s.varCalcMeth > 1 ? L(382) + " " + L(383) : L(988) + " " + L(989));
  }
  if (!report) return;  // the screen list ends here

  if (plate) {
    if (arr.reclangloch)
      add({525, 527});
    else
      out.push_back(L(525) + ".");
  }
  if (s.varCalcMeth > 1)
    out.push_back(L(528) + " " + L(529));
  else
    add({997});
  if (s.Gerissen && s.spaltbew == 0) add({1144, 1145});
  if (s.varCalcMeth == 1) {
    for (int art = 1; art <= 10; ++art)
      if (s.var_Abstandsmontage[DNr][art]) {
        add({1052});
        addOptional(out, 1053);
        break;
      }
    if (s.boolRingspalt && s.boolVhsd[DNr]) {
      add({1050});
      addOptional(out, 1051);
    }
  }
  if (s.varCalcMeth < 2) {
    bool reinforced = false;
    for (int art = 1; art <= 10; ++art) reinforced = reinforced || s.var_Psi_reV[DNr][art] > 1.0;
    if (reinforced) add({1021, 1022});
  }
  add({733});
  if (s.boolVhsd[DNr] && (s.RandLinks || s.RandRechts || s.RandOben || s.RandUnten) && !s.checkMehrfach)
    add({666, 667, 668});
  if (s.CM_TR029 && s.var_kraftRechnen[artSeismic] && !s.propOutdoor) add({1005});
  if (s.dyna)
    add({949, 950, 951});
  else if (s.propTieferSetzen && s.hBauteil > s.min_d[DNr])
    add({1009, 1010, 951});
  add({1061});
  if (s.bohrer == 1) {
    out.push_back("- " + L(1058));
  } else {
    if (s.autoBohrer[DNr] > s.bohrer || s.bohrer == 2) out.push_back("- " + L(1057));
    out.push_back("- " + L(1056) + " " + L(1062));
    if (s.propDiamantbohren && s.d0[DNr] >= 12 && !s.var_kraftRechnen[artSeismic] && s.bohrer == 0)
      out.push_back("- " + L(1058));
  }
  if (s.patrone) add({752});
  if (s.dorvot) add({s.d0[DNr] <= 20 && s.hef[DNr] <= 240 ? 752 : 751});
  if (s.dorvoxplus) {
    const bool within10d = s.hef[DNr] <= 10.0 * s.dnom[DNr];
    const bool manual = (!s.Gerissen && s.d0[DNr] <= 20 && within10d) ||
                        (s.Gerissen && s.d0[DNr] >= 14 && s.d0[DNr] <= 20 && within10d);
    add({manual ? 752 : 751});
  }
  if (s.dorvil || s.dorvetplus) add({751});
  if (s.bohrloch == 2) add({1125});
  add({1063});
  references(DNr, out);
}

void getHinweiseMW(int DNr, int ziel) {
  StringList& out = prepare(DNr);
  const auto& s = state();
  const bool report = ziel == 1;
  auto add = [&](std::initializer_list<int> lines) {
    for (int n : lines) out.push_back(L(n));
  };
  const bool plate = s.dub_pic != 48;
  const bool ordinary = !s.dyna && !s.rebar && plate;

  if (!s.druckLang) add({720});
  const bool largerHole = s.user_df != 0 && s.Df[DNr] < s.user_df;
  if (ordinary && largerHole) {
    add({699});
    if (s.boolNhsd[DNr] || s.boolVhsd[DNr]) add({694});
    if (s.boolNhsd[DNr]) add({655});
    if (s.boolVhsd[DNr]) add({656, 657});
  }
  if (report && ordinary && !largerHole) add({990, 696});
  if (s.moertel == 2 && s.PressureLoads) add({246});
  if (s.moertel == 3) {
    add({420});
    if (s.einschlaganker) add({421});
  }
  if (s.selStoFuvermoer == 1 && s.d0[DNr] <= s.cFuge) {
    if ((s.Anker > 69000 && s.Anker <= 69700 && DNr < 6) || (s.Anker > 70000 && s.Anker <= 70500 && DNr < 4))
      add({886});
    add({904, 905});
  }
  if (!report) return;  // the screen list ends here

  if (plate) {
    if (s.dbdub[s.dub_pic].reclangloch)
      add({525, 527});
    else
      out.push_back(L(525) + ".");
  }
  add({887, 888, 889, 890});
  if (s.RandLinks || s.RandRechts) add({891});
  add({733});
  out.push_back("");
  out.push_back("[1] " + L(885));
  out.push_back("[2] " + s.Zulassung);
}

}  // namespace uTest

#include "run/PlateChecks.h"

#include <algorithm>
#include <cmath>

#include "run/SizeTestTexts.h"

namespace uTest::detail {

using namespace qev;
using namespace uTest::texts;

namespace {
std::string rootFormula(int gruppe) {
  // The bracketed spacing of the plate text: [√(sx1² + sy1²)] and its variants.
  const char* a = "(sx1";
  const char* b = " + sy1";
  if (gruppe == 6) b = " + (sy1+sy2)";
  if (gruppe == 60) a = "((sx1+sx2)";
  return std::string(" [") + "√" + a + "²" + b + "²" + ")]";
}
}  // namespace

std::string sideMinima(const char* d, bool short1, bool short2, bool same, double min1, double min2,
                       LengthText length) {
  const std::string D = d;
  if (!same) return "min " + D + "1 = " + length(min1) + "mm; min " + D + "2 = " + length(min2) + "mm";
  // "lx" is the distance the plate dialog takes, lx1 without symmetric holes: the far side
  // short on its own is named.
  if (short2 && !short1) return "min " + D + "2 = " + length(min2) + "mm";
  return "min " + D + " = " + length(min1) + "mm";
}

PlateMinima plateMinima(int DNR, double test_df, double factorOverride) {
  const auto& s = state();
  const recdub& r = s.dbdub[s.dub_pic];
  const double dfl = s.DfL[DNR];
  PlateMinima m;
  auto side = [&](double factor, double dist, double& minimum) {
    if (factor > 0) {
      minimum = (factorOverride > 0 ? factorOverride : factor) * test_df;
      return dist - test_df / 2;
    }
    minimum = 0.5 * dfl + test_df;
    return dist - dfl / 2;
  };
  m.rest_x = side(r.llx_min1, s.lx1, m.lx1_min);
  m.rest_x = std::min(m.rest_x, side(r.llx_min2, s.lx2, m.lx2_min));
  m.rest_y = side(r.lly_min1, s.ly1, m.ly1_min);
  m.rest_y = std::min(m.rest_y, side(r.lly_min2, s.ly2, m.ly2_min));
  return m;
}

void plateRules(int DNR, const PlateMinima& m, int& result) {
  auto& s = state();
  const recdub& r = s.dbdub[s.dub_pic];
  auto& l0 = fehlerListe(0, DNR);
  auto hard = [&] {
    result = -1;
    s.Anzeige_Duebelkraefte[DNR] = false;
  };

  if (r.plattenform == 1368 || (r.plattenform == 1168 && r.reclangloch)) {
    const bool lx1Short = shortOf(s.lx1, m.lx1_min), lx2Short = shortOf(s.lx2, m.lx2_min);
    const bool ly1Short = shortOf(s.ly1, m.ly1_min), ly2Short = shortOf(s.ly2, m.ly2_min);
    const bool xShort = lx1Short || lx2Short, yShort = ly1Short || ly2Short;
    const bool xSame = sameLen(m.lx1_min, m.lx2_min), ySame = sameLen(m.ly1_min, m.ly2_min);
    const auto xText = [&] { return sideMinima("lx", lx1Short, lx2Short, xSame, m.lx1_min, m.lx2_min, F1); };
    const auto yText = [&] { return sideMinima("ly", ly1Short, ly2Short, ySame, m.ly1_min, m.ly2_min, F1); };
    bool lx_help = true;
    if (xShort) {
      if (yShort) {
        if (xSame && ySame) {
          l0.push_back(L(232) + " " + xText() + "; " + yText());
        } else {
          l0.push_back(L(232));
          l0.push_back("min lx1 = " + F1(m.lx1_min) + "mm; min lx2 = " + F1(m.lx2_min) +
                       "mm; min ly1 = " + F1(m.ly1_min) + "mm; min ly2 = " + F1(m.ly2_min) + "mm");
        }
        lx_help = false;
      } else {
        l0.push_back(L(232) + " " + xText());
      }
      s.StahlplattenCheck[DNR] = false;
      if (m.rest_x < 5.0) hard();
    }
    if (yShort) {
      if (lx_help) l0.push_back(L(232) + " " + yText());
      s.StahlplattenCheck[DNR] = false;
      if (m.rest_y < 5.0) hard();
    }
  }

  if (r.plattenform == 1168 && !r.reclangloch) {
    const double diag = std::sqrt((s.sx1 + s.sx2) * (s.sx1 + s.sx2) + (s.sy1 + s.sy2) * (s.sy1 + s.sy2));
    const double maxLx = std::max(m.lx1_min, m.lx2_min), maxLy = std::max(m.ly1_min, m.ly2_min);
    if (s.loch_sym) {
      double needed;
      if (s.Gruppe == 2 || s.Gruppe == 3)
        needed = s.sy1 + s.sy2 + 2 * maxLy;
      else if (s.Gruppe == 20 || s.Gruppe == 30)
        needed = s.sx1 + s.sx2 + 2 * maxLx;
      else
        needed = diag + 2 * std::max(maxLx, maxLy);
      if (shortOf(s.x, needed)) {
        switch (s.Gruppe) {
          case 1:
          case 2:
          case 3:
          case 20:
          case 30:
            l0.push_back(L(232) + " min lx = " + F1(maxLx) + "mm; min ly = " + F1(maxLy) + "mm");
            break;
          case 4:
          case 6:
          case 60:
            l0.push_back(L(239) + " (" + L(211) + rootFormula(s.Gruppe) + L(184) + " " + F0(s.Df[DNR]) + " " + L(212) +
                         ")");
            break;
          default:
            break;
        }
        s.StahlplattenCheck[DNR] = false;
        if (s.x - diag - s.Df[DNR] < 10.0) hard();
      }
    } else if (s.Gruppe > 1 || (s.Gruppe == 1 && s.y > 0)) {
      struct Corner {
        double lx, ly, minimum;
      } corners[] = {{s.lx1, s.ly1, std::max(m.lx1_min, m.ly1_min)},
                     {s.lx2, s.ly1, std::max(m.lx2_min, m.ly1_min)},
                     {s.lx1, s.ly2, std::max(m.lx1_min, m.ly2_min)},
                     {s.lx2, s.ly2, std::max(m.lx2_min, m.ly2_min)}};
      auto radius = [&](const Corner& c) {
        return std::sqrt((s.x / 2 - c.lx) * (s.x / 2 - c.lx) + (s.y / 2 - c.ly) * (s.y / 2 - c.ly));
      };
      const bool tooClose = std::any_of(std::begin(corners), std::end(corners),
                                        [&](const Corner& c) { return radius(c) + c.minimum > s.x / 2; });
      if (tooClose) {
        l0.push_back(L(232) + "  " + L(231));
        s.StahlplattenCheck[DNR] = false;
        for (const auto& c : corners)
          if (s.x / 2 - radius(c) - s.Df[DNR] / 2 < 5.0) {
            hard();
            break;
          }
      }
    }
  }
}

}  // namespace uTest::detail

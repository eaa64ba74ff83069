// The notes memo of the results window: the basis of the design or why the size fails, the
// requirements of the special kinds of action, then the notes of the design run.
#include <cmath>

#include "present/ResultsWindow.h"
#include "present/SheetPrimitives.h"
#include "run/Notes.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace uErgebnis {
using qev::DesignState;

namespace {

std::string L(int n) { return uSprache::getText(n); }

const qev::StringList* reasons(int k, int DNr) {
  const auto& fl = qev::state().var_FehlerListe;
  if (k >= fl.length() || DNr >= fl[k].length()) return nullptr;
  return &fl[k][DNr];
}

// The first line of the design basis and the approval line that goes with it.
void basis(std::vector<std::string>& m, int DNr, bool c1215) {
  const DesignState& s = qev::state();
  const int meth = s.varCalcMeth;
  const bool quer = s.propQuerlastverteilung;
  const std::string uniform = ":2018 (" + L(1012) + ")";
  if (s.checkMehrfach) {
    if (meth <= 1) {
      const std::string M = " - " + L(s.CM_B ? 393 : 394);
      m.push_back(quer ? L(1016) + uniform + M : L(1048) + M);
    } else {
      m.push_back(L(s.CM_B ? 385 : 604));
    }
    m.push_back(s.Zulassung2);
    const bool four = s.var_Fgsd[DNr][1] > 2.0 || (s.fws > 0 && s.fws <= 4 && s.var_Fgsd[DNr][s.fws + 6] > 2.0);
    m.push_back(L(four ? 380 : 381));
    return;
  }
  auto add = [&](const std::string& line, bool second) {
    m.push_back(line);
    m.push_back(second ? s.Zulassung2 : s.Zulassung);
  };
  if (s.propC1215 && c1215) return add(L(69), true);
  if (meth == 0 && quer) return add(L(1016) + uniform, false);
  if (meth == 0) return add(L(1048), false);
  if (meth == 1) return add(L(1049), false);
  if (s.dyna && quer) return add(L(1013) + uniform, true);
  if (s.dyna) return add(L(498), true);
  if (s.CM_TR029 && quer && s.CM_TR055) return add(L(1017) + " + TR 055 (" + L(1012) + ")", false);
  if (s.CM_TR029 && quer) return add(L(1017) + " (" + L(1012) + ")", false);
  if (s.CM_TR029 && s.CM_TR055) return add(L(503) + " + TR 055", false);
  if (s.CM_TR029) return add(L(503), false);
  if (s.CM_MW) return add(L(862), false);
  if (quer && s.CM_TR055) return add(L(1018) + " + TR 055 (" + L(1012) + ")", false);
  if (quer) return add(L(1018) + " (" + L(1012) + ")", false);
  if (s.CM_TR055) return add(L(69) + " + TR 055", false);
  add(L(69), false);
}

// A lever-arm check of a requested kind that could not be carried out: the one refusal
// whose note is the bending line. Every other refused check names itself among the reasons.
bool bendingRefused(int DNr) {
  const DesignState& s = qev::state();
  for (int k = 1; k <= 10; ++k)
    if (s.var_kraftRechnen[k] && s.var_StatusVRks2[DNr][k] < 0) return true;
  return false;
}

bool anyReason(int DNr) {
  for (int k = 0; k <= 10; ++k) {
    if (k > 0 && !qev::state().var_kraftRechnen[k]) continue;
    if (const auto* r = reasons(k, DNr); r && !r->empty()) return true;
  }
  return false;
}

std::string excess(double maxStatus) {
  return L(266) + " " + RoundFormatfloat(qev::Fixed4(maxStatus - 100), 1) + L(267);
}

}  // namespace

void ResultsWindow::zeigeHinweise() {
  DesignState& s = qev::state();
  const int DNr = selectedSize();
  auto& m = Fehler_memo1;
  m.clear();
  Fehler_memo1ScrollBar = false;
  const bool c1215 = s.varCalcMeth <= 1 ? s.fckCyl == 12 : s.fckCube == 15;
  if (s.var_IstDuebelOK[DNr][0]) {
    basis(m, DNr, c1215);
  } else {
    for (int k = 0; k <= 10; ++k) {
      if (k > 0 && !s.var_kraftRechnen[k]) continue;
      if (const auto* r = reasons(k, DNr))
        for (const auto& line : *r) m.push_back(line);
    }
    const double maxStatus = s.var_MaxStatus[DNr][0];
    // An infinite or unknown utilisation has no excess to name: the check is refused.
    const bool shown = std::isfinite(maxStatus) && maxStatus < 1e12;
    if (shown && s.propVarHef && maxStatus > 100 && s.hef[DNr] >= s.hefmax[DNr]) {
      m.push_back(L(512) + " hef_max = " + RoundFormatfloat(qev::Fixed4(s.hefmax[DNr]), 0) + "mm");
      m.push_back(excess(maxStatus));
    } else if (!s.dyna && maxStatus < 0) {
      if (bendingRefused(DNr))
        m.push_back(L(401));
      else if (!anyReason(DNr))
        m.push_back(L(347));
    } else if (!shown) {
      m.push_back(L(347));
    } else if (maxStatus > 100) {
      m.push_back(excess(maxStatus));
    }
  }
  auto requirement = [&](int k, const std::string& what) {
    if (!s.var_kraftRechnen[k]) return;
    const double v = s.var_MaxStatus[DNr][k];
    if (v > 100 || v < 0)
      m.push_back(what + L(377));
    else if (s.var_IstDuebelOK[DNr][k])
      m.push_back(what + L(376));
  };
  requirement(3, L(687));
  requirement(4, L(686) + " A2/A3");
  requirement(5, L(685) + " " + qev::IntToStr(s.userCatC));
  if (s.fws > 0 && s.fws <= 4) requirement(s.fws + 6, L(375) + " " + s.fws_text);
  // Slot 0 has no notes of its own (its tension and shear flags have no place).
  if (DNr >= 1) {
    if (s.selUntergrund == 1)
      uTest::getHinweiseMW(DNr, 0);
    else
      uTest::getHinweise(DNr, 0);
    if (DNr < s.var_HinweisListe.length())
      for (const auto& line : s.var_HinweisListe[DNr]) m.push_back(line);
  }
  Fehler_memo1ScrollBar = m.size() > 3;
}

}  // namespace uErgebnis

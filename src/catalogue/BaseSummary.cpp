#include "catalogue/BaseSummary.h"

#include <string>

#include "catalogue/FactorTables.h"
#include "catalogue/LangText.h"
#include "platform/FrontEnd.h"
#include "state/DesignState.h"
#include "state/Numbers.h"

namespace qev::catalogue {

int chooseTempbereich() {
  const auto& s = state();
  int r = 4;
  for (int i = 3; i >= 0; --i) {
    if (s.Ltemp[i] < s.user_ltemp || s.Ktemp[i] < s.user_ktemp) break;
    r = i;
  }
  return r;
}

}  // namespace qev::catalogue

namespace uSteuerung {

using qev::catalogue::langText;

namespace {

std::string L(int n) { return langText(n); }
std::string H(int n) { return "[RTF FontName=Arial; FontSize=10; FontStyle=Underline]" + L(n) + "[RTF/]"; }
const std::string SP = "[RTF FontName=Arial; FontSize=6; FontColor=clBtnFace] . [RTF/]";
std::string sub(const std::string& t) {
  return "[RTF FontName=Arial; FontSize=8; CharacterOffset=tief]" + t + "[RTF/]";
}
std::string sup(const std::string& t) {
  return "[RTF FontName=Arial; FontSize=8; CharacterOffset=hoch]" + t + "[RTF/]";
}

// The size list of the optimum embedment depth that a type code uses.
enum class SizeList { none, M30, M24, ig, bst, bstDorvil };

bool inSteps(int code, int from, int to) { return code >= from && code <= to && code % 100 == 0; }

SizeList sizeListOf(int a) {
  if (a == 44000 || inSteps(a, 44100, 44400) || a == 45000 || a == 46000 || inSteps(a, 54000, 54400) || a == 55000 ||
      a == 56000 || inSteps(a, 64000, 64300) || inSteps(a, 66000, 66400) || a == 66700 || inSteps(a, 71100, 71700) ||
      inSteps(a, 73100, 73600) || a == 81100 || a == 81400 || a == 81700 || inSteps(a, 82100, 82700) || a == 85100 ||
      a == 85400 || a == 85700 || a == 86100 || a == 87100)
    return SizeList::M30;
  if (a == 81200 || a == 81300 || a == 81500 || a == 81600 || a == 81800 || a == 85200 || a == 85300 || a == 85500 ||
      a == 85600 || a == 85800)
    return SizeList::M24;
  if (inSteps(a, 77100, 77400) || inSteps(a, 78100, 78400) || inSteps(a, 79100, 79400) || inSteps(a, 80100, 80400) ||
      inSteps(a, 84100, 84400))
    return SizeList::ig;
  if (a == 47000 || a == 47100 || a == 57000 || a == 57100 || a == 64400 || a == 66500 || a == 66600)
    return SizeList::bst;
  if (a == 71800 || a == 71900 || a == 82800 || a == 82900) return SizeList::bstDorvil;
  return SizeList::none;
}

// Size name of the list; a user_dia that is not a size of the list goes back to the first.
template <class A>
std::string sizeName(const A& list, int& user_dia) {
  if (user_dia < 1 || user_dia > A::hi) user_dia = 1;
  return list[user_dia];
}

void concrete(qev::DesignState& s, std::vector<std::string>& out) {
  auto& v = s.catalogueView;
  v.btnRandObenEnabled = true;
  v.btnRandUntenEnabled = true;
  v.btnRandLinksHint = L(47);
  v.btnRandRechtsHint = L(45);
  out.clear();
  out.push_back(H(181));

  const bool cyl = s.varCalcMeth <= 1;
  int fck;
  if (cyl)
    fck = (s.fckCyl >= 12 && s.fckCyl <= 50) ? s.fckCyl : 20;
  else
    fck = (s.fckCube >= 15 && s.fckCube <= 60) ? s.fckCube : 25;
  for (int i = 1;; ++i) {
    s.Betonklasse = help_fck[i];
    const int number = qev::StrToInt(s.Betonklasse.substr(cyl ? 1 : 4, 2));
    if (number == fck || i == 8) break;
  }

  out.push_back(" " + L(s.Gerissen ? 182 : 183) + " " + s.Betonklasse);
  out.push_back(SP);
  out.push_back(H(155));
  out.push_back(" " + L(s.but_beweinfluss == 1 ? 176 : 175));
  out.push_back(" " + L(s.but_rueckhaenge == 1 ? 179 : s.but_rueckhaenge == 2 ? 180 : 178));
  if (cyl && s.but_rueckhaenge == 2)
    out.push_back(" " + L(1076) + " c" + sub("nom") + " = " + qev::FormatInput("0.#", s.betondeckung) + " mm");
  if (s.Gerissen && s.spaltbew == 1) out.push_back(" " + L(499));
  out.push_back(SP);
  out.push_back(H(511));
  out.push_back(" " + L(s.bohrer == 1 ? 1058 : s.bohrer == 2 ? 1057 : 1055));
  if (s.propChemie)
    out.push_back(" " + L(s.bohrloch == 1 ? 483 : s.bohrloch == 2 ? 484 : 482));
  else
    s.bohrloch = 0;

  if (s.propVarHef) {
    if (s.festhef) {
      out.push_back(" " + L(492) + " h" + sub("ef") + " = " + std::to_string(s.user_hef) + " mm");
    } else if (s.propOptHef) {
      out.push_back(" " + L(1100));
    } else {
      std::string name;
      bool has = true;
      switch (sizeListOf(s.Anker)) {
        case SizeList::M30:
          name = sizeName(optdia_M30, s.user_dia);
          break;
        case SizeList::M24:
          name = sizeName(optdia_M24, s.user_dia);
          break;
        case SizeList::ig:
          name = sizeName(optdia_ig, s.user_dia);
          break;
        case SizeList::bst:
          name = sizeName(optdia_bst, s.user_dia);
          break;
        case SizeList::bstDorvil:
          name = sizeName(optdia_bst_dorvil, s.user_dia);
          break;
        case SizeList::none:
          has = false;
          break;
      }
      if (has) out.push_back(" " + L(491) + " " + name);
    }
  }

  out.push_back(SP);
  out.push_back(H(322));
  out.push_back(" " + L(330) + " " + L(850) + " " + std::to_string(s.user_ltemp) + " °C");
  out.push_back(" " + L(331) + " " + L(850) + " " + std::to_string(s.user_ktemp) + " °C");
}

void masonry(qev::DesignState& s, std::vector<std::string>& out) {
  auto& v = s.catalogueView;
  v.btnRandObenEnabled = false;
  v.btnRandUntenEnabled = false;
  qev::frontEnd().run(qev::Step::switchRand);
  v.btnRandLinksHint = L(883);
  v.btnRandRechtsHint = L(884);
  out.clear();
  out.push_back(H(799));

  const qev::recMW& U = s.dbBrick[s.selMauerwerk];
  if (s.userStein)
    out.push_back(" " + U.recKurz + " ≥ " + std::to_string(s.userStLaenge) + "/" + std::to_string(s.userStBreite) +
                  "/" + std::to_string(s.userStHoehe));
  else
    out.push_back(" " + U.recLang);
  out.push_back(" f" + sub("b") + " ≥ " + qev::FormatFloat("0.#", U.recStrength[s.selStrength]) + " N/mm" + sup("2") +
                "     [RTF FontName=Symbol; FontSize=10; ]r[RTF/] ≥ " + qev::FormatFloat("0.#", U.recDensity) +
                " kg/dm" + sup("3"));
  out.push_back(SP);
  out.push_back(H(821));
  const std::string M = s.selMoertel == 0 ? " M2,5 - M9" : s.selMoertel == 1 ? " M10 - M20" : "";
  out.push_back(" " + L(807) + M);

  v.pn_cfminVisible = false;
  v.lb_cfmin.clear();
  if (s.selFugensichtb == 0) {
    if (s.selStoFuvermoer == 0) {
      out.push_back(" " + L(824) + ": " + L(822) + "; " + L(825));
    } else if (s.selStoFuvermoer == 1) {
      out.push_back(" " + L(824) + ": " + L(822) + "; " + L(826));
      v.pn_cfminVisible = true;
      v.lb_cfmin = qev::FormatInput("0.#", s.cFuge);
    }
  } else {
    out.push_back(" " + L(824) + ": " + L(823));
    out.push_back(" " + L(849) + (s.boolStoFukleiner5 ? " " + L(850) + " 5 mm" : " > 5 mm"));
  }

  out.push_back(SP);
  out.push_back(H(834));
  if (s.selVerband == 0)
    out.push_back(" " + L(837));
  else if (s.selVerband == 1)
    out.push_back(" " + L(838));
  else if (s.selVerband == 2)
    out.push_back(" " + L(839));
  out.push_back(" " + L(836) + " h = " + qev::FormatInput("0", s.hBauteil) + "mm");
  out.push_back(" " + L(907) + ": " + qev::FormatInput("0.0#", s.userAuflast) + " N/mm" + sup("2"));

  out.push_back(SP);
  out.push_back(H(846));
  s.selNuka = 1;
  if (s.boolUseKatDry) {
    out.push_back(" " + L(831) + ": d/d");
    s.selNuka = 0;
  } else {
    out.push_back(" " + L(831) + ": d/w; w/d; w/w");
  }
  out.push_back(" " + L(322) + " " + L(850) + " " + std::to_string(s.user_ltemp) + " °C / " +
                std::to_string(s.user_ktemp) + " °C");
}

}  // namespace

void setWerteUntergrund() {
  auto& s = qev::state();
  // Built aside and then shown, so a range error on a stale selection leaves the old summary.
  std::vector<std::string> lines;
  if (s.selUntergrund == 0)
    concrete(s, lines);
  else
    masonry(s, lines);
  s.catalogueView.mm_Untergrund = std::move(lines);
  qev::frontEnd().run(qev::Step::renderUntergrund);
  qev::frontEnd().run(qev::Step::switchLabelLast);
}

void switchUntergrund(bool /*sichtbar*/) { setWerteUntergrund(); }

void getTempbereich() {
  uKatalog::p_Temp();
  qev::state().tempbereich = qev::catalogue::chooseTempbereich();
}

}  // namespace uSteuerung

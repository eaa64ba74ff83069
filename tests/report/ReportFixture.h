#pragma once
// The report of the default design (type 22000, four anchors, static loads) after a design
// run, and lookups of the recorded page operations.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/PageList.h"
#include "report/ReportRun.h"
#include "run/DesignRun.h"
#include "run/DesignRunFixture.h"
#include "state/Numbers.h"

namespace qev::test {

inline std::vector<uDruck_neu::TextOp> textsOf(const uDruck_neu::Page& p) {
  std::vector<uDruck_neu::TextOp> out;
  for (const auto& op : p.ops)
    if (const auto* t = std::get_if<uDruck_neu::TextOp>(&op)) out.push_back(*t);
  return out;
}
// The first text of the page that contains what.
inline std::optional<uDruck_neu::TextOp> findText(const uDruck_neu::Page& p, const std::string& what) {
  for (const auto& t : textsOf(p))
    if (t.text.find(what) != std::string::npos) return t;
  return std::nullopt;
}
template <class Op>
std::vector<Op> opsOf(const uDruck_neu::Page& p) {
  std::vector<Op> out;
  for (const auto& op : p.ops)
    if (const auto* o = std::get_if<Op>(&op)) out.push_back(*o);
  return out;
}

// Other page procedures in place of the calculation pages: the input pages and the closing
// page of the report's sequence, each input page followed by the given procedures.
inline uDruck_neu::PageDrawer inputPagesWith(std::vector<std::function<void(int, int)>> extra = {}) {
  return [extra](const uErgebnis::PageRef& p) {
    using R = uErgebnis::ReportPage;
    if (p.page != R::druckEingabedaten && p.page != R::druckLetzteSeite) return;
    uDruck_neu::druckSeite(p);
    if (p.page == R::druckEingabedaten)
      for (const auto& f : extra) f(p.DNr, p.Art);
  };
}

class ReportTest : public RunTest {
 protected:
  static constexpr int D = 6;  // M12 hef 70
  void SetUp() override {
    RunTest::SetUp();
    SetDecimalSeparator('.');
    S->Sprache = 1;
    S->qev_Version = "Version 4.56";
    S->Datum = 46387;  // 31 December 2026
    S->IngB1 = "Ingenieurbüro Muster";
    S->IngB2 = "Dipl.-Ing. A. Beispiel";
    S->BauVorH = "Lagerhalle Nord";
    S->BearbNr = "P-2026-117";
    S->PosText = "Pos. 4.2 Konsole";
    S->BemBauVor = "Anschluss der Stahlkonsole";
    uCalculation::Calculation(1, false);
    ASSERT_FALSE(S->fehler_kraefte);
  }
};

// A text that reads as a negative per cent ("-100,0%"): a minus, a digit after it, and a per
// cent sign further on. A refused check must never print so.
inline bool negativePerCent(const std::string& t) {
  const auto m = t.find('-');
  return m != std::string::npos && t.find('%', m) != std::string::npos && m + 1 < t.size() && t[m + 1] >= '0' &&
         t[m + 1] <= '9';
}

}  // namespace qev::test

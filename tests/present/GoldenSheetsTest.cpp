// The golden record of the results window: for every recorded design (tests/run/
// GoldenDesigns.h) and every size the window lists, the texts of the overview's controls and
// every text of every sheet of every tab (the fire tab once for each class designed), compared
// line by line with golden/sheets.txt.gz. A line is "design size<TAB>tab image#n<TAB>text",
// with {red} or {green} after a coloured text; the lines are sorted.
//
// A deliberate change rewrites the record, whose diff then goes into review:
//   QEV_GOLDEN_WRITE=1 build/test/tests/test_present --gtest_filter='Golden*'
#include <string>
#include <unordered_map>
#include <vector>

#include "present/ResultsWindow.h"
#include "run/GoldenDesigns.h"
#include "run/GoldenRecord.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

using golden::Line;

std::string colourOf(const present::SheetColor& c) {
  if (c == present::clRed) return " {red}";
  if (c == present::clGreen) return " {green}";
  return "";
}

// The images each tab shows (masonry shows its category panels on the static tab).
const std::vector<std::string>& imagesOf(const std::string& tab) {
  static const std::unordered_map<std::string, std::vector<std::string>> m{
      {"tb0_loads", {"img_schnittkraefte"}},
      {"tb1_standard",
       {"img_zug", "img_quer", "img_interaktion", "img_mehrfach", "imgStahlZug", "imgHerausziehen", "imgAusbruchMW1",
        "imgAusbruchMW2", "imgHerausziehenStein", "imgStahlQuer1", "imgStahlQuer2", "imgSteinversagen1",
        "imgSteinversagen2", "imgKanteLi1", "imgKanteLi2", "imgKanteRe1", "imgKanteRe2", "imgHinausschiebenStein",
        "imgInteraktion"}},
      {"tb5_seismic", {"img_zug_seis", "img_quer_seis", "img_interaktion_seis"}},
      {"tb7_fire", {"img_zug_fi", "img_quer_fi", "img_interaktion_fi", "img_mehrfach_fi"}},
      {"tb3_dynamic", {"img_stahl_dyn", "img_beton_dyn", "img_beton_auslastung_dyn"}},
      {"tb4_kkw", {"img_zug_kkw", "img_quer_kkw", "img_interaktion_kkw"}},
  };
  return m.at(tab);
}

std::string numbered(std::size_t i) {
  std::string n = std::to_string(i);
  return std::string(n.size() < 3 ? 3 - n.size() : 0, '0') + n;
}

void dumpSheets(const uErgebnis::ResultsWindow& w, const std::string& key, const std::string& tab,
                std::vector<Line>& out) {
  for (const std::string& name : imagesOf(tab)) {
    std::size_t n = 0;
    for (const present::SheetOp& op : w.img(name).ops())
      if (op.kind == present::SheetOp::Kind::Text)
        out.push_back({key, tab + " " + name + "#" + numbered(n++), op.text + colourOf(op.font.color)});
  }
}

// The controls of the window that show a text: captions, value boxes, marks of the overview.
void dumpControls(const uErgebnis::ResultsWindow& w, const std::string& key, std::vector<Line>& out) {
  for (const auto& [name, c] : w.controls) {
    if (!c.visible || c.text.empty()) continue;
    const char* mark = c.image == uErgebnis::markOK ? " {ok}" : c.image == uErgebnis::markNotOK ? " {not ok}" : "";
    out.push_back({key, "controls " + name, c.text + colourOf(c.color) + mark});
  }
}

using GoldenSheets = golden::Golden;

TEST_F(GoldenSheets, EverySheetOfTheRecordedDesignsIsAsRecorded) {
  std::vector<Line> lines;
  static const char* const fireClasses[] = {"", "R 30", "R 60", "R 90", "R 120"};
  for (const golden::Design& g : golden::designs()) {
    runDesign(g);
    if (HasFatalFailure()) return;
    uSprache::reloadLanguageTables();
    SetDecimalSeparator(',');
    DesignState& s = *S;
    uErgebnis::ResultsWindow w;
    w.FormShow();
    w.btn_alleClick();
    for (int e = 0; e < static_cast<int>(w.lsbDuebelListe.size()); ++e) {
      w.lsbDuebelListeClick(e);
      const int d = w.selectedSize();
      const std::string key = std::string(g.name) + " " + std::to_string(d) + " " + s.Duebeltyp[d];
      w.PageControl1Change("tb0_loads");
      dumpControls(w, key, lines);
      dumpSheets(w, key, "tb0_loads", lines);
      for (const char* tab : {"tb1_standard", "tb5_seismic", "tb3_dynamic", "tb4_kkw"}) {
        if (!w.ctl(tab).visible) continue;
        w.PageControl1Change(tab);
        dumpSheets(w, key, tab, lines);
      }
      if (!w.ctl("tb7_fire").visible) continue;
      const int fws = s.fws;
      for (int k = 1; k <= 4; ++k) {
        if (!s.var_kraftRechnen[k + 6]) continue;
        s.fws = k;
        s.fws_text = fireClasses[k];
        w.PageControl1Change("tb7_fire");
        dumpSheets(w, key + " " + fireClasses[k], "tb7_fire", lines);
      }
      s.fws = fws;
    }
  }
  golden::expectSortedRecord(
      "sheets.txt.gz", std::move(lines),
      "# Texts of the results window for the recorded designs: design size, tab image#n or controls name, text. "
      "Written by GoldenSheetsTest.cpp with QEV_GOLDEN_WRITE=1; do not edit.");
}

}  // namespace
}  // namespace qev::test

#pragma once
// The results window, headless: what each of its controls shows (by the controls' names), the
// size list, the active tab, the notes memo and the recorded pictures of its images. The
// window (gui/results) builds the controls and shows this model; every handler of the window
// calls the handler of the same name here and then shows the model again.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "present/SheetCanvas.h"

namespace uErgebnis {

// What one control shows. image: the mark of a 20 x 20 mark image (0 cleared, 1 OK, 2 not
// OK); icon: the kind icon of an icon image (-1 none; 0 fire, 1 fatigue, 2 seismic, 3
// nuclear-plant guideline, 4 static, 5 overview).
struct Control {
  std::string text;
  bool visible = true;
  bool enabled = true;
  bool down = false;
  qev::present::SheetColor color = qev::present::clBlack;
  int image = 0;
  int icon = -1;
};

// The sign between a value box of the status panels and its limit, a label named after the
// box with "2" behind it (sctZugStatus1: sctZugStatus12, sctStatusStahl: sctStatusStahl2).
// Its text is kWithin (≤) while the box is within its limit, else kBeyond (>).
std::string relationOf(const std::string& box);
// The limit behind the sign, named after the box with "3" behind it (sctInterStatus1:
// sctInterStatus13). An empty box shows neither its sign nor its limit.
std::string limitOf(const std::string& box);
inline constexpr const char* kWithin = "\xE2\x89\xA4";
inline constexpr const char* kBeyond = ">";

// The kind icons and marks, as the images of the window's two image lists number them.
enum KindIcon : int { iconFire = 0, iconFatigue = 1, iconSeismic = 2, iconKKW = 3, iconStatic = 4, iconOverview = 5 };
enum Mark : int { markNone = 0, markOK = 1, markNotOK = 2 };

// The size of an image of the window at 100 %, by its name; the window lays its images out at
// it. A name the window has no image of is a range error.
struct ImageSize {
  int w, h;
};
ImageSize imageSize(const std::string& name);

class ResultsWindow {
 public:
  // FormCreate: the images at their sizes for the zoom, the design-time visibilities.
  ResultsWindow();

  void FormShow();
  void LabelSetzen();
  void p_DuebelListe_fuellen(int t);
  int f_Suche_Ausgewahlten_Duebel(const std::string& s) const;
  int getLastart() const;
  void p_Werte_zuruecksetzen();
  void zeigeDetailwerte(int DNR, int Art);
  void ZeigeStatus(int lastfall);
  void zeigeHinweise();
  void zeigeErgebnis(int DNR, int Art);
  void zeigeDuebelkraefte(int DNr, int Art);

  // Handlers.
  void btn_gueltigClick();
  void btn_alleClick();
  void lsbDuebelListeClick(int index);
  void PageControl1Change(const std::string& page);
  // The print button: no selection or no printer gives its error box; otherwise the
  // selected size is stored (druckDNr) and the print preview opened. True when it opened;
  // Beendet tells whether the preview was left with "Beenden", which closes this window too.
  bool btDruckClick(bool printerAvailable);
  // The hint of the size list at an entry (empty below the last).
  std::string lsbDuebelListeHint(int index) const;

  // The size of the selected entry, 0 when none.
  int selectedSize() const;

  Control& ctl(const std::string& name) { return controls[name]; }
  const Control& ctl(const std::string& name) const;
  qev::present::SheetCanvas& img(const std::string& name) { return images[name]; }
  const qev::present::SheetCanvas& img(const std::string& name) const;

  std::string Caption;
  std::map<std::string, Control> controls;
  std::map<std::string, qev::present::SheetCanvas> images;
  std::vector<std::string> lsbDuebelListe;
  int ItemIndex = -1;
  std::string ActivePage = "tb0_loads";
  std::vector<std::string> Fehler_memo1;
  bool Fehler_memo1ScrollBar = false;
  bool Beendet = false;
  int frmErgebnis_neu_aufloesung = 100;

 private:
  // Runs a showing step; an error in it (a value no format can show) leaves the window
  // open with the size marked as not shown in full, never escaping to the window.
  void guarded(const std::function<void()>& show);
  void clearImage(const std::string& name);
  void statusStatic(int DNr);
  void statusSeismicFatigue(int DNr);
  void statusFireKKW(int DNr);
};

// The report pages of one size, in the order they are printed.
enum class ReportPage {
  druckEingabedaten,
  druckZug,
  druckQuerzug,
  druckQuerzug2,
  druckDynamikSeite1,
  druckDynamikSeite2,
  druckDynamikSeite3,
  druckMehrfach,
  druckLetzteSeite
};
const char* nameOf(ReportPage p);

struct PageRef {
  ReportPage page;
  int DNr = 0;
  int Art = 0;  // 0 for the closing page
  // The third fatigue page also takes the governing edge's pry-out, which the second page had
  // no room for.
  bool kantePryout = false;
  friend bool operator==(const PageRef&, const PageRef&) = default;
};

// The page sequence of size DNr, the one order of the report: each page is handed to druck as
// it comes (the report draws it there, and the pagination flags it leaves decide the pages
// after it) and listed. For each requested kind in ascending order its input page, then, in
// the detailed printout and for a size designed for the kind: the multiple-use page; or the
// fatigue pages (page 2 while an edge block or the group's pry-out is missing, page 3 while a
// pry-out block is missing; none after page 1 without a cyclic shear range); or the tension
// page when the most loaded anchor takes tension, the shear page when it takes shear, and the
// continuation page when the shear page deferred a block. The closing page last.
std::vector<PageRef> p_Ausdruck(int DNr, const std::function<void(const PageRef&)>& druck = {});

// The governing edge of the fatigue design and the pry-out level there lie in the state's
// ranges, so the pry-out block at that edge can be printed.
bool edgePryoutKnown(int DNr, int Art);

}  // namespace uErgebnis

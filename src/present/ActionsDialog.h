#pragma once
// The actions dialog held headless: which pages and buttons it offers, its captions per
// design method, the conversion of its fields into the design state with the flags of each
// kind of action, the checks of its OK button, and the leave checks of its fields. The dialog
// window binds its controls to these; every box goes through the messages service.
#include <optional>
#include <string>
#include <vector>

#include "present/Preview.h"
#include "present/TypedBounds.h"
#include "run/InputChecks.h"
#include "state/Arr.h"
#include "state/DesignState.h"

namespace UEINWIRKUNG_neu {

// The pages of pc_design, one per kind of action.
enum class Page { tb_loads, tb_seismic, tb_fire, tb_dyna1, tb_dyna2, tb_kkw2 };
const char* nameOf(Page p);

// The kind of action (row of var_Fd) a page shows; the fire page under "R 0" draws kind 7.
int funcGetLastart(Page p, int fws);

// Load components N, Vx, Vy, Mx, My, Mz: the symbol labels' direction prefix.
const char* componentPrefix(int c);

// ---- pages, buttons and start page when the dialog is shown
struct Layout {
  bool tb_loads = false, tb_seismic = false, tb_fire = false, tb_dyna1 = false, tb_dyna2 = false, tb_kkw2 = false;
  bool bt_static = true, bt_seism = false, bt_fire = false, bt_dyna = false, bt_kkw = false;  // down
  bool bt_kkwVisible = false, bt_dynaVisible = true;
  bool dauerlastVisible = false;  // both sustained-load groups
  Page start = Page::tb_loads;
  const char* focus = "edtNsd1";  // the edit that gets the focus
};
// From the anchor type, the base material, the edition and the design window's pressed
// kind-of-action button.
Layout layoutFor(const uQEV::ActionButtons& designWindow);

// ---- captions
struct Caption {
  std::string control;  // objectName
  bool hint = false;    // tool tip instead of the caption
  std::string text;
};
// Every language text of the dialog, subscripts of the load symbols included, for the design
// method and the nuclear ability of the type.
std::vector<Caption> captions(int varCalcMeth, bool kkw);

// ---- conversion
// The fields of the dialog as the conversion reads them. A page that is not shown is not read.
struct Fields {
  bool tb_loads = false, tb_seismic = false, tb_fire = false, tb_dyna1 = false, tb_dyna2 = false, tb_kkw2 = false;
  qev::Arr<bool, 1, 6> shown;  // component edits shown (the moments follow the design window)
  qev::Arr<std::string, 1, 6> loads, seismic, fire, kkw, staticMin, staticMax, cyclicMin, cyclicMax;
  int cmbFWS = 0;
  std::string cmbFWSText;
  int cmb_Zyklen = 8;
  std::string edt_dex = "0", edt_dey = "0";
  bool rbC1 = true, rbVerschiebungRed = false;
  std::string edt_deltaNseis, edt_deltaVseis;
  bool rb_DL_06 = true, rb_DL_10 = false;
  std::string edAlpha_sus;
  bool rb_DL_06_eq = true, rb_DL_10_eq = false;
  std::string edAlpha_sus_eq;
  Fields() { shown.fill(true); }
};

struct Conversion {
  // Fire loads typed under "R 0": not stored in any fire row, refused by f_feuer.
  bool fireLoadsWithoutClass = false;
};
// WerteUmwandeln: deleteEinwirkung, then every shown page into the design state with the
// flags of its kind of action. A text that is no number raises the conversion error; what was
// converted before it stays.
Conversion WerteUmwandeln(const Fields& f);

// The flag rules, for tests and for the conversion.
void flagsOfRow(int row);
void flagsOfStaticPart();
void flagsOfCyclicPart();

// sFd, dFd and the constant components of rows 2 and 3 from the four limit vectors.
void recomputeFatigueRanges();

// The digits of the largest load or moment the program calculates (100 000: six) and the
// longest text of a load: its sign, those digits, the separator and three decimals. The load
// fields take that much, so every load of the range can be typed.
constexpr int digitsOf(double v) {
  int n = 1;
  for (; v >= 10; v /= 10) ++n;
  return n;
}
inline constexpr int kLoadDigits =
    digitsOf(uTest::kMaxForce > uTest::kMaxMoment ? uTest::kMaxForce : uTest::kMaxMoment);
inline constexpr int kLoadLength = 1 + kLoadDigits + 1 + 3;

// A number as the dialog shows it: with the decimals it holds, the pattern as the least.
std::string loadText(double v);   // "0.###"
std::string limitText(double v);  // "0.0##"
std::string alphaText(double v);  // "0.##"

// ---- checks of OK (each shows its own box; false keeps the dialog open)
// Every load and moment of a shown page against what the program calculates
// (uTest::kMaxForce, kMaxMoment), each named as the dialog labels it; the frame of the dialogs
// refuses OK on the first beyond, before anything is converted, so a refused OK leaves the
// design as it was. Texts that are no number are left to the conversion.
std::vector<qev::present::TypedValue> typedLoads(const Fields& f, int varCalcMeth);
// Every field the conversion reads: the loads as typedLoads, the eccentricity, the seismic
// displacement limits and the sustained-load shares typed by the user.
std::vector<qev::present::TypedValue> typedFields(const Fields& f, int varCalcMeth);
// The page that holds a load edit (objectName).
Page pageOfEdit(const std::string& edit);
// Whether a value typed into load component c (1..6) is within the bound.
bool loadWithinBound(int c, double v);

enum class FireCheck { pass, refuse, switchOff };
FireCheck f_feuer(bool btFireDown, const Conversion& c);
bool f_displacement();
bool f_statisch();
struct DynaCheck {
  bool ok = true;
  Page page = Page::tb_dyna2;  // where "Zurück" leads
  const char* focus = "edtNsd21";
};
DynaCheck f_dyna();

// ---- leave checks of the fields; text is the edit's text, changed where the check says so
// Static, seismic, nuclear and fire edits: an empty text becomes "0"; the number goes into
// var_Fd[row][c] at once. A text that is no number raises the conversion error.
void rowFieldExit(int row, int c, std::string& text);
enum class Limit { staticLower, staticUpper, cyclicLower, cyclicUpper };
struct LimitExit {
  bool refused = false;                  // cyclic upper below lower: box shown, focus stays
  std::optional<std::string> upperText;  // new text of the upper edit of the same component
};
LimitExit limitFieldExit(Limit which, int c, std::string& text);
// Eccentricity in x (dex) or y (dey): stored at once when it lies on the plate.
enum class EccentricityExit { stored, resetToZero, keepFocus };
EccentricityExit eccentricityExit(bool xDirection, std::string& text);
// Sustained-load share of kind 1 or 5: false after the box of line 1024 (the text is the
// stored factor again).
bool alphaSusExit(int kind, std::string& text);
// Seismic displacement limits: a text that is no number is replaced by the stored limit (3 mm
// where none is stored); a negative one is left for OK to refuse.
void displacementExit(bool tension, std::string& text);

// ---- Cancel
// Every action setting as it was when the dialog was shown: loads, limits, ranges, classes,
// flags, categories, shares and the fatigue plausibility flags.
struct Copies {
  qev::GrpActions actions;
};
Copies takeCopies();
void restoreCopies(const Copies& c);

}  // namespace UEINWIRKUNG_neu

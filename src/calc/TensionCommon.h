#pragma once
// Helpers shared by the tension checks' source files: the test-run log, the notes of a
// check that cannot be formed, and the trace files.
#include <array>
#include <string>

#include "state/DesignState.h"

namespace uCalcZug::intern {

// Whether an anchor force counts as loaded: Round(n * 1e8) > 0 (a value Round refuses raises
// its error).
bool belastet(double n);
void logLine(const std::string& line);
void logHead(const char* name, int DNr, int Art);
void logVal(const char* name, int DNr, int Art, double v);
void logValAnchor(const char* name, int DNr, int Art, int i, double v);

// Records in the notes, and among the size's reasons for the kind (when the design run has
// made that list), that a check of this size and kind of action cannot be formed and why;
// the caller writes -1.0 as its utilisation.
void nichtBildbar(const char* check, int DNr, int Art, const std::string& why);

// A finite partial factor above 0.
bool gammaOk(double g);

// The raster cells 1..9 whose anchors take tension (bit p for cell p), as fCheckPos answers
// for each, and the area routines of Tension.h on such a set: a check looks at the anchors'
// forces once and asks them all.
unsigned loadedCells(int DNr, int Art);
// Each edge in the order cx1, cx2, cy1, cy2: its distance c (0 = no edge) and the distance d
// from it to the nearest raster line holding one of the cells (its own line, else the middle
// line one spacing further, else the far line).
struct EdgeDistance {
  double c, d;
};
std::array<EdgeDistance, 4> edgeDistances(unsigned cells);
double sonderfall(unsigned cells, double ccr, bool strict);
double fcmin(unsigned cells, double ccr);
double fAcN(unsigned cells, int DubNr, double ccr);
// The spacings of the bond model's group factor (mean) and of the narrow member (largest,
// not yet capped at s_cr).
struct Spacings {
  float mean;
  double largest;
  bool operator==(const Spacings&) const = default;
};
// As for a group of the anchors on the cells alone: two anchors are their distance apart;
// more anchors take the mean of the spacings between neighbouring raster lines that hold one
// of them, columns and rows alike. The largest is the largest of those line spacings.
Spacings cellSpacings(unsigned cells);
// The loaded cells of a size and kind, looked at when first asked for.
class LoadedCells {
 public:
  LoadedCells(int DNr, int Art) : DNr_(DNr), Art_(Art) {}
  unsigned operator()() {
    if (!known_) cells_ = loadedCells(DNr_, Art_), known_ = true;
    return cells_;
  }

 private:
  int DNr_, Art_;
  unsigned cells_ = 0;
  bool known_ = false;
};

// The trace file of one check. open() asks for the base name when `baseName` is empty
// (cancel stores "*", which switches the trace off until the names are cleared), builds
// the path from the base name and `suffix` and opens it. A file that cannot be opened is
// reported once and switches the trace off too; the run goes on either way.
class TraceFile {
 public:
  TraceFile(std::string& baseName, const std::string& suggested, const std::string& suffix);
  ~TraceFile();
  bool isOpen() const { return open_; }
  void line(const std::string& text);

 private:
  bool open_ = false;
};

// "_" + kind of action + extra + "_" + short name + "_" + slot + "_M" + thread + ".txt"
std::string traceSuffix(int DNr, int Art, const std::string& extra = "");

}  // namespace uCalcZug::intern

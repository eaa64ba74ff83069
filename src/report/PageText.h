#pragma once
// The text of a report page in lines and runs, as the word-processor and spreadsheet outputs
// write it: the pieces a formula run printed one behind the other belong to one run, lowered
// and raised pieces keep their place in it as sub- and superscripts, and the runs of one
// baseline form a line. The page's frames are left out; its pictures are the outputs' own.
#include <string>
#include <vector>

#include "report/PageList.h"

namespace uDruck_neu {

enum class Script { normal, sub, super };

struct TextPiece {
  std::string text;
  double pointSize = 0;  // as printed: a sub- or superscript in its small size
  bool bold = false;
  Rgb color = black;
  Script script = Script::normal;
};

// Pieces printed one behind the other from x.
struct TextRun {
  double x = 0;
  std::vector<TextPiece> pieces;
  // The size of the run's first normal piece (of its first piece when it has none).
  double baseSize() const;
  std::string plain() const;  // the pieces' texts joined
};

// The runs of one baseline, left to right.
struct TextLine {
  double y = 0;  // the baseline, mm from the top of the sheet
  std::vector<TextRun> runs;
};

// The lines of the page from top to bottom. A piece continues the run of the piece printed
// before it when it starts where that one ended (a blank in the normal position advances
// 3 mm) and sits on the run's baseline, 1 mm below it (lowered) or 2 mm above it (raised).
std::vector<TextLine> textLines(const Page& page);

}  // namespace uDruck_neu

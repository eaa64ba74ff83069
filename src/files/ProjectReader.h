#pragma once
// Opening a project file: the dispatcher on the first line, the reader of this program's
// format (numbered records, and files of older builds read by position), the import of the
// other edition's files, and the conversions of older builds after reading.
//
// Everything is read into a copy of the design's inputs and checked; the design state is
// changed only when the whole file was read and accepted. A refused file leaves the open
// design, its file name and the windows exactly as they were and says why in one box.
#include <string>
#include <string_view>
#include <vector>

#include "files/ProjectData.h"
#include "platform/Services.h"

namespace uDatei {

struct MessageBox {
  qev::BoxKind kind;
  std::string text, caption;
};

struct ReadResult {
  enum Kind { Refused, Loaded, Imported } kind = Refused;
  DesignInputs design;              // what the state becomes (not for Refused)
  std::vector<MessageBox> boxes;    // the refusal, or the notes of an accepted file, in order
  bool enablePlateButton = true;    // the arrangement's plate can be dimensioned
  bool enableResultButton = false;  // files of older builds and imports enable the result button
  // The records that the writer of the file's build always writes and that the file lacks (a
  // file cut at a line break): they keep the values of the design read on.
  std::vector<int> missingRecords;
};

// The largest magnitude of a length, factor or strength that a file may hold (1 km for a length):
// the design window shows these as four-decimal numbers and the sketch draws them in whole
// pixels, scaled to the plate. Loads are bounded by what the program calculates.
inline constexpr double maxShownValue = 1e6;

// Reads the bytes of a project file on top of base (the design's inputs before reading, or a
// new design's). Never throws for anything in the bytes.
ReadResult readProjectBytes(std::string_view bytes, const DesignInputs& base);

// The refusal text of a discontinued type code, empty for a type that can be designed.
std::string alteDuebelText(int Anker, bool dastro);

// Opens the file at path into the design (versionstest): reads it, and when it is accepted,
// resets the design first if resetFirst, takes the file's values, sets BauVorName to path,
// derives the rest and refreshes the design window. True when the design was replaced.
bool versionstest(const std::string& path, bool resetFirst);

// The design becomes d on a reset design, derived and shown as after reading a file (the
// test run puts the user's open design back with it).
void restoreDesign(const DesignInputs& d);
// What versionstest derives and refreshes after taking a file's values.
void deriveAfterReading();

}  // namespace uDatei

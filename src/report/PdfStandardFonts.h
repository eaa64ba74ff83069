#pragma once
// The report as a PDF file that embeds no font: its texts are set in the standard faces every
// PDF reader has (Helvetica, metric-compatible with the sheet's face, and Symbol for the Greek
// letters and signs), so the file stays small. Characters neither face holds print as "?";
// the choice with embedded fonts is the one for such languages.
#include <functional>
#include <string>
#include <vector>

#include "report/PageList.h"
#include "sketch/DisplayList.h"

namespace uDruck_neu {

// A picture for the file: JPEG data with its size and colour components (1 grey, 3 RGB).
struct JpegPicture {
  std::string data;
  int width = 0, height = 0, components = 0;
};
// Reads the picture of a file; false when it cannot be read (the picture is left out).
using PictureLoader = std::function<bool(const std::string& file, JpegPicture& out)>;
// Reads a JPEG file as it stands.
bool loadJpegFile(const std::string& file, JpegPicture& out);

// The two pictures a sketch place shows: the dimensioned sketch and the load-arrow picture.
struct SketchPictures {
  uZeichnung::DisplayList sketch, arrows;
};
// The sketch of a kind of action, drawn when the page is written.
using SketchSource = std::function<SketchPictures(int art)>;
// The report's own sketch of the design state.
SketchPictures reportSketch(int art);

// A number of the file's content streams (a coordinate, a size, a colour component, not a
// printed value): three decimals, rounded as printf's "%.3f" rounds.
std::string pdfNumber(double v);

// The bytes of the PDF file of the pages (streams compressed with zlib). The sketch places are
// drawn as vector graphics from the sketch's display lists.
std::string pdfWithStandardFonts(const std::vector<Page>& pages, const PictureLoader& loader = loadJpegFile,
                                 const SketchSource& sketches = reportSketch);

}  // namespace uDruck_neu

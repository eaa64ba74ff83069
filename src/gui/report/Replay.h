#pragma once
// The one replay of the report's page display lists onto a QPainter: the preview's page
// images, the printer and the PDF file all paint through paintPage.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

#include "report/PageList.h"

class QPrinter;

namespace qev::gui {

// A report colour (0xRRGGBB) as Qt's.
inline QColor colourOf(uDruck_neu::Rgb c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Paints the page onto the painter's device, whose upper left corner is the sheet's; the
// layout is drawn at the page's scale, in the device's resolution.
void paintPage(QPainter& p, const uDruck_neu::Page& page);

// The page as a picture at the given resolution (white sheet).
QImage pageImage(const uDruck_neu::Page& page, double dpi);

// A picture of the page, or the place of the sketch with its load arrows, by itself: its
// rectangle on the sheet in mm (area) and its picture at the given resolution (white ground).
// Null for any other operation or a picture file that cannot be read.
QImage opImage(const uDruck_neu::PageOp& op, double dpi, QRectF* area);

// Writes the pages as a PDF file: through a temporary file renamed over the old one, as a
// saved project is (through a link, with the old file's permissions), so a failed write keeps
// the previous file; a file marked read-only is not replaced. Embedded fonts (the TrueType
// faces, subset) or the standard PDF faces without embedding. False with the reason in error.
bool writePdf(const QString& path, const std::vector<uDruck_neu::Page>& pages, bool embedFonts, QString* error);

// Prints the pages on the printer (its sheet from the upper left corner, no margins). Between
// two pages goOn, when given, is asked with the number of pages printed; false aborts the job.
// False when the job failed or was aborted.
bool printPages(QPrinter& printer, const std::vector<uDruck_neu::Page>& pages,
                const std::function<bool(int printed)>& goOn = {});

}  // namespace qev::gui

#pragma once
// The preview's further outputs of the report, beside the PDF and the printer:
// - an OpenDocument text: the pages one after the other, each beginning on a new page; each
//   line of text a paragraph whose runs stand at tab stops where the page has them (measured
//   from the left edge of the report's frame at 20 mm), with their sub- and superscripts,
//   weight, size and colour; the pictures and the sketch as images where they stand.
// - a spreadsheet workbook: one sheet per page, no grid lines; each line a row, each run in
//   the cell of its place on a 5 mm grid of columns (runs that share a cell one after the
//   other), as rich text with the report's weight, size, colour and scripts; the numbers as
//   the report prints them; the pictures and the sketch where they stand.
// Both replace the old file whole or not at all, as a saved project does (through a link,
// with the old file's permissions, never a file marked read-only), so a failed write keeps the
// previous file; false with the reason in error.
#include <QString>
#include <vector>

#include "report/PageList.h"

namespace qev::gui {

bool writeOdt(const QString& path, const std::vector<uDruck_neu::Page>& pages, QString* error);
bool writeXlsx(const QString& path, const std::vector<uDruck_neu::Page>& pages, QString* error);

}  // namespace qev::gui

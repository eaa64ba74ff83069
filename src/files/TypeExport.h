#pragma once
// The spreadsheet export of the internal settings: the characteristic data of every size of
// the current type (state().Anker) written into the user's .xlsx workbook for checking the
// product data against the approval tables. Sizes go to rows 6.. of its first sheet, one value
// per column (the general layout, 142 columns, or the multiple-use layout, 43); its other rows,
// sheets and styles are kept. A workbook that does not exist yet is made new. Never writes into
// an existing file unasked; the user's open design is put back afterwards.
#include <string>

namespace uTestlauf {

enum class ExportResult { Written, Cancelled, Failed };

// Writes the sizes into the workbook at path, after the user confirms for an existing file
// (Cancel: nothing written). The workbook is written beside it first and renamed over it, so
// a failure leaves it as it was; a file that is no workbook is refused and left alone, and a
// read-only one is refused with the save-failure box before the question.
ExportResult exportTypeData(const std::string& path);
// The workbook chosen in the save dialog, then exportTypeData; Cancelled when none is chosen.
ExportResult tabelleExportieren();

}  // namespace uTestlauf

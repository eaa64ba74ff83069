#pragma once
// The rows of the type export and the writing of them into a workbook the user already has:
// its first worksheet gets column A as text and rows 6 to 36 cleared and formatted with two
// decimals, then one row per size from row 6; every other row, sheet, style and part of the
// workbook is kept. The sheet's XML is edited with libxml2 inside the package (libzip); the
// workbook is replaced through a copy renamed over it, never when a step fails.
#include <string>
#include <vector>

namespace uTestlauf {

// One cell: a text, a whole number or a floating-point number.
struct Cell {
  enum Kind { Text, Int, Num } kind = Num;
  std::string text;
  double value = 0;
};
using Row = std::vector<Cell>;  // index 0 is column 1

// The column letters of column col (1 = "A", 27 = "AA", 142 = "EL").
std::string columnName(int col);

enum class WriteResult { Written, NotAWorkbook, Failed };

// Writes rows[k - 1] into row 5 + k of the first worksheet of the workbook at path. The reason
// of a refusal or failure goes to error (not translated).
WriteResult writeIntoWorkbook(const std::string& path, const std::vector<Row>& rows, std::string& error);

}  // namespace uTestlauf

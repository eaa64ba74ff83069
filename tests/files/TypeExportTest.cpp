#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "FilesFixture.h"
#include "catalogue/TypeLoading.h"
#include "files/TypeExport.h"
#include "platform/Services.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "support/CommandOutput.h"

namespace qev::test {
namespace {

class TypeExport : public FilesFixture {
 protected:
  // A part of the workbook as the reader of the format sees it.
  static std::string part(const std::string& book, const std::string& name) {
    return commandOutput("unzip -p '" + book + "' " + name);
  }
  // The number in a cell ("G8"), NaN when the cell holds none.
  static double number(const std::string& sheet, const std::string& ref) {
    const auto cell = sheet.find("<c r=\"" + ref + "\"");
    if (cell == std::string::npos) return std::nan("");
    const auto tagEnd = sheet.find('>', cell);
    const std::string open = "<v>";
    if (tagEnd == std::string::npos || sheet.compare(tagEnd + 1, open.size(), open) != 0) return std::nan("");
    return std::stod(sheet.substr(tagEnd + 1 + open.size()));
  }
  static void chooseGalt() {
    DesignState& s = state();
    s.Anker = 3000;  // the wedge anchor of three depths
    s.hBauteil = 250;
  }
};

// Every size of the type is in its row, the size labels in the shared strings; one value
// checked against the product table: size 3 is "M6 hef60" with hef 60 (row 5 + 3 = 8, column 7 = G).
TEST_F(TypeExport, WritesEverySizeOfTheType) {
  chooseGalt();
  const std::string book = path("galt.xlsx");
  ASSERT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Written);
  EXPECT_TRUE(fakes.messages.boxes.empty());
  // The user's design is back.
  EXPECT_EQ(state().Anker, 3000);
  EXPECT_EQ(state().hBauteil, 250);

  uDaten::getAnkerdaten(3000);
  const int n = state().maxDuebelTyp;
  ASSERT_GE(n, 3);
  const std::string sheet = part(book, "xl/worksheets/sheet1.xml");
  const std::string strings = part(book, "xl/sharedStrings.xml");
  ASSERT_FALSE(sheet.empty());
  EXPECT_NE(strings.find("<t>M6 hef60</t>"), std::string::npos) << strings;
  for (int k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    const std::string row = std::to_string(5 + k);
    EXPECT_NE(sheet.find("<c r=\"A" + row + "\""), std::string::npos);  // the size label
    EXPECT_GT(number(sheet, "G" + row), 0);                             // hef
    EXPECT_GT(number(sheet, "AB" + row), 0);                            // NRks, column 28
  }
  EXPECT_EQ(sheet.find("<c r=\"A" + std::to_string(6 + n) + "\""), std::string::npos);
  EXPECT_DOUBLE_EQ(number(sheet, "G8"), 60);
}

// An existing workbook is replaced only when the user confirms; Cancel leaves it as it was.
TEST_F(TypeExport, ExistingFileIsReplacedOnlyAfterConfirmation) {
  chooseGalt();
  const std::string book = put("old.xlsx", "old bytes");
  fakes.messages.answers = {BoxAnswer::Cancel};
  EXPECT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Cancelled);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Confirm);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(2251, {book}));
  EXPECT_EQ(slurp(book), "old bytes");

  fakes.messages.answers = {BoxAnswer::Ok};
  EXPECT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Written);
  EXPECT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(slurp(book).rfind("PK", 0), 0u);  // a workbook now
  EXPECT_FALSE(std::filesystem::exists(book + ".tmp"));
}

// The save dialog: cancelling writes nothing; a chosen path is written.
TEST_F(TypeExport, SaveDialogChoosesTheWorkbook) {
  chooseGalt();
  EXPECT_EQ(uTestlauf::tabelleExportieren(), uTestlauf::ExportResult::Cancelled);
  ASSERT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_EQ(fakes.files.asked[0].filter, uSprache::getText(2253));
  fakes.files.saveAnswers = {path("chosen.xlsx")};
  EXPECT_EQ(uTestlauf::tabelleExportieren(), uTestlauf::ExportResult::Written);
  EXPECT_TRUE(std::filesystem::exists(path("chosen.xlsx")));
}

// A folder that does not exist: the error box, no file, the design back.
TEST_F(TypeExport, UnwritableWorkbookIsReported) {
  chooseGalt();
  const std::string book = path("missing/galt.xlsx");
  EXPECT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Failed);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
  EXPECT_FALSE(std::filesystem::exists(book));
  EXPECT_EQ(state().hBauteil, 250);
}

// The later columns of the general layout, each read under the conditions its load sets, held
// against the values of the bonded type's product table (size 3 = M12 in row 8, size 6 = M24
// in row 11): AK = 37 the cracked bond strength at dry, range I: 7.5; BY = 77 the uncracked
// one at water-filled, range III: 6; DU = 125 V0Rk,s,seis of C1 for M24: 0.8 x 88 = 70.4;
// EC = 133 the same of C2 for M12: 0.8 x 21 = 16.8. Every row reaches column 142 (EL).
TEST_F(TypeExport, GeneralLayoutReadsEachColumnUnderItsOwnConditions) {
  state().Anker = 44000;
  state().hBauteil = 250;
  const std::string book = path("bonded.xlsx");
  ASSERT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Written);
  const std::string sheet = part(book, "xl/worksheets/sheet1.xml");
  struct Case {
    const char* cell;
    double value;
  };
  for (const Case& c : {Case{"AK8", 7.5}, Case{"BY11", 6}, Case{"DU11", 70.4}, Case{"EC8", 16.8}}) {
    SCOPED_TRACE(c.cell);
    EXPECT_NEAR(number(sheet, c.cell), c.value, 1e-9);
  }
  uDaten::getAnkerdaten(44000);
  for (int k = 1; k <= state().maxDuebelTyp; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(std::isnan(number(sheet, "EL" + std::to_string(5 + k))));
    EXPECT_TRUE(std::isnan(number(sheet, "EM" + std::to_string(5 + k))));
  }
  EXPECT_EQ(state().hBauteil, 250);
}

// A type for multiple use with the multiple-use design ticked gets the short layout of 43
// columns: the drop-in anchor's size 5 has s_cr = 170 at C12/15 (column 22, V10).
TEST_F(TypeExport, MultipleUseLayoutForAMultipleUseDesign) {
  state().Anker = 15000;
  state().checkMehrfach = true;
  const std::string book = path("dropin.xlsx");
  ASSERT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Written);
  const std::string sheet = part(book, "xl/worksheets/sheet1.xml");
  EXPECT_NEAR(number(sheet, "V10"), 170, 1e-9);
  bool anyLast = false;
  for (int row = 6; row <= 14; ++row) {
    anyLast = anyLast || !std::isnan(number(sheet, "AQ" + std::to_string(row)));
    EXPECT_TRUE(std::isnan(number(sheet, "AR" + std::to_string(row)))) << row;
  }
  EXPECT_TRUE(anyLast);
  EXPECT_TRUE(state().checkMehrfach);
}

}  // namespace
}  // namespace qev::test

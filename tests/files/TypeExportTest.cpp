#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "FilesFixture.h"
#include "catalogue/TypeLoading.h"
#include "files/TypeExport.h"
#include "files/ZipPackage.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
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

// An existing file is written into only when the user confirms; Cancel leaves it as it was,
// and a file that is no workbook is refused and left as it was, never replaced.
TEST_F(TypeExport, ExistingFileIsWrittenIntoOnlyAfterConfirmation) {
  chooseGalt();
  const std::string book = put("old.xlsx", "old bytes");
  fakes.messages.answers = {BoxAnswer::Cancel};
  EXPECT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Cancelled);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Confirm);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(2251, {book}));
  EXPECT_EQ(slurp(book), "old bytes");

  fakes.messages.answers = {BoxAnswer::Ok};
  EXPECT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Failed);
  ASSERT_EQ(fakes.messages.boxes.size(), 3u);
  EXPECT_EQ(fakes.messages.boxes[2].kind, BoxKind::Error);
  EXPECT_EQ(fakes.messages.boxes[2].text, uSprache::getText(2254, {book}));
  EXPECT_EQ(slurp(book), "old bytes");
  EXPECT_EQ(state().Anker, 3000);  // the design is back
}

// The user's workbook: a first sheet with a heading, four rows of its own in a bold format, a
// value in row 10 (inside the export's rows 6 to 36, beyond its columns) with a formula in row 7 and a note in
// row 40; a second sheet with text and numbers.
std::string userWorkbook(const std::string& path) {
  lxw_workbook* wb = workbook_new(path.c_str());
  lxw_worksheet* data = workbook_add_worksheet(wb, "Daten");
  lxw_worksheet* notes = workbook_add_worksheet(wb, "Notizen");
  lxw_format* bold = workbook_add_format(wb);
  format_set_bold(bold);
  worksheet_write_string(data, 0, 0, "Kennwerte der Zulassung", bold);
  for (lxw_row_t r = 1; r <= 4; ++r) {
    worksheet_write_string(data, r, 0, ("Zeile " + std::to_string(r + 1)).c_str(), bold);
    worksheet_write_number(data, r, 1, 100.0 + r, nullptr);
  }
  worksheet_write_formula(data, 6, 1, "=B2*2", nullptr);
  worksheet_write_number(data, 9, 143, 999, nullptr);  // EN10, beyond the export's 142 columns
  worksheet_write_string(data, 39, 0, "Stand 2026", nullptr);
  worksheet_write_string(notes, 0, 0, "geprueft", nullptr);
  worksheet_write_number(notes, 1, 1, 42.5, nullptr);
  EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
  return path;
}

// A calculation chain for the formula of row 7, as a spreadsheet program keeps one.
void addCalcChain(const std::string& path) {
  uZip::Package pkg;
  std::string why, rels, types;
  ASSERT_TRUE(pkg.open(path, why)) << why;
  ASSERT_TRUE(pkg.read("xl/_rels/workbook.xml.rels", rels));
  ASSERT_TRUE(pkg.read("[Content_Types].xml", types));
  const std::string rel =
      "<Relationship Id=\"rId99\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" "
      "Target=\"calcChain.xml\"/>";
  rels.insert(rels.rfind("</Relationships>"), rel);
  types.insert(types.rfind("</Types>"),
               "<Override PartName=\"/xl/calcChain.xml\" "
               "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>");
  pkg.replace("xl/_rels/workbook.xml.rels", rels);
  pkg.replace("[Content_Types].xml", types);
  pkg.replace("xl/calcChain.xml",
              "<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
              "<c r=\"B7\" i=\"1\"/></calcChain>");
  ASSERT_TRUE(pkg.saveAs("", why)) << why;
}

// The export writes into the user's workbook and keeps the rest of it: the second sheet byte
// for byte, the shared texts and the bold format, rows 1 to 5 and row 40 of the first sheet;
// rows 6 to 36 are emptied (the value of row 10 and the formula of row 7 go, and with the
// formula its calculation chain) before the sizes are written from row 6: size 3 is "M6 hef60"
// with hef 60 in row 5 + 3 = 8, column 7 = G.
TEST_F(TypeExport, WritesIntoTheUsersWorkbookAndKeepsItsOtherRowsAndSheets) {
  chooseGalt();
  const std::string book = userWorkbook(path("user.xlsx"));
  addCalcChain(book);
  if (HasFatalFailure()) return;
  const std::string notesBefore = part(book, "xl/worksheets/sheet2.xml");
  const std::string stringsBefore = part(book, "xl/sharedStrings.xml");
  ASSERT_NE(notesBefore.find("42.5"), std::string::npos);
  fakes.messages.answers = {BoxAnswer::Ok};
  ASSERT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Written);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);  // the question only

  EXPECT_EQ(part(book, "xl/worksheets/sheet2.xml"), notesBefore);
  EXPECT_EQ(part(book, "xl/sharedStrings.xml"), stringsBefore);
  const std::string wb = part(book, "xl/workbook.xml");
  EXPECT_NE(wb.find("name=\"Daten\""), std::string::npos);
  EXPECT_NE(wb.find("name=\"Notizen\""), std::string::npos);
  const std::string sheet = part(book, "xl/worksheets/sheet1.xml");
  // Rows 1 to 5 and 40 as they were (their texts are shared texts, their numbers 101 to 104).
  for (int r = 1; r <= 5; ++r) EXPECT_NE(sheet.find("<c r=\"A" + std::to_string(r) + "\""), std::string::npos) << r;
  for (int r = 2; r <= 5; ++r) EXPECT_DOUBLE_EQ(number(sheet, "B" + std::to_string(r)), 100 + r - 1) << r;
  EXPECT_NE(sheet.find("<c r=\"A40\""), std::string::npos);
  // Rows 6 to 36: the old value and the formula are gone, the sizes are in.
  EXPECT_TRUE(std::isnan(number(sheet, "EN10")));
  EXPECT_EQ(sheet.find("<f>"), std::string::npos);
  EXPECT_DOUBLE_EQ(number(sheet, "G8"), 60);
  EXPECT_NE(sheet.find("<t>M6 hef60</t>"), std::string::npos);
  EXPECT_EQ(part(book, "xl/calcChain.xml"), "");
  EXPECT_EQ(part(book, "xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
  EXPECT_EQ(part(book, "[Content_Types].xml").find("calcChain"), std::string::npos);
  // The bold format is kept; the two formats of the export are added after it.
  const std::string styles = part(book, "xl/styles.xml");
  EXPECT_NE(styles.find("<b/>"), std::string::npos);
  EXPECT_NE(styles.find("numFmtId=\"49\""), std::string::npos);
  EXPECT_NE(styles.find("numFmtId=\"2\""), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(book + ".qev-tmp"));
  // The rows are in order, as a reader of the format requires.
  int last = 0;
  const std::string rowTag = "<row r=\"";
  for (auto at = sheet.find(rowTag); at != std::string::npos; at = sheet.find(rowTag, at + 1)) {
    const int r = std::stoi(sheet.substr(at + rowTag.size()));
    EXPECT_GT(r, last);
    last = r;
  }
  EXPECT_EQ(last, 40);
  if (const char* dir = std::getenv("QEV_SHOT_DIR"))
    std::filesystem::copy_file(book, std::string(dir) + "/user-workbook.xlsx",
                               std::filesystem::copy_options::overwrite_existing);
}

// A write that fails on the way leaves the user's workbook exactly as it was.
TEST_F(TypeExport, FailedWriteLeavesTheUsersWorkbookAsItWas) {
  chooseGalt();
  const std::string book = userWorkbook(path("kept.xlsx"));
  const std::string before = slurp(book);
  // The disk is full when the edited workbook is written.
  testHooks().writeProjectBytes = [](int, const char*, unsigned long) -> long {
    errno = ENOSPC;
    return -1;
  };
  fakes.messages.answers = {BoxAnswer::Ok};
  EXPECT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Failed);
  ASSERT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(fakes.messages.boxes[1].text, uSprache::getText(2252, {book}));
  EXPECT_EQ(slurp(book), before);
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(book).parent_path()))
    EXPECT_EQ(e.path().filename().string().find("qev-"), std::string::npos) << e.path();  // no copy left behind
}

// A workbook marked read-only is refused before the question with the box of a failed project
// save and left as it was, though its folder would let a new file take its place. (The tests
// run as the superuser, whom the system lets write any file: the marking is what counts.)
TEST_F(TypeExport, AReadOnlyWorkbookIsRefusedAndLeftAsItWas) {
  chooseGalt();
  const std::string book = userWorkbook(path("gesperrt.xlsx"));
  const std::string before = slurp(book);
  namespace fs = std::filesystem;
  fs::permissions(book, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fakes.messages.answers = {BoxAnswer::Ok};
  EXPECT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Failed);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(fakes.messages.boxes[0].text,
            "Die Datei konnte nicht gespeichert werden.\r\n" + book +
                "\r\nDie Datei ist schreibgeschützt.\r\nDie bisherige Datei ist unverändert.");
  EXPECT_EQ(fakes.messages.boxes[0].caption, "Fehler");
  EXPECT_TRUE(slurp(book) == before);  // (not printed: the bytes of a zip package)
  EXPECT_EQ(fs::status(book).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(state().hBauteil, 250);
  // Writable again: the question, then the sizes.
  fs::permissions(book, fs::perms::owner_write, fs::perm_options::add);
  fakes.messages.boxes.clear();
  fakes.messages.answers = {BoxAnswer::Ok};
  EXPECT_EQ(uTestlauf::exportTypeData(book), uTestlauf::ExportResult::Written);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Confirm);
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

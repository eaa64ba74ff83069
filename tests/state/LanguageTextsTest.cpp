#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "support/QevTest.h"

namespace {
namespace fs = std::filesystem;
using qev::TextTable;

fs::path tempDir(const char* name) {
  fs::path d = fs::temp_directory_path() / ("qev_lang_" + std::to_string(::getpid()) + "_" + name);
  fs::create_directories(d);
  return d;
}

void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

class LanguageTexts : public qev::QevTest {
 protected:
  void SetUp() override {
    ::unsetenv("QEV_RESOURCES");
    uSprache::reloadLanguageTables();
  }
  void TearDown() override {
    ::unsetenv("QEV_RESOURCES");
    uSprache::reloadLanguageTables();
  }
};

TEST_F(LanguageTexts, NumbersOutsideTheTableReadAsEmptyText) {
  const fs::path f = tempDir("small") / "t.txt";
  // BOM, CR LF line ends and a text with blanks at both ends, which must stay.
  writeFile(f, "\xEF\xBB\xBFnull\r\n eins \r\n\r\ndrei\n");
  TextTable t;
  ASSERT_TRUE(t.loadFile(f.string()));
  EXPECT_EQ(t.count(), 4);
  EXPECT_EQ(t.line(0), "null");
  EXPECT_EQ(t.line(1), " eins ");
  EXPECT_EQ(t.line(2), "");
  EXPECT_EQ(t.line(3), "drei");
  EXPECT_EQ(t.line(4), "");
  EXPECT_EQ(t.line(-1), "");
  EXPECT_EQ(t.line(1LL << 40), "");
  fs::remove_all(f.parent_path());
}

TEST_F(LanguageTexts, MissingFileLoadsNothing) {
  TextTable t;
  EXPECT_FALSE(t.loadFile((tempDir("none") / "absent.txt").string()));
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.line(0), "");
}

// An English user never meets a gap where the German table has a text, and no argument is
// lost in translation. Text 290 is the second half of a German sentence that English says whole
// in text 289: its English line stays empty.
TEST_F(LanguageTexts, EveryGermanTextHasItsEnglishWithTheSamePlaceholders) {
  auto placeholders = [](const std::string& t) {
    std::multiset<std::string> p;
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
      if (t[i] == '%' && t[i + 1] >= '1' && t[i + 1] <= '9') p.insert(t.substr(i, 2));
    return p;
  };
  for (const auto& [german, english] :
       {std::pair{"Memo_Deutsch", "Memo_Englisch"}, {"Memo3_deutsch", "Memo3_englisch"}}) {
    TextTable de, en;
    ASSERT_TRUE(de.loadFile(qev::languageTablePath(german)));
    ASSERT_TRUE(en.loadFile(qev::languageTablePath(english)));
    for (int n = 0; n < de.count(); ++n) {
      if (de.line(n).find_first_not_of(' ') == std::string::npos) continue;
      if (english == std::string("Memo_Englisch") && n == 290) {
        EXPECT_EQ(en.line(n), "");
        continue;
      }
      EXPECT_NE(en.line(n).find_first_not_of(' '), std::string::npos) << english << " line " << n << ": " << de.line(n);
      EXPECT_EQ(placeholders(de.line(n)), placeholders(en.line(n))) << english << " line " << n;
    }
  }
}

TEST_F(LanguageTexts, GermanAndEnglishTablesHoldEveryLine) {
  for (const char* name : {"Memo_Deutsch", "Memo_Englisch"}) {
    TextTable t;
    ASSERT_TRUE(t.loadFile(qev::languageTablePath(name))) << name;
    // Every line the calculation quotes; the program's own ranges lie beyond.
    EXPECT_GE(t.count(), 1253) << name;
  }
  for (const char* name : {"Memo3_deutsch", "Memo3_englisch"}) {
    TextTable t;
    ASSERT_TRUE(t.loadFile(qev::languageTablePath(name))) << name;
    EXPECT_EQ(t.count(), 90) << name;
  }
}

// Lines as the program quotes them, in German (code 1) and English (code 2).
TEST_F(LanguageTexts, QuotedLinesReadInTheCurrentLanguage) {
  struct Case {
    int sprache;
    int line;
    const char* text;
  };
  const Case cases[] = {
      {1, 10, "Dübelbemessungsprogramm"},
      {2, 10, "Anchor Design Program"},
      {1, 15, "Datei neu"},
      {2, 15, "New"},
      {1, 113, "Version"},
      {1, 280, "Fehler"},
      {2, 280, "Error"},
      {1, 842, "für Beton"},
      {1, 843, "für Mauerwerk"},
      {1, 859, "Hammerbohren"},
      {1, 884, "freier Rand rechts"},
      {2, 884, "free edge right"},
      {1, 184, " + 2,4 x"},
      {2, 212, "mm > anchor plate!"},
      {1, 794, "Ringspalt"},
      {1, 1051, "#"},
      {1, 1146, ""},
      {2, -1, ""},
  };
  for (const Case& c : cases) {
    qev::state().Sprache = c.sprache;
    EXPECT_EQ(uSprache::getText(c.line), c.text) << "language " << c.sprache << ", line " << c.line;
  }
}

TEST_F(LanguageTexts, LanguageWithoutTableFallsBackToGerman) {
  for (int code : {0, 3, 4, 12, 18, -5}) {  // 3 has no file here; 4 and 12 have no tables at all
    qev::state().Sprache = code;
    EXPECT_EQ(uSprache::getText(10), "Dübelbemessungsprogramm") << code;
  }
}

// Code 16 is the translators' aid: text n reads "Excel " and n + 2, the row of that text in
// their spreadsheet (row 1 the heading, row 2 text 0); 1387 texts and 9 category lines.
TEST_F(LanguageTexts, TranslatorsTableNamesTheSpreadsheetRowOfEachText) {
  qev::state().Sprache = 16;
  const std::pair<long long, const char*> texts[] = {
      {0, "Excel 2"}, {10, "Excel 12"}, {1386, "Excel 1388"}, {1387, ""}};
  for (const auto& [n, t] : texts) EXPECT_EQ(uSprache::getText(n), t) << n;
  const std::pair<long long, const char*> categories[] = {{0, "Excel 2"}, {8, "Excel 10"}, {9, ""}};
  for (const auto& [n, t] : categories) EXPECT_EQ(uSprache::getCategoryText(n), t) << n;
}

// Chinese (4) and Serbian (12) have no tables: their texts are those of the tables loaded last.
TEST_F(LanguageTexts, CodesWithoutTablesReadTheTablesLoadedLast) {
  const std::pair<int, const char*> loaded[] = {
      {0, "Dübelbemessungsprogramm"}, {2, "Anchor Design Program"}, {16, "Excel 12"}};
  for (int code : {4, 12}) {
    for (const auto& [memo, text] : loaded) {
      qev::state().Sprache = code;
      qev::state().memoSprache = memo;
      EXPECT_EQ(uSprache::getText(10), text) << code << " after " << memo;
    }
  }
  qev::state().Sprache = 2;
  qev::state().memoSprache = 16;
  EXPECT_EQ(uSprache::getText(10), "Anchor Design Program") << "a code with tables reads its own";
  qev::state().Sprache = 4;
  qev::state().memoSprache = 2;
  EXPECT_EQ(uSprache::getCategoryText(8), "Concrete screw");
}

TEST_F(LanguageTexts, CategoryNamesComeInBlocksPerEdition) {
  qev::state().Sprache = qev::spracheDeutsch;
  EXPECT_EQ(uSprache::getCategoryText(8), "Betonschraube");
  EXPECT_EQ(uSprache::getCategoryText(60 + 9 - 1), "Schraubanker");  // Borka block, category 9
  EXPECT_EQ(uSprache::getCategoryText(90), "");
}

TEST_F(LanguageTexts, InstalledResourcesFolderOverridesTheBuildFolder) {
  const fs::path d = tempDir("installed");
  writeFile(d / "lang" / "Memo_Deutsch.txt", "a\nb\n");
  ::setenv("QEV_RESOURCES", d.c_str(), 1);
  uSprache::reloadLanguageTables();
  qev::state().Sprache = qev::spracheDeutsch;
  EXPECT_EQ(uSprache::getText(1), "b");
  EXPECT_EQ(uSprache::getText(2), "");
  // A relative folder is not taken: the process's current folder is never relied on.
  ::setenv("QEV_RESOURCES", "relative/res", 1);
  uSprache::reloadLanguageTables();
  EXPECT_EQ(uSprache::getText(10), "Dübelbemessungsprogramm");
  fs::remove_all(d);
}

TEST_F(LanguageTexts, PlaceholdersTakeTheArgumentsByNumber) {
  const fs::path d = tempDir("placeholders");
  writeFile(d / "lang" / "Memo_Deutsch.txt", "%1 vor %2\n%2, %1 und %1\n%1 (%2)\n50 % von %1%, %0 %x\n");
  ::setenv("QEV_RESOURCES", d.c_str(), 1);
  uSprache::reloadLanguageTables();
  qev::state().Sprache = qev::spracheDeutsch;
  EXPECT_EQ(uSprache::getText(0, {"a", "b"}), "a vor b");
  EXPECT_EQ(uSprache::getText(1, {"a", "b"}), "b, a und a");
  EXPECT_EQ(uSprache::getText(2, {"a"}), "a ()");
  EXPECT_EQ(uSprache::getText(3, {"x"}), "50 % von x%, %0 %x");
  // An argument is put in as it is, never read for placeholders of its own.
  EXPECT_EQ(uSprache::getText(0, {"%2", "b"}), "%2 vor b");
  fs::remove_all(d);
}

// The program's own texts from line 1200 on: every line is written in both languages, with
// the same placeholders, so that no argument is lost in one of them. The ranges of the
// windows are padded with empty lines, which must be empty in both.
TEST_F(LanguageTexts, OwnTextsHaveBothLanguagesAndTheSamePlaceholders) {
  TextTable de, en;
  ASSERT_TRUE(de.loadFile(qev::languageTablePath("Memo_Deutsch")));
  ASSERT_TRUE(en.loadFile(qev::languageTablePath("Memo_Englisch")));
  ASSERT_EQ(de.count(), en.count());
  ASSERT_GT(de.count(), 1200);
  auto placeholders = [](const std::string& t) {
    std::set<std::string> p;
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
      if (t[i] == '%' && t[i + 1] >= '1' && t[i + 1] <= '9') p.insert(t.substr(i, 2));
    return p;
  };
  for (int n = 1200; n <= 1252; ++n) EXPECT_FALSE(de.line(n).empty()) << "German line " << n;
  for (int n = 1200; n < de.count(); ++n) {
    EXPECT_EQ(de.line(n).empty(), en.line(n).empty()) << "line " << n;
    EXPECT_EQ(placeholders(de.line(n)), placeholders(en.line(n))) << "line " << n;
  }
}

}  // namespace

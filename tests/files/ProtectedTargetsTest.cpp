// The files Qev writes at a path the user chose, beside the project file (whose save has its
// own tests): over a file marked read-only each is refused with one error box and leaves the
// file's bytes and bits as they were; over a writable file it replaces it and keeps its bits.
// (The tests run as the superuser, whom the system lets write any file: the bits count.)
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <functional>

#include "FilesFixture.h"
#include "calc/ShearTrace.h"
#include "files/AtomicWrite.h"
#include "files/TestRun.h"
#include "files/TypeExport.h"
#include "files/ZipPackage.h"

namespace qev::test {
namespace {

namespace fs = std::filesystem;
using P = fs::perms;

constexpr P kReadOnly = P::owner_read | P::group_read | P::others_read;  // 0444
constexpr P kWritable = P::owner_read | P::owner_write | P::group_read;  // 0640

std::string saveFailureBox(const std::string& file) {
  return uSprache::getText(2050) + "\r\n" + file + "\r\n" + "Die Datei ist schreibgeschützt." + "\r\n" +
         uSprache::getText(2051);
}

// A workbook of the user's with one sheet, as the type export writes into.
void workbookAt(const std::string& path) {
  lxw_workbook* wb = workbook_new(path.c_str());
  worksheet_write_string(workbook_add_worksheet(wb, "Daten"), 0, 0, "Kennwerte", nullptr);
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

class ProtectedTargets : public FilesFixture {
 protected:
  HeadlessDesignWindow designWindow;  // the test run reads project files

  void SetUp() override {
    FilesFixture::SetUp();
    uQEV::setdbAnchor();
  }
  // One project file of the test run's corpus in the scratch folder.
  std::string project() const {
    const std::string p = path("wedge-group." + uDatei::projectExtension());
    fs::copy_file(fs::path(QEV_TESTRUN_CORPUS) / "wedge-group.BO1", p, fs::copy_options::overwrite_existing);
    return p;
  }
  // No temporary file of a writer is left anywhere in the scratch folder.
  void expectNoStrayFile() const {
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const std::string n = e.path().filename().string();
      EXPECT_TRUE(n.find(".~") == std::string::npos && n.find("qev-") == std::string::npos) << e.path();
    }
  }
};

TEST_F(ProtectedTargets, EveryWriterRefusesAReadOnlyFileAndKeepsTheBitsOfAWritableOne) {
  struct Writer {
    const char* name;
    // Makes the file the writer will find (the user's bytes) and returns its path.
    std::function<std::string()> target;
    std::function<void()> write;
    // The error box of the refusal.
    std::function<std::string(const std::string& file)> refusal;
  };
  const Writer writers[] = {
      {"type export",
       [this] {
         const std::string book = path("kennwerte.xlsx");
         workbookAt(book);
         return book;
       },
       [this] {
         state().Anker = 3000;
         uTestlauf::exportTypeData(path("kennwerte.xlsx"));
       },
       saveFailureBox},
      {"log of the test run", [this] { return put("wedge-group.txt", "log of an earlier run\r\n"); },
       [this] { uTestlauf::runFiles({project()}, ""); }, saveFailureBox},
      {"difference file of the test run",
       [this] {
         fs::create_directories(dir / "Fehler");
         return put("Fehler/Unterschiede_wedge-group.txt", "differences of an earlier run\r\n");
       },
       [this] { uTestlauf::runFiles({project()}, ""); }, saveFailureBox},
      {"trace file", [this] { return put("trace_Querlasten.txt", "trace of an earlier run\r\n"); },
       [this] {
         std::string base;  // asked for; the trace's default answer is the proposal
         if (!uCalcQuerzug::openTrace(base, path("trace"), "_Querlasten.txt")) return;
         uCalcQuerzug::traceLine("VxSd : 1.5");
         uCalcQuerzug::closeTrace();
       },
       // A trace is reported once as not written and switched off; the design run goes on.
       [](const std::string& file) { return uSprache::getText(1202, {file}); }},
  };
  for (const Writer& w : writers) {
    for (const P bits : {kReadOnly, kWritable}) {
      SCOPED_TRACE(std::string(w.name) + (bits == kReadOnly ? ", read-only" : ", writable"));
      fs::remove_all(dir);
      fs::create_directories(dir);
      const std::string file = w.target();
      if (HasFatalFailure()) return;
      const std::string before = slurp(file);
      fs::permissions(file, bits);
      fakes.messages.boxes.clear();
      fakes.messages.answers = {BoxAnswer::Ok, BoxAnswer::Ok};  // replace the files of an earlier run
      w.write();
      EXPECT_EQ(fs::status(file).permissions() & P::all, bits);
      std::vector<std::string> errors;
      for (const Box& b : fakes.messages.boxes)
        if (b.kind == BoxKind::Error) errors.push_back(b.text + " | " + b.caption);
      if (bits == kReadOnly) {
        EXPECT_TRUE(slurp(file) == before);  // (not printed: a workbook's bytes)
        EXPECT_EQ(errors, std::vector<std::string>{w.refusal(file) + " | " + uSprache::getText(280)});
      } else {
        EXPECT_FALSE(slurp(file) == before);
        EXPECT_TRUE(errors.empty()) << errors.front();
      }
      expectNoStrayFile();
    }
  }
}

// The package writer under the word-processor output and the type export refuses a protected
// target by itself, with the reason its callers show.
TEST_F(ProtectedTargets, AZipPackageIsNotSavedOverAReadOnlyFile) {
  const std::string source = path("quelle.xlsx"), target = path("ziel.xlsx");
  workbookAt(source);
  workbookAt(target);
  const std::string before = slurp(target);
  uZip::Package pkg;
  std::string why;
  ASSERT_TRUE(pkg.open(source, why)) << why;
  pkg.replace("docProps/app.xml", "<Properties/>");
  for (const P bits : {kReadOnly, kWritable}) {
    SCOPED_TRACE(bits == kReadOnly ? "read-only" : "writable");
    fs::permissions(target, bits);
    why.clear();
    EXPECT_EQ(pkg.saveAs(target, why), bits == kWritable);
    EXPECT_EQ(why, bits == kReadOnly ? "Die Datei ist schreibgeschützt." : "");
    EXPECT_EQ(slurp(target) == before, bits == kReadOnly);
    EXPECT_EQ(fs::status(target).permissions() & P::all, bits);
    expectNoStrayFile();
  }
}

}  // namespace
}  // namespace qev::test

// The print preview's outputs over a file the user chose in the save dialog: a file marked
// read-only is refused with the box of a failed project save, its bytes and bits as they were;
// a writable one is replaced and keeps its bits. (The tests run as the superuser, whom the
// system lets write any file: the bits are what counts.)
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui/GuiFixture.h"
#include "gui/report/Preview.h"
#include "report/ReportFixture.h"
#include "state/LanguageTexts.h"

namespace qev::test {
namespace {

namespace fs = std::filesystem;
using P = fs::perms;

constexpr P kReadOnly = P::owner_read | P::group_read | P::others_read;  // 0444
constexpr P kWritable = P::owner_read | P::owner_write | P::group_read;  // 0640

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class PreviewOutputs : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    app();
    uSprache::reloadLanguageTables();
    testHooks().screen = [] { return TestHooks::Screen{0, 0, 1920, 1080, 96}; };
    ASSERT_TRUE(tmp.isValid());
    S->strAppData = tmp.path().toStdString() + "/data/";
    S->druckDNr = D;
    S->qev_intern = true;  // the word-processor and spreadsheet outputs
  }
  std::string file(const std::string& name) const { return tmp.path().toStdString() + "/" + name; }
  QTemporaryDir tmp;
};

TEST_F(PreviewOutputs, AReadOnlyFileIsRefusedAndAWritableOneKeepsItsBits) {
  struct Output {
    const char* name;
    const char* file;
    const char* head;  // how the written format begins
    void (*choose)(TfrmPreview&);
  };
  const Output outputs[] = {
      {"PDF", "bericht.pdf", "%PDF", [](TfrmPreview& w) { w.rb_pdf->click(); }},
      {"PDF with its fonts", "schrift.pdf", "%PDF", [](TfrmPreview& w) { w.rb_pdf_schrift->click(); }},
      // The PDF's dialog follows and is cancelled.
      {"word processor", "bericht.odt", "PK", [](TfrmPreview& w) { w.ckb_word->click(); }},
      {"spreadsheet", "bericht.xlsx", "PK", [](TfrmPreview& w) { w.ckb_excel->click(); }},
  };
  const std::string mine = "the user's own file\n";
  for (const Output& o : outputs) {
    for (const P bits : {kReadOnly, kWritable}) {
      SCOPED_TRACE(std::string(o.name) + (bits == kReadOnly ? ", read-only" : ", writable"));
      const std::string target = file(o.file);
      fs::remove(target);
      std::ofstream(target, std::ios::binary) << mine;
      fs::permissions(target, bits);
      fakes.messages.boxes.clear();
      fakes.messages.expectBoxes = bits == kReadOnly;
      fakes.files.saveAnswers = {target};  // "replace?" answered yes in the dialog
      TfrmPreview w;
      w.show();
      o.choose(w);
      w.OKBtn->click();
      EXPECT_EQ(fs::status(target).permissions() & P::all, bits);
      std::vector<std::string> boxes;
      for (const Box& b : fakes.messages.boxes)
        boxes.push_back((b.kind == BoxKind::Error ? "error: " : "other: ") + b.caption + ": " + b.text);
      if (bits == kReadOnly) {
        EXPECT_TRUE(bytesOf(target) == mine);  // (not printed: a report's bytes)
        EXPECT_EQ(boxes,
                  std::vector<std::string>{"error: Fehler: Die Datei konnte nicht gespeichert werden.\r\n" + target +
                                           "\r\nDie Datei ist schreibgeschützt.\r\nDie bisherige Datei ist "
                                           "unverändert."});
      } else {
        EXPECT_EQ(bytesOf(target).rfind(o.head, 0), 0u);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
      }
      for (const auto& e : fs::directory_iterator(tmp.path().toStdString())) {  // no temporary file left
        const std::string n = e.path().filename().string();
        EXPECT_TRUE(n.find("qev-") == std::string::npos && n.find(".~") == std::string::npos) << n;
      }
    }
  }
}

}  // namespace
}  // namespace qev::test

// Every value a project file can hold, opened in the running program: the reader refuses it, or
// the design window takes it and shows it. A file the reader accepts never fails in the refresh
// after reading (that would be read, then refused).
#include <QTreeWidgetItemIterator>
#include <climits>
#include <cstdlib>

#include "files/FileCommands.h"
#include "files/ProjectFileText.h"
#include "files/ProjectFormat.h"
#include "files/ProjectReader.h"
#include "gui/GuiFixture.h"
#include "state/Resets.h"

namespace qev::test {
namespace {

class ProjectFileValues : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    start();
    fakes.messages.expectBoxes = true;
  }
  std::string file(const std::string& name) const { return tmp.path().toStdString() + "/" + name; }

  // Opens bytes as the Open command does after the save question; the reader's own answer and
  // what the program made of it must agree. Returns the reader's answer.
  uDatei::ReadResult::Kind open(const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    const uDatei::ReadResult r = uDatei::readProjectBytes(bytes, uDatei::freshInputs());
    const std::string p = file("wert.BO1");
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    fakes.messages.boxes.clear();
    const bool opened = uDatei::versionstest(p, true);
    // What a user sees: the sketch and the preview painted.
    frmHaupt->grab();
    EXPECT_EQ(opened, r.kind != uDatei::ReadResult::Refused);
    for (const Box& b : fakes.messages.boxes) {
      if (opened) {
        EXPECT_NE(b.kind, BoxKind::Error) << b.text;
      }
    }
    return r.kind;
  }
};

// The kind of each record as the writer writes it: text, integer, real or a pair of reals.
enum class Kind { text, integer, real, pair };
Kind kindOf(const std::string& value, int nr) {
  if ((nr >= 3 && nr <= 8) || nr == 112) return Kind::text;
  if (value.size() == 23) return Kind::real;
  if (value.size() == 47) return Kind::pair;
  return Kind::integer;
}

TEST_F(ProjectFileValues, EveryRecordAtItsExtremesIsRefusedOrShown) {
  // A concrete design with the usual inputs and a masonry one; the records of each are set, one
  // at a time, to the extremes of their kind, a text that is no number, a negative value, 1e300
  // and, for reals, the largest value the reader takes.
  DesignState& s = state();
  s.x = 300, s.y = 250, s.cx1 = 120, s.var_Fd[1][1] = 12.5, s.var_Fd[1][2] = 4, s.BearbNr = "P-7";
  const std::string concrete = fileOfState();
  s.selUntergrund = 1, s.varCalcMeth = 3, s.selMauerwerk = 4, s.Anker = 69100;
  const std::string masonry = fileOfState();
  const std::string largest = uDatei::formatReal(uDatei::maxShownValue);
  const std::vector<std::string> reals{
      "-1.79769313486232E+0308", " 1.79769313486232E+0308", "zwei", " -1", " 1e300", largest};
  const std::vector<std::string> integers{
      std::to_string(INT_MIN), std::to_string(INT_MAX), "zwei", "-1", "1e300", "2147483648"};
  int refused = 0, read = 0;
  for (const std::string* base : {&concrete, &masonry}) {
    for (std::size_t at = base->find("\r\n", base->find("\r\n") + 2); at + 2 < base->size();
         at = base->find("\r\n", at + 2)) {
      const int nr = std::atoi(base->c_str() + at + 2);
      const std::string value =
          base->substr(base->find(' ', at) + 1, base->find("\r\n", at + 2) - base->find(' ', at) - 1);
      std::vector<std::string> values;
      switch (kindOf(value, nr)) {
        case Kind::text:
          values = {"", "Ä" + std::string(5000, 'x'), std::string(uDatei::maxTextRecord + 1, 'y')};
          break;
        case Kind::integer:
          values = integers;
          break;
        case Kind::real:
          values = reals;
          break;
        case Kind::pair:
          for (const std::string& v : reals) values.push_back(v + " " + v);
          break;
      }
      for (const std::string& v : values) {
        const auto kind = open(withRecord(*base, nr, v), std::to_string(nr) + " " + v.substr(0, 30));
        (kind == uDatei::ReadResult::Refused ? refused : read)++;
      }
    }
  }
  // Both answers occur: the sweep reached the refresh of read files and the reader's refusals.
  EXPECT_GT(refused, 100);
  EXPECT_GT(read, 100);
}

}  // namespace
}  // namespace qev::test

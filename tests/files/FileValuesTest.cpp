// Values a file may hold that a dialog refuses: the file opens (nothing is lost), and the input
// checks refuse the design before a run, naming the value and the range the dialog gives.
#include <gtest/gtest.h>

#include "FilesFixture.h"
#include "present/ResultButton.h"
#include "run/InputChecks.h"

namespace qev::test {
namespace {

class FileValues : public FilesFixture {
 protected:
  // A design at a stand-off with clamping (its lever arm takes the restraint factor), a tension
  // and a shear load; saved, then record nr replaced.
  std::string standoffFile(int nr, const std::string& value) {
    DesignState& s = state();
    s.moertel = 2;
    s.e = 10;
    s.t = 15;
    s.e1 = s.e + s.t / 2;
    s.AlphaM = 2;
    s.var_Fd[1][1] = 5;
    s.var_Fd[1][2] = 8;
    return put("abstand.BO1", withRecord(fileOfState(), nr, value));
  }
  // The result button as the user clicks it: true when the results were shown.
  bool calculate() {
    windows.resultsShown = 0;
    uQEV::btnBerechnungClick();
    return windows.resultsShown == 1;
  }
};

TEST_F(FileValues, ARestraintFactorBeyondTheSliderIsRefusedBeforeARun) {
  // The slider of the stand-off dialog gives 1.0 to 2.0. At 1e6 every size passed the lever
  // arm's bending check; at 0 its resistance was 0 and the report ended in an internal error.
  struct Case {
    const char* value;
    std::string shown;
  } cases[] = {{" 1.00000000000000E+0006", "1000000"}, {" 0.00000000000000E+0000", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(uDatei::versionstest(standoffFile(23, c.value), true));
    fakes.messages.boxes.clear();
    EXPECT_FALSE(calculate());
    const std::string text = uSprache::getText(2110, {"αM", c.shown, "1", "2"});
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(fakes.messages.boxes[0].text, text);
    // The live preview says the same in the notes and calculates nothing.
    EXPECT_FALSE(uTest::TestVorschau());
    EXPECT_EQ(fakes.notes.lines, std::vector<std::string>{text});
  }
  // The slider's end opens and calculates.
  ASSERT_TRUE(uDatei::versionstest(standoffFile(23, " 2.00000000000000E+0000"), true));
  fakes.messages.boxes.clear();
  EXPECT_TRUE(calculate());
}

}  // namespace
}  // namespace qev::test

// What the design window shows right after each input dialog's OK: every label the dialog's
// values reach carries the new value at once, in the design window's own format (loads with
// two decimals, lengths with at most one, eccentricities with one).
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "gui/DialogFixture.h"
#include "present/StandoffSummary.h"
#include "state/Numbers.h"

namespace qev::test {
namespace {

class DialogLabels : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    SetDecimalSeparator(',');
  }
  static std::string label(const char* name) {
    auto* l = frmQev->findChild<QLabel*>(QLatin1String(name));
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text().toStdString() : std::string();
  }
  static void expectLabels(const std::vector<std::pair<const char*, const char*>>& want, const char* dialog) {
    for (const auto& [name, text] : want) EXPECT_EQ(label(name), text) << dialog << ": " << name;
  }
};

// The plate dialog: six anchors in two rows of three, holes off the plate centre.
TEST_F(DialogLabels, PlateDialogOkShowsEveryPlateLabel) {
  int six = -1;
  for (int k = 0; k <= 48 && six < 0; ++k) {
    const recdub& r = state().dbdub[k];
    if (r.recduebanz == 6 && r.recdir == 1 && !r.reclangloch && r.plattenform == 1368) six = k;
  }
  ASSERT_GE(six, 0);
  arrangement(six);
  DesignState& s = state();
  s.x = 400, s.y = 300, s.sx1 = s.sx2 = 100, s.sy1 = 150;
  uSteuerung::setAchsabstaende();
  shows();
  ASSERT_TRUE(open(Window::frmAbmessung, [&](QDialog& d) {
    enter(d, "edtx", "320", "edty");
    enter(d, "edty", "260", "edtsx1");
    enter(d, "edtsx1", "90", "edtsx2");
    enter(d, "edtsx2", "110", "edtsy1");
    enter(d, "edtsy1", "130", "BitBtn1");
    click(d, "ckb_Loch_sym");
    enter(d, "edtlx1", "50", "edtly1");
    enter(d, "edtly1", "45", "BitBtn1");
    click(d, "BitBtn1");
  }));
  // lx2 = 320 − 50 − 90 − 110 = 70; ly2 = 260 − 45 − 130 = 85.
  expectLabels({{"lblX", "320"},
                {"lblY", "260"},
                {"lblSx1", "90"},
                {"lblSx2", "110"},
                {"lblsy1", "130"},
                {"lbllx1", "50"},
                {"lbllx2", "70"},
                {"lblly1", "45"},
                {"lblly2", "85"}},
               "plate");
}

// The edge dialog with all four edges and the member thickness.
TEST_F(DialogLabels, EdgeDialogOkShowsEveryEdgeAndTheThickness) {
  arrangement(19);
  frmQev->btnRandAlle->click();
  ASSERT_EQ(state().RandTyp, 4);
  ASSERT_TRUE(open(Window::frmRandabstand, [&](QDialog& d) {
    enter(d, "edtd", "260", "edtcx1");
    enter(d, "edtcx1", "60", "edtcx2");
    enter(d, "edtcx2", "85", "edtcy1");
    enter(d, "edtcy1", "110,5", "edtcy2");
    enter(d, "edtcy2", "150", "BitBtn1");
    click(d, "BitBtn1");
  }));
  expectLabels({{"lblD", "260"}, {"lblCx1", "60"}, {"lblCx2", "85"}, {"lblCy1", "110,5"}, {"lblCy2", "150"}}, "edges");
}

// The actions dialog: the six static components and the eccentricity.
TEST_F(DialogLabels, ActionsDialogOkShowsEveryLoadAndTheEccentricity) {
  arrangement(19);
  state().x = state().y = 300;
  shows();
  ASSERT_TRUE(open(Window::frmEinwirkung_neu, [&](QDialog& d) {
    enter(d, "edtNsd1", "12,5", "edtVxSd1");
    enter(d, "edtVxSd1", "-3", "edtVySd1");
    enter(d, "edtVySd1", "4", "edtMxSd1");
    enter(d, "edtMxSd1", "1,5", "edtMySd1");
    enter(d, "edtMySd1", "-2", "edtMzSd1");
    enter(d, "edtMzSd1", "0,75", "edt_dex");
    enter(d, "edt_dex", "10", "edt_dey");
    enter(d, "edt_dey", "-5", "edtNsd1");
    click(d, "BitBtn1");
  }));
  expectLabels({{"lblNSd1", "12,50"},
                {"lblVxsd1", "-3,00"},
                {"lblVysd1", "4,00"},
                {"lblMxsd1", "1,50"},
                {"lblMysd1", "-2,00"},
                {"lblMtsd1", "0,75"},
                {"lbl_dex1", "10,0"},
                {"lbl_dey1", "-5,0"}},
               "actions");
}

// The stand-off dialog: the summary of the design window follows the kind of installation.
TEST_F(DialogLabels, StandoffDialogOkShowsTheNewSummary) {
  const std::string before = frmQev->mm_abstand->toPlainText().toStdString();
  ASSERT_TRUE(open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    click(d, "rb_mitZw");
    enter(d, "edt_e", "8", "edt_t");
    click(d, "BitBtn1");
  }));
  ASSERT_EQ(state().moertel, 1);
  std::string want;
  for (const std::string& l : uSteuerung::abstandsmontageLines()) want += (want.empty() ? "" : "\n") + l;
  EXPECT_EQ(frmQev->mm_abstand->toPlainText().toStdString(), want);
  EXPECT_NE(want, before);
}

}  // namespace
}  // namespace qev::test

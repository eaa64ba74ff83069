// What a dialog's OK admits, the program saves and opens again; what lies beyond the range the
// program calculates is refused on OK, before anything is converted. Each field of the length
// dialogs, driven as a user drives it, at the least and the largest value its OK admits and one
// value beyond.
#include <QMessageBox>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <iostream>

#include "files/ProjectFileText.h"
#include "gui/DialogDesigns.h"
#include "gui/shell/MainWindow.h"
#include "present/TreeModel.h"
#include "state/Numbers.h"

namespace qev::test {

namespace {

struct BoundRow {
  const char* what;
  Design design;
  Window window;
  const char* field;  // objectName
  const char *least, *largest, *beyond;
  const char* symbol;  // as the box names the field
  const char* range;   // the limits as the box gives them
  double (*value)();   // what the design holds of the field
};

}  // namespace

class DialogBounds : public DesignedDialogs, public ::testing::WithParamInterface<BoundRow> {
 protected:
  // Types text into the field and confirms with OK as a user does (the click takes the focus
  // to the button first). True when OK closed the dialog.
  bool typeAndConfirm(const BoundRow& r, const char* text) {
    return open(r.window, [&](QDialog& d) {
      enter(d, r.field, text, okOf(r.window));
      QApplication::processEvents();  // the deferred exit checks
      click(d, okOf(r.window));
      if (d.isVisible()) click(d, cancelOf(r.window));
    });
  }

  std::string file(const std::string& name) const { return tmp.path().toStdString() + "/" + name; }

  // Saves the design through the file menu under a new name.
  void saveAs(const std::string& path) {
    fakes.files.saveAnswers = {path};
    frmHaupt->mSpeichernunter->trigger();
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
  }

  // The program as it starts, then the file opened through the file menu.
  void openInAFreshProgram(const std::string& path) {
    stopProgram();
    resetForTests();
    fakes.install();
    testHooks().screen = [] { return TestHooks::Screen{0, 0, 1920, 1080, 96}; };
    SetDecimalSeparator(',');
    start();
    fakes.files.openAnswers = {path};
    frmHaupt->mOeffnen->trigger();
    ASSERT_EQ(state().BauVorName, path);
  }

  // value is taken, saved, opened again in a fresh program, and saved from there: the same
  // file, and the field holds the value.
  void roundTrip(const BoundRow& r, const char* value, const std::string& name) {
    SCOPED_TRACE(std::string(r.field) + " = " + value);
    ASSERT_TRUE(typeAndConfirm(r, value)) << (fakes.messages.boxes.empty() ? "" : fakes.messages.boxes.back().text);
    const double typed = StrToFloat(value);
    EXPECT_EQ(r.value(), typed);
    const std::string first = file(name + ".BO1"), again = file(name + "-again.BO1");
    saveAs(first);
    openInAFreshProgram(first);
    EXPECT_EQ(r.value(), typed);
    saveAs(again);
    EXPECT_EQ(slurp(again), slurp(first));
  }
};

TEST_P(DialogBounds, TheLeastAndLargestSaveAndOpenAgainAndOneBeyondIsRefused) {
  const BoundRow& r = GetParam();
  build(r.design);
  roundTrip(r, r.least, "least");
  roundTrip(r, r.largest, "largest");

  // One beyond: the box names the field, the value typed and the range; the focus is on the
  // field; nothing has reached the design.
  const StateSnapshot before;
  expectBoxes();
  const bool ok = open(r.window, [&](QDialog& d) {
    enter(d, r.field, r.beyond, okOf(r.window));
    QApplication::processEvents();
    click(d, okOf(r.window));
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes()[0].caption, "Fehler");
    EXPECT_EQ(boxes()[0].text, std::string(r.symbol) + " = " + r.beyond + " " +
                                   (std::string(r.range).find("N/mm") != std::string::npos ? "N/mm²" : "mm") +
                                   " liegt außerhalb des Bereichs, den das Programm berechnet (" + r.range +
                                   "). Bitte prüfen Sie die Eingaben.");
    EXPECT_EQ(focusName(d), r.field);
    EXPECT_TRUE(before.unchanged());
    click(d, cancelOf(r.window));
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(before.unchanged());
}

#define FIELD(member) +[] { return static_cast<double>(state().member); }

// The least and the largest are what the type and the design of the row admit; where none of
// its rules limits a field, the largest is the range itself. The start type (22000) asks for an
// edge distance of 40, a member of 80 and spacings of 35 mm. Its plate rules in the rows' design
// (df 12, slots dfL 20): with the rows along x the holes lie at least max(1.2 df, df + dfL / 2) =
// 22 mm from the plate's left side, 1.2 df = 14.4 mm from its right side and 1.5 df = 18 mm from
// top and bottom; with the rows along y at least 14.4 mm from the bottom. So
//   x >= 50 + 200 + 14.4 = 264.4, y >= 150 + 100 + 18 = 268,
//   sx1, sx2 <= 400 - 50 - 100 - 14.4 = 235.6, sy1 <= 400 - 150 - 18 = 232,
//   sy2 <= 400 - 50 - 100 - 14.4 = 235.6, 22 <= lx1 <= 400 - 200 - 14.4 = 185.6,
//   18 <= ly1 <= 400 - 100 - 18 = 282;
//   a clearance hole wider than the least anchor (8 mm): df + 20 / 2 <= 50 gives df <= 40,
//   12 + dfL / 2 <= 50 gives dfL <= 76;
//   the stand-off: e1 = t / 2 + e <= 10000 with t = 10: e <= 9995;
//   the masonry unit 2 (KS, first class): fk = 4.8 N/mm², its table sizes the least.
INSTANTIATE_TEST_SUITE_P(
    Fields, DialogBounds,
    ::testing::Values(BoundRow{"h", Design::concreteEdges, Window::frmRandabstand, "edtd", "80", "10000", "10001", "h",
                               "0 bis 10000 mm", FIELD(hBauteil)},
                      BoundRow{"cx1", Design::concreteEdges, Window::frmRandabstand, "edtcx1", "40", "10000", "10001",
                               "cx1", "0 bis 10000 mm", FIELD(cx1)},
                      BoundRow{"cx2", Design::concreteEdges, Window::frmRandabstand, "edtcx2", "40", "10000", "10001",
                               "cx2", "0 bis 10000 mm", FIELD(cx2)},
                      BoundRow{"cy1", Design::concreteEdges, Window::frmRandabstand, "edtcy1", "40", "10000", "10001",
                               "cy1", "0 bis 10000 mm", FIELD(cy1)},
                      BoundRow{"cy2", Design::concreteEdges, Window::frmRandabstand, "edtcy2", "40", "10000", "10001",
                               "cy2", "0 bis 10000 mm", FIELD(cy2)},
                      BoundRow{"masonry_cx1", Design::masonryEdges, Window::frmRandMW, "edtcx1", "0,1", "10000",
                               "10001", "cx1", "0 bis 10000 mm", FIELD(cx1)},
                      BoundRow{"masonry_cx2", Design::masonryEdges, Window::frmRandMW, "edtcx2", "0,1", "10000",
                               "10001", "cx2", "0 bis 10000 mm", FIELD(cx2)},
                      BoundRow{"cFuge", Design::masonryEdges, Window::frmRandMW, "edt_randStofu", "0", "10000", "10001",
                               "cF,min", "0 bis 10000 mm", FIELD(cFuge)},
                      BoundRow{"x", Design::plateAlongX, Window::frmAbmessung, "edtx", "264,4", "10000", "10001", "x",
                               "0 bis 10000 mm", FIELD(x)},
                      BoundRow{"y", Design::plateAlongX, Window::frmAbmessung, "edty", "268", "10000", "10001", "y",
                               "0 bis 10000 mm", FIELD(y)},
                      BoundRow{"sx1", Design::plateAlongX, Window::frmAbmessung, "edtsx1", "35", "235,6", "10001",
                               "sx1", "0 bis 10000 mm", FIELD(sx1)},
                      BoundRow{"sx2", Design::plateAlongX, Window::frmAbmessung, "edtsx2", "35", "235,6", "10001",
                               "sx2", "0 bis 10000 mm", FIELD(sx2)},
                      BoundRow{"sy1", Design::plateAlongX, Window::frmAbmessung, "edtsy1", "35", "232", "10001", "sy1",
                               "0 bis 10000 mm", FIELD(sy1)},
                      BoundRow{"sy2", Design::plateAlongY, Window::frmAbmessung, "edtsy2", "35", "235,6", "10001",
                               "sy2", "0 bis 10000 mm", FIELD(sy2)},
                      BoundRow{"lx1", Design::plateAlongX, Window::frmAbmessung, "edtlx1", "22", "185,6", "10001",
                               "lx1", "0 bis 10000 mm", FIELD(lx1)},
                      BoundRow{"ly1", Design::plateAlongX, Window::frmAbmessung, "edtly1", "18", "282", "10001", "ly1",
                               "0 bis 10000 mm", FIELD(ly1)},
                      BoundRow{"df", Design::plateAlongX, Window::frmAbmessung, "edtdf", "8,1", "40", "10001", "df",
                               "0 bis 10000 mm", FIELD(user_df)},
                      BoundRow{"dfl", Design::plateAlongX, Window::frmAbmessung, "edtdfl", "8,1", "76", "10001", "dfL",
                               "0 bis 10000 mm", FIELD(user_dfl)},
                      BoundRow{"e", Design::newerStandoff, Window::frmAbstandsmontage2, "edt_e", "0", "9995", "9996",
                               "e", "0 bis 9995 mm", FIELD(e)},
                      BoundRow{"t", Design::newerStandoff, Window::frmAbstandsmontage2, "edt_t", "0", "1e4", "2e4", "t",
                               "0 bis 10000 mm", FIELD(t)},
                      BoundRow{"mortar", Design::newerStandoff, Window::frmAbstandsmontage2,
                               "edt_MoertelDruckfestigkeit", "12", "1000", "1001", "Mörteldruckfestigkeit",
                               "0 bis 1000 N/mm²", FIELD(MoertelDruckfestigkeit)},
                      BoundRow{"older_e", Design::olderStandoff, Window::frmAbstandsmontage, "edt_e", "0", "9995",
                               "9996", "e", "0 bis 9995 mm", FIELD(e)},
                      BoundRow{"older_t", Design::olderStandoff, Window::frmAbstandsmontage, "edt_t", "0", "1e4", "2e4",
                               "t", "0 bis 10000 mm", FIELD(t)},
                      BoundRow{"older_mortar", Design::olderStandoff, Window::frmAbstandsmontage,
                               "edt_MoertelDruckfestigkeit", "12", "1000", "1001", "Mörteldruckfestigkeit",
                               "0 bis 1000 N/mm²", FIELD(MoertelDruckfestigkeit)},
                      BoundRow{"cover", Design::concreteBase, Window::frmUntergrund_neu, "edt_Betondeckung", "10",
                               "1e4", "2e4", "Betondeckung zur Randbewehrung", "0 bis 10000 mm", FIELD(betondeckung)},
                      BoundRow{"hef", Design::bondedBase, Window::frmUntergrund_neu, "edt_festhef", "60", "600",
                               "10001", "hef", "0 bis 10000 mm", FIELD(user_hef)},
                      BoundRow{"unitLength", Design::masonryBase, Window::frmUntergrund_neu, "edt_Steinlaenge", "240",
                               "10000", "10001", "Steinlänge", "0 bis 10000 mm", FIELD(userStLaenge)},
                      BoundRow{"unitWidth", Design::masonryBase, Window::frmUntergrund_neu, "edt_Steinbreite", "115",
                               "10000", "10001", "Steinbreite", "0 bis 10000 mm", FIELD(userStBreite)},
                      BoundRow{"unitHeight", Design::masonryBase, Window::frmUntergrund_neu, "edt_Steinhoehe", "71",
                               "10000", "10001", "Steinhöhe", "0 bis 10000 mm", FIELD(userStHoehe)},
                      BoundRow{"sigmaD", Design::masonryBase, Window::frmUntergrund_neu, "edt_Auflast", "0", "4,8",
                               "4,9", "σd", "0 bis 4,8 N/mm²", FIELD(userAuflast)}),
    [](const auto& i) { return std::string(i.param.what); });

#undef FIELD

// A picture of the refusal for a person to look at, written only when QEV_SHOTS names a folder:
//   QEV_SHOTS=/tmp/shots test_gui --gtest_also_run_disabled_tests --gtest_filter='*RenderTheRefusal*'
class DialogBoundsPictures : public DialogBounds {};

TEST_F(DialogBoundsPictures, DISABLED_RenderTheRefusalOfAnEdgeBeyondTheBound) {
  const QString folder = qEnvironmentVariable("QEV_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "QEV_SHOTS names no folder";
  std::filesystem::create_directories(folder.toStdString());
  build(Design::concreteEdges);
  expectBoxes();
  open(Window::frmRandabstand, [&](QDialog& d) {
    enter(d, "edtcy2", "1e9", "BitBtn1");
    click(d, "BitBtn1");
    EXPECT_TRUE(d.grab().save(folder + "/edges-refused.png"));
    ASSERT_EQ(boxes().size(), 1u);
    std::cout << boxes()[0].caption << ": " << boxes()[0].text << std::endl;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(boxes()[0].caption),
                    QString::fromStdString(boxes()[0].text), QMessageBox::Ok, &d);
    box.show();
    QApplication::processEvents();
    EXPECT_TRUE(box.grab().save(folder + "/edges-refused-box.png"));
    click(d, "CancelBtn");
  });
}

}  // namespace qev::test

// What the program shows of an input is the input it holds: every field that shows a value the
// user gave, and the design window's label beside it, shows its three or four decimals; OK on
// the dialog left untouched leaves the design, and the file saved before and after, as they
// were.
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "gui/DialogDesigns.h"
#include "gui/dialogs/frmEinwirkung_neu/ActionsDialog.h"
#include "gui/shell/MainWindow.h"

namespace qev::test {

namespace {

constexpr int kBonded = 66100;      // bonded: the sustained-load shares apply
constexpr int kMechanical = 22000;  // mechanical, with fire and seismic values

struct DecimalsRow {
  const char* what;
  Design design;
  int type;         // the anchor type chosen first, 0 for the design's own
  void (*kinds)();  // the type's kinds of action, before the design is built, or none
  Window window;
  const char* field;  // the dialog's field (objectName)
  const char* label;  // the design window's label of the same value, or none
  void (*set)();      // the value with its decimals; what follows from it kept as OK works it out
  const char* shows;  // what the field and the label show (German decimal comma)
};

[[maybe_unused]] void PrintTo(const DecimalsRow& r, std::ostream* os) { *os << r.what; }

// The first line in which two files differ, as "before" -> "after"; nothing when they are the same.
std::string firstDifferentLine(const std::string& before, const std::string& after) {
  std::istringstream a(before), b(after);
  while (true) {
    std::string x, y;
    const bool inA = static_cast<bool>(std::getline(a, x)), inB = static_cast<bool>(std::getline(b, y));
    if (!inA && !inB) return {};
    if (inA != inB || x != y) return "\"" + x + "\" -> \"" + y + "\"";
  }
}

DesignState& S() { return state(); }
// The far hole distances as the plate dialog's OK works them out.
void farX() { S().lx2 = S().x - S().lx1 - S().sx1 - S().sx2; }
void farY() { S().ly2 = S().y - S().ly1 - S().sy1 - S().sy2; }
// The stand-off's lever as its OK works it out.
void lever() { S().e1 = S().t / 2 + S().e; }
// The flags of the static loads as OK sets them.
void staticFlags() { UEINWIRKUNG_neu::flagsOfRow(1); }
// Both limits of the static part of fatigue and of its cyclic part, their ranges and constant
// parts as the conversion works them out.
void fatigueLimits(double staticLower, double staticUpper, double cyclicLower, double cyclicUpper) {
  S().Fsdmin[1] = staticLower, S().Fsdmax[1] = staticUpper;
  S().FEdmin[1] = cyclicLower, S().FEdmax[1] = cyclicUpper;
  UEINWIRKUNG_neu::recomputeFatigueRanges();
  UEINWIRKUNG_neu::flagsOfStaticPart();
  UEINWIRKUNG_neu::flagsOfCyclicPart();
}
// Fatigue loads in both parts, so that OK takes the round design.
void fatigue() {
  S().dyna = true;
  fatigueLimits(1, 2, 1, 2);
}
void nuclear() { S().kkw = true; }
// A static load beside the seismic or fire one, which OK asks for otherwise.
void staticLoad() {
  S().var_Fd[1][1] = 5;
  staticFlags();
}
void bothCategories() { S().catC = 3; }
// The reduced displacement limits of category C2.
void reducedDisplacement(double tension, double shear) {
  S().userCatC = 2, S().redDisplacement = true;
  S().deltaNseis = tension, S().deltaVseis = shear;
}
// The base-material summary as OK writes it.
void baseSummary() { frmQev->display().setWerteUntergrund(); }

// Three or four decimals each, where the layout's own format shows fewer: the design window's
// "0.#" (plate, spacings, hole distances, df, dfL, edges, cF,min), the general format of five
// significant digits (the plate width, the edge dialogs, the computed far hole distances:
// 1234.5678 there reads "1234,6"), "0.##" (e, t), "0.#" (mortar, cover), "0.0#" (σd), and the
// actions' "0.###" and "0.##" in the dialog, "0.00" and "0.0" in the design window.
const DecimalsRow kRows[] = {
    {"x", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtx", "lblX", [] { S().x = 400.1234, farX(); },
     "400,1234"},
    {"y", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edty", "lblY", [] { S().y = 399.9876, farY(); },
     "399,9876"},
    {"sx1", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtsx1", "lblSx1",
     [] { S().sx1 = 100.125, farX(); }, "100,125"},
    {"sx2", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtsx2", "lblSx2", [] { S().sx2 = 99.875, farX(); },
     "99,875"},
    {"sy1", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtsy1", "lblsy1",
     [] { S().sy1 = 100.0625, farY(); }, "100,0625"},
    {"sy2", Design::plateAlongY, 0, nullptr, Window::frmAbmessung, "edtsy2", "lblsy2",
     [] { S().sy2 = 100.0625, farY(); }, "100,0625"},
    {"lx1", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtlx1", "lbllx1",
     [] { S().lx1 = 49.8765, farX(); }, "49,8765"},
    // 400 - 25.6125 - 100 - 100
    {"lx2", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtlx2", "lbllx2",
     [] { S().lx1 = 25.6125, farX(); }, "174,3875"},
    {"ly1", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtly1", "lblly1",
     [] { S().ly1 = 150.0625, farY(); }, "150,0625"},
    // 400 - 150.1235 - 100
    {"ly2", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtly2", "lblly2",
     [] { S().ly1 = 150.1235, farY(); }, "149,8765"},
    {"df", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtdf", "lbldf", [] { S().user_df = 12.125; },
     "12,125"},
    {"dfl", Design::plateAlongX, 0, nullptr, Window::frmAbmessung, "edtdfl", "lbldfl", [] { S().user_dfl = 20.0625; },
     "20,0625"},
    {"h", Design::concreteEdges, 0, nullptr, Window::frmRandabstand, "edtd", "lblD", [] { S().hBauteil = 300.125; },
     "300,125"},
    {"cx1", Design::concreteEdges, 0, nullptr, Window::frmRandabstand, "edtcx1", "lblCx1", [] { S().cx1 = 200.0625; },
     "200,0625"},
    {"cx2", Design::concreteEdges, 0, nullptr, Window::frmRandabstand, "edtcx2", "lblCx2", [] { S().cx2 = 1234.5678; },
     "1234,5678"},
    {"cy1", Design::concreteEdges, 0, nullptr, Window::frmRandabstand, "edtcy1", "lblCy1", [] { S().cy1 = 87.125; },
     "87,125"},
    {"cy2", Design::concreteEdges, 0, nullptr, Window::frmRandabstand, "edtcy2", "lblCy2", [] { S().cy2 = 200.001; },
     "200,001"},
    {"masonry_cx1", Design::masonryEdges, 0, nullptr, Window::frmRandMW, "edtcx1", "lblCx1", [] { S().cx1 = 600.125; },
     "600,125"},
    {"masonry_cx2", Design::masonryEdges, 0, nullptr, Window::frmRandMW, "edtcx2", "lblCx2", [] { S().cx2 = 612.0625; },
     "612,0625"},
    {"cFuge", Design::masonryEdges, 0, nullptr, Window::frmRandMW, "edt_randStofu", "lb_cfmin",
     [] { S().cFuge = 45.125; }, "45,125"},
    {"e", Design::newerStandoff, 0, nullptr, Window::frmAbstandsmontage2, "edt_e", nullptr,
     [] { S().e = 5.125, lever(); }, "5,125"},
    {"t", Design::newerStandoff, 0, nullptr, Window::frmAbstandsmontage2, "edt_t", nullptr,
     [] { S().t = 10.0625, lever(); }, "10,0625"},
    {"mortar", Design::newerStandoff, 0, nullptr, Window::frmAbstandsmontage2, "edt_MoertelDruckfestigkeit", nullptr,
     [] { S().MoertelDruckfestigkeit = 40.125; }, "40,125"},
    {"older_e", Design::olderStandoff, 0, nullptr, Window::frmAbstandsmontage, "edt_e", nullptr,
     [] { S().e = 5.125, lever(); }, "5,125"},
    {"older_t", Design::olderStandoff, 0, nullptr, Window::frmAbstandsmontage, "edt_t", nullptr,
     [] { S().t = 10.0625, lever(); }, "10,0625"},
    {"older_mortar", Design::olderStandoff, 0, nullptr, Window::frmAbstandsmontage, "edt_MoertelDruckfestigkeit",
     nullptr, [] { S().MoertelDruckfestigkeit = 40.125; }, "40,125"},
    {"cover", Design::concreteBase, 0, nullptr, Window::frmUntergrund_neu, "edt_Betondeckung", nullptr,
     [] { S().betondeckung = 12.755, baseSummary(); }, "12,755"},
    {"sigmaD", Design::masonryBase, 0, nullptr, Window::frmUntergrund_neu, "edt_Auflast", nullptr,
     [] { S().userAuflast = 0.125, baseSummary(); }, "0,125"},
    {"N", Design::concreteEdges, 0, nullptr, Window::frmEinwirkung_neu, "edtNsd1", "lblNSd1",
     [] { S().var_Fd[1][1] = 12.3456, staticFlags(); }, "12,3456"},
    {"Vx", Design::concreteEdges, 0, nullptr, Window::frmEinwirkung_neu, "edtVxSd1", "lblVxsd1",
     [] { S().var_Fd[1][2] = 4.1255, staticFlags(); }, "4,1255"},
    {"dex", Design::concreteEdges, 0, nullptr, Window::frmEinwirkung_neu, "edt_dex", "lbl_dex1",
     [] { S().dex = -12.3456; }, "-12,3456"},
    {"dey", Design::concreteEdges, 0, nullptr, Window::frmEinwirkung_neu, "edt_dey", "lbl_dey1",
     [] { S().dey = 10.1255; }, "10,1255"},
    {"seismicN", Design::concreteEdges, kMechanical, staticLoad, Window::frmEinwirkung_neu, "edtNSdeq1", nullptr,
     [] { S().var_Fd[5][1] = 2.1255, UEINWIRKUNG_neu::flagsOfRow(5); }, "2,1255"},
    {"fireN", Design::concreteEdges, kMechanical, staticLoad, Window::frmEinwirkung_neu, "edtNSdfi1", nullptr,
     [] { S().fws = 2, S().fws_text = "R 60", S().var_Fd[8][1] = 3.0625, UEINWIRKUNG_neu::flagsOfRow(8); }, "3,0625"},
    {"nuclearN", Design::concreteEdges, kMechanical, nuclear, Window::frmEinwirkung_neu, "edtNsdk2", nullptr,
     [] { S().var_Fd[4][1] = 7.0625, UEINWIRKUNG_neu::flagsOfRow(4); }, "7,0625"},
    {"staticLower", Design::concreteEdges, kMechanical, fatigue, Window::frmEinwirkung_neu, "edtNSd11", "lblNSd1",
     [] { fatigueLimits(2.125, 4.0625, 1.0625, 3.1875); }, "2,125"},
    {"staticUpper", Design::concreteEdges, kMechanical, fatigue, Window::frmEinwirkung_neu, "edtNSd12", "lblNSd2",
     [] { fatigueLimits(2.125, 4.0625, 1.0625, 3.1875); }, "4,0625"},
    {"cyclicLower", Design::concreteEdges, kMechanical, fatigue, Window::frmEinwirkung_neu, "edtNsd21", nullptr,
     [] { fatigueLimits(2.125, 4.0625, 1.0625, 3.1875); }, "1,0625"},
    {"cyclicUpper", Design::concreteEdges, kMechanical, fatigue, Window::frmEinwirkung_neu, "edtNsd22", nullptr,
     [] { fatigueLimits(2.125, 4.0625, 1.0625, 3.1875); }, "3,1875"},
    {"deltaN", Design::concreteEdges, kBonded, bothCategories, Window::frmEinwirkung_neu, "edt_deltaNseis", nullptr,
     [] { reducedDisplacement(2.125, 3.0625); }, "2,125"},
    {"deltaV", Design::concreteEdges, kBonded, bothCategories, Window::frmEinwirkung_neu, "edt_deltaVseis", nullptr,
     [] { reducedDisplacement(2.125, 3.0625); }, "3,0625"},
    {"alphaSusSeismic", Design::concreteEdges, kBonded, nullptr, Window::frmEinwirkung_neu, "edAlpha_sus_eq", nullptr,
     [] { S().var_alphaSus[5] = 0.7125; }, "0,7125"},
    {"alphaSus", Design::concreteEdges, kBonded, nullptr, Window::frmEinwirkung_neu, "edAlpha_sus", "lbl_alphasus",
     [] { S().var_alphaSus[1] = 0.6125; }, "0,6125"},
};

}  // namespace

class InputDecimals : public DesignedDialogs, public ::testing::WithParamInterface<DecimalsRow> {
 protected:
  // OK as a click gives it: the focus to the button first, then the deferred exit checks.
  static void ok(QDialog& d, Window w) {
    control(d, okOf(w))->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    click(d, okOf(w));
    QApplication::processEvents();
  }
  // The project as Save as writes it.
  std::string saved(const std::string& name) {
    const std::string path = tmp.path().toStdString() + "/" + name;
    fakes.files.saveAnswers = {path};
    frmHaupt->mSpeichernunter->trigger();
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_FALSE(bytes.str().empty()) << path;
    return bytes.str();
  }
  static std::string labelText(const char* name) {
    auto* l = frmQev->findChild<QLabel*>(QLatin1String(name));
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text().toStdString() : std::string();
  }
};

TEST_P(InputDecimals, TheFieldAndTheLabelShowTheDecimalsAndAnUntouchedOkChangesNothing) {
  const DecimalsRow& r = GetParam();
  if (r.type) chooseType(r.type);
  if (r.kinds) r.kinds();
  build(r.design);
  // Once through OK with round values, so that what OK works out is in the design already.
  ASSERT_TRUE(open(r.window, [&](QDialog& d) {
    ok(d, r.window);
    if (d.isVisible()) {
      ADD_FAILURE() << "OK refused the round design: " << lastBox();
      click(d, cancelOf(r.window));
    }
  }));
  r.set();
  shows();
  if (r.label) {
    EXPECT_EQ(labelText(r.label), r.shows) << "the design window";
  }
  const std::string before = saved("before.BO1");
  const StateSnapshot snapshot;
  const bool closed = open(r.window, [&](QDialog& d) {
    EXPECT_EQ(text(d, r.field), r.shows);
    ok(d, r.window);
    if (d.isVisible()) {
      ADD_FAILURE() << "OK refused the untouched dialog: " << lastBox();
      click(d, cancelOf(r.window));
    }
  });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(snapshot.unchanged());
  EXPECT_EQ(firstDifferentLine(before, saved("after.BO1")), "") << "the file saved after the untouched OK";
  if (r.label) {
    EXPECT_EQ(labelText(r.label), r.shows) << "the design window after OK";
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, InputDecimals, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.what); });

// The longest input of each value label's range, with four decimals, fits the label whole: a
// right-aligned label too narrow would cut the number at its left ("9999,9999" reading
// "99,9999"). Lengths up to 10 000 mm, the eccentricities ±10 000 mm, loads ±100 000 (four
// decimals from a file), the sustained share up to 1.
TEST_F(InputDecimals, EveryValueLabelHoldsTheLongestInputOfItsRange) {
  DesignState& s = state();
  arrangement(26);  // sx1, sx2, sy1 shown
  s.loch_sym = false;
  s.user_df = 9999.9999, s.std_dfl = false, s.user_dfl = 9999.9999;
  for (double* v : {&s.x, &s.y, &s.sx1, &s.sx2, &s.sy1, &s.lx1, &s.lx2, &s.ly1, &s.ly2, &s.hBauteil, &s.cx1, &s.cx2,
                    &s.cy1, &s.cy2})
    *v = 9999.9999;
  frmQev->btnRandAlle->click();
  frmQev->display().switchLabelGeometrie();
  for (int c = 1; c <= 6; ++c) s.var_Fd[1][c] = -99999.9999;
  s.dex = -9999.9999, s.dey = -9999.9999;
  shows();
  for (QLabel* l :
       {frmQev->lblX,     frmQev->lblY,     frmQev->lblSx1,   frmQev->lblSx2,   frmQev->lblsy1,   frmQev->lbllx1,
        frmQev->lbllx2,   frmQev->lblly1,   frmQev->lblly2,   frmQev->lbldf,    frmQev->lbldfl,   frmQev->lblD,
        frmQev->lblCx1,   frmQev->lblCx2,   frmQev->lblCy1,   frmQev->lblCy2,   frmQev->lblNSd1,  frmQev->lblVxsd1,
        frmQev->lblVysd1, frmQev->lblMxsd1, frmQev->lblMysd1, frmQev->lblMtsd1, frmQev->lbl_dex1, frmQev->lbl_dey1}) {
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_FALSE(l->isHidden());
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->text().toStdString();
  }
  // The fatigue view's upper limits and cF,min stand in labels of their own.
  s.dyna = true;
  for (int c = 1; c <= 6; ++c) s.Fsdmin[c] = s.Fsdmax[c] = -99999.9999;
  masonry();
  s.selStoFuvermoer = 1, s.cFuge = 9999.9999;
  shows();
  frmQev->RefreshAnsicht();
  for (QLabel* l : {frmQev->lblNSd2, frmQev->lblVxsd2, frmQev->lblVysd2, frmQev->lb_cfmin}) {
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->text().toStdString();
  }
}

// Pictures for a person to look at, written only when QEV_SHOTS names a folder:
//   QEV_SHOTS=/tmp/shots test_gui --gtest_also_run_disabled_tests --gtest_filter='*InputDecimalsPictures*'
class InputDecimalsPictures : public DesignedDialogs {
 protected:
  static QString folder() { return qEnvironmentVariable("QEV_SHOTS"); }
  void grabReopened(Window w, const char* field, const QString& typed, const QString& file) {
    open(w, [&](QDialog& d) {
      retype(edit(d, field), typed);
      control(d, okOf(w))->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      click(d, okOf(w));
    });
    open(w, [&](QDialog& d) {
      control(d, field)->setFocus();
      QApplication::processEvents();
      std::cout << field << " reopened: " << text(d, field) << std::endl;
      EXPECT_TRUE(d.grab().save(folder() + "/" + file));
      click(d, cancelOf(w));
    });
  }
};

TEST_F(InputDecimalsPictures, DISABLED_RenderTheBaseMaterialAndPlateDialogsReopened) {
  if (folder().isEmpty()) GTEST_SKIP() << "QEV_SHOTS names no folder";
  std::filesystem::create_directories(folder().toStdString());
  build(Design::concreteBase);
  grabReopened(Window::frmUntergrund_neu, "edt_Betondeckung", "12,75", "base-concrete-cover-12.75.png");
  std::cout << "betondeckung = " << state().betondeckung << std::endl;

  // A plate of 240 with spacings of 100: lx1 = 25.61 leaves lx2 = 240 - 25.61 - 200 = 14.39.
  build(Design::plateAlongX);
  DesignState& s = state();
  s.x = 240;
  s.lx1 = 25.61;
  s.lx2 = s.x - s.lx1 - s.sx1 - s.sx2;
  frmQev->display().switchLabelGeometrie();
  shows();
  expectBoxes();
  open(Window::frmAbmessung, [&](QDialog& d) {
    std::cout << "edtlx1 " << text(d, "edtlx1") << ", edtlx2 " << text(d, "edtlx2") << std::endl;
    EXPECT_TRUE(d.grab().save(folder() + "/plate-lx1-25.61-lx2-14.39.png"));
    // What OK says of the far distance.
    control(d, "BitBtn1")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    click(d, "BitBtn1");
    for (const Box& b : boxes()) std::cout << "box: " << b.text << std::endl;
    if (d.isVisible()) click(d, "CancelBtn");
  });
  std::cout << "lbllx1 " << frmQev->lbllx1->text().toStdString() << ", lbllx2 " << frmQev->lbllx2->text().toStdString()
            << std::endl;
  EXPECT_TRUE(frmQev->gbStahl->grab().save(folder() + "/design-window-plate-lx1-25.61-lx2-14.39.png"));
  // The longest lengths and eccentricities of their ranges.
  s.x = s.y = 9999.9999, s.sx1 = 1234.5678, s.cx1 = s.cx2 = 9999.9999, s.dex = -9999.9999;
  s.var_Fd[1][1] = -99999.9999;
  frmQev->btnRandLinks->setChecked(true);
  frmQev->display().switchRand();
  shows();
  EXPECT_TRUE(frmQev->grab().save(folder() + "/design-window-longest-inputs.png"));

  build(Design::masonryBase);
  grabReopened(Window::frmUntergrund_neu, "edt_Auflast", "0,125", "base-masonry-sigma-0.125.png");
  std::cout << "userAuflast = " << state().userAuflast << std::endl;
}

}  // namespace qev::test

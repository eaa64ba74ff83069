// What the user types is what the program takes: every numeric field of every dialog holds the
// longest value of its range with the decimals the program keeps, typed key by key, and the
// design holds exactly that after OK; a text its type cannot take is refused with one box that
// names the field, the focus back on it and the design as it was.
#include <QMessageBox>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "gui/DialogDesigns.h"
#include "gui/dialogs/frmEinwirkung_neu/ActionsDialog.h"

namespace qev::test {

namespace {

// The boxes of a refused text, in the dialogs' words.
std::string noNumber(const std::string& symbol, const std::string& text, const std::string& range) {
  return symbol + ": „" + text + "“ ist keine Zahl. Das Programm berechnet " + symbol + " von " + range +
         ". Bitte prüfen Sie die Eingaben.";
}
std::string noWholeNumber(const std::string& symbol, const std::string& text, const std::string& range) {
  return symbol + ": „" + text + "“ ist keine ganze Zahl. Das Programm berechnet " + symbol + " von " + range +
         ". Bitte prüfen Sie die Eingaben.";
}
std::string outside(const std::string& what, const std::string& range) {
  return what + " liegt außerhalb des Bereichs, den das Programm berechnet (" + range +
         "). Bitte prüfen Sie die Eingaben.";
}

struct FieldRow {
  const char* what;
  Design design;
  Window window;
  const char* field;    // objectName
  const char* longest;  // typed key by key
  double holds;         // what the design holds of it after OK
  double (*value)();
  const char* misfit;  // a text its type cannot take
  std::string box;     // the one box that refuses it
};

// A failing row is named, not dumped.
[[maybe_unused]] void PrintTo(const FieldRow& r, std::ostream* os) { *os << r.what; }

#define FIELD(member) +[] { return static_cast<double>(state().member); }

const std::string kLength = "0 bis 10000 mm";
const std::string kAnyInteger = "-2147483648 bis 2147483647 °C";

// The longest value each field's OK admits in the row's design, with four decimals where the
// field is a real number (the design's rules as worked out beside the bounds test's rows: the
// plate's spacings up to 235.6 mm, its hole distances 185.6 and 282 mm, df 40 and dfL 76 mm;
// e up to 9995 mm under t = 10 mm; the masonry unit's fk 4.8 N/mm²). Whole numbers where the
// program stores an integer: the fixed depth (the type's 60 to 600 mm), the temperatures (from
// the program's lower limit of -40 °C) and the unit dimensions.
const FieldRow kRows[] = {
    {"h", Design::concreteEdges, Window::frmRandabstand, "edtd", "9999,9999", 9999.9999, FIELD(hBauteil), "3OO",
     noNumber("h", "3OO", kLength)},
    {"cx1", Design::concreteEdges, Window::frmRandabstand, "edtcx1", "9999,9999", 9999.9999, FIELD(cx1), "1,2,3",
     noNumber("cx1", "1,2,3", kLength)},
    {"cx2", Design::concreteEdges, Window::frmRandabstand, "edtcx2", "9999,9999", 9999.9999, FIELD(cx2), "zwei",
     noNumber("cx2", "zwei", kLength)},
    {"cy1", Design::concreteEdges, Window::frmRandabstand, "edtcy1", "9999,9999", 9999.9999, FIELD(cy1), "2OO",
     noNumber("cy1", "2OO", kLength)},
    {"cy2", Design::concreteEdges, Window::frmRandabstand, "edtcy2", "9999,9999", 9999.9999, FIELD(cy2), "1e400",
     noNumber("cy2", "1e400", kLength)},
    {"masonry_cx1", Design::masonryEdges, Window::frmRandMW, "edtcx1", "9999,9999", 9999.9999, FIELD(cx1), "6OO",
     noNumber("cx1", "6OO", kLength)},
    {"masonry_cx2", Design::masonryEdges, Window::frmRandMW, "edtcx2", "9999,9999", 9999.9999, FIELD(cx2), "6OO",
     noNumber("cx2", "6OO", kLength)},
    {"cFuge", Design::masonryEdges, Window::frmRandMW, "edt_randStofu", "9999,9999", 9999.9999, FIELD(cFuge), "4S",
     noNumber("cF,min", "4S", kLength)},
    {"x", Design::plateAlongX, Window::frmAbmessung, "edtx", "9999,9999", 9999.9999, FIELD(x), "4OO",
     noNumber("x", "4OO", kLength)},
    {"y", Design::plateAlongX, Window::frmAbmessung, "edty", "9999,9999", 9999.9999, FIELD(y), "4OO",
     noNumber("y", "4OO", kLength)},
    {"sx1", Design::plateAlongX, Window::frmAbmessung, "edtsx1", "235,5999", 235.5999, FIELD(sx1), "1OO",
     noNumber("sx1", "1OO", kLength)},
    {"sx2", Design::plateAlongX, Window::frmAbmessung, "edtsx2", "235,5999", 235.5999, FIELD(sx2), "1OO",
     noNumber("sx2", "1OO", kLength)},
    {"sy1", Design::plateAlongX, Window::frmAbmessung, "edtsy1", "231,9999", 231.9999, FIELD(sy1), "1OO",
     noNumber("sy1", "1OO", kLength)},
    {"sy2", Design::plateAlongY, Window::frmAbmessung, "edtsy2", "235,5999", 235.5999, FIELD(sy2), "1OO",
     noNumber("sy2", "1OO", kLength)},
    {"lx1", Design::plateAlongX, Window::frmAbmessung, "edtlx1", "185,5999", 185.5999, FIELD(lx1), "5O",
     noNumber("lx1", "5O", kLength)},
    {"ly1", Design::plateAlongX, Window::frmAbmessung, "edtly1", "281,9999", 281.9999, FIELD(ly1), "15O",
     noNumber("ly1", "15O", kLength)},
    {"df", Design::plateAlongX, Window::frmAbmessung, "edtdf", "39,9999", 39.9999, FIELD(user_df), "l2",
     noNumber("df", "l2", kLength)},
    {"dfl", Design::plateAlongX, Window::frmAbmessung, "edtdfl", "75,9999", 75.9999, FIELD(user_dfl), "2O",
     noNumber("dfL", "2O", kLength)},
    {"e", Design::newerStandoff, Window::frmAbstandsmontage2, "edt_e", "9994,9999", 9994.9999, FIELD(e), "5mm",
     noNumber("e", "5mm", "0 bis 9995 mm")},
    {"t", Design::newerStandoff, Window::frmAbstandsmontage2, "edt_t", "9999,9999", 9999.9999, FIELD(t), "1O",
     noNumber("t", "1O", kLength)},
    {"mortar", Design::newerStandoff, Window::frmAbstandsmontage2, "edt_MoertelDruckfestigkeit", "999,9999", 999.9999,
     FIELD(MoertelDruckfestigkeit), "C30", noNumber("Mörteldruckfestigkeit", "C30", "0 bis 1000 N/mm²")},
    {"older_e", Design::olderStandoff, Window::frmAbstandsmontage, "edt_e", "9994,9999", 9994.9999, FIELD(e), "5mm",
     noNumber("e", "5mm", "0 bis 9995 mm")},
    {"older_t", Design::olderStandoff, Window::frmAbstandsmontage, "edt_t", "9999,9999", 9999.9999, FIELD(t), "1O",
     noNumber("t", "1O", kLength)},
    {"older_mortar", Design::olderStandoff, Window::frmAbstandsmontage, "edt_MoertelDruckfestigkeit", "999,9999",
     999.9999, FIELD(MoertelDruckfestigkeit), "C30", noNumber("Mörteldruckfestigkeit", "C30", "0 bis 1000 N/mm²")},
    {"cover", Design::concreteBase, Window::frmUntergrund_neu, "edt_Betondeckung", "9999,9999", 9999.9999,
     FIELD(betondeckung), "3O", noNumber("Betondeckung zur Randbewehrung", "3O", kLength)},
    {"hef", Design::bondedBase, Window::frmUntergrund_neu, "edt_festhef", "600", 600, FIELD(user_hef), "4294967316",
     outside("hef = 4294967316 mm", kLength)},
    {"longTermTemperature", Design::bondedBase, Window::frmUntergrund_neu, "edt_LTemp", "-40", -40, FIELD(user_ltemp),
     "4294967316", outside("Langzeittemperatur = 4294967316 °C", kAnyInteger)},
    {"shortTermTemperature", Design::bondedBase, Window::frmUntergrund_neu, "edt_KTemp", "-40", -40, FIELD(user_ktemp),
     "-4294967256", outside("Kurzzeittemperatur = -4294967256 °C", kAnyInteger)},
    {"unitLength", Design::masonryBase, Window::frmUntergrund_neu, "edt_Steinlaenge", "10000", 10000,
     FIELD(userStLaenge), "240,5", noWholeNumber("Steinlänge", "240,5", kLength)},
    {"unitWidth", Design::masonryBase, Window::frmUntergrund_neu, "edt_Steinbreite", "10000", 10000,
     FIELD(userStBreite), "115mm", noNumber("Steinbreite", "115mm", kLength)},
    {"unitHeight", Design::masonryBase, Window::frmUntergrund_neu, "edt_Steinhoehe", "10000", 10000, FIELD(userStHoehe),
     "99999999999", outside("Steinhöhe = 99999999999 mm", kLength)},
    {"sigmaD", Design::masonryBase, Window::frmUntergrund_neu, "edt_Auflast", "4,7999", 4.7999, FIELD(userAuflast),
     "O,5", noNumber("σd", "O,5", "0 bis 4,8 N/mm²")},
    {"masonryLongTermTemperature", Design::masonryBase, Window::frmUntergrund_neu, "edt_Langzeit", "-40", -40,
     FIELD(user_ltemp), "4294967316", outside("Langzeittemperatur = 4294967316 °C", kAnyInteger)},
    {"masonryShortTermTemperature", Design::masonryBase, Window::frmUntergrund_neu, "edt_kurzzeit", "-40", -40,
     FIELD(user_ktemp), "1e10", outside("Kurzzeittemperatur = 1e10 °C", kAnyInteger)},
};

#undef FIELD

}  // namespace

class TypedFields : public DesignedDialogs, public ::testing::WithParamInterface<FieldRow> {};

TEST_P(TypedFields, TheLongestValueTypedIsWhatTheDesignHoldsAndAMisfitGetsOneBox) {
  const FieldRow& r = GetParam();
  build(r.design);
  // Typed key by key, the field shows every character; a click on OK leaves the field, so its
  // exit runs before OK's checks.
  const bool ok = open(r.window, [&](QDialog& d) {
    QLineEdit* e = edit(d, r.field);
    retype(e, r.longest);
    EXPECT_EQ(e->text().toStdString(), r.longest);
    click(d, okOf(r.window));
    if (d.isVisible()) {
      ADD_FAILURE() << "OK refused " << r.longest << ": " << lastBox();
      click(d, cancelOf(r.window));
    }
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(r.value(), r.holds);

  // A text the field's type cannot take: one box, named; the focus back on the field; the
  // design as it was.
  const StateSnapshot before;
  expectBoxes();
  open(r.window, [&](QDialog& d) {
    QLineEdit* e = edit(d, r.field);
    retype(e, r.misfit);
    EXPECT_EQ(e->text().toStdString(), r.misfit);
    click(d, okOf(r.window));
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes()[0].caption, "Fehler");
    EXPECT_EQ(boxes()[0].text, r.box);
    EXPECT_EQ(focusName(d), r.field);
    EXPECT_EQ(e->text().toStdString(), r.misfit);
    EXPECT_TRUE(before.unchanged());
    // A second click on OK, the text unchanged, gives the same one box again.
    click(d, okOf(r.window));
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(d.isVisible());
    click(d, cancelOf(r.window));
  });
  EXPECT_TRUE(before.unchanged());
}

INSTANTIATE_TEST_SUITE_P(Fields, TypedFields, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.what); });

// A whole-number field given a fraction beyond the Integer's range: the text is no whole number,
// and its box says so (not that the value lies beyond the range), at either end and at the
// Integer's last value; on Tab and on OK alike.
using TypedWholeNumbers = DesignedDialogs;

TEST_F(TypedWholeNumbers, AFractionBeyondTheIntegerInAWholeNumberFieldIsNoWholeNumber) {
  struct Case {
    const char *field, *symbol, *text;
  };
  const Case cases[] = {
      {"edt_Steinlaenge", "Steinlänge", "3000000000,5"},
      {"edt_Steinbreite", "Steinbreite", "-3000000000,5"},
      {"edt_Steinhoehe", "Steinhöhe", "2147483647,5"},
  };
  build(Design::masonryBase);
  expectBoxes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    boxes().clear();
    const StateSnapshot before;
    open(Window::frmUntergrund_neu, [&](QDialog& d) {
      QLineEdit* e = edit(d, c.field);
      retype(e, c.text);
      press(e, Qt::Key_Tab);
      click(d, "BitBtn1");
      const std::string box = noWholeNumber(c.symbol, c.text, kLength);
      ASSERT_EQ(boxes().size(), 2u);
      EXPECT_EQ(boxes()[0].text, box);
      EXPECT_EQ(boxes()[1].text, box);
      EXPECT_EQ(focusName(d), c.field);
      EXPECT_EQ(e->text().toStdString(), c.text);
      EXPECT_TRUE(before.unchanged());
      click(d, "CancelBtn");
    });
  }
}

// An OK refused by the dialog's own checks, after the conversion: the dialog stays as it was, and
// a second click on OK checks again and shows that box again, and only it.
struct CheckedRow {
  const char* what;
  Design design;
  Window window;
  const char* field;
  const char* text;
  const char* opening;  // the first words of the check's box
};

[[maybe_unused]] void PrintTo(const CheckedRow& r, std::ostream* os) { *os << r.what; }

class RefusedByTheChecks : public DesignedDialogs, public ::testing::WithParamInterface<CheckedRow> {};

TEST_P(RefusedByTheChecks, ASecondClickOnOkShowsTheBoxAgain) {
  const CheckedRow& r = GetParam();
  build(r.design);
  const StateSnapshot before;
  expectBoxes();
  open(r.window, [&](QDialog& d) {
    retype(edit(d, r.field), r.text);
    click(d, okOf(r.window));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes()[0].text.rfind(r.opening, 0), 0u) << boxes()[0].text;
    EXPECT_TRUE(d.isVisible());
    click(d, okOf(r.window));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, boxes()[0].text);
    EXPECT_TRUE(d.isVisible());
    click(d, cancelOf(r.window));
  });
  EXPECT_TRUE(before.unchanged());
}

// Values within the fields' ranges that the dialogs' checks refuse for the row's design: an
// edge and a member below the type's least (40 and 80 mm), a hole 1 mm from the plate's side
// (the least is 22 mm), a long-term temperature above the type's 72 °C.
const CheckedRow kChecked[] = {
    {"edge", Design::concreteEdges, Window::frmRandabstand, "edtcx1", "10",
     "Fehler bei der Eingabe eines Bauteilrandes!"},
    {"member", Design::concreteEdges, Window::frmRandabstand, "edtd", "20", "Fehler bei der Eingabe der Bauteildicke!"},
    {"holeToThePlatesSide", Design::plateAlongX, Window::frmAbmessung, "edtlx1", "1",
     "Fehler! Eingaben in x-Richtung überprüfen."},
    {"temperature", Design::bondedBase, Window::frmUntergrund_neu, "edt_LTemp", "100",
     "Die eingegebenen Temperaturen liegen nicht im zugelassenen Temperaturbereich"},
};

INSTANTIATE_TEST_SUITE_P(Checks, RefusedByTheChecks, ::testing::ValuesIn(kChecked),
                         [](const auto& i) { return std::string(i.param.what); });

// ---- the actions dialog: the loads of every page, the eccentricity, the seismic displacement
// limits and the sustained-load shares.

namespace {

constexpr int kMechanical = 22000;     // mechanical, with fire and seismic values
constexpr int kBondedSeismic = 66100;  // bonded: the sustained-load groups are usable

struct LoadPage {
  const char* button;  // the kind of action
  bool dyna, kkw;      // the type marked as a fatigue / nuclear-guideline type
  std::vector<const char*> edits;
  std::function<double(int c)> holds;  // the design's value of component c after OK
};

}  // namespace

class TypedLoads : public DesignedDialogs {
 protected:
  void open(const std::function<void(TfrmEinwirkung_neu&)>& act) {
    DesignedDialogs::open(Window::frmEinwirkung_neu, [&](QDialog& d) { act(static_cast<TfrmEinwirkung_neu&>(d)); });
  }
  // OK as a click gives it: the click leaves the field that has the focus.
  static void ok(TfrmEinwirkung_neu& d) { d.BitBtn1->click(); }
};

// A load has six digits (up to the 100 000 kN the program calculates), its sign and three
// decimals: "-100000,000" is typed whole into every load field of every page, and the design
// holds -100 000 in each.
TEST_F(TypedLoads, EveryLoadFieldOfEveryPageTakesTheLongestLoad) {
  const auto& s = state();
  const std::string longest = "-100000,000";
  const LoadPage pages[] = {
      {"bt_static",
       false,
       false,
       {"edtNsd1", "edtVxSd1", "edtVySd1", "edtMxSd1", "edtMySd1", "edtMzSd1"},
       [&](int c) { return s.var_Fd[1][c]; }},
      {"bt_seism",
       false,
       false,
       {"edtNSdeq1", "edtVxSdeq1", "edtVySdeq1", "edtMxSdeq1", "edtMySdeq1", "edtMzSdeq1"},
       [&](int c) { return s.var_Fd[5][c]; }},
      {"bt_fire",
       false,
       false,
       {"edtNSdfi1", "edtVxSdfi1", "edtVySdfi1", "edtMxSdfi1", "edtMySdfi1", "edtMzSdfi1"},
       [&](int c) { return s.var_Fd[8][c]; }},  // R 60
      {"bt_kkw",
       false,
       true,
       {"edtNsdk2", "edtVxSdk2", "edtVySdk2", "edtMxSdk2", "edtMySdk2", "edtMzSdk2"},
       [&](int c) { return s.var_Fd[4][c]; }},
      {"bt_dyna",
       true,
       false,
       {"edtNSd11",  "edtVxSd11", "edtVySd11", "edtMxSd11", "edtMySd11", "edtMzSd11", "edtNSd12",  "edtVxSd12",
        "edtVySd12", "edtMxSd12", "edtMySd12", "edtMzSd12", "edtNsd21",  "edtVxSd21", "edtVySd21", "edtMxSd21",
        "edtMySd21", "edtMzSd21", "edtNsd22",  "edtVxSd22", "edtVySd22", "edtMxSd22", "edtMySd22", "edtMzSd22"},
       [&](int c) {
         // Lower and upper limits alike, so the constant parts hold the load.
         EXPECT_EQ(s.Fsdmin[c], s.Fsdmax[c]);
         EXPECT_EQ(s.FEdmin[c], s.FEdmax[c]);
         EXPECT_EQ(s.Fsdmin[c], s.FEdmin[c]);
         return s.Fsdmax[c];
       }},
  };
  for (const LoadPage& p : pages) {
    SCOPED_TRACE(p.button);
    chooseType(kMechanical);
    // The page shows the moment fields where the design window shows the moments.
    state().fckCyl = 25;
    state().dyna = p.dyna;
    state().kkw = p.kkw;
    expectBoxes();
    fakes.messages.answers = {BoxAnswer::Ok, BoxAnswer::Ok};  // go on without static loads
    std::vector<int> typedComponents;
    open([&](TfrmEinwirkung_neu& d) {
      d.findChild<QToolButton*>(p.button)->click();
      if (std::string(p.button) == "bt_fire") d.cmbFWS->setCurrentIndex(2);
      for (std::size_t i = 0; i < p.edits.size(); ++i) {
        // The fatigue loads stand on two pages: the static part and the cyclic one.
        if (p.dyna) d.pc_design->setCurrentWidget(i < 12 ? d.tb_dyna1 : d.tb_dyna2);
        QLineEdit* e = edit(d, p.edits[i]);
        if (!e->isVisibleTo(&d)) continue;
        retype(e, QString::fromStdString(longest));
        EXPECT_EQ(e->text().toStdString(), longest) << p.edits[i];
        typedComponents.push_back(static_cast<int>(i % 6) + 1);
      }
      ok(d);
      if (d.isVisible()) {
        ADD_FAILURE() << lastBox();
        d.CancelBtn->click();
      }
    });
    ASSERT_GE(typedComponents.size(), 3u);
    for (int c : typedComponents) EXPECT_EQ(p.holds(c), -100000) << "component " << c;
    fakes.messages.boxes.clear();
  }
}

// Letters in a load field: one box, which names the field; the focus stays in it, and the
// click on OK that left it is lost with the box (the user reads one box, not two).
TEST_F(TypedLoads, LettersInALoadFieldGetOneBoxNamingTheFieldAndTheFocusStays) {
  chooseType(kMechanical);
  state().fckCyl = 25;
  const StateSnapshot before;
  expectBoxes();
  open([&](TfrmEinwirkung_neu& d) {
    retype(d.edtSd1[1], "12kN");
    // Tab on to the next field.
    d.edtSd1[2]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "Nz,Ed: „12kN“ ist keine Zahl. Das Programm berechnet Nz,Ed von -100000 bis 100000 kN. Bitte prüfen "
              "Sie die Eingaben.");
    EXPECT_EQ(d.focusWidget(), d.edtSd1[1]);
    EXPECT_EQ(d.edtSd1[1]->text(), "12kN");
    EXPECT_TRUE(before.unchanged());
    // Then OK, the field unchanged: its box once more, and nothing else.
    ok(d);
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, boxes()[0].text);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.edtSd1[1]);
    EXPECT_TRUE(before.unchanged());
    d.CancelBtn->click();
  });
}

// The other numbers of the dialog: the eccentricity (±10 000 mm, on a plate of 300 mm up to
// 150), the seismic displacement limits (up to 10 000 mm) and the sustained shares (0,5 to 1),
// the longest with four decimals; and a text none of them takes.
TEST_F(TypedLoads, TheEccentricityDisplacementAndSustainedShareFieldsTakeWhatIsTyped) {
  chooseType(kBondedSeismic);
  auto& s = state();
  s.fckCyl = 25;
  s.catC = 3;
  s.dub_pic = 19;
  s.x = s.y = 300;
  expectBoxes();
  open([&](TfrmEinwirkung_neu& d) {
    retype(d.edtSd1[1], "8");
    d.rb_DL_user->click();
    retype(d.edAlpha_sus, "0,7499");
    retype(d.edt_dex, "-149,9999");
    retype(d.edt_dey, "149,9999");
    d.bt_seism->click();
    retype(d.edtSdeq1[1], "4");
    retype(d.edtSdeq1[2], "2");
    d.rbC2->click();
    d.rbVerschiebungRed->click();
    retype(d.edt_deltaNseis, "9999,9999");
    retype(d.edt_deltaVseis, "0,0001");
    d.rb_DL_user_eq->click();
    retype(d.edAlpha_sus_eq, "0,5001");
    for (QLineEdit* e : {d.edAlpha_sus, d.edt_dex, d.edt_dey, d.edt_deltaNseis, d.edt_deltaVseis})
      EXPECT_NE(e->text().size(), 0);
    EXPECT_EQ(d.edt_deltaNseis->text(), "9999,9999");
    EXPECT_EQ(d.edt_dex->text(), "-149,9999");
    ok(d);
    EXPECT_FALSE(d.isVisible()) << lastBox();
  });
  EXPECT_EQ(s.var_alphaSus[1], 0.7499);
  EXPECT_EQ(s.dex, -149.9999);
  EXPECT_EQ(s.dey, 149.9999);
  EXPECT_EQ(s.deltaNseis, 9999.9999);
  EXPECT_EQ(s.deltaVseis, 0.0001);
  EXPECT_EQ(s.var_alphaSus[5], 0.5001);

  struct Misfit {
    const char* field;
    const char* text;
    std::string box;
  } misfits[] = {
      {"edt_dex", "1O", noNumber("Verschiebung in x-Richtung", "1O", "-10000 bis 10000 mm")},
      {"edt_dey", "-", noNumber("Verschiebung in y-Richtung", "-", "-10000 bis 10000 mm")},
      {"edt_deltaNseis", "3mm", noNumber("δN,seis,req", "3mm", kLength)},
      {"edAlpha_sus", "O,7", noNumber("αsus", "O,7", "0,5 bis 1")},
  };
  for (const Misfit& m : misfits) {
    SCOPED_TRACE(m.field);
    const StateSnapshot before;
    fakes.messages.boxes.clear();
    open([&](TfrmEinwirkung_neu& d) {
      if (std::string(m.field) == "edt_deltaNseis") d.bt_seism->click();
      QLineEdit* e = edit(d, m.field);
      retype(e, m.text);
      ok(d);
      EXPECT_TRUE(d.isVisible());
      ASSERT_EQ(boxes().size(), 1u);
      EXPECT_EQ(boxes()[0].text, m.box);
      EXPECT_EQ(d.focusWidget(), e);
      EXPECT_TRUE(before.unchanged());
      d.CancelBtn->click();
    });
  }
}

// The negative end of the eccentricities' range, typed key by key, is what the field shows and
// what the design holds. The plate is as wide as that range: an eccentricity lies on the plate.
TEST_F(TypedLoads, TheNegativeEndOfEachEccentricityIsTypedWholeAndHeldExactly) {
  chooseType(kMechanical);
  auto& s = state();
  s.fckCyl = 25;
  s.x = s.y = 20000;
  const std::string end = "-10000,0000";
  open([&](TfrmEinwirkung_neu& d) {
    retype(d.edtSd1[1], "8");
    for (QLineEdit* e : {d.edt_dex, d.edt_dey}) {
      retype(e, QString::fromStdString(end));
      EXPECT_EQ(e->text().toStdString(), end) << e->objectName().toStdString();
    }
    ok(d);
    EXPECT_FALSE(d.isVisible()) << lastBox();
  });
  EXPECT_EQ(s.dex, -10000);
  EXPECT_EQ(s.dey, -10000);
}

// Pictures for a person to look at, written only when QEV_SHOTS names a folder:
//   QEV_SHOTS=/tmp/shots test_gui --gtest_also_run_disabled_tests --gtest_filter='*TypedFieldsPictures*'
class TypedFieldsPictures : public DesignedDialogs {
 protected:
  static QString folder() { return qEnvironmentVariable("QEV_SHOTS"); }
  static void saveBox(QWidget& parent, const Box& b, const QString& path) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(b.caption), QString::fromStdString(b.text),
                    QMessageBox::Ok, &parent);
    box.show();
    QApplication::processEvents();
    EXPECT_TRUE(box.grab().save(path));
  }
};

TEST_F(TypedFieldsPictures, DISABLED_RenderTheStandoffDialogAndTheStressBox) {
  if (folder().isEmpty()) GTEST_SKIP() << "QEV_SHOTS names no folder";
  std::filesystem::create_directories(folder().toStdString());
  build(Design::newerStandoff);
  open(Window::frmAbstandsmontage2, [&](QDialog& d) {
    retype(edit(d, "edt_t"), "10000");
    retype(edit(d, "edt_e"), "12,75");
    control(d, "edt_MoertelDruckfestigkeit")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(folder() + "/standoff-e-12.75-t-10000.png"));
    click(d, "BitBtn1");
  });
  std::cout << "e = " << state().e << ", t = " << state().t << ", e1 = " << state().e1 << std::endl;

  build(Design::masonryBase);
  expectBoxes();
  open(Window::frmUntergrund_neu, [&](QDialog& d) {
    retype(edit(d, "edt_Auflast"), "-1");
    click(d, "BitBtn1");
    std::cout << boxes().size() << " box(es):";
    for (const Box& b : boxes()) std::cout << " [" << b.caption << ": " << b.text << "]";
    std::cout << std::endl;
    EXPECT_TRUE(d.grab().save(folder() + "/stress-refused.png"));
    if (!boxes().empty()) saveBox(d, boxes()[0], folder() + "/stress-refused-box.png");
    retype(edit(d, "edt_Auflast"), "O,5");
    click(d, "BitBtn1");
    if (boxes().size() > 1) saveBox(d, boxes().back(), folder() + "/stress-no-number-box.png");
    click(d, "CancelBtn");
  });
}

}  // namespace qev::test

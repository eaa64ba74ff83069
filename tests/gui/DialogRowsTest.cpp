// The value rows of the plate dialog and both edge dialogs as the user sees them shown: each
// row's name, its field and its unit stand side by side in that order, on one line, none over
// another, and every "mm" of the dialog belongs to such a row.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <set>
#include <string>
#include <vector>

#include "gui/DialogFixture.h"
#include "gui/shell/MainWindow.h"

namespace qev::test {
namespace {

// A row by its controls' names: the caption's pieces from left to right, the field, the unit.
struct Row {
  std::vector<const char*> caption;
  const char* field;
  const char* unit;
};

struct DialogRows {
  const char* what;
  Window window;
  std::vector<Row> rows;
  int shown;  // rows the design below shows
};

Row length(const char* name, const char* field, const char* unit) { return {{name}, field, unit}; }

const Row kEdges[] = {length("lblcx1", "edtcx1", "lblcx1mm"), length("lblcx2", "edtcx2", "lblcx2mm"),
                      length("lblcy1", "edtcy1", "lblcy1mm"), length("lblcy2", "edtcy2", "lblcy2mm")};

std::vector<Row> withEdges(std::vector<Row> rows) {
  rows.insert(rows.end(), std::begin(kEdges), std::end(kEdges));
  return rows;
}

const DialogRows kDialogs[] = {
    {"plate",
     Window::frmAbmessung,
     {length("lblX", "edtx", "lblXmm"), length("lbly", "edty", "lblymm"), length("lblsx1", "edtsx1", "lblsx1mm"),
      length("lblsx2", "edtsx2", "lblsx2mm"), length("lblsy1", "edtsy1", "lblsy1mm"),
      length("lblsy2", "edtsy2", "lblsy2mm"), length("lbllx1", "edtlx1", "lbllx1mm"),
      length("lbllx2", "edtlx2", "lbllx2mm"), length("lblly1", "edtly1", "lblly1mm"),
      length("lblly2", "edtly2", "lblly2mm"), Row{{"rb_df2"}, "edtdf", "Label2"},
      Row{{"rb_user_dfl"}, "edtdfl", "Label6"}},
     10},
    {"edges in concrete", Window::frmRandabstand, withEdges({length("lbld", "edtd", "lbldmm")}), 5},
    {"edges in masonry", Window::frmRandMW,
     withEdges({Row{{"lb_cF", "lb_cFInd", "lb_cFge"}, "edt_randStofu", "lb_cFmm"}}), 3},
};

struct Case {
  const DialogRows* dialog;
  int zoom;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.dialog->what << " at " << c.zoom << " %"; }

class DialogRowsShown : public DialogFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // A design that shows every row the dialog can show together: six anchors in two rows of three
  // (sx2 beside sx1), holes off the centre; all four edges in concrete; both wall edges and an
  // unmortared head joint in masonry.
  void design(Window w) {
    if (w == Window::frmRandMW) {
      masonry();
      state().selStoFuvermoer = 1;
      state().cFuge = 45;
    } else if (w == Window::frmRandabstand) {
      for (QAbstractButton* b :
           {frmQev->btnRandLinks, frmQev->btnRandRechts, frmQev->btnRandOben, frmQev->btnRandUnten})
        b->click();
    } else {
      int six = -1;
      for (int k = 0; k <= 48 && six < 0; ++k) {
        const recdub& r = state().dbdub[k];
        if (r.recduebanz == 6 && r.recdir == 1 && !r.reclangloch) six = k;
      }
      ASSERT_GE(six, 0);
      arrangement(six);
      state().loch_sym = false;
    }
    shows();
  }
};

// Where a control stands in the dialog, as the user sees it.
QRect inDialog(const QWidget* w, const QWidget& d) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); }

std::string where(const QRect& r) {
  return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ", " + std::to_string(r.width()) + " x " +
         std::to_string(r.height()) + ")";
}

TEST_P(DialogRowsShown, NameFieldAndUnitStandSideBySideOnOneLine) {
  const Case& c = GetParam();
  if (c.zoom == 125) frmHaupt->m125->trigger();
  ASSERT_EQ(state().aufloesung, c.zoom);
  design(c.dialog->window);
  if (HasFatalFailure()) return;
  open(c.dialog->window, [&](QDialog& d) {
    std::set<const QWidget*> units;
    int shown = 0;
    for (const Row& r : c.dialog->rows) {
      auto* field = control<QLineEdit>(d, r.field);
      auto* unit = control<QLabel>(d, r.unit);
      if (!field || !unit || !field->isVisible()) continue;
      ++shown;
      SCOPED_TRACE(r.field);
      EXPECT_TRUE(unit->isVisible());
      EXPECT_EQ(unit->text(), "mm");
      units.insert(unit);
      const QRect f = inDialog(field, d), u = inDialog(unit, d);
      std::vector<const QWidget*> pieces;
      for (const char* name : r.caption) pieces.push_back(control(d, name));
      pieces.push_back(field);
      pieces.push_back(unit);
      // Left to right, none over the next, each on the field's line (its middle within the
      // field's height); a label shows its whole text.
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QWidget* w = pieces[i];
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        const QRect g = inDialog(w, d);
        EXPECT_GE(g.center().y(), f.top()) << w->objectName().toStdString() << where(g) << " field " << where(f);
        EXPECT_LE(g.center().y(), f.bottom()) << w->objectName().toStdString() << where(g) << " field " << where(f);
        if (i + 1 < pieces.size()) {
          const QRect next = inDialog(pieces[i + 1], d);
          EXPECT_LT(g.right(), next.left()) << w->objectName().toStdString() << where(g) << " before "
                                            << pieces[i + 1]->objectName().toStdString() << where(next);
        }
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
          EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
        }
      }
      EXPECT_LT(f.right(), u.left());
    }
    EXPECT_EQ(shown, c.dialog->shown);
    // No other "mm" in sight: every unit the user sees is one of the rows'.
    for (const QLabel* l : d.findChildren<QLabel*>())
      if (l->isVisible() && l->text() == "mm") {
        EXPECT_TRUE(units.count(l)) << l->objectName().toStdString() << " is no row's unit";
      }
    click(d, c.dialog->window == Window::frmRandMW ? "btCancel" : "CancelBtn");
  });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogRowsShown,
                         ::testing::Values(Case{&kDialogs[0], 100}, Case{&kDialogs[1], 100}, Case{&kDialogs[2], 100},
                                           Case{&kDialogs[0], 125}, Case{&kDialogs[1], 125}, Case{&kDialogs[2], 125}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           std::string n = i.param.dialog->what;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n + "_" + std::to_string(i.param.zoom);
                         });

}  // namespace
}  // namespace qev::test

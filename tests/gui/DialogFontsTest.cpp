// Every label, button, field and memo of the base-material, plate and stand-off dialogs paints its
// text in the dialog's font at every zoom: a style sheet on a panel or on the control itself must
// not hold it at another size.
#include <QAbstractButton>
#include <QEnterEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <functional>
#include <map>
#include <sstream>

#include "gui/DialogFixture.h"
#include "gui/PaintedFonts.h"

namespace qev::test {

namespace {

int pixels(const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize(); }

// What the user reads in the dialog: labels, buttons, group titles, fields and memos.
bool readable(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return !l->text().trimmed().isEmpty();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->text().trimmed().isEmpty();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return !g->title().trimmed().isEmpty();
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->text().isEmpty();
  if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return !m->toPlainText().trimmed().isEmpty();
  return false;
}

// Labels set smaller than the dialog's font (subscripts), by name: their size at 100 %.
using OwnSizes = std::map<QString, int>;

// 11 px at 100 %, halves up: 13.75 -> 14 at 125 %, 16.5 -> 17 at 150 %.
int zoomed(int px, int zoom) { return (px * zoom + 50) / 100; }

// The texts of the controls the user sees in the dialog that are painted in another family than
// the dialog's font or in another size (the dialog's, or a subscript's own at the zoom), one line
// each; and how many texts were painted.
std::string offTheDialogsFont(QDialog& d, int zoom, const OwnSizes& own, int& painted) {
  const QFont want = d.font();
  std::ostringstream o;
  for (QWidget* w : d.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&d) || !readable(w)) continue;
    // A group's title alone: its controls are looked at one by one.
    PaintedFonts dev;
    w->render(&dev, QPoint(), QRegion(), qobject_cast<QGroupBox*>(w) ? QWidget::RenderFlags() : QWidget::DrawChildren);
    for (const auto& [text, f] : dev.texts()) {
      ++painted;
      const auto it = own.find(w->objectName());
      const int size = it == own.end() ? want.pixelSize() : zoomed(it->second, zoom);
      if (pixels(f) != size || f.family() != want.family())
        o << w->objectName().toStdString() << " \"" << text.toStdString() << "\": " << f.family().toStdString() << " "
          << pixels(f) << " px\n";
    }
  }
  return o.str();
}

void hover(QWidget* w) {
  QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(w, &e);
  QApplication::processEvents();
}

// A dialog as the user finds it: the design it is opened on, what he does to show all its parts.
struct FontCase {
  const char* name;
  Window window;
  std::function<void()> design;
  std::function<void(QDialog&)> show;
  OwnSizes own;
  int zoom;
};

}  // namespace

class DialogFonts : public DialogFixture, public ::testing::WithParamInterface<FontCase> {};

TEST_P(DialogFonts, EveryTextIsPaintedInTheDialogsFontAtTheZoom) {
  const FontCase& c = GetParam();
  c.design();
  state().aufloesung = c.zoom;
  open(c.window, [&](QDialog& d) {
    ASSERT_EQ(d.font().pixelSize(), zoomed(11, c.zoom));
    c.show(d);
    int painted = 0;
    EXPECT_EQ(offTheDialogsFont(d, c.zoom, c.own, painted), "");
    EXPECT_GT(painted, 10);
    if (const QString folder = qEnvironmentVariable("QEV_SHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      d.grab().save(folder + QString("/fonts-%1-%2.png").arg(c.name).arg(c.zoom));
    }
    click(d, "CancelBtn");
  });
}

namespace {

void concrete() {}
void masonryBase() {
  frmQev->cmb_CalcMeth->setCurrentIndex(3);
  ASSERT_EQ(state().selUntergrund, 1);
}
void olderMethod() { frmQev->cmb_CalcMeth->setCurrentIndex(2); }
void nothing(QDialog&) {}
// The hint over the surface group, as the mouse on its button shows it.
void reinforcementHint(QDialog& d) {
  hover(d.findChild<QWidget*>("btn_psi_reV"));
  ASSERT_TRUE(d.findChild<QWidget*>("Panel6")->isVisible());
}
// Holes off centre: the last hole distances show, in their disabled fields.
void offCentreHoles(QDialog& d) {
  d.findChild<QAbstractButton*>("ckb_Loch_sym")->click();
  ASSERT_TRUE(d.findChild<QWidget*>("edtlx2")->isVisible());
}

std::vector<FontCase> cases() {
  std::vector<FontCase> v;
  // The "M" of the two alpha-M labels.
  const OwnSizes standoff{{"Label2", 9}, {"Label8", 9}};
  for (int zoom : {100, 125, 150}) {
    v.push_back({"BaseMaterialConcrete", Window::frmUntergrund_neu, concrete, reinforcementHint, {}, zoom});
    v.push_back({"BaseMaterialMasonry", Window::frmUntergrund_neu, masonryBase, nothing, {}, zoom});
    v.push_back({"Plate", Window::frmAbmessung, concrete, offCentreHoles, {}, zoom});
    v.push_back({"StandoffNewer", Window::frmAbstandsmontage2, concrete, nothing, standoff, zoom});
    v.push_back({"StandoffOlder", Window::frmAbstandsmontage, olderMethod, nothing, standoff, zoom});
  }
  return v;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Zooms, DialogFonts, ::testing::ValuesIn(cases()),
                         [](const auto& i) { return std::string(i.param.name) + std::to_string(i.param.zoom); });

}  // namespace qev::test

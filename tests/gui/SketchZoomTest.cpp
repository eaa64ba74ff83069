// The sketches at the zoom the user picks in the main window's menu: the design window's sketch
// and the dialogs' sketch boxes write their texts larger as the windows grow.
#include <QAction>
#include <map>
#include <string>
#include <vector>

#include "gui/DialogFixture.h"
#include "gui/dialogs/SketchBox.h"

namespace qev::test {

namespace {

// The point sizes of the texts a sketch box painted last, and how many texts had each size.
std::map<int, int> textSizes(QWidget* box) {
  box->grab();  // paints it as the screen would
  const uZeichnung::DisplayList* shown = gui::shownSketch(box);
  std::map<int, int> sizes;
  if (!shown) return sizes;
  for (const uZeichnung::Op& o : shown->ops)
    if (o.kind == uZeichnung::Op::text) ++sizes[o.font.size];
  return sizes;
}

// The texts of the box's last picture that do not lie wholly inside the box.
std::vector<std::string> textsOutside(QWidget* box) {
  std::vector<std::string> out;
  for (const uZeichnung::Op& o : gui::shownSketch(box)->ops) {
    if (o.kind != uZeichnung::Op::text) continue;
    uZeichnung::Bounds b;
    uZeichnung::addTextBox(b, o);
    if (b.x1 < 0 || b.y1 < 0 || b.x2 > box->width() || b.y2 > box->height())
      out.push_back(o.str + " @" + std::to_string(o.pts[0].X) + "," + std::to_string(o.pts[0].Y));
  }
  return out;
}

// Pictures for people, where QEV_SHOTS names a folder.
void shot(QWidget* w, const QString& name) {
  if (const QString folder = qEnvironmentVariable("QEV_SHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    w->grab().save(folder + "/" + name + ".png");
  }
}

int count(const std::map<int, int>& sizes) {
  int n = 0;
  for (const auto& [size, k] : sizes) n += k;
  return n;
}

}  // namespace

struct SketchZoomCase {
  const char* item;  // the zoom menu's item
  int zoom;
  int points;  // of every dimension, load and axis text (8 pt at 100 %)
};
void PrintTo(const SketchZoomCase& c, std::ostream* os) { *os << c.item; }

// The texts are 8 pt on a box whose font is -11 pixels high at 100 %; the box's font grows with
// the window (halves up) and the point size is -(height + 1) * 72 / 96, halves to even:
//   100 %: -11,               -(-11 + 1) * 0.75 =  7.5  ->  8
//   125 %: -13.75 -> -14,     -(-14 + 1) * 0.75 =  9.75 -> 10 (25 % larger)
//   150 %: -16.5  -> -17,     -(-17 + 1) * 0.75 = 12         (50 % larger)
class SketchZoom : public DialogFixture, public ::testing::WithParamInterface<SketchZoomCase> {
 protected:
  void SetUp() override {
    // Not DialogFixture's start: its 1920 x 1080 screen fits 146 %, and 150 % is disabled there.
    GuiFixture::SetUp();
    // A screen that takes 150 %: 1600 / 740 = 216 % high, 2560 / 1115 = 230 % wide.
    testHooks().screen = [] { return TestHooks::Screen{0, 0, 2560, 1600, 96}; };
    start();
    DesignState& s = state();
    frmQev->btnRandLinks->click();  // an edge: its chain and its distance text
    s.cx1 = 120;
    s.var_Fd[1] = {10, 5, -3, 1.5, -2, 0};  // the load arrows and the summary (no torsion on one anchor)
    s.var_ShearLoads[1] = true;
    shows();
  }
  void zoom(const char* item) {
    auto* a = frmHaupt->findChild<QAction*>(item);
    ASSERT_NE(a, nullptr) << item;
    ASSERT_TRUE(a->isEnabled()) << item;
    a->trigger();
  }
};

TEST_P(SketchZoom, TheTextsOfEverySketchGrowWithTheZoom) {
  const SketchZoomCase c = GetParam();
  const std::map<int, int> at100 = textSizes(frmQev->pbGeometrie);
  ASSERT_EQ(at100.size(), 1u);
  ASSERT_EQ(at100.begin()->first, 8);
  zoom(c.item);
  ASSERT_EQ(state().aufloesung, c.zoom);
  const std::map<int, int> design = textSizes(frmQev->pbGeometrie);
  EXPECT_EQ(design, (std::map<int, int>{{c.points, count(at100)}})) << "the design window at " << c.zoom << " %";
  // The axis cross in its corner grows as a whole: its letters stay inside the box.
  EXPECT_EQ(textsOutside(frmQev->pbGeometrie), std::vector<std::string>{}) << c.zoom << " %";
  shot(frmQev->pbGeometrie, QString("sketch-zoom-design-%1").arg(c.zoom));
  for (const auto& [window, box] :
       {std::pair{Window::frmAbmessung, "pbAbmessung"}, std::pair{Window::frmRandabstand, "pbRandabstand"}}) {
    open(window, [&](QDialog& d) {
      const std::map<int, int> sizes = textSizes(control(d, box));
      ASSERT_FALSE(sizes.empty()) << box;
      EXPECT_EQ(sizes.size(), 1u) << box << " at " << c.zoom << " %";
      EXPECT_EQ(sizes.begin()->first, c.points) << box << " at " << c.zoom << " %";
      shot(&d, QString("sketch-zoom-%1-%2").arg(box).arg(c.zoom));
      click(d, "CancelBtn");
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Items, SketchZoom,
                         ::testing::Values(SketchZoomCase{"m100", 100, 8}, SketchZoomCase{"m125", 125, 10},
                                           SketchZoomCase{"m150", 150, 12}));

}  // namespace qev::test

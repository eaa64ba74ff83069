// Where the program puts and sizes its windows, on a real X server of the test's own (Xvfb,
// 1600 x 1000) under a window manager (openbox, keeping 20 px at the top and 30 px at the
// bottom of the screen as a panel does) and, with QEV_TEST_WINDOW_MANAGER=none, without one:
// the main window at each zoom and fitted to the screen, the results window of a design with
// notes and the print preview each lie inside the work area with their frames, and the buttons
// a user needs are inside their windows and in sight. The frames are the X server's, not Qt's
// idea of them. Its own program: the platform is chosen once per process.
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <memory>

#include "gui/GuiFixture.h"
#include "gui/VirtualDisplay.h"
#include "gui/report/Preview.h"
#include "gui/results/ResultsWindow.h"

namespace qev::test {

namespace {

bool withWindowManager() { return qgetenv("QEV_TEST_WINDOW_MANAGER") != "none"; }

void pause(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

std::string text(const QRect& r) {
  return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

// The window on the screen as the X server has it: the top-level window that holds w's window
// (the window manager's frame, or w's own window without one), borders included.
QRect serverFrame(const QWidget& w) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return {};
  xcb_connection_t* c = x11->connection();
  xcb_window_t win = static_cast<xcb_window_t>(w.winId());
  for (;;) {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, win), nullptr), &free);
    if (!tree) return {};
    if (tree->parent == tree->root) break;
    win = tree->parent;
  }
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> g(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, win), nullptr), &free);
  if (!g) return {};
  return {g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width};
}

// Waits until w is on the screen, framed where a window manager runs, and its frame has kept
// its place and size for a fifth of a second (the program puts a window again once its frame is
// known); at most five seconds.
void settle(const QWidget& w) {
  QElapsedTimer t;
  t.start();
  QRect last;
  qint64 since = 0;
  while (t.elapsed() < 5000) {
    pause(10);
    if (!w.windowHandle() || !w.windowHandle()->isExposed()) continue;
    const QRect f = serverFrame(w);
    if (withWindowManager() && f == w.geometry()) continue;  // not framed yet
    if (f != last) {
      last = f;
      since = t.elapsed();
    } else if (t.elapsed() - since >= 200) {
      return;
    }
  }
  ADD_FAILURE() << w.objectName().toStdString() << " did not settle on the screen";
}

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void expectFrameInWorkArea(const QWidget& w) {
  const QRect f = serverFrame(w);
  EXPECT_TRUE(workArea().contains(f)) << w.objectName().toStdString() << "'s frame " << text(f)
                                      << " is not inside the work area " << text(workArea());
}

// c is shown whole, in sight: inside the inside of its window, inside every widget that holds
// it and inside the work area, and no other widget lies over it.
void expectInSight(const QWidget& window, const QWidget& c) {
  const std::string name = c.objectName().toStdString();
  ASSERT_TRUE(c.isVisible()) << name;
  const QRect r(c.mapToGlobal(QPoint(0, 0)), c.size());
  EXPECT_TRUE(window.geometry().contains(r))
      << name << " at " << text(r) << " lies outside its window, " << text(window.geometry());
  EXPECT_TRUE(workArea().contains(r)) << name << " at " << text(r) << " lies outside the work area";
  for (const QWidget* p = c.parentWidget(); p && p != &window; p = p->parentWidget())
    EXPECT_TRUE(QRect(p->mapToGlobal(QPoint(0, 0)), p->size()).contains(r))
        << name << " is cut off by " << p->objectName().toStdString();
  for (const QPoint at : {r.center(), r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1),
                          r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1)}) {
    const QWidget* seen = QApplication::widgetAt(at);
    EXPECT_TRUE(seen == &c || c.isAncestorOf(seen))
        << name << " is covered at " << at.x() << ", " << at.y() << " by "
        << (seen ? seen->objectName().toStdString() : std::string("nothing of the program"));
  }
}

}  // namespace

class WindowPlacement : public GuiFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The server and the window manager, once for the program; false when either is missing.
  static bool displayReady() {
    static const bool ready = [] {
      const std::string display = startVirtualDisplay("1600x1000x24");
      if (display.empty()) return false;
      qputenv("DISPLAY", QByteArray::fromStdString(display));
      qputenv("QT_QPA_PLATFORM", "xcb");
      return !withWindowManager() || startWindowManager(display, 20, 30);
    }();
    return ready;
  }
  void SetUp() override {
    // Every test fails, none is skipped, when the display cannot be had.
    ASSERT_TRUE(displayReady()) << "Xvfb or openbox did not start (scripts/deps.sh installs both)";
    GuiFixture::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    testHooks().screen = nullptr;  // the real screen
    const QRect expected = withWindowManager() ? QRect(0, 20, 1600, 950) : QRect(0, 0, 1600, 1000);
    ASSERT_EQ(workArea(), expected);
  }
  void TearDown() override {
    testHooks().modal = nullptr;
    GuiFixture::TearDown();
  }
  // The program started at the zoom of its settings file.
  void startAt(int zoom) {
    writeLand("1\r\n" + std::to_string(zoom) + "\r\n0\r\n0\r\n");
    start();
    ASSERT_EQ(state().aufloesung, zoom);
    settle(*frmHaupt);
  }
};

// The results window of a design with notes, then the preview of its first size, at the zoom.
TEST_P(WindowPlacement, ResultsAndPreviewLieInsideTheWorkAreaWithTheirButtonsInSight) {
  const int zoom = GetParam();
  startAt(zoom);
  expectFrameInWorkArea(*frmHaupt);
  DesignState& s = state();
  s.var_Fd[1][1] = 30;
  s.var_Fd[1][2] = 8;
  s.var_kraftRechnen[1] = s.var_TensionLoads[1] = s.var_ShearLoads[1] = true;
  bool results = false, preview = false;
  testHooks().modal = [&](Window w) {
    if (w == Window::frmErgebnis_neu) {
      results = true;
      TfrmErgebnis_neu& r = *frmErgebnis_neu;
      settle(r);
      ASSERT_FALSE(r.Fehler_memo1->toPlainText().isEmpty()) << "a design with notes";
      expectFrameInWorkArea(r);
      for (const QWidget* c :
           {static_cast<QWidget*>(r.Fehler_memo1), static_cast<QWidget*>(r.btDruck), static_cast<QWidget*>(r.OKBtn)})
        expectInSight(r, *c);
      r.btn_alle->click();
      r.lsbDuebelListe->setCurrentRow(0);
      r.btDruck->click();
      return;
    }
    ASSERT_EQ(w, Window::frmPreview);
    preview = true;
    TfrmPreview& p = *frmPreview;
    settle(p);
    expectFrameInWorkArea(p);
    for (const QWidget* c : {static_cast<QWidget*>(p.OKBtn), static_cast<QWidget*>(p.CancelBtn),
                             static_cast<QWidget*>(p.btnNext_), static_cast<QWidget*>(p.zoomedit)})
      expectInSight(p, *c);
  };
  frmQev->btnBerechnung->click();
  EXPECT_TRUE(results);
  EXPECT_TRUE(preview);
}

INSTANTIATE_TEST_SUITE_P(AtEachZoom, WindowPlacement, ::testing::Values(100, 125, 150),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

// Each zoom of the menu that the screen allows, and the zoom fitted to the screen, which
// maximises the window.
TEST_F(WindowPlacement, TheMainWindowLiesInsideTheWorkAreaAtEachZoomOfTheMenu) {
  startAt(100);
  expectFrameInWorkArea(*frmHaupt);
  for (QAction* item : {frmHaupt->m125, frmHaupt->m150, frmHaupt->m100, frmHaupt->mCustom}) {
    SCOPED_TRACE(item->objectName().toStdString());
    if (!item->isEnabled()) continue;
    item->trigger();
    settle(*frmHaupt);
    expectFrameInWorkArea(*frmHaupt);
  }
  EXPECT_EQ(state().aufloesung, gui::screenVerhaeltnis);
}

}  // namespace qev::test

// The dialogs on a real X server of the test's own (Xvfb), driven by real input events
// (xdotool): the platform orders the press, the focus changes and the modal boxes as a desktop
// does, which the offscreen platform does not. Its own program: the platform is chosen once per
// process.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QWindow>
#include <functional>
#include <string>

#include "gui/DialogDesigns.h"
#include "gui/VirtualDisplay.h"
#include "gui/report/Preview.h"
#include "gui/results/ResultsWindow.h"
#include "gui/shell/QtServices.h"

namespace qev::test {

namespace {

// Handles the events as they come until cond holds; false when it did not within ten seconds.
template <class F>
bool waitFor(F cond) {
  QElapsedTimer t;
  t.start();
  while (!cond()) {
    if (t.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// Real input through the X server's test extension.
bool xdotool(const QStringList& args) { return QProcess::execute("xdotool", args) == 0; }

// A real click of the left button at the centre of w.
bool clickAt(const QWidget* w) {
  const QPoint at = w->mapToGlobal(w->rect().center());
  return xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// The program's own modal boxes, recorded. As on a desktop, a box takes the keyboard when it
// is shown and the window below it gets the focus back once the box has gone, after the box's
// own loop has ended; each box is answered by a real Return key.
class DesktopBoxes : public FakeMessages, public QObject {
 public:
  DesktopBoxes() {
    expectBoxes = true;
    qApp->installEventFilter(this);
  }
  ~DesktopBoxes() override { qApp->removeEventFilter(this); }
  QWidget* below = nullptr;

 protected:
  BoxAnswer showBox(BoxKind kind, const std::string& text, const std::string& caption) override {
    FakeMessages::showBox(kind, text, caption);
    const BoxAnswer a = program_.showBox(kind, text, caption);
    if (below && below->isVisible()) xdotool({"windowfocus", "--sync", QString::number(below->winId())});
    return a;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* box = qobject_cast<QMessageBox*>(o);
    if (box && e->type() == QEvent::Show) box->activateWindow();
    if (box && e->type() == QEvent::WindowActivate) xdotool({"key", "Return"});
    return false;
  }

 private:
  QtMessages program_{frmHaupt};
};

// Installs other message boxes for as long as it lives.
class MessagesInstalled {
 public:
  explicit MessagesInstalled(IMessages* m) : before_(services()) {
    Services s = before_;
    s.messages = m;
    installServices(s);
  }
  ~MessagesInstalled() { installServices(before_); }

 private:
  Services before_;
};

// Counts the mouse presses and releases that reach w.
class MouseOn : public QObject {
 public:
  explicit MouseOn(QWidget* w) : w_(w) { qApp->installEventFilter(this); }
  ~MouseOn() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == w_ && e->type() == QEvent::MouseButtonPress) ++pressed;
    if (o == w_ && e->type() == QEvent::MouseButtonRelease) ++released;
    return false;
  }
  int pressed = 0;
  int released = 0;

 private:
  QWidget* w_;
};

}  // namespace

class RealDisplay : public DesignedDialogs {
 protected:
  static void SetUpTestSuite() {
    static const std::string display = startVirtualDisplay();
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    qputenv("DISPLAY", QByteArray::fromStdString(display));
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  void SetUp() override {
    DesignedDialogs::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  }
  void withARefusedStress(const std::function<void(QDialog&, QLineEdit*)>& act);
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Box& b : desktop->boxes) out.push_back(b.text);
    return out;
  }

  DesktopBoxes* desktop = nullptr;  // the boxes while withARefusedStress runs
  const std::string refused = "Bitte Eingabe überprüfen!";
};

// σd = -1 typed into the masonry's stress field, then Tab: the field's box and the focus back.
// act then plays the user of the dialog with that field refused; Cancel closes it after.
void RealDisplay::withARefusedStress(const std::function<void(QDialog&, QLineEdit*)>& act) {
  build(Design::masonryBase);
  const StateSnapshot before;
  DesktopBoxes boxes;
  const MessagesInstalled shown(&boxes);
  desktop = &boxes;
  std::vector<std::string> beforeCancel;
  open(Window::frmUntergrund_neu, [&](QDialog& d) {
    desktop->below = &d;
    ASSERT_TRUE(waitFor([&] { return d.windowHandle()->isExposed() && d.isActiveWindow(); }));
    QLineEdit* sigma = edit(d, "edt_Auflast");
    ASSERT_TRUE(clickAt(sigma));
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == sigma; }));
    ASSERT_TRUE(xdotool({"key", "ctrl+a", "minus", "1"}));
    ASSERT_TRUE(waitFor([&] { return sigma->text() == "-1"; })) << sigma->text().toStdString();

    ASSERT_TRUE(xdotool({"key", "Tab"}));
    ASSERT_TRUE(waitFor([&] { return !desktop->boxes.empty() && QApplication::focusWidget() == sigma; }));
    EXPECT_EQ(texts(), std::vector<std::string>{refused});
    act(d, sigma);
    if (HasFatalFailure()) return;

    beforeCancel = texts();
    ASSERT_TRUE(clickAt(control(d, "CancelBtn")));
    ASSERT_TRUE(waitFor([&] { return !d.isVisible(); }));
  });
  if (!HasFatalFailure()) {
    EXPECT_EQ(texts(), beforeCancel) << "no box on Cancel nor after it";
  }
  EXPECT_TRUE(before.unchanged());
  desktop = nullptr;
}

// One mistake, one box: a real click on OK leaves the refused field, which gives that box once
// more and nothing else, the dialog open with the focus on the field.
TEST_F(RealDisplay, ANegativeStressGetsOneBoxForTabAndOneForTheClickOnOk) {
  withARefusedStress([&](QDialog& d, QLineEdit* sigma) {
    auto* ok = control<QPushButton>(d, "BitBtn1");
    const MouseOn mouse(ok);
    ASSERT_TRUE(clickAt(ok));
    ASSERT_TRUE(waitFor([&] { return mouse.released == 1 && QApplication::focusWidget() == sigma; }))
        << desktop->boxes.size() << " boxes";
    EXPECT_EQ(texts(), (std::vector<std::string>{refused, refused}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(sigma->text(), "-1");
  });
}

// The button held down a while before it is let go: the press takes no focus and shows no box,
// so the field is left once, when OK runs on the release, and the click gives one box.
TEST_F(RealDisplay, APressOnOkLeavesNoFieldAndItsReleaseGivesTheClicksOneBox) {
  withARefusedStress([&](QDialog& d, QLineEdit* sigma) {
    auto* ok = control<QPushButton>(d, "BitBtn1");
    const MouseOn mouse(ok);
    const QPoint at = ok->mapToGlobal(ok->rect().center());
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "mousedown", "1"}));
    ASSERT_TRUE(waitFor([&] { return mouse.pressed == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), std::vector<std::string>{refused}) << "the press alone";
    EXPECT_EQ(QApplication::focusWidget(), sigma);

    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    ASSERT_TRUE(waitFor([&] { return mouse.released == 1 && desktop->boxes.size() > 1; }))
        << desktop->boxes.size() << " boxes";
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == sigma; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(), (std::vector<std::string>{refused, refused}));
    EXPECT_TRUE(d.isVisible());
  });
}

// A real Return in the print preview, the focus on an option and the signature group shown:
// one "PDF file" dialog, no other, and the preview stays open.
TEST_F(RealDisplay, OneReturnInThePreviewIsOneClickOnPrint) {
  DesignState& s = state();
  s.var_Fd[1][1] = 6;
  s.var_kraftRechnen[1] = s.var_TensionLoads[1] = true;
  s.borka = true;  // the edition that shows the signature group
  bool previewShown = false;
  testHooks().modal = [&](Window w) {
    if (w == Window::frmErgebnis_neu) {
      frmErgebnis_neu->btn_alle->click();
      frmErgebnis_neu->lsbDuebelListe->setCurrentRow(0);
      frmErgebnis_neu->btDruck->click();
      return;
    }
    ASSERT_EQ(w, Window::frmPreview);
    TfrmPreview& p = *frmPreview;
    previewShown = true;
    ASSERT_TRUE(p.gb_signatur->isVisible());
    p.activateWindow();
    ASSERT_TRUE(waitFor([&] { return p.windowHandle()->isExposed() && p.isActiveWindow(); }));
    p.menu_druck->setFocus();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == p.menu_druck; }));
    fakes.files.asked.clear();
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(waitFor([&] { return !fakes.files.asked.empty(); }));
    // Whatever else the key would start comes within this time.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::vector<std::string> titles;
    for (const auto& a : fakes.files.asked) titles.push_back(a.kind + " " + a.title);
    EXPECT_EQ(titles, std::vector<std::string>{"save " + uSprache::getText(8)});
    EXPECT_TRUE(p.isVisible());
  };
  frmQev->btnBerechnung->click();
  testHooks().modal = nullptr;
  EXPECT_TRUE(previewShown);
}

}  // namespace qev::test

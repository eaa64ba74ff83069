// How the design window opens the plate, edge and stand-off dialogs, and what the user sees
// in them in both languages.
#include <QAbstractButton>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <optional>

#include "gui/DialogFixture.h"

namespace qev::test {

class DialogLaunch : public DialogFixture {
 protected:
  // The window the design window opened on the command (left open: it ends as Cancel).
  std::optional<Window> opened(const std::function<void()>& command) {
    std::optional<Window> w;
    testHooks().modal = [&](Window shown) { w = shown; };
    command();
    testHooks().modal = nullptr;
    return w;
  }
  static void doubleClick(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
};

TEST_F(DialogLaunch, ButtonsAndValueDoubleClicksOpenTheDialogThatFits) {
  frmQev->btnRandLinks->click();
  EXPECT_EQ(opened([] { frmQev->btnAbmessung->click(); }), Window::frmAbmessung);
  EXPECT_EQ(opened([] { doubleClick(frmQev->lblX); }), Window::frmAbmessung);
  EXPECT_EQ(opened([] { doubleClick(frmQev->lbldf); }), Window::frmAbmessung);
  EXPECT_EQ(opened([] { frmQev->btnRandabstand->click(); }), Window::frmRandabstand);
  EXPECT_EQ(opened([] { doubleClick(frmQev->lblCx1); }), Window::frmRandabstand);
  EXPECT_EQ(opened([] { frmQev->btnAbstandsmontage->click(); }), Window::frmAbstandsmontage2);
  frmQev->cmb_CalcMeth->setCurrentIndex(2);  // the older guideline
  EXPECT_EQ(opened([] { frmQev->btnAbstandsmontage->click(); }), Window::frmAbstandsmontage);
  masonry();
  EXPECT_EQ(opened([] { doubleClick(frmQev->lblD); }), Window::frmRandMW);
  EXPECT_EQ(opened([] { frmQev->btnAbstandsmontage->click(); }), Window::frmAbstandsmontage);
}

TEST_F(DialogLaunch, PlateAndEdgesWaitForAProduct) {
  state().Anker = 0;
  expectBoxes();
  EXPECT_EQ(opened([] { frmQev->btnAbmessung->click(); }), std::nullopt);
  EXPECT_EQ(opened([] { doubleClick(frmQev->lblD); }), std::nullopt);
  EXPECT_EQ(boxes().size(), 2u);
  EXPECT_EQ(opened([] { frmQev->btnAbstandsmontage->click(); }), Window::frmAbstandsmontage2);  // no gate
}

TEST_F(DialogLaunch, EveryDialogFollowsTheZoom) {
  struct Size {
    Window w;
    int width, height;  // at 100 %
  } sizes[] = {
      {Window::frmAbmessung, 644, 497}, {Window::frmRandabstand, 560, 336}, {Window::frmAbstandsmontage2, 893, 579}};
  state().aufloesung = 125;
  for (const Size& z : sizes)
    open(z.w, [&](QDialog& d) {
      // Rounded to the pixel: 579 x 1.25 = 723.75 gives 724.
      EXPECT_EQ(d.size(), QSize((z.width * 125 + 50) / 100, (z.height * 125 + 50) / 100)) << nameOf(z.w);
      EXPECT_EQ(d.font().pixelSize(), 14);  // 11 px at 100 %
    });
}

// Each dialog as the user sees it, German and English: every visible text fits its control
// and every control lies inside its parent. The pictures go to /tmp/dlg-plate for people.
struct Shot {
  const char* name;
  Window window;
  int method;  // 0 the newer code, 2 the older guideline, 3 masonry
};

class DialogShots : public DialogLaunch, public ::testing::WithParamInterface<std::tuple<Shot, int>> {};

TEST_P(DialogShots, ShowEveryTextWhole) {
  // Named apart, not as a structured binding: the lambdas below capture them (clang 14 cannot).
  const auto& shot = std::get<0>(GetParam());
  const int lang = std::get<1>(GetParam());
  if (shot.method == 3)
    masonry();
  else if (shot.method != 0)
    frmQev->cmb_CalcMeth->setCurrentIndex(shot.method);
  DesignState& s = state();
  if (shot.window == Window::frmAbmessung) {
    arrangement(3);  // slotted holes: every group of the dialog
    s.loch_sym = false;
  }
  if (shot.window == Window::frmRandabstand)
    for (QAbstractButton* b : {frmQev->btnRandLinks, frmQev->btnRandRechts, frmQev->btnRandOben, frmQev->btnRandUnten})
      b->click();
  if (shot.window == Window::frmRandMW) s.selStoFuvermoer = 1;
  if (shot.window == Window::frmAbstandsmontage || shot.window == Window::frmAbstandsmontage2) s.moertel = 1;
  shows();
  language(lang);
  open(shot.window, [&](QDialog& d) {
    const QString file = shotPath(QString(shot.name) + (lang == 1 ? "-de" : "-en"));
    EXPECT_TRUE(d.grab().save(file)) << file.toStdString();
    // The hint picture while the mouse is over its button.
    const char* hint[2] = {nullptr, nullptr};
    if (shot.window == Window::frmAbmessung) hint[0] = "btn_dfl", hint[1] = "Panel6";
    if (shot.window == Window::frmRandMW) hint[0] = "btn_Fuge", hint[1] = "pnImgFuge";
    if (hint[0]) {
      QEvent enter(QEvent::Enter), leave(QEvent::Leave);
      QApplication::sendEvent(control(d, hint[0]), &enter);
      EXPECT_TRUE(shown(d, hint[1]));
      EXPECT_TRUE(d.grab().save(shotPath(QString(shot.name) + "-hint" + (lang == 1 ? "-de" : "-en"))));
      QApplication::sendEvent(control(d, hint[0]), &leave);
      EXPECT_FALSE(shown(d, hint[1]));
    }
    for (QWidget* w : d.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&d) || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
      const std::string name = w->objectName().toStdString();
      if (QWidget* p = w->parentWidget(); p && p != &d && p->objectName().startsWith("qt_")) continue;
      EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name << " leaves its parent";
      if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        EXPECT_EQ(m->verticalScrollBar()->maximum(), 0) << name << " cuts its text";
      }
      auto* l = qobject_cast<QLabel*>(w);
      auto* b = qobject_cast<QAbstractButton*>(w);
      if ((l && !l->wordWrap() && l->pixmap().isNull() && !l->text().isEmpty()) || (b && !b->text().isEmpty())) {
        EXPECT_LE(w->sizeHint().width(), w->width())
            << name << " cuts its text \"" << (l ? l->text() : b->text()).toStdString() << "\"";
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogShots,
    ::testing::Combine(::testing::Values(Shot{"frmAbmessung", Window::frmAbmessung, 0},
                                         Shot{"frmRandabstand", Window::frmRandabstand, 0},
                                         Shot{"frmRandMW", Window::frmRandMW, 3},
                                         Shot{"frmAbstandsmontage", Window::frmAbstandsmontage, 2},
                                         Shot{"frmAbstandsmontage2", Window::frmAbstandsmontage2, 0}),
                       ::testing::Values(1, 2)),
    [](const auto& i) { return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) == 1 ? "De" : "En"); });

}  // namespace qev::test

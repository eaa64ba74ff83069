#include "gui/shell/Zoom.h"

#include <QGuiApplication>
#include <QScreen>

#include "gui/design/DesignWindow.h"
#include "gui/shell/FramePlacement.h"
#include "gui/shell/MainWindow.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "present/Settings.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"

namespace qev::gui {

int screenVerhaeltnis = 100;

ScreenMetrics screenMetrics() {
  if (const auto& own = testHooks().screen) {
    const TestHooks::Screen t = own();
    return ScreenMetrics{QRect(t.x, t.y, t.width, t.height), t.dpi};
  }
  ScreenMetrics m;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    m.workArea = s->availableGeometry();
    m.dpi = static_cast<int>(s->logicalDotsPerInchY() + 0.5);
  } else {
    m.workArea = QRect(0, 0, 1115, 740);
  }
  return m;
}

int computeScreenVerhaeltnis() {
  const QRect wa = screenMetrics().workArea;
  // Products in integers, then rounded with halves to even.
  const auto h = Round(wa.height() * 100 / 740.0), w = Round(wa.width() * 100 / 1115.0);
  return static_cast<int>(std::min(h, w));
}

namespace {
int pct(int percent, int v) { return static_cast<int>(Round(static_cast<double>(percent) * v / 100.0)); }
}  // namespace

void setAufloesung(int neu, int alt) {
  (void)alt;  // every control goes back to its 100 % size before it takes the new one
  TfrmHaupt* h = frmHaupt;
  h->showNormal();
  h->resize(pct(neu, 1115), pct(neu, 740));
  h->StatusPanel0->setFixedWidth(pct(neu, 545));
  h->StatusPanel1->setFixedWidth(pct(neu, 420));
  h->ProgressBar1->setGeometry(h->StatusPanel0->rect());
  h->scaleToolBar(neu);
  if (frmQev) frmQev->scaleTo(neu);
  frmqev_aufloesung = neu;
  // Centred in the work area of its screen, with its frame; a frame larger than the work area
  // is held to it, the window maximised or not.
  placeFrame(*h, [client = QSize(pct(neu, 1115), pct(neu, 740))](const QMargins& m) {
    return centredFrame(client, m, screenMetrics().workArea);
  });
  if (screenVerhaeltnis <= neu) h->showMaximized();
  frontEnd().run(Step::setWerteUntergrund);
  frontEnd().refreshDesignWindow();
  // The zoom is written with the settings; method 3 is not stored.
  uSprache::SpracheSichern();
}

void firstStartDisplayCheck() {
  DesignState& s = state();
  const ScreenMetrics m = screenMetrics();
  if (m.dpi == 96 && m.workArea.width() >= 1115) {
    if (s.aufloesung == 0) s.aufloesung = 100;
    return;
  }
  if (s.aufloesung != 0) return;
  using uSprache::getText;
  services().messages->show(BoxKind::Information,
                            getText(402) + " " + getText(403) + "\r\n\n" + getText(783) + "\r\n" + getText(784),
                            getText(662));
  s.aufloesung = screenVerhaeltnis < 100 ? screenVerhaeltnis : 100;
}

void enableZoomItems() {
  for (QAction* item : frmHaupt->zoomGroup->actions())
    if (item != frmHaupt->mCustom) item->setEnabled(screenVerhaeltnis >= item->data().toInt());
}

void checkZoomItem() {
  QAction* checked = frmHaupt->mCustom;  // any other percentage is a fit to some screen
  for (QAction* item : frmHaupt->zoomGroup->actions())
    if (item != frmHaupt->mCustom && item->data().toInt() == state().aufloesung) checked = item;
  checked->setChecked(true);
}

}  // namespace qev::gui

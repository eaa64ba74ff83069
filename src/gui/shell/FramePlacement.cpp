#include "gui/shell/FramePlacement.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "gui/shell/Zoom.h"

namespace qev::gui {

namespace {

// Watches its window for a change of the frame margins and puts the window again then.
class FrameKeeper : public QObject {
 public:
  explicit FrameKeeper(QWidget& w) : QObject(&w), w_(w) {
    setObjectName("qevFrameKeeper");
    w.installEventFilter(this);
  }
  void ask(FrameFor f) {
    frameFor_ = std::move(f);
    apply();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == &w_ && !applying_) {
      switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange:
          if (!(w_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
              frameMargins(w_) != applied_)
            apply();
          break;
        default:
          break;
      }
    }
    return false;
  }

 private:
  void apply() {
    if (!frameFor_) return;
    applying_ = true;
    const QMargins m = frameMargins(w_);
    // The frame holds at least what the window cannot do without.
    QRect frame = frameFor_(m);
    const QSize least = w_.minimumSize().expandedTo(w_.minimumSizeHint()).grownBy(m);
    frame.setSize(frame.size().expandedTo(least));
    frame = insideWorkArea(frame);
    // A top level's position is its frame's; its size is the inside's.
    w_.move(frame.topLeft());
    w_.resize(frame.size().shrunkBy(m));
    applied_ = m;
    applying_ = false;
  }

  QWidget& w_;
  FrameFor frameFor_;
  QMargins applied_;
  bool applying_ = false;
};

}  // namespace

QMargins frameMargins(const QWidget& w) {
  const QRect f = w.frameGeometry(), g = w.geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

QRect insideWorkArea(QRect r) {
  const QRect wa = screenMetrics().workArea;
  r.setSize(r.size().boundedTo(wa.size()));
  r.moveLeft(std::clamp(r.left(), wa.left(), wa.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), wa.top(), wa.bottom() + 1 - r.height()));
  return r;
}

QRect centredFrame(const QSize& client, const QMargins& margins, const QRect& on) {
  const QSize size = client.grownBy(margins).boundedTo(screenMetrics().workArea.size());
  // As the form positions do it: (room - size) div 2 from the left and the top.
  return insideWorkArea(
      QRect(QPoint(on.left() + (on.width() - size.width()) / 2, on.top() + (on.height() - size.height()) / 2), size));
}

void placeFrame(QWidget& w, FrameFor frameFor) {
  auto* keeper = static_cast<FrameKeeper*>(w.findChild<QObject*>("qevFrameKeeper", Qt::FindDirectChildrenOnly));
  if (!keeper) keeper = new FrameKeeper(w);
  keeper->ask(std::move(frameFor));
}

}  // namespace qev::gui

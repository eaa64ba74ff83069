#include "gui/dialogs/SketchBox.h"

#include <QPainter>

#include "gui/shell/EventGuard.h"
#include "gui/sketch/SketchViewer.h"
#include "state/DesignState.h"

namespace qev::gui {

namespace {
class SketchPaintBox : public TPaintBox {
 public:
  using TPaintBox::TPaintBox;
  uZeichnung::DisplayList shown;
};
}  // namespace

const uZeichnung::DisplayList* shownSketch(const QWidget* box) {
  const auto* b = dynamic_cast<const SketchPaintBox*>(box);
  return b ? &b->shown : nullptr;
}

TPaintBox* sketchBox(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* b = new SketchPaintBox(parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, h);
  b->onPaint = [b](QPainter& p) {
    DesignState& s = state();
    s.KoordMouseStart = TPoint{};
    s.KoordMouseStop = TPoint{};
    s.zfactor = 1.0;
    // The renderers choose this dialog's view by the box's name.
    gui::guarded([&] { b->shown = paintSketch(p, b->objectName().toStdString(), b->width(), b->height(), 0); });
    p.setPen(QColor(180, 180, 180));
    p.drawRect(b->rect().adjusted(0, 0, -1, -1));
  };
  return b;
}

}  // namespace qev::gui

#include "gui/dialogs/SketchBox.h"

#include <QPainter>

#include "gui/shell/EventGuard.h"
#include "gui/sketch/SketchViewer.h"
#include "state/DesignState.h"

namespace qev::gui {

TPaintBox* sketchBox(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* b = new TSketchBox(parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, h);
  b->onPaint = [b](QPainter& p) {
    DesignState& s = state();
    s.KoordMouseStart = TPoint{};
    s.KoordMouseStop = TPoint{};
    s.zfactor = 1.0;
    // The renderers choose this dialog's view by the box's name.
    gui::guarded([&] { b->paintSketch(p, 0); });
    p.setPen(QColor(180, 180, 180));
    p.drawRect(b->rect().adjusted(0, 0, -1, -1));
  };
  return b;
}

}  // namespace qev::gui

#pragma once
// The sketch box of the plate and edge dialogs.
#include "gui/design/DesignWindow.h"
#include "gui/sketch/SketchViewer.h"  // shownSketch: what a box shows

namespace qev::gui {

// A paint box named name that shows the design's sketch (masonry or concrete by the base
// material, the view the renderers keep for that name): every paint first recentres the
// sketch (pan points at (0, 0), zoom 1.0), as the sketch renderers expect of the dialogs.
TPaintBox* sketchBox(QWidget* parent, const char* name, int x, int y, int w, int h);

}  // namespace qev::gui

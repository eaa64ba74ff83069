#pragma once
// The small plate picture beside the anchor forces: which force belongs to which anchor.
#include <QLabel>

namespace qev::gui {

// Draws the design's small plate picture with the anchor numbers into the image: the masonry
// one for a masonry design, else the concrete one, stretched to the image's width and moved up
// by half its height, so that the plate centre (the middle of the picture's bottom edge) comes
// to the image's middle.
void drawSmallPlate(QLabel& Image2);

}  // namespace qev::gui

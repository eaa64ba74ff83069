#include "gui/results/SmallPlate.h"

#include <QPainter>
#include <QPixmap>

#include "gui/sketch/Replay.h"
#include "sketch/Sketch.h"
#include "state/DesignState.h"
#include "state/Numbers.h"

namespace qev::gui {

void drawSmallPlate(QLabel& Image2) {
  const uZeichnung::DisplayList pic =
      state().selUntergrund == 1 ? uZeichnung::img_platte_klein2() : uZeichnung::img_platte_klein();
  QPixmap pm(Image2.size());
  pm.fill(Qt::white);
  if (pic.width > 0 && pic.height > 0) {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(0, -static_cast<double>(Round(Image2.height() / 2.0)));
    // Stretched proportionally.
    const double k =
        std::min(static_cast<double>(Image2.width()) / pic.width, static_cast<double>(Image2.height()) / pic.height);
    p.scale(k, k);
    replay(pic, p);
  }
  Image2.setPixmap(pm);
}

}  // namespace qev::gui

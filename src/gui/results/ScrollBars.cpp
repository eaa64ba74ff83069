#include "gui/results/ScrollBars.h"

#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace qev::gui {

namespace {

// The track light and the thumb a darker grey with a border; the arrows as the style draws
// them. (A large thumb of some styles is lighter than its track and reads as the empty part.)
class SheetScrollStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (cc != CC_ScrollBar || !bar) {
      QProxyStyle::drawComplexControl(cc, opt, p, w);
      return;
    }
    p->save();
    p->fillRect(bar->rect, QColor(240, 240, 240));
    QStyleOptionSlider arrows(*bar);
    arrows.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
    QProxyStyle::drawComplexControl(cc, &arrows, p, w);
    if ((bar->subControls & SC_ScrollBarSlider) && bar->maximum > bar->minimum) {
      const QRect thumb = subControlRect(cc, bar, SC_ScrollBarSlider, w).adjusted(1, 1, -2, -2);
      const bool active = bar->activeSubControls & SC_ScrollBarSlider;
      p->setPen(QColor(150, 150, 150));
      p->setBrush(active ? QColor(166, 166, 166) : QColor(192, 192, 192));
      p->drawRect(thumb);
    }
    p->restore();
  }
};

}  // namespace

void useSheetScrollBars(QWidget* window) {
  auto* style = new SheetScrollStyle;
  style->setParent(window);
  for (QScrollBar* b : window->findChildren<QScrollBar*>()) b->setStyle(style);
}

}  // namespace qev::gui

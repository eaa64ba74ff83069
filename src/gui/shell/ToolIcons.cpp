#include "gui/shell/ToolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qev::gui {

namespace {

const QColor ink(40, 60, 90);
const QColor paper(255, 255, 255);
const QColor accent(70, 130, 200);
const QColor metal(150, 160, 170);

// The member seen from the front, its near edges drawn thick: none (dashed outline), one side
// or all four.
void drawEdges(QPainter& p, ToolIcon which) {
  const QRectF member(5, 5, 14, 14);
  p.setPen(QPen(metal, 1.0, which == ToolIcon::EdgeNone ? Qt::DashLine : Qt::SolidLine));
  p.setBrush(QColor(228, 228, 228));
  p.drawRect(member);
  p.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::FlatCap));
  const bool all = which == ToolIcon::EdgeAll;
  if (all || which == ToolIcon::EdgeTop) p.drawLine(member.topLeft(), member.topRight());
  if (all || which == ToolIcon::EdgeRight) p.drawLine(member.topRight(), member.bottomRight());
  if (all || which == ToolIcon::EdgeBottom) p.drawLine(member.bottomLeft(), member.bottomRight());
  if (all || which == ToolIcon::EdgeLeft) p.drawLine(member.topLeft(), member.bottomLeft());
}

// Draws on a 24 x 24 grid scaled into the requested rectangle.
void draw(QPainter& p, ToolIcon which) {
  QPen pen(ink, 1.4);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  auto sheet = [&](QColor fill) {
    QPainterPath s;
    s.moveTo(6, 3);
    s.lineTo(14.5, 3);
    s.lineTo(19, 7.5);
    s.lineTo(19, 21);
    s.lineTo(6, 21);
    s.closeSubpath();
    p.setBrush(fill);
    p.drawPath(s);
    p.drawPolyline(QPolygonF({QPointF(14.5, 3), QPointF(14.5, 7.5), QPointF(19, 7.5)}));
  };
  switch (which) {
    case ToolIcon::New:
      sheet(paper);
      p.setPen(QPen(accent, 1.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(12.5, 11), QPointF(12.5, 17));
      p.drawLine(QPointF(9.5, 14), QPointF(15.5, 14));
      break;
    case ToolIcon::Open: {
      p.setBrush(QColor(240, 205, 110));
      QPainterPath back;
      back.moveTo(3, 6);
      back.lineTo(9, 6);
      back.lineTo(11, 8);
      back.lineTo(20, 8);
      back.lineTo(20, 19);
      back.lineTo(3, 19);
      back.closeSubpath();
      p.drawPath(back);
      p.setBrush(QColor(250, 225, 150));
      p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(6, 11), QPointF(22, 11), QPointF(20, 19)}));
      break;
    }
    case ToolIcon::Save:
      p.setBrush(accent.lighter(150));
      p.drawRoundedRect(QRectF(4, 4, 16, 16), 1.5, 1.5);
      p.setBrush(paper);
      p.drawRect(QRectF(7.5, 4, 9, 6));
      p.setBrush(ink);
      p.drawRect(QRectF(13, 5.5, 2, 3));
      p.setBrush(paper);
      p.drawRect(QRectF(7, 13, 10, 7));
      break;
    case ToolIcon::Print:
      p.setBrush(paper);
      p.drawRect(QRectF(7, 3, 10, 6));
      p.setBrush(metal.lighter(120));
      p.drawRoundedRect(QRectF(3.5, 9, 17, 8), 1.5, 1.5);
      p.setBrush(paper);
      p.drawRect(QRectF(7, 14, 10, 7));
      p.setPen(QPen(ink, 1.0));
      p.drawLine(QPointF(9, 17), QPointF(15, 17));
      p.drawLine(QPointF(9, 19), QPointF(14, 19));
      p.setBrush(QColor(90, 180, 90));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(17.5, 11.5), 0.9, 0.9);
      break;
    case ToolIcon::Project:
      sheet(paper);
      p.setPen(QPen(ink, 1.0));
      for (double y : {9.5, 12.5, 15.5, 18.5}) p.drawLine(QPointF(8.5, y), QPointF(y < 10 ? 12.5 : 16.5, y));
      break;
    case ToolIcon::AnchorInfo: {
      // An anchor bolt with its nut and a small "i" badge.
      p.setBrush(metal);
      p.drawRect(QRectF(3, 8.5, 3, 7));
      p.drawRect(QRectF(6, 10.5, 11, 3));
      p.drawPolygon(QPolygonF({QPointF(17, 9.5), QPointF(20.5, 12), QPointF(17, 14.5)}));
      p.setPen(QPen(ink, 0.9));
      for (double x : {8.0, 9.5, 11.0}) p.drawLine(QPointF(x, 10.5), QPointF(x, 13.5));
      p.setPen(QPen(accent.darker(120), 1.0));
      p.setBrush(accent);
      p.drawEllipse(QPointF(17.5, 18.5), 4, 4);
      p.setPen(QPen(paper, 1.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(17.5, 17.8), QPointF(17.5, 20.5));
      p.drawPoint(QPointF(17.5, 16.2));
      break;
    }
    case ToolIcon::Settings: {
      p.setBrush(metal.lighter(115));
      QPainterPath gear;
      for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(12, 12);
        t.rotate(i * 45);
        gear.addPolygon(t.map(QPolygonF(QRectF(-1.8, -9, 3.6, 4))));
      }
      gear.addEllipse(QPointF(12, 12), 6, 6);
      p.drawPath(gear.simplified());
      p.setBrush(paper);
      p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
      break;
    }
    case ToolIcon::Files:
      p.setBrush(QColor(240, 205, 110));
      p.drawRect(QRectF(6, 4, 14, 11));
      p.drawRect(QRectF(4, 7, 14, 11));
      p.setBrush(QColor(250, 225, 150));
      p.drawRect(QRectF(2.5, 10, 14, 10));
      break;
    case ToolIcon::Email:
      p.setBrush(paper);
      p.drawRoundedRect(QRectF(3, 6, 18, 13), 1.5, 1.5);
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(3.5, 7), QPointF(12, 14), QPointF(20.5, 7)}));
      break;
    case ToolIcon::Internet:
      p.setBrush(accent.lighter(160));
      p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(ink, 1.0));
      p.drawEllipse(QPointF(12, 12), 3.5, 8.5);
      p.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
      p.drawLine(QPointF(12, 3.5), QPointF(12, 20.5));
      p.drawLine(QPointF(5, 7.5), QPointF(19, 7.5));
      p.drawLine(QPointF(5, 16.5), QPointF(19, 16.5));
      break;
    case ToolIcon::EdgeNone:
    case ToolIcon::EdgeTop:
    case ToolIcon::EdgeRight:
    case ToolIcon::EdgeBottom:
    case ToolIcon::EdgeLeft:
    case ToolIcon::EdgeAll:
      drawEdges(p, which);
      break;
  }
}

class Engine : public QIconEngine {
 public:
  explicit Engine(ToolIcon w) : which_(w) {}
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const int side = std::min(r.width(), r.height());
    p->translate(r.x() + (r.width() - side) / 2.0, r.y() + (r.height() - side) / 2.0);
    p->scale(side / 24.0, side / 24.0);
    if (mode == QIcon::Disabled) p->setOpacity(0.35);
    draw(*p, which_);
    p->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return pm;
  }
  QIconEngine* clone() const override { return new Engine(which_); }

 private:
  ToolIcon which_;
};

}  // namespace

QIcon toolIcon(ToolIcon which) { return QIcon(new Engine(which)); }

}  // namespace qev::gui

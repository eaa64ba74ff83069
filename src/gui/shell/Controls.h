#pragma once
// What the windows build their controls from: a control placed at its 100 % geometry, and a
// label that reports a click.
#include <QLabel>
#include <QString>
#include <QWidget>

namespace qev {

// A label that reports a click: the design window's link label, the pictures of the anchor
// information window. The release goes to the label first, so a text or link it shows keeps
// its own handling.
class TClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    emit clicked();
  }
};

namespace gui {

// A control of type T on parent, named as tests find it, at (x, y, w, h): its place at 100 %.
template <class T>
T* make(QWidget* parent, const QString& name, int x, int y, int w, int h) {
  auto* c = new T(parent);
  c->setObjectName(name);
  c->setGeometry(x, y, w, h);
  return c;
}

}  // namespace gui
}  // namespace qev

#include "gui/sketch/SketchViewer.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "gui/shell/EventGuard.h"
#include "gui/sketch/Replay.h"
#include "platform/FrontEnd.h"
#include "sketch/Sketch.h"

namespace qev {

TfrmPaint* frmPaint = nullptr;

uZeichnung::DisplayList paintSketch(QPainter& p, const std::string& name, int width, int height, int Art) {
  p.fillRect(0, 0, width, height, Qt::white);
  uZeichnung::Sketch s = uZeichnung::skizze(uZeichnung::sketchTarget(name, width, height), Art);
  p.setRenderHint(QPainter::Antialiasing, true);
  gui::replay(s.picture, p);
  return std::move(s.picture);
}

void TSketchBox::paintSketch(QPainter& p, int Art) {
  shown_ = qev::paintSketch(p, objectName().toStdString(), width(), height(), Art);
}

namespace gui {
const uZeichnung::DisplayList* shownSketch(const QWidget* box) {
  const auto* b = dynamic_cast<const TSketchBox*>(box);
  return b ? &b->shown() : nullptr;
}
}  // namespace gui

TfrmPaint::TfrmPaint(QWidget* parent) : QDialog(parent) {
  setObjectName("frmPaint");
  setWindowTitle("-Viewer");
  resize(364, 274);
  setStyleSheet("background: white;");
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  pbPaint = new TPaintBox(this);
  pbPaint->setObjectName("pbPaint");
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setFixedHeight(19);
  lay->addWidget(pbPaint, 1);
  lay->addWidget(StatusBar1);
  pbPaint->onPaint = [this](QPainter& p) {
    gui::guarded([&] { paintSketch(p, "pbPaint", pbPaint->width(), pbPaint->height(), 0); });
  };
  pbPaint->onClick = [this] { pbPaintClick(); };
  setWindowState(Qt::WindowMaximized);
  frmPaint = this;
}

TfrmPaint::~TfrmPaint() {
  if (frmPaint == this) frmPaint = nullptr;
}

void TfrmPaint::pbPaintClick() { close(); }

void TfrmPaint::closeEvent(QCloseEvent* e) {
  frontEnd().repaint(Picture::pbGeometrie);
  QDialog::closeEvent(e);
}

}  // namespace qev

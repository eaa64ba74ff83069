#pragma once
// The sketch viewer: the current sketch alone in a maximised window; a click closes it.
#include <QDialog>
#include <QStatusBar>

#include "gui/design/DesignWindow.h"
#include "sketch/DisplayList.h"

namespace qev {

class TfrmPaint : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPaint(QWidget* parent = nullptr);
  ~TfrmPaint() override;
  TPaintBox* pbPaint;
  QStatusBar* StatusBar1;
  void pbPaintClick();

 protected:
  // Closing has the design window paint its sketch again.
  void closeEvent(QCloseEvent* e) override;
};

extern TfrmPaint* frmPaint;

// Paints the sketch of the design state onto a paint box of that name and size; the answer is
// the picture painted.
uZeichnung::DisplayList paintSketch(QPainter& p, const std::string& name, int width, int height, int Art);

// A paint box that shows the design's sketch and keeps the picture it painted last.
class TSketchBox : public TPaintBox {
 public:
  using TPaintBox::TPaintBox;
  // Paints the sketch for the kind of action onto this box, by its name and size.
  void paintSketch(QPainter& p, int Art);
  const uZeichnung::DisplayList& shown() const { return shown_; }

 private:
  uZeichnung::DisplayList shown_;
};

namespace gui {
// The picture a sketch box drew at its last paint (empty before the first; null for any other
// widget): what the user sees, for tests and people.
const uZeichnung::DisplayList* shownSketch(const QWidget* box);
}  // namespace gui

}  // namespace qev

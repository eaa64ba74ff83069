#pragma once
#include <QMainWindow>

namespace qev {

// The main window: the frame of the design windows, with menus, toolbar and status bar.
class TfrmHaupt : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmHaupt(QWidget* parent = nullptr);
};

extern TfrmHaupt* frmHaupt;

}  // namespace qev

#include "app/gui/frmHaupt.h"

namespace qev {

TfrmHaupt* frmHaupt = nullptr;

TfrmHaupt::TfrmHaupt(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmHaupt");
  setWindowTitle("Qev");
  resize(1024, 720);
}

}  // namespace qev

#include "app/gui/Application.h"

#include "app/gui/frmHaupt.h"
#include "platform/gui/QtServices.h"

namespace qev {

bool startProgram(const QStringList&) {
  frmHaupt = new TfrmHaupt();
  installQtServices(frmHaupt);
  frmHaupt->show();
  return true;
}

void stopProgram() {
  delete frmHaupt;
  frmHaupt = nullptr;
}

}  // namespace qev

#include "gui/shell/Application.h"

#include <QApplication>
#include <QMdiSubWindow>

#include "gui/design/DesignWindow.h"
#include "gui/dialogs/frmAnkeranordnung/ArrangementChooser.h"
#include "gui/shell/Access.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/QtFrontEnd.h"
#include "gui/shell/QtServices.h"

namespace qev {

namespace {
QMdiSubWindow* g_sub = nullptr;
}

bool startProgram(const QStringList& args, bool withQtServices) {
  QApplication::setApplicationName("Borka Dübelbemessungsprogramm");
  gui::installQtFrontEnd();
  // The notes memo belongs to the design window, in tests too.
  installQtNotes();
  // The main window first; the sketch viewer, the picture stores and the dialogs that follow
  // it in the start-up order are opened through the front end when they exist.
  frmHaupt = new TfrmHaupt();
  if (withQtServices) installQtServices(frmHaupt);
  frmQev = new TfrmQev();
  g_sub = frmHaupt->mdiArea->addSubWindow(frmQev, Qt::SubWindow | Qt::CustomizeWindowHint);
  g_sub->setObjectName("frmQevFrame");
  frmHaupt->holdDesignWindow(g_sub);
  frmQev->FormCreate(args);
  frmHaupt->FormShow();
  frmHaupt->show();
  g_sub->showMaximized();
  frmQev->FormShow();
  return true;
}

void stopProgram() {
  delete frmAnkeranordnung;
  frmAnkeranordnung = nullptr;
  delete frmHaupt;  // owns the design window through its frame
  frmHaupt = nullptr;
  frmQev = nullptr;
  g_sub = nullptr;
}

}  // namespace qev

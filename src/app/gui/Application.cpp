#include "app/gui/Application.h"

#include <QApplication>
#include <QMdiSubWindow>

#include "app/gui/frmHaupt.h"
#include "app/gui/frmQev.h"
#include "platform/gui/QtServices.h"
#include "app/gui/ResultSummary.h"
#include "app/gui/WindowSeams.h"
#include "run/ResultButton.h"
#include "run/Wiring.h"
#include "state/gui/frmAnkeranordnung.h"

namespace qev {

namespace {
QMdiSubWindow* g_sub = nullptr;
}

void wireCalculation() {
  // The calculation behind the design window: live preview, result button, results.
  uCalculation::wireDesignRun();
  gui::windowSeams().btnBerechnung = [] { uQEV::btnBerechnungClick(); };
  uQEV::ergebnisSeams().zeigeErgebnis = [](bool testlauf) { gui::showResultSummary(testlauf); };
  uQEV::ergebnisSeams().vorschauZeilen = [] {
    std::vector<std::string> lines;
    if (frmQev)
      for (const QString& l : frmQev->mm_vorschau->toPlainText().split('\n'))
        if (!l.isEmpty()) lines.push_back(l.toStdString());
    return lines;
  };
}

bool startProgram(const QStringList& args, bool withQtServices) {
  QApplication::setApplicationName("Borka Dübelbemessungsprogramm");
  // The main window first; the sketch viewer, the picture stores and the dialogs that follow
  // it in the start-up order are opened through their seams when they exist.
  frmHaupt = new TfrmHaupt();
  if (withQtServices) installQtServices(frmHaupt);
  if (auto* p = withQtServices ? qtProgress() : nullptr) {
    p->onChange = [](int position, int maximum) {
      if (!frmHaupt) return;
      QProgressBar* bar = frmHaupt->ProgressBar1;
      if (maximum == -1) {
        bar->hide();
      } else if (maximum >= 0) {
        bar->setRange(0, maximum);
        bar->setValue(0);
        bar->show();
      } else {
        bar->setValue(position);
      }
    };
  }
  frmQev = new TfrmQev();
  g_sub = frmHaupt->mdiArea->addSubWindow(frmQev, Qt::SubWindow | Qt::CustomizeWindowHint);
  g_sub->setObjectName("frmQevFrame");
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

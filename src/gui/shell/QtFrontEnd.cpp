#include "gui/shell/QtFrontEnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "gui/design/DesignWindow.h"
#include "gui/design/Display.h"
#include "gui/dialogs/frmAbmessung/PlateDialog.h"
#include "gui/dialogs/frmAbstandsmontage/StandoffOlder.h"
#include "gui/dialogs/frmAbstandsmontage2/StandoffNewer.h"
#include "gui/dialogs/frmAnkerInfo/AnkerInfo.h"
#include "gui/dialogs/frmEinwirkung_neu/ActionsDialog.h"
#include "gui/dialogs/frmRandMW/MasonryEdges.h"
#include "gui/dialogs/frmRandabstand/ConcreteEdges.h"
#include "gui/dialogs/frmSondereinstellungen/InternalSettings.h"
#include "gui/dialogs/frmUntergrund_neu/BaseMaterialDialog.h"
#include "gui/dialogs/frmprojekt/ProjectHeader.h"
#include "gui/report/Preview.h"
#include "gui/results/ResultsWindow.h"
#include "gui/shell/AboutBox.h"
#include "gui/shell/EventGuard.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "gui/sketch/SketchViewer.h"
#include "platform/TestHooks.h"
#include "state/DesignState.h"

namespace qev::gui {

namespace {

// The open window of that name, or nullptr.
QWidget* windowOf(Window w) {
  if (w == Window::frmQev) return frmQev;
  if (w == Window::frmHaupt) return frmHaupt;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == QLatin1String(nameOf(w))) return t;
  return nullptr;
}

QWidget* controlOf(Window w, Field f) {
  QWidget* win = windowOf(w);
  if (!win) return nullptr;
  if (f == Field::Caption) return win;
  return win->findChild<QWidget*>(QLatin1String(nameOf(f)));
}

// What the "not available yet" box calls the windows this build does not have.
const char* titleOf(Window w) {
  switch (w) {
    case Window::frmEinwirkung_neu:
      return "Einwirkungen";
    case Window::frmUntergrund_neu:
      return "Verankerungsgrund";
    case Window::frmAbmessung:
      return "Ankerplatte";
    case Window::frmRandabstand:
    case Window::frmRandMW:
      return "Randabstände";
    case Window::frmAbstandsmontage:
    case Window::frmAbstandsmontage2:
      return "Abstandsmontage";
    case Window::frmAnkerInfo:
      return "Ankerinformation";
    case Window::frmprojekt:
      return "Projektangaben";
    case Window::AboutBox:
      return "Info";
    case Window::frmSondereinstellungen:
      return "Sondereinstellungen";
    case Window::frmPaint:
      return "Skizze";
    case Window::frmErgebnis_neu:
      return "Ergebnis";
    case Window::frmPreview:
      return "Druckvorschau";
    case Window::frmAnkeranordnung:
    case Window::frmPasswordDlg:
    case Window::frmHaupt:
    case Window::frmQev:
      break;
  }
  return nameOf(w);
}

}  // namespace

void QtFrontEnd::refreshDesignWindow() {
  if (frmQev) frmQev->RefreshAnsicht();
}

void QtFrontEnd::run(Step step) {
  if (!frmQev) return;
  DesignWindowDisplay& d = frmQev->display();
  switch (step) {
    case Step::fillCalcMethCombo:
      frmQev->fillCalcMethCombo();
      break;
    case Step::setGeometrie:
      d.setGeometrie();
      break;
    case Step::setAnsichtLastart:
      d.setAnsichtLastart();
      break;
    case Step::switchRand:
      d.switchRand();
      break;
    case Step::switchLabelGeometrie:
      d.switchLabelGeometrie();
      break;
    case Step::switchLabelLast:
      d.switchLabelLast();
      break;
    case Step::getAnkertyp:
      d.getAnkertyp();
      break;
    case Step::setWerteAbstandsmontage:
      d.setWerteAbstandsmontage();
      break;
    case Step::setUntergrund:
      d.setUntergrund();
      break;
    case Step::setWerteUntergrund:
      d.setWerteUntergrund();
      break;
    case Step::renderUntergrund:
      d.renderUntergrund();
      break;
  }
}

void QtFrontEnd::setText(Window w, Field f, const std::string& text) {
  QWidget* c = controlOf(w, f);
  if (!c) return;
  if (f == Field::Caption && c == frmHaupt)
    frmHaupt->setCaption(q(text));
  else if (f == Field::Caption)
    c->setWindowTitle(q(text));
  else if (auto* l = qobject_cast<QLabel*>(c))
    l->setText(q(text));
  else if (auto* g = qobject_cast<QGroupBox*>(c))
    g->setTitle(q(text));
  else if (auto* b = qobject_cast<QAbstractButton*>(c))
    b->setText(q(text));
}

void QtFrontEnd::setDown(Window w, Field f, bool down) {
  // setChecked runs no click handler, as the resets expect.
  if (auto* b = qobject_cast<QAbstractButton*>(controlOf(w, f))) b->setChecked(down);
}

void QtFrontEnd::setEnabled(Window w, Field f, bool enabled) {
  if (QWidget* c = controlOf(w, f)) c->setEnabled(enabled);
}

std::vector<std::string> QtFrontEnd::lines(Window w, Field f) {
  std::vector<std::string> out;
  if (w == Window::frmQev && f == Field::mm_vorschau && frmQev)
    for (const QString& l : frmQev->mm_vorschau->toPlainText().split('\n'))
      if (!l.isEmpty()) out.push_back(l.toStdString());
  return out;
}

void QtFrontEnd::focus(Window w, Field f) {
  if (QWidget* c = controlOf(w, f)) c->setFocus(Qt::OtherFocusReason);
}

namespace {
// A fresh instance for every opening, shown modally and freed when it has closed.
template <class Dialog>
bool openFresh(Window w) {
  std::unique_ptr<Dialog> d(new Dialog(frmHaupt));
  return d->runModal(w);
}
}  // namespace

bool QtFrontEnd::open(Window w) {
  switch (w) {
    case Window::frmAbmessung:
      return openFresh<TfrmAbmessung>(w);
    case Window::frmRandabstand:
      return openFresh<TfrmRandabstand>(w);
    case Window::frmRandMW:
      return openFresh<TfrmRandMW>(w);
    case Window::frmAbstandsmontage:
      return openFresh<TfrmAbstandsmontage>(w);
    case Window::frmAbstandsmontage2:
      return openFresh<TfrmAbstandsmontage2>(w);
    case Window::frmEinwirkung_neu:
      return showEinwirkung_neu();
    case Window::AboutBox:
      return showAboutBox();
    case Window::frmSondereinstellungen:
      return showSondereinstellungen();
    case Window::frmErgebnis_neu:
      return showResultsWindow(state().boolTestlauf);
    case Window::frmUntergrund_neu:
      return openUntergrund();
    case Window::frmAnkerInfo:
      return openAnkerInfo();
    case Window::frmprojekt:
      return showProjektDialog();
    case Window::frmPreview:
      return showPreview();
    case Window::frmPaint: {
      TfrmPaint viewer(frmHaupt);
      if (const auto& user = testHooks().modal) {
        viewer.show();
        user(w);
      } else {
        viewer.exec();
      }
      return true;
    }
    default:
      break;
  }
  notAvailable(titleOf(w));
  return false;
}

void QtFrontEnd::showResults(bool testlauf) { showResultsWindow(testlauf); }

void QtFrontEnd::repaint(Picture p) {
  if (p == Picture::pbGeometrie && frmQev) frmQev->pbGeometrie->update();
  if (p == Picture::pbEinwirkung && frmEinwirkung_neu) frmEinwirkung_neu->pbEinwirkung->update();
  // The masonry sketch of the main window is not part of this build.
}

void installQtFrontEnd() {
  static QtFrontEnd f;
  installFrontEnd(&f);
}

}  // namespace qev::gui

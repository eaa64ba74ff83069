#include "gui/shell/Help.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QVariant>
#include <QWidget>

#include "gui/shell/EventGuard.h"
#include "gui/shell/MainWindow.h"
#include "platform/Services.h"

namespace qev::gui {

namespace {

constexpr const char* kProperty = "HelpContext";

// Boxes and the system's own dialogs have no topics of the program's help.
bool programWindow(const QWidget* w) {
  const QWidget* top = w->window();
  return !qobject_cast<const QMessageBox*>(top) && !qobject_cast<const QFileDialog*>(top) &&
         !qobject_cast<const QAbstractPrintDialog*>(top);
}

class HelpKey : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!w || !programWindow(w)) return false;
    guarded([w] { contextHelp(w); });
    return true;
  }
};

}  // namespace

void setHelpContext(QWidget* w, int context) { w->setProperty(kProperty, context); }

int helpContextOf(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    const int c = w->property(kProperty).toInt();
    if (c != 0) return c;
    if (w->isWindow()) break;  // a dialog's owner lends it no topic
  }
  return 0;
}

void contextHelp(const QWidget* w) {
  const int own = helpContextOf(w);
  const int context = own != 0 ? own : kHelpContents;
  if (frmHaupt) {
    bool callHelp = true;
    frmHaupt->FormHelp(kHelpContext, context, callHelp);
  } else {
    services().help->showContext(context);
  }
}

void installHelpKey(QObject* owner) { qApp->installEventFilter(new HelpKey(owner)); }

}  // namespace qev::gui

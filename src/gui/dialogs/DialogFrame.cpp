#include "gui/dialogs/DialogFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "gui/shell/EventGuard.h"
#include "gui/shell/Help.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/TextBridge.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

namespace {

constexpr const char* kBase = "qev100";
constexpr const char* kBaseFont = "qev100font";
constexpr int kFontPx = 11;  // Arial, height -11 at 96 dpi

// Our own controls carry their names; what Qt builds inside them is laid out by its owner.
bool isOwnControl(const QWidget* w) {
  const QString n = w->objectName();
  return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

bool isPushButton(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  return b && !qobject_cast<const QCheckBox*>(w) && !qobject_cast<const QRadioButton*>(w);
}

}  // namespace

// The form sees the keys and the focus changes of its controls before they do.
class DialogFrame::AppFilter : public QObject {
 public:
  explicit AppFilter(DialogFrame* f) : QObject(f), frame_(f) {}
  bool eventFilter(QObject* o, QEvent* e) override { return frame_->frameFilter(o, e); }

 private:
  DialogFrame* frame_;
};

DialogFrame::DialogFrame(const char* name, Options options, QWidget* parent)
    : QDialog(parent ? parent : frmHaupt, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      options_(options) {
  setObjectName(name);
  setModal(true);
  QFont f("Arial");
  f.setPixelSize(kFontPx);
  setFont(f);
  if (options_.helpContext > 0) setHelpContext(this, options_.helpContext);
  appFilter_ = new AppFilter(this);
  qApp->installEventFilter(appFilter_);
}

DialogFrame::~DialogFrame() { qApp->removeEventFilter(appFilter_); }

void DialogFrame::setHelpContext(QWidget* w, int context) { gui::setHelpContext(w, context); }

int DialogFrame::helpContextFor(const QWidget* w) const { return gui::helpContextOf(w); }

void DialogFrame::recordBaseGeometry() {
  if (!baseSize_.isValid()) baseSize_ = size();
  for (QWidget* c : findChildren<QWidget*>()) {
    if (!isOwnControl(c) || c->property(kBase).isValid()) continue;
    c->setProperty(kBase, c->geometry());
    const QFont cf = c->font();
    c->setProperty(kBaseFont, c->testAttribute(Qt::WA_SetFont) && cf.pixelSize() > 0 ? cf.pixelSize() : -1);
  }
}

void DialogFrame::applyZoom(int percent) {
  if (percent <= 0) percent = 100;
  recordBaseGeometry();
  if (percent == appliedZoom_) return;
  // Always from the 100 % geometry: a ratio applied to an already scaled layout would add
  // its rounding to every later zoom.
  for (QWidget* c : findChildren<QWidget*>()) {
    const QVariant g = c->property(kBase);
    if (!g.isValid()) continue;
    const QRect r = g.toRect();
    c->setGeometry(atZoom(r.x(), percent), atZoom(r.y(), percent), atZoom(r.width(), percent),
                   atZoom(r.height(), percent));
    const int px = c->property(kBaseFont).toInt();
    if (px > 0) {
      QFont f = c->font();
      f.setPixelSize(atZoom(px, percent));
      c->setFont(f);
    }
  }
  QFont f = font();
  f.setPixelSize(atZoom(kFontPx, percent));
  setFont(f);
  setFixedSize(atZoom(baseSize_.width(), percent), atZoom(baseSize_.height(), percent));
  appliedZoom_ = percent;
}

void DialogFrame::FormCreate() {
  // Steps 1 and 2: scale by aufloesung / 100 and remember it.
  applyZoom(state().aufloesung);
  if (options_.mainIcon && frmHaupt) setWindowIcon(frmHaupt->windowIcon());
  createSteps();
}

void DialogFrame::showEvent(QShowEvent* e) {
  // A zoom changed since the creation is applied now; the same zoom changes nothing.
  applyZoom(state().aufloesung);
  if (frmHaupt && !e->spontaneous()) {
    const QRect m = frmHaupt->frameGeometry();
    move(m.center() - QPoint(width() / 2, height() / 2));
  }
  confirmed_ = false;
  restored_ = false;
  QDialog::showEvent(e);
  gui::guarded([this] { showSteps(); });
}

void DialogFrame::bindButtons(QPushButton* ok, QPushButton* cancel) {
  okButton_ = ok;
  cancelButton_ = cancel;
  for (QPushButton* b : {ok, cancel}) {
    if (!b) continue;
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  // Reached by Tab, never focused by the mouse: a click on OK leaves the field when OK runs.
  if (ok) ok->setFocusPolicy(Qt::TabFocus);
  if (ok) connect(ok, &QPushButton::clicked, this, [this] { okClick(); });
  if (cancel) connect(cancel, &QPushButton::clicked, this, [this] { cancelClick(); });
  setButtonCaptions();
}

void DialogFrame::setButtonCaptions() {
  if (okButton_) okButton_->setText(gui::L(154));
  if (cancelButton_) cancelButton_->setText(gui::L(93));
}

void DialogFrame::okClick() {
  if (!leaveForOk()) return;
  gui::guarded([this] {
    if (!checkBeforeConversion()) return;
    convertFields();
    // The first failing check has shown its box: the dialog stays open as the user left it.
    if (!checkInputs()) return;
    writeBack();
    confirmed_ = true;
    accept();
    refreshAfterOk();
  });
}

bool DialogFrame::leaveForOk() {
  const unsigned long long boxes = services().messages->shown();
  QWidget* from = focusWidget();
  // Exits deferred past an earlier focus change (Tab onto OK and Enter in one go) run first and
  // count as this click's: OK sees what they did.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  if (services().messages->shown() != boxes || focusWidget() != from) return false;
  if (!okButton_ || !from || from == okButton_ || !isActiveWindow()) return true;
  // The click leaves the field here, not on the press (the button takes no focus from the
  // mouse): its exit runs at this one moment whatever order the platform gives the press, the
  // focus and the boxes, and a box it shows or the focus it takes back is all the click does.
  okButton_->setFocus(Qt::OtherFocusReason);
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  return services().messages->shown() == boxes && focusWidget() == okButton_;
}

bool DialogFrame::checkBeforeConversion() {
  const auto beyond = present::firstBeyondBound(typedValues());
  if (beyond) focusField(*beyond);
  return !beyond;
}

void DialogFrame::focusField(const std::string& objectName) {
  auto* w = findChild<QWidget*>(QString::fromStdString(objectName));
  if (!w) return;
  w->setFocus(Qt::OtherFocusReason);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

void DialogFrame::cancelClick() { reject(); }

bool DialogFrame::runModal(Window w) {
  if (const auto& user = testHooks().modal) {
    show();
    user(w);
    // A dialog the test left open ends as Cancel does.
    if (isVisible()) reject();
  } else {
    exec();
  }
  return confirmed_;
}

void DialogFrame::reject() {
  if (!restored_) {
    restored_ = true;
    gui::guarded([this] { restoreCopies(); });
  }
  QDialog::reject();
  gui::guarded([this] { refreshAfterCancel(); });
}

bool DialogFrame::frameFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut || e->type() == QEvent::FocusIn) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && isVisible() && isAncestorOf(w) && focusEvent(w, static_cast<QFocusEvent*>(e))) return true;
  }
  return eventFilter(o, e);
}

bool DialogFrame::focusEvent(QWidget* w, QFocusEvent* e) {
  // A box or another window on top, and the way back from it, leave no field.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return false;
  // While a refused field takes the focus back, the control it was going to has had none:
  // nothing of it is left.
  if (refocusing_) return e->type() == QEvent::FocusOut;
  auto* edit = qobject_cast<QLineEdit*>(w);
  QWidget* to = QApplication::focusWidget();
  if (e->type() != QEvent::FocusOut || !edit || !to || to == cancelButton_ || !isAncestorOf(to)) return false;
  bool refused = false;
  gui::guarded([&] {
    const std::string name = edit->objectName().toStdString();
    for (const present::TypedValue& v : typedValues())
      if (v.edit == name) {
        refused = present::refusedOnExit(v);
        break;
      }
  });
  if (!refused) return false;
  // The field's own exit does not run: nothing of the text reaches the design.
  refocusing_ = true;
  edit->setFocus(Qt::OtherFocusReason);
  refocusing_ = false;
  edit->selectAll();
  return true;
}

bool DialogFrame::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(o);
  // Keys of this dialog's own window only: an open list of a selection box or a message box
  // on top keeps its keys.
  if (!w || (w != this && !isAncestorOf(w))) return false;
  return handleKey(w, static_cast<QKeyEvent*>(e));
}

bool DialogFrame::handleKey(QWidget* target, QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter never confirms: a focused button clicks, anything else hands on the focus.
      if (isPushButton(target) && target->isEnabled()) {
        static_cast<QAbstractButton*>(target)->click();
      } else {
        focusNextChild();
      }
      return true;
    case Qt::Key_Escape:
      if (options_.escCancels) {
        if (cancelButton_ && cancelButton_->isEnabled())
          cancelButton_->click();
        else
          reject();
      }
      return true;
    case Qt::Key_F1:
      gui::guarded([target] { gui::contextHelp(target); });
      return true;
    default:
      break;
  }
  const QString text = k->text();
  if (text == QLatin1String(".") || text == QLatin1String(",")) {
    const char sep = DecimalSeparator();
    if (text.at(0) == QLatin1Char(sep)) return false;
    // Both the point and the comma type the separator of the number format.
    QKeyEvent typed(QEvent::KeyPress, sep == ',' ? Qt::Key_Comma : Qt::Key_Period, k->modifiers(),
                    QString(QLatin1Char(sep)), k->isAutoRepeat(), static_cast<quint16>(k->count()));
    QCoreApplication::sendEvent(target, &typed);
    return true;
  }
  return false;
}

}  // namespace qev

#include "platform/gui/QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace qev {

BoxAnswer QtMessages::show(BoxKind kind, const std::string& text, const std::string& caption) {
  const QString t = QString::fromStdString(text), c = QString::fromStdString(caption);
  switch (kind) {
    case BoxKind::Error:
      QMessageBox::critical(parent_, c, t);
      return BoxAnswer::Ok;
    case BoxKind::Information:
      QMessageBox::information(parent_, c, t);
      return BoxAnswer::Ok;
    case BoxKind::Note: {
      QMessageBox box(QMessageBox::NoIcon, c, t, QMessageBox::Ok, parent_);
      box.exec();
      return BoxAnswer::Ok;
    }
    case BoxKind::Question: {
      auto r = QMessageBox::question(parent_, c, t, QMessageBox::Yes | QMessageBox::No);
      return r == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    }
    case BoxKind::Confirm: {
      auto r = QMessageBox::question(parent_, c, t, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
      return r == QMessageBox::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
    }
  }
  return BoxAnswer::Ok;
}

bool QtShell::openAddress(const std::string& address) {
  if (!isOpenableAddress(address)) return false;
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

void QtProgress::start(int maximum) {
  if (onChange) onChange(0, maximum);
}
void QtProgress::step(int position) {
  if (onChange) onChange(position, -2);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
void QtProgress::finish() {
  if (onChange) onChange(0, -1);
}
void QtProgress::busy(bool on) {
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtHelp::showContext(int context) {
  QMessageBox::information(QApplication::activeWindow(), "Hilfe",
                           QString("Hilfe zum Thema %1 ist in dieser Ausgabe nicht enthalten.").arg(context));
}

namespace {
QtProgress* g_progress = nullptr;
}
QtProgress* qtProgress() { return g_progress; }

void installQtServices(QWidget* mainWindow) {
  static QtMessages messages;
  static QtShell shell;
  static QtProgress progress;
  static QtHelp help;
  g_progress = &progress;
  messages.setParent(mainWindow);
  Services s = services();
  s.messages = &messages;
  s.shell = &shell;
  s.progress = &progress;
  s.help = &help;
  installServices(s);
}

}  // namespace qev

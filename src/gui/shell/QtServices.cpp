#include "gui/shell/QtServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "gui/design/DesignWindow.h"
#include "gui/shell/Language.h"
#include "gui/shell/MainWindow.h"
#include "state/LanguageTexts.h"

namespace qev {

BoxAnswer QtMessages::showBox(BoxKind kind, const std::string& text, const std::string& caption) {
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
    case BoxKind::Warning:
      QMessageBox::warning(parent_, c, t);
      return BoxAnswer::Ok;
    case BoxKind::Question: {
      auto r = QMessageBox::question(parent_, c, t, QMessageBox::Yes | QMessageBox::No);
      return r == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    }
    case BoxKind::SaveQuestion: {
      QMessageBox box(QMessageBox::NoIcon, c, t, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
      const int r = box.exec();
      return r == QMessageBox::Yes ? BoxAnswer::Yes : r == QMessageBox::No ? BoxAnswer::No : BoxAnswer::Cancel;
    }
    case BoxKind::Confirm: {
      auto r = QMessageBox::question(parent_, c, t, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
      return r == QMessageBox::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
    }
  }
  return BoxAnswer::Ok;
}

BoxAnswer QtMessages::confirmBox(const std::string& text, const std::string& caption, const std::string& okText,
                                 const std::string& cancelText) {
  QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok | QMessageBox::Cancel, parent_);
  box.button(QMessageBox::Ok)->setText(QString::fromStdString(okText));
  box.button(QMessageBox::Cancel)->setText(QString::fromStdString(cancelText));
  return box.exec() == QMessageBox::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
}

bool QtShell::openAddress(const std::string& address) {
  if (!isOpenableAddress(address)) return false;
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

void QtProgress::start(int maximum) {
  if (!frmHaupt) return;
  QProgressBar* bar = frmHaupt->ProgressBar1;
  bar->setRange(0, maximum);
  bar->setValue(0);
  bar->show();
}
void QtProgress::step(int position) {
  if (frmHaupt) frmHaupt->ProgressBar1->setValue(position);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
void QtProgress::finish() {
  if (frmHaupt) frmHaupt->ProgressBar1->hide();
}

void QtNotes::clear() {
  if (frmQev) frmQev->mm_vorschau->clear();
}
void QtNotes::add(const std::string& line) {
  if (frmQev) frmQev->mm_vorschau->append(QString::fromStdString(line));
}
void QtProgress::busy(bool on) {
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtHelp::showContext(int context) {
  services().messages->show(BoxKind::Information, uSprache::getText(1410, {gui::helpFile(), std::to_string(context)}),
                            uSprache::getText(29));
}

void installQtNotes() {
  static QtNotes notes;
  Services s = services();
  s.notes = &notes;
  installServices(s);
}

QString qtFilter(const std::string& filter) {
  // Already in Qt's own form ("PDF (*.pdf)", "*.pdf"): taken as it is.
  if (filter.find('|') == std::string::npos) return QString::fromStdString(filter);
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    // "*.*" is every file, also one without an extension; Qt reads it as names with a dot.
    const QString pattern = parts[i + 1] == "*.*" ? QString("*") : parts[i + 1];
    QString name = parts[i];
    if (const qsizetype open = name.indexOf('('); open >= 0) name = name.left(open).trimmed();
    out << name + " (" + pattern + ")";
  }
  return out.join(";;");
}

QString defaultSuffix(const std::string& filter) {
  // The extension of the first pattern: "BO1" of "...|*.BO1|...", "pdf" of "*.pdf".
  const QString f = QString::fromStdString(filter);
  const QString first = f.contains('|') ? f.section('|', 1, 1) : f;
  return first.startsWith("*.") && first != "*.*" ? first.mid(2) : QString();
}

QString startFolder(const std::string& dir) {
  // Never the folder the process happens to run in.
  return dir.empty() ? QDir::homePath() : QString::fromStdString(dir);
}

void prepareFileDialog(QFileDialog& d, const std::string& title, const std::string& filter, const std::string& at,
                       bool save) {
  d.setWindowTitle(QString::fromStdString(title));
  d.setNameFilters(qtFilter(filter).split(";;"));
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) d.setDefaultSuffix(defaultSuffix(filter));
  const QFileInfo f(startFolder(at));
  if (!at.empty() && !f.isDir()) {
    d.setDirectory(f.absolutePath());
    d.selectFile(f.fileName());
  } else {
    d.setDirectory(f.absoluteFilePath());
  }
}

namespace {
QWidget* dialogParent() { return frmHaupt; }
}  // namespace

std::string QtFileDialogs::askOpen(const std::string& title, const std::string& filter, const std::string& dir) {
  QFileDialog d(dialogParent());
  prepareFileDialog(d, title, filter, dir, false);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().front().toStdString();
}

std::string QtFileDialogs::askSave(const std::string& title, const std::string& filter, const std::string& suggested) {
  // The overwrite question is the dialog's own.
  QFileDialog d(dialogParent());
  prepareFileDialog(d, title, filter, suggested, true);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().front().toStdString();
}

std::vector<std::string> QtFileDialogs::askOpenMany(const std::string& title, const std::string& filter,
                                                    const std::string& dir) {
  QFileDialog d(dialogParent());
  prepareFileDialog(d, title, filter, dir, false);
  d.setFileMode(QFileDialog::ExistingFiles);
  std::vector<std::string> out;
  if (d.exec() != QDialog::Accepted) return out;
  for (const QString& f : d.selectedFiles()) out.push_back(f.toStdString());
  return out;
}

void installQtServices(QWidget* mainWindow) {
  static QtMessages messages;
  static QtFileDialogs files;
  static QtShell shell;
  static QtProgress progress;
  static QtHelp help;
  messages.setParent(mainWindow);
  Services s = services();
  s.messages = &messages;
  s.shell = &shell;
  s.progress = &progress;
  s.help = &help;
  s.files = &files;
  installServices(s);
}

}  // namespace qev

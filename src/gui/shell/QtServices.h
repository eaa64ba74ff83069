#pragma once
#include <QFileDialog>
#include <QWidget>

#include "platform/Services.h"

namespace qev {

// Message boxes on top of the given window (the main window once it exists).
class QtMessages : public IMessages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* p) { parent_ = p; }
  BoxAnswer showBox(BoxKind kind, const std::string& text, const std::string& caption) override;
  BoxAnswer confirmBox(const std::string& text, const std::string& caption, const std::string& okText,
                       const std::string& cancelText) override;

 private:
  QWidget* parent_;
};

class QtShell : public IShell {
 public:
  bool openAddress(const std::string& address) override;
};

// The progress bar of the main window's status bar, and the busy cursor.
class QtProgress : public IProgress {
 public:
  void start(int maximum) override;
  void step(int position) override;
  void finish() override;
  void busy(bool on) override;
};

// The notes memo of the design window (mm_vorschau); nothing while it does not exist.
class QtNotes : public INotes {
 public:
  void clear() override;
  void add(const std::string& line) override;
};

// Help by context number: the help files of the editions are not part of this build, so an
// information box in the user's language names the help file and the topic asked for.
class QtHelp : public IHelp {
 public:
  void showContext(int context) override;
};

// Qt's file dialogs; a save dialog asks before it overwrites a file. The filter is a list of
// patterns ("*.pdf") or Qt's "Name (*.ext)" form.
class QtFileDialogs : public IFileDialogs {
 public:
  std::string askOpen(const std::string& title, const std::string& filter, const std::string& dir) override;
  std::string askSave(const std::string& title, const std::string& filter, const std::string& suggested) override;
  std::vector<std::string> askOpenMany(const std::string& title, const std::string& filter,
                                       const std::string& dir) override;
};
// "A (*.x)|*.x|B (*.*)|*.*" as a Qt name filter "A (*.x);;B (*)": "*.*" lists every file, one
// without an extension too.
QString qtFilter(const std::string& filter);
// The extension a save dialog gives a name typed without one: that of the filter's first pattern.
QString defaultSuffix(const std::string& filter);
// The folder a file dialog starts in: dir, or the user's home folder for none.
QString startFolder(const std::string& dir);
// A file dialog as the services show it: title, filter, default extension (save), and where it
// starts (a file's folder with the file proposed, a folder, or the home folder).
void prepareFileDialog(QFileDialog& d, const std::string& title, const std::string& filter, const std::string& at,
                       bool save);

// Installs the Qt services; the objects live for the program's run.
void installQtServices(QWidget* mainWindow);
// Installs the notes memo alone.
void installQtNotes();

}  // namespace qev

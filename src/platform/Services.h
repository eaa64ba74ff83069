#pragma once
// The ways the calculation and the file code reach the user and the machine. The window
// layer installs Qt implementations at start-up; tests install recording fakes.
#include <functional>
#include <string>
#include <vector>

namespace qev {

// Note: OK only, no icon. Warning: OK only, the warning icon. Question: Yes and No. Confirm: OK
// and Cancel. SaveQuestion: Yes, No and Cancel, no icon.
enum class BoxKind { Error, Information, Note, Warning, Question, Confirm, SaveQuestion };
enum class BoxAnswer { Ok, Yes, No, Cancel };

class IMessages {
 public:
  virtual ~IMessages() = default;
  // A modal box with this text and caption; the answer for a question or a confirmation
  // (Ok or Cancel), Ok otherwise.
  BoxAnswer show(BoxKind kind, const std::string& text, const std::string& caption) {
    ++shown_;
    return showBox(kind, text, caption);
  }
  // A warning whose two buttons carry the captions given: Ok for the first, Cancel for the
  // second. Where the captions cannot be set it is an OK / Cancel confirmation.
  BoxAnswer confirmWith(const std::string& text, const std::string& caption, const std::string& okText,
                        const std::string& cancelText) {
    ++shown_;
    return confirmBox(text, caption, okText, cancelText);
  }
  // How many boxes have been shown so far: a dialog tells by it whether leaving a field did.
  unsigned long long shown() const { return shown_; }

 protected:
  virtual BoxAnswer showBox(BoxKind kind, const std::string& text, const std::string& caption) = 0;
  virtual BoxAnswer confirmBox(const std::string& text, const std::string& caption, const std::string& /*okText*/,
                               const std::string& /*cancelText*/) {
    return showBox(BoxKind::Confirm, text, caption);
  }

 private:
  unsigned long long shown_ = 0;
};

// The notes memo of the design window: the silent checks write their notes here.
class INotes {
 public:
  virtual ~INotes() = default;
  virtual void clear() = 0;
  virtual void add(const std::string& line) = 0;
};

class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual void start(int maximum) = 0;
  virtual void step(int position) = 0;
  virtual void finish() = 0;
  virtual void busy(bool on) = 0;  // busy cursor
};

// Trace files of the internal switches. open() returns false when the file cannot be
// written or is marked read-only; the caller then reports once and switches the trace off.
class ITrace {
 public:
  virtual ~ITrace() = default;
  virtual bool open(const std::string& path) = 0;
  virtual void writeLine(const std::string& line) = 0;
  virtual void close() = 0;
  // Asks where to save a trace file; empty when the user cancels.
  virtual std::string askSavePath(const std::string& suggested) = 0;
};

class IFileDialogs {
 public:
  virtual ~IFileDialogs() = default;
  virtual std::string askOpen(const std::string& title, const std::string& filter, const std::string& dir) = 0;
  virtual std::string askSave(const std::string& title, const std::string& filter, const std::string& suggested) = 0;
  // Several files at once, in the order the dialog lists them; empty when cancelled.
  virtual std::vector<std::string> askOpenMany(const std::string& title, const std::string& filter,
                                               const std::string& dir) = 0;
};
// A filter is "description|pattern" pairs joined by '|': "Borka-Dateien (*.BO1)|*.BO1|...".

class IShell {
 public:
  virtual ~IShell() = default;
  // Opens an http, https or mailto address; anything else is refused (false).
  virtual bool openAddress(const std::string& address) = 0;
};

class IHelp {
 public:
  virtual ~IHelp() = default;
  virtual void showContext(int context) = 0;
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual int todayYYYYMMDD() = 0;
};

struct Services {
  IMessages* messages = nullptr;
  INotes* notes = nullptr;
  IProgress* progress = nullptr;
  ITrace* trace = nullptr;
  IFileDialogs* files = nullptr;
  IShell* shell = nullptr;
  IHelp* help = nullptr;
  IClock* clock = nullptr;
};

// The installed services; every member is set (a silent default until the front end or a
// test installs its own).
Services& services();
void installServices(const Services& s);

// True for the address schemes the shell may open.
bool isOpenableAddress(const std::string& address);

// The file path names (through links) exists and is marked read-only: no write permission for
// anyone, or the system refuses us the write to it (not a file system mounted read-only,
// which refuses every file). A superuser's write is never refused, so the bits
// are what the user set. No writer of ours replaces such a file.
bool isReadOnlyFile(const std::string& path);

}  // namespace qev

#pragma once
// Recording fakes of the services. A box that a test did not expect fails the test unless
// the test says it expects boxes.
#include <deque>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace qev::test {

struct Box {
  BoxKind kind;
  std::string text, caption;
};

class FakeMessages : public IMessages {
 public:
  BoxAnswer showBox(BoxKind kind, const std::string& text, const std::string& caption) override;
  std::vector<Box> boxes;
  std::deque<BoxAnswer> answers;  // answers to questions and confirmations, in order; No / Cancel when empty
  bool expectBoxes = false;
};

class FakeNotes : public INotes {
 public:
  void clear() override { lines.clear(); }
  void add(const std::string& l) override { lines.push_back(l); }
  std::vector<std::string> lines;
};

class FakeProgress : public IProgress {
 public:
  void start(int m) override { maximum = m, starts++; }
  void step(int p) override { steps.push_back(p); }
  void finish() override { finishes++; }
  void busy(bool on) override { busyOn = on; }
  int maximum = 0, starts = 0, finishes = 0;
  bool busyOn = false;
  std::vector<int> steps;
};

class FakeShell : public IShell {
 public:
  bool openAddress(const std::string& a) override {
    opened.push_back(a);
    return answers && isOpenableAddress(a);
  }
  std::vector<std::string> opened;
  bool answers = true;  // false: no program takes the address (no browser, no mail program)
};

class FakeHelp : public IHelp {
 public:
  void showContext(int c) override { contexts.push_back(c); }
  std::vector<int> contexts;
};

class FakeClock : public IClock {
 public:
  int todayYYYYMMDD() override { return today; }
  int today = 20261231;
};

// File dialogs answered from queues, recording what they were asked; a dialog with no answer
// queued is cancelled.
class FakeFileDialogs : public IFileDialogs {
 public:
  struct Ask {
    std::string kind, title, filter, preset;
  };
  std::string askOpen(const std::string& t, const std::string& f, const std::string& d) override {
    asked.push_back({"open", t, f, d});
    return next(openAnswers);
  }
  std::string askSave(const std::string& t, const std::string& f, const std::string& s) override {
    asked.push_back({"save", t, f, s});
    return next(saveAnswers);
  }
  std::vector<std::string> askOpenMany(const std::string& t, const std::string& f, const std::string& d) override {
    asked.push_back({"openMany", t, f, d});
    if (manyAnswers.empty()) return {};
    auto a = manyAnswers.front();
    manyAnswers.pop_front();
    return a;
  }
  std::deque<std::string> openAnswers, saveAnswers;
  std::deque<std::vector<std::string>> manyAnswers;
  std::vector<Ask> asked;

 private:
  static std::string next(std::deque<std::string>& q) {
    if (q.empty()) return {};
    std::string a = q.front();
    q.pop_front();
    return a;
  }
};

// Installs a fresh set of fakes for the life of the object and restores the silent
// defaults afterwards.
class FakeServices {
 public:
  FakeServices();
  ~FakeServices();
  // Installs them again (after a reset for tests).
  void install();
  FakeMessages messages;
  FakeNotes notes;
  FakeProgress progress;
  FakeShell shell;
  FakeHelp help;
  FakeClock clock;
  FakeFileDialogs files;
};

}  // namespace qev::test

#include "platform/Services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>

namespace qev {

namespace {
struct SilentMessages : IMessages {
  BoxAnswer showBox(BoxKind kind, const std::string&, const std::string&) override {
    if (kind == BoxKind::Question) return BoxAnswer::No;
    return kind == BoxKind::Confirm ? BoxAnswer::Cancel : BoxAnswer::Ok;
  }
};
struct SilentNotes : INotes {
  void clear() override {}
  void add(const std::string&) override {}
};
struct SilentProgress : IProgress {
  void start(int) override {}
  void step(int) override {}
  void finish() override {}
  void busy(bool) override {}
};
struct FileTrace : ITrace {
  std::ofstream f;
  bool open(const std::string& path) override {
    f.close();
    f.clear();
    // Written in place, so a protected file would lose its bytes though it keeps its bits.
    if (isReadOnlyFile(path)) return false;
    f.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    return f.is_open();
  }
  void writeLine(const std::string& line) override {
    if (f.is_open()) f << line << "\r\n";
  }
  void close() override { f.close(); }
  std::string askSavePath(const std::string& suggested) override { return suggested; }
};
struct NoFiles : IFileDialogs {
  std::string askOpen(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::string askSave(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::vector<std::string> askOpenMany(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
};
struct NoShell : IShell {
  bool openAddress(const std::string&) override { return false; }
};
struct NoHelp : IHelp {
  void showContext(int) override {}
};
struct SystemClock : IClock {
  int todayYYYYMMDD() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
  }
};

Services defaults() {
  static SilentMessages m;
  static SilentNotes n;
  static SilentProgress p;
  static FileTrace t;
  static NoFiles f;
  static NoShell s;
  static NoHelp h;
  static SystemClock c;
  return Services{&m, &n, &p, &t, &f, &s, &h, &c};
}

Services& current() {
  static Services s = defaults();
  return s;
}
}  // namespace

Services& services() { return current(); }

void installServices(const Services& s) {
  Services d = defaults();
  Services& c = current();
  c.messages = s.messages ? s.messages : d.messages;
  c.notes = s.notes ? s.notes : d.notes;
  c.progress = s.progress ? s.progress : d.progress;
  c.trace = s.trace ? s.trace : d.trace;
  c.files = s.files ? s.files : d.files;
  c.shell = s.shell ? s.shell : d.shell;
  c.help = s.help ? s.help : d.help;
  c.clock = s.clock ? s.clock : d.clock;
}

bool isOpenableAddress(const std::string& a) {
  auto starts = [&](const char* p) {
    std::string s(p);
    if (a.size() <= s.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != s[i]) return false;
    return true;
  };
  if (!(starts("http://") || starts("https://") || starts("mailto:"))) return false;
  for (char c : a)
    if (static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == '"') return false;
  return true;
}

bool isReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  // A file system mounted read-only refuses every file on it, not this one: the write itself then
  // fails with the system's reason, which names it.
  return ::access(path.c_str(), W_OK) != 0 && errno != EROFS;
}

}  // namespace qev

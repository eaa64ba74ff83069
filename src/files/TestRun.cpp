#include "files/TestRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/AtomicWrite.h"
#include "files/FileCommands.h"
#include "files/ProjectData.h"
#include "files/ProjectFormat.h"
#include "files/ProjectReader.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "present/ResultButton.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"

namespace uTestlauf {
using namespace qev;
using uSprache::getText;
namespace fs = std::filesystem;

namespace {

// Letters of Windows-1252 (and ASCII) to lower case; the logs are compared in that code page.
std::string lower(const std::string& s) {
  std::string r = s;
  for (char& ch : r) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = static_cast<char>(c + 0x20);
  }
  return r;
}

bool isBlockHeader(const std::string& l) {
  const auto p = l.find("uebeltyp[");
  return p != std::string::npos && p >= 1;
}

// A block header before its " ::: " (the blank and the time stamp after it dropped); the whole
// line without ":::" or with it at the start.
std::string shortHeader(const std::string& l) {
  const auto p = l.find(":::");
  if (p == std::string::npos || p == 0) return l;
  return l.substr(0, p - 1);
}

// What two lines are matched on: letter case does not count, and the time stamp of a block
// header does not either, or every block of a later run would be reported as new.
std::string key(const std::string& l) { return lower(isBlockHeader(l) ? shortHeader(l) : l); }

// A line of a log with the block header it belongs to (shortened; empty before the first).
struct Entry {
  const std::string* line;
  std::string block;
  bool header;
};

std::vector<Entry> entries(const Lines& log) {
  std::vector<Entry> v;
  v.reserve(log.size());
  std::string block;
  for (const std::string& l : log) {
    const bool h = isBlockHeader(l);
    if (h) block = shortHeader(l);
    v.push_back({&l, block, h});
  }
  return v;
}

// Each line after the block header it belongs to, the header written once before its first
// line; the headers themselves are not listed.
void group(const std::vector<Entry>& in, Lines& out) {
  std::string last;
  for (const Entry& e : in) {
    if (e.header) continue;
    if (e.block != last) {
      out.push_back(e.block);
      last = e.block;
    }
    out.push_back(*e.line);
  }
}

std::string stem(const std::string& file) { return fs::path(file).stem().string(); }

std::string folderOf(const std::string& folder, const std::string& file) {
  if (!folder.empty()) return folder.back() == '/' ? folder : folder + "/";
  const std::string p = fs::path(file).parent_path().string();
  return p.empty() ? std::string("/") : p + "/";
}

bool exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// Replaced whole or not at all, keeping the old file's permissions; a file the user protected
// is refused with the save-failure box (false, no further box).
bool writeLines(const std::string& path, const Lines& lines, bool& refused) {
  refused = uDatei::refuseReadOnly(path);
  if (refused) return false;
  std::string bytes, why;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return uDatei::replaceFile(path, bytes, why);
}

// The lines of a text file (CR LF or LF); false when it does not open.
bool readLines(const std::string& path, Lines& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return true;
}

// One question for a list of files; true for OK.
bool confirmFiles(int line, const std::vector<std::string>& files) {
  std::string text = getText(line);
  const std::size_t shown = std::min<std::size_t>(files.size(), 10);
  for (std::size_t i = 0; i < shown; ++i) text += "\r\n" + files[i];
  if (files.size() > shown) text += "\r\n...";
  return services().messages->show(BoxKind::Confirm, text, getText(2204)) == BoxAnswer::Ok;
}

// The "*.txt" directly in the folder (no sub-folders), sorted; false when it cannot be listed.
bool listLogs(const std::string& folder, std::vector<std::string>& out) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec || folder.empty()) return false;
  for (; it != end; it.increment(ec)) {
    if (ec) return false;
    const fs::path& p = it->path();
    std::error_code e2;
    if (p.extension() == ".txt" && fs::is_regular_file(p, e2)) out.push_back(p.string());
  }
  std::sort(out.begin(), out.end());
  return true;
}

// memoSpeichern and vergleichen2 for the file just calculated.
FileOutcome logAndCompare(const std::string& project, const std::string& folder) {
  DesignState& S = state();
  FileOutcome o;
  o.project = project;
  o.log = logPath(project);
  Lines neu;
  for (const std::string& l : S.TListTestlauf) neu.push_back(uDatei::toCp1252(l));
  bool refused = false;
  if (!writeLines(o.log, neu, refused)) {
    if (!refused) services().messages->show(BoxKind::Error, getText(2205, {o.log}), getText(280));
    o.result = FileOutcome::Skipped;
    return o;
  }
  const std::string ref = referencePath(folder, project);
  Lines alt;
  const bool have = exists(ref);
  if (have) readLines(ref, alt);  // a reference that does not open counts as empty
  const Lines diff = vergleichen(neu, alt, have, stem(project) + ".QEV");
  if (diff.empty()) {
    o.result = FileOutcome::Same;
    return o;
  }
  o.result = have ? FileOutcome::Different : FileOutcome::NoReference;
  const std::string target = differencePath(folder, project);
  std::error_code ec;
  fs::create_directories(fs::path(target).parent_path(), ec);
  if (writeLines(target, diff, refused))
    o.differences = target;
  else if (!refused)
    services().messages->show(BoxKind::Error, getText(2205, {target}), getText(280));
  return o;
}

// The test-run mode for the life of a run, and the user's design back at its end.
struct Lauf {
  uDatei::DesignInputs saved = uDatei::captureInputs(state());
  Lauf() {
    DesignState& S = state();
    S.boolTestlauf = true;
    S.TListTestlauf.clear();
    S.varTestlaufListe.clear();
  }
  ~Lauf() {
    DesignState& S = state();
    S.boolTestlauf = false;
    S.TListTestlauf.clear();
    S.varTestlaufListe.clear();
    try {
      uDatei::restoreDesign(saved);
    } catch (...) {
      // The design was the user's before: it read then, so it reads now; nothing to add.
    }
  }
};

}  // namespace

Lines vergleichen(const Lines& neu, const Lines& referenz, bool haveReference, const std::string& label) {
  Lines result;
  if (!haveReference) {
    result.push_back("Es ist keine QE0-DAtei vorhanden!");
  } else {
    std::vector<Entry> rest = entries(neu), altNur;
    std::vector<std::string> keys;
    keys.reserve(rest.size());
    for (const Entry& e : rest) keys.push_back(key(*e.line));
    for (const Entry& e : entries(referenz)) {
      const auto it = std::find(keys.begin(), keys.end(), key(*e.line));
      if (it != keys.end()) {
        rest.erase(rest.begin() + (it - keys.begin()));
        keys.erase(it);
      } else {
        altNur.push_back(e);
      }
    }
    group(altNur, result);
    if (!result.empty()) result.insert(result.begin(), "nur in alter Datei vorhanden:");
    if (rest.size() > 4) {
      result.push_back(" ");
      result.push_back("nur in neuer Datei vorhanden:");
      group(rest, result);
    }
  }
  if (!result.empty()) {
    result.insert(result.begin(), " ");
    result.insert(result.begin(), label);
  }
  return result;
}

std::string logPath(const std::string& projectFile) { return fs::path(projectFile).replace_extension(".txt").string(); }

std::string referencePath(const std::string& folder, const std::string& projectFile) {
  return folderOf(folder, projectFile) + "QE0/" + stem(projectFile) + ".QE0";
}

std::string differencePath(const std::string& folder, const std::string& projectFile) {
  return folderOf(folder, projectFile) + "Fehler/Unterschiede_" + stem(projectFile) + ".txt";
}

RunOutcome runFiles(const std::vector<std::string>& files, const std::string& folder) {
  RunOutcome r;
  if (files.empty()) return r;
  std::vector<std::string> replaced;
  for (const std::string& f : files) {
    if (exists(logPath(f))) replaced.push_back(logPath(f));
    if (exists(differencePath(folder, f))) replaced.push_back(differencePath(folder, f));
  }
  if (!replaced.empty() && !confirmFiles(2200, replaced)) {
    r.cancelled = true;
    return r;
  }
  const Lauf lauf;
  IProgress& bar = *services().progress;
  bar.start(static_cast<int>(files.size()));
  int pos = 0;
  for (const std::string& f : files) {
    // The reader resets the design and reports a file it cannot take; that file is skipped.
    if (!uDatei::versionstest(f, true)) {
      r.files.push_back({FileOutcome::Skipped, f, "", ""});
    } else {
      uQEV::btnBerechnungClick();
      r.files.push_back(logAndCompare(f, folder));
    }
    bar.step(++pos);
  }
  bar.finish();
  return r;
}

RunOutcome btnTestlaufClick() {
  const std::string folder = state().pfadTestlaufOrdner;
  const auto files = services().files->askOpenMany("", uDatei::fileFilter(), folder);
  if (files.empty()) return RunOutcome{true, {}};
  return runFiles(files, folder);
}

bool BitBtn4Click() {
  const std::string folder = state().pfadTestlaufOrdner;
  std::vector<std::string> logs;
  if (!listLogs(folder, logs)) {
    services().messages->show(BoxKind::Error, getText(2206), getText(280));
    return false;
  }
  if (logs.empty()) {
    services().messages->show(BoxKind::Error, getText(2207), getText(280));
    return false;
  }
  if (!confirmFiles(2201, logs)) return false;
  std::string failed;
  for (const std::string& l : logs) {
    const fs::path p(l);
    std::error_code ec;
    fs::create_directories(p.parent_path() / "QE0", ec);
    const fs::path reference = p.parent_path() / "QE0" / (p.stem().string() + ".QE0");
    // A reference the user protected stays, as every file the program would replace does.
    if (const std::string why = uDatei::protectionOf(reference.string()); !why.empty()) {
      failed += "\r\n" + p.filename().string() + ":  " + why;
      continue;
    }
    // One rename replaces the old reference: it is never gone before the new one is there.
    fs::rename(p, reference, ec);
    if (ec) failed += "\r\n" + p.filename().string() + ":  " + ec.message() + " (" + std::to_string(ec.value()) + ")";
  }
  if (!failed.empty()) {
    services().messages->show(BoxKind::Note, getText(2208) + failed, getText(2204));
    return false;
  }
  return true;
}

bool BitBtn3Click() {
  const std::string folder = state().pfadTestlaufOrdner;
  std::vector<std::string> logs;
  if (!listLogs(folder, logs)) {
    services().messages->show(BoxKind::Error, getText(2206), getText(280));
    return false;
  }
  if (logs.empty() || !confirmFiles(2202, logs)) return false;
  bool all = true;
  for (const std::string& l : logs) {
    std::error_code ec;
    all = fs::remove(l, ec) && all;
  }
  return all;
}

}  // namespace uTestlauf

#pragma once
// The test run of the internal settings: every chosen project file is read, calculated as
// the result button does with full logging, its log written beside it and compared line by
// line with the reference log of an earlier run; the differences go to a file per project.
// Callable without the window, so the committed corpus of project files runs in the tests.
//
// Files of the test folder T (with a trailing '/'), P a project file's name without folder
// and extension:
//   log              beside the project file, extension ".txt" (Windows-1252, CR LF)
//   reference log    T + "QE0/" + P + ".QE0"
//   difference file  T + "Fehler/" + "Unterschiede_" + P + ".txt"
// No file is replaced, moved or deleted without the user's confirmation through the message
// service; a log or difference file marked read-only is refused with the save-failure box and
// left as it is. The user's open design is put back after the run.
#include <string>
#include <vector>

namespace uTestlauf {

using Lines = std::vector<std::string>;

// Lines of the difference file for a new log against its reference log (haveReference false:
// there is none); empty when nothing differs. label is the first line. Letter case does not
// count, and block headers are matched without the time stamp after their " ::: ".
Lines vergleichen(const Lines& neu, const Lines& referenz, bool haveReference, const std::string& label);

// The log of a project file, the reference log and the difference file of the test folder.
std::string logPath(const std::string& projectFile);
std::string referencePath(const std::string& folder, const std::string& projectFile);
std::string differencePath(const std::string& folder, const std::string& projectFile);

struct FileOutcome {
  enum Result { Same, Different, NoReference, Skipped } result = Skipped;
  std::string project, log, differences;  // differences: the file written, empty when none
};
struct RunOutcome {
  bool cancelled = false;  // the file choice or the replacement question was cancelled
  std::vector<FileOutcome> files;
};

// The run over these files with the test folder folder (empty: the folder of each file).
// Asks once before any existing log or difference file is replaced; an unreadable file is
// reported by the reader and skipped, the run goes on.
RunOutcome runFiles(const std::vector<std::string>& files, const std::string& folder);

// btnTestlaufClick: the project files chosen in the file dialog at pfadTestlaufOrdner, run.
RunOutcome btnTestlaufClick();

// BitBtn4Click: after one confirmation, moves every "*.txt" directly in the test folder to
// T + "QE0/" + its name + ".QE0", replacing the reference log. False when nothing was moved.
bool BitBtn4Click();
// BitBtn3Click: after one confirmation, deletes every "*.txt" directly in the test folder.
bool BitBtn3Click();

}  // namespace uTestlauf

#pragma once
// Files written whole or not at all: the bytes go to a new file beside the target, flushed to
// the disk and renamed over it, with the replaced file's permissions. Through a symbolic link
// the file the link names is written and the link stays. A file marked read-only is never
// replaced; a writer at a path the user chose refuses it with the save-failure box.
#include <filesystem>
#include <string>

namespace uDatei {

// A write that failed, with the system's reason.
struct SaveFailure {
  std::string reason;
};

// The file a path names, through any symbolic links; a link that names no file yet names the
// file to create.
std::filesystem::path linkTarget(const std::filesystem::path& path);

// The file path names (through links) exists and is marked read-only: no write permission for
// anyone, or the system refuses us the write. The rename of a new file over it would replace it
// all the same, and a superuser's write is never refused, so the bits are what the user set.
// Throws SaveFailure for a loop of links.
bool isReadOnly(const std::string& path);

// The error box of a file that could not be saved: the file, the reason, and that the previous
// file is as it was.
void showSaveFailure(const std::string& path, const std::string& reason);
// Why no writer may replace the file path names: text 2256 for a read-only file, the system's
// reason for a loop of links; empty when it may be written.
std::string protectionOf(const std::string& path);
// True, after the save-failure box, when path names a read-only file (or a loop of links): the
// file stays as it is. Every writer at a path the user chose asks this before it writes.
bool refuseReadOnly(const std::string& path);

// Throws SaveFailure, also for a read-only target.
void writeAtomically(const std::string& path, const std::string& bytes);

// The same, false with the reason instead of throwing.
bool replaceFile(const std::string& path, const std::string& bytes, std::string& reason);

// For writers that need a file name (a library writing a workbook): a new, empty file of our
// own beside the file path names, and that file's content put in path's place and the file
// removed. Both false with the reason.
bool tempFileBeside(const std::string& path, std::string& tmp, std::string& reason);
bool replaceFromFile(const std::string& path, const std::string& tmp, std::string& reason);

}  // namespace uDatei

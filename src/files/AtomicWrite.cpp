#include "files/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "state/LanguageTexts.h"

namespace uDatei {
using namespace qev;

namespace fs = std::filesystem;

namespace {
std::string systemReason(int err) { return std::strerror(err); }
}  // namespace

// The file a path names, through any symbolic links: saving through a link writes the file it
// points to and keeps the link. A link that names no file yet names the file to create.
// Up to 40 links are followed, as the system follows them when it opens a path.
fs::path linkTarget(const fs::path& path) {
  fs::path p = path;
  for (int hops = 0;; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    if (hops == 40) throw SaveFailure{systemReason(ELOOP)};
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) return p;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
}

bool isReadOnly(const std::string& path) { return isReadOnlyFile(linkTarget(path).string()); }

void showSaveFailure(const std::string& path, const std::string& reason) {
  using uSprache::getText;
  services().messages->show(BoxKind::Error, getText(2050) + "\r\n" + path + "\r\n" + reason + "\r\n" + getText(2051),
                            getText(280));
}

std::string protectionOf(const std::string& path) {
  try {
    return isReadOnly(path) ? uSprache::getText(2256) : std::string();
  } catch (const SaveFailure& f) {
    return f.reason;
  }
}

bool refuseReadOnly(const std::string& path) {
  const std::string why = protectionOf(path);
  if (why.empty()) return false;
  showSaveFailure(path, why);
  return true;
}

// Writes all bytes to a new file beside path, flushes it to the disk and renames it over path.
void writeAtomically(const std::string& path, const std::string& bytes) {
  const fs::path target = linkTarget(path);
  // The rename would replace a protected file as readily as any other.
  if (isReadOnlyFile(target.string())) throw SaveFailure{uSprache::getText(2256)};
  // A new file of our own: never one that is already there, nor through a link of that name.
  fs::path tmp;
  int fd = -1;
  for (int n = 0; fd < 0; ++n) {
    tmp = target.parent_path() /
          (target.filename().string() + ".~" + std::to_string(::getpid()) + (n ? "-" + std::to_string(n) : ""));
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && (errno != EEXIST || n >= 100)) throw SaveFailure{systemReason(errno)};
  }
  // The saved file keeps the permissions of the one it replaces.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw SaveFailure{systemReason(err)};
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto& hook = testHooks().writeProjectBytes;
    const long n = hook ? hook(fd, bytes.data() + done, bytes.size() - done)
                        : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    if (n == 0) fail(EIO);
    done += static_cast<std::size_t>(n);
  }
  // On the disk before the name points to it: a crash after the rename never leaves an empty file.
  if (const auto& seen = testHooks().flushingProjectFile) seen(fd);
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    throw SaveFailure{systemReason(err)};
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    throw SaveFailure{systemReason(err)};
  }
  // The new name on the disk too; the file is saved already, so a folder that cannot be
  // flushed is no failure.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string& reason) {
  try {
    writeAtomically(path, bytes);
    return true;
  } catch (const SaveFailure& f) {
    reason = f.reason;
    return false;
  }
}

bool tempFileBeside(const std::string& path, std::string& tmp, std::string& reason) {
  try {
    tmp = linkTarget(path).string() + ".qev-XXXXXX";
  } catch (const SaveFailure& f) {
    reason = f.reason;
    return false;
  }
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    reason = systemReason(errno);
    return false;
  }
  ::close(fd);
  return true;
}

bool replaceFromFile(const std::string& path, const std::string& tmp, std::string& reason) {
  std::ifstream in(tmp, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const bool read = in.is_open() && !in.bad();
  in.close();
  std::error_code ec;
  fs::remove(tmp, ec);
  if (!read) {
    reason = systemReason(EIO);
    return false;
  }
  return replaceFile(path, bytes, reason);
}

}  // namespace uDatei

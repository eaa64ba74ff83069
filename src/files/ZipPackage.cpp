/*
 * Reads single parts of a zip archive with libzip and writes a changed archive through a temporary
 * copy. Replacements and removals are only noted in memory; replaced_ and removed_ never share a
 * name, and read asks them before it looks into the archive. saveAs copies the file from disk,
 * applies the noted changes to that copy and hands it on for the swap. open must succeed first and
 * drops the changes noted before it.
 */
#include "files/ZipPackage.h"

#include <zip.h>

#include <filesystem>

#include "files/AtomicWrite.h"

namespace uZip {

namespace fs = std::filesystem;

namespace {
std::string zipError(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string s = zip_error_strerror(&e);
  zip_error_fini(&e);
  return s;
}
}  // namespace

Package::~Package() {
  if (zip_) zip_discard(zip_);
}

bool Package::open(const std::string& path, std::string& error) {
  if (zip_) zip_discard(zip_);
  replaced_.clear();
  removed_.clear();
  path_ = path;
  int code = 0;
  zip_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!zip_) error = zipError(code);
  return zip_ != nullptr;
}

bool Package::read(const std::string& name, std::string& out) const {
  out.clear();
  if (removed_.count(name)) return false;
  if (auto it = replaced_.find(name); it != replaced_.end()) {
    out = it->second;
    return true;
  }
  if (!zip_) return false;
  const zip_int64_t i = zip_name_locate(zip_, name.c_str(), 0);
  if (i < 0) return false;
  zip_file_t* f = zip_fopen_index(zip_, static_cast<zip_uint64_t>(i), 0);
  if (!f) return false;
  char buf[65536];
  zip_int64_t n = 0;
  bool ok = true;
  while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
    // Tested before the append, so out never grows past maxPart (268435456 bytes). After a part
    // that is too large or a read error (n below 0) the result is false and out still holds the
    // bytes read so far.
    if (static_cast<long long>(out.size()) + n > maxPart) {
      ok = false;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  zip_fclose(f);
  return ok && n == 0;
}

void Package::replace(const std::string& name, std::string content) {
  removed_.erase(name);
  replaced_[name] = std::move(content);
}

void Package::remove(const std::string& name) {
  replaced_.erase(name);
  removed_.insert(name);
}

bool Package::saveAs(const std::string& target, std::string& error) const {
  const std::string to = target.empty() ? path_ : target;
  // The changes are made in a copy of our own beside the target, which then replaces it as a
  // saved project does (through a link, with the target's permissions).
  std::string tmp;
  if (!uDatei::tempFileBeside(to, tmp, error)) return false;
  std::error_code ec;
  fs::copy_file(path_, tmp, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    fs::remove(tmp, ec);
    error = ec.message();
    return false;
  }
  auto fail = [&](zip_t* z, const std::string& why) {
    if (z) zip_discard(z);
    std::error_code ignored;
    fs::remove(tmp, ignored);
    error = why;
    return false;
  };
  int code = 0;
  zip_t* z = zip_open(tmp.c_str(), 0, &code);
  if (!z) return fail(nullptr, zipError(code));
  for (const std::string& name : removed_) {
    const zip_int64_t i = zip_name_locate(z, name.c_str(), 0);
    if (i >= 0 && zip_delete(z, static_cast<zip_uint64_t>(i)) != 0) return fail(z, zip_strerror(z));
  }
  for (const auto& [name, content] : replaced_) {
    // The source points into the string held by replaced_ without copying it, and zip_close reads
    // it, so replaced_ must not change before then.
    zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
    if (!src) return fail(z, zip_strerror(z));
    const zip_int64_t i = zip_name_locate(z, name.c_str(), 0);
    const bool done = i >= 0 ? zip_file_replace(z, static_cast<zip_uint64_t>(i), src, 0) == 0
                             : zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) >= 0;
    if (!done) {
      // libzip takes over the source only when the call succeeds; after a failure it is still ours
      // to free.
      zip_source_free(src);
      return fail(z, zip_strerror(z));
    }
  }
  // A failed zip_close leaves the archive open, so fail has to discard it as well as delete tmp.
  if (zip_close(z) != 0) return fail(z, zip_strerror(z));
  return uDatei::replaceFromFile(to, tmp, error);
}

}  // namespace uZip

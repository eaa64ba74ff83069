#pragma once
// A zip package (a spreadsheet workbook, an OpenDocument file) read part by part and written
// again with some parts replaced, added or removed; every other part is copied as it is, in
// its place and with its compression. The package is written to a copy beside the target,
// which replaces the target only when the whole package was written (as a saved project does:
// through a symbolic link, with the target's permissions), so a failure leaves the target as
// it was; a target marked read-only is never replaced.
#include <map>
#include <set>
#include <string>

struct zip;

namespace uZip {

class Package {
 public:
  Package() = default;
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;
  ~Package();

  // Reads the package's directory; false with the reason when the file is no zip package.
  bool open(const std::string& path, std::string& error);
  // The part as it is now (a replacement included); false when there is no such part, it
  // cannot be read or it is larger than maxPart.
  bool read(const std::string& name, std::string& out) const;
  void replace(const std::string& name, std::string content);
  void remove(const std::string& name);
  // Writes the package with its changes to target (the opened file when empty); false with the
  // reason when it could not, or the target is marked read-only.
  bool saveAs(const std::string& target, std::string& error) const;

  // The largest part read into memory: a sheet of a workbook is far smaller.
  static constexpr long long maxPart = 256LL << 20;

 private:
  std::string path_;
  struct zip* zip_ = nullptr;
  std::map<std::string, std::string> replaced_;
  std::set<std::string> removed_;
};

}  // namespace uZip

#pragma once
// Where the adapters let the library write its result text file: the folder named by
// QEV_DIST_TEXT_DIR, read at each call that asks for the file (the signatures have no room for
// it). The library itself refuses anything but an absolute path to an existing folder.
#include <cstdlib>
#include <string_view>

namespace adapters {

inline std::string_view textFolder(bool wanted) {
  if (!wanted) return {};
  const char* dir = std::getenv("QEV_DIST_TEXT_DIR");
  return dir ? std::string_view(dir) : std::string_view();
}

}  // namespace adapters

#pragma once
// The text of project files as the tests read, write and change it.
#include <fstream>
#include <sstream>
#include <string>

#include "files/ProjectData.h"
#include "files/ProjectFormat.h"
#include "state/DesignState.h"

namespace qev::test {

// The whole file, byte for byte; empty when there is none.
inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

// The file of the current design.
inline std::string fileOfState() { return uDatei::formatProject(uDatei::captureInputs(state())); }

// The line of record nr in f replaced by nr and value; f itself when it has no such line.
inline std::string withRecord(const std::string& f, int nr, const std::string& value) {
  const std::string key = "\r\n" + std::to_string(nr) + " ";
  const auto at = f.find(key);
  if (at == std::string::npos) return f;
  return f.substr(0, at) + key + value + f.substr(f.find("\r\n", at + 2));
}

}  // namespace qev::test

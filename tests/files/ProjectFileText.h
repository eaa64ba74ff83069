#pragma once
// The text of project files as the tests read, write and change it.
#include <fstream>
#include <map>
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

// The line of record nr in f replaced by line; f itself when it has no such line.
inline std::string withLine(const std::string& f, int nr, const std::string& line) {
  const auto at = f.find("\r\n" + std::to_string(nr) + " ");
  if (at == std::string::npos) return f;
  return f.substr(0, at) + "\r\n" + line + f.substr(f.find("\r\n", at + 2));
}
// The line of record nr in f replaced by nr and value.
inline std::string withRecord(const std::string& f, int nr, const std::string& value) {
  return withLine(f, nr, std::to_string(nr) + " " + value);
}

// Files of older builds, written by hand the way each build laid them out: line by line
// without record numbers, each build with the records of its time. A layout lists record
// numbers and ranges in file order; "e1" is the single stand-off line of builds before
// 120404, "skip8" the eight lines of builds before 50809 that are not read, "stop" the line
// at which those builds end (it is skipped unread).
//
// Every record holds a value that names it: a real is its number + 0.5, a text "T" and its
// number, so a field shows which line it was read from.
inline std::string valueOf(int nr, double e1) {
  static const std::map<int, std::string> fixedValues{{18, "3"},
                                                      {19, "0"},
                                                      {22, "1"},
                                                      {24, "22000"},
                                                      {25, "30"},
                                                      {27, "1"},
                                                      {28, "0"},
                                                      {29, "1"},
                                                      {30, "0"},
                                                      {31, "0"},
                                                      {32, "0"},
                                                      {33, "0"},
                                                      {34, "0"},
                                                      {35, "-1"},
                                                      {36, "0"},
                                                      {37, "2"},
                                                      {38, "2"},
                                                      {87, "5"},
                                                      {89, "2"},
                                                      {90, "17"},
                                                      {108, "1"},
                                                      {109, "2"},
                                                      {110, "3"},
                                                      {111, "2"},
                                                      {119, "0"},
                                                      {125, "0"},
                                                      {136, "1"},
                                                      {140, "4"},
                                                      {142, "1"},
                                                      {151, "0"},
                                                      {158, "3"},
                                                      {163, "0"},
                                                      {165, "1"},
                                                      {177, "-1"},
                                                      {180, "0"},
                                                      // the integer records of the numbered builds
                                                      {141, "0"},
                                                      {143, "0"},
                                                      {144, "0"},
                                                      {145, "240"},
                                                      {146, "115"},
                                                      {147, "113"},
                                                      {148, "0"},
                                                      {152, "0"},
                                                      {153, "0"},
                                                      {154, "0"},
                                                      {161, "0"},
                                                      {176, "0"},
                                                      // the Booleans, 0 or -1 as every build writes them
                                                      {128, "-1"},
                                                      {137, "0"},
                                                      {155, "0"},
                                                      {156, "-1"},
                                                      {160, "0"}};
  if (nr == -1) return " " + std::to_string(e1);
  if ((nr >= 3 && nr <= 8) || nr == 112) return "T" + std::to_string(nr);
  if (auto it = fixedValues.find(nr); it != fixedValues.end()) return it->second;
  if ((nr >= 57 && nr <= 68) || (nr >= 75 && nr <= 80))
    return " " + std::to_string(nr) + ".25 " + std::to_string(nr) + ".75";
  return " " + std::to_string(nr) + ".5";
}

// The values of overrides stand in for valueOf's.
inline std::string oldFile(int date, const std::string& layout, double e1 = 0, bool numbered = false,
                           const std::map<int, std::string>& overrides = {}) {
  std::string f = "Version\r\n450" + std::to_string(date) + "\r\n";
  std::istringstream in(layout);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item == "e1") {
      f += valueOf(-1, e1) + "\r\n";
    } else if (item == "skip8") {
      for (int i = 0; i < 8; ++i) f += "nicht gelesen\r\n";
    } else if (item == "stop") {
      f += "wird übersprungen\r\n";
    } else {
      const auto dash = item.find('-');
      const int a = std::stoi(item.substr(0, dash));
      const int b = dash == std::string::npos ? a : std::stoi(item.substr(dash + 1));
      for (int nr = a; nr <= b; ++nr) {
        const auto o = overrides.find(nr);
        f += (numbered ? std::to_string(nr) + " " : std::string()) +
             (o != overrides.end() ? o->second : valueOf(nr, e1)) + "\r\n";
      }
    }
  }
  return f;
}

}  // namespace qev::test

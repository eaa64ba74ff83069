#pragma once
// Records the trace files instead of writing them. failOpen refuses every file, failPaths the
// paths listed.
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace qev::test {

class FakeTrace : public ITrace {
 public:
  bool open(const std::string& path) override {
    opened.push_back(path);
    if (failOpen) return false;
    for (const auto& f : failPaths)
      if (f == path) return false;
    files.push_back({path, {}});
    isOpen = true;
    return true;
  }
  void writeLine(const std::string& line) override {
    if (isOpen) files.back().second.push_back(line);
  }
  void close() override {
    isOpen = false;
    ++closes;
  }
  std::string askSavePath(const std::string& suggested) override {
    asked.push_back(suggested);
    return answer;
  }
  std::vector<std::string> opened, asked, failPaths;
  std::vector<std::pair<std::string, std::vector<std::string>>> files;
  std::string answer = "/tmp/trace";
  bool failOpen = false;
  bool isOpen = false;
  int closes = 0;
};

}  // namespace qev::test

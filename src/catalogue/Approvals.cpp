#include "catalogue/Approvals.h"

#include <cstring>
#include <unordered_map>

#include "catalogue/LangText.h"

namespace qev::catalogue {

const ApprovalRow* findApprovalRow(int code) {
  static const std::unordered_map<int, const ApprovalRow*> index = [] {
    std::unordered_map<int, const ApprovalRow*> m;
    for (const ApprovalRow& r : approvalRows()) m.emplace(r.code, &r);
    return m;
  }();
  const auto it = index.find(code);
  return it == index.end() ? nullptr : it->second;
}

std::string approvalNumber(const std::string& label) {
  // The catalogue's document numbers: European assessments E1..E29, national approvals D1, D2.
  static const std::unordered_map<std::string, std::string> numbers = [] {
    std::unordered_map<std::string, std::string> m;
    for (int n = 1; n <= 29; ++n) {
      const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
      m.emplace("E" + std::to_string(n), "ETA-11/01" + nn);
    }
    m.emplace("D1", "Z-21.1-1701");
    m.emplace("D2", "Z-21.3-1702");
    return m;
  }();
  const auto it = numbers.find(label);
  return it == numbers.end() ? std::string() : it->second;
}

std::string composeApprovalLine(const ApprovalLine& l) {
  if (l.line == 0) return {};
  std::string s = langText(l.line);
  if (l.number[0] != '\0') s += " " + approvalNumber(l.number);
  s += l.suffix;
  return s;
}

}  // namespace qev::catalogue

#include "catalogue/Dispatch.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace qev::catalogue {

const char* procedureNameFor(int code) {
  const auto& e = dispatchEntries();
  const auto it = std::lower_bound(e.begin(), e.end(), code, [](const DispatchEntry& d, int c) { return d.code < c; });
  return it != e.end() && it->code == code ? it->proc : nullptr;
}

namespace {
std::unordered_map<std::string, products::ProductProc>& testProcs() {
  static std::unordered_map<std::string, products::ProductProc> m;
  return m;
}
}  // namespace

void registerTestProcedure(std::string_view name, products::ProductProc proc) { testProcs()[std::string(name)] = proc; }
void clearTestProcedures() { testProcs().clear(); }

products::ProductProc lookupProcedure(std::string_view name) {
  const auto it = testProcs().find(std::string(name));
  if (it != testProcs().end()) return it->second;
  return products::findProcedure(name);
}

}  // namespace qev::catalogue

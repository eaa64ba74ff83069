#include "catalogue/TypeTable.h"

#include <algorithm>
#include <unordered_map>

namespace qev::catalogue {

const TypeRow* findTypeRow(int code) {
  static const std::unordered_map<int, const TypeRow*> index = [] {
    std::unordered_map<int, const TypeRow*> m;
    for (const TypeRow& r : typeRows()) {
      m.emplace(r.code, &r);
      if (r.code2 != 0) m.emplace(r.code2, &r);
    }
    return m;
  }();
  const auto it = index.find(code);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace qev::catalogue

#include "state/LanguageTexts.h"

#include "state/DesignState.h"

namespace uSprache {

namespace {
// The code whose tables are read: the current language, or for a code without tables the
// tables that are loaded.
int tableSprache() {
  const qev::DesignState& s = qev::state();
  return qev::textTableName(s.Sprache).empty() ? s.memoSprache : s.Sprache;
}
}  // namespace

std::string getText(long long n) { return qev::text::line(tableSprache(), n); }

std::string getText(long long n, std::initializer_list<std::string> args) {
  const std::string t = getText(n);
  std::string out;
  out.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = i + 1 < t.size() ? t[i + 1] : '\0';
    if (t[i] == '%' && c >= '1' && c <= '9') {
      const std::size_t k = static_cast<std::size_t>(c - '1');
      if (k < args.size()) out += args.begin()[k];
      ++i;
    } else {
      out += t[i];
    }
  }
  return out;
}

std::string getCategoryText(long long n) { return qev::text::categoryLine(tableSprache(), n); }
void reloadLanguageTables() { qev::text::reloadTables(); }

}  // namespace uSprache

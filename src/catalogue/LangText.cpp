#include "catalogue/LangText.h"

#include <memory>

#include "app/LanguageTexts.h"

namespace qev::catalogue {

namespace {
TextSource tableSource(std::vector<std::string> lines) {
  auto table = std::make_shared<const std::vector<std::string>>(std::move(lines));
  return [table](int line) -> std::string {
    if (line < 0 || static_cast<std::size_t>(line) >= table->size()) return {};
    return (*table)[static_cast<std::size_t>(line)];
  };
}
// By default the texts are the program's language tables of the current language.
TextSource realLang() {
  return [](int line) { return uSprache::getText(line); };
}
TextSource realCategory() {
  return [](int line) { return uSprache::getCategoryText(line); };
}
TextSource& langSource() {
  static TextSource s = realLang();
  return s;
}
TextSource& categorySource() {
  static TextSource s = realCategory();
  return s;
}
}  // namespace

std::string langText(int line) { return langSource()(line); }
std::string categoryText(int line) { return categorySource()(line); }

void setLangTextSource(TextSource source) { langSource() = source ? std::move(source) : realLang(); }
void setCategoryTextSource(TextSource source) { categorySource() = source ? std::move(source) : realCategory(); }
void setLangTable(std::vector<std::string> lines) { langSource() = tableSource(std::move(lines)); }
void setCategoryTable(std::vector<std::string> lines) { categorySource() = tableSource(std::move(lines)); }

}  // namespace qev::catalogue

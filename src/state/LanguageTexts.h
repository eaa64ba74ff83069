#pragma once
// The texts of the design's current language (`Sprache` of the design state).
#include <initializer_list>
#include <string>

#include "text/LanguageTables.h"

namespace uSprache {
// Text n of the current language. A code without tables (4, 12, or one outside 1..17) reads
// the tables loaded last (memoSprache); a language whose table file is missing reads the
// German table; a number past the end reads as the empty text.
std::string getText(long long n);
// Text n with %1..%9 replaced by the arguments in order, so that a language may put the
// varying parts where its grammar wants them. A missing argument reads as empty; a % before
// anything else stays as it is.
std::string getText(long long n, std::initializer_list<std::string> args);
// Line n of the category-name table of the current language (blocks of 20 lines per edition).
std::string getCategoryText(long long n);
// Drops the loaded tables so that the next access reads the files again (after the
// resources folder changed, and in tests).
void reloadLanguageTables();
}  // namespace uSprache

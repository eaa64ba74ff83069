#pragma once
// UTF-8 encoding of code points and the Windows-1252 files the program reads and writes.
#include <string>
#include <string_view>

namespace qev {

// Appends the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, char32_t cp);
// Windows-1252 bytes to UTF-8 (the five bytes the code page leaves free stay their C1 points).
std::string fromCp1252(std::string_view cp1252);
// UTF-8 to Windows-1252 for a line of text: a character the code page lacks (or a byte that is
// no UTF-8) becomes '?', a line break or other control character a blank.
std::string toCp1252(std::string_view utf8);

}  // namespace qev

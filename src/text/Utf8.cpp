#include "text/Utf8.h"

#include <array>

namespace qev {

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {
// Characters of 0x80..0x9F in Windows-1252; the five unassigned bytes keep their C1 code.
constexpr std::array<char16_t, 32> k80{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char cp1252Of(char32_t u) {
  if (u < 0x20 || u == 0x7F) return ' ';
  if (u < 0x80) return static_cast<char>(u);
  if (u >= 0xA0 && u <= 0xFF) return static_cast<char>(u);
  if (u >= 0x80 && u < 0xA0) return '?';  // the C1 controls have no place in a line of text
  for (std::size_t i = 0; i < k80.size(); ++i)
    if (k80[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}
}  // namespace

std::string fromCp1252(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (unsigned char c : in) appendUtf8(out, c >= 0x80 && c < 0xA0 ? k80.at(c - 0x80u) : char32_t{c});
  return out;
}

std::string toCp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
      out += '?';
      ++i;
      continue;
    }
    char32_t u = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      u = (u << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    out += cp1252Of(u);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

}  // namespace qev

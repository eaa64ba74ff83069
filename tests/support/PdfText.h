#pragma once
// Reading back what the poppler tools print of a written file: the word boxes of
// `pdftotext -bbox`, the page count of `pdfinfo`, and text compared with its white space folded.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/CommandOutput.h"

namespace qev::test {

struct PdfWord {
  double xMin, yMin, xMax, yMax;  // points, from the upper left corner of the sheet
  std::string text;               // as the tool writes it (entities such as &amp; left as they are)
};

namespace pdftext_detail {
// The number of attribute `name="…"` inside one word tag; NaN when it is missing.
inline double attribute(const std::string& tag, const char* name) {
  const std::string key = std::string(" ") + name + "=\"";
  const auto at = tag.find(key);
  if (at == std::string::npos) return std::strtod("nan", nullptr);
  return std::strtod(tag.c_str() + at + key.size(), nullptr);
}
}  // namespace pdftext_detail

// Every `<word xMin=… yMin=… xMax=… yMax=…>text</word>` of a -bbox listing, in order.
inline std::vector<PdfWord> pdfWords(const std::string& bbox) {
  std::vector<PdfWord> out;
  std::size_t at = 0;
  while ((at = bbox.find("<word ", at)) != std::string::npos) {
    const auto close = bbox.find('>', at);
    const auto end = close == std::string::npos ? close : bbox.find("</word>", close);
    if (end == std::string::npos) break;
    const std::string tag = bbox.substr(at, close - at);
    using pdftext_detail::attribute;
    out.push_back({attribute(tag, "xMin"), attribute(tag, "yMin"), attribute(tag, "xMax"), attribute(tag, "yMax"),
                   bbox.substr(close + 1, end - close - 1)});
    at = end;
  }
  return out;
}

// The number behind "Pages:" in pdfinfo's listing, -1 when there is none.
inline int pdfInfoPages(const std::string& info) {
  const auto at = info.find("Pages:");
  if (at == std::string::npos) return -1;
  const char* p = info.c_str() + at + 6;
  while (*p == ' ' || *p == '\t') ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return -1;
  return static_cast<int>(std::strtol(p, nullptr, 10));
}

// The pages of a PDF file as pdfinfo counts them, -1 when there is no such file or no PDF.
inline int pdfFilePages(const std::string& pdf) { return pdfInfoPages(commandOutput("pdfinfo '" + pdf + "' 2>&1")); }

// The text with every run of white space (spaces, tabs, line breaks) folded to one space, so
// that a table's row can be looked for whatever the layout's column widths.
inline std::string folded(const std::string& text) {
  std::string out;
  bool space = false;
  for (unsigned char c : text) {
    if (std::isspace(c)) {
      space = true;
      continue;
    }
    if (space && !out.empty()) out += ' ';
    space = false;
    out += static_cast<char>(c);
  }
  return out;
}

}  // namespace qev::test

/*
 * Fills the first sheet of an existing spreadsheet package by editing its XML parts.
 * writeIntoWorkbook follows the relationships from the package to the workbook part, its first
 * sheet and the styles, and turns the file down before replacing a part when a needed link is
 * absent. The two cell formats are added first, because column A and the rows refer to them by
 * index; then the rows are cleared and written and the stated range is widened. The changed trees
 * are dumped back into the package, and saveAs comes last. The raw node pointers are valid only
 * while the Doc owning their tree lives.
 */
#include "files/WorkbookSheet.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "files/ZipPackage.h"

namespace uTestlauf {

namespace {

// The spreadsheet namespaces of the transitional and of the strict form of the format.
constexpr const char* kMain[] = {"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
                                 "http://purl.oclc.org/ooxml/spreadsheetml/main"};
// Namespaces of the r:id attribute, which differ between the two forms just as kMain does.
constexpr const char* kRel[] = {"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
                                "http://purl.oclc.org/ooxml/officeDocument/relationships"};

// Both ends are included, so 31 rows are cleared; the export supplies at most 30 sizes, which fill
// rows 6 to 35.
constexpr int kFirstRow = 6, kLastRow = 36;  // the rows the export clears and formats
constexpr int kText = 49, kTwoDecimals = 2;  // the built-in number formats "@" and "0.00"

// libxml2 takes its strings as unsigned char, hence the cast.
const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// Lets Doc free a whole tree with its nodes on every return path. A node unlinked from the tree no
// longer belongs to it and has to be freed separately.
struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// The user's file is read without network access and without expanding entities.
Doc parse(const std::string& text) {
  // The limit is checked before the size is narrowed to the int that xmlReadMemory takes. An
  // oversized part gives the same null Doc as malformed XML, so callers test for one case only.
  if (text.size() > static_cast<std::size_t>(uZip::Package::maxPart)) return nullptr;
  return Doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

std::string dump(xmlDoc* doc) {
  xmlChar* buf = nullptr;
  int n = 0;
  // libxml2 allocates the buffer, so the bytes are copied into the string and the buffer is
  // released with xmlFree.
  xmlDocDumpMemoryEnc(doc, &buf, &n, "UTF-8");
  std::string s(reinterpret_cast<const char*>(buf), buf ? static_cast<std::size_t>(n) : 0);
  xmlFree(buf);
  return s;
}

// Compares the local name and ignores the namespace; used for the relationship and content type
// parts, whose elements are not in the spreadsheet namespaces.
bool named(const xmlNode* n, const char* local) {
  return n && n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), local) == 0;
}
// An element of the spreadsheet namespace.
bool isMain(const xmlNode* n, const char* local) {
  if (!named(n, local) || !n->ns || !n->ns->href) return false;
  for (const char* ns : kMain)
    if (std::strcmp(reinterpret_cast<const char*>(n->ns->href), ns) == 0) return true;
  return false;
}
// Looks at direct children only and returns the first match. A null parent gives null, so calls
// can be nested, as for "sheets" and then "sheet".
xmlNode* child(xmlNode* parent, const char* local) {
  for (xmlNode* c = parent ? parent->children : nullptr; c; c = c->next)
    if (isMain(c, local)) return c;
  return nullptr;
}

// A missing attribute and an empty one both come back as "", so callers cannot tell them apart.
std::string attr(xmlNode* n, const char* name) {
  xmlChar* v = xmlGetNoNsProp(n, X(name));
  std::string s = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return s;
}
void setAttr(xmlNode* n, const char* name, const std::string& v) { xmlSetProp(n, X(name), X(v.c_str())); }
// The whole value has to be a number: "12" gives 12, while "", "12x" or a number too large for int
// gives otherwise.
int intAttr(xmlNode* n, const char* name, int otherwise) {
  const std::string s = attr(n, name);
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : otherwise;
}

// The relationship id of a sheet entry (r:id).
std::string relationshipId(xmlNode* sheet) {
  for (const char* ns : kRel) {
    xmlChar* v = xmlGetNsProp(sheet, X("id"), X(ns));
    if (v) {
      std::string s = reinterpret_cast<const char*>(v);
      xmlFree(v);
      return s;
    }
  }
  return {};
}

// The relationships of a part: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels".
std::string relsOf(const std::string& part) {
  // A part without a folder, such as "workbook.xml", gives "_rels/workbook.xml.rels".
  const std::size_t slash = part.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  return dir + "_rels/" + part.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
}

// A target of a relationship of part, as a part name of the package.
std::string resolve(const std::string& part, const std::string& target) {
  std::string path;
  // A leading slash counts from the package root, anything else from the folder of the part. For
  // "xl/workbook.xml", both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" give
  // "xl/worksheets/sheet1.xml", and "../a.xml" gives "a.xml".
  if (!target.empty() && target[0] == '/') {
    path = target.substr(1);
  } else {
    const std::size_t slash = part.rfind('/');
    path = (slash == std::string::npos ? "" : part.substr(0, slash + 1)) + target;
  }
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = path.find('/', start);
    const std::string seg = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (seg == "..") {
      // A ".." at the package root is ignored, so the result cannot climb above it.
      if (!segments.empty()) segments.pop_back();
    } else if (!seg.empty() && seg != ".") {
      segments.push_back(seg);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string out;
  for (const std::string& s : segments) out += (out.empty() ? "" : "/") + s;
  return out;
}

// The strings are copies, but node points into the relationships tree and is good only until that
// tree or the node is freed.
struct Relationship {
  xmlNode* node;
  std::string id, type, target;
};
std::vector<Relationship> relationships(xmlDoc* rels) {
  std::vector<Relationship> out;
  xmlNode* root = xmlDocGetRootElement(rels);
  for (xmlNode* c = root ? root->children : nullptr; c; c = c->next)
    if (named(c, "Relationship")) out.push_back({c, attr(c, "Id"), attr(c, "Type"), attr(c, "Target")});
  return out;
}
// Relationship types are full addresses whose front part differs between the transitional and the
// strict form; comparing only the end matches both.
bool typeEnds(const std::string& type, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return type.size() >= n && type.compare(type.size() - n, n, tail) == 0;
}

// "EL12" -> column 142, row 12; false for anything else.
bool cellRef(const std::string& ref, int& col, int& row) {
  std::size_t i = 0;
  // The letters are digits to base 26 with A as 1: E is 5 and L is 12, so "EL" is 5 * 26 + 12 =
  // 142. The bound of 100000 keeps col from overflowing on a long run of letters; the letters left
  // over then fail as a row number.
  col = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && col < 100000) col = col * 26 + (ref[i++] - 'A' + 1);
  const auto r = std::from_chars(ref.data() + i, ref.data() + ref.size(), row);
  return col > 0 && i > 0 && r.ec == std::errc() && r.ptr == ref.data() + ref.size();
}

// to_chars writes the shortest text that reads back as the same double, with a point whatever the
// locale, as the file format needs. Callers pass finite values only.
std::string number(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Takes document and namespace from an existing element, so the new one fits either form of the
// format and is found by isMain. It is not linked into the tree until the caller adds it.
xmlNode* newElement(xmlNode* sibling, const char* name) {
  return xmlNewDocNode(sibling->doc, sibling->ns, X(name), nullptr);
}

// Two cell formats appended to the workbook's: a copy of its first one with the number format
// given (column A as text, the rows as two decimals). -1 when the workbook has no formats.
struct Styles {
  // Positions in the cellXfs list, which cells, rows and columns name in their "s" or "style"
  // attribute; -1 means no format is to be set.
  int text = -1, twoDecimals = -1;
};
Styles addStyles(xmlDoc* styles) {
  Styles out;
  xmlNode* root = styles ? xmlDocGetRootElement(styles) : nullptr;
  xmlNode* xfs = isMain(root, "styleSheet") ? child(root, "cellXfs") : nullptr;
  if (!xfs) return out;
  int n = 0;
  xmlNode* first = nullptr;
  for (xmlNode* c = xfs->children; c; c = c->next)
    if (isMain(c, "xf")) {
      // The first format is the default one, so the copies keep the workbook's own font, fill and
      // border.
      if (!first) first = c;
      ++n;
    }
  auto add = [&](int numFmt) {
    // Mode 2 copies the attributes and namespaces but no child elements.
    xmlNode* xf = first ? xmlDocCopyNode(first, styles, 2) : newElement(xfs, "xf");
    if (!first)
      for (const char* a : {"fontId", "fillId", "borderId", "xfId"}) setAttr(xf, a, "0");
    setAttr(xf, "numFmtId", std::to_string(numFmt));
    setAttr(xf, "applyNumberFormat", "1");
    xmlAddChild(xfs, xf);
    // A format's index is the number of formats before it. With 5 present, the text format gets 5,
    // the two-decimal one 6, and count becomes 7. Appending leaves the indexes that existing cells
    // use unchanged.
    return n++;
  };
  out.text = add(kText);
  out.twoDecimals = add(kTwoDecimals);
  setAttr(xfs, "count", std::to_string(n));
  return out;
}

// Column A of the sheet in the text format: the column entry that covers it, split off from
// a range of columns, or a new one.
void columnAAsText(xmlNode* ws, xmlNode* sheetData, int style) {
  if (style < 0) return;
  xmlNode* cols = child(ws, "cols");
  if (!cols) {
    cols = newElement(sheetData, "cols");
    // The format prescribes the order of a worksheet's elements, and cols stands directly before
    // sheetData.
    xmlAddPrevSibling(sheetData, cols);
  }
  xmlNode* firstCol = nullptr;
  for (xmlNode* c = cols->children; c; c = c->next) {
    if (!isMain(c, "col")) continue;
    if (!firstCol) firstCol = c;
    const int lo = intAttr(c, "min", 0), hi = intAttr(c, "max", 0);
    // Skips entries that do not cover column 1; a missing "max" reads as 0 and is skipped too.
    if (lo > 1 || hi < 1) continue;
    // An entry for columns 1 to 5 becomes one for 1 and one for 2 to 5. The copy is made before
    // the style is set, so columns 2 to 5 keep their width and style.
    if (hi > 1) {
      xmlNode* rest = xmlDocCopyNode(c, c->doc, 1);
      setAttr(rest, "min", "2");
      xmlAddNextSibling(c, rest);
      setAttr(c, "max", "1");
    }
    setAttr(c, "min", "1");
    setAttr(c, "style", std::to_string(style));
    return;
  }
  xmlNode* a = newElement(sheetData, "col");
  setAttr(a, "min", "1");
  setAttr(a, "max", "1");
  setAttr(a, "width", "12");
  setAttr(a, "customWidth", "1");
  setAttr(a, "style", std::to_string(style));
  // Column entries stand in ascending order, so the one for column A goes before the others.
  if (firstCol)
    xmlAddPrevSibling(firstCol, a);
  else
    xmlAddChild(cols, a);
}

// Rows 6 to 36 emptied (true when a formula went with them) and formatted; the rows of the
// sizes written.
bool writeRows(xmlNode* sheetData, const std::vector<Row>& rows, const Styles& st) {
  std::map<int, xmlNode*> byNumber;
  int last = 0;
  // A row without a number follows the one before it: after row 7 it counts as row 8.
  for (xmlNode* c = sheetData->children; c; c = c->next)
    if (isMain(c, "row")) byNumber[last = intAttr(c, "r", last + 1)] = c;
  // Finds row r or creates it in front of the next higher row, because rows have to stand in
  // ascending order. With only rows 3 and 40 present, row 6 goes before 40, and row 7 then lands
  // between 6 and 40.
  auto rowNode = [&](int r) {
    if (auto it = byNumber.find(r); it != byNumber.end()) return it->second;
    xmlNode* n = newElement(sheetData, "row");
    setAttr(n, "r", std::to_string(r));
    const auto after = byNumber.upper_bound(r);
    if (after != byNumber.end())
      xmlAddPrevSibling(after->second, n);
    else
      xmlAddChild(sheetData, n);
    byNumber[r] = n;
    return n;
  };
  bool formula = false;
  for (int r = kFirstRow; r <= kLastRow; ++r) {
    xmlNode* row = rowNode(r);
    for (xmlNode* c = row->children; c;) {
      // The successor is fetched first, because c may be freed below.
      xmlNode* next = c->next;
      if (isMain(c, "c")) {
        // Has to be looked up before the cell is freed; one formula in the cleared rows is enough
        // for the caller to drop the calculation chain.
        formula = formula || child(c, "f");
        xmlUnlinkNode(c);
        xmlFreeNode(c);
      }
      c = next;
    }
    // The optional "spans" attribute describes the columns of the cells just removed and would no
    // longer match the new ones.
    xmlUnsetProp(row, X("spans"));
    setAttr(row, "r", std::to_string(r));
    if (st.twoDecimals >= 0) {
      setAttr(row, "s", std::to_string(st.twoDecimals));
      setAttr(row, "customFormat", "1");
    }
  }
  // Entry k goes to row 6 + k; entries that would fall below row 36 are left out.
  for (std::size_t k = 0; k < rows.size() && kFirstRow + static_cast<int>(k) <= kLastRow; ++k) {
    const int r = kFirstRow + static_cast<int>(k);
    xmlNode* row = rowNode(r);
    for (std::size_t i = 0; i < rows[k].size(); ++i) {
      const Cell& cell = rows[k][i];
      // Infinity and NaN have no number form in a cell, so the cell is omitted. The columns after
      // it do not shift, since each cell carries its own reference.
      if (cell.kind != Cell::Text && !std::isfinite(cell.value)) continue;
      xmlNode* c = newElement(row, "c");
      xmlAddChild(row, c);
      // Index 141 in the first entry gives "EL6".
      setAttr(c, "r", columnName(static_cast<int>(i) + 1) + std::to_string(r));
      const int style = i == 0 || cell.kind == Cell::Text ? st.text : st.twoDecimals;
      if (style >= 0) setAttr(c, "s", std::to_string(style));
      if (cell.kind == Cell::Text) {
        // The text is stored in the cell itself, so the workbook's shared string table need not be
        // changed.
        setAttr(c, "t", "inlineStr");
        xmlNode* is = xmlNewChild(c, c->ns, X("is"), nullptr);
        // xmlNewTextChild escapes characters such as & and <, which xmlNewChild would not do for
        // an ampersand.
        xmlNode* t = xmlNewTextChild(is, c->ns, X("t"), X(cell.text.c_str()));
        // Without xml:space="preserve" a reader may drop spaces at either end of the text.
        if (!cell.text.empty() && (cell.text.front() == ' ' || cell.text.back() == ' ')) xmlNodeSetSpacePreserve(t, 1);
      } else {
        xmlNewTextChild(c, c->ns, X("v"), X(number(cell.value).c_str()));
      }
    }
  }
  return formula;
}

// The used range of the sheet grown by the rows written.
void growDimension(xmlNode* ws, const std::vector<Row>& rows) {
  xmlNode* dim = child(ws, "dimension");
  if (!dim || rows.empty()) return;
  std::size_t width = 0;
  for (const Row& r : rows) width = std::max(width, r.size());
  const std::string ref = attr(dim, "ref");
  const std::size_t colon = ref.find(':');
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  if (!cellRef(ref.substr(0, colon), c1, r1)) return;
  if (colon == std::string::npos) {
    c2 = c1, r2 = r1;
  } else if (!cellRef(ref.substr(colon + 1), c2, r2)) {
    return;
  }
  // The range only grows. "B8:F20" with three entries of 142 cells becomes "A6:EL20": the start
  // moves to column 1 and row 6, the width to 142, and the last row stays 20, as 8 is smaller.
  c1 = std::min(c1, 1);
  r1 = std::min(r1, kFirstRow);
  c2 = std::max(c2, static_cast<int>(width));
  r2 = std::max(r2, kFirstRow + static_cast<int>(rows.size()) - 1);
  setAttr(dim, "ref", columnName(c1) + std::to_string(r1) + ":" + columnName(c2) + std::to_string(r2));
}

// A formula's cell that went leaves the calculation chain wrong: the part goes (it is built
// again when the workbook is opened), with its relationship and content type.
void dropCalcChain(uZip::Package& pkg, xmlDoc* rels, const std::string& relsPath, const Relationship& chain,
                   const std::string& chainPath) {
  // Frees the node that chain refers to, so chain.node must not be used after this call.
  xmlUnlinkNode(chain.node);
  xmlFreeNode(chain.node);
  pkg.replace(relsPath, dump(rels));
  pkg.remove(chainPath);
  std::string types;
  if (!pkg.read("[Content_Types].xml", types)) return;
  const Doc ct = parse(types);
  xmlNode* root = ct ? xmlDocGetRootElement(ct.get()) : nullptr;
  // Content types name a part with a leading slash, unlike the package's part names.
  for (xmlNode* c = root ? root->children : nullptr; c; c = c->next)
    if (named(c, "Override") && attr(c, "PartName") == "/" + chainPath) {
      xmlUnlinkNode(c);
      xmlFreeNode(c);
      pkg.replace("[Content_Types].xml", dump(ct.get()));
      // Leaving here also keeps the loop from reading c->next of the freed node.
      return;
    }
}

}  // namespace

std::string columnName(int col) {
  std::string s;
  // There is no digit for zero, hence the col - 1: 142 gives 141 % 26 = 11, "L", then 141 / 26 = 5
  // gives 4, "E", together "EL". Zero or less gives an empty name.
  for (; col > 0; col = (col - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (col - 1) % 26));
  return s;
}

WriteResult writeIntoWorkbook(const std::string& path, const std::vector<Row>& rows, std::string& error) {
  uZip::Package pkg;
  if (!pkg.open(path, error)) return WriteResult::NotAWorkbook;
  auto notAWorkbook = [&](const char* why) {
    error = why;
    return WriteResult::NotAWorkbook;
  };

  // The workbook part, its first sheet and the sheet's part.
  std::string text;
  if (!pkg.read("_rels/.rels", text)) return notAWorkbook("no package relationships");
  const Doc top = parse(text);
  if (!top) return notAWorkbook("package relationships unreadable");
  std::string book;
  for (const Relationship& r : relationships(top.get()))
    if (typeEnds(r.type, "/officeDocument")) book = resolve("", r.target);
  if (book.empty() || !pkg.read(book, text)) return notAWorkbook("no workbook part");
  const Doc wb = parse(text);
  xmlNode* wbRoot = wb ? xmlDocGetRootElement(wb.get()) : nullptr;
  // The first entry in the workbook's sheet list counts, whatever its part is called.
  xmlNode* sheet = isMain(wbRoot, "workbook") ? child(child(wbRoot, "sheets"), "sheet") : nullptr;
  if (!sheet) return notAWorkbook("no sheet");
  const std::string id = relationshipId(sheet);
  const std::string relsPath = relsOf(book);
  if (!pkg.read(relsPath, text)) return notAWorkbook("no workbook relationships");
  const Doc rels = parse(text);
  if (!rels) return notAWorkbook("workbook relationships unreadable");
  std::string sheetPath, stylesPath, chainPath;
  // Points into all, which therefore has to stay unchanged until dropCalcChain has run.
  const Relationship* chain = nullptr;
  const std::vector<Relationship> all = relationships(rels.get());
  for (const Relationship& r : all) {
    // The type is checked with the id, so a workbook whose first sheet is a chart sheet, for
    // example, is refused.
    if (r.id == id && typeEnds(r.type, "/worksheet")) sheetPath = resolve(book, r.target);
    if (typeEnds(r.type, "/styles")) stylesPath = resolve(book, r.target);
    if (typeEnds(r.type, "/calcChain")) chainPath = resolve(book, r.target), chain = &r;
  }
  if (sheetPath.empty() || !pkg.read(sheetPath, text)) return notAWorkbook("the first sheet is no worksheet");
  const Doc ws = parse(text);
  xmlNode* wsRoot = ws ? xmlDocGetRootElement(ws.get()) : nullptr;
  xmlNode* sheetData = isMain(wsRoot, "worksheet") ? child(wsRoot, "sheetData") : nullptr;
  if (!sheetData) return notAWorkbook("the first sheet is no worksheet");

  // Styles are optional: without a readable styles part both indexes stay -1, and the values are
  // written without formats.
  Doc styles;
  if (!stylesPath.empty() && pkg.read(stylesPath, text)) styles = parse(text);
  const Styles st = addStyles(styles.get());
  columnAAsText(wsRoot, sheetData, st.text);
  const bool formulaGone = writeRows(sheetData, rows, st);
  growDimension(wsRoot, rows);

  pkg.replace(sheetPath, dump(ws.get()));
  if (st.text >= 0) pkg.replace(stylesPath, dump(styles.get()));
  // Comes after writeRows, which finds out whether a formula was removed; otherwise the chain is
  // kept.
  if (formulaGone && chain) dropCalcChain(pkg, rels.get(), relsPath, *chain, chainPath);
  if (!pkg.saveAs("", error)) return WriteResult::Failed;
  return WriteResult::Written;
}

}  // namespace uTestlauf

#pragma once
// The golden record: lines of (record key, member with its indices, value) for every member
// of a state group that is not at its start value, written in a round-trip exact form; the
// compressed record files under QEV_GOLDEN_DIR and the comparison of a computed record with a
// stored one.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/Arr.h"
#include "state/DynArr.h"
#include "state/Fixed4.h"

namespace qev::test::golden {

struct Line {
  std::string key;    // the record: "P <scenario> <code>" or "D <design>"
  std::string field;  // member and indices, e.g. var_NRkc[6][7]
  std::string value;
};

// Which index of a member is the size slot and which the kind of action (-1: none).
struct Dims {
  int slot = -1, kind = -1;
};

// Shortest text that reads back as the same double.
inline std::string number(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Four-decimal values exactly, from their integer representation.
inline std::string fixed4(std::int64_t raw) {
  const bool neg = raw < 0;
  const std::uint64_t a = neg ? static_cast<std::uint64_t>(-(raw + 1)) + 1 : static_cast<std::uint64_t>(raw);
  std::string frac = std::to_string(a % 10000);
  frac.insert(0, 4 - frac.size(), '0');
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return (neg ? "-" : "") + std::to_string(a / 10000) + (frac.empty() ? "" : "." + frac);
}

inline std::string quoted(const std::string& s) {
  std::string q = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      q += '\\';
      q += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      static const char* hex = "0123456789abcdef";
      q += "\\x";
      q += hex[c >> 4];
      q += hex[c & 15];
    } else {
      q += static_cast<char>(c);
    }
  }
  return q + "\"";
}

// Walks a member of any shape of the state and appends one line per element that is not at
// its start value (0, false, empty).
class Dumper {
 public:
  Dumper(std::vector<Line>& out, std::unordered_map<std::string, Dims>& dims) : out_(out), dims_(dims) {}
  void record(std::string key) { key_ = std::move(key); }
  template <class T>
  void member(const char* name, const T& v) {
    name_ = name;
    idx_.clear();
    slotDim_ = kindDim_ = -1;
    walk(v);
    dims_[name] = Dims{slotDim_, kindDim_};
  }

 private:
  // The size slot is the dimension over 0..30 (or 1..30) met first; the kind of action the
  // dimension over 1..10 (or 0..10) right after it.
  void enter(int depth, int lo, int hi) {
    if (slotDim_ < 0 && depth == 0 && hi == 30 && lo <= 1) slotDim_ = depth;
    if (kindDim_ < 0 && slotDim_ == 0 && depth == 1 && hi == 10 && lo <= 1) kindDim_ = depth;
  }
  template <class T, int Lo, int Hi>
  void walk(const Arr<T, Lo, Hi>& a) {
    enter(static_cast<int>(idx_.size()), Lo, Hi);
    for (int i = Lo; i <= Hi; ++i) {
      idx_.push_back(i);
      walk(a[i]);
      idx_.pop_back();
    }
  }
  template <class T>
  void walk(const DynArr<T>& a) {
    enter(static_cast<int>(idx_.size()), 0, a.length() - 1);
    for (int i = 0; i < a.length(); ++i) {
      idx_.push_back(i);
      walk(a[i]);
      idx_.pop_back();
    }
  }
  void walk(double v) {
    if (v != 0) put(number(v));
  }
  void walk(int v) {
    if (v != 0) put(std::to_string(v));
  }
  void walk(bool v) {
    if (v) put("1");
  }
  void walk(Fixed4 v) {
    if (v.raw() != 0) put(fixed4(v.raw()));
  }
  void walk(const std::string& v) {
    if (!v.empty()) put(quoted(v));
  }
  void put(std::string value) {
    Line l{key_, name_, std::move(value)};
    char buf[16];
    for (int i : idx_) {
      l.field.push_back('[');
      l.field.append(buf, std::to_chars(buf, buf + sizeof buf, i).ptr);
      l.field.push_back(']');
    }
    out_.push_back(std::move(l));
  }

  std::vector<Line>& out_;
  std::unordered_map<std::string, Dims>& dims_;
  std::string key_, name_;
  std::vector<int> idx_;
  int slotDim_ = -1, kindDim_ = -1;
};

// Where a member lies in its group, to prove that a table of members leaves none out.
struct Span {
  std::size_t offset, size, align;
  const char* name;
};

// The members, sorted by place, must tile the group: no overlap, and no gap that could hold
// an unnamed member (padding is shorter than the alignment of what follows it).
inline void expectTiles(std::vector<Span> spans, std::size_t groupSize, std::size_t groupAlign, const char* group) {
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.offset < b.offset; });
  std::size_t end = 0;
  const char* before = "(start)";
  for (const Span& s : spans) {
    EXPECT_GE(s.offset, end) << group << ": " << s.name << " overlaps " << before << " (named twice?)";
    if (s.offset >= end) {
      EXPECT_LT(s.offset - end, s.align) << group << ": the table names no member between " << before << " and "
                                         << s.name;
    }
    end = std::max(end, s.offset + s.size);
    before = s.name;
  }
  EXPECT_LT(groupSize - end, groupAlign) << group << ": the table names no member after " << before;
}

// ---------------------------------------------------------------- record files

inline bool writing() {
  const char* w = std::getenv("QEV_GOLDEN_WRITE");
  return w != nullptr && std::string(w) == "1";
}

inline std::string goldenFile(const char* name) { return (std::filesystem::path(QEV_GOLDEN_DIR) / name).string(); }

// ---------------------------------------------------------------- files

// The record is text, one value a line, stored compressed: "key<TAB>member[i]...<TAB>value".
// Header lines start with '#'; "#codes <scenario> <code> ..." lists the codes of a scenario.
struct Record {
  std::vector<std::string> header;
  std::vector<Line> lines;
};

inline void writeRecord(const char* name, const Record& r) {
  std::string text;
  for (const auto& h : r.header) text += h + '\n';
  for (const Line& l : r.lines) {
    text += l.key;
    text += '\t';
    text += l.field;
    text += '\t';
    text += l.value;
    text += '\n';
  }
  gzFile f = gzopen(goldenFile(name).c_str(), "wb9");
  ASSERT_NE(f, nullptr) << "cannot write " << goldenFile(name);
  const int written = gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
  EXPECT_EQ(gzclose(f), Z_OK);
  EXPECT_EQ(written, static_cast<int>(text.size())) << goldenFile(name);
}

inline bool readRecord(const char* name, Record& r) {
  gzFile f = gzopen(goldenFile(name).c_str(), "rb");
  if (f == nullptr) return false;
  std::string text;
  std::vector<char> buf(1 << 16);
  for (int n; (n = gzread(f, buf.data(), static_cast<unsigned>(buf.size()))) > 0;)
    text.append(buf.data(), static_cast<std::size_t>(n));
  const bool ok = gzclose(f) == Z_OK;
  std::istringstream in(text);
  for (std::string s; std::getline(in, s);) {
    if (s.empty()) continue;
    if (s[0] == '#') {
      r.header.push_back(s);
      continue;
    }
    const auto a = s.find('\t'), b = a == std::string::npos ? a : s.find('\t', a + 1);
    if (b == std::string::npos) return false;
    r.lines.push_back({s.substr(0, a), s.substr(a + 1, b - a - 1), s.substr(b + 1)});
  }
  return ok;
}

// ---------------------------------------------------------------- comparison

// "slot 6, kind 7" of a line, from the shape its member had when it was dumped.
inline std::string where(const Line& l, const std::unordered_map<std::string, golden::Dims>& dims) {
  const auto open = l.field.find('[');
  const auto it = dims.find(l.field.substr(0, open));
  if (open == std::string::npos || it == dims.end()) return "";
  std::vector<int> idx;
  for (auto p = open; p != std::string::npos; p = l.field.find('[', p + 1))
    idx.push_back(std::atoi(l.field.c_str() + p + 1));
  std::string w;
  auto at = [&](int d) { return d >= 0 && d < static_cast<int>(idx.size()) ? idx[static_cast<std::size_t>(d)] : -1; };
  if (at(it->second.slot) >= 0) w += ", slot " + std::to_string(at(it->second.slot));
  if (at(it->second.kind) >= 0) w += ", kind " + std::to_string(at(it->second.kind));
  return w;
}

inline void expectSameRecord(const char* name, const std::vector<Line>& expected, const std::vector<Line>& actual,
                             const std::unordered_map<std::string, golden::Dims>& dims) {
  std::unordered_map<std::string, std::size_t> act;
  act.reserve(actual.size());
  for (std::size_t i = 0; i < actual.size(); ++i) act.emplace(actual[i].key + '\t' + actual[i].field, i);
  std::vector<bool> seen(actual.size(), false);
  std::size_t count = 0;
  std::ostringstream o;
  auto diff = [&](const Line& l, const std::string& e, const std::string& a) {
    if (++count > 20) return;
    o << "  " << l.key << where(l, dims) << ": " << l.field << "  expected " << e << "  actual " << a << '\n';
  };
  for (const Line& e : expected) {
    const auto it = act.find(e.key + '\t' + e.field);
    if (it == act.end()) {
      diff(e, e.value, "(start value)");
      continue;
    }
    seen[it->second] = true;
    if (actual[it->second].value != e.value) diff(e, e.value, actual[it->second].value);
  }
  for (std::size_t i = 0; i < actual.size(); ++i)
    if (!seen[i]) diff(actual[i], "(start value)", actual[i].value);
  if (count > 0)
    ADD_FAILURE() << name << ": " << count << " values differ from the golden record"
                  << (count > 20 ? " (the first 20)" : "") << ":\n"
                  << o.str() << "If the change is meant, rewrite the record with QEV_GOLDEN_WRITE=1 (see the top "
                  << "of GoldenRecordTest.cpp) and review its diff.";
}

// A record of text lines, sorted by record and member so that a change reads as a short diff:
// written with its header under QEV_GOLDEN_WRITE=1, else compared with the stored file.
inline void expectSortedRecord(const char* file, std::vector<Line> lines, const std::string& header) {
  std::sort(lines.begin(), lines.end(),
            [](const Line& a, const Line& b) { return a.key != b.key ? a.key < b.key : a.field < b.field; });
  if (writing()) {
    writeRecord(file, Record{{header}, std::move(lines)});
    return;
  }
  Record stored;
  ASSERT_TRUE(readRecord(file, stored)) << "no golden record " << goldenFile(file);
  expectSameRecord(file, stored.lines, lines, {});
}

}  // namespace qev::test::golden

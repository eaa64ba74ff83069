#include "report/PageText.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace uDruck_neu {

namespace {
constexpr double kSame = 0.05;  // mm: the primitives keep positions in single precision

bool near(double a, double b) { return std::abs(a - b) < kSame; }

// The place of a piece relative to the baseline of the run it continues, if it does.
bool scriptAt(double dy, Script& s) {
  if (near(dy, 0)) {
    s = Script::normal;
  } else if (near(dy, 1)) {
    s = Script::sub;
  } else if (near(dy, -2)) {
    s = Script::super;
  } else {
    return false;
  }
  return true;
}
}  // namespace

double TextRun::baseSize() const {
  for (const TextPiece& p : pieces)
    if (p.script == Script::normal) return p.pointSize;
  return pieces.empty() ? 0 : pieces.front().pointSize;
}

std::string TextRun::plain() const {
  std::string out;
  for (const TextPiece& p : pieces) out += p.text;
  return out;
}

std::vector<TextLine> textLines(const Page& page) {
  struct Open {
    TextRun run;
    double base = 0;
  };
  std::vector<Open> runs;
  const TextOp* prev = nullptr;
  for (const PageOp& op : page.ops) {
    const auto* t = std::get_if<TextOp>(&op);
    if (!t || t->text.empty()) continue;
    Script script = Script::normal;
    const bool continues = prev && !runs.empty() &&
                           (near(t->x, prev->x + prev->width) || (prev->text == " " && near(t->x, prev->x + 3.0))) &&
                           scriptAt(t->y - runs.back().base, script);
    if (!continues) {
      runs.push_back({TextRun{t->x, {}}, t->y});
      script = Script::normal;
    }
    runs.back().run.pieces.push_back({t->text, t->pointSize, t->bold, t->color, script});
    prev = t;
  }
  // Lines by baseline (to a tenth of a millimetre), runs left to right.
  std::map<long long, TextLine> byBase;
  for (Open& o : runs) {
    const long long key = std::llround(o.base * 10);
    TextLine& l = byBase[key];
    l.y = static_cast<double>(key) / 10;
    l.runs.push_back(std::move(o.run));
  }
  std::vector<TextLine> lines;
  lines.reserve(byBase.size());
  for (auto& [key, l] : byBase) {
    std::stable_sort(l.runs.begin(), l.runs.end(), [](const TextRun& a, const TextRun& b) { return a.x < b.x; });
    lines.push_back(std::move(l));
  }
  return lines;
}

}  // namespace uDruck_neu

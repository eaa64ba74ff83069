#pragma once
// What the load arrows of both sketches share: the canvas on the load layer in the drawing
// colour, the skip and direction rules, and the straight force arrow. Only the load-arrow
// files include this.
#include <initializer_list>
#include <string>
#include <vector>

#include "sketch/Sketch.h"
#include "state/Numbers.h"

namespace uZeichnung::loadArrows {

inline int rnd(double v) { return static_cast<int>(qev::Round(v)); }

// The load dialog's picture shows every component with its positive head.
inline bool dialogBox(const Unit& u) { return u.ziel.Name == "pbEinwirkung"; }
// The load dialog and the results show the arrows nearer to the member.
inline bool nearTarget(const Unit& u) { return dialogBox(u) || u.ziel.Name == "pbErgebnis"; }

// A component is drawn when it has a value, and always in the load dialog.
inline bool drawn(const Unit& u, bool fatigue, int k) {
  return (fatigue && u.hfdDyn[k] != 0) || (!fatigue && u.hFd[k] != 0) || dialogBox(u);
}
// The concrete rule: a fatigue load alternates, so it carries both heads.
inline bool positive(const Unit& u, bool fatigue, int k) { return fatigue || dialogBox(u) || u.hFd[k] > 0; }
inline bool negative(const Unit& u, bool fatigue, int k) { return fatigue || (!dialogBox(u) && u.hFd[k] < 0); }
// The masonry rule: the head follows the static value, also for a fatigue load.
inline bool positiveMW(const Unit& u, int k) { return positive(u, false, k); }
inline bool negativeMW(const Unit& u, int k) { return negative(u, false, k); }
inline TPoint at(const Unit& u, TPoint p) { return {p.X + u.npx, p.Y + u.npy}; }
// A distance of the arrows from the member, as far as the box allows.
inline int apart(const Unit& u, int d) { return rnd(d * u.ziel.arrows); }

struct Frame {
  Canvas c;
  Colour colour;
  Frame(Unit& u, DisplayList& d, bool fatigue) : c(d), colour(fatigue ? kFatigueColour : kLoadColour) {
    c.font.name = "Arial";
    c.font.size = myFontSize(u.ziel, 8);
    c.font.color = colour;
    c.pen = {colour, 1, PenStyle::solid};
  }
  ~Frame() {
    c.font.color = 0;
    c.pen.color = 0;
  }
  void line(const Unit& u, TPoint a, TPoint b) {
    a = at(u, a), b = at(u, b);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  void head(const Unit& u, std::initializer_list<TPoint> pts) {
    c.pen.width = 1;
    c.brush = {colour, BrushStyle::solid};
    std::vector<TPoint> v;
    for (TPoint p : pts) v.push_back(at(u, p));
    c.Polygon(v);
    c.brush = {0xFFFFFF, BrushStyle::solid};
  }
  // A moment's head, its corners already on the screen.
  void screenHead(std::initializer_list<TPoint> pts) {
    c.pen.width = 1;
    c.brush = {colour, BrushStyle::solid};
    c.Polygon(pts);
    c.brush = {0xFFFFFF, BrushStyle::solid};
  }
  // A moment about the axis through p: its centre on the screen (u.arcx, u.arcy), its axis
  // dashed from p + a to p + b (not in the load dialog), the pen of its arc.
  void momentCentre(Unit& u, TPoint p, TPoint a, TPoint b) {
    u.arcx = u.npx + p.X, u.arcy = u.npy + p.Y;
    if (!dialogBox(u)) dashed(u, p + a, p + b);
    c.pen.width = 2;
  }
  void dashed(const Unit& u, TPoint a, TPoint b) {
    c.pen.width = 1;
    c.pen.style = PenStyle::dash;
    line(u, a, b);
    c.pen.style = PenStyle::solid;
  }
  void text(const Unit& u, TPoint p, const std::string& s) {
    p = at(u, p);
    c.TextOut(p.X, p.Y, s);
  }
  // A text turned by tenths of a degree, the font upright again after.
  void turnedText(const Unit& u, TPoint p, const std::string& s, int orientation) {
    c.font.orientation = orientation;
    text(u, p, s);
    c.font.orientation = 0;
  }
};

// A straight force arrow from tail to end with its heads: at the end when positive, at the tail when negative.
inline void force(Frame& f, const Unit& u, TPoint tail, TPoint end, std::initializer_list<TPoint> endHead,
                  std::initializer_list<TPoint> tailHead, bool pos, bool neg) {
  f.c.pen.width = 2;
  f.line(u, tail, end);
  if (pos) f.head(u, endHead);
  if (neg) f.head(u, tailHead);
}

}  // namespace uZeichnung::loadArrows

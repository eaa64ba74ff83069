#pragma once
// The oblique projection of the sketches, the font size per target, the number texts and
// the cosine table of the ellipse outlines.
#include <string>

#include "sketch/DisplayList.h"

namespace uZeichnung {

// The paint box a sketch is drawn for: the name decides what the picture holds.
struct Target {
  std::string Name;
  int width = 0, height = 0;
  int fontHeight = -11;  // of the paint box's own font, pixels (negative: character height)
  int pixelsPerInch = 96;
  // Set by skizze only, to bring labels and arrows inside the box: a further reduction of the
  // scale, a shift of the centre in pixels and a factor on the load arrows' distances from
  // the member.
  double fit = 1;
  int fitX = 0, fitY = 0;
  double arrows = 1;
  // Set by skizze only, while it finds the fit: only what it keeps inside the box is drawn
  // (texts, load arrows, dimension chains), not the member or wall, the plate, the anchors,
  // the small plate picture or the composed picture.
  bool measure = false;
};

// Cosine and sine of an angle in degrees, exact at multiples of 90 degrees (cos 90 is 0, not
// 6e-17): a projected coordinate that lands on a half then rounds as the exact arithmetic gives.
double cosDeg(double deg);
double sinDeg(double deg);

// Screen directions of the model axes in degrees (counter-clockwise, 0 = right) and the
// user-interface scale. The masonry sketch knows a plain front view without depth (dirZ 1000).
struct Projection {
  int dirX = 30, dirY = 150, dirZ = 270;
  int aufloesung = 100;
  bool masonry = false;

  // Horizontal and vertical screen components of a length laid along a direction; the
  // vertical one grows downwards.
  float xx(int richtung, float strecke) const;
  float yy(int richtung, float strecke) const;
  // Pixel offset of a model point. x and y are model lengths divided by zoom (model units
  // per pixel); z is a length in pixels at 100 %. A result beyond the Integer range raises
  // the range error.
  TPoint transform3D(float xpunkt, float ypunkt, float zpunkt, float zoom) const;
};

// The point size to use on the target for a nominal size (5..10, 14, 16); other sizes unchanged.
int myFontSize(const Target& ziel, int Fsize);

// Number texts of the concrete sketch ("0.0##") and of the masonry sketch.
std::string myformatfloat2(double MyValue);
std::string myformatfloat(double MyValue);

// Table of cos(I/10 degrees), 5 decimals, I = 0..3599; filled on first use.
double GetRadAngel(double Angel);
double GetMySin(double Angel);  // the table cosine at Angel
double GetMyCos(double Angel);  // the table value at Angel + 90, minus the sine

}  // namespace uZeichnung

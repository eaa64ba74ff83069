#pragma once
// The concrete sketch: the unit state its main routine fills, the picture layers, and the
// composition per target. One call draws one complete picture from the design state.
#include <string>
#include <vector>

#include "sketch/DisplayList.h"
#include "sketch/Projection.h"
#include "state/AnchorageGeometry.h"
#include "state/DesignState.h"
#include "state/DynArr.h"

namespace uZeichnung {

// The picture layers of one sketch.
struct Layers {
  DisplayList MyMetafile, Meta_platte, Meta_platte_schicht, Meta_duebel, meta_langloch, meta_platte_klein, Meta_pfeil,
      meta_einwirkung, meta_mkoben, meta_mkunten, meta_mkrechts, meta_mklinks, meta_mkvert;
};

// What the main routine computes before the sub-routines draw; they only read it (the
// load arrows also leave the centre of their last moment arc).
struct Unit {
  Target ziel;
  Projection proj;
  uGeometrie::AnchorageGeometry geo;
  float xb = 0, yl = 0, ssx1 = 0, ssx2 = 0, ssy1 = 0, ssy2 = 0, zlx1 = 0, zlx2 = 0, zly1 = 0, zly2 = 0;
  qev::Arr<qev::Arr<float, 1, 2>, 1, 9> zDuebel;
  float dlx = 0, dly = 0, rx1 = 0, rx2 = 0, ry1 = 0, ry2 = 0;
  int d_platte = 0, e_schicht = 0, d_beton = 0;
  int npx = 0, npy = 0, dNPx = 0, dNpy = 0;
  qev::Arr<TPoint, 0, 7> beton, stahl, schicht;
  qev::Arr<double, 1, 6> hFd, hfdDyn;
  qev::Arr<std::string, 1, 6> bemtext, bemTextDyn;
  qev::Arr<std::string, 0, 23> bem_text;
  double factor = 1;
  int Material = 0;
  int Gel_art = 3;
  int arcx = 0, arcy = 0;
  int ell_breite = 0, ell_hoehe = 0;
  // The projected anchor points (offsets from npx, npy).
  qev::Arr<TPoint, 1, 6> dkoord;
  // The scale of the member or wall alone, before the larger is taken, the eccentric load,
  // the fit and the zoom apply (model mm per pixel times the box over its width or height).
  double factorx = 1, factory = 1;
  // The masonry sketch: the top of the wall's surcharge and the foot of its floor slab (model
  // mm), where its chains run.
  bool masonry = false;
  float wallTop = 0, wallFoot = 0;
  // The load summary's operations at the start of the load layer: it keeps its corner.
  std::size_t summaryOps = 0;

  TPoint T(float x, float y, float z) const { return proj.transform3D(x, y, z, 1.0f); }
  TPoint M(float x, float y, float z = 0) const { return proj.transform3D(x, y, z, static_cast<float>(factor)); }
  // Round(aufloesung * k / 100).
  int r(int k) const;
  bool printTarget() const { return ziel.Name == "pbdruck" || ziel.Name == "pb_brand" || ziel.Name == "pb_dyna"; }
  bool faxPrint() const;
};

inline TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }

// The wall of the masonry sketch (model mm about the plate centre, y up): unit sizes, courses
// and unit centres, the outlines of the four kinds of unit and of the concrete parts around it.
// Outline corners: 1 right/bottom, 2 left/bottom, 3 left/top, 4 right/top on the front face,
// 5..8 the same on the back face, 9..12 at mid-depth.
// More units than a wall picture draws one by one (a real wall shows some tens).
inline constexpr double kMaxUnitsDrawn = 20000;

struct Wall {
  int imgStLaenge = 0, imgStBreite = 0, imgSthoehe = 0;
  int thkStofu = 5, thklagfu = 12;
  int nVolleSteineGeradeLage = 0, nVolleSteineUngeradeLage = 0, nLagerfugen = 0;
  bool plainWall = false;  // drawn as one block: its units would be too fine or too many to show
  bool boolNurRestStein = false;
  float links = 0, rechts = 0;  // the wall's left and right edge
  double restG = 0, restU = 0;  // widths of the cut units
  // Course centres (1..nLagerfugen); unit centres of the odd courses (1..n+1) and of the even
  // ones (0..m+1).
  qev::DynArr<double> Lagen, SteinreiheVoll, SteinreiheHalb;
  qev::Arr<TPoint, 1, 12> steinVoll, steinhalb, steinVollRest, steinHalbRest;
  qev::Arr<TPoint, 1, 8> stuetzeLi, stuetzeRe, boden, auflast;
  int b_beton = 0;
  int helpxb = 0, helpyl = 0;
  qev::Arr<Colour, 0, 2> farbtopf;
};

struct Sketch {
  Layers layers;
  // The layers composed onto the target, by name, in their order.
  std::vector<std::string> order;
  // The picture as the target shows it (for a print target: meta_druck).
  DisplayList picture;
  // Print targets only: the combined sketch and the axis arrow picture (180 x 180 at 100 %).
  DisplayList meta_druck, meta_pfeil_druck;
  Unit unit;
  Wall wall;  // masonry only
};

// Draws the concrete sketch for the target and kind of action (0 from the viewer: the static loads).
Sketch zeichnung(const Target& ziel, int Art);
// Draws the masonry sketch: the wall in courses behind the plate, between concrete supports.
Sketch zeichnungMW(const Target& ziel, int Art);
// The sketch of the design's base material: masonry or concrete. Unless the user has zoomed or
// moved it, it is shifted and made smaller until its texts, arrows and dimension chains lie
// inside the box.
Sketch skizze(const Target& ziel, int Art);
// The box around what skizze keeps inside the target: every text, the load arrows and the
// dimension chains of the composed layers (not the load summary nor the axis arrows, which
// have their corners). Empty (x1 > x2) when there is nothing.
Bounds keptInside(const Sketch& sk);
// The one way a sketch's target is made: the paint box of that name as it stands, with the
// font the window gives it at the zoom, a height of -11 at 100 % scaled by aufloesung (halves
// up), so the sketch's texts grow with the window's.
Target sketchTarget(const std::string& name, int width, int height);
// A hidden paint box of the main window, width x height at 100 %, scaled with the window by
// aufloesung as its controls are (halves up), so a picture drawn on it at 125 or 150 % is the
// 100 % picture enlarged. The hidden boxes of the print and of the masonry front view are
// 350 x 350.
Target zoomedBox(const std::string& name, int width = 350, int height = 350);
// The sketch as the report places it: drawn on a hidden print box ("pbdruck", "pb_brand" for
// fire, "pb_dyna" for fatigue). The page stretches it into its square: the same at every zoom.
Sketch sketchForReport(int Art);
// The small plate pictures with the anchor numbers as the results window takes them beside
// the anchor forces: of a concrete design as the design window draws it, of a masonry design
// as its front view on the hidden box "pbRandMW" draws it, each on its box at the zoom
// (zoomedBox). Each is meta_platte_klein
// stretched to a square of round(aufloesung * 98 / 100); its plate centre is the middle of
// its bottom edge.
DisplayList img_platte_klein();
DisplayList img_platte_klein2();

// Steps both sketches share: plate, spacings and anchor grid; the load texts; the load
// summary; the axis arrows.
void fillGeometry(Unit& u);
void fillLoads(Unit& u, int Art);
void loadSummary(Unit& u, Layers& l);
// Moves the load summary out of the bottom right corner when an arrow or its label lies
// there; called once every arrow and chain is drawn.
void placeSummary(Unit& u, Layers& l);
void axisArrows(Unit& u, Layers& l);

// Sub-routines; they run inside zeichnung or zeichnungMW only.
void skizzepolygon(Unit& u, Layers& l, const qev::Arr<TPoint, 0, 7>& koord, const qev::Arr<Colour, 0, 2>& farbtopf);
void skizzeschicht(Unit& u, Layers& l, const qev::Arr<TPoint, 0, 7>& koord, const qev::Arr<Colour, 0, 2>& farbtopf);
void MyEllipse(DisplayList& grafik, int XR, int YR, double Angel, unsigned Points, const qev::Arr<Colour, 0, 1>& farbe,
               const std::string& EllipsenTyp);
void Langloch(DisplayList& grafik, int XR, int YR, double Angel, unsigned Points, const qev::Arr<Colour, 0, 1>& farbe,
              int winkel);
// The masonry twins: an anchor of a filled annular gap outlined 3 pixels wide; the slot's body
// turned as the masonry sketch turns it; the circle of the front view, hatched for timber.
void MyEllipseMW(DisplayList& myGraphic, int XR, int YR, double Angel, unsigned Points,
                 const qev::Arr<Colour, 0, 1>& farbe, const std::string& EllipsenTyp);
void LanglochMW(DisplayList& grafik, int XR, int YR, double Angel, unsigned Points, const qev::Arr<Colour, 0, 1>& farbe,
                int winkel);
void MyCircle(const Layers& l, DisplayList& grafik, int R, const qev::Arr<Colour, 0, 1>& farbe);
void zeichnepfeil(const Unit& u, DisplayList& Meta_pfeil, int npx, int npy, int hoehe, int richtung, bool bks);
void einwirkung_Xfat(Unit& u, Layers& l, bool fatigue);
void einwirkung_Yfat(Unit& u, Layers& l, bool fatigue);
void einwirkung_Zfat(Unit& u, Layers& l, bool fatigue);
// The masonry twins: their own distances from the wall and start points, a flat My and an
// upright Mz ellipse, turned labels, the heads by the static values, always in the load colour.
void einwirkung_XfatMW(Unit& u, Layers& l, const Wall& w, bool fatigue);
void einwirkung_YfatMW(Unit& u, Layers& l, const Wall& w, bool fatigue);
void einwirkung_ZfatMW(Unit& u, Layers& l, bool fatigue);
// The small plate picture meta_platte_klein (h180 square, the plate centre at h90, h180): the
// plate at its own small scale with each anchor and its number; plateColours are the round
// plate's outline and fill.
void kleinePlatte(Unit& u, Layers& l, const qev::Arr<Colour, 0, 1>& plateColours);
// The axis arrows of the masonry sketch into Meta_pfeil (h180 square): z out of the wall, y up
// and x, each 80 pixels from the point h90, h180 with its letter; on a print target over the
// small plate picture.
void axisArrowsMW(Unit& u, Layers& l);
// The masonry twins of the box and the layer: a near face and, where switched on, the top and
// the right face; a layer that renders the wall face hatched.
void skizzepolygonMW(Unit& u, Layers& l, const qev::Arr<TPoint, 0, 7>& koord, const qev::Arr<Colour, 0, 2>& farbtopf,
                     bool rechtsAn, bool obenAn);
void skizzeschichtMW(Unit& u, Layers& l, const qev::Arr<TPoint, 0, 7>& koord, const qev::Arr<Colour, 0, 2>& farbtopf);
// The courses of the wall, laid from the left wall edge or, with a right edge, from the right one.
void skizzeMWvonLinks(const Unit& u, Layers& l, const Wall& w, const qev::Arr<TPoint, 1, 12>& koordHalb,
                      const qev::Arr<TPoint, 1, 12>& koordVoll, const qev::Arr<TPoint, 1, 12>& koordHalbRest,
                      const qev::Arr<TPoint, 1, 12>& koordVollRest, const qev::Arr<Colour, 0, 2>& farbtopf);
void skizzeMWvonRechts(const Unit& u, Layers& l, const Wall& w, const qev::Arr<TPoint, 1, 12>& koordHalb,
                       const qev::Arr<TPoint, 1, 12>& koordVoll, const qev::Arr<TPoint, 1, 12>& koordHalbRest,
                       const qev::Arr<TPoint, 1, 12>& koordVollRest, const qev::Arr<Colour, 0, 2>& farbtopf);
void masskette_vertikal(const Unit& u, Layers& l);
void masskette_oben(const Unit& u, Layers& l);
void masskette_unten(const Unit& u, Layers& l);
void masskette_rechts(const Unit& u, Layers& l);
void masskette_links(const Unit& u, Layers& l);

// Colours of the load family.
inline constexpr Colour kLoadColour = 0x002600B4;
inline constexpr Colour kFatigueColour = 0x00E4AB38;

}  // namespace uZeichnung

/*
 * Puts designs straight into the shared design state, has the sketches drawn from it, and saves
 * the pictures for people to look at. The tests start the program and then take two paths: a grab
 * of the design window's paint box, and the sketch functions rendered to an image without a
 * window. Few checks look at pixels or sketch flags, so a wrong drawing mostly shows in the saved
 * pictures alone. The last two tests send mouse events instead and check panning, zoom and the
 * viewer's closing.
 */
#include <QMouseEvent>
#include <filesystem>

#include "gui/GuiFixture.h"
#include "gui/sketch/Replay.h"
#include "gui/sketch/SketchViewer.h"
#include "platform/FrontEnd.h"
#include "sketch/Sketch.h"
#include "state/Arrangement.h"

namespace qev::test {

using SketchWindow = GuiFixture;

namespace {
// Pictures for people to look at, outside the repository.
std::string pictureFolder() {
  // An unset TMPDIR gives null and an empty one gives "", and both fall back to /tmp. With
  // TMPDIR=/var/tmp the result is /var/tmp/sketch/.
  const char* t = std::getenv("TMPDIR");
  const std::filesystem::path p = std::filesystem::path(t && *t ? t : "/tmp") / "sketch";
  // Does nothing when the folder is already there, so each picture can ask for it again.
  std::filesystem::create_directories(p);
  return p.string() + "/";
}
// Delivers the event before returning, so the checks after a call already see what the handler
// did.
void mouse(QWidget* w, QEvent::Type type, QPoint at) {
  // The buttons argument is what is still held after the event: the left button after a press,
  // none after its release.
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
// Fills the state only; the caller has to ask for the repaint. The arrangement number is set
// before setRasterPos and setGruppe run, and the spacings before setAchsabstaende.
void sixAtCorner() {
  DesignState& s = state();
  s.dub_pic = 30;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
  s.x = 300, s.y = 220, s.sx1 = 100, s.sx2 = 100, s.sy1 = 120;
  uSteuerung::setAchsabstaende();
  s.RandLinks = true, s.RandUnten = true, s.cx1 = 80, s.cy2 = 70;
  s.var_Fd[1] = {10, 5, -3, 1.5, -2, 0.5};
  s.var_ShearLoads[1] = true;
  s.dex = 20;
}
// A masonry design in unit k of the table, laid with arrangement dub_pic.
void masonry(int k, int dub_pic) {
  // Sets neither plate size, spacings, edges nor loads. A test that calls this twice keeps those
  // from its first design unless it resets them, and calls setAchsabstaende itself once its
  // spacings are in.
  DesignState& s = state();
  s.varCalcMeth = 3;
  s.selUntergrund = 1;
  s.selMauerwerk = k;
  // The unit's size is copied from row k, so a test that wants another size must write it after
  // this call.
  s.userStLaenge = s.dbBrick[k].recStLaenge;
  s.userStBreite = s.dbBrick[k].recStBreite;
  s.userStHoehe = s.dbBrick[k].recStHoehe;
  s.dub_pic = dub_pic;
  uSteuerung::setRasterPos();
  uSteuerung::setGruppe();
}
// A failed save ends only this helper and marks the test as failed; the test itself runs on to its
// next picture.
void save(const QImage& img, const std::string& name) {
  ASSERT_TRUE(img.save(QString::fromStdString(pictureFolder() + name)));
}
}  // namespace

TEST_F(SketchWindow, TheDesignWindowShowsTheSketchOfTheDefaultAndOfASixAnchorCorner) {
  start();
  frmQev->show();
  QImage blank(frmQev->pbGeometrie->size(), QImage::Format_RGB32);
  blank.fill(Qt::white);
  // Images of different formats never compare equal, so without the conversion the comparison with
  // the blank could pass on an empty sketch.
  const QImage a = frmQev->pbGeometrie->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(a, blank);  // something is drawn
  ASSERT_TRUE(a.save(QString::fromStdString(pictureFolder() + "design-window-default.png")));
  // Drawn at a fixed 760 x 500, so this picture does not depend on the size the window's layout
  // gives the box.
  ASSERT_TRUE(gui::renderToImage(uZeichnung::zeichnung(uZeichnung::sketchTarget("pbGeometrie", 760, 500), 1).picture)
                  .save(QString::fromStdString(pictureFolder() + "default-760x500.png")));
  sixAtCorner();
  // The state was written directly, past the dialogs, so the window has to be told to redraw.
  frontEnd().repaint(Picture::pbGeometrie);
  const QImage b = frmQev->pbGeometrie->grab().toImage();
  ASSERT_TRUE(b.save(QString::fromStdString(pictureFolder() + "design-window-six-corner.png")));
  ASSERT_TRUE(gui::renderToImage(uZeichnung::zeichnung(uZeichnung::sketchTarget("pbGeometrie", 760, 500), 1).picture)
                  .save(QString::fromStdString(pictureFolder() + "six-corner-760x500.png")));
  ASSERT_TRUE(gui::renderToImage(uZeichnung::sketchForReport(1).meta_druck)
                  .save(QString::fromStdString(pictureFolder() + "six-corner-print.png")));
  // The user's clearance hole and slot length in the summary.
  state().user_df = 14, state().std_dfl = false, state().user_dfl = 35;
  frontEnd().repaint(Picture::pbGeometrie);
  save(frmQev->pbGeometrie->grab().toImage(), "design-window-six-corner-slots.png");
  save(gui::renderToImage(uZeichnung::zeichnung(uZeichnung::sketchTarget("pbGeometrie", 760, 500), 1).picture),
       "six-corner-slots-760x500.png");
}

TEST_F(SketchWindow, MasonryDesignsInAHollowAndInASolidUnitShowTheirCourses) {
  start();
  frmQev->show();
  DesignState& s = state();
  // Hollow clay units 497/240/238, two anchors along x, an opening 150 mm to the right,
  // head joints mortared, a tension and a shear load.
  masonry(6, 1);
  s.x = 300, s.y = 200, s.sx1 = 200;
  uSteuerung::setAchsabstaende();
  s.RandRechts = true, s.cx2 = 150;
  s.selStoFuvermoer = 1;
  s.var_Fd[1] = {5, 0, -2, 0, 0, 0};
  frontEnd().repaint(Picture::pbGeometrie);
  const QImage hollow = frmQev->pbGeometrie->grab().toImage();
  // A single probe that something is drawn at this point; nothing else about the hollow wall is
  // checked here.
  EXPECT_NE(hollow.pixelColor(190, 150), QColor(Qt::white));
  save(hollow, "masonry-hollow-design-window.png");
  save(gui::renderToImage(uZeichnung::skizze(uZeichnung::sketchTarget("pbGeometrie", 760, 500), 1).picture),
       "masonry-hollow-760x500.png");
  // The target is spelled out here instead of coming from sketchTarget: the box's name, then 360 x
  // 300 pixels.
  save(gui::renderToImage(uZeichnung::skizze({"pbRandMW", 360, 300, -11, 96}, 1).picture), "masonry-hollow-front.png");
  // Solid calcium-silicate units 240/115/71, four anchors, a left edge 120 mm away, a mortar layer.
  s.RandRechts = false, s.cx2 = 0, s.selStoFuvermoer = 0;
  // The right edge and the mortared joints are cleared above because masonry() would leave them in
  // the second design.
  masonry(2, 19);
  s.x = 250, s.y = 250, s.sx1 = 150, s.sy1 = 150;
  uSteuerung::setAchsabstaende();
  s.RandLinks = true, s.cx1 = 120;
  s.moertel = 1, s.e = 10;
  s.var_Fd[1] = {4, 3, 0, 0, 0, 0};
  frontEnd().repaint(Picture::pbGeometrie);
  save(frmQev->pbGeometrie->grab().toImage(), "masonry-solid-design-window.png");
  save(gui::renderToImage(uZeichnung::skizze(uZeichnung::sketchTarget("pbGeometrie", 760, 500), 1).picture),
       "masonry-solid-760x500.png");
  save(gui::renderToImage(uZeichnung::sketchForReport(1).meta_druck), "masonry-solid-print.png");
  save(gui::renderToImage(uZeichnung::skizze({"pbRandMW", 360, 300, -11, 96}, 1).picture), "masonry-solid-front.png");
  // A round plate on a rendered wall: the render hides the joints.
  s.RandLinks = false, s.cx1 = 0, s.moertel = 0, s.e = 0;
  masonry(2, 38);
  // Only x is written for the round plate; y, the spacings and the loads are not set again here.
  s.x = 200;
  s.selFugensichtb = 1;
  save(gui::renderToImage(uZeichnung::skizze(uZeichnung::sketchTarget("pbGeometrie", 760, 500), 1).picture),
       "masonry-rendered-round-760x500.png");
  // Units 1 mm high, under a pixel at this scale: the wall is one block.
  s.selFugensichtb = 0;
  // Comes after the last masonry() call, which would put the table's height back. The joints are
  // made visible again first, so the plain wall follows from the unit height and not from the
  // render.
  s.userStLaenge = 300, s.userStHoehe = 1;
  const uZeichnung::Sketch plain = uZeichnung::skizze(uZeichnung::sketchTarget("pbGeometrie", 760, 500), 1);
  EXPECT_TRUE(plain.wall.plainWall);
  save(gui::renderToImage(plain.picture), "masonry-plain-wall-760x500.png");
}

TEST_F(SketchWindow, AMasonryWallShowsItsSixLoadsAxesAndFrontView) {
  start();
  frmQev->show();
  DesignState& s = state();
  // Solid units, four anchors on a 250 mm plate, all six loads with both eccentricities, a
  // filled annular gap.
  masonry(2, 19);
  s.x = 250, s.y = 250, s.sx1 = 150, s.sy1 = 150;
  uSteuerung::setAchsabstaende();
  // All six values differ from zero, so no load is left out of the picture for being absent.
  s.var_Fd[1] = {4, 3, -2, 1.5, -1.2, 0.8};
  s.dex = 30, s.dey = -40;
  s.boolRingspalt = true;
  frontEnd().repaint(Picture::pbGeometrie);
  const QImage window = frmQev->pbGeometrie->grab().toImage();
  // The axis arrows stand in the bottom left corner of the design window's box.
  bool corner = false;
  // Searches the left 60 columns of the lowest 70 rows; in a box 500 high these are rows 430 to
  // 499. One exactly black pixel is enough, and grey edge pixels do not count.
  for (int x = 0; x < 60; ++x)
    for (int y = window.height() - 70; y < window.height(); ++y) corner |= window.pixelColor(x, y) == Qt::black;
  EXPECT_TRUE(corner);
  save(window, "masonry-six-loads-design-window.png");
  save(gui::renderToImage(uZeichnung::skizze(uZeichnung::sketchTarget("pbGeometrie", 760, 500), 1).picture),
       "masonry-six-loads-760x500.png");
  // One report sketch carries both pictures, the drawing and its axes, so the two saved below
  // belong to the same run.
  const uZeichnung::Sketch print = uZeichnung::sketchForReport(1);
  save(gui::renderToImage(print.meta_druck), "masonry-six-loads-print.png");
  save(gui::renderToImage(print.meta_pfeil_druck), "masonry-six-loads-print-axes.png");
  save(gui::renderToImage(uZeichnung::skizze({"pbRandMW", 360, 300, -11, 96}, 1).picture), "masonry-front.png");
  save(gui::renderToImage(uZeichnung::img_platte_klein2()), "masonry-small-plate.png");
}

TEST_F(SketchWindow, DragPansZoomScalesAndTheCentreButtonPutsBothBack) {
  start();
  frmQev->show();
  TPaintBox* pb = frmQev->findChild<TPaintBox*>("pbGeometrie");
  ASSERT_NE(pb, nullptr);
  // Two drags of 50 and 30 pixels to the right leave the sketch 30 pixels right of the centre.
  mouse(pb, QEvent::MouseButtonPress, {100, 100});
  // The first drag is 150 - 100 = 50 pixels. The second replaces it rather than adding to it, so
  // the checks expect 130 - 100 = 30 and not 80.
  mouse(pb, QEvent::MouseButtonRelease, {150, 100});
  mouse(pb, QEvent::MouseButtonPress, {100, 100});
  mouse(pb, QEvent::MouseButtonRelease, {130, 110});
  EXPECT_EQ(state().KoordMouseStop.X - state().KoordMouseStart.X, 30);
  EXPECT_EQ(state().KoordMouseStop.Y - state().KoordMouseStart.Y, 10);
  auto* zoom = frmQev->findChild<QSlider*>("TrackBar1");
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->singleStep(), 5);
  // It works from outside the window's visible area; a click on the sketch gives it the keys.
  EXPECT_LT(zoom->geometry().right(), 0);
  frmQev->pbGeometrieClick();
  // focusWidget names the child that last took the focus inside the window, so this holds even
  // when the window is not the active one.
  EXPECT_EQ(frmQev->focusWidget(), zoom);
  // The slider counts in percent: 200 becomes the factor 2.0. Pan and zoom are now both off their
  // defaults, so the centre button has something to put back.
  zoom->setValue(200);
  EXPECT_DOUBLE_EQ(state().zfactor, 2.0);
  auto* centre = frmQev->findChild<QToolButton*>("bt_zentrieren");
  ASSERT_NE(centre, nullptr);
  centre->click();
  EXPECT_EQ(state().KoordMouseStart, (TPoint{0, 0}));
  EXPECT_EQ(state().KoordMouseStop, (TPoint{0, 0}));
  EXPECT_EQ(zoom->value(), 100);
  EXPECT_DOUBLE_EQ(state().zfactor, 1.0);
  EXPECT_FALSE(centre->isDown());
}

TEST_F(SketchWindow, TheViewerShowsTheSketchAndAClickClosesIt) {
  start();
  // The main window is the parent and would delete the viewer at its own end; the explicit delete
  // below takes it out of the parent first, so it is not freed twice.
  auto* v = new TfrmPaint(frmHaupt);
  v->show();
  EXPECT_EQ(frmPaint, v);
  EXPECT_EQ(v->objectName(), "frmPaint");
  TPaintBox* pb = v->findChild<TPaintBox*>("pbPaint");
  ASSERT_NE(pb, nullptr);
  ASSERT_TRUE(pb->grab().toImage().save(QString::fromStdString(pictureFolder() + "viewer.png")));
  // Press and release at the same point make a click without any drag.
  mouse(pb, QEvent::MouseButtonPress, {10, 10});
  mouse(pb, QEvent::MouseButtonRelease, {10, 10});
  // The click hides the viewer but leaves the object alive, so it can still be asked here and has
  // to be deleted by the test.
  EXPECT_FALSE(v->isVisible());
  delete v;
  // The global pointer is cleared with the viewer and does not dangle.
  EXPECT_EQ(frmPaint, nullptr);
}

}  // namespace qev::test

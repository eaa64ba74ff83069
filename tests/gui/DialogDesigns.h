#pragma once
// The designs the dialog tests start from, and OK and Cancel of each dialog as a user presses
// them.
#include "gui/DialogFixture.h"
#include "state/Numbers.h"

namespace qev::test {

// The designs the tests start from.
enum class Design {
  concreteEdges,  // all four edges, member 300 mm
  masonryEdges,   // masonry, left and right edge, head joints not mortared
  plateAlongX,    // six anchors in rows along x (sx1, sx2, sy1), holes off centre, df and dfL
  plateAlongY,    // six anchors in rows along y (sx1, sy1, sy2)
  newerStandoff,  // levelling layer of 5 mm under a 10 mm plate, mortar typed
  olderStandoff,  // the same under the older guideline
  concreteBase,   // the newer code with edge reinforcement: the cover field
  bondedBase,     // a bonded type with a fixed embedment depth
  masonryBase,    // masonry unit 2 (solid, 240/115/71), first strength class
};

inline const char* okOf(Window w) { return w == Window::frmRandMW ? "btOK" : "BitBtn1"; }
inline const char* cancelOf(Window w) { return w == Window::frmRandMW ? "btCancel" : "CancelBtn"; }

// The program started with the decimal comma of the German locale.
class DesignedDialogs : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    SetDecimalSeparator(',');
  }

  void build(Design d) {
    DesignState& s = state();
    switch (d) {
      case Design::concreteEdges:
        frmQev->btnRandAlle->click();
        s.hBauteil = 300;
        s.cx1 = s.cx2 = s.cy1 = s.cy2 = 200;
        break;
      case Design::masonryEdges:
        masonry();
        frmQev->btnRandAlle->click();
        s.cx1 = s.cx2 = 600;
        s.selStoFuvermoer = 1;
        s.cFuge = 45;
        break;
      case Design::plateAlongX:
      case Design::plateAlongY:
        // A plate of 400 x 400 with spacings of 100: along x the holes lie 50 from the
        // plate's sides in x and 150 in y; along y the other way round.
        arrangement(d == Design::plateAlongX ? 26 : 27);
        s.x = 400, s.y = 400, s.sx1 = 100, s.sy1 = 100;
        s.loch_sym = false;
        if (d == Design::plateAlongX) {
          s.sx2 = 100;
          s.lx1 = s.lx2 = 50, s.ly1 = s.ly2 = 150;
        } else {
          s.sy2 = 100;
          s.lx1 = s.lx2 = 150, s.ly1 = s.ly2 = 50;
        }
        s.user_df = 12;
        s.std_dfl = false;
        s.user_dfl = 20;
        break;
      case Design::olderStandoff:
        frmQev->cmb_CalcMeth->setCurrentIndex(2);
        [[fallthrough]];
      case Design::newerStandoff:
        s.x = 300, s.y = 250;
        s.moertel = 1;
        s.e = 5;
        s.t = 10;
        s.e1 = 10;
        s.AlphaM = 1.5;
        s.MoertelDruckfestigkeit = 40;
        s.boolBed6223 = false;
        break;
      case Design::concreteBase:
        s.but_rueckhaenge = 2;
        s.betondeckung = 30;
        break;
      case Design::bondedBase:
        chooseType(66100);
        s.festhef = true;
        s.user_hef = 100;
        break;
      case Design::masonryBase:
        masonry();
        s.selMauerwerk = 2;
        s.userStein = false;
        s.userStLaenge = 240, s.userStBreite = 115, s.userStHoehe = 71;
        s.selStrength = 0;
        s.hBauteil = 115;
        break;
    }
    shows();
  }
};

}  // namespace qev::test

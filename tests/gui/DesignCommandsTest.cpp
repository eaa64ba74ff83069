// The commands of the design window as a user meets them: the anchor picture, the two buttons
// of the arrangement chooser, the product tree's selection and the edge buttons with their hints.
#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <fstream>

#include "files/ProjectFileText.h"
#include "files/ProjectReader.h"
#include "gui/DialogFixture.h"
#include "gui/dialogs/frmAnkeranordnung/ArrangementChooser.h"

namespace qev::test {
namespace {

class DesignCommands : public DialogFixture {
 protected:
  static void mouse(QWidget* w, QEvent::Type type) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  static void click(QWidget* w) {
    mouse(w, QEvent::MouseButtonPress);
    mouse(w, QEvent::MouseButtonRelease);
  }
  // The windows shown modally from now on, each closed at once.
  std::vector<Window>& recordModal() {
    testHooks().modal = [this](Window w) {
      shownModal.push_back(w);
      if (QDialog* d = dialog(w)) d->reject();
    };
    return shownModal;
  }
  std::vector<Window> shownModal;
};

enum Side { top, right, bottom, left };
// The side of a button's picture that is drawn darkest: the picture's thick edge.
Side darkestSide(const QIcon& icon) {
  const QImage img = icon.pixmap(24, 24).toImage();
  long dark[4] = {0, 0, 0, 0};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      const long ink = c.alpha() * (255 - qGray(c.rgb()));
      if (y < 8) dark[top] += ink;
      if (x >= 16) dark[right] += ink;
      if (y >= 16) dark[bottom] += ink;
      if (x < 8) dark[left] += ink;
    }
  return static_cast<Side>(std::max_element(dark, dark + 4) - dark);
}

TEST_F(DesignCommands, ClickOnTheAnchorPictureOpensTheAnchorInformation) {
  auto& shown = recordModal();
  mouse(frmQev->imgBild, QEvent::MouseMove);
  EXPECT_EQ(frmQev->imgBild->cursor().shape(), Qt::PointingHandCursor);
  click(frmQev->imgBild);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], Window::frmAnkerInfo);
}

// In the railing edition the picture is no link; the information label still opens the window.
TEST_F(DesignCommands, RailingEditionsPictureOpensNothingButTheLabelDoes) {
  state().lintra = true;
  auto& shown = recordModal();
  mouse(frmQev->imgBild, QEvent::MouseMove);
  EXPECT_NE(frmQev->imgBild->cursor().shape(), Qt::PointingHandCursor);
  click(frmQev->imgBild);
  EXPECT_TRUE(shown.empty());
  frmQev->lbl_Ankerinfo->clicked();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], Window::frmAnkerInfo);
}

// Both buttons of the group box open the arrangement chooser; a new arrangement is taken over.
TEST_F(DesignCommands, BothArrangementButtonsOpenTheChooser) {
  for (QToolButton* b : {frmQev->btn_ankerplatte, frmQev->btn_ankeranordnung2}) {
    SCOPED_TRACE(b->objectName().toStdString());
    arrangement(0);
    const int single = state().Gruppe;
    int opened = 0;
    testHooks().modal = [&](Window w) {
      ASSERT_EQ(w, Window::frmAnkeranordnung);
      ++opened;
      state().dub_pic = 4;  // the user's choice
      frmAnkeranordnung->hide();
    };
    b->click();
    testHooks().modal = nullptr;
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(state().dub_pic, 4);
    EXPECT_NE(state().Gruppe, single) << "the arrangement update ran";
  }
}

// The selected type keeps its colours when the focus leaves the tree: the inactive caption's
// gradient (the system's default 215, 228, 242) under menu text (black).
TEST_F(DesignCommands, TreeSelectionKeepsItsColoursWithoutFocus) {
  frmQev->cmb_CalcMeth->setFocus();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    EXPECT_EQ(frmQev->TreeView1->palette().color(g, QPalette::Highlight), QColor(215, 228, 242)) << g;
    EXPECT_EQ(frmQev->TreeView1->palette().color(g, QPalette::HighlightedText), QColor(Qt::black)) << g;
  }
}

// Each edge button sets its own edge, its picture shows that edge and its hint names it, in
// concrete and masonry and in both languages.
TEST_F(DesignCommands, EachEdgeButtonsHintNamesTheEdgeItSets) {
  struct Edge {
    QToolButton* TfrmQev::*button;
    bool DesignState::*flag;
    QLabel* TfrmQev::*distance;
    Side side;
    const char *concreteDe, *concreteEn, *masonryDe, *masonryEn;  // masonry: top and bottom are off
  };
  const Edge edges[] = {
      {&TfrmQev::btnRandOben, &DesignState::RandOben, &TfrmQev::lblCy1, top, "randnah oben", "Edge at upper side", "",
       ""},
      {&TfrmQev::btnRandRechts, &DesignState::RandRechts, &TfrmQev::lblCx2, right, "randnah rechts", "Edge at right",
       "freier Rand rechts", "free edge right"},
      {&TfrmQev::btnRandUnten, &DesignState::RandUnten, &TfrmQev::lblCy2, bottom, "randnah unten", "Edge at lower side",
       "", ""},
      {&TfrmQev::btnRandLinks, &DesignState::RandLinks, &TfrmQev::lblCx1, left, "randnah links", "Edge at left",
       "freier Rand links", "free edge left"},
  };
  for (bool inMasonry : {false, true}) {
    if (inMasonry) masonry();
    for (int lang : {1, 2}) {
      language(lang);
      for (const Edge& e : edges) {
        QToolButton* b = frmQev->*(e.button);
        const char* hint =
            inMasonry ? (lang == 1 ? e.masonryDe : e.masonryEn) : (lang == 1 ? e.concreteDe : e.concreteEn);
        SCOPED_TRACE(b->objectName().toStdString() + (inMasonry ? " masonry " : " concrete ") + std::to_string(lang));
        EXPECT_EQ(darkestSide(b->icon()), e.side) << "the picture shows the edge";
        EXPECT_EQ(b->isEnabled(), *hint != '\0');
        if (!b->isEnabled()) continue;
        frmQev->btnRandOhne->click();
        b->click();
        EXPECT_TRUE(state().*(e.flag));
        EXPECT_EQ(state().RandTyp, 1);
        EXPECT_TRUE((frmQev->*(e.distance))->isVisibleTo(frmQev));
        EXPECT_EQ(b->toolTip().toStdString(), hint);
      }
    }
  }
}

TEST_F(DesignCommands, AllEdgesInMasonryGiveUpATopDistanceTheFileHeld) {
  // A masonry design saved with a top edge (an older file may hold one; masonry knows free edges
  // to the left and right only, and its top and bottom buttons cannot be pressed).
  masonry();
  DesignState& s = state();
  s.cx1 = s.cx2 = 500;
  s.cy1 = 100;
  s.RandLinks = s.RandRechts = s.RandOben = true;
  s.RandTyp = 3;
  const std::string p = tmp.path().toStdString() + "/oben.BO1";
  std::ofstream(p, std::ios::binary) << fileOfState();
  fakes.messages.expectBoxes = true;
  ASSERT_TRUE(uDatei::versionstest(p, true));
  ASSERT_EQ(state().selUntergrund, 1);
  ASSERT_EQ(state().cy1, 100);
  ASSERT_TRUE(frmQev->btnRandOben->isChecked());
  ASSERT_FALSE(frmQev->btnRandOben->isEnabled());

  frmQev->btnRandAlle->click();
  EXPECT_EQ(state().RandTyp, 2);
  EXPECT_EQ(state().cy1, 0);
  EXPECT_EQ(state().cy2, 0);
  EXPECT_EQ(state().cx1, 500);
  EXPECT_EQ(state().cx2, 500);
  EXPECT_TRUE(frmQev->btnRandLinks->isChecked());
  EXPECT_TRUE(frmQev->btnRandRechts->isChecked());
  EXPECT_FALSE(frmQev->btnRandOben->isChecked());
  EXPECT_FALSE(frmQev->btnRandUnten->isChecked());
  EXPECT_TRUE(frmQev->lblCy1->isHidden());
  // Two edges are counted, not four: the button does not stay down.
  EXPECT_FALSE(frmQev->btnRandAlle->isChecked());
}

}  // namespace
}  // namespace qev::test

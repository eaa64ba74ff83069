// The anchor information window as a user works it: opened from the design window and from
// the main window, a type and a size chosen, Enter, the approval link, closing.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

#include "gui/GuiFixture.h"
#include "gui/dialogs/frmAnkerInfo/AnkerInfo.h"
#include "present/AnchorInfo.h"
#include "present/TreeModel.h"

namespace qev::test {
namespace {

class AnchorInfoWindow : public GuiFixture {
 protected:
  static void release(QWidget* w) {
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
  }
  static void enter(QWidget* w) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &k);
  }
  // As the user picks an entry: the change handlers run on a choice, not on a set index.
  static void pick(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  static void chooseType(int code) {
    TfrmAnkerInfo* w = frmAnkerInfo;
    for (const auto& e : w->dbanker)
      if (e.recStateindex == code) return pick(w->cmbAnkerAuswahl, e.recIndex);
    ADD_FAILURE() << "type " << code << " not in the list";
  }
  static void shoot(const char* name) {
    QDir().mkpath("/tmp/info");
    frmAnkerInfo->grab().save(QString("/tmp/info/%1.png").arg(name));
  }
};

TEST_F(AnchorInfoWindow, ListsTheTreeTypesAndShowsAChosenSize) {
  start();
  const int designType = state().Anker;
  ASSERT_GT(designType, 0);
  bool ran = false;
  testHooks().modal = [&](Window w) {
    ASSERT_EQ(w, Window::frmAnkerInfo);
    ran = true;
    TfrmAnkerInfo* f = frmAnkerInfo;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    // Every leaf of the design window's tree, in tree order; the design's type is selected.
    std::vector<std::string> leaves;
    for (int i = 0; i < present::TreeView1().count(); ++i)
      if (!present::TreeView1().item(i)->hasChildren()) leaves.push_back(present::TreeView1().item(i)->text);
    ASSERT_EQ(f->cmbAnkerAuswahl->count(), static_cast<int>(leaves.size()));
    for (int i = 0; i < f->cmbAnkerAuswahl->count(); ++i)
      EXPECT_EQ(f->cmbAnkerAuswahl->itemText(i).toStdString(), leaves[static_cast<std::size_t>(i)]);
    EXPECT_EQ(f->Ankersorte, designType);
    EXPECT_EQ(f->cmbankergroesse->currentIndex(), 0);
    EXPECT_EQ(f->windowTitle().toStdString(), uSprache::getText(291));

    // The user picks the injection anchor and its third size.
    chooseType(37000);
    EXPECT_EQ(f->Ankersorte, 37000);
    ASSERT_EQ(f->cmbankergroesse->count(), 26);
    EXPECT_EQ(f->cmbankergroesse->itemText(0), "40 M8");
    pick(f->cmbankergroesse, 2);
    EXPECT_EQ(f->lbl_bez->text().toStdString(),
              state().Duebelname + " " + state().Dueb_kurz + " " + state().Duebeltyp[3]);
    EXPECT_TRUE(f->ScrollBox1->isVisibleTo(f));
    EXPECT_FALSE(f->pn_noZul->isVisibleTo(f));
    bool drill = false;
    for (const auto& p : f->img_montagedaten->sheet.pieces) drill |= p.x == 280 && p.y == 25 && p.text == "12";
    EXPECT_TRUE(drill);
    // Every piece of the sheet lies inside the picture.
    const QRect pic = f->img_montagedaten->rect();
    for (const QRect& r : f->img_montagedaten->pieceRects()) EXPECT_TRUE(pic.contains(r)) << r.y();
    EXPECT_TRUE(f->img_eta->isVisibleTo(f));
    EXPECT_FALSE(f->img_eta2->isVisibleTo(f));
    EXPECT_EQ(f->lbl_eta->text().toStdString(), state().eta_text);
    EXPECT_TRUE(f->img_platz->isVisibleTo(f));
    EXPECT_EQ(f->lbl_platz->text(), "SEISMIC");
    EXPECT_FALSE(f->TntMemo1->toPlainText().isEmpty());
    shoot("injection-dorvan");

    // Size 6 of this drop-in code is covered; of the first drop-in code, which this
    // edition's tree does not list, it is not: the notice stands instead of the sheet.
    chooseType(15300);
    pick(f->cmbankergroesse, 5);
    EXPECT_FALSE(f->pn_noZul->isVisibleTo(f));
    f->Ankersorte = 15000;
    f->p_ankergroesse_auswahl();
    f->procDatenausgabe(5);
    EXPECT_TRUE(f->pn_noZul->isVisibleTo(f));
    EXPECT_FALSE(f->ScrollBox1->isVisibleTo(f));
    EXPECT_TRUE(f->Memo1->toPlainText().startsWith("Die ausgewählte Dübelgröße"));
    EXPECT_FALSE(f->lbl_bez->text().isEmpty());

    chooseType(19000);
    pick(f->cmbankergroesse, 2);
    EXPECT_TRUE(f->lbl_stdhef->isVisibleTo(f));
    shoot("mechanical-galter-plus");
  };
  frmQev->lbl_Ankerinfo->clicked();
  ASSERT_TRUE(ran);
  // Closing clears both selections, and the design window has its own type back.
  EXPECT_EQ(frmAnkerInfo->cmbAnkerAuswahl->currentIndex(), -1);
  EXPECT_EQ(state().Anker, designType);
}

// The design window's "Info" and the window's pictures answer the mouse as the user clicks
// them: the label opens the window, a click on the photo closes it.
TEST_F(AnchorInfoWindow, AClickOnTheInfoLabelOpensTheWindowAndOneOnThePhotoClosesIt) {
  start();
  int shows = 0;
  testHooks().modal = [&](Window w) {
    ASSERT_EQ(w, Window::frmAnkerInfo);
    ++shows;
    ASSERT_TRUE(frmAnkerInfo->isVisible());
    release(frmAnkerInfo->imgfoto);
    EXPECT_FALSE(frmAnkerInfo->isVisible());
  };
  release(frmQev->lbl_Ankerinfo);
  EXPECT_EQ(shows, 1);
}

TEST_F(AnchorInfoWindow, EnterMovesToTheNextField) {
  start();
  testHooks().modal = [&](Window) {
    TfrmAnkerInfo* f = frmAnkerInfo;
    f->cmbAnkerAuswahl->setFocus();
    ASSERT_EQ(f->focusWidget(), f->cmbAnkerAuswahl);
    enter(f->cmbAnkerAuswahl);
    EXPECT_EQ(f->focusWidget(), f->cmbankergroesse);
    EXPECT_TRUE(f->isVisible());  // Enter is no OK
  };
  frmQev->lbl_Ankerinfo->clicked();
}

TEST_F(AnchorInfoWindow, TheLinkAsksBeforeOpeningAndTheMainWindowOpensTheWindowToo) {
  start();
  fakes.messages.expectBoxes = true;
  state().QEV = true;  // the maker's edition has the documents
  state().borka = false;
  int shows = 0;
  testHooks().modal = [&](Window) {
    ++shows;
    TfrmAnkerInfo* f = frmAnkerInfo;
    chooseType(22000);
    ASSERT_TRUE(f->img_eta->isVisibleTo(f));
    release(f->img_eta);  // Cancel: no answer queued
    EXPECT_TRUE(fakes.shell.opened.empty());
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Confirm);
    fakes.messages.answers = {BoxAnswer::Ok};
    release(f->img_eta);
    ASSERT_EQ(fakes.shell.opened.size(), 1u);
    EXPECT_EQ(fakes.shell.opened[0].rfind("https://", 0), 0u);
  };
  frmHaupt->btnkennwerte->click();
  EXPECT_EQ(shows, 1);
}

}  // namespace
}  // namespace qev::test

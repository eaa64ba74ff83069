#pragma once
// The program started offscreen with a concrete design of a chosen type, and the helpers to
// open an input dialog through the front end and act in it as the user does.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <string>

#include "gui/DialogDriver.h"
#include "gui/GuiFixture.h"
#include "gui/design/Display.h"
#include "gui/dialogs/DialogFrame.h"
#include "platform/FrontEnd.h"
#include "platform/TestHooks.h"
#include "state/Arrangement.h"
#include "support/StateSnapshot.h"

namespace qev::test {

class DialogFixture : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    start();
    // The first type of the product tree.
    QTreeWidgetItem* cat = frmQev->TreeView1->topLevelItem(0);
    ASSERT_TRUE(cat && cat->childCount() > 0);
    frmQev->TreeView1->setCurrentItem(cat->child(0));
    ASSERT_GE(state().Anker, 1);
  }

  // Chooses arrangement k as the arrangement chooser and the design window do.
  void arrangement(int k) {
    DesignState& s = state();
    s.dub_pic = k;
    s.schon_genervt = true;
    uSteuerung::setGruppe();
    uSteuerung::setRasterPos();
    uSteuerung::setAchsabstaende();
    frmQev->display().switchRand();
    frmQev->display().switchLabelGeometrie();
    frmQev->display().switchLabelLast();
    frmQev->display().setGeometrie();
    frmQev->RefreshAnsicht();
  }

  // The design window shows the design state as it is now.
  static void shows() {
    frmQev->display().setGeometrie();
    frmQev->RefreshAnsicht();
  }

  // Opens window w through the front end; act runs while the dialog is shown modally. The
  // answer of open: true when OK closed it.
  bool open(Window w, const std::function<void(QDialog&)>& act) {
    testHooks().modal = [&](Window shown) {
      EXPECT_EQ(shown, w);
      QDialog* d = dialog(w);
      ASSERT_NE(d, nullptr);
      d->activateWindow();
      QApplication::processEvents();
      act(*d);
    };
    const bool ok = frontEnd().open(w);
    testHooks().modal = nullptr;
    return ok;
  }

  static QDialog* dialog(Window w) {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == QLatin1String(nameOf(w)) && t->isVisible()) return qobject_cast<QDialog*>(t);
    return nullptr;
  }

  template <class T = QWidget>
  static T* control(QDialog& d, const char* name, bool expected = true) {
    T* c = d.findChild<T*>(QLatin1String(name));
    if (expected) {
      EXPECT_NE(c, nullptr) << name;
    }
    return c;
  }
  static QLineEdit* edit(QDialog& d, const char* name) { return control<QLineEdit>(d, name); }
  static std::string text(QDialog& d, const char* name) { return edit(d, name)->text().toStdString(); }
  // Types text into the edit and leaves it for the next one, as Tab does.
  static void enter(QDialog& d, const char* name, const QString& text, const char* next) {
    retype(edit(d, name), text);
    control(d, next)->setFocus(Qt::TabFocusReason);
  }
  static void click(QDialog& d, const char* name) { control<QAbstractButton>(d, name)->click(); }
  static std::string focusName(QDialog& d) {
    QWidget* f = d.focusWidget();
    return f ? f->objectName().toStdString() : std::string();
  }

  // The design method of masonry (the type list changes to the masonry anchors).
  void masonry() {
    frmQev->cmb_CalcMeth->setCurrentIndex(3);
    ASSERT_EQ(state().selUntergrund, 1);
  }
  // The program's language: 1 German, 2 English.
  void language(int code) { frmHaupt->languageItemClick(code); }
  // Counts the design runs of the live preview from now on.
  int& previewRuns() {
    testHooks().TestVorschau = [this] {
      ++previewRuns_;
      return false;
    };
    return previewRuns_;
  }
  static bool shown(QDialog& d, const char* name) { return !control(d, name)->isHidden(); }
  // The controls Tab takes the focus to, one press each, from the control named from until the
  // focus is back there.
  static std::vector<std::string> tabbing(QDialog& d, const char* from) {
    QWidget* start = control(d, from);
    start->setFocus(Qt::TabFocusReason);
    std::vector<std::string> seen{from};
    for (int i = 0; i < 40; ++i) {
      press(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* f = QApplication::focusWidget();
      if (!f || f == start) break;
      seen.push_back(f->objectName().toStdString());
    }
    return seen;
  }

  // Boxes the test expects: they are recorded, none fails the test.
  void expectBoxes() { fakes.messages.expectBoxes = true; }
  std::vector<Box>& boxes() { return fakes.messages.boxes; }
  // The text of the last box, or nothing.
  std::string lastBox() const { return fakes.messages.boxes.empty() ? "" : fakes.messages.boxes.back().text; }

 private:
  int previewRuns_ = 0;
};

// Where the screenshots for people go (outside the repository).
inline QString shotPath(const QString& name) {
  QDir().mkpath("/tmp/dlg-plate");
  return "/tmp/dlg-plate/" + name + ".png";
}

}  // namespace qev::test
